// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/exercices.h"

#include "computer/choix.h"
#include "computer/coups.h"
#include "computer/hasard.h"
#include "jeu/exercices/exercice.h"
#include "rules/jouer.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace pelumar {

// Finds positions with an only good move, either in one given position or in games played between
// two mistake-prone levels. repondreSolve asks chercherExercice about a single board.
// repondreExercices takes each game from partieEntreNiveaux by way of positionsMelangees, filters
// its positions by phase, by search and by text already seen, and hands over each line as it is
// found. One Hasard runs through level choice, moves and shuffling, so adding, removing or
// reordering a draw changes everything drawn after it; one transposition table serves all the
// searches.
std::string repondreSolve(const T_TableauJeu& jeu, bool cpuEstJoueur1, TableTransposition& table,
                          std::array<int32_t, 2> profondeurs)
{
    const auto ex = chercherExercice(jeu, cpuEstJoueur1 ? 1 : 2, table, nullptr, 0, profondeurs);
    if (!ex)
        return "none";
    std::string s = std::to_string(ex->ligne.front()) + " margin " + std::to_string(ex->marge) + " | line";
    for (const int32_t t : ex->ligne)
        s += ' ' + std::to_string(t);
    return s;
}

namespace {

struct Niveau {
    int32_t profondeur;
    int32_t difficulte;
};

// The computer's levels that make mistakes worth an exercise: shallow to
// medium depths, often settling for a second-best hole.
Niveau tirerNiveau(Hasard& hasard) { return {2 + hasard.tirer(7), 40 + hasard.tirer(61)}; }

} // namespace

std::vector<PositionJouee> partieEntreNiveaux(Hasard& hasard, TableTransposition& table)
{
    // Braces evaluate from left to right, so player 1's level is always drawn first and the same
    // seed gives the same pair.
    const std::array<Niveau, 2> niveaux{tirerNiveau(hasard), tirerNiveau(hasard)};
    std::vector<PositionJouee> positions;
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1;
    // The limit ends a game that would otherwise go on without a winner.
    for (int32_t pli = 0; pli < 400; ++pli) {
        const tcoups liste = coupsPossibles(jeu, joueur);
        if (liste.nb_coups == 0)
            break;
        // Stored before the move, so each entry has a side with a legal move and the board that
        // ends the game is not kept.
        positions.push_back({jeu, joueur});
        int32_t trou;
        if (pli < 2) {
            // The list's holes start at index 1: with 5 moves the draw of 0 to 4 reads entries 1
            // to 5.
            trou = liste.coups[1 + hasard.tirer(liste.nb_coups)];
        } else {
            const Niveau& n = niveaux[joueur - 1];
            const EvaluationCPU e = evaluerCoupsCPU(jeu, joueur == 1, n.profondeur, Precision::DeuxMeilleursScores,
                                                    nullptr, nullptr, &table, 1);
            trou = choisirCoupCPU(e, n.difficulte, hasard);
        }
        int32_t gagne = 0;
        bool bon = false;
        jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        joueur = 3 - joueur;
        if (gagne != PartieEnCours)
            break;
    }
    return positions;
}

std::vector<PositionJouee> positionsMelangees(Hasard& hasard, TableTransposition& table)
{
    std::vector<PositionJouee> positions = partieEntreNiveaux(hasard, table);
    // A Fisher-Yates shuffle: the last open place swaps with one drawn from 0 to k - 1, itself
    // included. Lists of zero or one position draw nothing.
    for (size_t k = positions.size(); k > 1; --k)
        std::swap(positions[k - 1], positions[static_cast<size_t>(hasard.tirer(static_cast<int32_t>(k)))]);
    return positions;
}

namespace {

// At most this many exercises of each phase from one game, for the spread.
constexpr int32_t ParPhaseEtPartie = 2;

} // namespace

std::string repondreExercices(int32_t parties, uint64_t graine, TableTransposition& table,
                              std::array<int32_t, 2> profondeurs, const std::function<void(const std::string&)>& ecrire)
{
    HasardStandard hasard(graine);
    std::set<std::string> vus;
    std::map<std::string, int32_t> parPhase, parTheme;
    int32_t total = 0;
    for (int32_t g = 0; g < parties; ++g) {
        const std::vector<PositionJouee> positions = positionsMelangees(hasard, table);
        std::array<int32_t, 3> trouvees{};
        for (const PositionJouee& c : positions) {
            const auto phase = static_cast<size_t>(phaseDe(c.jeu));
            // Tested before any search, so a phase that is already full costs nothing more for
            // this game.
            if (trouvees[phase] >= ParPhaseEtPartie)
                continue;
            // One thread: several seeds run side by side use the cores better
            // than one run on two threads.
            if (profondeurs[1] > ProfondeursTri[1] && !coupUnique(c.jeu, c.joueur, table, nullptr, 1, ProfondeursTri))
                continue;
            const auto ex = chercherExercice(c.jeu, c.joueur, table, nullptr, 1, profondeurs);
            if (!ex)
                continue;
            std::string ligne = ecrireExercice(*ex);
            // Two lines with the same text before the first '|' count as one exercise, even from
            // different games. A repeat is dropped before the counters, so it does not use up the
            // game's share of its phase.
            if (!vus.insert(ligne.substr(0, ligne.find('|'))).second)
                continue;
            ++trouvees[phase];
            ++total;
            ++parPhase[motPhase(phaseDe(c.jeu))];
            ++parTheme[motTheme(ex->theme)];
            ecrire(ligne);
        }
    }
    std::string s = "# " + std::to_string(total) + " exercises from " + std::to_string(parties) + " games:";
    // Reading parPhase with [] gives 0 for a phase without exercises, so all three words appear;
    // themes below are listed only when found, in alphabetical order.
    for (const char* p : {"opening", "middle", "end"})
        s += ' ' + std::string(p) + ' ' + std::to_string(parPhase[p]);
    s += ';';
    for (const auto& [theme, n] : parTheme)
        s += ' ' + theme + ' ' + std::to_string(n);
    return s;
}

} // namespace pelumar
