// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/Unit2.h"

#include "computer/minmax.h"
#include "jeu/partie/partie.h"
#include "ui/commun/aide.h"
#include "ui/commun/application.h"
#include "ui/commun/derniere_partie.h"
#include "ui/commun/geometrie.h"
#include "ui/commun/peintre.h"
#include "ui/commun/regles.h"
#include "ui/plateau/fenetre_releve.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace pelumar {

namespace {

QFont police(const char* nom, int pixels, bool gras)
{
    QFont f{QString::fromLatin1(nom)};
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

QLabel* etiquette(QWidget* parent, const char* texte, const QFont& f)
{
    auto* l = new QLabel(QString::fromLatin1(texte), parent);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

void peindreFond(QWidget* w, const QColor& couleur)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, couleur);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A name starts in the system's window-text colour, which is not the black
// the blink sets even where the desktop draws it black: its first tick
// turns it black, and the red comes on the second.
constexpr const char* CouleurSysteme = "couleurSysteme";

QColor couleurTexte(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

void mettreCouleurTexte(QLabel* l, const QColor& couleur)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
    l->setProperty(CouleurSysteme, false);
}

// Black turns red; anything else, the starting window-text colour
// included, turns black.
void basculer(QLabel* l)
{
    const bool noir = !l->property(CouleurSysteme).toBool() && couleurTexte(l) == couleurs::noir;
    mettreCouleurTexte(l, noir ? couleurs::rouge : couleurs::noir);
}

} // namespace

void T_PaintBox::paintEvent(QPaintEvent*)
{
    if (OnPaint)
        OnPaint();
}

void T_PaintBox::mousePressEvent(QMouseEvent* evenement)
{
    if (OnMouseDown) {
        const QPoint p = versLogique(evenement->position());
        OnMouseDown(evenement->button(), evenement->modifiers(), p.x(), p.y());
    }
}

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      PaintBox1(new T_PaintBox(this)), scene_(this, PaintBox1, deroulement_, filRecherches_), deroulement_(scene_),
      conseil_(filRecherches_)
{
    filRecherches_.setMaxThreadCount(1);
    setWindowTitle(QStringLiteral("Pelumar"));
    setFixedSize(1288, 487);
    setFont(police("Segoe UI", 12, false));
    peindreFond(this, palette().color(QPalette::Button));

    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        if (!appuiVenuDAvant())
            PaintBox1MouseDown(b, m, x, y);
    };

    // Created after the surface, so drawn above it: each name over its store.
    const QFont nom = police("Comic Sans MS", 16, true);
    Label1 = etiquette(this, "Player 1", nom);
    peindreFond(Label1, couleurs::jaune);
    Label2 = etiquette(this, "Player 2", nom);
    peindreFond(Label2, couleurs::rouge);
    Label1->setProperty(CouleurSysteme, true);
    Label2->setProperty(CouleurSysteme, true);
    Label3 = etiquette(this, "Pelumar", police("Comic Sans MS", 19, true));

    Button2 = new QPushButton(QStringLiteral("Aide ?"), this);
    Button2->setFont(police("Comic Sans MS", 12, true));
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    // Where each control stands at the designed size; mettreALEchelle places
    // them there, or at any other scale.
    placer(Label1, {1192, 136, 0, 0});
    placer(Label2, {40, 136, 0, 0});
    placer(Label3, {584, 32, 0, 27});
    placer(Button2, {46, 400, 75, 33});

    // Blinks from creation to the end of the program, shown or not.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1->start();

    ouvrirDocument = [this](const QUrl& url) { ouvrirRegles(this, url); };
    creerCommandes();
    mettreALEchelle(1.0);
}

void TForm2::placer(QWidget* controle, const QRect& rect)
{
    places_.push_back({controle, rect, controle->font().pixelSize()});
}

void TForm2::PaintBox1Paint()
{
    QPainter p(PaintBox1);
    p.scale(PaintBox1->echelle, PaintBox1->echelle);
    const int W = PaintBox1->largeurLogique();
    peindrePlateau(p, W, QFontMetrics(font(), PaintBox1), TableauJeu, {colonneCPU, joueurCPU, nbjoueurs});
    if (const T_Jugement* jugement = conseil_.valeurs()) // dropped as soon as a move or a take-back leaves its position
        peindreConseil(p, W, conseil_.joueur1() ? 2 : 1, *jugement, conseil_.trouExplique());
    if (menacesMontrees())
        peindreMenaces(p, W, joueur ? 2 : 1, menacesSur(TableauJeu, joueur ? 1 : 2));
    // The holes named by their numbers, as the advice and the threats say them.
    if (conseil_.montre() || menacesMontrees())
        peindreNumeros(p, W, geometrie::TailleNumerosPlateau);
    if (const QStringList lignes = lignesConseil() + lignesMenaces(); !lignes.isEmpty())
        peindreLignes(p, W, lignes);
}

