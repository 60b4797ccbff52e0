#include "ui/message.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace pelumar {

QMessageBox* ouvrirMessage(QWidget* parent, const QString& texte)
{
    auto* boite = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Pelumar"), texte, QMessageBox::Ok, parent);
    // The texts carry meaningful leading and doubled spaces.
    boite->setTextFormat(Qt::PlainText);
    boite->button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put one on it
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->open();
    return boite;
}

} // namespace pelumar
