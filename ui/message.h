// The message box the game uses for everything it says.
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace pelumar {

// Opens a box over `parent` (window-modal: the event loop goes on) with the
// caption "Pelumar", `texte` as plain text, one OK button and no icon; it is
// deleted once closed. Connect to its `finished` signal to go on.
QMessageBox* ouvrirMessage(QWidget* parent, const QString& texte);

} // namespace pelumar
