// The library's file (opened and checked, set aside when damaged, its
// statements run) and its games' rows; the schema is in schema.cpp, the
// exercises' rows in table_exercices.cpp.
#include "jeu/bibliotheque/bibliotheque.h"

#include "jeu/bibliotheque/requete_sqlite.h"

#include <ctime>
#include <system_error>

namespace pelumar {

namespace {

using sqlite::lierTout;
using sqlite::Requete;
using sqlite::texteColonne;

// A side as three columns: 0 a person, 1 an exact level, 2 the master.
int genreCamp(const T_Camp& c) { return !c.ordinateur ? 0 : c.maitre ? 2 : 1; }

T_Camp campDe(int genre, int profondeur, int difficulte)
{
    if (genre == 0)
        return {};
    if (genre == 2)
        return {true, 0, -1, true};
    return {true, profondeur, difficulte};
}

int32_t campPersonneDe(const T_Camp& j1, const T_Camp& j2)
{
    if (j1.ordinateur != j2.ordinateur)
        return j1.ordinateur ? 2 : 1;
    return 0;
}

// The local time now, as strftime writes it with `format`.
std::string heureLocale(const char* format)
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char texte[32];
    std::strftime(texte, sizeof texte, format, &tm);
    return texte;
}

std::string maintenant() { return heureLocale("%Y-%m-%d %H:%M:%S"); }
std::string horodatage() { return heureLocale("%Y%m%d-%H%M%S"); }

// What the library keeps of a game's moves, worked out from them.
struct Deroulee {
    int resultat;
    int32_t kazan1, kazan2, coups;
    std::string texte;
};

Deroulee derouler(const T_PartieEnregistree& partie)
{
    const T_PartieRejouee rejouee = rejouerPartie(partie.trous);
    return {static_cast<int>(resultatPartie(rejouee)), rejouee.fin().GrainsJ1, rejouee.fin().GrainsJ2,
            static_cast<int32_t>(rejouee.trous.size()), ecrirePartie(partie)};
}

} // namespace

std::string messageBibliotheque(const T_ProblemeBibliotheque& p)
{
    const std::string nom = "«\u00A0" + p.fichier.string() + "\u00A0»";
    switch (p.genre) {
    case T_ProblemeBibliotheque::Genre::Inaccessible:
        return "La bibliothèque des parties " + nom
               + " ne peut pas être ouverte ni écrite\u00A0: le jeu continue sans garder les parties.";
    case T_ProblemeBibliotheque::Genre::Verrouillee:
        return "La bibliothèque des parties " + nom
               + " est occupée par un autre programme\u00A0: le jeu continue sans garder les parties.";
    case T_ProblemeBibliotheque::Genre::LectureSeule:
        return "La bibliothèque des parties " + nom
               + " est en lecture seule\u00A0: le jeu continue sans garder les parties.";
    case T_ProblemeBibliotheque::Genre::DisquePlein:
        return "Le disque est plein\u00A0: la bibliothèque des parties " + nom
               + " ne peut plus grandir. Les parties déjà gardées sont intactes\u00A0; le jeu continue sans garder "
                 "les suivantes.";
    case T_ProblemeBibliotheque::Genre::Endommagee:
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
    }
    return {};
}

T_Bibliotheque::T_Bibliotheque(std::filesystem::path fichier, Mode mode, int64_t pagesMax)
    : fichier_(std::move(fichier))
{
    ouvrir(mode, pagesMax);
}

T_Bibliotheque::~T_Bibliotheque() { sqlite3_close_v2(db_); }

bool T_Bibliotheque::executer(const char* sql)
{
    if (!db_)
        return false;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || echouer(code);
}

bool T_Bibliotheque::requete(const char* sql, const std::function<void(sqlite3_stmt*)>& lier,
                             const std::function<void(sqlite3_stmt*)>& ligne)
{
    if (!db_)
        return false;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    Requete r(s);
    if (c != SQLITE_OK)
        return echouer(c);
    if (lier)
        lier(s);
    while ((c = sqlite3_step(s)) == SQLITE_ROW)
        if (ligne)
            ligne(s);
    return c == SQLITE_DONE || echouer(c);
}

