// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window: one game per modal display. Wiring only: the drawing is
// in peintre, the play flow in deroulement, its timer, boxes and search in
// scene_fenetre; the coach's controls (take-back, replay, advice, the game's
// record, the keys) in plateau_commandes.
#pragma once

#include "jeu/partie/deroulement.h"
#include "ui/plateau/conseil.h"
#include "ui/plateau/scene_fenetre.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace pelumar {

enum class T_Commande;
class T_FenetreReleve;

// A paint surface that hands its paints and presses to the window. It is
// drawn in the designed coordinates, scaled by `echelle` where the screen is
// too small; presses come back in those coordinates.
class T_PaintBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    double echelle = 1.0;
    int largeurLogique() const { return qRound(width() / echelle); }
    QPoint versLogique(QPointF point) const { return (point / echelle).toPoint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;
};

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    T_PaintBox* PaintBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button2;
    QTimer* Timer1;

    // Beyond the original, in the free band below the board.
    QPushButton* BoutonAnnuler;  // Ctrl+Z
    QPushButton* BoutonRetablir; // Ctrl+Y, Ctrl+Shift+Z
    QPushButton* BoutonConseil;  // H
    QPushButton* BoutonPartie;   // F2
    QPushButton* BoutonMenaces;  // M
    T_FenetreReleve* FenetrePartie;

    void PaintBox1Paint();
    void FormActivate();
    void FormShow();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Button2Click();
    // A key of the table of shortcuts (ui/commun/raccourcis.h).
    void commande(T_Commande c, int trou);
    void Timer1Timer();

    // Shows the window for one game, centred and application-modal, and
    // returns at once: the game runs from the event loop, and `fermee`
    // tells when it is over.
    void afficherModal();

    // Take back the last move (with the computer's reply), play it again;
    // the advice for the person to move, shown or hidden; the game's record,
    // shown or hidden; a hole of the row of the person to move, as a click.
    void annuler();
    void retablir();
    void conseiller();
    void basculerPartie();
    // The threats on the row of the person to move, shown or hidden.
    void basculerMenaces();
    bool menacesMontrees() const;
    QStringList lignesMenaces() const;
    void jouerTrou(int trou);
    T_Conseil& conseil() { return conseil_; }
    // The advice's texts below the board: the best line's first reply, and
    // why the hole asked about is worth what it is.
    QStringList lignesConseil() const;

    // Paints and lays out the window at `echelle` times its designed size,
    // in the same logical coordinates; afficherModal picks the largest that
    // fits the screen, 1 at most.
    void mettreALEchelle(double echelle);
    double echelle() const { return PaintBox1->echelle; }
    static double echelleAdaptee(const QSize& disponible);

    // Replace the timer, boxes and search (tests run headless and drive
    // them by hand); nullptr restores the window's own.
    void utiliserScene(T_Scene* scene);
    T_SceneFenetre& sceneFenetre() { return scene_; }
    // Replace what "Aide ?" does with the rules' address.
    std::function<void(const QUrl&)> ouvrirDocument;

    T_Deroulement& deroulement() { return deroulement_; }

signals:
    void fermee();
    // The game, its record or its state may have changed.
    void partieChangee();

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // A press within the desktop's double-click time after the show belongs
    // to a click begun before it: the second click of a double click on
    // "Jouer", which lies inside the board's area on screen.
    bool appuiVenuDAvant() const;
    void creerCommandes();
    void majCommandes();
    // A press on a value the advice wrote asks why: true when it was one.
    bool expliquerSous(int x, int y);

    struct Place {
        QWidget* controle;
        QRect rect; // a width of 0: sized to its text, at this height if not 0
        int pixels; // the font's size
    };
    // `controle` stands at `rect` at the designed size, its font as set now.
    void placer(QWidget* controle, const QRect& rect);
    std::vector<Place> places_;               // the one table of where the controls stand
    std::vector<QShortcut*> touchesFinSemis_; // Space and Escape: a sowing shown to its end

    QElapsedTimer depuisAffichage_;
    QThreadPool filRecherches_; // one worker for the computer and the advice
    T_SceneFenetre scene_;      // after PaintBox1, which it repaints
    T_Deroulement deroulement_;
    T_Conseil conseil_;
    bool menaces_ = false;
};

} // namespace pelumar
