// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The start window: its controls, the settings "Jouer" writes, and the
// application that survives an exception in an event handler.
#include "computer/choix.h"
#include "computer/minmax.h"
#include "jeu/enregistrement/fichier.h"
#include "jeu/partie/partie.h"
#include "ui/commun/application.h"
#include "ui/commun/derniere_partie.h"
#include "ui/depart/Unit1.h"
#include "ui/plateau/Unit2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace pelumar;

namespace {

// An object whose every custom event throws, as a handler of the rules may.
class Fautif : public QObject {
public:
    int evenements = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (++evenements == 1)
            throw std::out_of_range("case (rangée 3, trou 1) hors du plateau");
        return true;
    }
};

// Every control's state, to compare before and after a game.
QVariantList etat(const TForm1& f)
{
    return {f.unJoueur->isChecked(), f.deuxJoueurs->isChecked(), f.CheckBox1->isChecked(),
            f.TrackBar1->value(),    f.SpinEdit1->value(),       f.Label2->text()};
}

} // namespace

class TestDepart : public QObject {
    Q_OBJECT

    TForm2* plateau = nullptr;
    TForm1* depart = nullptr;
    int parties = 0;
    // The settings as the board window would find them.
    struct Vu {
        bool joueur;
        int32_t nbjoueurs;
        bool joueurCPU;
        int32_t difficulte, profondeur;
    } vu{};

private slots:
    void init()
    {
        dernierePartie.reset();
        plateau = new TForm2;
        depart = new TForm1(plateau);
        parties = 0;
        depart->afficherPlateau = [this] {
            ++parties;
            vu = {joueur, nbjoueurs, joueurCPU, difficulte, profondeur};
        };
        joueur = false;
        joueurCPU = false;
        difficulte = 0;
        profondeur = 0;
    }
    void cleanup()
    {
        delete depart;
        delete plateau;
    }

