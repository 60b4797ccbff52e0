// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/exercices/exercice.h"

#include "computer/choix.h"
#include "computer/coups.h"
#include "computer/plateaux.h"
#include "computer/racine_exacte.h"
#include "computer/recherche.h"
#include "jeu/analyse/analyse.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "rules/jouer.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace pelumar {

namespace {

bool arrete(const std::atomic<bool>* arret) { return arret && arret->load(std::memory_order_relaxed); }

T_TableauJeu jouer(const T_TableauJeu& jeu, int32_t joueur, int32_t trou, int32_t& gagne)
{
    bool bon = false;
    T_TableauJeu apres = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
    if (!bon)
        throw std::invalid_argument("hole " + std::to_string(trou) + " cannot be played");
    return apres;
}

int32_t kazan(const T_TableauJeu& jeu, int32_t joueur) { return joueur == 1 ? jeu.GrainsJ1 : jeu.GrainsJ2; }
int32_t tuzDe(const T_TableauJeu& jeu, int32_t joueur) { return joueur == 1 ? jeu.tuzPlayer1 : jeu.tuzPlayer2; }

// Two seeds or more taken by the mover's own move: a capture (a tuz passed
// on the way gives one seed a lap).
constexpr int32_t PriseMin = 2;

// What `joueur` could do on `jeu` if it were his turn: whether some move
// claims a tuz, and the most seeds a move takes.
struct Menace {
    bool tuz = false;
    int32_t prise = 0;
};

Menace menace(const T_TableauJeu& jeu, int32_t joueur)
{
    Menace m;
    pourChaqueCoup(jeu, joueur, [&](const CoupLegal& c) {
        m.tuz = m.tuz || (tuzDe(jeu, joueur) == PasDeTuz && tuzDe(c.jeu, joueur) != PasDeTuz);
        m.prise = std::max(m.prise, kazan(c.jeu, joueur) - kazan(jeu, joueur));
        return false;
    });
    return m;
}

} // namespace

std::optional<int32_t> profondeurTrouvee(const T_TableauJeu& jeu, int32_t joueur, int32_t trou, int32_t jusqua,
                                         TableTransposition& table, const std::atomic<bool>* arret, int fils)
{
    RacineExacte racine(jeu, joueur, table, arret, fils);
    int32_t k = 0;
    while (racine.trou(k) != trou)
        ++k;
    for (int32_t d = 1; d < jusqua; ++d) {
        const bool seul = racine.seulMeilleur(k, d);
        if (racine.arretee())
            return std::nullopt;
        if (seul)
            return d;
    }
    return jusqua;
}

namespace {

// The best hole of `joueur` on `jeu` at `plis`, the first in hole order
// among equals; 0 when the side has no move. Nothing when stopped.
std::optional<int32_t> meilleurTrou(const T_TableauJeu& jeu, int32_t joueur, int32_t plis, TableTransposition& table,
                                    const std::atomic<bool>* arret, int fils)
{
    RacineExacte racine(jeu, joueur, table, arret, fils);
    if (racine.nombre() == 0)
        return 0;
    // Shallower depths of the same parity order the moves.
    for (int32_t d = 2 - plis % 2; d < plis; d += 2)
        racine.meilleur(d);
    const int32_t k = racine.meilleur(plis).first;
    if (racine.arretee())
        return std::nullopt;
    return racine.trou(k);
}

// The bar every other move must stay at or below for the best, valued
// `meilleur`, to be the only good one: SeuilExercice seeds below it, or
// not above 0 when it wins by less (its line must then end the game won).
int32_t barreDesAutres(int32_t meilleur)
{
    return meilleur >= 1 && meilleur < SeuilExercice ? 0 : meilleur - SeuilExercice;
}

// Whether `ligne`, played from `jeu` with `joueur` first, ends the game
// with `joueur` ahead.
bool finitGagnee(const T_TableauJeu& jeu, int32_t joueur, const std::vector<int32_t>& ligne)
{
    T_TableauJeu p = jeu;
    int32_t camp = joueur;
    int32_t gagne = PartieEnCours;
    for (const int32_t trou : ligne) {
        p = jouer(p, camp, trou, gagne);
        camp = 3 - camp;
        if (gagne != PartieEnCours)
            return difference(p, joueur) > 0;
    }
    return false;
}

} // namespace

