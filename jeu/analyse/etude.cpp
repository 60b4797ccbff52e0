// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/etude.h"

#include "jeu/enregistrement/rejeu.h"

#include <algorithm>
#include <utility>

namespace pelumar {

// Keeps the game under study together with what is known of its moves. charger replays a recorded
// game, then retrouver fills one slot per move from memories keyed by board, side, hole and search
// setting. A change of depth or time runs retrouver again, so earlier results come back without a
// search. noter and noterJugement store new results and fill the slots of matching moves; best
// lines for positions are kept apart in suites_.
T_EtudePartie::T_EtudePartie() { charger({}); }

// A replay error is thrown before any member changes, so the game already loaded stays. retrouver
// must come last, since it sizes the slots from coups_.
void T_EtudePartie::charger(const T_PartieEnregistree& partie)
{
    const T_PartieRejouee rejouee = rejouerPartie(partie.trous);
    if (rejouee.erreur)
        throw *rejouee.erreur;
    coups_ = coupsNotes(rejouee, {false, partie.joueur1.ordinateur, partie.joueur2.ordinateur});
    gagne_ = rejouee.gagne;
    partie_ = partie;
    retrouver();
}

// Position p is the board before move p: 0 is the start, and 3 is the board after move 2. The last
// valid p is coups_.size(); beyond it, at() throws.
const T_TableauJeu& T_EtudePartie::plateau(size_t p) const
{
    static const T_TableauJeu depart = positionDepart();
    return p == 0 ? depart : coups_.at(p - 1).apres;
}

int32_t T_EtudePartie::trait(size_t p) const
{
    // Only the final position of a finished game has no side to move; earlier ones still do.
    if (p == coups_.size() && gagne_ != PartieEnCours)
        return 0;
    return joueurDuCoup(p);
}

int32_t T_EtudePartie::colonneCPU(size_t p) const
{
    if (!contreLOrdinateur())
        return 0;
    // Testing before decrementing lets the unsigned index stop at 0: p = 3 visits moves 2, 1 and
    // 0, and the latest one by the computer wins.
    for (size_t k = std::min(p, coups_.size()); k-- > 0;)
        if (coups_[k].parOrdinateur)
            return coups_[k].trou;
    return 0;
}

void T_EtudePartie::changerProfondeur(int32_t profondeur)
{
    profondeur_ = profondeur;
    retrouver();
}

void T_EtudePartie::changerTempsJuge(int32_t millisecondes)
{
    tempsJuge_ = std::max(0, millisecondes);
    retrouver();
}

T_EtudePartie::Cle T_EtudePartie::cle(const T_TableauJeu& jeu, int32_t joueur, int32_t trou, int32_t profondeur)
{
    Cle cle{};
    std::copy(jeu.tableau.anneau.begin(), jeu.tableau.anneau.end(), cle.begin());
    cle[NbCases] = jeu.GrainsJ1;
    cle[NbCases + 1] = jeu.GrainsJ2;
    cle[NbCases + 2] = jeu.tuzPlayer1;
    cle[NbCases + 3] = jeu.tuzPlayer2;
    // Side and hole share one number: player 2 with hole 3 gives 35. They stay distinct as long as
    // holes are below 16.
    cle[NbCases + 4] = joueur * 16 + trou;
    cle[NbCases + 5] = profondeur;
    return cle;
}

T_EtudePartie::Cle T_EtudePartie::cleDuCoup(size_t k) const
{
    const T_CoupNote& c = coups_[k];
    return cle(c.avant, c.joueur, c.trou, reglage());
}

// What is known of the game's moves at the current depth.
void T_EtudePartie::retrouver()
{
    // Emptied first, so a move unknown at the new setting does not keep a result from the old one.
    analyses_.assign(coups_.size(), std::nullopt);
    jugements_.assign(coups_.size(), std::nullopt);
    for (size_t k = 0; k < coups_.size(); ++k) {
        if (parJuge()) {
            if (const auto trouve = memoireJuge_.find(cleDuCoup(k)); trouve != memoireJuge_.end())
                jugements_[k] = trouve->second;
        } else if (const auto trouvee = memoire_.find(cleDuCoup(k)); trouvee != memoire_.end()) {
            analyses_[k] = trouvee->second;
        }
    }
}

std::vector<size_t> T_EtudePartie::noterJugement(const T_TableauJeu& avant, int32_t joueur, int32_t trou,
                                                 int32_t millisecondes, const T_JugementCoup& jugement)
{
    // The time is negated in the key: 2000 ms gives -2000, which no depth of 0 or more can equal.
    const Cle c = cle(avant, joueur, trou, -millisecondes);
    memoireJuge_[c] = jugement;
    std::vector<size_t> coups;
    for (size_t k = 0; k < coups_.size(); ++k)
        if (parJuge() && cleDuCoup(k) == c) {
            jugements_[k] = jugement;
            coups.push_back(k);
        }
    return coups;
}

std::vector<size_t> T_EtudePartie::noter(const T_TableauJeu& avant, int32_t joueur, int32_t trou, int32_t profondeur,
                                         const T_AnalyseCoup& analyse)
{
    const Cle c = cle(avant, joueur, trou, profondeur);
    memoire_[c] = analyse;
    std::vector<size_t> coups;
    // A result for another depth or another game matches no move here; it stays in memoire_ for
    // later and the returned list is empty.
    for (size_t k = 0; k < coups_.size(); ++k)
        if (cleDuCoup(k) == c) {
            analyses_[k] = analyse;
            coups.push_back(k);
        }
    return coups;
}

std::vector<size_t> T_EtudePartie::aAnalyser() const
{
    std::vector<size_t> reste;
    for (size_t k = 0; k < coups_.size(); ++k)
        if (!connu(k))
            reste.push_back(k);
    return reste;
}

size_t T_EtudePartie::nbAnalyses() const { return coups_.size() - aAnalyser().size(); }

// The pointer leads into this object's own storage; retrouver refills jugements_, so do not hold
// it across a change of game or setting.
const std::vector<int32_t>* T_EtudePartie::suite(size_t p) const
{
    if (trait(p) == 0)
        return nullptr;
    // A judgement belongs to a move, so the position after the last move has no line in this mode.
    if (parJuge()) // the judge's best line from the position, with the move played from it
        return p < coups_.size() && jugements_[p] ? &jugements_[p]->meilleur.ligne : nullptr;
    const auto trouvee = suites_.find(cle(plateau(p), trait(p), 0, profondeur_));
    return trouvee == suites_.end() ? nullptr : &trouvee->second;
}

void T_EtudePartie::noterSuite(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, std::vector<int32_t> suite)
{
    // Hole 0 marks a key for a whole position rather than a move; suite looks lines up with the
    // same 0.
    suites_[cle(jeu, joueur, 0, profondeur)] = std::move(suite);
}

} // namespace pelumar
