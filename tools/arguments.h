// What the developer's tools (pelumar-regler, pelumar-duel, pelumar-livre)
// read on their command lines alike.
#pragma once

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelumar {

// The whole word as a number from `min` to `max`; otherwise
// std::invalid_argument "<nom> must be <min>..<max>".
inline int32_t entierArgument(std::string_view mot, const char* nom, int32_t min, int32_t max)
{
    int32_t v = 0;
    const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    if (ec != std::errc() || fin != mot.data() + mot.size() || v < min || v > max)
        throw std::invalid_argument(std::string(nom) + " must be " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

} // namespace pelumar
