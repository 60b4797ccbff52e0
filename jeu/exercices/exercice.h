// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: a position where one move is clearly right. The shipped set and
// the engine tool's `exercises` differ in who holds it right: the judge
// (exercice_juge.h), or here the exact search, for which a move is the only
// good one when its value beats every other legal move's by at least
// SeuilExercice seeds, or wins where the others do not, at two depths in a
// row (ProfondeursExercice), so that no horizon makes one. A line holds up
// to three such moves of the player with the opponent's best replies
// between them. The text form is one line:
//   <cpuIsPlayer1 0|1> <22 numbers> | <hole> [<reply> <hole> ...] | margin <seeds> | theme <word> | depth <plies>
//     [| second <hole>] [| keeps win|draw]
// the side to move being the "computer" as in the engine tool's `score`;
// the judge's exercises name the next best move, and those whose move is the
// only one keeping a certain win or draw say so.
//
// Threads: nothing here touches program-wide state; a search runs on the
// table it is given, which it must have to itself meanwhile. Setting `arret`
// makes it give up: a stopped call gives no exercise, never a wrong one.
#pragma once

#include "computer/transposition.h"
#include "jeu/analyse/phase.h"
#include "rules/tableau.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelumar {

inline constexpr int32_t SeuilExercice = 5;
// The two depths, in plies from the position, the move itself included (as
// the master and the judge count them; `score` at depth d searches d + 1).
inline constexpr std::array<int32_t, 2> ProfondeursExercice{14, 16};
// Depths a position is first looked at, cheaply: one without an only move
// this deep seldom has one deeper, and the deep search is spared.
inline constexpr std::array<int32_t, 2> ProfondeursTri{6, 8};
inline constexpr int32_t CoupsExerciceMax = 3;

// What the line is about, read from its moves: the player's move ends the
// game, claims a tuz or takes seeds; or it removes the opponent's threat of a
// tuz or of a capture.
// The judge's exercises have one more: what the move does shows only further
// on in its line.
enum class T_Theme : uint8_t { Fin, Tuz, Prise, TuzEmpeche, PriseEvitee, PlusLoin };

// The word in the text form ("end", "tuz", "capture", "tuzprevented",
// "captureavoided", "later"), and the French name the "Indice" gives.
const char* motTheme(T_Theme theme);
const char* nomTheme(T_Theme theme);
std::optional<T_Theme> themeDuMot(std::string_view mot);

struct T_Exercice {
    bool cpuEstJoueur1 = true; // player 1 to move
    T_TableauJeu position;
    // The player's moves and the opponent's replies, alternating, starting
    // and ending with the player's: 1, 3 or 5 holes.
    std::vector<int32_t> ligne;
    int32_t marge = 0; // seeds by which the first move beats the next best, at the shallower depth
    T_Theme theme = T_Theme::Prise;
    // The shallowest depth, in plies with the move, at which the exact search
    // plays the first move as its one best move: how hard it is to see.
    int32_t profondeur = 0;
    int32_t second = 0; // the next best move, when known
    // The only move that keeps what the position promises for certain.
    enum class Garde : uint8_t { Rien, Gain, Nulle } garde = Garde::Rien;

    int32_t joueur() const { return cpuEstJoueur1 ? 1 : 2; }
    int32_t coups() const { return static_cast<int32_t>(ligne.size() + 1) / 2; }
    bool operator==(const T_Exercice&) const = default;
};

// A player's only good move on a position.
struct T_CoupUnique {
    int32_t trou = 0;
    int32_t marge = 0;  // best value minus the next best, in seeds, the smaller of the two depths
    bool gagne = false; // it holds by winning where the others do not, not by the margin
    bool operator==(const T_CoupUnique&) const = default;
};

// Whether `joueur` (1 or 2) has an only good move on `jeu`, at each of
// `profondeurs` (ascending; the exercises' two by default). A side with fewer
// than two legal moves has none. Nothing when there is none or when stopped.
std::optional<T_CoupUnique> coupUnique(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                                       const std::atomic<bool>* arret = nullptr, int fils = 0,
                                       std::array<int32_t, 2> profondeurs = ProfondeursExercice);

// The exercise on `jeu` with `joueur` to move: the only move, the opponent's
// best reply and the next only move while there is one (up to three moves;
// a next position is searched deep only once ProfondeursTri finds an only
// move there), the theme and the depth it is first found at. Nothing when
// the first move is not an only move, or when stopped.
std::optional<T_Exercice> chercherExercice(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                                           const std::atomic<bool>* arret = nullptr, int fils = 0,
                                           std::array<int32_t, 2> profondeurs = ProfondeursExercice);

// The shallowest depth (plies with the move, below `jusqua`) at which the
// exact search plays `trou` as its one best move; `jusqua` when none does.
// Nothing when stopped.
std::optional<int32_t> profondeurTrouvee(const T_TableauJeu& jeu, int32_t joueur, int32_t trou, int32_t jusqua,
                                         TableTransposition& table, const std::atomic<bool>* arret = nullptr,
                                         int fils = 0);

// The theme of `ligne` played from `jeu` by `joueur`; `suite` continues the
// line (the best play after it) to see where it leads.
T_Theme themeDeLigne(const T_TableauJeu& jeu, int32_t joueur, const std::vector<int32_t>& ligne,
                     const std::vector<int32_t>& suite = {});

// The text form, one line without its newline, and its reader: strict, a
// clear English reason on the first fault (std::invalid_argument), the line
// played through the rules so that an exercise read is always playable.
std::string ecrireExercice(const T_Exercice& exercice);
T_Exercice lireExercice(std::string_view ligne);

// The 22 numbers of a position in play, as the text form holds them and
// with its checks (162 seeds, the tuz where play can make them, the game
// not over); a clear English reason on the first fault (std::invalid_argument).
T_TableauJeu lirePositionEnJeu(std::string_view texte);

// The word of a phase (phaseDe) in the text form and the engine tool's
// summary: "opening", "middle", "end".
const char* motPhase(T_Phase phase);

// The exercise's initial rating from the depth its solution is first found
// at: 900 + 100 a ply, 1000 for a move whose own gain shows it (one ply).
int32_t classementInitial(int32_t profondeur);

} // namespace pelumar
