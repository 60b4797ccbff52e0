// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's statements run, its problems dealt with (a damaged file
// set aside), and its games' rows; the file's opening is in ouverture.cpp,
// the schema in schema.cpp, the rows' checks in lignes.cpp, the exercises'
// rows in table_exercices.cpp.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/lignes.h"
#include "jeu/bibliotheque/requete_sqlite.h"

#include <ctime>
#include <system_error>

namespace pelumar {

namespace {

using lignes::campPersonneDe;
using lignes::genreCamp;
using sqlite::lierTout;
using sqlite::Requete;

// The local time now, as strftime writes it with `format`.
std::string heureLocale(const char* format)
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Room for the longest text asked of it: "%Y-%m-%d %H:%M:%S" writes 19 characters and the
    // final zero. strftime leaves the buffer's contents unspecified when a format does not fit, so
    // a longer one needs a larger buffer.
    char texte[32];
    std::strftime(texte, sizeof texte, format, &tm);
    return texte;
}

std::string maintenant() { return heureLocale("%Y-%m-%d %H:%M:%S"); }
// No space or colon here, unlike maintenant(), because this text goes into a file name in
// mettreDeCote.
std::string horodatage() { return heureLocale("%Y%m%d-%H%M%S"); }

// What the library keeps of a game's moves, worked out from them.
struct Deroulee {
    int resultat;
    int32_t kazan1, kazan2, coups;
    std::string texte;
};

// Replays the moves so that the result, the stores and the count come from the rules and not from
// the caller. ajouter, mettreAJour and contient all go through here, which is what lets contient
// find a game by comparing texts.
Deroulee derouler(const T_PartieEnregistree& partie)
{
    const T_PartieRejouee rejouee = rejouerPartie(partie.trous);
    // The values follow the order of Deroulee's fields. The result is stored in the file as the
    // enumerator's number, so renumbering that enum would change the meaning of rows already
    // written.
    return {static_cast<int>(resultatPartie(rejouee)), rejouee.fin().GrainsJ1, rejouee.fin().GrainsJ2,
            static_cast<int32_t>(rejouee.trous.size()), ecrirePartie(partie)};
}

} // namespace

// The two genres after which echouer can keep the connection and let a later write try again; it
// closes the library on the others.
bool passager(T_ProblemeBibliotheque::Genre genre)
{
    return genre == T_ProblemeBibliotheque::Genre::Verrouillee || genre == T_ProblemeBibliotheque::Genre::DisquePlein;
}

std::string messageBibliotheque(const T_ProblemeBibliotheque& p)
{
    const std::string nom = "«\u00A0" + p.fichier.string() + "\u00A0»";
    switch (p.genre) {
    case T_ProblemeBibliotheque::Genre::Inaccessible:
        return "La bibliothèque des parties " + nom
               + " ne peut pas être ouverte ni écrite\u00A0: le jeu continue sans garder les parties.";
    case T_ProblemeBibliotheque::Genre::Verrouillee:
        return "La bibliothèque des parties " + nom
               + " est occupée par un autre programme\u00A0: la partie en cours attend, gardée en mémoire, et y "
                 "sera écrite dès qu'elle se libère.";
    case T_ProblemeBibliotheque::Genre::LectureSeule:
        return "La bibliothèque des parties " + nom
               + " est en lecture seule\u00A0: ses parties restent visibles, et le jeu continue sans garder les "
                 "nouvelles.";
    case T_ProblemeBibliotheque::Genre::DisquePlein:
        return "Le disque est plein\u00A0: la bibliothèque des parties " + nom
               + " ne peut plus grandir. Les parties déjà gardées sont intactes\u00A0; la partie en cours attend, "
                 "gardée en mémoire, et y sera écrite dès qu'il y aura de la place.";
    case T_ProblemeBibliotheque::Genre::Endommagee:
        // mettreDeCote fills misDeCote only once the rename has succeeded, so an empty path means
        // that the file is still in its place.
        if (p.misDeCote.empty())
            return "La bibliothèque des parties " + nom
                   + " est endommagée et n'a pas pu être mise de côté\u00A0: elle est laissée telle quelle, et le "
                     "jeu continue sans garder les parties.";
        return "La bibliothèque des parties " + nom + " est endommagée. Elle a été mise de côté sous le nom «\u00A0"
               + p.misDeCote.filename().string()
               + "\u00A0», sans rien effacer. Le jeu continue sans garder les parties\u00A0; une nouvelle "
                 "bibliothèque commencera au prochain lancement.";
    case T_ProblemeBibliotheque::Genre::TropRecente:
        return "La bibliothèque des parties " + nom
               + " vient d'une version plus récente de Pelumar\u00A0: elle est laissée intacte, et le jeu continue "
                 "sans garder les parties.";
    case T_ProblemeBibliotheque::Genre::Etrangere:
        return "Le fichier " + nom
               + " n'est pas une bibliothèque de parties de Pelumar\u00A0: il est laissé intact, et le jeu continue "
                 "sans garder les parties.";
    case T_ProblemeBibliotheque::Genre::PartiesIllisibles:
        return "La bibliothèque des parties " + nom + " contient " + std::to_string(p.illisibles)
               + (p.illisibles > 1 ? " lignes illisibles, qu'aucun Pelumar n'a écrites"
                                   : " ligne illisible, qu'aucun Pelumar n'a écrite")
               + "\u00A0: elle est laissée intacte, et le jeu continue sans garder les parties.";
    }
    // The switch has no default, so a compiler can warn when a new genre has no message; this line
    // serves a value outside those listed.
    return {};
}