const char* motTheme(T_Theme theme)
{
    switch (theme) {
    case T_Theme::Fin:
        return "end";
    case T_Theme::Tuz:
        return "tuz";
    case T_Theme::Prise:
        return "capture";
    case T_Theme::TuzEmpeche:
        return "tuzprevented";
    case T_Theme::PriseEvitee:
        return "captureavoided";
    case T_Theme::PlusLoin:
        return "later";
    }
    return "capture";
}

const char* nomTheme(T_Theme theme)
{
    switch (theme) {
    case T_Theme::Fin:
        return "Fin de partie";
    case T_Theme::Tuz:
        return "Un tuz à faire";
    case T_Theme::Prise:
        return "Une prise";
    case T_Theme::TuzEmpeche:
        return "Un tuz à empêcher";
    case T_Theme::PriseEvitee:
        return "Une prise à éviter";
    case T_Theme::PlusLoin:
        return "Un coup qui se voit plus loin";
    }
    return "";
}

std::optional<T_Theme> themeDuMot(std::string_view mot)
{
    for (const T_Theme t :
         {T_Theme::Fin, T_Theme::Tuz, T_Theme::Prise, T_Theme::TuzEmpeche, T_Theme::PriseEvitee, T_Theme::PlusLoin})
        if (mot == motTheme(t))
            return t;
    return std::nullopt;
}

std::optional<T_CoupUnique> coupUnique(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                                       const std::atomic<bool>* arret, int fils, std::array<int32_t, 2> profondeurs)
{
    RacineExacte racine(jeu, joueur, table, arret, fils);
    if (racine.nombre() < 2)
        return std::nullopt;
    // The likeliest best and second best first, from shallower depths of the
    // same parity: the margin's exact search then meets the second best first.
    for (int32_t d = 2 - profondeurs[0] % 2; d < profondeurs[0]; d += 2) {
        const int32_t k = racine.meilleur(d).first;
        racine.auDessus(k, d, -Infini, Infini, true);
    }
    T_CoupUnique u;
    u.marge = INT32_MAX;
    int32_t k = -1; // the only move so far
    for (const int32_t d : profondeurs) {
        int32_t courant = k >= 0 ? k : racine.probable();
        for (;;) {
            const int32_t meilleur = racine.valeur(courant, d).valeur;
            const int32_t barre = barreDesAutres(meilleur);
            // The margin is wanted exactly at the first depth; at the next,
            // only whether it is smaller, or below SeuilExercice: the others
            // are searched no further than that, and one above `barre` ends it.
            const int32_t ecartConnu = u.marge == INT32_MAX ? INT32_MAX : std::max(u.marge, SeuilExercice);
            const int32_t plancher = ecartConnu == INT32_MAX ? -Infini : std::min(barre, meilleur - ecartConnu);
            const auto autres = racine.auDessus(courant, d, plancher, barre + 1, true);
            if (racine.arretee())
                return std::nullopt;
            if (autres.atteint >= 0) {
                // At the first depth a move above the guess is the new guess;
                // anything else above the bar, and any at the next depth, ends it.
                if (k >= 0
                    || racine.valeur(autres.atteint, d, meilleur, meilleur + 1).sorte != ValeurCoup::Sorte::AuMoins)
                    return std::nullopt;
                courant = autres.atteint;
                continue;
            }
            int32_t ecart = ecartConnu;
            for (const auto& [autre, valeur] : autres.coups)
                ecart = std::min(ecart, meilleur - valeur);
            if (ecart < SeuilExercice) {
                // A value of 1 to 4 with every other at 0 or less: the best
                // move's own line must end the game won.
                const auto ligne = variantePrincipale(jeu, joueur, d - 1, table, arret, d, fils);
                if (!ligne || !finitGagnee(jeu, joueur, *ligne))
                    return std::nullopt;
            }
            k = courant;
            u.marge = std::min(u.marge, ecart);
            u.gagne = u.gagne || ecart < SeuilExercice;
            break;
        }
    }
    u.trou = racine.trou(k);
    return u;
}

