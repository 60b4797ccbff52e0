// What the reader and the writer of saved games share about the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace pelumar {

// The length of the UTF-8 character at the start of `s`, 0 when the bytes
// are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t caractereUtf8(std::string_view s);

// A tag's name: a letter, then letters, digits or '_'.
bool nomEtiquette(std::string_view nom);

// The tags this version knows and the values of a player's tag.
namespace texte_partie {

enum class Connue : uint8_t { Format, Date, Joueur1, Joueur2, Profondeur, Difficulte, Resultat, Reprise, Nombre };
constexpr std::string_view NomsConnus[] = {"Format",     "Date",       "Joueur1",  "Joueur2",
                                           "Profondeur", "Difficulte", "Resultat", "Reprise"};
static_assert(std::size(NomsConnus) == static_cast<size_t>(Connue::Nombre));

inline std::optional<Connue> connue(std::string_view nom)
{
    for (size_t i = 0; i < std::size(NomsConnus); ++i)
        if (NomsConnus[i] == nom)
            return static_cast<Connue>(i);
    return std::nullopt;
}

constexpr std::string_view Personne = "Personne";
constexpr std::string_view Ordinateur = "Ordinateur";
constexpr std::string_view Maitre = "Maitre";

} // namespace texte_partie

} // namespace pelumar
