// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/exercices/entrainement.h"

#include "computer/coups.h"
#include "computer/plateaux.h"
#include "jeu/analyse/juge.h"
#include "jeu/analyse/pourquoi.h"
#include "jeu/exercices/a_revoir.h"
#include "rules/jouer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace pelumar {

namespace {

// The deviation an exercise starts with: the depth says roughly how hard it
// is, the tries will say it better.
constexpr double DeviationInitiale = 200;

} // namespace

// ---- One exercise ----

T_SeanceExercice::T_SeanceExercice(T_Exercice exercice) : exercice_(std::move(exercice)), plateau_(exercice_.position)
{
}

// The line alternates sides: even indexes hold the player's holes, odd ones the opponent's
// replies. Every early return hands back a default T_Reponse, whose genre is Refusee, before any
// member has changed.
T_Reponse T_SeanceExercice::jouer(int32_t trou)
{
    T_Reponse r;
    if (finie_ || trou < 1 || trou > NbTrous)
        return r;
    const std::optional<T_TableauJeu> apres = jouerSilencieux(plateau_, joueur(), trou);
    if (!apres)
        return r;
    r.apres = *apres;
    // At etape_ 1 this reads ligne[2], the third hole: the player's second move after one reply.
    const int32_t attendu = exercice_.ligne[static_cast<size_t>(2 * etape_)];
    if (trou != attendu) {
        r.genre = T_Reponse::Genre::Fausse;
        r.solution = attendu;
        // plateau_ is left as it was before the wrong move, so the solution is played from the
        // same board. The dereference relies on the line being playable from the position, which
        // lireExercice checks by playing it.
        r.apresSolution = *jouerSilencieux(plateau_, joueur(), attendu);
        finie_ = true;
        reussie_ = false;
        return r;
    }
    // With a line of 3 holes, etape_ 0 gives 1 and goes on, etape_ 1 gives 3 and ends here. The
    // length must be odd: with an even one this test would never hold and the reads would run past
    // the end.
    if (2 * etape_ + 1 == static_cast<int32_t>(exercice_.ligne.size())) {
        r.genre = T_Reponse::Genre::Bravo;
        plateau_ = r.apres;
        finie_ = true;
        reussie_ = true;
        return r;
    }
    r.genre = T_Reponse::Genre::Juste;
    r.reponse = exercice_.ligne[static_cast<size_t>(2 * etape_ + 1)];
    r.apresReponse = *jouerSilencieux(r.apres, 3 - joueur(), r.reponse);
    plateau_ = r.apresReponse;
    ++etape_;
    return r;
}

// essai_ only grows, so premierEssai() stays false from here on, however often the exercise is
// restarted.
void T_SeanceExercice::reessayer()
{
    plateau_ = exercice_.position;
    etape_ = 0;
    finie_ = false;
    reussie_ = false;
    ++essai_;
}

// Replays from the exercise's position rather than plateau_, so the result is the same at any
// stage of the session.
int32_t T_SeanceExercice::gainLigne() const
{
    T_TableauJeu jeu = exercice_.position;
    int32_t camp = joueur();
    for (const int32_t trou : exercice_.ligne) {
        jeu = *jouerSilencieux(jeu, camp, trou);
        camp = 3 - camp;
    }
    return difference(jeu, joueur()) - difference(exercice_.position, joueur());
}

// Two different empty results: nullopt when the judge gives no judgement, and a default
// T_Explication (loss 0, no sentence) when it has no verdict for one of the two holes.
std::optional<T_Explication> expliquerErreur(const T_TableauJeu& jeu, int32_t joueur, int32_t trou,
                                             int32_t millisecondes, TableTransposition& table,
                                             const std::atomic<bool>* arret, int32_t solution)
{
    const auto jugement = juger(jeu, joueur, millisecondes, table, arret);
    if (!jugement)
        return std::nullopt;
    const T_Verdict* coup = jugement->verdict(trou);
    // Holes are numbered from 1, which leaves 0 free to mean the judge's best.
    const T_Verdict* reference = jugement->verdict(solution ? solution : jugement->meilleurTrou);
    if (!coup || !reference)
        return T_Explication{};
    // The judge's values are in tenths of a seed of margin.
    return T_Explication{ecartVerdicts(*reference, *coup) / 10.0, pourquoi(jeu, *jugement, trou, reference->trou)};
}

