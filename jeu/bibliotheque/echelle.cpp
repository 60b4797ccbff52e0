// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/bibliotheque/echelle.h"

#include "computer/match.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace pelumar {

extern const char* const TexteEchelle; // docs/echelle/echelle.tsv, built in

// Parsing is all or nothing: the first bad line discards the levels read before it. Blank and '#'
// lines are skipped but still counted, so the number in `erreur` is the line's place in the text.
// A text with no level at all gives an empty scale, not a failure.
std::optional<T_Echelle> T_Echelle::lire(std::string_view texte, std::string* erreur)
{
    T_Echelle echelle;
    std::istringstream lignes{std::string(texte)};
    std::string ligne;
    for (int numero = 1; std::getline(lignes, ligne); ++numero) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::istringstream mots(ligne);
        std::string reglage;
        Barreau b;
        try {
            if (!(mots >> reglage >> b.elo >> b.bas >> b.haut) || !(b.bas <= b.elo && b.elo <= b.haut))
                throw std::invalid_argument("expected a setting, its Elo and its interval");
            const Reglage r = Reglage::lire(reglage, 10, 3600000);
            if (r.genre == Reglage::Genre::MaitreProfondeur)
                throw std::invalid_argument("masterdepth is not a level of the game");
            b.maitre = r.genre == Reglage::Genre::Maitre;
            b.valeur = r.valeur;
            b.difficulte = r.difficulte;
        } catch (const std::invalid_argument& e) {
            if (erreur)
                *erreur = "line " + std::to_string(numero) + ": " + e.what();
            return std::nullopt;
        }
        echelle.barreaux_.push_back(b);
    }
    return echelle;
}

const T_Echelle& T_Echelle::mesuree()
{
    // Parsed once, at the first call. Should the built-in text not parse, the scale is empty and
    // every lookup on it finds nothing.
    static const T_Echelle echelle = lire(TexteEchelle).value_or(T_Echelle{});
    return echelle;
}

namespace {

// An interval of 1100 to 1198 has a half-width of 49, hence a deviation of 49 / 1.96 = 25.
T_NiveauElo niveauDe(const T_Echelle::Barreau& b) { return {b.elo, (b.haut - b.bas) / 2 / 1.96}; }

} // namespace

std::optional<T_NiveauElo> T_Echelle::niveau(int32_t profondeur, int32_t difficulte) const
{
    const Barreau* dessous = nullptr;
    const Barreau* dessus = nullptr;
    for (const Barreau& b : barreaux_) {
        if (b.maitre || b.valeur != profondeur)
            continue;
        // The nearest measured difficulty at or below the one asked for, and next the nearest at
        // or above. One that matches exactly becomes both.
        if (b.difficulte <= difficulte && (!dessous || b.difficulte > dessous->difficulte))
            dessous = &b;
        if (b.difficulte >= difficulte && (!dessus || b.difficulte < dessus->difficulte))
            dessus = &b;
    }
    // Outside the measured difficulties the nearest end is given as it is, without extrapolating.
    if (!dessous || !dessus)
        return dessous ? niveauDe(*dessous) : dessus ? std::optional(niveauDe(*dessus)) : std::nullopt;
    // An exact match; returning here also keeps the division below from being by zero.
    if (dessous == dessus)
        return niveauDe(*dessous);
    // Asked for 75 between 60 and 80, t = 15 / 20 = 0.75, so Elos of 1000 and 1200 give 1150.
    const double t = double(difficulte - dessous->difficulte) / (dessus->difficulte - dessous->difficulte);
    const T_NiveauElo a = niveauDe(*dessous), b = niveauDe(*dessus);
    return T_NiveauElo{a.elo + t * (b.elo - a.elo), a.deviation + t * (b.deviation - a.deviation)};
}

std::optional<T_NiveauElo> T_Echelle::maitre(int32_t millisecondes) const
{
    for (const Barreau& b : barreaux_)
        if (b.maitre && b.valeur == millisecondes)
            return niveauDe(b);
    return std::nullopt;
}

// Tries the 21 difficulties of each depth from 1 to 10. The comparison is strict, so a tie keeps
// the lower depth, then the lower difficulty.
std::optional<std::pair<int32_t, int32_t>> T_Echelle::plusProche(double elo) const
{
    std::optional<std::pair<int32_t, int32_t>> meilleur;
    double ecart = 0;
    for (int32_t p = 1; p <= 10; ++p)
        for (int32_t d = 0; d <= 100; d += 5)
            if (const auto n = niveau(p, d); n && (!meilleur || std::abs(n->elo - elo) < ecart)) {
                meilleur = {p, d};
                ecart = std::abs(n->elo - elo);
            }
    return meilleur;
}

} // namespace pelumar
