// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/bibliotheque/lignes.h"

#include "jeu/bibliotheque/requete_sqlite.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/exercices/a_revoir.h"
#include "jeu/exercices/entrainement.h"
#include "rules/jouer.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace pelumar::lignes {

namespace {

using sqlite::entier;
using sqlite::reel;

// A text the windows may show as it is: UTF-8, with nothing that hides or
// reorders what it says.
bool texteSain(std::string_view t)
{
    // Goes character by character, not byte by byte. A length of 0 must be refused before the step
    // forward, or the loop would never end.
    for (size_t i = 0; i < t.size();) {
        const size_t n = caractereUtf8(t.substr(i));
        if (n == 0 || caractereTrompeur(t.substr(i), n))
            return false;
        i += n;
    }
    return true;
}

std::optional<std::string> texteSainColonne(sqlite3_stmt* s, int colonne, size_t octetsMax)
{
    std::optional<std::string> t = sqlite::texte(s, colonne, octetsMax);
    return t && texteSain(*t) ? t : std::nullopt;
}

// A side from its three columns: a person and the master have no setting
// (0 and -1, as written); an exact level has the depth and difficulty a
// saved game may give (0 and -1 when it gave none).
std::optional<T_Camp> camp(sqlite3_stmt* s, int colonne)
{
    // The range checks come first, so that the narrowing casts below cannot lose anything.
    const auto genre = entier(s, colonne, 0, 2);
    const auto profondeur = entier(s, colonne + 1, 0, 99);
    const auto difficulte = entier(s, colonne + 2, -1, 100);
    if (!genre || !profondeur || !difficulte)
        return std::nullopt;
    // Only an exact level (1) may carry a setting: a person's row with depth 5 is refused, not
    // read without its depth.
    if (*genre != 1 && (*profondeur != 0 || *difficulte != -1))
        return std::nullopt;
    if (*genre == 0)
        return T_Camp{};
    if (*genre == 2)
        return T_Camp{true, 0, -1, true};
    return T_Camp{true, static_cast<int32_t>(*profondeur), static_cast<int32_t>(*difficulte)};
}

// "3 0 12": the person's mistakes in each phase, none more than the game's moves.
std::optional<std::array<int32_t, 3>> phasesDe(std::string_view t, int64_t coups)
{
    std::array<int32_t, 3> phases{};
    int64_t total = 0;
    const char* p = t.data();
    const char* const fin = t.data() + t.size();
    for (size_t k = 0; k < 3; ++k) {
        // Exactly one space between two numbers; the increment steps over it.
        if (k > 0 && (p == fin || *p++ != ' '))
            return std::nullopt;
        // Asking for a digit first rules out a sign, which from_chars would accept as a minus. A
        // leading zero is refused too: "0 3 1" passes, "03 0 1" does not, so three counts have a
        // single spelling.
        if (p == fin || *p < '0' || *p > '9' || (*p == '0' && p + 1 != fin && p[1] != ' '))
            return std::nullopt;
        // A number too large for 32 bits comes back as an error and refuses the text.
        const auto [suite, ec] = std::from_chars(p, fin, phases[k]);
        if (ec != std::errc() || phases[k] < 0)
            return std::nullopt;
        // Summed in 64 bits, where three 32-bit counts cannot overflow.
        total += phases[k];
        p = suite;
    }
    // Nothing may follow the third number. "3 0 12" adds up to 15, so it needs a game of at least
    // 15 moves.
    return p == fin && total <= coups ? std::optional(phases) : std::nullopt;
}

// Reads six columns in a row from `colonne`, in the order colonnesParties lists them. One bad
// value refuses the whole analysis, and with it the row in lirePartieGardee.
std::optional<T_ResumeAnalyse> analyseDe(sqlite3_stmt* s, int colonne, int64_t coups)
{
    const auto perte1 = reel(s, colonne, 0, GrainsTotal), perte2 = reel(s, colonne + 1, 0, GrainsTotal);
    const auto erreurs1 = entier(s, colonne + 2, 0, coups), erreurs2 = entier(s, colonne + 3, 0, coups);
    const auto phases = sqlite::texte(s, colonne + 4, 64);
    const auto reglage = texteSainColonne(s, colonne + 5, 200);
    if (!perte1 || !perte2 || !erreurs1 || !erreurs2 || !phases || !reglage)
        return std::nullopt;
    const auto parPhase = phasesDe(*phases, coups);
    if (!parPhase)
        return std::nullopt;
    T_ResumeAnalyse a;
    a.perteMoyenne = {*perte1, *perte2};
    a.erreurs = {static_cast<int32_t>(*erreurs1), static_cast<int32_t>(*erreurs2)};
    a.phases = *parPhase;
    a.reglage = *reglage;
    return a;
}

// Two digits within [min, max].
bool deuxChiffres(std::string_view t, int min, int max)
{
    if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9')
        return false;
    const int v = (t[0] - '0') * 10 + (t[1] - '0');
    return v >= min && v <= max;
}

} // namespace