// ---- What is kept ----

T_SuiviExercice apresEssai(T_SuiviExercice suivi, bool reussi, int64_t maintenant)
{
    apresReponse(suivi.boite, suivi.echeance, reussi, maintenant);
    return suivi;
}

T_CoteGlicko coteInitiale(const T_Exercice& exercice)
{
    T_CoteGlicko c;
    // Depth 6 gives 900 + 600 = 1500; depths are clamped to 1..16, so ratings start between 1000
    // and 2500.
    c.cote = classementInitial(exercice.profondeur);
    c.deviation = DeviationInitiale;
    return c;
}

std::vector<T_SuiviExercice> T_StockageMemoire::suivis()
{
    std::vector<T_SuiviExercice> v;
    for (const auto& [cle, s] : suivis_)
        v.push_back(s);
    return v;
}

bool T_StockageMemoire::noter(const T_SuiviExercice& suivi)
{
    suivis_[suivi.cle] = suivi;
    return true;
}

bool T_StockageMemoire::noterCoteJoueur(const T_CoteGlicko& cote)
{
    cote_ = cote;
    return true;
}

std::vector<T_ARevoir> T_StockageMemoire::aRevoir()
{
    std::vector<T_ARevoir> v;
    for (const auto& [cle, a] : aRevoir_)
        v.push_back(a);
    // The map yields items by game then move, and the stable sort keeps that order among those due
    // at the same time.
    std::stable_sort(v.begin(), v.end(),
                     [](const T_ARevoir& a, const T_ARevoir& b) { return a.echeance < b.echeance; });
    return v;
}

bool T_StockageMemoire::ajouterARevoir(const std::vector<T_ARevoir>& items)
{
    // emplace does nothing when the key exists, so adding a game again keeps the boxes and tries
    // already recorded; noterARevoir overwrites instead.
    for (const T_ARevoir& a : items)
        aRevoir_.emplace(std::pair{a.partie, a.coup}, a);
    return true;
}

bool T_StockageMemoire::noterARevoir(const T_ARevoir& item)
{
    aRevoir_[{item.partie, item.coup}] = item;
    return true;
}

// ---- Practice ----

T_Entrainement::T_Entrainement(T_StockageExercices& stockage, std::vector<T_Exercice> livre)
    : stockage_(stockage), livre_(std::move(livre))
{
}

// Read from the storage again at each call, with no cache here, so what was just noted is seen.
std::map<std::string, T_SuiviExercice> T_Entrainement::lireSuivis()
{
    std::map<std::string, T_SuiviExercice> m;
    for (T_SuiviExercice& s : stockage_.suivis())
        m[s.cle] = std::move(s);
    return m;
}

T_SuiviExercice T_Entrainement::suiviDe(const T_Exercice& exercice,
                                        const std::map<std::string, T_SuiviExercice>& suivis) const
{
    // The text form is the identity: the same position with another margin, theme or depth has
    // another key, and so a separate record.
    const std::string cle = ecrireExercice(exercice);
    if (const auto it = suivis.find(cle); it != suivis.end())
        return it->second;
    T_SuiviExercice s;
    s.cle = cle;
    s.cote = coteInitiale(exercice);
    return s;
}

void T_Entrainement::ajouterPersonnel(const T_Exercice& exercice, std::optional<int64_t> partie)
{
    T_SuiviExercice s = suiviDe(exercice, lireSuivis());
    // An exercise already personal keeps its first game. One known only from practice keeps its
    // rating and tries, and just gains the mark.
    if (s.personnel)
        return;
    s.personnel = true;
    s.partie = partie;
    stockage_.noter(s);
}

