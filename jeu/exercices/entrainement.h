// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Practising exercises, without Qt: one exercise's flow (the player's move
// right, the opponent's reply, the next move asked; wrong, the solution;
// try again), the boxes a failed exercise comes back from (1, 3, then 7
// days), the ratings of the player and of each exercise (Glicko-2, one game
// per first try), and the choice of the next exercise: failed ones when due,
// the player's own, then the shipped set nearest his rating. What is kept
// goes through T_StockageExercices.
#pragma once

#include "computer/transposition.h"
#include "jeu/exercices/a_revoir.h"
#include "jeu/exercices/exercice.h"
#include "jeu/exercices/glicko2.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

// ---- One exercise ----

struct T_Reponse {
    enum class Genre : uint8_t {
        Refusee, // not a move the side can play: nothing changes
        Juste,   // right; the opponent's reply follows and the next move is asked
        Bravo,   // right, and the last move of the line
        Fausse,  // wrong; the solution is the move to show
    };
    Genre genre = Genre::Refusee;
    T_TableauJeu apres;         // the board after the player's move
    int32_t reponse = 0;        // Juste: the opponent's reply
    T_TableauJeu apresReponse;  // Juste: the board after it, the player to move again
    int32_t solution = 0;       // Fausse: the right hole
    T_TableauJeu apresSolution; // Fausse: the board after it
};

class T_SeanceExercice {
public:
    explicit T_SeanceExercice(T_Exercice exercice);

    const T_Exercice& exercice() const { return exercice_; }
    // The board the player moves on now.
    const T_TableauJeu& plateau() const { return plateau_; }
    int32_t joueur() const { return exercice_.joueur(); }
    // The player's move being asked, from 0.
    int32_t etape() const { return etape_; }
    bool finie() const { return finie_; }
    bool reussie() const { return reussie_; }
    // Whether this is the first try, the one the ratings count.
    bool premierEssai() const { return essai_ == 1; }

    // Plays the player's hole. After Bravo or Fausse the exercise is over
    // until reessayer(); a move then is Refusee.
    T_Reponse jouer(int32_t trou);
    // Back to the position, for a try that no longer counts.
    void reessayer();
    // The theme, in French: the hint.
    const char* indice() const { return nomTheme(exercice_.theme); }
    // What the whole line gains the player, in seeds: his store minus the
    // other's after it, less before it.
    int32_t gainLigne() const;

private:
    T_Exercice exercice_;
    T_TableauJeu plateau_;
    int32_t etape_ = 0;
    int32_t essai_ = 1;
    bool finie_ = false;
    bool reussie_ = false;
};

// Why a wrong move is wrong: what it loses against `solution` (by default
// the judge's best) and the sentence that compares them (pourquoi.h), from
// a judgement of `millisecondes`. Nothing when stopped. Runs off the GUI
// thread, on a table of its own.
struct T_Explication {
    double perte = 0; // seeds
    std::string phrase;
};
std::optional<T_Explication> expliquerErreur(const T_TableauJeu& jeu, int32_t joueur, int32_t trou,
                                             int32_t millisecondes, TableTransposition& table,
                                             const std::atomic<bool>* arret = nullptr, int32_t solution = 0);

// ---- What is kept ----

// The days after which a failed exercise comes back, box by box.
inline constexpr std::array<int32_t, 3> JoursBoites{1, 3, 7};
inline constexpr int64_t SecondesParJour = 86400;

struct T_SuiviExercice {
    std::string cle;               // the exercise's text form
    bool personnel = false;        // from the player's own games
    std::optional<int64_t> partie; // own: the kept game it comes from, when known
    T_CoteGlicko cote;
    int32_t boite = -1;    // -1 in none; else the index in JoursBoites
    int64_t echeance = 0;  // when it comes back, in seconds since 1970
    int32_t essais = 0;    // first tries
    int32_t reussites = 0; // of which solved
};

// A try's effect on the boxes: failed, into the first box (back the next
// day); solved from a box, into the next one, and out of them after the
// last; solved otherwise, as it was.
T_SuiviExercice apresEssai(T_SuiviExercice suivi, bool reussi, int64_t maintenant);

// The initial rating of an exercise: from the depth it is first found at,
// with a deviation that says the engine's guess is fair but not measured.
T_CoteGlicko coteInitiale(const T_Exercice& exercice);

class T_StockageExercices {
public:
    virtual ~T_StockageExercices() = default;
    virtual std::vector<T_SuiviExercice> suivis() = 0;
    virtual bool noter(const T_SuiviExercice& suivi) = 0;
    virtual T_CoteGlicko coteJoueur() = 0;
    virtual bool noterCoteJoueur(const T_CoteGlicko& cote) = 0;
    // The person's mistakes to look at again, the soonest due first; new
    // ones (one already kept stays as it is); one after an answer.
    virtual std::vector<T_ARevoir> aRevoir() = 0;
    virtual bool ajouterARevoir(const std::vector<T_ARevoir>& items) = 0;
    virtual bool noterARevoir(const T_ARevoir& item) = 0;
};

// Kept in memory only: the tests, and play when the library cannot be written.
class T_StockageMemoire : public T_StockageExercices {
public:
    std::vector<T_SuiviExercice> suivis() override;
    bool noter(const T_SuiviExercice& suivi) override;
    T_CoteGlicko coteJoueur() override { return cote_; }
    bool noterCoteJoueur(const T_CoteGlicko& cote) override;
    std::vector<T_ARevoir> aRevoir() override;
    bool ajouterARevoir(const std::vector<T_ARevoir>& items) override;
    bool noterARevoir(const T_ARevoir& item) override;

private:
    std::map<std::string, T_SuiviExercice> suivis_;
    T_CoteGlicko cote_;
    std::map<std::pair<int64_t, int32_t>, T_ARevoir> aRevoir_; // by game and move
};

// ---- Practice ----

class T_Entrainement {
public:
    // `livre`: the shipped set.
    T_Entrainement(T_StockageExercices& stockage, std::vector<T_Exercice> livre);

    // An exercise from the player's own games, kept in his set, with the
    // kept game it comes from when there is one. One already his stays as it is.
    void ajouterPersonnel(const T_Exercice& exercice, std::optional<int64_t> partie = std::nullopt);
    // The next exercise at `maintenant`, never `sauf`: a failed one that is
    // due (the longest due first), then one of his own not yet tried, then
    // the shipped one not yet tried nearest his rating. Nothing when none
    // is left.
    std::optional<T_Exercice> suivant(int64_t maintenant, const std::string& sauf = {});
    // The first try's result: the ratings, both ways, and the boxes.
    void noterEssai(const T_Exercice& exercice, bool reussi, int64_t maintenant);
    // The person's mistakes due at `maintenant`, the longest due first:
    // they come before any exercise.
    std::vector<T_ARevoir> aRevoirDus(int64_t maintenant);
    // An answer to one: its boxes and its tries.
    void noterReponse(T_ARevoir item, bool reussi, int64_t maintenant);
    T_CoteGlicko coteJoueur() { return stockage_.coteJoueur(); }

private:
    T_SuiviExercice suiviDe(const T_Exercice& exercice, const std::map<std::string, T_SuiviExercice>& suivis) const;
    std::map<std::string, T_SuiviExercice> lireSuivis();

    T_StockageExercices& stockage_;
    std::vector<T_Exercice> livre_;
};

// The shipped set's text, one exercise a line; blank lines and lines
// starting with '#' are skipped. A bad line throws std::invalid_argument
// with its number.
std::vector<T_Exercice> lireExercices(std::string_view texte);

} // namespace pelumar