std::string messageReprise(const T_ProblemeBibliotheque& p)
{
    const std::string nom = "«\u00A0" + p.fichier.string() + "\u00A0»";
    // Meant for the genres passager accepts: whatever is not a full disk gets the text of a lock
    // that has ended.
    if (p.genre == T_ProblemeBibliotheque::Genre::DisquePlein)
        return "Il y a de nouveau de la place\u00A0: la bibliothèque des parties " + nom
               + " garde de nouveau les parties, celle en cours comprise.";
    return "La bibliothèque des parties " + nom
           + " s'est libérée\u00A0: elle garde de nouveau les parties, celle en cours comprise.";
}

T_Bibliotheque::T_Bibliotheque(std::filesystem::path fichier, Mode mode, T_ConditionsFichier conditions)
    : fichier_(std::move(fichier)), mode_(mode)
{
    ouvrir(conditions);
}

// After fermer, db_ is null, and sqlite3_close_v2 does nothing with a null pointer.
T_Bibliotheque::~T_Bibliotheque() { sqlite3_close_v2(db_); }

bool T_Bibliotheque::executer(const char* sql)
{
    if (!db_)
        return false;
    pasRestants_ = AppelsMax;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    // echouer returns false on all its paths, so the expression both deals with the problem and
    // gives the result. requete ends in the same way.
    return code == SQLITE_OK || echouer(code);
}

bool T_Bibliotheque::requete(const char* sql, const std::function<void(sqlite3_stmt*)>& lier,
                             const std::function<void(sqlite3_stmt*)>& ligne)
{
    if (!enExamen_ && !pret())
        return false;
    pasRestants_ = AppelsMax;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c);
    if (lier)
        lier(s);
    // Rows are handed over as they are read. When a later step fails, the caller has already
    // received the earlier ones, and the false returned is what tells it that the reading is
    // incomplete.
    while ((c = sqlite3_step(s)) == SQLITE_ROW)
        if (ligne)
            ligne(s);
    return c == SQLITE_DONE || echouer(c);
}

bool T_Bibliotheque::ecrire(const char* sql, const std::function<void(sqlite3_stmt*)>& lier)
{
    if (!requete(sql, lier))
        return false;
    // A write that went through shows that the lock or the full disk is over. requete does not
    // clear this itself, since a reading can succeed while the disk is still full.
    contretemps_.reset();
    return true;
}

bool T_Bibliotheque::echouer(int code)
{
    using G = T_ProblemeBibliotheque::Genre;
    G genre;
    // SQLite's extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xFF gives 5, SQLITE_BUSY, hence Verrouillee.
    switch (code & 0xFF) {
    case SQLITE_TOOBIG:
        // A value over the length limit: what was being read is left out,
        // and the rest of the file stays in use.
        return false;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        genre = G::Verrouillee;
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        genre = G::LectureSeule;
        break;
    case SQLITE_FULL:
        genre = G::DisquePlein;
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        genre = G::Endommagee;
        break;
    default:
        genre = G::Inaccessible;
        break;
    }
    // A writer's lock and a full disk pass: the connection stays, and the
    // next write tries again. A reading is made once.
    if (passager(genre) && mode_ == Mode::Ecriture && db_) {
        // Autocommit is off while a transaction is open, as between supprimer's BEGIN and COMMIT.
        // SQLite may already have rolled back by itself on some errors, hence the test.
        // sqlite3_exec is called directly because going through executer would come back here if
        // the ROLLBACK failed.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        contretemps_ = T_ProblemeBibliotheque{genre, fichier_, {}};
        return false;
    }
    // Reached for lasting problems, and also for a lock or a full disk when the mode is not
    // Ecriture.
    fermer(genre);
    return false;
}

