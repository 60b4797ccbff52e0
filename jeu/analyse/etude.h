// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// A game under study in the analysis window: its moves replayed from the
// start position, each move's analysis at the depth chosen, the best line
// from a position, and each side's account. Analyses and lines are kept by
// position and depth, whatever game or run asked for them: one met again (a
// depth chosen again, a game played on from one of its positions) costs
// nothing, and none can be shown for another position or depth. No Qt.
#pragma once

#include "computer/equipe.h"
#include "jeu/analyse/analyse.h"
#include "jeu/analyse/analyse_juge.h"
#include "jeu/enregistrement/fichier.h"
#include "jeu/partie/historique.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace pelumar {

// The judge's time per move, by default.
inline constexpr int32_t TempsJugeDefaut = 500;

// The threads the analysis searches with, by default: every core but one,
// left to the rest of the desktop, and at least one.
inline int32_t filsAnalyseParDefaut() { return std::max(1, filsParDefaut() - 1); }

class T_EtudePartie {
public:
    // What an analysis or a line is about: the board, the side to move, the
    // hole (0 for the position's line) and the depth.
    using Cle = std::array<int32_t, NbCases + 6>;
    static Cle cle(const T_TableauJeu& jeu, int32_t joueur, int32_t trou, int32_t profondeur);

    T_EtudePartie();

    // The game to study, replayed; throws T_CoupIllegal at a hole that
    // cannot be played, and then keeps the game it had.
    void charger(const T_PartieEnregistree& partie);
    const T_PartieEnregistree& partie() const { return partie_; }
    const std::vector<T_CoupNote>& coups() const { return coups_; }
    size_t nbCoups() const { return coups_.size(); }
    // The outcome code after the last move, 0 while the game goes on.
    int32_t gagne() const { return gagne_; }

    // Position p is the one after the first p moves, 0 the start.
    const T_TableauJeu& plateau(size_t p) const;
    // The side to move there, 0 once the game is over.
    int32_t trait(size_t p) const;
    // What the board window would mark there: the computer's last hole
    // (0 before it has played), on its side; nothing unless exactly one
    // side is the computer.
    int32_t colonneCPU(size_t p) const;
    bool joueurCPU() const { return partie_.joueur1.ordinateur; }
    bool contreLOrdinateur() const { return partie_.joueur1.ordinateur != partie_.joueur2.ordinateur; }

    // The depth of the analysis shown. Changing it shows what is known at
    // the new depth.
    int32_t profondeur() const { return profondeur_; }
    void changerProfondeur(int32_t profondeur);

    // The judge's mode: each move judged for `millisecondes` (the default,
    // TempsJugeDefaut); 0 goes back to the exact depth.
    bool parJuge() const { return tempsJuge_ > 0; }
    int32_t tempsJuge() const { return tempsJuge_; }
    void changerTempsJuge(int32_t millisecondes);
    // What the analysis is made at now: the depth, or minus the judge's time.
    int32_t reglage() const { return parJuge() ? -tempsJuge_ : profondeur_; }
    // The threads it searches with (at least one); they change how deep the
    // judge sees in its time, never an exact depth's values.
    int32_t fils() const { return fils_; }
    void changerFils(int32_t fils) { fils_ = std::max(1, fils); }
    // Move k once judged at the current time, in the judge's mode.
    const std::optional<T_JugementCoup>& jugement(size_t k) const { return jugements_.at(k); }
    const std::vector<std::optional<T_JugementCoup>>& jugements() const { return jugements_; }
    std::vector<size_t> noterJugement(const T_TableauJeu& avant, int32_t joueur, int32_t trou, int32_t millisecondes,
                                      const T_JugementCoup& jugement);
    T_BilanJuge bilanJuge(int32_t joueur) const { return pelumar::bilanJuge(jugements_, joueur); }

    // Move k (from 0), once analysed at the current depth.
    const std::optional<T_AnalyseCoup>& analyse(size_t k) const { return analyses_.at(k); }
    const std::vector<std::optional<T_AnalyseCoup>>& analyses() const { return analyses_; }
    // The analysis of hole `trou` of `joueur` on `avant` at `profondeur`;
    // gives the moves of the game it belongs to at the current depth.
    std::vector<size_t> noter(const T_TableauJeu& avant, int32_t joueur, int32_t trou, int32_t profondeur,
                              const T_AnalyseCoup& analyse);
    // The moves still waiting for their analysis at the current setting, in order.
    std::vector<size_t> aAnalyser() const;
    size_t nbAnalyses() const;
    // A mistake: by the judge, a firm loss of SeuilErreur seeds or more;
    // at a depth, a loss of that much.
    bool erreur(size_t k) const
    {
        if (parJuge())
            return jugements_.at(k) && jugements_[k]->erreur;
        return analyses_.at(k) && analyses_[k]->perte >= SeuilErreur;
    }
    bool connu(size_t k) const { return parJuge() ? jugements_.at(k).has_value() : analyses_.at(k).has_value(); }
    // The moves analysed of player `joueur` (1 or 2).
    T_Bilan bilan(int32_t joueur) const { return bilanCamp(analyses_, joueur); }

    // The best line from position p at the current depth, once found; none
    // from the end of the game.
    const std::vector<int32_t>* suite(size_t p) const;
    void noterSuite(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, std::vector<int32_t> suite);

private:
    Cle cleDuCoup(size_t k) const;
    void retrouver();

    T_PartieEnregistree partie_{};
    std::vector<T_CoupNote> coups_;
    int32_t gagne_ = 0;
    int32_t profondeur_ = 12;
    std::vector<std::optional<T_AnalyseCoup>> analyses_;
    int32_t tempsJuge_ = TempsJugeDefaut;
    int32_t fils_ = filsAnalyseParDefaut();
    std::vector<std::optional<T_JugementCoup>> jugements_;
    std::map<Cle, T_AnalyseCoup> memoire_;
    std::map<Cle, T_JugementCoup> memoireJuge_; // by -time in the key's last place
    std::map<Cle, std::vector<int32_t>> suites_;
};

} // namespace pelumar
