// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/liste_coups.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace pelumar {

namespace {

// Below this the effect's words would wrap letter by letter: the list
// scrolls sideways instead.
constexpr int LargeurMinEffet = 120;

// A row's height follows its texts wrapped to their columns' widths, which
// the view does not tell the delegate by itself.
class DelegueAuLarge : public QStyledItemDelegate {
public:
    DelegueAuLarge(QTreeView* vue, int colonne) : QStyledItemDelegate(vue), vue_(vue), colonne_(colonne) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        // The style wraps only within a valid rectangle: the column's
        // width, any height. The other columns keep their texts whole.
        if (index.column() == colonne_)
            o.rect = QRect(0, 0, vue_->header()->sectionSize(colonne_), QWIDGETSIZE_MAX);
        else
            o.features &= ~QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(o, index);
    }
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != colonne_)
            option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    QTreeView* vue_;
    int colonne_;
};

// The effect's column takes the room the others leave, LargeurMinEffet at
// least, whenever the list or another column changes width.
class LargeurEffet : public QObject {
public:
    LargeurEffet(QTreeView* vue, int colonne) : QObject(vue), vue_(vue), colonne_(colonne)
    {
        vue->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Resize)
            ajuster();
        return false;
    }
    void ajuster()
    {
        QHeaderView* entete = vue_->header();
        int autres = 0;
        for (int i = 0; i < entete->count(); ++i)
            if (i != colonne_ && !entete->isSectionHidden(i))
                autres += entete->sectionSize(i);
        const int largeur = std::max(LargeurMinEffet, vue_->viewport()->width() - autres);
        if (entete->sectionSize(colonne_) != largeur)
            entete->resizeSection(colonne_, largeur);
    }

private:
    QTreeView* vue_;
    int colonne_;
};

} // namespace

QString texteKazans(const T_TableauJeu& jeu) { return QStringLiteral("%1 – %2").arg(jeu.GrainsJ1).arg(jeu.GrainsJ2); }

QTreeWidgetItem* ajouterCoup(QTreeWidget* liste, int numero, const QString& joueur, const T_CoupNote& coup)
{
    auto* ligne = new QTreeWidgetItem(liste, {QString::number(numero), joueur, QString::number(coup.trou),
                                              QString::fromStdString(effetDuCoup(coup)), texteKazans(coup.apres)});
    ligne->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    ligne->setTextAlignment(2, Qt::AlignCenter);
    return ligne;
}

void preparerListeCoups(QTreeWidget* liste, int colonneEffet)
{
    liste->setRootIsDecorated(false);
    QHeaderView* entete = liste->header();
    entete->setSectionResizeMode(QHeaderView::ResizeToContents);
    entete->setSectionResizeMode(colonneEffet, QHeaderView::Fixed);
    entete->setStretchLastSection(false);
    liste->setWordWrap(true);
    liste->setTextElideMode(Qt::ElideNone);
    liste->setItemDelegate(new DelegueAuLarge(liste, colonneEffet));
    auto* largeur = new LargeurEffet(liste, colonneEffet);
    // Rows take their height again when the effect's width changes; the
    // effect takes what another column leaves when that one changes.
    QObject::connect(entete, &QHeaderView::sectionResized, liste, [liste, largeur, colonneEffet](int colonne) {
        if (colonne == colonneEffet)
            liste->doItemsLayout();
        else
            largeur->ajuster();
    });
}

} // namespace pelumar
