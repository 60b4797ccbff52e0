/*
 * Turns a game's history into a list with one row per move, and keeps the same game as one line of
 * text for the clipboard. Data comes in through montrer, which compares the new line with ligne_
 * before it refills the list. The copy button reads ligne_ at the time of the click, so it gives
 * the game last shown. placer moves the window next to its parent, which must exist by then.
 */
#include "ui/fenetrepartie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pelumar {

T_FenetrePartie::T_FenetrePartie(QWidget* plateau)
    : QWidget(plateau, Qt::Tool), liste(new QTreeWidget(this)), boutonCopier(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("Partie"));
    resize(460, 440);
    liste->setRootIsDecorated(false);
    liste->setHeaderLabels({QStringLiteral("N°"), QStringLiteral("Joueur"), QStringLiteral("Trou"),
                            QStringLiteral("Effet"), QStringLiteral("Kazans J1 – J2")});
    liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste->header()->setStretchLastSection(false);
    liste->setAccessibleName(QStringLiteral("Coups de la partie"));
    boutonCopier->setText(QStringLiteral("Copier"));
    boutonCopier->setToolTip(QStringLiteral("Copier la partie, pour la revue du moteur (Ctrl+C)"));
    boutonCopier->setShortcut(QKeySequence::Copy);
    connect(boutonCopier, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(ligne_)); });
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste);
    disposition->addWidget(boutonCopier, 0, Qt::AlignRight);
}

// The flow reports every step of a move; the list is only rebuilt when the
// game's moves have changed, so that it keeps its scroll and selection.
void T_FenetrePartie::montrer(const T_Historique& historique, bool contreLOrdinateur)
{
    std::string ligne = historique.enLigne();
    // The flag counts as well as the moves, since it changes the names in the "Joueur" column.
    if (ligne == ligne_ && contreLOrdinateur == contreLOrdinateur_)
        return;
    ligne_ = std::move(ligne);
    contreLOrdinateur_ = contreLOrdinateur;
    liste->clear();
    int numero = 0;
    for (const T_CoupJoue& c : historique.coups()) {
        QString qui = QStringLiteral("Joueur %1").arg(c.joueur);
        if (contreLOrdinateur)
            qui += c.parOrdinateur ? QStringLiteral(" (ordinateur)") : QStringLiteral(" (vous)");
        auto* ligne = new QTreeWidgetItem(
            liste, {QString::number(++numero), qui, QString::number(c.trou), QString::fromStdString(effetDuCoup(c)),
                    QStringLiteral("%1 – %2").arg(c.apres.GrainsJ1).arg(c.apres.GrainsJ2)});
        ligne->setTextAlignment(0, Qt::AlignRight);
        ligne->setTextAlignment(2, Qt::AlignCenter);
    }
    liste->scrollToBottom();
}

void T_FenetrePartie::placer()
{
    const QWidget* plateau = parentWidget();
    const QRect cadre = plateau->frameGeometry();
    const QRect ecran = plateau->screen() ? plateau->screen()->availableGeometry() : cadre;
    // Tries the right side first, then the left. With a board from x = 100 to 899, a width of 460
    // and a screen ending at 1279, the right side would reach 907 + 460 = 1367 and the left would
    // start at -368, so the window ends up at 1279 - 460 = 819.
    QPoint coin(cadre.right() + 8, cadre.top());
    if (coin.x() + width() > ecran.right()) {
        coin.setX(cadre.left() - 8 - width());
        if (coin.x() < ecran.left()) // no room on either side: over the board's right end
            coin.setX(ecran.right() - width());
    }
    move(coin);
}

} // namespace pelumar
