// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the whole board from a board record and the computer's marker: the
// background band, eighteen holes with their counts, the two stores with
// theirs. It reads no program-wide state, so any position can be drawn.
#pragma once

#include "computer/choix.h"
#include "jeu/analyse/juge.h"
#include "jeu/analyse/menaces.h"
#include "rules/tableau.h"

#include <QColor>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

class QPainter;

namespace pelumar {

namespace couleurs {
inline const QColor maroon{128, 0, 0};
inline const QColor jaune{255, 255, 0};
inline const QColor rouge{255, 0, 0};
inline const QColor aqua{0, 255, 255};
inline const QColor or_{255, 215, 0};
inline const QColor noir{0, 0, 0};
inline const QColor blanc{255, 255, 255};
inline const QColor vert{50, 205, 50}; // the advice's best holes
} // namespace couleurs

// What the painter reads besides the board.
struct T_MarqueCPU {
    int32_t colonneCPU = 0; // 0: none yet
    bool joueurCPU = false; // true: the computer's row is row 2 (bottom)
    int32_t nbjoueurs = 2;  // the marker only in games against the computer
};

// The marks of hole `trou` of row `rangee`, for the painter and the screen
// reader alike: the computer's last move, in its own row and only in games
// against it, and a tuz, in the row where it lies. Drawn, the first wins.
struct T_MarquesTrou {
    bool dernierCoupCPU = false;
    bool tuz = false;
};
T_MarquesTrou marquesTrou(const T_TableauJeu& jeu, const T_MarqueCPU& marque, int32_t rangee, int32_t trou);

// Paints on a surface `largeur` (W) pixels wide. `metriquesFenetre` are the
// window's own font metrics: the stores' counts are placed by their height.
void peindrePlateau(QPainter& p, int32_t largeur, const QFontMetrics& metriquesFenetre, const T_TableauJeu& jeu,
                    const T_MarqueCPU& marque);

// Over a painted board: hole `trou` of row `rangee` ringed in green, as the
// advice and the analysis mark the best hole.
void entourerMeilleur(QPainter& p, int32_t largeur, int32_t rangee, int32_t trou);
// Over a painted board: the judge's value of each hole of `jugement` (holes
// of row `rangee`) written small in the band beside it, away from the other
// row, the best ringed, `trouExplique` underlined.
void peindreConseil(QPainter& p, int32_t largeur, int32_t rangee, const T_Jugement& jugement, int32_t trouExplique);
// Over a painted board: each threatened hole of row `rangee` ringed in red
// dashes, with the seeds at stake or "tuz" on a tag.
void peindreMenaces(QPainter& p, int32_t largeur, int32_t rangee, const std::array<T_Menace, NbTrous + 1>& menaces);
// Beside the board: each hole's number, 1 to 9 in each row, small and grey
// (a font `taille` pixels high), above the top row and below the bottom
// one, so that « au trou 5 » is found without counting.
void peindreNumeros(QPainter& p, int32_t largeur, int32_t taille);
// Below the board, right of the buttons: the advice's and the threats' texts.
void peindreLignes(QPainter& p, int32_t largeur, const QStringList& lignes);
// Where the advice writes the value of hole `trou` of row `rangee`; a press
// there asks why.
QRect bandeConseil(int32_t rangee, int32_t trou, int32_t largeur);

} // namespace pelumar