    void disposition()
    {
        QCOMPARE(depart->windowTitle(), QStringLiteral("Pelumar"));
        QCOMPARE(depart->size(), QSize(711, 441));
        QCOMPARE(depart->Label1->text(), QStringLiteral("Pelumar"));
        QCOMPARE(depart->Label1->pos(), QPoint(240, 16));
        QVERIFY(depart->Label1->font().bold());
        QCOMPARE(depart->Label2->text(), QStringLiteral("Difficulté : 100%"));
        QCOMPARE(depart->Label3->text(), QStringLiteral("Profondeur"));
        QCOMPARE(depart->nbjoueur->title(), QStringLiteral("Nbjoueurs"));
        QCOMPARE(depart->nbjoueur->geometry(), QRect(192, 128, 241, 161));
        QVERIFY(depart->nbjoueur->font().bold());
        QCOMPARE(depart->unJoueur->text(), QStringLiteral("1 Joueur"));
        QCOMPARE(depart->deuxJoueurs->text(), QStringLiteral("2 Joueurs"));
        QVERIFY(depart->deuxJoueurs->isChecked());
        QCOMPARE(depart->Button1->text(), QStringLiteral("Jouer"));
        QCOMPARE(depart->Button1->geometry(), QRect(592, 368, 75, 37));
        QCOMPARE(depart->CheckBox1->text(), QStringLiteral("Commencer"));
        QVERIFY(depart->CheckBox1->isChecked());
        QCOMPARE(depart->TrackBar1->geometry(), QRect(192, 360, 321, 45));
        QCOMPARE(depart->TrackBar1->minimum(), 0);
        QCOMPARE(depart->TrackBar1->maximum(), 100);
        QCOMPARE(depart->TrackBar1->value(), 100);
        QCOMPARE(depart->SpinEdit1->geometry(), QRect(240, 77, 121, 24));
        QCOMPARE(depart->SpinEdit1->minimum(), 1);
        QCOMPARE(depart->SpinEdit1->maximum(), 10);
        QCOMPARE(depart->SpinEdit1->value(), 4);
        // Tab order: the radio group, "Jouer", "Commencer", the slider, the depth.
        QWidget* attendus[] = {depart->Button1, depart->CheckBox1, depart->TrackBar1, depart->SpinEdit1};
        QWidget* w = depart->deuxJoueurs;
        for (QWidget* attendu : attendus) {
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || w->parentWidget() == attendu);
            QCOMPARE(w, attendu);
        }
    }

    // "Analyse", beyond the original, in the free right column like
    // "Jouer": greyed until a game has been played, after the original
    // controls in the tab order, and the window without it is the window as
    // designed, but for its rectangle.
    void boutonAnalyse()
    {
        QPushButton* analyse = depart->BoutonAnalyse;
        QCOMPARE(analyse->text(), QStringLiteral("Analyse"));
        QCOMPARE(analyse->geometry(), QRect(592, 128, 75, 37));
        QCOMPARE(analyse->font(), depart->Button1->font());
        QVERIFY(!analyse->isEnabled());
        QCOMPARE(depart->SpinEdit1->nextInFocusChain()->nextInFocusChain(), analyse); // past the box's line edit

        auto image = [&] { return depart->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        image(); // the first grab lays the window out
        const QImage avec = image();
        analyse->hide();
        const QImage sans = image();
        analyse->show();
        QCOMPARE(avec.size(), sans.size());
        for (int y = 0; y < avec.height(); ++y)
            for (int x = 0; x < avec.width(); ++x)
                if (!analyse->geometry().contains(x, y) && avec.pixel(x, y) != sans.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));

        // A game over in the board window wakes it.
        T_PartieEnregistree autre;
        autre.trous = {5};
        retenirPartie(autre);
        emit plateau->fermee();
        QVERIFY(analyse->isEnabled());
    }

    // "Maître", right of the depth box in the style of "Commencer": only for
    // a game against the computer, greyed otherwise; after "Analyse" in the
    // tab order; the window without it is the window as designed, but for
    // its rectangle.
    void caseMaitre()
    {
        QCheckBox* case_ = depart->CaseMaitre;
        QCOMPARE(case_->text(), QStringLiteral("Maître"));
        QCOMPARE(case_->geometry(), QRect(392, 80, 97, 17));
        QCOMPARE(case_->font(), depart->CheckBox1->font());
        QVERIFY(!case_->isChecked());
        QVERIFY(!case_->isEnabled()); // "2 Joueurs" at start-up
        depart->unJoueur->setChecked(true);
        QVERIFY(case_->isEnabled());
        depart->deuxJoueurs->setChecked(true);
        QVERIFY(!case_->isEnabled());
        QCOMPARE(depart->BoutonAnalyse->nextInFocusChain(), case_);

        auto image = [&] { return depart->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        image(); // the first grab lays the window out
        const QImage avec = image();
        case_->hide();
        const QImage sans = image();
        case_->show();
        for (int y = 0; y < avec.height(); ++y)
            for (int x = 0; x < avec.width(); ++x)
                if (!case_->geometry().contains(x, y) && avec.pixel(x, y) != sans.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
    }

    // "Parties" below "Analyse", "Exercices" below it, "Ouvertures" below
    // that and the small "?" of help above them, in their style: always
    // enabled, each after the one before in the tab order, and the window
    // without it is the window as designed, but for its rectangle.
    void boutonsDessous_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Parties") << "Parties" << QRect(592, 176, 75, 37);
        QTest::newRow("Exercices") << "Exercices" << QRect(592, 224, 75, 37);
        QTest::newRow("Ouvertures") << "Ouvertures" << QRect(592, 272, 75, 37);
        QTest::newRow("the help's ?") << "?" << QRect(632, 16, 35, 30);
    }
    void boutonsDessous()
    {
        QFETCH(QString, texte);
        QFETCH(QRect, place);
        const std::map<QString, std::pair<QPushButton*, QWidget*>> boutons{
            {QStringLiteral("Parties"), {depart->BoutonParties, depart->CaseMaitre}},
            {QStringLiteral("Exercices"), {depart->BoutonExercices, depart->BoutonParties}},
            {QStringLiteral("Ouvertures"), {depart->BoutonOuvertures, depart->BoutonExercices}},
            {QStringLiteral("?"), {depart->BoutonAide, depart->BoutonOuvertures}}};
        const auto [bouton, avant] = boutons.at(texte);
        QCOMPARE(bouton->text(), texte);
        QCOMPARE(bouton->geometry(), place);
        QCOMPARE(bouton->font(), depart->BoutonAnalyse->font());
        QVERIFY(bouton->isEnabled());
        QCOMPARE(avant->nextInFocusChain(), bouton);

        auto image = [&] { return depart->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        image(); // the first grab lays the window out
        const QImage avec = image();
        bouton->hide();
        const QImage sans = image();
        bouton->show();
        QCOMPARE(avec.size(), sans.size());
        for (int y = 0; y < avec.height(); ++y)
            for (int x = 0; x < avec.width(); ++x)
                if (!bouton->geometry().contains(x, y) && avec.pixel(x, y) != sans.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
    }

    // The master has no depth or difficulty: the slider, its label and the
    // depth box grey while it is ticked for a game against the computer,
    // and come back when it is unticked or two players are chosen.
    void reglagesGrisesParLeMaitre_data()
    {
        QTest::addColumn<bool>("unSeul");
        QTest::addColumn<bool>("coche");
        QTest::addColumn<bool>("actifs");
        QTest::newRow("one player, ticked") << true << true << false;
        QTest::newRow("one player, ticked then unticked") << true << false << true;
        QTest::newRow("ticked, then two players") << false << true << true;
    }
    void reglagesGrisesParLeMaitre()
    {
        QFETCH(bool, unSeul);
        QFETCH(bool, coche);
        QFETCH(bool, actifs);
        depart->unJoueur->setChecked(true);
        depart->CaseMaitre->setChecked(true);
        depart->CaseMaitre->setChecked(coche);
        (unSeul ? depart->unJoueur : depart->deuxJoueurs)->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(depart->TrackBar1), static_cast<QWidget*>(depart->Label2),
                           static_cast<QWidget*>(depart->SpinEdit1)})
            QCOMPARE(w->isEnabled(), actifs);
        QCOMPARE(depart->CaseMaitre->isEnabled(), unSeul);
    }

    // "Jouer" writes the master level with the other settings of a game
    // against the computer, and leaves it alone for two players.
    void reglageMaitre_data()
    {
        QTest::addColumn<bool>("unSeul");
        QTest::addColumn<bool>("coche");
        QTest::addColumn<bool>("avant");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("one player, ticked") << true << true << false << true;
        QTest::newRow("one player, unticked") << true << false << true << false;
        QTest::newRow("two players: as the last game left it") << false << true << false << false;
        QTest::newRow("two players after a master game") << false << false << true << true;
    }
    void reglageMaitre()
    {
        QFETCH(bool, unSeul);
        QFETCH(bool, coche);
        QFETCH(bool, avant);
        QFETCH(bool, attendu);
        maitre = avant;
        depart->unJoueur->setChecked(true);
        depart->CaseMaitre->setChecked(coche);
        (unSeul ? depart->unJoueur : depart->deuxJoueurs)->setChecked(true);
        QTest::mouseClick(depart->Button1, Qt::LeftButton);
        QCOMPARE(maitre, attendu);
        maitre = false;
    }

    // Tab goes round the controls in this order, Shift+Tab the other way;
    // the radio group is one stop, its selected item, however it was chosen.
    void tabulation_data()
    {
        QTest::addColumn<QString>("choix"); // how "1 Joueur" or "2 Joueurs" came to be selected
        QTest::addColumn<bool>("arriere");
        QTest::newRow("2 Joueurs as at start-up, Tab") << "départ" << false;
        QTest::newRow("2 Joueurs as at start-up, Shift+Tab") << "départ" << true;
        QTest::newRow("1 Joueur clicked, Tab") << "clic" << false;
        QTest::newRow("1 Joueur by the arrow key, Shift+Tab") << "flèche" << true;
        QTest::newRow("1 Joueur then 2 Joueurs clicked, Tab") << "deux clics" << false;
    }
    void tabulation()
    {
        QFETCH(QString, choix);
        QFETCH(bool, arriere);
        depart->show();
        QVERIFY(QTest::qWaitForWindowActive(depart));
        // On the round mark: the rest of the item's width takes no click.
        auto cliquer = [](QRadioButton* item) {
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        };
        if (choix == QStringLiteral("clic") || choix == QStringLiteral("deux clics"))
            cliquer(depart->unJoueur);
        if (choix == QStringLiteral("deux clics"))
            cliquer(depart->deuxJoueurs);
        if (choix == QStringLiteral("flèche")) {
            depart->deuxJoueurs->setFocus();
            QTest::keyClick(depart->deuxJoueurs, Qt::Key_Up);
            QVERIFY(depart->unJoueur->isChecked());
        }
        QCOMPARE(depart->unJoueur->isChecked(), choix == QStringLiteral("clic") || choix == QStringLiteral("flèche"));
        QRadioButton* choisi = depart->unJoueur->isChecked() ? depart->unJoueur : depart->deuxJoueurs;
        // The window's own controls, then those added to it that can be used.
        QList<QWidget*> ordre{choisi, depart->Button1, depart->CheckBox1, depart->TrackBar1, depart->SpinEdit1};
        for (QWidget* ajoute :
             {static_cast<QWidget*>(depart->BoutonAnalyse), static_cast<QWidget*>(depart->CaseMaitre),
              static_cast<QWidget*>(depart->BoutonParties), static_cast<QWidget*>(depart->BoutonExercices),
              static_cast<QWidget*>(depart->BoutonOuvertures), static_cast<QWidget*>(depart->BoutonAide)})
            if (ajoute->isEnabled())
                ordre << ajoute;
        auto nom = [](QWidget* w) {
            return w ? w->property("text").toString() + QLatin1Char(' ') + w->metaObject()->className() : QString();
        };
        QStringList attendus, vus;
        for (QWidget* w : ordre)
            attendus << nom(w);
        if (arriere)
            std::reverse(attendus.begin(), attendus.end());
        (arriere ? ordre.front() : ordre.back())->setFocus();
        for (qsizetype i = 0; i < ordre.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), arriere ? Qt::Key_Backtab : Qt::Key_Tab);
            vus << nom(QApplication::focusWidget());
        }
        QCOMPARE(vus, attendus);
    }

    void reglages_data()
    {
        QTest::addColumn<bool>("unSeul");
        QTest::addColumn<bool>("commencer");
        QTest::addColumn<int>("curseur");
        QTest::addColumn<QString>("profondeurSaisie");
        QTest::addColumn<int>("nbJ");
        QTest::addColumn<bool>("cpuJ1");
        QTest::addColumn<int>("diff");
        QTest::addColumn<int>("prof");
        QTest::newRow("untouched: two players") << false << true << 100 << "4" << 2 << false << 0 << 0;
        QTest::newRow("one player, defaults") << true << true << 100 << "4" << 1 << false << 100 << 4;
        QTest::newRow("computer starts") << true << false << 37 << "7" << 1 << true << 37 << 7;
        QTest::newRow("difficulty 0, depth 1") << true << true << 0 << "1" << 1 << false << 0 << 1;
        QTest::newRow("no number in the box") << true << true << 100 << "" << 1 << false << 100 << 1;
        QTest::newRow("too deep a number") << true << true << 100 << "12" << 1 << false << 100 << 10;
    }
    void reglages()
    {
        QFETCH(bool, unSeul);
        QFETCH(bool, commencer);
        QFETCH(int, curseur);
        QFETCH(QString, profondeurSaisie);
        QFETCH(int, nbJ);
        QFETCH(bool, cpuJ1);
        QFETCH(int, diff);
        QFETCH(int, prof);
        (unSeul ? depart->unJoueur : depart->deuxJoueurs)->setChecked(true);
        depart->CheckBox1->setChecked(commencer);
        depart->TrackBar1->setValue(curseur);
        depart->SpinEdit1->findChild<QLineEdit*>()->setText(profondeurSaisie);
        QTest::mouseClick(depart->Button1, Qt::LeftButton);
        QCOMPARE(parties, 1);
        QCOMPARE(vu.joueur, true);
        QCOMPARE(vu.nbjoueurs, nbJ);
        QCOMPARE(vu.joueurCPU, cpuJ1);
        QCOMPARE(vu.difficulte, diff);
        QCOMPARE(vu.profondeur, prof);
    }

    // The depth typed as a person types it: the box takes the focus from a
    // click, keys edit it, and the focus leaves it for "Jouer" as it does in
    // real use (by the click on "Jouer", or first by Tab). A box left
    // without a number plays at depth 1 and then shows it.
    void profondeurTapee_data()
    {
        QTest::addColumn<QString>("touches");
        QTest::addColumn<bool>("tabulation");
        QTest::addColumn<int>("prof");
        QTest::newRow("emptied, then Jouer") << "" << false << 1;
        QTest::newRow("emptied, Tab, then Jouer") << "" << true << 1;
        QTest::newRow("7 typed") << "7" << false << 7;
        QTest::newRow("10 typed, Tab") << "10" << true << 10;
    }
    void profondeurTapee()
    {
        QFETCH(QString, touches);
        QFETCH(bool, tabulation);
        QFETCH(int, prof);
        depart->unJoueur->setChecked(true);
        depart->show();
        QVERIFY(QTest::qWaitForWindowActive(depart));
        auto* saisie = depart->SpinEdit1->findChild<QLineEdit*>();
        QTest::mouseClick(saisie, Qt::LeftButton);
        QVERIFY(depart->SpinEdit1->hasFocus());
        QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(saisie, Qt::Key_Backspace);
        QTest::keyClicks(saisie, touches);
        QCOMPARE(saisie->text(), touches);
        if (tabulation) {
            QTest::keyClick(depart->SpinEdit1, Qt::Key_Tab);
            QVERIFY(!depart->SpinEdit1->hasFocus());
        }
        QTest::mouseClick(depart->Button1, Qt::LeftButton);
        QVERIFY(depart->Button1->hasFocus());
        QCOMPARE(parties, 1);
        QCOMPARE(vu.profondeur, prof);
        QCOMPARE(depart->SpinEdit1->value(), prof);
        QCOMPARE(saisie->text(), QString::number(prof));
    }

    // A two-player game leaves the computer's settings as the last
    // one-player game set them.
    void deuxJoueursApresUnJoueur()
    {
        depart->unJoueur->setChecked(true);
        depart->CheckBox1->setChecked(false);
        depart->TrackBar1->setValue(64);
        depart->SpinEdit1->setValue(3);
        depart->Button1Click();
        depart->deuxJoueurs->setChecked(true);
        depart->CheckBox1->setChecked(true);
        depart->TrackBar1->setValue(10);
        depart->SpinEdit1->setValue(9);
        joueur = false;
        depart->Button1Click();
        QCOMPARE(vu.nbjoueurs, 2);
        QCOMPARE(vu.joueur, true);
        QCOMPARE(vu.joueurCPU, true);
        QCOMPARE(vu.difficulte, 64);
        QCOMPARE(vu.profondeur, 3);
    }

    void libelleDifficulte()
    {
        depart->TrackBar1->setValue(0);
        QCOMPARE(depart->Label2->text(), QStringLiteral("Difficulté : 0 %"));
        depart->TrackBar1->setValue(100);
        QCOMPARE(depart->Label2->text(), QStringLiteral("Difficulté : 100 %"));
        QVERIFY(depart->Label2->width() >= depart->Label2->sizeHint().width());
    }

    // The real modal display: "Jouer" shows the board and returns at once;
    // the game runs from the event loop while the start window takes no
    // input, and once the board is closed every control is as it was.
    void partieModale()
    {
        int jouer = 0;
        depart->afficherPlateau = [&] {
            ++jouer;
            plateau->afficherModal();
        };
        depart->unJoueur->setChecked(true);
        depart->TrackBar1->setValue(55);
        depart->show();
        const QVariantList avant = etat(*depart);
        depart->Button1Click();
        QVERIFY(plateau->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), plateau);
        QCOMPARE(plateau->windowModality(), Qt::ApplicationModal);
        // A click that comes through the window system, as a user's does.
        QTest::mouseClick(depart->windowHandle(), Qt::LeftButton, {}, depart->Button1->geometry().center());
        QCOMPARE(jouer, 1);
        QTRY_COMPARE(plateau->deroulement().etat(), T_Deroulement::Etat::AttentePersonne);
        plateau->close();
        QVERIFY(!plateau->isVisible());
        QCOMPARE(TableauJeu, positionDepart());
        QCOMPARE(etat(*depart), avant);
    }

    // An exception out of an event handler is reported and the program
    // goes on handling events.
    void exceptionDansUnGestionnaire()
    {
        auto* application = static_cast<T_Application*>(QCoreApplication::instance());
        QStringList erreurs;
        const auto ancien = std::exchange(application->signalerErreur, [&](const QString& e) { erreurs << e; });
        Fautif fautif;
        QCoreApplication::postEvent(&fautif, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&fautif, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        application->signalerErreur = ancien;
        QCOMPARE(erreurs, QStringList{QStringLiteral("case (rangée 3, trou 1) hors du plateau")});
        QCOMPARE(fautif.evenements, 2);
    }
};

// The program's own application object, so that its notify is under test.
int main(int argc, char** argv)
{
    installerPolicesDeRemplacement();
    T_Application application(argc, argv);
    TestDepart tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_depart.moc"
