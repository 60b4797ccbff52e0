// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told, measured: the comparison sentences against their
// verdicts, and the review items an evening of analysed games gives.
//
//     pelumar_bench_voix raisons [--ms 200] [--positions 300] [--graine 1]
//     pelumar_bench_voix soiree [--ms 500] [--graine 1]
//
// `raisons` plays games between exact levels (tools/exercices.h), judges up
// to two positions of each phase a game for --ms on two threads until there
// are --positions of them, and holds every move's sentence to its lines and
// its verdict (tests/verifier_raison.h): by phase, the sentences, the share
// that agree, the judge's firm mistakes and the share of them whose sentence
// says a loss. `soiree` plays six games of a learner (depth 3, difficulty
// 70) against depths 2, 5 and 10 and the master, as second player against
// depth 5, and between two people (both that learner), analyses each by the
// judge at --ms a move as the analysis window does, and counts the firm
// mistakes of the person's side and the items to look at again they give.
// Both fail loudly when they judged nothing.
#include "computer/choix.h"
#include "computer/maitre.h"
#include "jeu/analyse/analyse_juge.h"
#include "jeu/analyse/phase.h"
#include "jeu/analyse/pourquoi.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/enregistrement/rejeu.h"
#include "jeu/exercices/a_revoir.h"
#include "rules/jouer.h"
#include "tests/verifier_raison.h"
#include "tools/exercices.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pelumar;

namespace {

const char* const Phases[] = {"ouverture", "milieu", "fin"};

int32_t option(int argc, char** argv, const char* nom, int32_t defaut)
{
    for (int k = 2; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], nom) == 0)
            return std::atoi(argv[k + 1]);
    return defaut;
}

struct Compte {
    int32_t positions = 0, phrases = 0, justes = 0, erreurs = 0, erreursDites = 0;
};

double part(int32_t n, int32_t sur) { return sur ? 100.0 * n / sur : 0.0; }

int raisons(int32_t ms, int32_t voulues, uint64_t graine)
{
    std::array<Compte, 3> comptes{};
    TableTransposition table(20);
    HasardStandard hasard(graine);
    int32_t total = 0;
    for (int32_t partie = 0; total < voulues && partie < 10 * voulues; ++partie) {
        const std::vector<PositionJouee> positions = positionsMelangees(hasard, table);
        std::array<int32_t, 3> prises{};
        for (const PositionJouee& p : positions) {
            const auto phase = size_t(phaseDe(p.jeu));
            if (total >= voulues || prises[phase] >= 2)
                continue;
            const auto j = juger(p.jeu, p.joueur, ms, table, nullptr, 2);
            if (!j || j->coups.size() < 2)
                continue;
            ++prises[phase];
            ++total;
            Compte& c = comptes[phase];
            ++c.positions;
            for (const T_Verdict& v : j->coups) {
                const T_Raison r = raison(p.jeu, *j, v.trou);
                const auto fautes = test::fautesDeRaison(p.jeu, *j, v.trou, r);
                ++c.phrases;
                c.justes += fautes.empty() && !r.phrase.empty();
                if (j->erreur(v.trou)) {
                    ++c.erreurs;
                    c.erreursDites += r.sens < 0 && fautes.empty();
                }
                for (const std::string& f : fautes)
                    std::printf("# %s hole %d: %s -- %s\n", textePosition(p.jeu).c_str(), v.trou, r.phrase.c_str(),
                                f.c_str());
            }
        }
    }
    std::printf("%-10s %9s %8s %9s %8s %9s\n", "phase", "positions", "phrases", "d'accord", "erreurs", "perte dite");
    Compte tous;
    for (size_t k = 0; k < 3; ++k) {
        const Compte& c = comptes[k];
        std::printf("%-10s %9d %8d %8.1f%% %8d %8.1f%%\n", Phases[k], c.positions, c.phrases, part(c.justes, c.phrases),
                    c.erreurs, part(c.erreursDites, c.erreurs));
        tous.positions += c.positions;
        tous.phrases += c.phrases;
        tous.justes += c.justes;
        tous.erreurs += c.erreurs;
        tous.erreursDites += c.erreursDites;
    }
    std::printf("%-10s %9d %8d %8.1f%% %8d %8.1f%%\n", "toutes", tous.positions, tous.phrases,
                part(tous.justes, tous.phrases), tous.erreurs, part(tous.erreursDites, tous.erreurs));
    if (tous.positions < voulues) {
        std::fprintf(stderr, "only %d positions judged of %d\n", tous.positions, voulues);
        return 1;
    }
    return 0;
}

