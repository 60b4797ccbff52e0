// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's library: every game played in the board window, kept in a
// SQLite file as it is played (one short transaction a move), with its
// analysis once computed. Qt-free: the windows, the engine tool and the
// tests reach it alike.
//
// The file is data, never code: it is opened with SQLite's defensive
// settings (no trigger, no view, an untrusted schema, bounded work and
// sizes), and used only when its schema is exactly one this program wrote
// (PRAGMA application_id "PELU", PRAGMA user_version, and the tables and
// indexes of that version); every value read is checked, and a row that
// fails is left out and counted, never altered. The schema is made and
// migrated in one write transaction that reads the version again, so that
// two Pelumars may open the same file at once; it is in WAL mode. Whatever
// goes wrong becomes a T_ProblemeBibliotheque with a French message: a lock
// held by another program or a full disk passes (the write is tried again
// by the next one), anything else (read-only, damaged, from a newer
// version, not ours) stops the writing. Nothing is ever deleted, and a
// damaged file is set aside under a dated name, never written over.
#pragma once

#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/rejeu.h"
#include "jeu/exercices/glicko2.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pelumar {

struct T_SuiviExercice; // jeu/exercices/entrainement.h
struct T_ARevoir;       // jeu/exercices/a_revoir.h

// The schema this program writes. 1: the games; 2: their analysis; 3: the
// exercises' follow-up and the player's exercise rating; 4: the game an own
// exercise comes from, and whether a game's have been looked for; 5: both
// tables STRICT, every column within its range; 6: the person's mistakes to
// look at again.
inline constexpr int32_t VersionBibliotheque = 6;
// PRAGMA application_id of a Pelumar library: "PELU".
inline constexpr int32_t IdentifiantBibliotheque = 0x50454C55;

// What an analysis of a kept game found, for each side (index 0: player 1).
struct T_ResumeAnalyse {
    std::array<double, 2> perteMoyenne{}; // seeds lost per move
    std::array<int32_t, 2> erreurs{};     // moves losing SeuilErreur or more
    // Where the person's mistakes were (player 1's between two people):
    // opening, middle game, end.
    std::array<int32_t, 3> phases{};
    std::string reglage; // what it was computed at, as the window says it

    bool operator==(const T_ResumeAnalyse&) const = default;
};

// One kept game as the list shows it (its moves' text apart: texte()).
struct T_PartieGardee {
    int64_t id = 0;
    std::string jouee; // local time it began, "2026-12-16 03:51:07"
    T_Camp joueur1, joueur2;
    int32_t campPersonne = 0; // 1 or 2; 0 between two people
    T_Resultat resultat = T_Resultat::EnCours;
    int32_t kazan1 = 0, kazan2 = 0; // the final stores (the last ones kept)
    int32_t coups = 0;              // moves from the start position
    std::optional<T_ResumeAnalyse> analyse;

    // The computer's side, or a person's for two people.
    const T_Camp& adversaire() const { return campPersonne == 2 ? joueur1 : joueur2; }
};

struct T_ProblemeBibliotheque {
    enum class Genre : uint8_t {
        Inaccessible, // cannot be opened or created (no such folder, an I/O error)
        Verrouillee,  // another program holds it
        LectureSeule, // cannot be written
        DisquePlein,
        Endommagee,  // set aside as `misDeCote` (empty when it could not be)
        TropRecente, // written by a newer Pelumar
        Etrangere,   // a file that is not a Pelumar library, or whose schema is not Pelumar's
        // Rows no Pelumar wrote (`illisibles` of them) keep an older file
        // from its migration: it is left as it is.
        PartiesIllisibles,
    };
    Genre genre = Genre::Inaccessible;
    std::filesystem::path fichier;
    std::filesystem::path misDeCote;
    int64_t illisibles = 0;
};

// A lock another program holds, a full disk: problems that pass, after
// which the library writes again.
bool passager(T_ProblemeBibliotheque::Genre genre);

// The French message for a problem, saying how play goes on: without
// keeping, or, for one that passes, the game kept as soon as it can be.
std::string messageBibliotheque(const T_ProblemeBibliotheque& probleme);
// The French message once the library writes again after `probleme`.
std::string messageReprise(const T_ProblemeBibliotheque& probleme);

// What the tests make of the file, as the system would: a full disk (the
// file may not grow past `pagesMax` pages; 0: no cap), a file that may not
// be written (opened with read-only flags, as SQLite opens another user's
// file, even for the superuser).
struct T_ConditionsFichier {
    int64_t pagesMax = 0;
    bool lectureSeule = false;
};

class T_Bibliotheque {
public:
    enum class Mode : uint8_t { Ecriture, Lecture };
    // Opens (and in Ecriture creates and migrates) the library at `fichier`;
    // its folder is created. Lecture never changes the file, nor creates
    // anything beside it (an existing WAL is read, else the file alone).
    explicit T_Bibliotheque(std::filesystem::path fichier, Mode mode = Mode::Ecriture,
                            T_ConditionsFichier conditions = {});
    ~T_Bibliotheque();
    T_Bibliotheque(const T_Bibliotheque&) = delete;
    T_Bibliotheque& operator=(const T_Bibliotheque&) = delete;

