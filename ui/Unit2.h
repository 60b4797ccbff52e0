// The board window: one game per modal display. Wiring only: the drawing is
// in peintre, the play flow in deroulement, its timer, boxes and search in
// scenefenetre.
#pragma once

#include "ui/deroulement.h"
#include "ui/scenefenetre.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace pelumar {

// A paint surface that hands its paints and presses to the window.
class T_PaintBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;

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

    void PaintBox1Paint();
    void FormActivate();
    void FormShow();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Button2Click();
    void Timer1Timer();

    // Shows the window for one game, centred and application-modal, and
    // returns at once: the game runs from the event loop, and `fermee`
    // tells when it is over.
    void afficherModal();

    // Replace the timer, boxes and search (tests run headless and drive
    // them by hand); nullptr restores the window's own.
    void utiliserScene(T_Scene* scene);
    T_SceneFenetre& sceneFenetre() { return scene_; }
    // Replace what "Aide ?" does with the rules' address.
    std::function<void(const QUrl&)> ouvrirDocument;

    T_Deroulement& deroulement() { return deroulement_; }

signals:
    void fermee();

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // A press within the desktop's double-click time after the show belongs
    // to a click begun before it: the second click of a double click on
    // "Jouer", which lies inside the board's area on screen.
    bool appuiVenuDAvant() const;

    QElapsedTimer depuisAffichage_;
    T_SceneFenetre scene_; // after PaintBox1, which it repaints
    T_Deroulement deroulement_;
};

} // namespace pelumar
