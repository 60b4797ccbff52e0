// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// How far the judge at its default time can be trusted: on positions of
// whole games between the exact levels, its verdicts beside a much deeper
// judgement of the same position (20 times the time, or proven).
//
//     pelumar_confiance_juge generer <positions.txt> [parties] [graine]
//     pelumar_confiance_juge [--ms 500] [--facteur 20] [--fils 2] [--premiere N] [--nombre N] [--phase P]
//     [positions.txt]
//
// `generer` plays games between pairs of exact levels from random openings
// and keeps up to two positions of each phase per game (by the seeds left in
// the holes: ouverture above 120, milieu 61 to 120, fin 60 or fewer), with
// two legal moves or more. The check prints one line per position as it is
// judged, then the figures by phase: the best move within 2 seeds of the
// deeper best, the mistakes it flags that are within 2 seeds of the deeper
// best (false alarms), the deeper judgement's own mistakes that it leaves
// unflagged, and how often the position (its best move, all its moves) is
// proven or its outcome certain at the default time. `--phase` judges the
// positions of one phase only.
#include "computer/choix.h"
#include "computer/coups.h"
#include "computer/hasard.h"
#include "jeu/analyse/juge.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "rules/jouer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace pelumar;

namespace {

// Indexed by the number phaseDe returns, so the order here and there must agree. lire turns the
// word in a file back into this index.
const char* const Phases[] = {"ouverture", "milieu", "fin"};

int32_t phaseNommee(const std::string& nom)
{
    for (int32_t k = 0; k < 3; ++k)
        if (nom == Phases[k])
            return k;
    std::fprintf(stderr, "unknown phase '%s': ouverture, milieu or fin\n", nom.c_str());
    std::exit(2);
}

// Counts the seeds in the holes of both sides and leaves out the stores. Each limit belongs to the
// later phase: 121 seeds give 0, 120 and 61 give 1, 60 gives 2.
int32_t phaseDe(const T_TableauJeu& jeu)
{
    int32_t trous = 0;
    for (const int32_t n : jeu.tableau.anneau)
        trous += n;
    return trous > 120 ? 0 : trous > 60 ? 1 : 2;
}

// One line of the positions file. generer fills it with a braced list, so the order of the fields
// matters.
struct Position {
    int32_t phase = 0, partie = 0, pli = 0, joueur = 1;
    T_TableauJeu jeu;
};

std::vector<Position> lire(const std::string& chemin)
{
    std::vector<Position> positions;
    std::ifstream in(chemin);
    std::string ligne;
    while (std::getline(in, ligne)) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::istringstream l(ligne);
        Position p;
        std::string phase;
        l >> phase >> p.partie >> p.pli >> p.joueur;
        p.phase = phaseNommee(phase);
        for (int32_t r = 1; r <= 2; ++r)
            for (int32_t t = 1; t <= NbTrous; ++t)
                l >> p.jeu.tableau(r, t);
        l >> p.jeu.GrainsJ1 >> p.jeu.GrainsJ2 >> p.jeu.tuzPlayer1 >> p.jeu.tuzPlayer2;
        if (l)
            positions.push_back(p);
    }
    return positions;
}

