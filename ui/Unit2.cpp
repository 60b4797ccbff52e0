#include "ui/Unit2.h"

#include "computer/minmax.h"
#include "ui/partie.h"
#include "ui/peintre.h"
#include "ui/regles.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace pelumar {

namespace {

QFont police(const char* nom, int pixels, bool gras)
{
    QFont f{QString::fromLatin1(nom)};
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

QLabel* etiquette(QWidget* parent, const char* texte, const QFont& f, int x, int y)
{
    auto* l = new QLabel(QString::fromLatin1(texte), parent);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->move(x, y);
    l->adjustSize();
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
        const QPoint p = evenement->position().toPoint();
        OnMouseDown(evenement->button(), evenement->modifiers(), p.x(), p.y());
    }
}

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      PaintBox1(new T_PaintBox(this)),
      affichageFenetre_(this, PaintBox1),
      deroulement_([this] { close(); })
{
    setWindowTitle(QStringLiteral("Pelumar"));
    setFixedSize(1288, 487);
    setFont(police("Segoe UI", 12, false));
    peindreFond(this, palette().color(QPalette::Button));

    // The surface runs 21 pixels past the bottom edge; nothing is drawn there.
    PaintBox1->setGeometry(8, 8, 1280, 500);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        PaintBox1MouseDown(b, m, x, y);
    };

    // Created after the surface, so drawn above it: each name over its store.
    const QFont nom = police("Comic Sans MS", 16, true);
    Label1 = etiquette(this, "Player 1", nom, 1192, 136);
    peindreFond(Label1, couleurs::jaune);
    Label2 = etiquette(this, "Player 2", nom, 40, 136);
    peindreFond(Label2, couleurs::rouge);
    Label1->setProperty(CouleurSysteme, true);
    Label2->setProperty(CouleurSysteme, true);
    Label3 = etiquette(this, "Pelumar", police("Comic Sans MS", 19, true), 584, 32);
    Label3->resize(Label3->width(), 27);

    Button2 = new QPushButton(QStringLiteral("Aide ?"), this);
    Button2->setFont(police("Comic Sans MS", 12, true));
    Button2->setGeometry(46, 400, 75, 33);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    // Blinks from creation to the end of the program, shown or not.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1->start();

    ouvrirDocument = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    deroulement_.utiliser(affichageFenetre_);
    deroulement_.utiliser(rechercheEnFond_);
}

void TForm2::PaintBox1Paint()
{
    QPainter p(PaintBox1);
    peindrePlateau(p, PaintBox1->width(), QFontMetrics(font(), PaintBox1), TableauJeu,
                   {colonneCPU, joueurCPU, nbjoueurs});
}

void TForm2::FormActivate() { deroulement_.activation(); }

void TForm2::FormShow() { deroulement_.nouvellePartie(); }

// Every button is a click: the button and modifiers are not looked at.
void TForm2::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    deroulement_.appui(x, y, PaintBox1->width());
}

// The rules document is looked for in the working directory; whether a
// viewer opens it is the desktop's business.
void TForm2::Button2Click()
{
    ouvrirDocument(QUrl::fromLocalFile(cheminRegles()));
}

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
        move(ecran->availableGeometry().center() - rect().center());
    QEventLoop boucle;
    connect(this, &TForm2::fermee, &boucle, &QEventLoop::quit);
    show();
    if (isVisible())
        boucle.exec();
}

void TForm2::utiliserAffichage(T_Affichage* affichage)
{
    deroulement_.utiliser(affichage ? *affichage : affichageFenetre_);
}

void TForm2::utiliserRecherche(T_RechercheCPU* recherche)
{
    deroulement_.utiliser(recherche ? *recherche : rechercheEnFond_);
}

// Activation comes once per display, after the show, once the window is up:
// queued from the show event rather than taken from focus changes, which
// come again after every message box.
void TForm2::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    if (evenement->spontaneous())
        return;
    FormShow();
    activationAttendue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (activationAttendue_ && isVisible()) {
                activationAttendue_ = false;
                FormActivate();
            }
        },
        Qt::QueuedConnection);
}

void TForm2::closeEvent(QCloseEvent* evenement)
{
    activationAttendue_ = false;
    deroulement_.abandon();
    QWidget::closeEvent(evenement);
    emit fermee();
}

} // namespace pelumar