bool TForm2::menacesMontrees() const { return menaces_ && deroulement_.personnePeutJouer(); }

void TForm2::FormActivate() { deroulement_.activation(); }

void TForm2::FormShow()
{
    conseil_.nouvellePartie();
    if (menaces_)
        conseil_.anticiper(); // the row's end needs the judge's line
    deroulement_.nouvellePartie();
}

// Every button is a click: the button and modifiers are not looked at.
void TForm2::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (expliquerSous(x, y))
        return;
    const geometrie::Trou trou = geometrie::trouSous(x, y, PaintBox1->largeurLogique());
    deroulement_.appui(trou.i, trou.j);
}

// The rules document is looked for in the data folders, then beside the
// installed program, never in the working directory; without a viewer for
// it (or without it), the rules show in a window of the game.
void TForm2::Button2Click() { ouvrirDocument(QUrl::fromLocalFile(cheminRegles())); }

void TForm2::Timer1Timer()
{
    if (joueur) {
        basculer(Label1);
        mettreCouleurTexte(Label2, couleurs::noir);
    } else {
        basculer(Label2);
        mettreCouleurTexte(Label1, couleurs::noir);
    }
}

void TForm2::afficherModal()
{
    setWindowModality(Qt::ApplicationModal);
    if (const QScreen* ecran = screen())
        mettreALEchelle(echelleAdaptee(ecran->availableGeometry().size()));
    centrerSurEcran(*this);
    show();
}

void TForm2::utiliserScene(T_Scene* scene)
{
    scene_.interrompre();
    deroulement_.utiliser(scene ? *scene : scene_);
}

// Activation comes once per display, after the show, once the window is up:
// queued from the show event rather than taken from focus changes, which
// come again after every message box. The flow takes only the first.
void TForm2::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    if (evenement->spontaneous())
        return;
    depuisAffichage_.start();
    FormShow();
    QMetaObject::invokeMethod(this, &TForm2::FormActivate, Qt::QueuedConnection);
}

double TForm2::echelleAdaptee(const QSize& disponible)
{
    // Room kept for the frame and the title bar that the desktop adds.
    const double largeur = (disponible.width() - 16) / 1288.0;
    const double hauteur = (disponible.height() - 48) / 487.0;
    return std::clamp(std::min(largeur, hauteur), 0.25, 1.0);
}

// Sizes and fonts scale together; labels sized to their text stay so.
void TForm2::mettreALEchelle(double e)
{
    auto mesure = [e](int n) { return qRound(n * e); };
    PaintBox1->echelle = e;
    setFixedSize(mesure(1288), mesure(487));
    // The surface runs 21 pixels past the bottom edge; nothing is drawn there.
    PaintBox1->setGeometry(mesure(8), mesure(8), mesure(1280), mesure(500));
    for (const Place& place : places_) {
        QFont f = place.controle->font();
        f.setPixelSize(std::max(1, mesure(place.pixels)));
        place.controle->setFont(f);
        const QRect& r = place.rect;
        if (r.width() > 0) {
            place.controle->setGeometry(mesure(r.x()), mesure(r.y()), mesure(r.width()), mesure(r.height()));
            continue;
        }
        place.controle->move(mesure(r.x()), mesure(r.y()));
        place.controle->adjustSize();
        if (r.height() > 0)
            place.controle->resize(place.controle->width(), mesure(r.height()));
    }
    PaintBox1->update();
}

bool TForm2::appuiVenuDAvant() const
{
    return depuisAffichage_.isValid()
           && depuisAffichage_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void TForm2::closeEvent(QCloseEvent* evenement)
{
    if (std::optional<T_PartieEnregistree> partie = deroulement_.partieJouee())
        retenirPartie(std::move(*partie));
    deroulement_.abandon();
    FenetrePartie->hide();
    QWidget::closeEvent(evenement);
    emit fermee();
}

} // namespace pelumar