void T_Bibliotheque::fermer(T_ProblemeBibliotheque::Genre genre)
{
    // echouer can be called by requete while its statement still exists. sqlite3_close_v2 accepts
    // that and frees the connection once the last statement is finalized, where sqlite3_close
    // would refuse with SQLITE_BUSY.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    pret_ = false;
    contretemps_.reset();
    // The first problem is the one kept; a later call leaves it as it is. It must be filled in
    // before mettreDeCote, which writes the new name into it.
    if (!probleme_) {
        probleme_ = T_ProblemeBibliotheque{genre, fichier_, {}};
        if (genre == T_ProblemeBibliotheque::Genre::Endommagee && mode_ == Mode::Ecriture)
            mettreDeCote();
    }
}

// The damaged file and its journal go aside under a dated name beside it.
void T_Bibliotheque::mettreDeCote()
{
    namespace fs = std::filesystem;
    const std::string base = fichier_.stem().string() + "-endommagee-" + horodatage();
    fs::path cible;
    std::error_code e;
    // The first name tried has no number, the following ones end in -2, -3 and so on, before the
    // extension.
    for (int k = 1;; ++k) {
        std::string nom = base;
        if (k > 1)
            nom += '-' + std::to_string(k);
        nom += fichier_.extension().string();
        cible = fichier_.parent_path() / nom;
        // The name must be free of a journal too: SQLite would take a "-wal" file already there
        // for the journal of the database moved beside it. An error from exists counts as absent,
        // so it ends the loop.
        if (!fs::exists(cible, e) && !fs::exists(cible.string() + "-wal", e))
            break;
    }
    // The database goes first: if it cannot be renamed, its journals are not touched and stay
    // beside it under matching names.
    fs::rename(fichier_, cible, e);
    if (e)
        return;
    probleme_->misDeCote = cible;
    // SQLite looks for the journal under the database's full name, extension included, followed by
    // the suffix. Recent writes may exist only in the "-wal" file, so it has to follow the
    // database under the new name.
    for (const char* suffixe : {"-wal", "-shm"}) {
        const fs::path journal = fichier_.string() + suffixe;
        if (fs::exists(journal, e))
            fs::rename(journal, cible.string() + suffixe, e);
    }
}

std::optional<int64_t> T_Bibliotheque::ajouter(const T_PartieEnregistree& partie, std::string jouee)
{
    if (jouee.empty())
        jouee = maintenant();
    // An empty time has become the present one; a given time that heureEcrite refuses adds
    // nothing, and no problem is recorded.
    if (!lignes::heureEcrite(jouee))
        return std::nullopt;
    const Deroulee d = derouler(partie);
    const bool fait = ecrire(
        "INSERT INTO parties(jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre, j2_profondeur, j2_difficulte,"
        " camp_personne, resultat, kazan1, kazan2, coups, texte) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)",
        [&](sqlite3_stmt* s) {
            const T_Camp &j1 = partie.joueur1, &j2 = partie.joueur2;
            // The thirteen values are bound by position, so their order must stay that of the
            // columns named in the INSERT.
            lierTout(s, jouee, genreCamp(j1), j1.profondeur, j1.difficulte, genreCamp(j2), j2.profondeur, j2.difficulte,
                     campPersonneDe(j1, j2), d.resultat, d.kazan1, d.kazan2, d.coups, d.texte);
        });
    if (!fait)
        return std::nullopt;
    // The rowid belongs to this connection's latest INSERT, so it must be read before another one
    // runs.
    return sqlite3_last_insert_rowid(db_);
}

// The time, the players and the person's side stay as ajouter wrote them. An id that no row has
// changes nothing and still returns true, since the statement itself succeeds.
bool T_Bibliotheque::mettreAJour(int64_t id, const T_PartieEnregistree& partie)
{
    const Deroulee d = derouler(partie);
    return ecrire("UPDATE parties SET resultat=?, kazan1=?, kazan2=?, coups=?, texte=? WHERE id=?",
                  [&](sqlite3_stmt* s) { lierTout(s, d.resultat, d.kazan1, d.kazan2, d.coups, d.texte, id); });
}