// Plays the games one after the other, sorts the candidate positions of each by phase as it goes,
// and writes its choice once the game has ended. The one seed feeds both generators: alea for the
// openings and the draw of positions, hasard for the choice among the computer's moves.
int generer(const std::string& chemin, int32_t parties, uint32_t graine)
{
    // Pairs of levels, weaker and stronger, each side in turn.
    const std::array<std::pair<int32_t, int32_t>, 6> niveaux{{{2, 6}, {4, 8}, {6, 10}, {3, 9}, {5, 7}, {8, 10}}};
    std::mt19937 alea(graine);
    HasardStandard hasard(graine);
    std::ofstream out(chemin);
    out << "# Positions of whole games between the exact levels (pelumar_confiance_juge generer " << parties << ' '
        << graine << ").\n# phase game ply side-to-move row1[1..9] row2[1..9] store1 store2 tuz1 tuz2\n";
    int32_t n = 0;
    for (int32_t partie = 1; partie <= parties; ++partie) {
        const auto [a, b] = niveaux[static_cast<size_t>(partie - 1) % niveaux.size()];
        // Index 0 is unused, so that the side to move, 1 or 2, is the index. In game 1 player 1
        // searches at depth 2 and player 2 at depth 6.
        const int32_t profondeur[3] = {0, partie % 2 ? a : b, partie % 2 ? b : a};
        T_TableauJeu jeu = positionDepart();
        std::array<std::vector<Position>, 3> parPhase;
        int32_t gagne = 0;
        // A game ends on a result, at 400 plies, or below when the side to move has no legal move.
        for (int32_t pli = 0; gagne == 0 && pli < 400; ++pli) {
            const int32_t joueur = pli % 2 == 0 ? 1 : 2;
            const tcoups possibles = coupsPossibles(jeu, joueur);
            if (possibles.nb_coups == 0)
                break;
            // Taken before the move is played, so the position and the side to move belong
            // together. The four random plies of the opening are not kept, nor is a position with
            // a single move, where there is nothing to choose.
            if (possibles.nb_coups >= 2 && pli >= 4)
                parPhase[static_cast<size_t>(phaseDe(jeu))].push_back({phaseDe(jeu), partie, pli, joueur, jeu});
            int32_t trou;
            if (pli < 4) { // a random opening
                // The list of moves starts at index 1: with 5 moves the remainder is 0 to 4 and
                // the index 1 to 5.
                trou = possibles.coups[1 + alea() % static_cast<uint32_t>(possibles.nb_coups)];
            } else {
                EvaluationCPU e = evaluerCoupsCPU(jeu, joueur == 1, profondeur[joueur]);
                trou = choisirCoupCPU(e, 100, hasard);
            }
            bool bon;
            jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        }
        for (auto& liste : parPhase) {
            // Shuffled so that the two kept can come from anywhere in the phase and not just from
            // its first plies.
            std::shuffle(liste.begin(), liste.end(), alea);
            for (size_t k = 0; k < liste.size() && k < 2; ++k, ++n)
                out << Phases[liste[k].phase] << ' ' << liste[k].partie << ' ' << liste[k].pli << ' ' << liste[k].joueur
                    << ' ' << textePosition(liste[k].jeu) << '\n';
        }
    }
    std::printf("%d positions written to %s\n", n, chemin.c_str());
    return 0;
}

Echeance dans(int32_t ms) { return Echeance(Echeance::Horloge::now() + std::chrono::milliseconds(ms)); }

// A move's value, "<" its value at the depth before, "!" when proven.
std::string valeurEtAvant(const ValeurRacine& r)
{
    return std::to_string(r.valeur) + (r.aPrecedente ? '<' + std::to_string(r.valeurPrecedente) : "")
           + (r.prouvee ? "!" : "");
}

