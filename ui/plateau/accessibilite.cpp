// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/accessibilite.h"

#include "computer/minmax.h"
#include "jeu/enregistrement/typographie.h"
#include "jeu/partie/partie.h"
#include "ui/commun/geometrie.h"
#include "ui/commun/peintre.h"
#include "ui/plateau/Unit2.h"

#include <QAccessibleWidget>

#include <array>

namespace pelumar {

namespace {

namespace geo = geometrie;

// Children 0..17 are the holes, row 1 then row 2, holes 1..9; 18 is player
// 2's store (left), 19 player 1's (right).
constexpr int NbEnfants = 2 * NbTrous + 2;

// Index 12 gives row 2, and trouDe gives hole 4. The stores take the row of the player who owns
// them: 18 gives row 1, 19 gives row 2.
int rangeeDe(int index) { return index < 2 * NbTrous ? 1 + index / NbTrous : (index == 2 * NbTrous ? 1 : 2); }
// 0 means a store, and the callers test for it.
int trouDe(int index) { return index < 2 * NbTrous ? 1 + index % NbTrous : 0; }

QString texteGraines(int n) { return QString::fromStdString(graines(n)); }

// One hole or store. It keeps no text or position of its own: both are worked out from the board
// and the surface at each query, so they follow the game and the scale.
class AccesCase : public QAccessibleInterface {
public:
    AccesCase(T_PaintBox* surface, int index) : surface_(surface), index_(index) {}

    bool isValid() const override { return surface_ != nullptr; }
    // No QObject stands behind a hole, so Qt cannot find this interface from an object;
    // AccesSurface registers it and reaches it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(surface_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return trouDe(index_) ? QAccessible::Button : QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nomAccessible(rangeeDe(index_), trouDe(index_));
        if (t == QAccessible::Description)
            return descriptionAccessible(rangeeDe(index_), trouDe(index_));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const int W = surface_->largeurLogique();
        const int trou = trouDe(index_);
        // The store's box is the starting value, row 1 meaning the left one; a hole replaces it
        // just below.
        geo::Boite b = rangeeDe(index_) == 1 ? geo::kazanGauche() : geo::kazanDroit(W);
        if (trou)
            b = {geo::gaucheTrou(trou, W), geo::hautTrou(rangeeDe(index_)), geo::cupWidth, geo::cupHeight};
        const QRect r(b.x, b.y, b.largeur, b.hauteur);
        const double e = surface_->echelle;
        // The box is in designed coordinates, so it is scaled before being mapped to the screen:
        // at scale 0.5, a hole 100 wide becomes 50 pixels wide.
        const QRect ecran(surface_->mapToGlobal(QPoint(qRound(r.x() * e), qRound(r.y() * e))),
                          QSize(qRound(r.width() * e), qRound(r.height() * e)));
        return ecran;
    }

private:
    T_PaintBox* surface_;
    int index_;
};

class AccesSurface : public QAccessibleWidget {
public:
    explicit AccesSurface(T_PaintBox* surface) : QAccessibleWidget(surface, QAccessible::Pane)
    {
        // Registering hands the interface to Qt's cache, which owns it from then on. The children
        // live as long as this object and are made once, so a reader gets the same pointer for a
        // hole each time.
        for (int i = 0; i < NbEnfants; ++i)
            ids_[size_t(i)] = QAccessible::registerAccessibleInterface(new AccesCase(surface, i));
    }
    ~AccesSurface() override
    {
        // Deleted through the cache that owns them; a plain delete would leave the ids pointing at
        // freed interfaces.
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return NbEnfants; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < NbEnfants ? QAccessible::accessibleInterface(ids_[size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        for (int i = 0; i < NbEnfants; ++i)
            if (QAccessible::accessibleInterface(ids_[size_t(i)]) == enfant)
                return i;
        return -1;
    }
    // x and y are screen coordinates, like those of rect(). A point between the holes gives
    // nullptr, meaning the surface itself.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < NbEnfants; ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Plateau") : QAccessibleWidget::text(t);
    }

private:
    std::array<QAccessible::Id, NbEnfants> ids_{};
};

// Qt offers objects of many classes to a factory; nullptr leaves those that are not the board
// surface to the other factories.
QAccessibleInterface* fabrique(const QString&, QObject* objet)
{
    if (auto* surface = qobject_cast<T_PaintBox*>(objet))
        return new AccesSurface(surface);
    return nullptr;
}

} // namespace

void installerAccessibilitePlateau()
{
    // The static's initialiser runs once however often this is called. The comma supplies a value,
    // since installFactory returns none.
    static const bool installe = (QAccessible::installFactory(fabrique), true);
    (void)installe;
}

// Player 1 owns row 2 and the right store, player 2 row 1 and the left one.
QString nomAccessible(int rangee, int trou)
{
    // Swaps the two numbers: row 1 belongs to player 2, row 2 to player 1.
    const int proprietaire = 3 - rangee;
    if (trou == 0) {
        const int32_t n = proprietaire == 1 ? TableauJeu.GrainsJ1 : TableauJeu.GrainsJ2;
        return QStringLiteral("Kazan du joueur %1\u00a0: %2").arg(proprietaire).arg(texteGraines(n));
    }
    return QStringLiteral("Trou %1 du joueur %2\u00a0: %3")
        .arg(trou)
        .arg(proprietaire)
        .arg(texteGraines(TableauJeu.tableau(rangee, trou)));
}

QString descriptionAccessible(int rangee, int trou)
{
    if (trou == 0)
        return {};
    // Player 1's tuz lies in row 1, player 2's in row 2.
    const T_MarquesTrou m = marquesTrou(TableauJeu, {colonneCPU, joueurCPU, nbjoueurs}, rangee, trou);
    QStringList marques;
    // Here the row number is the player's number as it stands, not 3 - rangee: a tuz lies in the
    // opponent's row.
    if (m.tuz)
        marques << QStringLiteral("Tuz du joueur %1").arg(rangee);
    if (m.dernierCoupCPU)
        marques << QStringLiteral("Dernier coup de l'ordinateur");
    return marques.join(QStringLiteral(", "));
}

} // namespace pelumar
