// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's conventions in every window: the keys of the table and the
// page that lists them, F1 and "Aide ?" that always answer, the "À propos"
// box, the start window's colours from the palette in use, the windows that
// keep their size and place.
#include "ui/analyse/fenetre_analyse.h"
#include "ui/commun/aide.h"
#include "ui/commun/application.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/raccourcis.h"
#include "ui/commun/regles.h"
#include "ui/depart/Unit1.h"
#include "ui/exercices/fenetre_exercices.h"
#include "ui/ouvertures/fenetre_ouvertures.h"
#include "ui/parties/fenetre_parties.h"
#include "ui/plateau/Unit2.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace pelumar;

namespace {

// Every window of the game that has keys, made once for the suite.
struct Fenetres {
    QTemporaryDir dossier;
    T_BibliothequeJoueur parties{nullptr, dossier.filePath(QStringLiteral("parties.sqlite"))};
    TForm2 plateau;
    TForm1 depart{&plateau};
    T_FenetreAnalyse analyse;
    T_FenetreParties fenetreParties{parties};
    T_FenetreExercices exercices{parties};
    T_FenetreOuvertures ouvertures{parties};

    QWidget* fenetre(T_Fenetre f)
    {
        switch (f) {
        case T_Fenetre::Depart:
            return &depart;
        case T_Fenetre::Plateau:
            return &plateau;
        case T_Fenetre::Analyse:
            return &analyse;
        case T_Fenetre::Parties:
            return &fenetreParties;
        case T_Fenetre::Exercices:
            return &exercices;
        case T_Fenetre::Ouvertures:
            return &ouvertures;
        case T_Fenetre::Partout:
            break;
        }
        return nullptr;
    }
};

QStringList touchesDe(const QList<QKeySequence>& touches)
{
    QStringList noms;
    for (const QKeySequence& t : touches)
        noms << t.toString(QKeySequence::PortableText);
    noms.sort();
    return noms;
}

// The game's window of the rules, when it is shown.
QTextBrowser* fenetreRegles()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("Règles")))
            return qobject_cast<QTextBrowser*>(w);
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(T_Fenetre)

class TestAide : public QObject {
    Q_OBJECT

    std::unique_ptr<Fenetres> fenetres;
    T_Bureau bureauDuSysteme;
    int demandes = 0;     // times the desktop was asked for a PDF viewer
    bool lecteur = false; // its answer
    QList<QUrl> ouverts;  // what it was asked to open

    void fermerLesRegles()
    {
        while (QTextBrowser* regles = fenetreRegles())
            regles->close();
    }

private slots:
    void initTestCase()
    {
        bureauDuSysteme = bureau();
        bureau().lecteurPdf = [this](QWidget*, std::function<void(bool)> reponse) {
            ++demandes;
            reponse(lecteur);
        };
        bureau().ouvrir = [this](const QUrl& url) {
            ouverts << url;
            return true;
        };
        fenetres = std::make_unique<Fenetres>();
    }
    void cleanupTestCase()
    {
        fenetres.reset();
        bureau() = bureauDuSysteme;
    }
    void init()
    {
        demandes = 0;
        ouverts.clear();
        fermerLesRegles();
    }

    // Each window answers exactly the keys of its rows of the table (and
    // F1, as every window does), and the page lists every row: its keys and
    // what they do.
    void raccourcisDesFenetres_data()
    {
        QTest::addColumn<T_Fenetre>("quelle");
        QTest::newRow("start window") << T_Fenetre::Depart;
        QTest::newRow("board") << T_Fenetre::Plateau;
        QTest::newRow("analysis") << T_Fenetre::Analyse;
        QTest::newRow("Parties") << T_Fenetre::Parties;
        QTest::newRow("Exercices") << T_Fenetre::Exercices;
        QTest::newRow("Ouvertures") << T_Fenetre::Ouvertures;
    }
    void raccourcisDesFenetres()
    {
        QFETCH(T_Fenetre, quelle);
        QWidget* fenetre = fenetres->fenetre(quelle);
        QList<QKeySequence> vues, attendues;
        for (const QShortcut* s : fenetre->findChildren<QShortcut*>())
            if (const auto* parent = qobject_cast<const QWidget*>(s->parent()); parent && parent->window() == fenetre)
                vues << s->key();
        const QString page = pageRaccourcis();
        for (const T_Raccourci& r : raccourcis())
            if (r.fenetre == quelle || r.fenetre == T_Fenetre::Partout) {
                attendues << r.touches;
                QVERIFY2(page.contains(texteTouches(r).toHtmlEscaped())
                             && page.contains(QString::fromUtf8(r.quoi).toHtmlEscaped()),
                         r.quoi);
            }
        QCOMPARE(touchesDe(vues), touchesDe(attendues));
        if (std::any_of(raccourcis().begin(), raccourcis().end(),
                        [&](const T_Raccourci& r) { return r.fenetre == quelle; }))
            QVERIFY(page.contains(nomFenetre(quelle)));
    }

    // F1 opens the rules from every window: with no PDF viewer on the
    // desktop, in the game's own window, which shows the rules document's
    // text and where its PDF lies.
    void f1OuvreLesRegles_data() { raccourcisDesFenetres_data(); }
    void f1OuvreLesRegles()
    {
        QFETCH(T_Fenetre, quelle);
        QWidget* fenetre = fenetres->fenetre(quelle);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        lecteur = false;
        QTest::keyClick(fenetre, Qt::Key_F1);
        QCOMPARE(demandes, 1);
        QTextBrowser* regles = fenetreRegles();
        QVERIFY(regles);
        const QString texte = regles->toPlainText();
        QVERIFY2(texte.contains(QStringLiteral("Le plateau")) && texte.contains(QStringLiteral("Le tuz")),
                 qPrintable(texte.left(300)));
        QVERIFY2(texte.contains(cheminRegles()), qPrintable(texte.left(300)));
        QVERIFY(!texte.contains(QStringLiteral("@ECHELLE"))); // the ladder's figures filled in
        fenetre->hide();
    }