// The numbers camp() reads back: 0 a person, 1 an exact level, 2 the master. They are stored in
// the rows, so changing one here would change what kept games mean.
int genreCamp(const T_Camp& c) { return !c.ordinateur ? 0 : c.maitre ? 2 : 1; }

// Two computers give 0 as well as two people: a side is named only when exactly one is a person.
int32_t campPersonneDe(const T_Camp& j1, const T_Camp& j2)
{
    if (j1.ordinateur != j2.ordinateur)
        return j1.ordinateur ? 2 : 1;
    return 0;
}

bool heureEcrite(std::string_view h)
{
    // The length is tested first, which makes the fixed positions below valid.
    if (h.size() != 19 || h[4] != '-' || h[7] != '-' || h[10] != ' ' || h[13] != ':' || h[16] != ':')
        return false;
    // dateEcrite is given the date with dots, so "2026-12-16" is passed as "2026.12.16".
    std::string date(h.substr(0, 10));
    date[4] = date[7] = '.';
    // Seconds go up to 60, which leaves room for a leap second.
    return dateEcrite(date) && deuxChiffres(h.substr(11, 2), 0, 23) && deuxChiffres(h.substr(14, 2), 0, 59)
           && deuxChiffres(h.substr(17, 2), 0, 60);
}

// The order is a contract with lirePartieGardee, which reads by index: the analysis at 13 to 18,
// the check of the text at 19. Before version 2 six NULLs stand in for the analysis, so the
// indexes hold and the game reads as not analysed.
std::string colonnesParties(int32_t version)
{
    // The text is not read, only checked: a text, of a saved game's size at
    // most (a longer one is over SQLite's limit, and the row is not
    // loaded), and no NUL in it.
    return std::string("id, jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre, j2_profondeur, j2_difficulte,"
                       " camp_personne, resultat, kazan1, kazan2, coups, ")
           + (version >= 2 ? "perte1, perte2, erreurs1, erreurs2, phases, reglage_analyse"
                           : "NULL, NULL, NULL, NULL, NULL, NULL")
           + ", typeof(texte) = 'text' AND length(CAST(texte AS BLOB)) <= " + std::to_string(OctetsTexteMax)
           + " AND instr(texte, char(0)) = 0";
}

