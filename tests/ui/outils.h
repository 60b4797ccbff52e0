// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a scene that answers the play flow's waits by
// hand (no timer, no box, the search run on the spot), a generator that
// always draws 0, a press that is played to its end, and one window per test
// class driven through them.
#pragma once

#include "computer/choix.h"
#include "computer/hasard.h"
#include "computer/maitre.h"
#include "computer/minmax.h"
#include "jeu/partie/deroulement.h"
#include "jeu/partie/partie.h"
#include "tests/injection.h"
#include "ui/commun/application.h"
#include "ui/plateau/Unit2.h"
#include "ui/plateau/recherche_fond.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelumar::test {

// Records what the flow shows and keeps its one pending wait; `derouler`
// answers the waits in order, as the event loop would, until a person is to
// move or the game is over. `entreSemis` runs while a tick is awaited after
// a new board was painted, with the number of boards painted so far: the
// moment the event loop lets a press or a close in between two seeds.
class SceneTest : public T_Scene {
public:
    explicit SceneTest(TForm2& fenetre) : fenetre_(fenetre), deroulement_(fenetre.deroulement()) {}

    std::vector<std::string> messages;
    int pauses = 0;
    int repeints = 0;
    int recherches = 0;
    bool fermee = false;
    std::function<void(int)> entreSemis;
    T_RechercheFond::Evaluation evaluation = T_RechercheFond::evaluationCPU;

    void repeindre() override { ++repeints; }
    void attendre(int ms) override
    {
        QCOMPARE(ms, 200);
        ++pauses;
        attente_ = Attente::Tic;
    }
    void afficherMessage(const std::string& texte) override
    {
        messages.push_back(texte);
        attente_ = Attente::Boite;
    }
    void chercher(const T_TableauJeu& jeu, bool cpu1, int32_t prof) override
    {
        ++recherches;
        cherche_ = {jeu, cpu1, prof};
        attente_ = Attente::Recherche;
    }
    // The master thinks on the board of the person's click; its thinking is
    // awaited once it is given its time, and is then bounded by depth.
    void penser(const T_TableauJeu& jeu, bool cpu1) override
    {
        ++pensees;
        pense_ = {jeu, cpu1, ProfondeurPensee};
    }
    void presser(int ms) override
    {
        QCOMPARE(ms, DelaiMaitreMs);
        attente_ = Attente::Pensee;
    }
    void interrompre() override { attente_ = Attente::Rien; }
    void partieFinie() override
    {
        fermee = true;
        fenetre_.close();
    }

    // The master's depth in these tests, so that its move is known.
    static constexpr int32_t ProfondeurPensee = 6;
    int pensees = 0;

    bool attend() const { return attente_ != Attente::Rien; }

    void derouler()
    {
        int signale = -1;
        while (attente_ != Attente::Rien) {
            if (attente_ == Attente::Tic && entreSemis && repeints != signale) {
                signale = repeints;
                entreSemis(repeints); // may close the window: the wait is then gone
                continue;
            }
            switch (std::exchange(attente_, Attente::Rien)) {
            case Attente::Tic:
                deroulement_.tic();
                break;
            case Attente::Boite:
                deroulement_.messageFerme();
                break;
            case Attente::Recherche:
                deroulement_.rechercheFinie(evaluation(cherche_.jeu, cherche_.cpu1, cherche_.prof, nullptr));
                break;
            case Attente::Pensee:
                deroulement_.penseeFinie(
                    penserMaitre(pense_.jeu, pense_.cpu1, Echeance{}, nullptr, nullptr, 1, pense_.prof).trou);
                break;
            case Attente::Rien:
                break;
            }
        }
    }

private:
    enum class Attente { Rien, Tic, Boite, Recherche, Pensee };
    struct Demande {
        T_TableauJeu jeu;
        bool cpu1 = false;
        int32_t prof = 0;
    };
    TForm2& fenetre_;
    T_Deroulement& deroulement_;
    Attente attente_ = Attente::Rien;
    Demande cherche_;
    Demande pense_;
};

// Always the first entry: the computer plays the first hole of its best list.
class HasardZero : public Hasard {
public:
    int32_t tirer(int32_t) override { return 0; }
};

inline void presser(TForm2& fenetre, int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
{
    QTest::mousePress(fenetre.PaintBox1, bouton, {}, QPoint(x, y));
}

// A press, and everything it starts shown to the end.
inline void appuyer(TForm2& fenetre, SceneTest& scene, int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
{
    presser(fenetre, x, y, bouton);
    scene.derouler();
}

// One board window for a whole test class, a fresh scene for each case, and
// the computer drawing the first hole of its best list. The class calls
// these from its initTestCase, cleanupTestCase, init and cleanup.
class BancFenetre {
protected:
    TForm2* fenetre = nullptr;
    SceneTest* scene = nullptr;

    void creerFenetre()
    {
        // Presses follow the show at once; the guard against a click begun
        // before the show has its own case.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        installerPolicesDeRemplacement();
        fenetre = new TForm2;
        injection_.emplace(hasard_);
    }
    void detruireFenetre()
    {
        delete fenetre;
        injection_.reset();
    }
    void nouvelleScene()
    {
        scene = new SceneTest(*fenetre);
        fenetre->utiliserScene(scene);
    }
    void finDeScene()
    {
        fenetre->close();
        fenetre->utiliserScene(nullptr);
        delete scene;
    }

    // What "Jouer" does, then the show, the activation it brings and the
    // computer's opening, if any.
    void commencer(int32_t nbJ, bool cpuJ1 = false)
    {
        joueur = true;
        nbjoueurs = nbJ;
        joueurCPU = cpuJ1;
        difficulte = 100;
        profondeur = 2;
        fenetre->show();
        QCoreApplication::processEvents(); // the queued activation
        scene->derouler();
    }

private:
    HasardZero hasard_;
    std::optional<HasardInjecte> injection_; // gone before hasard_, whatever happens
};

} // namespace pelumar::test

// Lets QCOMPARE print the texts it compares.
namespace QTest {
template <>
inline char* toString(const std::string& texte)
{
    return qstrdup(texte.c_str());
}
} // namespace QTest
