// The play flow of the board window: a press becomes a move, the turn
// passes, the computer replies, the result ends the game. It knows the
// window only through its display steps, its computer search and a way to
// close it, so that tests drive whole games without a screen.
#pragma once

#include "computer/choix.h"
#include "rules/affichage.h"
#include "rules/tableau.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pelumar {

// Runs evaluerCoupsCPU while the window stays alive. Returns nothing when
// `arret` was set before the search ended: the result is then thrown away.
class T_RechercheCPU {
public:
    virtual ~T_RechercheCPU() = default;
    virtual std::optional<T_EvaluationCPU> evaluer(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur,
                                                   std::atomic<bool>& arret) = 0;
};

// The result message for outcome `gagne` (1 to 4) on the final board.
std::string messageResultat(int32_t gagne, const T_TableauJeu& jeu);

inline constexpr const char* MessageCoupRefuse = "Coup non autorisé";

class T_Deroulement {
public:
    explicit T_Deroulement(std::function<void()> fermerFenetre) : fermerFenetre_(std::move(fermerFenetre)) {}

    // Both must outlive the flow; the window supplies its own.
    void utiliser(T_Affichage& affichage) { affichage_ = &affichage; }
    void utiliser(T_RechercheCPU& recherche) { recherche_ = &recherche; }

    // The window is shown for a game: a fresh board, nothing in progress.
    void nouvellePartie();
    // The game's display has begun: seed the generator, reset the board and
    // let the computer open when it is player 1.
    void activation();
    // A press of any button at (x, y) on a board surface `largeur` wide.
    void appui(int32_t x, int32_t y, int32_t largeur);
    // The window is closing: the move in progress, if any, is undone at once
    // and its handler unwinds at its next display step without writing.
    void abandon();

    // A move (a person's, or the computer's) is being played or shown.
    bool coupEnCours() const { return coupEnCours_; }

private:
    class EtapesSurveillees;
    struct Instantane {
        T_TableauJeu jeu;
        bool joueur = false;
        int32_t colonneCPU = 0;
    };

    template <class Corps>
    void mener(Corps&& corps);
    void coupDeLaPersonne(EtapesSurveillees& etapes, int32_t x, int32_t y, int32_t largeur);
    int32_t coupDeLOrdinateur(EtapesSurveillees& etapes);
    void finDePartie(EtapesSurveillees& etapes, int32_t gagne);

    std::function<void()> fermerFenetre_;
    T_Affichage* affichage_ = nullptr;
    T_RechercheCPU* recherche_ = nullptr;

    uint64_t partie_ = 0; // moves on at every show and every close
    bool coupEnCours_ = false;
    Instantane avant_;    // what an abandoned move gives back
    std::atomic<bool>* arretRecherche_ = nullptr;
};

} // namespace pelumar
