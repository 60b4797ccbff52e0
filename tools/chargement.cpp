// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/chargement.h"

#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/enregistrement/rejeu.h"
#include "tools/raisons.h"

namespace pelumar {

// Answers the load command: the path is cut from the line, the file is read, and its moves are
// replayed to give the final position. The answer lists the replayed moves, then the holes row by
// row, the two stores and the two tuz.
std::string_view cheminDeLaLigne(std::string_view ligne)
{
    ligne = sansBlancs(ligne);
    size_t i = 0;
    while (i < ligne.size() && !blanc(ligne[i]))
        ++i;
    // Only the first word is dropped, so "load my game.txt" gives "my game.txt". The view points
    // into the caller's text and lasts no longer than it.
    return sansBlancs(ligne.substr(i));
}

std::string repondreLoad(std::string_view ligne)
{
    const std::string_view chemin = cheminDeLaLigne(ligne);
    if (chemin.empty())
        return "error missing path";
    const T_LecturePartie lecture = lireFichierPartie(std::string(chemin));
    if (!lecture)
        return "error " + raisonErreurPartie(lecture.erreur);
    const T_PartieRejouee partie = rejouerPartie(lecture.partie->trous);
    std::string s = std::to_string(partie.trous.size());
    for (int32_t t : partie.trous)
        s += ' ' + std::to_string(t);
    s += " | fin";
    const T_TableauJeu& fin = partie.fin();
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            s += ' ' + std::to_string(fin.tableau(r, t));
    for (int32_t v : {fin.GrainsJ1, fin.GrainsJ2, fin.tuzPlayer1, fin.tuzPlayer2})
        s += ' ' + std::to_string(v);
    return s;
}

} // namespace pelumar
