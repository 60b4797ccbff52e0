// The player's library: every game played in the board window, kept in a
// SQLite file as it is played (one short transaction a move), with its
// analysis once computed. Qt-free: the windows, the engine tool and the
// tests reach it alike.
//
// The file carries Pelumar's application id and its schema's version
// (PRAGMA user_version), migrated forward when opened for writing; it is in
// WAL mode. Whatever goes wrong (locked, read-only, disk full, damaged, from
// a newer version, not ours) becomes a T_ProblemeBibliotheque with a French
// message, and the library stops writing: nothing is ever deleted, and a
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

// The schema this program writes. 1: the games; 2: their analysis; 3: the
// exercises' follow-up and the player's exercise rating; 4: the game an own
// exercise comes from, and whether a game's have been looked for.
inline constexpr int32_t VersionBibliotheque = 4;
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
        Etrangere,   // a file that is not a Pelumar library
    };
    Genre genre = Genre::Inaccessible;
    std::filesystem::path fichier;
    std::filesystem::path misDeCote;
};

// The French message for a problem, saying that play goes on without keeping.
std::string messageBibliotheque(const T_ProblemeBibliotheque& probleme);

class T_Bibliotheque {
public:
    enum class Mode : uint8_t { Ecriture, Lecture };
    // Opens (and in Ecriture creates and migrates) the library at `fichier`;
    // its folder is created. Lecture never changes the file. `pagesMax`
    // (0: none) caps the file's size in pages, as a full disk would.
    explicit T_Bibliotheque(std::filesystem::path fichier, Mode mode = Mode::Ecriture, int64_t pagesMax = 0);
    ~T_Bibliotheque();
    T_Bibliotheque(const T_Bibliotheque&) = delete;
    T_Bibliotheque& operator=(const T_Bibliotheque&) = delete;

    // Usable: opened, and nothing has gone wrong since.
    bool ouverte() const { return db_ != nullptr; }
    // The first thing that went wrong; the library is then closed.
    const std::optional<T_ProblemeBibliotheque>& probleme() const { return probleme_; }
    const std::filesystem::path& fichier() const { return fichier_; }

    // A new game, with its moves so far; its id, or nothing on a problem.
    // `jouee` empty: now.
    std::optional<int64_t> ajouter(const T_PartieEnregistree& partie, std::string jouee = {});
    // The game's moves so far (one transaction); false on a problem.
    bool mettreAJour(int64_t id, const T_PartieEnregistree& partie);
    bool noterAnalyse(int64_t id, const T_ResumeAnalyse& resume);
    bool supprimer(std::span<const int64_t> ids);

    // Every game, oldest first; empty on a problem.
    std::vector<T_PartieGardee> parties();
    // The game's `.pelumar` text.
    std::optional<std::string> texte(int64_t id);

    // The exercises tried or kept, each once (table_exercices.cpp);
    // empty on a problem.
    std::vector<T_SuiviExercice> suivisExercices();
    bool noterExercice(const T_SuiviExercice& suivi);
    // The player's exercise rating; nothing before his first try.
    std::optional<T_CoteGlicko> coteExercices();
    bool noterCoteExercices(const T_CoteGlicko& cote);
    // Whether the person's own exercises have been looked for in game `id`
    // (once a game); nothing on a problem or for no such game.
    std::optional<bool> exercicesCherches(int64_t id);
    bool noterExercicesCherches(int64_t id);

private:
    bool ouvrir(Mode mode, int64_t pagesMax);
    bool migrer();
    bool echouer(int code);
    void mettreDeCote();
    bool executer(const char* sql);
    // Prepares `sql`, binds its parameters through `lier` and steps it to
    // the end, handing each row to `ligne`; false, the library closed by
    // echouer, on any error.
    bool requete(const char* sql, const std::function<void(sqlite3_stmt*)>& lier,
                 const std::function<void(sqlite3_stmt*)>& ligne = {});

    std::filesystem::path fichier_;
    Mode mode_ = Mode::Ecriture;
    sqlite3* db_ = nullptr;
    int32_t version_ = 0;
    std::optional<T_ProblemeBibliotheque> probleme_;
};

} // namespace pelumar
