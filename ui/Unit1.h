// The start window: the settings of the next game, and "Jouer" to play it.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace pelumar {

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `plateau` is the board window that every game is played in.
    explicit TForm1(TForm2* plateau, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QGroupBox* nbjoueur;
    QRadioButton* unJoueur;
    QRadioButton* deuxJoueurs;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QSlider* TrackBar1;
    QSpinBox* SpinEdit1;

    void TrackBar1Change();
    void Button1Click();

    // Index of the selected item of `nbjoueur`: 0 "1 Joueur", 1 "2 Joueurs".
    int itemIndex() const;

    // Runs one game: shows the board window modally by default; tests
    // replace it.
    std::function<void()> afficherPlateau;

private:
    int32_t profondeurChoisie() const;
    void arretDuGroupe();
};

} // namespace pelumar
