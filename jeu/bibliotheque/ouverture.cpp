// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's file opened: hardened as SQLite advises for a file from
// anywhere, looked at (whose, which version, exactly its schema, its
// pages), and made or migrated under one write lock; what goes wrong is
// dealt with by echouer (bibliotheque.cpp).
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/lignes.h"
#include "jeu/bibliotheque/requete_sqlite.h"

#include <mutex>
#include <system_error>

namespace pelumar {

namespace {

// No value a Pelumar library holds is longer than a saved game's text: a
// row over it is not loaded, nor is any value a statement would make.
constexpr int LongueurMax = static_cast<int>(lignes::OctetsTexteMax) + (64 << 10);
// What SQLite may take of memory, across the program: far above what any
// statement on a library needs.
constexpr int64_t MemoireMax = int64_t{512} << 20;

// How long a statement waits for another Pelumar's write lock, in ms: a
// writer holds the file for one move at most, but making or migrating it
// may take longer.
constexpr int AttenteCoup = 250;
constexpr int AttenteOuverture = 2000;

// `fichier` as an SQLite URI that reads it without locking, nor making a
// WAL or shared-memory file beside it.
std::string uriImmuable(const std::filesystem::path& fichier)
{
    static const char* const Hexa = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : fichier.string()) {
        const bool simple = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (simple || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += {'%', Hexa[c >> 4], Hexa[c & 15]};
    }
    return uri + "?immutable=1";
}

} // namespace

// SQLite's own advice for a file from anywhere: no trigger nor view, an
// untrusted schema, sizes and the work of each statement bounded, temporary
// storage in memory, every page's cells checked as they are read.
void T_Bibliotheque::durcir()
{
    static std::once_flag memoire;
    std::call_once(memoire, [] { sqlite3_hard_heap_limit64(MemoireMax); });
    sqlite3_extended_result_codes(db_, 1);
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                             SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION})
        sqlite3_db_config(db_, option, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    const std::pair<int, int> limites[] = {
        {SQLITE_LIMIT_LENGTH, LongueurMax}, {SQLITE_LIMIT_SQL_LENGTH, 100000}, {SQLITE_LIMIT_COLUMN, 100},
        {SQLITE_LIMIT_EXPR_DEPTH, 100},     {SQLITE_LIMIT_COMPOUND_SELECT, 3}, {SQLITE_LIMIT_VDBE_OP, 100000},
        {SQLITE_LIMIT_FUNCTION_ARG, 8},     {SQLITE_LIMIT_ATTACHED, 0},        {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100},
        {SQLITE_LIMIT_VARIABLE_NUMBER, 32}, {SQLITE_LIMIT_TRIGGER_DEPTH, 1},   {SQLITE_LIMIT_WORKER_THREADS, 0},
    };
    for (const auto& [limite, valeur] : limites)
        sqlite3_limit(db_, limite, valeur);
    sqlite3_progress_handler(
        db_, PasParAppel, [](void* b) { return --static_cast<T_Bibliotheque*>(b)->pasRestants_ < 0 ? 1 : 0; }, this);
    sqlite3_busy_timeout(db_, AttenteCoup);
}

bool T_Bibliotheque::ouvrir(T_ConditionsFichier conditions)
{
    namespace fs = std::filesystem;
    std::error_code e;
    if (mode_ == Mode::Ecriture && !fichier_.parent_path().empty())
        fs::create_directories(fichier_.parent_path(), e);
    if (mode_ == Mode::Lecture && !fs::is_regular_file(fichier_, e)) {
        probleme_ = T_ProblemeBibliotheque{T_ProblemeBibliotheque::Genre::Inaccessible, fichier_, {}};
        return false;
    }
    int code = SQLITE_OK;
    if (mode_ == Mode::Lecture) {
        // A writer's WAL (another connection's, or one left by a kill) is
        // read through SQLite's locks; without one the file is whole, and
        // read alone, so that nothing is made beside a file that may not be
        // ours to write.
        const bool journal = fs::exists(fichier_.string() + "-wal", e);
        code = journal ? sqlite3_open_v2(fichier_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr)
                       : sqlite3_open_v2(uriImmuable(fichier_).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                         nullptr);
    } else {
        code = sqlite3_open_v2(
            fichier_.c_str(), &db_,
            conditions.lectureSeule ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    if (code != SQLITE_OK)
        return echouer(code);
    // A file this user may not write is opened read-only by SQLite: it is
    // left before anything is read, which would make a WAL beside it.
    if (mode_ == Mode::Ecriture && sqlite3_db_readonly(db_, "main") == 1) {
        fermer(T_ProblemeBibliotheque::Genre::LectureSeule);
        return false;
    }
    durcir();
    if (conditions.pagesMax > 0
        && !executer(("PRAGMA max_page_count = " + std::to_string(conditions.pagesMax)).c_str()))
        return false;
    return executer("PRAGMA trusted_schema = OFF; PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0;"
                    " PRAGMA temp_store = MEMORY")
           && pret();
}

bool T_Bibliotheque::pret()
{
    if (pret_)
        return true;
    if (!db_)
        return false;
    // Another Pelumar may be making or migrating the file: that takes
    // longer than a move.
    enExamen_ = true;
    sqlite3_busy_timeout(db_, AttenteOuverture);
    struct Fin {
        T_Bibliotheque& b;
        ~Fin()
        {
            b.enExamen_ = false;
            if (b.db_)
                sqlite3_busy_timeout(b.db_, AttenteCoup);
        }
    } fin{*this};
    // A first look, in one reading: whose file, which version, its schema,
    // its pages. Nothing is written to a file that is not ours.
    bool neuve = false;
    if (!executer("BEGIN") || !examiner(neuve))
        return false;
    if (!neuve) {
        std::optional<std::string> verdict;
        // A row out of its CHECK ranges is no damage to the file: the
        // reading leaves it out.
        if (!executer("PRAGMA ignore_check_constraints = ON")
            || !requete("PRAGMA quick_check(1)", {}, [&](sqlite3_stmt* s) { verdict = sqlite::texte(s, 0, 1000); }))
            return false;
        if (verdict != "ok")
            return echouer(SQLITE_CORRUPT);
        if (!executer("PRAGMA ignore_check_constraints = OFF"))
            return false;
    }
    if (!executer("COMMIT"))
        return false;
    if (mode_ == Mode::Lecture) {
        if (neuve) {
            fermer(T_ProblemeBibliotheque::Genre::Etrangere);
            return false;
        }
        return pret_ = true;
    }
    // Made or migrated under the write lock, from the version read again
    // there: another Pelumar may have done it meanwhile. A migration that
    // fails leaves the file as it was.
    if (neuve || version_ < VersionBibliotheque) {
        if (!executer("BEGIN IMMEDIATE") || !examiner(neuve))
            return false;
        if (version_ < VersionBibliotheque && !migrer())
            return false;
        if (!executer("COMMIT"))
            return false;
    }
    // WAL with full syncs: a committed move survives a kill and a power cut.
    return executer("PRAGMA journal_mode = WAL") && executer("PRAGMA synchronous = FULL") && (pret_ = true);
}

} // namespace pelumar