// Expects the columns of colonnesParties, in that order. Beyond each value's own range, the values
// must agree: the person's side with the two camps, and the two stores together with the seeds in
// the game. Any failure refuses the row, and the caller gets nothing.
std::optional<T_PartieGardee> lirePartieGardee(sqlite3_stmt* s)
{
    const auto id = entier(s, 0, 1, std::numeric_limits<int64_t>::max());
    const auto jouee = sqlite::texte(s, 1, 19);
    const auto j1 = camp(s, 2), j2 = camp(s, 5);
    const auto campPersonne = entier(s, 8, 0, 2);
    const auto resultat = entier(s, 9, 0, 3);
    const auto kazan1 = entier(s, 10, 0, GrainsTotal), kazan2 = entier(s, 11, 0, GrainsTotal);
    const auto coups = entier(s, 12, 0, CoupsMax);
    // The range 1 to 1 accepts only a check that came out true.
    const auto texteSain = entier(s, 19, 1, 1);
    if (!texteSain || !id || !jouee || !heureEcrite(*jouee) || !j1 || !j2 || !campPersonne
        || *campPersonne != campPersonneDe(*j1, *j2) || !resultat || !kazan1 || !kazan2
        || *kazan1 + *kazan2 > GrainsTotal || !coups)
        return std::nullopt;
    T_PartieGardee p;
    p.id = *id;
    p.jouee = *jouee;
    p.joueur1 = *j1;
    p.joueur2 = *j2;
    p.campPersonne = static_cast<int32_t>(*campPersonne);
    p.resultat = static_cast<T_Resultat>(*resultat);
    p.kazan1 = static_cast<int32_t>(*kazan1);
    p.kazan2 = static_cast<int32_t>(*kazan2);
    p.coups = static_cast<int32_t>(*coups);
    // No analysis means all six columns NULL. If just some are, analyseDe is tried and the row
    // refused, so half an analysis never passes for none.
    bool sansAnalyse = true;
    for (int c = 13; c < 19; ++c)
        sansAnalyse = sansAnalyse && sqlite3_column_type(s, c) == SQLITE_NULL;
    if (!sansAnalyse) {
        p.analyse = analyseDe(s, 13, *coups);
        if (!p.analyse)
            return std::nullopt;
    }
    return p;
}

std::optional<T_SuiviExercice> lireSuivi(sqlite3_stmt* s)
{
    // The smallest positive normal double: as a lower bound it keeps zero and negative values out
    // of the deviation and the volatility, while the rating itself may be negative.
    constexpr double Infime = std::numeric_limits<double>::min();
    const auto cle = texteSainColonne(s, 0, 1024);
    const auto personnel = entier(s, 1, 0, 1);
    const auto cote = reel(s, 2, -1e5, 1e5), deviation = reel(s, 3, Infime, 1e4), volatilite = reel(s, 4, Infime, 10);
    const auto boite = entier(s, 5, -1, static_cast<int64_t>(JoursBoites.size()) - 1);
    const auto echeance = entier(s, 6, 0, std::numeric_limits<int64_t>::max());
    const auto essais = entier(s, 7, 0, std::numeric_limits<int32_t>::max());
    // Successes are bounded by the tries, so they can be checked only once the tries have been
    // read.
    const auto reussites = essais ? entier(s, 8, 0, *essais) : std::nullopt;
    // NULL is a valid answer here, an exercise tied to no game. It is told apart from a bad id,
    // since both leave `partie` empty and only the bad id refuses the row.
    const bool sansPartie = sqlite3_column_type(s, 9) == SQLITE_NULL;
    const auto partie = sansPartie ? std::nullopt : entier(s, 9, 1, std::numeric_limits<int64_t>::max());
    if (!cle || !personnel || !cote || !deviation || !volatilite || !boite || !echeance || !essais || !reussites
        || (!sansPartie && !partie))
        return std::nullopt;
    T_SuiviExercice e;
    e.cle = *cle;
    e.personnel = *personnel != 0;
    e.partie = partie;
    e.cote = {*cote, *deviation, *volatilite};
    e.boite = static_cast<int32_t>(*boite);
    e.echeance = *echeance;
    e.essais = static_cast<int32_t>(*essais);
    e.reussites = static_cast<int32_t>(*reussites);
    return e;
}

// Binds in the order lireSuivi reads. SQLite counts parameters from 1 but columns from 0, so the
// game is parameter 10 here and column 9 there.
void lierSuivi(sqlite3_stmt* s, const T_SuiviExercice& e)
{
    sqlite::lierTout(s, e.cle, e.personnel ? 1 : 0, e.cote.cote, e.cote.deviation, e.cote.volatilite, e.boite,
                     e.echeance, e.essais, e.reussites);
    if (e.partie)
        sqlite3_bind_int64(s, 10, *e.partie);
    else
        sqlite3_bind_null(s, 10);
}

