/*
 * Carries out the display steps with blocking Qt calls: the message box and the pause each run an
 * event loop of their own and return when the box is closed or the time is up.
 */
#include "ui/affichagefenetre.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace pelumar {

void afficherMessage(QWidget* parent, const QString& texte)
{
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Pelumar"), texte, QMessageBox::Ok, parent);
    // The texts carry meaningful leading and doubled spaces.
    boite.setTextFormat(Qt::PlainText);
    boite.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put one on it
    boite.exec();
}

void T_AffichageFenetre::message(std::string_view texte)
{
    afficherMessage(fenetre_, QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void T_AffichageFenetre::pause(int millisecondes)
{
    QEventLoop boucle;
    // Armed before the loop starts; it ends this local loop and not the application's.
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

void T_AffichageFenetre::repeindre() { surface_->repaint(); }

void T_AffichageFenetre::pomper() { QCoreApplication::processEvents(); }

} // namespace pelumar