    // Usable: opened, and nothing has gone wrong since but what passes.
    bool ouverte() const { return db_ != nullptr; }
    // The first thing that went wrong and does not pass; the library is
    // then closed.
    const std::optional<T_ProblemeBibliotheque>& probleme() const { return probleme_; }
    // What kept the last write from being made, when it passes (another
    // program's lock, a full disk); cleared by the next write made.
    const std::optional<T_ProblemeBibliotheque>& contretemps() const { return contretemps_; }
    const std::filesystem::path& fichier() const { return fichier_; }

    // A new game, with its moves so far; its id, or nothing on a problem.
    // `jouee` empty: now; else as lignes::heureEcrite takes it.
    std::optional<int64_t> ajouter(const T_PartieEnregistree& partie, std::string jouee = {});
    // The game's moves so far (one transaction); false on a problem.
    bool mettreAJour(int64_t id, const T_PartieEnregistree& partie);
    bool noterAnalyse(int64_t id, const T_ResumeAnalyse& resume);
    // The games and what is to be looked at again in them.
    bool supprimer(std::span<const int64_t> ids);
    // Whether a game with these moves and tags is kept already; nothing on
    // a problem.
    std::optional<bool> contient(const T_PartieEnregistree& partie);

    // Every game, oldest first; empty on a problem. A row whose values no
    // Pelumar writes is left out, and counted in partiesIllisibles.
    std::vector<T_PartieGardee> parties();
    int64_t partiesIllisibles() const { return illisibles_; }
    // The game's `.pelumar` text; nothing on a problem, for no such game,
    // or for a text no Pelumar writes (longer than a saved game, a NUL).
    std::optional<std::string> texte(int64_t id);

    // The exercises tried or kept, each once (table_exercices.cpp), a row
    // that fails its checks left out; empty on a problem.
    std::vector<T_SuiviExercice> suivisExercices();
    bool noterExercice(const T_SuiviExercice& suivi);
    // The player's exercise rating; nothing before his first try.
    std::optional<T_CoteGlicko> coteExercices();
    bool noterCoteExercices(const T_CoteGlicko& cote);
    // Whether the person's own exercises have been looked for in game `id`
    // (once a game); nothing on a problem or for no such game.
    std::optional<bool> exercicesCherches(int64_t id);
    bool noterExercicesCherches(int64_t id);

    // The person's mistakes to look at again (table_a_revoir.cpp), the
    // soonest due first; a row that fails its checks (a kind, a range, a
    // position or a judgement that does not read, a hole the position does
    // not allow) is left out and counted in `ecartees`, never changed.
    std::vector<T_ARevoir> aRevoir(int32_t* ecartees = nullptr);
    // New items, in one transaction; an item already kept stays as it is.
    bool ajouterARevoir(std::span<const T_ARevoir> items);
    // An item's boxes and tries after an answer.
    bool noterARevoir(const T_ARevoir& item);

private:
    bool ouvrir(T_ConditionsFichier conditions);
    void durcir();
    // The file's identity and schema checked (and in Ecriture its schema
    // made or migrated), once; tried again after a problem that passes.
    bool pret();
    bool examiner(bool& neuve);
    bool migrer();
    bool echouer(int code);
    void fermer(T_ProblemeBibliotheque::Genre genre);
    void mettreDeCote();
    bool executer(const char* sql);
    // Prepares `sql`, binds its parameters through `lier` and steps it to
    // the end, handing each row to `ligne`, once the file is ready; false
    // on any error, which echouer has dealt with.
    bool requete(const char* sql, const std::function<void(sqlite3_stmt*)>& lier,
                 const std::function<void(sqlite3_stmt*)>& ligne = {});
    // A write: requete once the file is ready; a write made clears the
    // contretemps.
    bool ecrire(const char* sql, const std::function<void(sqlite3_stmt*)>& lier);

    std::filesystem::path fichier_;
    Mode mode_ = Mode::Ecriture;
    sqlite3* db_ = nullptr;
    bool pret_ = false;
    bool enExamen_ = false; // pret() runs its own statements
    int32_t version_ = 0;
    int64_t illisibles_ = 0;
    // What a statement may do: a million games listed take a few percent
    // of it, a query no Pelumar file holds would run for ever. Counted by
    // the progress handler, called every PasParAppel steps of SQLite's
    // machine: pasRestants_ is what the statement running has left.
    static constexpr int PasParAppel = 1000;
    static constexpr int64_t AppelsMax = 1'000'000;
    int64_t pasRestants_ = 0;
    std::optional<T_ProblemeBibliotheque> probleme_, contretemps_;
};

} // namespace pelumar
