// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bibliotheque.h"

#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/statistiques.h"
#include "tools/chargement.h"

#include <algorithm>
#include <cmath>

namespace pelumar {

namespace {

// Answers the library command with one line of text: the number of games, the player's rating and
// the moves of the newest game that can be read. The library is opened for reading, its games feed
// the rating, and then their texts are tried from the newest back until one parses. A problem the
// library reports, at the start or while a text is fetched, replaces the whole answer with an
// error worded by raison.
std::string raison(const T_ProblemeBibliotheque& p)
{
    using G = T_ProblemeBibliotheque::Genre;
    // Passing an error code makes exists answer false on failure instead of throwing.
    std::error_code e;
    switch (p.genre) {
    case G::Inaccessible:
        return std::filesystem::exists(p.fichier, e) ? "the library cannot be read" : "no such file";
    case G::Verrouillee:
        return "the library is locked by another program";
    case G::LectureSeule:
        return "the library is read-only";
    case G::DisquePlein:
        return "the disk is full";
    case G::Endommagee:
        return "the library is damaged";
    case G::TropRecente:
        return "the library is from a newer version of Pelumar";
    case G::Etrangere:
        return "not a Pelumar library";
    case G::PartiesIllisibles: // a migration's: reading migrates nothing
        return "the library holds games no Pelumar wrote";
    }
    return {};
}

} // namespace

std::string repondreLibrary(std::string_view ligne)
{
    const std::string_view chemin = cheminDeLaLigne(ligne);
    if (chemin.empty())
        return "error missing path";
    T_Bibliotheque b(std::string(chemin), T_Bibliotheque::Mode::Lecture);
    // The problem is looked at after the games are read, before the list is used for a rating.
    const std::vector<T_PartieGardee> parties = b.parties();
    if (b.probleme())
        return "error " + raison(*b.probleme());
    // An unrated player is Glicko's new one.
    const T_CoteGlicko cote = coteDuJoueur(parties, T_Echelle::mesuree()).value_or(T_CoteGlicko{});
    std::string s = std::to_string(parties.size()) + " games rating " + std::to_string(std::lround(cote.cote))
                    + " deviation " + std::to_string(std::lround(cote.deviation)) + " | last";
    // The last game whose text reads, among the newest few; the rows and
    // texts that do not are counted.
    constexpr size_t EssaisMax = 100;
    int64_t illisibles = b.partiesIllisibles();
    std::vector<const T_PartieGardee*> ordre;
    for (const T_PartieGardee& p : parties)
        ordre.push_back(&p);
    // Newest first, the higher id winning when two games have the same time. Only pointers are
    // sorted, so parties must stay unchanged while ordre is in use.
    std::sort(ordre.begin(), ordre.end(),
              [](const auto* a, const auto* b) { return std::tie(a->jouee, a->id) > std::tie(b->jouee, b->id); });
    std::optional<T_PartieEnregistree> derniere;
    // The bound keeps a library full of bad texts from being read to its end for one answer.
    for (size_t k = 0; k < ordre.size() && k < EssaisMax; ++k) {
        const std::optional<std::string> texte = b.texte(ordre[k]->id);
        if (b.probleme())
            return "error " + raison(*b.probleme());
        T_LecturePartie lue = texte ? lirePartie(*texte) : T_LecturePartie{};
        if (lue) {
            derniere = std::move(lue.partie);
            break;
        }
        // Adds to the rows already counted. The search stops at the first good text, so bad texts
        // older than it are not in the count.
        ++illisibles;
    }
    // Moves 5 then 3 give "last 2 5 3"; with no readable game it is "last 0" and no holes follow.
    s += ' ' + std::to_string(derniere ? derniere->trous.size() : 0);
    if (derniere)
        for (int32_t t : derniere->trous)
            s += ' ' + std::to_string(t);
    return s + " | unreadable " + std::to_string(illisibles);
}

} // namespace pelumar