T_Theme themeDeLigne(const T_TableauJeu& jeu, int32_t joueur, const std::vector<int32_t>& ligne,
                     const std::vector<int32_t>& suite)
{
    // The boards along the line and two plies of its continuation.
    std::vector<int32_t> coups = ligne;
    coups.insert(coups.end(), suite.begin(), suite.begin() + std::min<size_t>(suite.size(), 2));
    std::vector<T_TableauJeu> plateaux{jeu};
    int32_t gagne = PartieEnCours;
    int32_t camp = joueur;
    for (const int32_t trou : coups) {
        plateaux.push_back(jouer(plateaux.back(), camp, trou, gagne));
        camp = 3 - camp;
        if (gagne != PartieEnCours)
            return T_Theme::Fin;
    }
    const auto tuzPris = [&](size_t k) {
        return tuzDe(plateaux[k], joueur) == PasDeTuz && tuzDe(plateaux[k + 1], joueur) != PasDeTuz;
    };
    const auto prise = [&](size_t k) {
        return kazan(plateaux[k + 1], joueur) - kazan(plateaux[k], joueur) >= PriseMin;
    };
    if (tuzPris(0))
        return T_Theme::Tuz;
    if (prise(0))
        return T_Theme::Prise;
    const Menace avant = menace(jeu, 3 - joueur);
    const Menace apres = menace(plateaux[1], 3 - joueur);
    if (avant.tuz && !apres.tuz)
        return T_Theme::TuzEmpeche;
    if (avant.prise - apres.prise >= SeuilExercice)
        return T_Theme::PriseEvitee;
    for (size_t k = 2; k + 1 < plateaux.size(); k += 2) {
        if (tuzPris(k))
            return T_Theme::Tuz;
        if (prise(k))
            return T_Theme::Prise;
    }
    return T_Theme::PriseEvitee;
}

std::optional<T_Exercice> chercherExercice(const T_TableauJeu& jeu, int32_t joueur, TableTransposition& table,
                                           const std::atomic<bool>* arret, int fils, std::array<int32_t, 2> profondeurs)
{
    const auto premier = coupUnique(jeu, joueur, table, arret, fils, profondeurs);
    if (!premier)
        return std::nullopt;
    T_Exercice ex;
    ex.cpuEstJoueur1 = joueur == 1;
    ex.position = jeu;
    ex.ligne = {premier->trou};
    ex.marge = premier->marge;

    int32_t gagne = PartieEnCours;
    T_TableauJeu p = jouer(jeu, joueur, premier->trou, gagne);
    std::vector<int32_t> suite;
    while (gagne == PartieEnCours) {
        // The opponent's best reply, as deep as the player's move was checked.
        const auto reponse = meilleurTrou(p, 3 - joueur, std::max(0, profondeurs[1] - 2) + 1, table, arret, fils);
        if (!reponse)
            return std::nullopt;
        if (*reponse == 0)
            break;
        suite = {*reponse};
        const T_TableauJeu q = jouer(p, 3 - joueur, *reponse, gagne);
        if (gagne != PartieEnCours || ex.coups() == CoupsExerciceMax)
            break;
        const bool tri =
            profondeurs[1] <= ProfondeursTri[1] || coupUnique(q, joueur, table, arret, fils, ProfondeursTri);
        const auto suivant = tri ? coupUnique(q, joueur, table, arret, fils, profondeurs) : std::nullopt;
        if (arrete(arret))
            return std::nullopt;
        if (!suivant) {
            // The continuation: what the player does best there, for the theme.
            if (const auto f = meilleurTrou(q, joueur, ProfondeursTri[0], table, arret, fils); f && *f != 0)
                suite.push_back(*f);
            break;
        }
        ex.ligne.push_back(*reponse);
        ex.ligne.push_back(suivant->trou);
        suite.clear();
        p = jouer(q, joueur, suivant->trou, gagne);
    }
    if (arrete(arret))
        return std::nullopt;
    ex.theme = themeDeLigne(jeu, joueur, ex.ligne, suite);
    const auto d = profondeurTrouvee(jeu, joueur, premier->trou, profondeurs[0], table, arret, fils);
    if (!d)
        return std::nullopt;
    ex.profondeur = *d;
    return ex;
}

const char* motPhase(T_Phase phase)
{
    return phase == T_Phase::Ouverture ? "opening" : phase == T_Phase::Milieu ? "middle" : "end";
}

int32_t classementInitial(int32_t profondeur) { return 900 + 100 * std::clamp(profondeur, 1, 16); }

// ---- The text form ----

std::string ecrireExercice(const T_Exercice& ex)
{
    std::string s = (ex.cpuEstJoueur1 ? "1 " : "0 ") + textePosition(ex.position) + " |";
    for (const int32_t t : ex.ligne)
        s += ' ' + std::to_string(t);
    s += " | margin " + std::to_string(ex.marge) + " | theme " + motTheme(ex.theme) + " | depth "
         + std::to_string(ex.profondeur);
    if (ex.second)
        s += " | second " + std::to_string(ex.second);
    if (ex.garde != T_Exercice::Garde::Rien)
        s += ex.garde == T_Exercice::Garde::Gain ? " | keeps win" : " | keeps draw";
    return s;
}