bool T_Bibliotheque::noterAnalyse(int64_t id, const T_ResumeAnalyse& a)
{
    // The three phases share one text column, separated by spaces: 2, 0 and 5 are written "2 0 5".
    // Elsewhere in the summary, index 0 goes to player 1's columns and index 1 to player 2's.
    const std::string phases =
        std::to_string(a.phases[0]) + " " + std::to_string(a.phases[1]) + " " + std::to_string(a.phases[2]);
    return ecrire(
        "UPDATE parties SET perte1=?, perte2=?, erreurs1=?, erreurs2=?, phases=?, reglage_analyse=? WHERE id=?",
        [&](sqlite3_stmt* s) {
            lierTout(s, a.perteMoyenne[0], a.perteMoyenne[1], a.erreurs[0], a.erreurs[1], phases, a.reglage, id);
        });
}

bool T_Bibliotheque::supprimer(std::span<const int64_t> ids)
{
    // IMMEDIATE takes the write lock at once, so another writer is met before anything is deleted.
    // The transaction makes both tables change together or not at all.
    if (!pret() || !executer("BEGIN IMMEDIATE"))
        return false;
    pasRestants_ = AppelsMax;
    int c = SQLITE_OK;
    // A game goes with its mistakes to look at again.
    for (const char* sql : {"DELETE FROM parties WHERE id=?", "DELETE FROM a_revoir WHERE partie=?"}) {
        sqlite3_stmt* s = nullptr;
        if (c == SQLITE_OK)
            c = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        Requete r(s);
        for (size_t k = 0; c == SQLITE_OK && k < ids.size(); ++k) {
            sqlite3_bind_int64(s, 1, ids[k]);
            // The statement must be reset before the next id can be bound to it. The first failure
            // stays in `c`, which stops this loop and keeps the second DELETE from being prepared.
            c = sqlite3_step(s) == SQLITE_DONE ? sqlite3_reset(s) : sqlite3_errcode(db_);
        }
    }
    // For a lock or a full disk in writing mode, echouer also rolls back, so the games already
    // deleted in this call come back.
    if (c != SQLITE_OK)
        return echouer(c);
    if (!executer("COMMIT"))
        return false;
    // These statements do not go through ecrire, so the passing problem is cleared here, once the
    // COMMIT has succeeded.
    contretemps_.reset();
    return true;
}

// Empty means that the library could not be read, which a caller must not take for false, the game
// being absent.
std::optional<bool> T_Bibliotheque::contient(const T_PartieEnregistree& partie)
{
    if (!pret())
        return std::nullopt;
    pasRestants_ = AppelsMax;
    const Deroulee d = derouler(partie);
    bool trouvee = false;
    // Kept apart from illisibles_, which holds the count of the last parties() and must not change
    // because of a search.
    int64_t sautees = 0;
    // The text is loaded only for the games of as many moves.
    const int code = lignes::parcourirParties(
        db_, "parties", "id, CASE WHEN coups = ?2 THEN texte END", [&](sqlite3_stmt* s) { lierTout(s, 0, d.coups); },
        [&](sqlite3_stmt* s) { trouvee = trouvee || sqlite::texte(s, 1, lignes::OctetsTexteMax) == d.texte; }, sautees);
    if (code != SQLITE_DONE) {
        echouer(code);
        return std::nullopt;
    }
    return trouvee;
}

std::vector<T_PartieGardee> T_Bibliotheque::parties()
{
    std::vector<T_PartieGardee> liste;
    // Counted afresh at each call, both by the walk, which receives it as its last argument, and
    // by the callback for a row that lirePartieGardee refuses.
    illisibles_ = 0;
    if (!pret())
        return liste;
    pasRestants_ = AppelsMax;
    const int code = lignes::parcourirParties(
        db_, "parties", lignes::colonnesParties(version_), {},
        [&](sqlite3_stmt* s) {
            if (auto p = lignes::lirePartieGardee(s))
                liste.push_back(std::move(*p));
            else
                ++illisibles_;
        },
        illisibles_);
    if (code != SQLITE_DONE) {
        echouer(code);
        // A walk that fails midway gives an empty list, not the games read so far, and the partial
        // count of unreadable rows goes with it.
        liste.clear();
        illisibles_ = 0;
    }
    return liste;
}

std::optional<std::string> T_Bibliotheque::texte(int64_t id)
{
    std::optional<std::string> texte;
    // The result is not tested: when no row is delivered, for an unknown id or a failure, `texte`
    // simply stays empty.
    requete(
        "SELECT texte FROM parties WHERE id=?", [&](sqlite3_stmt* s) { lierTout(s, id); },
        [&](sqlite3_stmt* s) { texte = sqlite::texte(s, 0, lignes::OctetsTexteMax); });
    return texte;
}

} // namespace pelumar
