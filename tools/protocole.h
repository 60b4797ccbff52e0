// The engine tool's line protocol: one command line in, one answer line out.
// Kept apart from main() so that tests and fuzzers drive it directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelumar {

struct LimitesProtocole {
    int32_t perftMax = 10;     // deepest perft accepted
    int32_t rechercheMax = 14; // deepest minmax / score accepted
};

class ProtocoleMoteur {
public:
    explicit ProtocoleMoteur(LimitesProtocole limites = {}) : limites_(limites) {}

    // The answer to one line, without its newline; nothing for a blank line
    // or a comment. Never throws: a bad line answers "error <reason>".
    std::optional<std::string> repondre(std::string_view ligne);

    static const char* aide();

private:
    LimitesProtocole limites_;
};

} // namespace pelumar