    // "Aide ?" always answers: the viewer when the desktop has one for the
    // document, else the game's window, also when the document is missing
    // (the window then says where it belongs); asked again, the same window.
    void aideRepondToujours_data()
    {
        QTest::addColumn<bool>("avecLecteur");
        QTest::addColumn<bool>("documentLa");
        QTest::newRow("a viewer, the document there") << true << true;
        QTest::newRow("no viewer") << false << true;
        QTest::newRow("the document missing") << true << false;
    }
    void aideRepondToujours()
    {
        QFETCH(bool, avecLecteur);
        QFETCH(bool, documentLa);
        lecteur = avecLecteur;
        const QUrl pdf = documentLa ? QUrl::fromLocalFile(cheminRegles()) : QUrl();
        for (int fois = 0; fois < 2; ++fois)
            ouvrirRegles(&fenetres->plateau, pdf);
        const QList<QUrl> attendus = avecLecteur && documentLa ? QList<QUrl>{pdf, pdf} : QList<QUrl>{};
        QCOMPARE(ouverts, attendus);
        QTextBrowser* regles = fenetreRegles();
        QCOMPARE(regles != nullptr, !(avecLecteur && documentLa));
        if (regles) {
            int vues = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                vues += w->isVisible() && w->windowTitle().startsWith(QStringLiteral("Règles"));
            QCOMPARE(vues, 1);
        }
    }

    // "À propos de Pelumar" from the start window's "?": the version, the
    // licence, the rules' authors, and a way to the rules.
    void aPropos()
    {
        QMenu* menu = fenetres->depart.MenuAide;
        QStringList actions;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                actions << a->text().section(u'\t', 0, 0);
        QCOMPARE(actions, (QStringList{"Règles du jeu", "Raccourcis clavier", "À propos de Pelumar"}));
        menu->actions().constLast()->trigger();
        QWidget* boite = montrerAPropos(&fenetres->depart); // the same box, brought to the front
        QCOMPARE(boite->windowTitle(), QStringLiteral("À propos de Pelumar"));
        QVERIFY(boite->isVisible());
        const QString texte = texteAPropos();
        bool montre = false;
        for (const QLabel* l : boite->findChildren<QLabel*>())
            montre = montre || l->text() == texte;
        QVERIFY(montre);
        for (const char* attendu : {"Pelumar " PELUMAR_VERSION, "GNU", "version\u00a03", "pelumar:regles"})
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
        boite->close();
    }

    // The analysis, Parties and Exercices windows come back with the size
    // and place they were closed with, in a later run too (a window made
    // anew reads them from the settings file).
    void placeRetenue_data()
    {
        QTest::addColumn<T_Fenetre>("quelle");
        QTest::newRow("analysis") << T_Fenetre::Analyse;
        QTest::newRow("Parties") << T_Fenetre::Parties;
        QTest::newRow("Exercices") << T_Fenetre::Exercices;
        QTest::newRow("Ouvertures") << T_Fenetre::Ouvertures;
    }
    void placeRetenue()
    {
        QFETCH(T_Fenetre, quelle);
        const QRect place(20, 20, 860, 560); // above each window's least size
        auto ouvrir = [&]() -> std::unique_ptr<QWidget> {
            std::unique_ptr<QWidget> w;
            if (quelle == T_Fenetre::Analyse) {
                auto* a = new T_FenetreAnalyse;
                w.reset(a);
                a->montrer();
            } else if (quelle == T_Fenetre::Parties) {
                w = std::make_unique<T_FenetreParties>(fenetres->parties);
                w->show();
            } else if (quelle == T_Fenetre::Ouvertures) {
                auto* o = new T_FenetreOuvertures(fenetres->parties);
                w.reset(o);
                o->montrer();
            } else {
                auto* e = new T_FenetreExercices(fenetres->parties);
                w.reset(e);
                e->montrer();
            }
            return w;
        };
        {
            const std::unique_ptr<QWidget> w = ouvrir();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->setGeometry(place);
            w->close();
        }
        const std::unique_ptr<QWidget> w = ouvrir();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->geometry(), place);
        w->close();
    }

    // A dark palette chosen while the game runs: the start window's
    // background follows it, so its labels stay readable.
    void paletteSuivie()
    {
        const QPalette avant = QApplication::palette();
        QPalette sombre = QApplication::style()->standardPalette();
        sombre.setColor(QPalette::Window, QColor(40, 40, 40));
        sombre.setColor(QPalette::Button, QColor(53, 53, 53));
        sombre.setColor(QPalette::WindowText, QColor(230, 230, 230));
        sombre.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(sombre);
        TForm1& depart = fenetres->depart;
        auto fond = [&] { return depart.grab().toImage().pixelColor(2, 2); };
        QTRY_COMPARE(fond(), QColor(53, 53, 53)); // the palette reaches the windows through the event loop
        const QColor texte = depart.Label2->palette().color(depart.Label2->foregroundRole());
        QApplication::setPalette(avant);
        QCOMPARE(texte, QColor(230, 230, 230));
        QTRY_COMPARE(fond(), avant.color(QPalette::Button));
    }
};

QTEST_MAIN(TestAide)
#include "test_aide.moc"
