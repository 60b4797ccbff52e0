// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/message.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace pelumar {

QMessageBox* ouvrirMessage(QWidget* parent, const QString& texte)
{
    auto* boite = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Pelumar"), texte, QMessageBox::Ok, parent);
    // The texts carry meaningful leading and doubled spaces.
    boite->setTextFormat(Qt::PlainText);
    boite->button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put one on it
    // Closing destroys the box, so the returned pointer must not be used after that.
    boite->setAttribute(Qt::WA_DeleteOnClose);
    // Unlike exec(), this returns at once, so the caller can still connect to the box or add the
    // key guard before the user's keys reach it.
    boite->open();
    return boite;
}

namespace {

class GardeTouches : public QObject {
public:
    // The box is the parent of this object and deletes it, so nobody has to keep the pointer.
    GardeTouches(QMessageBox* boite, int millisecondes) : QObject(boite), delai_(millisecondes)
    {
        ouverture_.start();
        boite->installEventFilter(this);
        // Keys go first to the widget with the focus. With a filter on the box alone, Space would
        // press a focused button unseen.
        for (QAbstractButton* b : boite->buttons())
            b->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() != Qt::Key_Space && touche->key() != Qt::Key_Escape)
            return false;
        if (type == QEvent::KeyPress) {
            // A swallowed press sets no bit, so its release is swallowed too: with a delay of 500,
            // Space pressed at 200 ms and let go at 600 ms does nothing.
            if (touche->isAutoRepeat() || ouverture_.elapsed() < delai_)
                return true;
            enfoncees_ |= bit(touche->key());
            return false;
        }
        if (touche->isAutoRepeat() || !(enfoncees_ & bit(touche->key())))
            return true;
        enfoncees_ &= ~bit(touche->key());
        return false;
    }

private:
    static int bit(int touche) { return touche == Qt::Key_Space ? 1 : 2; }
    QElapsedTimer ouverture_;
    int delai_;
    int enfoncees_ = 0; // the keys pressed in the box, to be released there
};

} // namespace

void ignorerTouchesDuSemis(QMessageBox* boite, int millisecondes) { new GardeTouches(boite, millisecondes); }

} // namespace pelumar