// Checks in two stages: first each column's type and range, then whether the position, the
// judgement and the move played fit together. The row is refused if either stage fails.
std::optional<T_ARevoir> lireARevoir(sqlite3_stmt* s)
{
    const auto partie = entier(s, 0, 1, std::numeric_limits<int64_t>::max());
    const auto coup = entier(s, 1, 0, CoupsMax);
    const auto position = texteSainColonne(s, 2, 200);
    const auto joue = entier(s, 3, 1, NbTrous);
    const auto jugement = texteSainColonne(s, 4, 65536);
    const auto boite = entier(s, 5, -1, static_cast<int64_t>(JoursBoites.size()) - 1);
    const auto echeance = entier(s, 6, 0, std::numeric_limits<int64_t>::max());
    const auto essais = entier(s, 7, 0, std::numeric_limits<int32_t>::max());
    const auto reussites = essais ? entier(s, 8, 0, *essais) : std::nullopt;
    if (!partie || !coup || !position || !joue || !jugement || !boite || !echeance || !essais || !reussites)
        return std::nullopt;
    T_ARevoir a;
    a.partie = *partie;
    a.coup = static_cast<int32_t>(*coup);
    a.joue = static_cast<int32_t>(*joue);
    a.boite = static_cast<int32_t>(*boite);
    a.echeance = *echeance;
    a.essais = static_cast<int32_t>(*essais);
    a.reussites = static_cast<int32_t>(*reussites);
    // Both readers report bad text by throwing. Caught here, it costs this one row and not the
    // whole list.
    try {
        a.position = lirePositionEnJeu(*position);
        a.jugement = lireJugementEcrit(*jugement);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    // Each hole judged must be playable by the side to move in this position.
    for (const T_Verdict& v : a.jugement.coups)
        if (!jouerSilencieux(a.position, a.joueur(), v.trou))
            return std::nullopt;
    // The move the person made must be among those judged, or there would be no verdict on it to
    // show.
    if (!a.jugement.verdict(a.joue))
        return std::nullopt;
    return a;
}

// Hands each row to `ligne` in id order and steps over those too big for SQLite to load, adding
// them to `sautees`. Returns SQLITE_DONE at the end of the table, else the error that stopped it.
// `colonnes` must begin with the id, and ?1 is taken, so `lier` binds from ?2 on. `table` and
// `colonnes` go into the SQL as they are: they must be the program's own text.
int parcourirParties(sqlite3* db, const std::string& table, const std::string& colonnes,
                     const std::function<void(sqlite3_stmt*)>& lier, const std::function<void(sqlite3_stmt*)>& ligne,
                     int64_t& sautees)
{
    const std::string lire = "SELECT " + colonnes + " FROM " + table + " WHERE id > ?1 ORDER BY id";
    const std::string suivante = "SELECT id FROM " + table + " WHERE id > ?1 ORDER BY id LIMIT 1";
    sqlite3_stmt* s = nullptr;
    sqlite3_stmt* p = nullptr;
    int code = sqlite3_prepare_v2(db, lire.c_str(), -1, &s, nullptr);
    sqlite::Requete r(s);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(db, suivante.c_str(), -1, &p, nullptr);
    sqlite::Requete prochaine(p);
    if (code != SQLITE_OK)
        return code;
    // Bound once, before the loop: sqlite3_reset keeps the bindings, and only ?1 changes from one
    // pass to the next.
    if (lier)
        lier(s);
    int64_t apres = std::numeric_limits<int64_t>::min();
    for (;;) {
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, apres);
        while ((code = sqlite3_step(s)) == SQLITE_ROW) {
            // Noted before the row is handed over, so a restart resumes after the last row given
            // and repeats none.
            apres = sqlite3_column_int64(s, 0);
            ligne(s);
        }
        // The low byte is the primary result code, so an extended form of the error is recognised
        // too.
        if (code == SQLITE_DONE || (code & 0xFF) != SQLITE_TOOBIG)
            return code;
        // The next row's record is over SQLite's limit: its id, the key,
        // loads without it.
        sqlite3_reset(p);
        sqlite3_bind_int64(p, 1, apres);
        // With ids 4, 5 and 6 where 5 is too big, `apres` is 4 here: this finds 5, counts it, and
        // the next pass starts at 6.
        code = sqlite3_step(p);
        if (code != SQLITE_ROW)
            return code;
        apres = sqlite3_column_int64(p, 0);
        ++sautees;
    }
}

} // namespace pelumar::lignes
