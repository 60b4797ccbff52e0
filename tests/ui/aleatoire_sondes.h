// What the random-event test plugs into the board window and compares: the
// game state a check holds against, the texts the program may show, the
// computer's draws kept for a replay, a display with no pause that hands
// control back at every step, and the window's own search watched on the way
// in and out. Its own file because the driver and the oracle both use them.
#pragma once

#include "computer/hasard.h"
#include "rules/affichage.h"
#include "rules/jouer.h"
#include "tests/plateau.h"
#include "ui/deroulement.h"
#include "ui/partie.h"
#include "ui/recherchefond.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelumar::test::aleatoire {

struct Etat {
    T_TableauJeu jeu;
    bool joueur = false;
    int32_t colonneCPU = 0;
    bool operator==(const Etat&) const = default;
};

inline Etat etatCourant()
{
    return { TableauJeu, joueur, colonneCPU };
}

inline QString decrire(const Etat& e)
{
    return QString::fromStdString(test::decrire(e.jeu)) + QStringLiteral(" joueur=") + (e.joueur ? "1" : "2")
        + QStringLiteral(" colonneCPU=") + QString::number(e.colonneCPU);
}

inline bool estRaisonDeRefus(const std::string& texte)
{
    static const std::string raisons[]
        = { "Vous avez cliqué hors des trous ! ", " Ce n'est pas votre trou ", "ce n'est pas votre trou  ",
              "On ne clique pas sur un Tuz  ", "Votre trou est vide  ", " votre trou est vide  " };
    return std::find(std::begin(raisons), std::end(raisons), texte) != std::end(raisons);
}

inline bool estResultat(const std::string& texte, const T_TableauJeu& jeu)
{
    for (int32_t gagne = VictoireJ1; gagne <= PlusDeGraines; ++gagne)
        if (messageResultat(gagne, jeu) == texte)
            return true;
    return false;
}

// The computer's draws, kept so that a check can replay its choice.
class HasardNote : public T_Hasard {
public:
    std::mt19937_64 moteur;
    std::vector<std::pair<int32_t, int32_t>> tirages; // (n, draw)
    int32_t tirer(int32_t n) override
    {
        const int32_t r = n <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(moteur);
        tirages.emplace_back(n, r);
        return r;
    }
};

class HasardRejoue : public T_Hasard {
public:
    HasardRejoue(const std::vector<std::pair<int32_t, int32_t>>& tirages, size_t debut)
        : t_(tirages)
        , i_(debut)
    {
    }
    bool fidele = true;
    int32_t tirer(int32_t n) override
    {
        if (i_ >= t_.size() || t_[i_].first != n) {
            fidele = false;
            return 0;
        }
        return t_[i_++].second;
    }

private:
    const std::vector<std::pair<int32_t, int32_t>>& t_;
    size_t i_;
};

// Messages recorded, the pause gone, pumps that let events through as the
// window's own do, an occasional real repaint; `etape` runs after every step.
class AffichageAleatoire : public T_Affichage {
public:
    std::function<void(const std::string&)> surMessage;
    std::function<void()> surPublication;
    std::function<void()> etape;
    QWidget* surface = nullptr;

    void message(std::string_view texte) override
    {
        surMessage(std::string(texte));
        etape();
    }
    void pause(int) override { etape(); }
    void publier(const T_TableauJeu& jeu) override
    {
        T_Affichage::publier(jeu);
        surPublication();
        etape();
    }
    void repeindre() override
    {
        if (++repeints_ % 16 == 0)
            surface->repaint();
        etape();
    }
    void pomper() override
    {
        QCoreApplication::processEvents();
        etape();
    }

private:
    int repeints_ = 0;
};

// The window's own search on its worker thread, watched on the way in and out.
class RechercheSurveillee : public T_RechercheCPU {
public:
    std::function<void(const T_TableauJeu&, bool, int32_t)> avant;
    std::function<void(const std::optional<T_EvaluationCPU>&)> apres;
    std::optional<T_EvaluationCPU> evaluer(
        const T_TableauJeu& jeu, bool cpu1, int32_t prof, std::atomic<bool>& arret) override
    {
        avant(jeu, cpu1, prof);
        std::optional<T_EvaluationCPU> resultat = vraie_.evaluer(jeu, cpu1, prof, arret);
        apres(resultat);
        return resultat;
    }

private:
    T_RechercheEnFond vraie_;
};

} // namespace pelumar::test::aleatoire
