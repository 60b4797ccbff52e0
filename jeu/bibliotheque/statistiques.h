// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player's kept games say: results against each opponent, his
// loss per move over time, where his mistakes come, and his rating on the
// computer's levels' scale.
#pragma once

#include "jeu/analyse/analyse.h"
#include "jeu/analyse/analyse_juge.h"
#include "jeu/analyse/phase.h"
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/echelle.h"
#include "jeu/exercices/glicko2.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace pelumar {

// The opponent as the list names it: "Profondeur 5 à 80 %", "Maître",
// "Deux joueurs"; for an imported game whose file gave no setting,
// "Profondeur 5" or "Ordinateur".
std::string nomAdversaire(const T_PartieGardee& partie);
// An opponent's place when sorted: exact levels by depth and difficulty,
// then the master, then two people.
std::tuple<int, int32_t, int32_t> rangAdversaire(const T_PartieGardee& partie);

// How a kept game went for the person, in the order the "Parties" window
// lists the results. A game between two people is nobody's: neither won
// nor lost by the person, whatever its result.
enum class T_Issue : uint8_t { Gagnee, Nulle, Perdue, Inachevee, DeuxJoueurs };
// The one reading of a game's outcome for the person, which the list, its
// filter, the statistics and the rating all take.
T_Issue issuePersonne(const T_PartieGardee& partie);

// The person's result: 1 a win, 0.5 a draw, 0 a loss; nothing for an
// unfinished game or between two people.
std::optional<double> scorePersonne(const T_PartieGardee& partie);

struct T_LigneAdversaire {
    std::string adversaire;
    bool personne = true; // false for two-player games: no result is the person's
    int64_t parties = 0;  // finished ones
    int64_t victoires = 0, nulles = 0, defaites = 0;
    double score = 0;       // in %, draws counting half; 0 without a finished game
    int64_t inachevees = 0; // games left unfinished
};
// One line per opponent met, finished games or not (the exact levels by
// depth then difficulty, the master, then two-player games, which count
// games only).
std::vector<T_LigneAdversaire> statistiquesParAdversaire(const std::vector<T_PartieGardee>& parties);

// The summary of an analysed game for the library: each side's loss and
// mistakes, the phases of the person's mistakes (player 1's between two
// people). `avant[k]` is the board before move k.
T_ResumeAnalyse resumerAnalyse(const std::vector<std::optional<T_AnalyseCoup>>& analyses,
                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne, std::string reglage);
// The same from the judge's verdicts: only its firm mistakes count.
T_ResumeAnalyse resumerAnalyse(const std::vector<std::optional<T_JugementCoup>>& jugements,
                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne, std::string reglage);

// The person's loss per move in each analysed game against the computer,
// oldest first, and its moving average over `fenetre` games.
struct T_CourbePertes {
    std::vector<double> pertes, moyenne;
};
T_CourbePertes courbePertes(const std::vector<T_PartieGardee>& parties, size_t fenetre = 5);

// The person's mistakes in analysed games against the computer by phase,
// and the phases where they are most frequent, all of them when they tie
// (none without a mistake).
std::array<int64_t, 3> erreursParPhase(const std::vector<T_PartieGardee>& parties);
std::vector<T_Phase> phasesLesPlusFautives(const std::vector<T_PartieGardee>& parties);

// The person's rating by Glicko-2 from his finished games against the
// levels the ladder measured, one rating period a day; nothing before any
// such game. Two-player games do not count.
std::optional<T_CoteGlicko> coteDuJoueur(const std::vector<T_PartieGardee>& parties, const T_Echelle& echelle);

// What the windows show of the kept games, read in one go (off the GUI
// thread): the games, the rows left out, the statistics, the rating.
struct T_BilanParties {
    std::vector<T_PartieGardee> parties;
    int64_t illisibles = 0; // rows no Pelumar wrote, left out
    // Why nothing could be read (no file yet: none, and no game).
    std::optional<T_ProblemeBibliotheque> probleme;
    bool ecrivable = true; // this user may write the file (and make its WAL beside it)
    std::vector<T_LigneAdversaire> adversaires;
    std::optional<T_CoteGlicko> cote;
    std::array<int64_t, 3> erreurs{};
    std::vector<T_Phase> phasesFautives;
    T_CourbePertes courbe;
};
// Reads the library at `fichier` read-only (Mode::Lecture: nothing changed
// nor made beside it) and sums it up on `echelle`.
T_BilanParties lireBilan(const std::filesystem::path& fichier, const T_Echelle& echelle);

// "Votre niveau : 1480 ± 90", and "comme la profondeur 5 à 80 %".
std::string texteNiveau(const T_CoteGlicko& cote);
std::string texteNiveauProche(const T_CoteGlicko& cote, const T_Echelle& echelle);

// The level to try next, a little above the player (EcartNiveauASuivre Elo:
// he should score about a third against it): "Essayez la profondeur 6 à
// 80 %", or "Essayez le maître" when the master is nearer; empty without a
// ladder.
inline constexpr double EcartNiveauASuivre = 100;
std::string texteNiveauASuivre(const T_CoteGlicko& cote, const T_Echelle& echelle);

} // namespace pelumar