// A side of the evening: an exact level, the master, or the learner.
struct Camp {
    int32_t profondeur = 3;
    int32_t difficulte = 70;
    bool maitre = false;
};

std::vector<int32_t> jouer(const std::array<Camp, 2>& camps, Hasard& hasard, TableTransposition& table)
{
    std::vector<int32_t> trous;
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1;
    for (int32_t pli = 0; pli < 400; ++pli) {
        const Camp& c = camps[size_t(joueur - 1)];
        int32_t trou = 0;
        if (c.maitre) {
            const Echeance e(Echeance::Horloge::now() + std::chrono::milliseconds(300));
            trou = penserMaitre(jeu, joueur == 1, e, nullptr, nullptr, 1).trou;
        } else {
            const EvaluationCPU ev = evaluerCoupsCPU(jeu, joueur == 1, c.profondeur, Precision::DeuxMeilleursScores,
                                                     nullptr, nullptr, &table, 1);
            if (ev.coupsPossibles_.nb_coups == 0)
                break;
            trou = choisirCoupCPU(ev, c.difficulte, hasard);
        }
        if (trou == 0)
            break;
        int32_t gagne = 0;
        bool bon = false;
        jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        trous.push_back(trou);
        joueur = 3 - joueur;
        if (gagne != PartieEnCours)
            break;
    }
    return trous;
}

int soiree(int32_t ms, uint64_t graine)
{
    const Camp apprenti;
    struct Soir {
        const char* nom;
        std::array<Camp, 2> camps;
        int32_t personne; // the person's side, 0 between two people
    };
    const Soir soirs[] = {
        {"contre la profondeur 2", {apprenti, Camp{2, 100}}, 1},
        {"contre la profondeur 5", {apprenti, Camp{5, 100}}, 1},
        {"contre la profondeur 10", {apprenti, Camp{10, 100}}, 1},
        {"contre le Maître", {apprenti, Camp{0, 0, true}}, 1},
        {"en second, contre la profondeur 5", {Camp{5, 100}, apprenti}, 2},
        {"à deux", {apprenti, apprenti}, 0},
    };
    HasardStandard hasard(graine);
    TableTransposition table(20);
    int32_t erreurs = 0, items = 0, coups = 0;
    std::printf("%-36s %6s %16s %14s\n", "partie", "coups", "erreurs fermes", "à revoir");
    for (const Soir& s : soirs) {
        const std::vector<int32_t> trous = jouer(s.camps, hasard, table);
        const T_PartieRejouee partie = rejouerPartie(trous);
        std::vector<std::optional<T_JugementCoup>> jugements(trous.size());
        jugerPartie(
            partie, ms, table, [&](size_t k, const T_JugementCoup& j) { jugements[k] = j; }, nullptr, 0, 2);
        const std::vector<T_TableauJeu> avant(partie.positions.begin(), partie.positions.end() - 1);
        // Between two people the mistakes are both sides', and neither's
        // alone to look at again.
        int32_t fermes = 0;
        for (const auto& j : jugements)
            fermes += j && j->erreur && (s.personne == 0 || j->joueur == s.personne);
        const size_t faits = aRevoirDeLaPartie(1, jugements, avant, s.personne, 0).size();
        std::printf("%-36s %6zu %16d %14zu\n", s.nom, trous.size(), fermes, faits);
        erreurs += fermes;
        items += int32_t(faits);
        coups += int32_t(trous.size());
    }
    std::printf("%-36s %6d %16d %14d\n", "la soirée", coups, erreurs, items);
    if (coups == 0) {
        std::fprintf(stderr, "no game was played\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const uint64_t graine = uint64_t(option(argc, argv, "--graine", 1));
    if (mode == "raisons")
        return raisons(option(argc, argv, "--ms", 200), option(argc, argv, "--positions", 300), graine);
    if (mode == "soiree")
        return soiree(option(argc, argv, "--ms", 500), graine);
    std::fprintf(stderr, "pelumar_bench_voix raisons|soiree [--ms N] [--positions N] [--graine N]\n");
    return 2;
}