namespace {

[[noreturn]] void refuser(const std::string& raison) { throw std::invalid_argument(raison); }

// `<name> <value>`, the name exactly as written.
std::string_view champNomme(std::string_view champ, std::string_view nom)
{
    const auto m = motsDe(champ);
    if (m.size() != 2 || m[0] != nom)
        refuser("expected '" + std::string(nom) + " <value>'");
    return m[1];
}

// The 22 numbers of a position, as the engine tool reads them.
T_TableauJeu lirePosition(std::span<const std::string_view> mots)
{
    const PositionLue lue = lirePositionJeu(mots);
    if (!lue.faute.empty())
        refuser(lue.faute);
    return lue.jeu;
}

} // namespace

T_TableauJeu lirePositionEnJeu(std::string_view texte)
{
    const std::vector<std::string_view> m = motsDe(texte);
    if (m.size() != 22)
        refuser("expected the 22 numbers of a position, found " + std::to_string(m.size()) + " words");
    return lirePosition(m);
}

T_Exercice lireExercice(std::string_view ligne)
{
    const std::vector<std::string_view> champs = champsDe(ligne, '|');
    if (champs.size() < 5 || champs.size() > 7)
        refuser("expected 5 fields separated by '|' (7 with the optional ones), found "
                + std::to_string(champs.size()));
    const auto m = motsDe(champs[0]);
    if (m.size() != 23)
        refuser("expected cpuIsPlayer1 and 22 numbers before the first '|', found " + std::to_string(m.size())
                + " words");
    T_Exercice ex;
    ex.cpuEstJoueur1 = entierDuMot(m[0], "cpuIsPlayer1", 0, 1) == 1;
    ex.position = lirePosition(std::span(m).subspan(1));

    const auto trous = motsDe(champs[1]);
    if (trous.empty() || trous.size() % 2 == 0 || trous.size() > 2 * CoupsExerciceMax - 1)
        refuser("the line must hold 1, 3 or 5 holes, not " + std::to_string(trous.size()));
    T_TableauJeu jeu = ex.position;
    int32_t camp = ex.joueur();
    int32_t gagne = PartieEnCours;
    for (size_t k = 0; k < trous.size(); ++k) {
        if (gagne != PartieEnCours)
            refuser("move " + std::to_string(k + 1) + " of the line comes after the end of the game");
        const int32_t trou = entierDuMot(trous[k], "hole", 1, NbTrous);
        bool bon = false;
        jeu = Jouer(trou, 3 - camp, camp, jeu, true, gagne, bon);
        if (!bon)
            refuser("move " + std::to_string(k + 1) + " of the line: hole " + std::to_string(trou)
                    + " cannot be played");
        ex.ligne.push_back(trou);
        camp = 3 - camp;
    }
    ex.marge = entierDuMot(champNomme(champs[2], "margin"), "margin", 0, GrainsTotal);
    const std::string_view mot = champNomme(champs[3], "theme");
    const auto theme = themeDuMot(mot);
    if (!theme)
        refuser("unknown theme '" + std::string(mot.substr(0, 20)) + "'");
    ex.theme = *theme;
    ex.profondeur = entierDuMot(champNomme(champs[4], "depth"), "depth", 1, 64);
    // Then, in this order, each at most once: the next best, what it keeps.
    size_t k = 5;
    if (k < champs.size() && motsDe(champs[k]).size() == 2 && motsDe(champs[k])[0] == "second") {
        ex.second = entierDuMot(motsDe(champs[k])[1], "second", 1, NbTrous);
        if (ex.second == ex.ligne.front() || !jouerSilencieux(ex.position, ex.joueur(), ex.second))
            refuser("second " + std::to_string(ex.second) + " is not another move of the side to move");
        ++k;
    }
    if (k < champs.size()) {
        const std::string_view garde = champNomme(champs[k], "keeps");
        if (garde != "win" && garde != "draw")
            refuser("expected 'keeps win' or 'keeps draw'");
        ex.garde = garde == "win" ? T_Exercice::Garde::Gain : T_Exercice::Garde::Nulle;
        ++k;
    }
    if (k != champs.size())
        refuser("unexpected field '" + std::string(motsDe(champs[k]).empty() ? "" : motsDe(champs[k])[0].substr(0, 20))
                + "' after depth");
    return ex;
}

} // namespace pelumar