struct Compte {
    int32_t positions = 0, meilleurBon = 0, erreurs = 0, faussesErreurs = 0;
    // The deeper judgement's mistakes, and those of them the default time
    // does not flag.
    int32_t erreursLongues = 0, manquees = 0;
    int32_t meilleurProuve = 0, toutProuve = 0, issueSure = 0, profondeur = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "generer") == 0)
        return generer(argv[2], argc >= 4 ? std::atoi(argv[3]) : 40,
                       argc >= 5 ? static_cast<uint32_t>(std::atoi(argv[4])) : 1);
    std::string chemin = PELUMAR_POSITIONS;
    int32_t ms = 500, facteur = 20, fils = 2, premiere = 0, nombre = INT32_MAX, phase = -1;
    for (int i = 1; i < argc; ++i) {
        const bool valeur = i + 1 < argc;
        if (std::strcmp(argv[i], "--ms") == 0 && valeur)
            ms = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--facteur") == 0 && valeur)
            facteur = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--fils") == 0 && valeur)
            fils = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--premiere") == 0 && valeur)
            premiere = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--phase") == 0 && valeur)
            phase = phaseNommee(argv[++i]);
        else if (std::strcmp(argv[i], "--nombre") == 0 && valeur)
            nombre = std::atoi(argv[++i]);
        else
            chemin = argv[i];
    }
    const std::vector<Position> positions = lire(chemin);
    std::printf("# %zu positions from %s, judged at %d ms and at %d ms, %d threads\n", positions.size(), chemin.c_str(),
                ms, ms * facteur, fils);
    std::array<Compte, 3> comptes{};
    const size_t fin = std::min(positions.size(), static_cast<size_t>(premiere) + static_cast<size_t>(nombre));
    for (size_t i = static_cast<size_t>(premiere); i < fin; ++i) {
        const Position& p = positions[i];
        if (phase >= 0 && p.phase != phase)
            continue;
        TableTransposition tableCourte, tableLongue;
        // The search's own values, for the depth before each move's last.
        const auto racine = jugerRacine(p.jeu, p.joueur, dans(ms), tableCourte, nullptr, fils);
        // The deeper judgement never from the opening book: it checks the book too.
        const auto racineLongue =
            jugerRacine(p.jeu, p.joueur, dans(ms * facteur), tableLongue, nullptr, fils, ProfondeurMaitreMax, nullptr);
        if (!racine || !racineLongue || racine->coups.empty())
            continue;
        const T_Jugement court = jugementDe(*racine, p.joueur);
        const T_Jugement long_ = jugementDe(*racineLongue, p.joueur);
        Compte& c = comptes[static_cast<size_t>(p.phase)];
        ++c.positions;
        c.profondeur += court.profondeur;
        const int32_t ecartMeilleur = long_.perte(court.meilleurTrou);
        const bool meilleurBon = ecartMeilleur <= 20;
        c.meilleurBon += meilleurBon;
        int32_t erreurs = 0, fausses = 0;
        bool tout = true, sure = true;
        for (const T_Verdict& v : court.coups) {
            tout = tout && v.prouvee;
            sure = sure && v.issueSure;
            if (court.erreur(v.trou)) {
                ++erreurs;
                fausses += long_.perte(v.trou) <= 20;
            }
            if (long_.erreur(v.trou)) {
                ++c.erreursLongues;
                c.manquees += !court.erreur(v.trou);
            }
        }
        c.erreurs += erreurs;
        c.faussesErreurs += fausses;
        c.meilleurProuve += court.meilleur()->prouvee;
        c.toutProuve += tout;
        c.issueSure += sure;
        std::string valeurs;
        for (size_t k = 0; k < court.coups.size(); ++k) {
            const T_Verdict& a = court.coups[k];
            const T_Verdict& b = long_.coups[k];
            valeurs += ' ' + std::to_string(a.trou) + ':' + valeurEtAvant(racine->coups[k]) + (a.issueSure ? "*" : "")
                       + (a.ferme ? "F" : "") + (court.erreur(a.trou) ? "E" : "") + '/'
                       + valeurEtAvant(racineLongue->coups[k]) + (b.ferme ? "F" : "")
                       + (long_.erreur(a.trou) ? "E" : "");
        }
        std::printf("%zu %s game %d ply %d: best %d/%d depth %d/%d%s%s |%s | %s %d\n", i, Phases[p.phase], p.partie,
                    p.pli, court.meilleurTrou, long_.meilleurTrou, court.profondeur, long_.profondeur,
                    meilleurBon ? "" : " WRONG-BEST", fausses ? " FALSE-MISTAKE" : "", valeurs.c_str(),
                    textePosition(p.jeu).c_str(), p.joueur);
        std::fflush(stdout);
    }
    std::printf("# phase positions best-within-2 flagged-mistakes false-alarms deeper-mistakes unflagged "
                "best-proven all-proven outcome-certain mean-depth\n");
    Compte total{};
    auto ligne = [](const char* nom, const Compte& c) {
        const double n = c.positions > 0 ? c.positions : 1;
        std::printf("%-9s %4d  %5.1f %%  %4d  %5.1f %%  %4d  %5.1f %%  %5.1f %%  %5.1f %%  %5.1f %%  %.1f\n", nom,
                    c.positions, 100.0 * c.meilleurBon / n, c.erreurs,
                    c.erreurs ? 100.0 * c.faussesErreurs / c.erreurs : 0.0, c.erreursLongues,
                    c.erreursLongues ? 100.0 * c.manquees / c.erreursLongues : 0.0, 100.0 * c.meilleurProuve / n,
                    100.0 * c.toutProuve / n, 100.0 * c.issueSure / n, c.profondeur / n);
    };
    for (size_t k = 0; k < 3; ++k) {
        ligne(Phases[k], comptes[k]);
        total.positions += comptes[k].positions;
        total.meilleurBon += comptes[k].meilleurBon;
        total.erreurs += comptes[k].erreurs;
        total.faussesErreurs += comptes[k].faussesErreurs;
        total.erreursLongues += comptes[k].erreursLongues;
        total.manquees += comptes[k].manquees;
        total.meilleurProuve += comptes[k].meilleurProuve;
        total.toutProuve += comptes[k].toutProuve;
        total.issueSure += comptes[k].issueSure;
        total.profondeur += comptes[k].profondeur;
    }
    ligne("total", total);
    return 0;
}
