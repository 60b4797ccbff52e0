// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The play flow of the board window, as a state machine. A click or the
// computer's turn is worked out at once into a queue of steps (the boards of
// the sowing, the messages, the turn passing, the search), then the queue is
// replayed: each pause waits for a tick, each message for its box to close,
// the search for its result. It knows the window only through T_Scene, so
// tests drive whole games without a screen, and it holds no Qt.
#pragma once

#include "computer/choix.h"
#include "jeu/enregistrement/fichier.h"
#include "jeu/partie/historique.h"
#include "rules/tableau.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

// One step of a turn, in the order the player sees it.
struct T_Etape {
    enum class Genre : uint8_t {
        Pause,     // wait `valeur` ms for a tick
        Publier,   // `jeu` becomes TableauJeu
        Repeindre, // the board is repainted from TableauJeu
        Message,   // `texte` in a box; the flow goes on once it is closed
        Noter,     // the move just shown joins the game's record
        Tour,      // the turn passes
        Recherche, // the computer searches TableauJeu; its move follows the result
        Fin,       // the game is over
    };
    Genre genre;
    int32_t valeur = 0;
    std::string texte{};
    T_TableauJeu jeu{};
};

// What the flow asks of the window. The waits are answered later, by
// T_Deroulement::tic, messageFerme, rechercheFinie and penseeFinie, never
// from inside the call that asked.
class T_Scene {
public:
    virtual ~T_Scene() = default;
    virtual void repeindre() = 0;
    virtual void attendre(int millisecondes) = 0;
    virtual void afficherMessage(const std::string& texte) = 0;
    virtual void chercher(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur) = 0;
    // The master level starts thinking about `jeu`, the computer to move,
    // with no time limit yet: the person's move is still being shown.
    virtual void penser(const T_TableauJeu& jeu, bool cpuEstJoueur1) = 0;
    // The thinking under way has `millisecondes` left from now.
    virtual void presser(int millisecondes) = 0;
    // The game is abandoned: no tick, no box and no search result may come
    // back any more.
    virtual void interrompre() = 0;
    // The game is over; what follows is the window's business.
    virtual void partieFinie() = 0;
};

// The result message for outcome `gagne` (1 to 4) on the final board.
std::string messageResultat(int32_t gagne, const T_TableauJeu& jeu);

inline constexpr const char* MessageCoupRefuse = "Coup non autorisé";

class T_Deroulement {
public:
    enum class Etat : uint8_t {
        HorsJeu,           // the window is hidden, or its game is over
        AvantActivation,   // shown; the activation has not come yet
        AttentePersonne,   // a person is to move: the only state that takes presses
        CoupMontre,        // a move is being sown: waiting for the next tick
        OrdinateurCherche, // waiting for the computer's search
        MessageOuvert,     // waiting for a message box to close
    };

    // `scene` must outlive the flow, or be replaced first.
    explicit T_Deroulement(T_Scene& scene) : scene_(&scene) {}
    void utiliser(T_Scene& scene) { scene_ = &scene; }

    // The next game starts from `position` after `anterieurs`, the moves
    // from the start position that led to it, instead of from the start:
    // they stay in its record and are never taken back. It holds for the
    // next game only.
    void reprendreA(std::vector<T_CoupNote> anterieurs, const T_Position& position);

    // The window is shown for a game: a fresh board (or the one it is
    // taken up at), nothing in progress.
    void nouvellePartie();
    // The game's display has begun: seed the generator, reset the board and
    // let the computer open when it is to move (player 1 at the start).
    void activation();
    // A press on hole `trou` of row `rangee` (1 or 2); a press beside the
    // holes is row 3, hole 10, which Jouer refuses as any bad hole.
    void appui(int32_t trou, int32_t rangee);
    // Hole `trou` of the row of the person to move, as a click on it.
    void appuiTrou(int32_t trou);
    // Take-back and replay, while a person is to move: the board, the turn
    // and the computer's mark come back at once, with no animation.
    bool peutAnnuler() const;
    bool peutRetablir() const;
    void annuler();
    void retablir();
    // A move is being sown: its remaining boards are skipped and its end is
    // shown at once; what follows it (the record, the turn, a message, the
    // computer's search) comes as usual. Anything else ignores it.
    void finirSemis();
    // The answers to the scene's waits. Stale ones, from an abandoned game
    // or a state that no longer waits for them, are ignored.
    void tic();
    void messageFerme();
    void rechercheFinie(const EvaluationCPU& evaluation);
    // The master's hole (0: it has none). It may come while the person's
    // move is still shown: it is then played once that move is over.
    void penseeFinie(uint8_t trou);
    // The window is closing: whatever is in progress is dropped, and the
    // board, the turn and colonneCPU go back to before the interrupted
    // click.
    void abandon();
    // The game as far as it went, to keep as the program's last game; none
    // when it has no move of its own or its record does not follow from the
    // start position (a board set by hand).
    std::optional<T_PartieEnregistree> partieJouee() const;

    Etat etat() const { return etat_; }
    // A person is to move and nothing is under way: presses, keys, the
    // advice count only then.
    bool personnePeutJouer() const;
    const T_Historique& historique() const { return historique_; }
    // Told whenever the state, the board or the record may have changed.
    std::function<void()> surChangement;
    // A click, or the computer's turn, is being shown.
    bool coupEnCours() const
    {
        return etat_ == Etat::CoupMontre || etat_ == Etat::OrdinateurCherche || etat_ == Etat::MessageOuvert;
    }

private:
    void personneJoue(int32_t trou, int32_t rangee);
    void jouerCoup(int32_t trou, int32_t rangee, int32_t joueurQuiJoue, int32_t colonneAvant);
    void ajouter(T_Etape::Genre genre, std::string texte = {});
    void finDePartie(int32_t gagne, const T_TableauJeu& jeu);
    void ordinateurJoue(uint8_t trou, const char* messageSansCoup);
    bool reflechir();
    void placer(const T_Position& position);
    void placerDepart();
    void derouler();
    void avancer();
    void signaler();

    T_Scene* scene_;
    Etat etat_ = Etat::HorsJeu;
    std::deque<T_Etape> file_;
    std::deque<T_CoupNote> aNoter_; // the moves of the queue's Noter steps, in order
    T_Historique historique_;
    T_Position avant_; // what an abandoned click gives back
    struct Reprise {
        std::vector<T_CoupNote> anterieurs;
        T_Position position;
    };
    std::optional<Reprise> reprise_;   // for the next game
    std::optional<T_Position> depart_; // where the game in play was taken up
    // The master's thinking about the computer's next move: started at the
    // person's click, its hole kept if it comes before the move is shown.
    enum class Pensee : uint8_t { Aucune, EnCours, Trouvee };
    Pensee pensee_ = Pensee::Aucune;
    uint8_t trouPense_ = 0;
};

} // namespace pelumar