bool T_Bibliotheque::echouer(int code)
{
    using G = T_ProblemeBibliotheque::Genre;
    G genre;
    switch (code & 0xFF) {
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
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if (!probleme_) {
        probleme_ = T_ProblemeBibliotheque{genre, fichier_, {}};
        if (genre == G::Endommagee && mode_ == Mode::Ecriture)
            mettreDeCote();
    }
    return false;
}

// The damaged file and its journal go aside under a dated name beside it.
void T_Bibliotheque::mettreDeCote()
{
    namespace fs = std::filesystem;
    const std::string base = fichier_.stem().string() + "-endommagee-" + horodatage();
    fs::path cible;
    std::error_code e;
    for (int k = 1;; ++k) {
        std::string nom = base;
        if (k > 1)
            nom += '-' + std::to_string(k);
        nom += fichier_.extension().string();
        cible = fichier_.parent_path() / nom;
        if (!fs::exists(cible, e) && !fs::exists(cible.string() + "-wal", e))
            break;
    }
    fs::rename(fichier_, cible, e);
    if (e)
        return;
    probleme_->misDeCote = cible;
    for (const char* suffixe : {"-wal", "-shm"}) {
        const fs::path journal = fichier_.string() + suffixe;
        if (fs::exists(journal, e))
            fs::rename(journal, cible.string() + suffixe, e);
    }
}

bool T_Bibliotheque::ouvrir(Mode mode, int64_t pagesMax)
{
    mode_ = mode;
    std::error_code e;
    if (mode == Mode::Ecriture && !fichier_.parent_path().empty())
        std::filesystem::create_directories(fichier_.parent_path(), e);
    if (mode == Mode::Lecture && !std::filesystem::is_regular_file(fichier_, e)) {
        probleme_ = T_ProblemeBibliotheque{T_ProblemeBibliotheque::Genre::Inaccessible, fichier_, {}};
        return false;
    }
    const int drapeaux = mode == Mode::Ecriture ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int code = sqlite3_open_v2(fichier_.c_str(), &db_, drapeaux, nullptr);
    if (code != SQLITE_OK)
        return echouer(code);
    sqlite3_extended_result_codes(db_, 1);
    // A writer of another Pelumar holds the file for one move at most.
    sqlite3_busy_timeout(db_, 250);

    // Whose file it is, and which version: a file that is not SQLite at all
    // fails here.
    int32_t application = 0, tables = 0;
    if (!requete("SELECT (SELECT application_id FROM pragma_application_id),"
                 " (SELECT user_version FROM pragma_user_version),"
                 " (SELECT count(*) FROM sqlite_schema)",
                 {}, [&](sqlite3_stmt* s) {
                     application = sqlite3_column_int(s, 0);
                     version_ = sqlite3_column_int(s, 1);
                     tables = sqlite3_column_int(s, 2);
                 }))
        return false;
    const bool neuve = application == 0 && version_ == 0 && tables == 0;
    if (!neuve && application != IdentifiantBibliotheque) {
        probleme_ = T_ProblemeBibliotheque{T_ProblemeBibliotheque::Genre::Etrangere, fichier_, {}};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    if (version_ > VersionBibliotheque) {
        probleme_ = T_ProblemeBibliotheque{T_ProblemeBibliotheque::Genre::TropRecente, fichier_, {}};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    if (neuve && mode == Mode::Lecture) {
        probleme_ = T_ProblemeBibliotheque{T_ProblemeBibliotheque::Genre::Etrangere, fichier_, {}};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    // A damaged page that the header does not show.
    if (!neuve) {
        std::string verdict;
        if (!requete("PRAGMA quick_check(1)", {}, [&](sqlite3_stmt* s) { verdict = texteColonne(s, 0); }))
            return false;
        if (verdict != "ok")
            return echouer(SQLITE_CORRUPT);
    }
    if (mode == Mode::Lecture)
        return true;
    if (sqlite3_db_readonly(db_, "main") == 1)
        return echouer(SQLITE_READONLY);
    if (pagesMax > 0 && !executer(("PRAGMA max_page_count = " + std::to_string(pagesMax)).c_str()))
        return false;
    // WAL with full syncs: a committed move survives a kill and a power cut.
    return executer("PRAGMA journal_mode = WAL") && executer("PRAGMA synchronous = FULL") && migrer();
}

std::optional<int64_t> T_Bibliotheque::ajouter(const T_PartieEnregistree& partie, std::string jouee)
{
    if (!db_)
        return std::nullopt;
    const Deroulee d = derouler(partie);
    if (jouee.empty())
        jouee = maintenant();
    const bool fait = requete(
        "INSERT INTO parties(jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre, j2_profondeur, j2_difficulte,"
        " camp_personne, resultat, kazan1, kazan2, coups, texte) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)",
        [&](sqlite3_stmt* s) {
            const T_Camp &j1 = partie.joueur1, &j2 = partie.joueur2;
            lierTout(s, jouee, genreCamp(j1), j1.profondeur, j1.difficulte, genreCamp(j2), j2.profondeur, j2.difficulte,
                     campPersonneDe(j1, j2), d.resultat, d.kazan1, d.kazan2, d.coups, d.texte);
        });
    if (!fait)
        return std::nullopt;
    return sqlite3_last_insert_rowid(db_);
}

bool T_Bibliotheque::mettreAJour(int64_t id, const T_PartieEnregistree& partie)
{
    if (!db_)
        return false;
    const Deroulee d = derouler(partie);
    return requete("UPDATE parties SET resultat=?, kazan1=?, kazan2=?, coups=?, texte=? WHERE id=?",
                   [&](sqlite3_stmt* s) { lierTout(s, d.resultat, d.kazan1, d.kazan2, d.coups, d.texte, id); });
}

bool T_Bibliotheque::noterAnalyse(int64_t id, const T_ResumeAnalyse& a)
{
    if (!db_)
        return false;
    const std::string phases =
        std::to_string(a.phases[0]) + " " + std::to_string(a.phases[1]) + " " + std::to_string(a.phases[2]);
    return requete(
        "UPDATE parties SET perte1=?, perte2=?, erreurs1=?, erreurs2=?, phases=?, reglage_analyse=? WHERE id=?",
        [&](sqlite3_stmt* s) {
            lierTout(s, a.perteMoyenne[0], a.perteMoyenne[1], a.erreurs[0], a.erreurs[1], phases, a.reglage, id);
        });
}

bool T_Bibliotheque::supprimer(std::span<const int64_t> ids)
{
    if (!db_ || !executer("BEGIN IMMEDIATE"))
        return false;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(db_, "DELETE FROM parties WHERE id=?", -1, &s, nullptr);
    Requete r(s);
    for (size_t k = 0; c == SQLITE_OK && k < ids.size(); ++k) {
        sqlite3_bind_int64(s, 1, ids[k]);
        c = sqlite3_step(s) == SQLITE_DONE ? sqlite3_reset(s) : sqlite3_errcode(db_);
    }
    if (c != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return echouer(c);
    }
    return executer("COMMIT");
}

std::vector<T_PartieGardee> T_Bibliotheque::parties()
{
    std::vector<T_PartieGardee> liste;
    if (!db_)
        return liste;
    // A version-1 file, read without migrating, has no analysis yet.
    const std::string analyse = version_ >= 2 ? "perte1, perte2, erreurs1, erreurs2, phases, reglage_analyse"
                                              : "NULL, NULL, NULL, NULL, NULL, NULL";
    const std::string sql = "SELECT id, jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre, j2_profondeur,"
                            " j2_difficulte, camp_personne, resultat, kazan1, kazan2, coups, "
                            + analyse + " FROM parties ORDER BY id";
    const bool lue = requete(sql.c_str(), {}, [&](sqlite3_stmt* s) {
        T_PartieGardee p;
        p.id = sqlite3_column_int64(s, 0);
        p.jouee = texteColonne(s, 1);
        p.joueur1 = campDe(sqlite3_column_int(s, 2), sqlite3_column_int(s, 3), sqlite3_column_int(s, 4));
        p.joueur2 = campDe(sqlite3_column_int(s, 5), sqlite3_column_int(s, 6), sqlite3_column_int(s, 7));
        p.campPersonne = sqlite3_column_int(s, 8);
        const int resultat = sqlite3_column_int(s, 9);
        p.resultat = resultat >= 0 && resultat <= 3 ? static_cast<T_Resultat>(resultat) : T_Resultat::EnCours;
        p.kazan1 = sqlite3_column_int(s, 10);
        p.kazan2 = sqlite3_column_int(s, 11);
        p.coups = sqlite3_column_int(s, 12);
        if (sqlite3_column_type(s, 13) != SQLITE_NULL) {
            T_ResumeAnalyse a;
            a.perteMoyenne = {sqlite3_column_double(s, 13), sqlite3_column_double(s, 14)};
            a.erreurs = {sqlite3_column_int(s, 15), sqlite3_column_int(s, 16)};
            std::sscanf(texteColonne(s, 17).c_str(), "%d %d %d", &a.phases[0], &a.phases[1], &a.phases[2]);
            a.reglage = texteColonne(s, 18);
            p.analyse = std::move(a);
        }
        liste.push_back(std::move(p));
    });
    if (!lue)
        liste.clear();
    return liste;
}

std::optional<std::string> T_Bibliotheque::texte(int64_t id)
{
    std::optional<std::string> texte;
    requete(
        "SELECT texte FROM parties WHERE id=?", [&](sqlite3_stmt* s) { lierTout(s, id); },
        [&](sqlite3_stmt* s) { texte = texteColonne(s, 0); });
    return texte;
}

} // namespace pelumar
