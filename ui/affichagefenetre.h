// The display steps of a move played on screen, bound to the board window:
// message boxes, a pause that keeps the window painting, the repaint of the
// board surface and the pump of pending events.
#pragma once

#include "rules/affichage.h"

class QString;
class QWidget;

namespace pelumar {

class T_AffichageFenetre : public T_Affichage {
public:
    // `fenetre` owns the message boxes, `surface` is repainted.
    T_AffichageFenetre(QWidget* fenetre, QWidget* surface) : fenetre_(fenetre), surface_(surface) {}

    // Modal, one OK button, no icon, caption "Pelumar".
    void message(std::string_view texte) override;
    // Waits in an event loop that holds back user input, so that the board
    // goes on painting and blinking while no click can slip in.
    void pause(int millisecondes) override;
    void repeindre() override;
    void pomper() override;

private:
    QWidget* fenetre_;
    QWidget* surface_;
};

// The message box the game uses for everything it says.
void afficherMessage(QWidget* parent, const QString& texte);

} // namespace pelumar
