// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/bibliotheque/statistiques.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <unistd.h>

namespace pelumar {

// Turns a list of kept games into the figures and French texts shown to the player. issuePersonne
// decides the outcome from the person's side, and scorePersonne and the table per opponent build
// on it. The loss curve and the mistakes per phase read the stored analysis summaries that
// resumerAnalyse makes, while the rating replays the scored games day by day. lireBilan opens the
// library and runs these computations on one list of games, so their results agree with one
// another.
std::tuple<int, int32_t, int32_t> rangAdversaire(const T_PartieGardee& p)
{
    if (p.campPersonne == 0)
        return {2, 0, 0};
    const T_Camp& a = p.adversaire();
    // The first number sets the group and the others sort within it: depth 5 at 80 gives {0, 5,
    // 80}, which comes before the master's {1, 0, 0} and the two-player {2, 0, 0}.
    return a.maitre ? std::tuple{1, 0, 0} : std::tuple{0, a.profondeur, a.difficulte};
}

std::string nomAdversaire(const T_PartieGardee& p)
{
    if (p.campPersonne == 0)
        return "Deux joueurs";
    const T_Camp& a = p.adversaire();
    if (a.maitre)
        return "Maître";
    if (a.profondeur == 0)
        return "Ordinateur";
    const std::string niveau = "Profondeur " + std::to_string(a.profondeur);
    // A negative difficulty means that none is known, so the percentage is left out; 0 is a real
    // value and is shown.
    return a.difficulte < 0 ? niveau : niveau + " à " + std::to_string(a.difficulte) + "\u00A0%";
}

T_Issue issuePersonne(const T_PartieGardee& p)
{
    // Tested before the result, so a game between two people gives DeuxJoueurs even when it is
    // unfinished.
    if (p.campPersonne == 0)
        return T_Issue::DeuxJoueurs;
    if (p.resultat == T_Resultat::EnCours)
        return T_Issue::Inachevee;
    if (p.resultat == T_Resultat::Nulle)
        return T_Issue::Nulle;
    // Both sides of the comparison say "player 1". If player 2 won and the person was player 2,
    // both are false, hence equal, and the game is won.
    return (p.resultat == T_Resultat::VictoireJ1) == (p.campPersonne == 1) ? T_Issue::Gagnee : T_Issue::Perdue;
}

namespace {

// A finished game's score: 1 a win, 0.5 a draw, 0 a loss.
double score(T_Issue issue) { return issue == T_Issue::Gagnee ? 1.0 : issue == T_Issue::Nulle ? 0.5 : 0.0; }

} // namespace

std::optional<double> scorePersonne(const T_PartieGardee& p)
{
    const T_Issue issue = issuePersonne(p);
    // These two outcomes must stop here, because score() would turn them into 0, the same as a
    // loss.
    if (issue == T_Issue::Inachevee || issue == T_Issue::DeuxJoueurs)
        return std::nullopt;
    return score(issue);
}

std::vector<T_LigneAdversaire> statistiquesParAdversaire(const std::vector<T_PartieGardee>& parties)
{
    std::map<std::tuple<int, int32_t, int32_t>, T_LigneAdversaire> lignes;
    for (const T_PartieGardee& p : parties) {
        // The rank is both key and sort order: the first game against an opponent creates the
        // line, later ones add to it. Games of equal rank also have equal names, so rewriting the
        // name below changes nothing.
        T_LigneAdversaire& l = lignes[rangAdversaire(p)];
        l.adversaire = nomAdversaire(p);
        l.personne = p.campPersonne != 0;
        // The result is read directly rather than through issuePersonne, so that an unfinished
        // two-player game counts as unfinished too.
        if (p.resultat == T_Resultat::EnCours) {
            ++l.inachevees;
            continue;
        }
        ++l.parties;
        // A finished two-player game adds to none of the three counters below, so its line has
        // games but a score of 0.
        const T_Issue issue = issuePersonne(p);
        l.victoires += issue == T_Issue::Gagnee;
        l.nulles += issue == T_Issue::Nulle;
        l.defaites += issue == T_Issue::Perdue;
    }
    std::vector<T_LigneAdversaire> table;
    for (auto& [cle, l] : lignes) {
        // With 3 wins, 1 draw and 1 loss: 100 * (3 + 0.5) / 5 = 70. The test avoids dividing by
        // zero when an opponent has unfinished games only.
        l.score = l.parties > 0 ? 100.0 * (double(l.victoires) + 0.5 * double(l.nulles)) / double(l.parties) : 0;
        table.push_back(l);
    }
    return table;
}

namespace {

// One summary whatever judged the moves: `bilan` gives a side's account,
// `erreur` tells a mistake of a move that was judged.
template <class Coup, class Bilan, class Erreur>
T_ResumeAnalyse resumer(const std::vector<std::optional<Coup>>& coups, Bilan bilan, Erreur erreur,
                        const std::vector<T_TableauJeu>& avant, int32_t campPersonne, std::string reglage)
{
    T_ResumeAnalyse r;
    // Players are numbered from 1 and the arrays from 0, hence j - 1.
    for (int32_t j = 1; j <= 2; ++j) {
        const auto b = bilan(coups, j);
        r.perteMoyenne[j - 1] = b.perteMoyenne();
        r.erreurs[j - 1] = b.erreurs;
    }
    // Between two people there is no person's side, so player 1's mistakes are sorted by phase.
    const int32_t qui = campPersonne == 0 ? 1 : campPersonne;
    // A move needs both its verdict and the board before it, so the shorter list ends the loop;
    // moves without a verdict are skipped.
    for (size_t k = 0; k < coups.size() && k < avant.size(); ++k)
        if (coups[k] && joueurDuCoup(k) == qui && erreur(*coups[k]))
            ++r.phases[static_cast<size_t>(phaseDuCoup(k, avant[k]))];
    r.reglage = std::move(reglage);
    return r;
}

} // namespace

T_ResumeAnalyse resumerAnalyse(const std::vector<std::optional<T_AnalyseCoup>>& analyses,
                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne, std::string reglage)
{
    // Here a mistake is a loss of at least SeuilErreur, the threshold itself included.
    return resumer(
        analyses, [](const auto& a, int32_t j) { return bilanCamp(a, j); },
        [](const T_AnalyseCoup& a) { return a.perte >= SeuilErreur; }, avant, campPersonne, std::move(reglage));
}

T_ResumeAnalyse resumerAnalyse(const std::vector<std::optional<T_JugementCoup>>& jugements,
                               const std::vector<T_TableauJeu>& avant, int32_t campPersonne, std::string reglage)
{
    // No threshold here: the verdict already carries its own mistake flag.
    return resumer(
        jugements, [](const auto& c, int32_t j) { return bilanJuge(c, j); },
        [](const T_JugementCoup& c) { return c.erreur; }, avant, campPersonne, std::move(reglage));
}

namespace {

// The summary of an analysed game the person played against the computer.
const T_ResumeAnalyse* analyseDeLaPersonne(const T_PartieGardee& p)
{
    // The pointer leads into the game itself, so it must not be kept longer than that game.
    return p.campPersonne != 0 && p.analyse ? &*p.analyse : nullptr;
}

} // namespace

T_CourbePertes courbePertes(const std::vector<T_PartieGardee>& parties, size_t fenetre)
{
    T_CourbePertes c;
    // The games are taken in the order given, without sorting, so the caller's order is the
    // curve's order.
    for (const T_PartieGardee& p : parties)
        if (const T_ResumeAnalyse* a = analyseDeLaPersonne(p))
            c.pertes.push_back(a->perteMoyenne[p.campPersonne == 2 ? 1 : 0]);
    double somme = 0;
    for (size_t k = 0; k < c.pertes.size(); ++k) {
        somme += c.pertes[k];
        // The sum slides: the newest loss enters and the one that left the window goes out. Losses
        // 4, 2, 6 with a window of 2 give averages 4, 3, 4; the first divides by 1, since the
        // window is not yet full.
        if (k >= fenetre)
            somme -= c.pertes[k - fenetre];
        c.moyenne.push_back(somme / double(std::min(k + 1, fenetre)));
    }
    return c;
}

std::array<int64_t, 3> erreursParPhase(const std::vector<T_PartieGardee>& parties)
{
    std::array<int64_t, 3> total{};
    for (const T_PartieGardee& p : parties)
        if (const T_ResumeAnalyse* a = analyseDeLaPersonne(p))
            for (size_t k = 0; k < 3; ++k)
                total[k] += a->phases[k];
    return total;
}

std::vector<T_Phase> phasesLesPlusFautives(const std::vector<T_PartieGardee>& parties)
{
    const std::array<int64_t, 3> n = erreursParPhase(parties);
    const int64_t max = *std::max_element(n.begin(), n.end());
    std::vector<T_Phase> phases;
    // Without any mistake the maximum is 0 and the list stays empty, instead of naming the three
    // phases. Counts {2, 5, 5} give the last two.
    for (size_t k = 0; k < 3 && max > 0; ++k)
        if (n[k] == max)
            phases.push_back(static_cast<T_Phase>(k));
    return phases;
}

std::optional<T_CoteGlicko> coteDuJoueur(const std::vector<T_PartieGardee>& parties, const T_Echelle& echelle)
{
    std::optional<T_CoteGlicko> cote;
    std::vector<T_ResultatGlicko> periode;
    std::string jour;
    T_CoteGlicko courante;
    // Closes a rating period: its results are applied together to the rating left by the period
    // before. An empty period changes nothing, so `cote` stays unset until a game counts.
    const auto clore = [&] {
        if (!periode.empty()) {
            courante = periodeGlicko(courante, periode);
            cote = courante;
        }
        periode.clear();
    };
    // The games in the order they were played: by date, then by row.
    std::vector<const T_PartieGardee*> ordre;
    for (const T_PartieGardee& p : parties)
        ordre.push_back(&p);
    // Pointers are sorted to avoid copying the games, and the stable sort keeps the given order
    // for equal dates.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const T_PartieGardee* a, const T_PartieGardee* b) { return a->jouee < b->jouee; });
    for (const T_PartieGardee* p : ordre) {
        const std::optional<double> s = scorePersonne(*p);
        if (!s)
            continue;
        const T_Camp& a = p->adversaire();
        const std::optional<T_NiveauElo> n = a.maitre ? echelle.maitre() : echelle.niveau(a.profondeur, a.difficulte);
        // An opponent without a measured level gives nothing to compare with, so the game is
        // ignored.
        if (!n)
            continue;
        const std::string ceJour = p->jouee.substr(0, 10);
        // The period must be closed before this game is added, or the game would be rated with the
        // previous day's.
        if (ceJour != jour)
            clore();
        jour = ceJour;
        periode.push_back({n->elo, n->deviation, *s});
    }
    // No later game closes the last day, so it is done here.
    clore();
    return cote;
}

T_BilanParties lireBilan(const std::filesystem::path& fichier, const T_Echelle& echelle)
{
    T_BilanParties bilan;
    std::error_code e;
    // A missing file is not a problem: the default summary is returned. The error code keeps
    // exists() from throwing.
    if (!std::filesystem::exists(fichier, e))
        return bilan;
    // A bare file name has an empty parent path, which access() could not check, so the current
    // directory stands in.
    const std::filesystem::path dossier = fichier.has_parent_path() ? fichier.parent_path() : ".";
    bilan.ecrivable = ::access(fichier.c_str(), W_OK) == 0 && ::access(dossier.c_str(), W_OK) == 0;
    T_Bibliotheque b(fichier, T_Bibliotheque::Mode::Lecture);
    bilan.parties = b.parties();
    bilan.illisibles = b.partiesIllisibles();
    bilan.probleme = b.probleme();
    bilan.adversaires = statistiquesParAdversaire(bilan.parties);
    bilan.cote = coteDuJoueur(bilan.parties, echelle);
    bilan.erreurs = erreursParPhase(bilan.parties);
    bilan.phasesFautives = phasesLesPlusFautives(bilan.parties);
    bilan.courbe = courbePertes(bilan.parties);
    return bilan;
}

std::string texteNiveau(const T_CoteGlicko& cote)
{
    return "Votre niveau\u00A0: " + std::to_string(std::lround(cote.cote)) + "\u00A0±\u00A0"
           + std::to_string(std::lround(cote.deviation));
}

std::string texteNiveauProche(const T_CoteGlicko& cote, const T_Echelle& echelle)
{
    const auto proche = echelle.plusProche(cote.cote);
    if (!proche)
        return {};
    return "comme la profondeur " + std::to_string(proche->first) + " à " + std::to_string(proche->second) + "\u00A0%";
}

std::string texteNiveauASuivre(const T_CoteGlicko& cote, const T_Echelle& echelle)
{
    // A rating of 1480 aims at 1580.
    const double cible = cote.cote + EcartNiveauASuivre;
    const auto proche = echelle.plusProche(cible);
    const auto maitre = echelle.maitre();
    // The master is proposed when no level is found or when he is strictly nearer to the target;
    // on a tie the level wins.
    if (maitre
        && (!proche
            || std::abs(maitre->elo - cible) < std::abs(echelle.niveau(proche->first, proche->second)->elo - cible)))
        return "Essayez le Maître";
    if (!proche)
        return {};
    return "Essayez la profondeur " + std::to_string(proche->first) + " à " + std::to_string(proche->second)
           + "\u00A0%";
}

} // namespace pelumar
