// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a game by the judge, the analysis window's default mode
// ("Temps par coup"); analyserPartie at a depth stays as "Profondeur exacte".
// Each position before a move is judged for a time, every legal move valued;
// what is told per move played is read from that judgement.
//
// Threads: as analyse.h, nothing program-wide; the table is the caller's, to
// itself meanwhile. A stopped call tells nothing of the move under way.
#pragma once

#include "jeu/analyse/juge.h"
#include "jeu/enregistrement/rejeu.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

struct T_JugementCoup {
    int32_t trou = 0;         // the hole played
    int32_t joueur = 0;       // who played it, 1 or 2
    T_Verdict joue;           // its verdict: value, proven, firm, line
    int32_t meilleurTrou = 0; // the judge's best hole
    T_Verdict meilleur;       // its verdict; meilleur.ligne is the best line
    // The best's value minus the move's, in tenths of a seed (margins for
    // certain outcomes, see T_Jugement::perte): 0 for a move that ties.
    int32_t perte = 0;
    bool ferme = false;   // the loss held firmly (the move's verdict's ferme): it can be trusted
    bool erreur = false;  // a mistake (T_Jugement::erreur): shown in red
    bool douteux = false; // a loss of SeuilErreur seeds or more, not firm: shown in grey
    // The move's value for player 1, in the master's units: the curve.
    int32_t valeurJ1 = 0;
    std::string pourquoi; // the sentence for the move played (pourquoi.h)
    T_Jugement jugement;  // the whole judgement of the position before the move
};

// Judges the position before each move of `partie` from index `premier` on,
// `millisecondes` each, and tells `resultat` each move as soon as it is
// judged. Returns false when stopped.
bool jugerPartie(const T_PartieRejouee& partie, int32_t millisecondes, TableTransposition& table,
                 const std::function<void(size_t indice, const T_JugementCoup&)>& resultat,
                 const std::atomic<bool>* arret = nullptr, size_t premier = 0, int fils = 0);

// One move judged: the judgement of `avant`, `joueur` to move, read for `trou`
// (a hole `joueur` can play, else std::invalid_argument).
T_JugementCoup lireJugement(const T_TableauJeu& avant, const T_Jugement& jugement, int32_t trou);

// One side's account over the moves judged so far (unknown ones left out):
// only firm mistakes count as mistakes.
struct T_BilanJuge {
    int32_t coups = 0;   // moves of the side judged
    int32_t perte = 0;   // their losses added up, tenths of a seed
    int32_t erreurs = 0; // firm mistakes
    int32_t douteux = 0; // losses of SeuilErreur seeds or more, not firm
    double perteMoyenne() const { return coups > 0 ? perte / 10.0 / coups : 0.0; } // in seeds
};
T_BilanJuge bilanJuge(const std::vector<std::optional<T_JugementCoup>>& jugements, int32_t joueur);

} // namespace pelumar
