// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader and the writer of saved games, and the engine tool, share
// about text.
#pragma once

#include "rules/tableau.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelumar {

// The word that starts a one-line record, and the program's name.
inline constexpr std::string_view MotPelumar = "Pelumar";

// A blank: space, tab, CR, LF, VT or FF (C's isspace in the "C" locale).
// A saved game's lines hold no control character but the tab by the time
// they are stripped; the engine tool's lines may end in CR.
constexpr bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A position as the engine tool reads and writes it: 22 numbers, row 1,
// row 2, the stores, the two tuz, between single spaces.
inline std::string textePosition(const T_TableauJeu& jeu)
{
    std::string s;
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            s += std::to_string(jeu.tableau(r, t)) + ' ';
    return s + std::to_string(jeu.GrainsJ1) + ' ' + std::to_string(jeu.GrainsJ2) + ' ' + std::to_string(jeu.tuzPlayer1)
           + ' ' + std::to_string(jeu.tuzPlayer2);
}

// The words of `texte` between spaces, in order.
std::vector<std::string_view> motsDe(std::string_view texte);
// The fields of `texte` between each `separateur`, in order, empty ones
// included: one more than the separators.
std::vector<std::string_view> champsDe(std::string_view texte, char separateur);

// The whole number `mot`, `nom` in the reason when it is not one or lies
// outside min..max (std::invalid_argument: "<nom> 'x' is not a whole
// number", "<nom> out of range <min>..<max>").
int32_t entierDuMot(std::string_view mot, const char* nom, int32_t min, int32_t max);

// `s` without its leading and trailing blanks.
constexpr std::string_view sansBlancs(std::string_view s)
{
    while (!s.empty() && blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

// The same word, ASCII letters in any case.
constexpr bool memeMotSansCasse(std::string_view a, std::string_view b)
{
    auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (minuscule(a[i]) != minuscule(b[i]))
            return false;
    return true;
}

// `texte` cut to at most `octets` bytes before a UTF-8 sequence rather than
// inside it, followed by `suite` when it was cut: a quoted word is never
// a whole huge one, nor half a character.
inline std::string couperUtf8(std::string_view texte, size_t octets, std::string_view suite)
{
    if (texte.size() <= octets)
        return std::string(texte);
    size_t n = octets;
    while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80)
        --n;
    return std::string(texte.substr(0, n)).append(suite);
}

// The length of the UTF-8 character at the start of `s`, 0 when the bytes
// are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t caractereUtf8(std::string_view s);

// The character at the start of `s`, `n` = caractereUtf8(s) bytes long, is
// one that could hide or reorder a line: a C0 control but the tab, DEL, a C1
// control (U+0080..U+009F), a writing-direction override or isolate
// (U+202A..U+202E, U+2066..U+2069).
bool caractereTrompeur(std::string_view s, size_t n);

// `texte` with every such character written "U+XXXX", and every byte that is
// not UTF-8 "0xXX": what is quoted to the player is what the text holds.
std::string texteVisible(std::string_view texte);

// A Date tag's value the reader takes: YYYY.MM.DD, any part of it question
// marks ("2026.??.??").
bool dateEcrite(std::string_view date);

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
