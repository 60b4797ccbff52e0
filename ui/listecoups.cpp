#include "ui/listecoups.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace pelumar {

namespace {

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

} // namespace

void preparerListeCoups(QTreeWidget* liste, int colonneEffet)
{
    liste->setRootIsDecorated(false);
    liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste->header()->setSectionResizeMode(colonneEffet, QHeaderView::Stretch);
    liste->header()->setStretchLastSection(false);
    liste->setWordWrap(true);
    liste->setTextElideMode(Qt::ElideNone);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setItemDelegate(new DelegueAuLarge(liste, colonneEffet));
    // Rows take their height again when the effect's width changes.
    QObject::connect(liste->header(), &QHeaderView::sectionResized, liste, [liste, colonneEffet](int colonne) {
        if (colonne == colonneEffet)
            liste->doItemsLayout();
    });
}

} // namespace pelumar
