// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The body of Jouer, shared by both modes. It is a template on the display:
// the silent display's steps are empty inline functions and vanish, so the
// search pays for no call, no virtual dispatch and no program-wide write.
#pragma once

#include "rules/affichage.h"
#include "rules/refus.h"
#include "rules/tableau.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pelumar {

namespace detail {

struct AffichageMuet {
    static constexpr bool visible = false;
    void message(std::string_view) {}
    void pause(int) {}
    void publier(const T_TableauJeu&) {}
    void repeindre() {}
    void pomper() {}
};

struct AffichageVisible {
    static constexpr bool visible = true;
    Affichage& cible;
    void message(std::string_view texte) { cible.message(texte); }
    void pause(int ms) { cible.pause(ms); }
    void publier(const T_TableauJeu& jeu) { cible.publier(jeu); }
    void repeindre() { cible.repeindre(); }
    void pomper() { cible.pomper(); }
};

[[noreturn]] void argumentsHorsLimites(int32_t alveoleX, int32_t row, int32_t joueur_);

inline void verifierArguments(int32_t alveoleX, int32_t row, int32_t joueur_)
{
    const bool rangeeOk = row >= 1 && row <= 3;
    const bool trouOk = row == 3 || (alveoleX >= 1 && alveoleX <= NbTrous);
    if (!rangeeOk || !trouOk || (joueur_ != 1 && joueur_ != 2)) [[unlikely]]
        argumentsHorsLimites(alveoleX, row, joueur_);
}

// Ring index of a tuz field's hole, or -1 when the field names no hole.
constexpr int32_t indiceTuz(int32_t tuz, int32_t rangee) noexcept
{
    return tuz >= 1 && tuz <= NbTrous ? T_Tableau::indice(rangee, tuz) : -1;
}

// Final sweep: each row's seeds go to its owner's store.
inline void balayer(T_TableauJeu& jeu, int32_t totalJ1, int32_t totalJ2) noexcept
{
    jeu.GrainsJ1 += totalJ1;
    jeu.GrainsJ2 += totalJ2;
    jeu.tableau.anneau.fill(0);
}

// EcartsAnneau[x] = x mod 18 for x in [0, 36): read from index 17 - d, it
// gives for each ring index i its distance after d, minus one.
inline constexpr auto EcartsAnneau = [] {
    std::array<int32_t, 2 * NbCases> e{};
    for (int32_t x = 0; x < 2 * NbCases; ++x)
        e[x] = x % NbCases;
    return e;
}();

struct Semis {
    int32_t dernier; // ring index of the last seed
    int32_t totalJ1; // seeds in row 2 once sown
    int32_t totalJ2; // seeds in row 1 once sown
};

// Sows the `billes` seeds (two or more) of ring index `depart`: the first
// goes back into it, the others one by one onward; a seed that reaches a tuz
// hole goes to the owner's store. Silent play sows whole laps at once, with
// the same result: every hole gets the laps, the next `(billes - 1) mod 18`
// holes one more, and what reached a tuz hole is moved on to its owner's
// store.
template <class Vue>
Semis semer(Vue& aff, T_TableauJeu& jeu, int32_t depart, int32_t billes, int32_t tuz1, int32_t tuz2)
{
    auto& cases = jeu.tableau.anneau;
    const int32_t n = billes - 1;
    Semis s{depart, 0, 0};
    if constexpr (Vue::visible) {
        cases[depart] = 1;
        for (int32_t k = 0; k < n; ++k) {
            s.dernier = s.dernier + 1 == NbCases ? 0 : s.dernier + 1;
            if (s.dernier == tuz1) {
                ++jeu.GrainsJ1;
            } else if (s.dernier == tuz2) {
                ++jeu.GrainsJ2;
            } else {
                ++cases[s.dernier];
            }
            aff.pause(PauseSemisMs);
            aff.publier(jeu);
            aff.repeindre();
            aff.pomper();
        }
        for (int32_t i = 0; i < NbTrous; ++i) {
            s.totalJ1 += cases[i];
            s.totalJ2 += cases[NbTrous + i];
        }
    } else {
        const int32_t avantTuz1 = tuz1 >= 0 ? cases[tuz1] : 0;
        const int32_t avantTuz2 = tuz2 >= 0 ? cases[tuz2] : 0;
        const int32_t tours = n / NbCases;
        const int32_t reste = n % NbCases;
        const int32_t fin = depart + reste; // last ring index reached, before wrapping
        s.dernier = fin >= NbCases ? fin - NbCases : fin;
        // Each row in one pass without a branch, the totals kept in registers
        // rather than read back from the holes just written: hole i is the
        // (ecart[i] + 1)th after `depart` along the ring, and gets one seed
        // more than the laps when ecart[i] < reste. The played hole, counted
        // there with all its seeds, keeps the first.
        const int32_t* const ecart = &EcartsAnneau[NbCases - 1 - depart];
        for (int32_t i = 0; i < NbTrous; ++i) {
            cases[i] += tours + (ecart[i] < reste ? 1 : 0);
            s.totalJ1 += cases[i];
        }
        for (int32_t i = NbTrous; i < NbCases; ++i) {
            cases[i] += tours + (ecart[i] < reste ? 1 : 0);
            s.totalJ2 += cases[i];
        }
        cases[depart] = 1 + tours;
        (depart < NbTrous ? s.totalJ1 : s.totalJ2) -= billes - 1;
        if (tuz1 >= 0) {
            const int32_t detournees = cases[tuz1] - avantTuz1;
            jeu.GrainsJ1 += detournees;
            s.totalJ2 -= detournees;
            cases[tuz1] = avantTuz1;
        }
        if (tuz2 >= 0) {
            const int32_t detournees = cases[tuz2] - avantTuz2;
            jeu.GrainsJ2 += detournees;
            s.totalJ1 -= detournees;
            cases[tuz2] = avantTuz2;
        }
    }
    return s;
}

template <class Vue>
T_TableauJeu jouerCoup(Vue& aff, int32_t alveoleX, int32_t row, int32_t joueur_, const T_TableauJeu& tableau_,
                       int32_t& gagne, bool& bon)
{
    verifierArguments(alveoleX, row, joueur_);

    // 1. Entry. The result board is a copy: the caller's board is never
    // read again, so TableauJeu itself may be passed while we publish.
    T_TableauJeu jeu = tableau_;
    bon = true;
    gagne = 0;

    // 2. Checks, first match refuses.
    if (const Refus refus = refusDe(alveoleX, row, joueur_, jeu); refus != Refus::Aucun) {
        bon = false;
        aff.message(texteRefus(refus));
        return jeu;
    }

    // Seeds per row, kept up to date along the move rather than summed at
    // the end, which would read back the holes just written: the sowing
    // gives them, a single seed updates those of the caller's board.
    int32_t totalBillesJ1 = 0; // row 2
    int32_t totalBillesJ2 = 0; // row 1
    // Branches rather than a reference, so that both totals stay in registers.
    auto ajouter = [&](int32_t indice, int32_t n) {
        if (indice < NbTrous)
            totalBillesJ1 += n;
        else
            totalBillesJ2 += n;
    };

    // 3. Sowing.
    auto& cases = jeu.tableau.anneau;
    const int32_t tuz1 = indiceTuz(jeu.tuzPlayer1, 1);
    const int32_t tuz2 = indiceTuz(jeu.tuzPlayer2, 2);
    const int32_t depart = T_Tableau::indice(row, alveoleX);
    const int32_t billesADistribuer = cases[depart];
    int32_t dernier; // ring index of the last seed
    if (billesADistribuer == 1) {
        // A single seed moves on; only the opponent's tuz diverts it. One
        // landing on the mover's own tuz is taken by the own-tuz rule below.
        for (int32_t i = 0; i < NbTrous; ++i) {
            totalBillesJ1 += tableau_.tableau.anneau[i];
            totalBillesJ2 += tableau_.tableau.anneau[NbTrous + i];
        }
        cases[depart] = 0;
        ajouter(depart, -1);
        dernier = depart + 1 == NbCases ? 0 : depart + 1;
        if (joueur_ == 2 && dernier == tuz1) {
            ++jeu.GrainsJ1;
        } else if (joueur_ == 1 && dernier == tuz2) {
            ++jeu.GrainsJ2;
        } else {
            ++cases[dernier];
            ajouter(dernier, 1);
        }
    } else {
        const Semis s = semer(aff, jeu, depart, billesADistribuer, tuz1, tuz2);
        dernier = s.dernier;
        totalBillesJ1 = s.totalJ1;
        totalBillesJ2 = s.totalJ2;
    }

    // 4. Tuz and captures: only the first rule whose condition holds.
    const bool chezAdversaire = T_Tableau::rangeeDe(dernier) == joueur_;
    if (chezAdversaire) {
        const int32_t lastPosition = T_Tableau::trouDe(dernier);
        const int32_t c = cases[dernier];
        int32_t& monTuz = joueur_ == 1 ? jeu.tuzPlayer1 : jeu.tuzPlayer2;
        const int32_t tuzAdverse = joueur_ == 1 ? jeu.tuzPlayer2 : jeu.tuzPlayer1;
        int32_t& monKazan = joueur_ == 1 ? jeu.GrainsJ1 : jeu.GrainsJ2;
        const int32_t dernierTrouAdverse = joueur_ == 1 ? 1 : NbTrous;
        if (c == 3) {
            if (monTuz == PasDeTuz && lastPosition != dernierTrouAdverse && lastPosition != tuzAdverse) {
                monKazan += 3;
                monTuz = lastPosition;
                cases[dernier] = 0;
                ajouter(dernier, -3);
            }
        } else if (c % 2 == 0 || lastPosition == monTuz) {
            monKazan += c;
            cases[dernier] = 0;
            ajouter(dernier, -c);
        }
    }
    aff.publier(jeu);
    aff.repeindre();
    aff.pomper();

    // 5. End of game.
    if (totalBillesJ1 == 0 || totalBillesJ2 == 0) {
        gagne = PlusDeGraines;
        balayer(jeu, totalBillesJ1, totalBillesJ2);
        aff.publier(jeu);
    } else if (jeu.GrainsJ1 >= GrainsPourGagner || jeu.GrainsJ2 >= GrainsPourGagner) {
        balayer(jeu, totalBillesJ1, totalBillesJ2);
        gagne = jeu.GrainsJ1 == jeu.GrainsJ2 ? PartieNulle : jeu.GrainsJ1 > jeu.GrainsJ2 ? VictoireJ1 : VictoireJ2;
        aff.publier(jeu);
        aff.repeindre();
    }
    return jeu;
}

} // namespace detail

inline T_TableauJeu Jouer(int32_t alveoleX, int32_t row, int32_t joueur_, const T_TableauJeu& tableau_, bool silencieux,
                          int32_t& gagne, bool& bon)
{
    if (silencieux) {
        detail::AffichageMuet muet;
        return detail::jouerCoup(muet, alveoleX, row, joueur_, tableau_, gagne, bon);
    }
    return Jouer(alveoleX, row, joueur_, tableau_, affichageJeu(), gagne, bon);
}

inline std::optional<T_TableauJeu> jouerSilencieux(const T_TableauJeu& jeu, int32_t joueur, int32_t trou)
{
    int32_t gagne = PartieEnCours;
    bool bon = false;
    const T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
    if (!bon)
        return std::nullopt;
    return apres;
}

} // namespace pelumar
