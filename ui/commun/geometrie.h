// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry in paint-surface pixels, shared by the painter and the
// hit test so that what is drawn and what is clicked cannot disagree. Only
// the width W of the surface moves the holes; heights are fixed. No Qt.
#pragma once

#include "rules/tableau.h"

#include <cstdint>

namespace pelumar::geometrie {

inline constexpr int32_t cupWidth = 110;
inline constexpr int32_t cupHeight = 110;
inline constexpr int32_t radius = cupWidth / 2;
inline constexpr int32_t leftKazanWidth = 80;
inline constexpr int32_t cupVerticalSpacing = 70;
inline constexpr int32_t hautRangee1 = 180 - cupVerticalSpacing; // 110
inline constexpr int32_t hautRangee2 = 230;
inline constexpr int32_t largeurConcue = 1280;

// A box by its left, top, width and height.
struct Boite {
    int32_t x, y, largeur, hauteur;
};

// The background: a band with round ends, 1280 wide, whatever W.
inline constexpr Boite bandeFond{150, 70, 980, 300};
inline constexpr Boite boutGauche{0, 70, 300, 300};
inline constexpr Boite boutDroit{980, 70, 300, 300};

// The holes' numbers, 1 to 9 in each row, centred on their holes just
// outside the band, above the top row and below the bottom one: the lines
// they stand on for a font `taille` pixels high. The board window writes them
// small; the analysis boards, drawn at half that scale, larger.
constexpr int32_t ligneNumerosHaut(int32_t taille) noexcept { return bandeFond.y - taille / 2 - 2; }
constexpr int32_t ligneNumerosBas(int32_t taille) noexcept { return bandeFond.y + bandeFond.hauteur + taille / 2 + 2; }
inline constexpr int32_t TailleNumerosPlateau = 13;
inline constexpr int32_t TailleNumerosAnalyse = 22;

// The stores, 80 across, on the band's centre line; a store's count has its
// top at this line less half the window font's text height.
inline constexpr int32_t hautKazan = 180;
inline constexpr int32_t diametreKazan = 80;
inline constexpr int32_t ligneCompteKazan = 205;

// Where the right store's margin begins.
constexpr int32_t rightKazanWidth(int32_t W) noexcept { return W - 80; }

// The gap between neighbouring holes and between the outer holes and the
// stores' margins; C++ division truncates toward zero as the formula wants.
constexpr int32_t cupSpacing(int32_t W) noexcept
{
    return (rightKazanWidth(W) - leftKazanWidth - NbTrous * cupWidth) / 10;
}

// Left edge x(i) of hole i (1..9), the same in both rows.
constexpr int32_t gaucheTrou(int32_t i, int32_t W) noexcept
{
    return leftKazanWidth + cupSpacing(W) + (i - 1) * (cupWidth + cupSpacing(W));
}

constexpr int32_t hautTrou(int32_t rangee) noexcept { return rangee == 1 ? hautRangee1 : hautRangee2; }

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

constexpr Point centreTrou(int32_t rangee, int32_t i, int32_t W) noexcept
{
    return {gaucheTrou(i, W) + cupWidth / 2, hautTrou(rangee) + cupHeight / 2};
}

// Store boxes: player 2's on the left, player 1's on the right, 10 pixels
// from the surface's edges.
constexpr Boite kazanGauche() noexcept { return {10, hautKazan, leftKazanWidth, diametreKazan}; }
constexpr Boite kazanDroit(int32_t W) noexcept
{
    return {rightKazanWidth(W) - 10, hautKazan, W - rightKazanWidth(W), diametreKazan};
}

// Store centres: player 2's on the left, player 1's on the right.
constexpr int32_t centreKazanGauche() noexcept { return leftKazanWidth / 2 + 10; }
constexpr int32_t centreKazanDroit(int32_t W) noexcept
{
    return rightKazanWidth(W) - 10 + (W - rightKazanWidth(W)) / 2;
}

// The hole under a press: row 1 first, then row 2, holes left to right; the
// first whose centre is at most `radius` away wins. A miss gives row 3 and
// hole 10, which Jouer refuses without looking at the hole.
struct Trou {
    int32_t i = NbTrous + 1;
    int32_t j = 3;
};

constexpr Trou trouSous(int32_t x, int32_t y, int32_t W) noexcept
{
    for (int32_t j = 1; j <= 2; ++j)
        for (int32_t i = 1; i <= NbTrous; ++i) {
            const Point c = centreTrou(j, i, W);
            // Whole numbers: dx² + dy² <= r² is the hypotenuse test, exactly.
            const int64_t dx = x - c.x;
            const int64_t dy = y - c.y;
            if (dx * dx + dy * dy <= int64_t{radius} * radius)
                return {i, j};
        }
    return {};
}

static_assert(cupSpacing(largeurConcue) == 13 && cupSpacing(1290) == 14 && cupSpacing(1141) == 0);
static_assert(centreTrou(1, 1, largeurConcue).x == 148 && centreTrou(2, 9, largeurConcue).x == 1132);
static_assert(centreKazanDroit(largeurConcue) == 1230 && centreKazanGauche() == 50);
static_assert(kazanDroit(largeurConcue).x == 1190 && kazanDroit(largeurConcue).largeur == 80);

} // namespace pelumar::geometrie
