// The game's record, beside the board: every move with what it did and the
// stores after it, and "Copier", which puts the record on the clipboard as
// the line the engine tool's review reads.
#pragma once

#include "jeu/historique.h"

#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace pelumar {

class T_FenetrePartie : public QWidget {
    Q_OBJECT
public:
    // A tool window of `plateau`: it stays usable while the board is modal.
    explicit T_FenetrePartie(QWidget* plateau);

    void montrer(const T_Historique& historique, bool contreLOrdinateur);
    // Beside the board, on the side where the screen has room.
    void placer();

    QTreeWidget* liste;
    QPushButton* boutonCopier;

private:
    std::string ligne_;
    bool contreLOrdinateur_ = false;
};

} // namespace pelumar