std::optional<T_Exercice> T_Entrainement::suivant(int64_t maintenant, const std::string& sauf)
{
    const auto suivis = lireSuivis();
    // Failed ones when due, the longest due first.
    const T_SuiviExercice* du = nullptr;
    // The strict comparison keeps the first in key order when two are due at the same time.
    for (const auto& [cle, s] : suivis)
        if (cle != sauf && s.boite >= 0 && s.echeance <= maintenant && (!du || s.echeance < du->echeance))
            du = &s;
    if (du)
        return lireExercice(du->cle);
    for (const auto& [cle, s] : suivis)
        if (cle != sauf && s.personnel && s.essais == 0)
            return lireExercice(cle);
    const double cote = stockage_.coteJoueur().cote;
    const T_Exercice* proche = nullptr;
    double ecart = std::numeric_limits<double>::infinity();
    for (const T_Exercice& ex : livre_) {
        // An exercise with no record gets a fresh one here, at its initial rating, which is not
        // stored: choosing writes nothing.
        const T_SuiviExercice s = suiviDe(ex, suivis);
        if (s.cle == sauf || s.essais > 0)
            continue;
        // For a player at 1480, an exercise rated 1500 (gap 20) beats one at 1400 (gap 80). On
        // equal gaps, the earlier in the set wins.
        if (const double e = std::abs(s.cote.cote - cote); e < ecart) {
            ecart = e;
            proche = &ex;
        }
    }
    if (proche)
        return *proche;
    return std::nullopt;
}

// Nothing here checks that this is a first try: the caller must, with premierEssai(), or the
// ratings and essais count repeats.
void T_Entrainement::noterEssai(const T_Exercice& exercice, bool reussi, int64_t maintenant)
{
    T_SuiviExercice s = suiviDe(exercice, lireSuivis());
    const T_CoteGlicko joueur = stockage_.coteJoueur();
    // One game each way: the player against the exercise and back.
    const T_ResultatGlicko contreExercice{s.cote.cote, s.cote.deviation, reussi ? 1.0 : 0.0};
    // Both results are copied from the ratings before the try, so storing the player's new rating
    // first does not alter the exercise's update.
    const T_ResultatGlicko contreJoueur{joueur.cote, joueur.deviation, reussi ? 0.0 : 1.0};
    stockage_.noterCoteJoueur(periodeGlicko(joueur, std::span(&contreExercice, 1)));
    s.cote = periodeGlicko(s.cote, std::span(&contreJoueur, 1));
    ++s.essais;
    s.reussites += reussi ? 1 : 0;
    stockage_.noter(apresEssai(s, reussi, maintenant));
}

std::vector<T_ARevoir> T_Entrainement::aRevoirDus(int64_t maintenant)
{
    std::vector<T_ARevoir> dus;
    // The storage returns the soonest due first and the filter keeps that order, so the longest
    // due comes out first.
    for (T_ARevoir& a : stockage_.aRevoir())
        if (a.boite >= 0 && a.echeance <= maintenant)
            dus.push_back(std::move(a));
    return dus;
}

// Unlike noterEssai, this leaves the ratings alone.
void T_Entrainement::noterReponse(T_ARevoir item, bool reussi, int64_t maintenant)
{
    apresReponse(item.boite, item.echeance, reussi, maintenant);
    ++item.essais;
    item.reussites += reussi ? 1 : 0;
    stockage_.noterARevoir(item);
}

std::vector<T_Exercice> lireExercices(std::string_view texte)
{
    std::vector<T_Exercice> v;
    size_t numero = 0;
    while (!texte.empty()) {
        // Counted before any skip, so the number in an error is the line's place in the text,
        // blank and comment lines included.
        ++numero;
        const size_t fin = texte.find('\n');
        std::string_view ligne = texte.substr(0, fin);
        // A last line without a newline gives npos: the substr above took all the rest, and the
        // text is emptied here to end the loop.
        texte = fin == std::string_view::npos ? std::string_view{} : texte.substr(fin + 1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (ligne.empty() || ligne.front() == '#')
            continue;
        // One bad line stops the whole reading: the exercises already read are dropped with the
        // exception.
        try {
            v.push_back(lireExercice(ligne));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("line " + std::to_string(numero) + ": " + e.what());
        }
    }
    return v;
}

} // namespace pelumar
