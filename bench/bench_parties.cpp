// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Parties" window on a library of 10,000 games: the list read and
// shown (the library read, the table model filled and sorted, as the window
// opens), the whole window brought up to date (with the statistics and the
// rating), and a sort by each column; and the openings' explorer on them:
// the games read and indexed (as the "Ouvertures" window does on its
// worker), then a position answered, at the start, one and three plies
// down. Its figures are in the developers' notes; the targets are 300 ms to
// open, 100 ms to sort and 50 ms to answer a position.
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/ouvertures.h"
#include "rules/jouer.h"
#include "tests/partie_au_hasard.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/parties/fenetre_parties.h"
#include "ui/parties/modele_parties.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace pelumar;

namespace {

constexpr int NbParties = 10000;

// 100 games played at random against every kind of opponent, copied until
// there are 10,000, a day apart each.
const std::filesystem::path& bibliotheque()
{
    static const std::filesystem::path fichier = [] {
        const auto f =
            std::filesystem::temp_directory_path() / ("pelumar-bench-" + std::to_string(getpid())) / "parties.sqlite";
        std::filesystem::remove_all(f.parent_path());
        {
            T_Bibliotheque b(f);
            const T_Camp camps[] = {{true, 3, 100}, {true, 5, 80}, {true, 0, -1, true}, {}};
            for (uint32_t k = 0; k < 100; ++k) {
                T_PartieEnregistree p;
                p.trous = test::trousAuHasard(k, 400);
                (k % 2 ? p.joueur1 : p.joueur2) = camps[k % 4];
                const auto id = b.ajouter(p);
                if (k % 3 == 0)
                    b.noterAnalyse(*id, {{0.1 * k, 1}, {int(k % 7), 1}, {1, 2, int(k % 5)}, "profondeur 8"});
            }
        }
        sqlite3* db = nullptr;
        sqlite3_open(f.c_str(), &db);
        const std::string colonnes = "jouee, j1_genre, j1_profondeur, j1_difficulte, j2_genre, j2_profondeur,"
                                     " j2_difficulte, camp_personne, resultat, kazan1, kazan2, coups, texte, perte1,"
                                     " perte2, erreurs1, erreurs2, phases, reglage_analyse";
        const std::string copie = "INSERT INTO parties(" + colonnes + ") SELECT " + colonnes + " FROM parties LIMIT "
                                  + std::to_string(NbParties - 100);
        const auto executer = [&](const std::string& sql) {
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "bench_parties: %s\n", sqlite3_errmsg(db));
                std::exit(1);
            }
        };
        for (int k = 0; k < 7; ++k)
            executer(copie);
        executer("DELETE FROM parties WHERE id > " + std::to_string(NbParties)
                 + "; UPDATE parties SET jouee = datetime('2000-01-01', '+' || id || ' days')");
        sqlite3_close(db);
        if (T_Bibliotheque(f, T_Bibliotheque::Mode::Lecture).parties().size() != size_t(NbParties)) {
            std::fprintf(stderr, "bench_parties: the library does not hold %d games\n", NbParties);
            std::exit(1);
        }
        return f;
    }();
    return fichier;
}

void BM_OuvrirLaListe(benchmark::State& etat)
{
    T_ModeleParties modele;
    for (auto _ : etat) {
        T_Bibliotheque b(bibliotheque(), T_Bibliotheque::Mode::Lecture);
        modele.charger(b.parties());
        modele.sort(T_ModeleParties::ColDate, Qt::DescendingOrder);
        benchmark::DoNotOptimize(modele.rowCount());
    }
    etat.counters["parties"] = modele.rowCount();
}
BENCHMARK(BM_OuvrirLaListe)->Unit(benchmark::kMillisecond);

// The reading runs on the window's worker and is shown from the event
// loop: each round waits for it there.
void BM_OuvrirLaFenetre(benchmark::State& etat)
{
    T_BibliothequeJoueur parties(nullptr, QString::fromStdString(bibliotheque().string()));
    T_FenetreParties fenetre(parties);
    for (auto _ : etat) {
        fenetre.recharger();
        while (fenetre.enLecture())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    etat.counters["parties"] = fenetre.modele->rowCount();
}
BENCHMARK(BM_OuvrirLaFenetre)->Unit(benchmark::kMillisecond);

void BM_Trier(benchmark::State& etat)
{
    T_ModeleParties modele;
    modele.charger(T_Bibliotheque(bibliotheque(), T_Bibliotheque::Mode::Lecture).parties());
    const int colonne = int(etat.range(0));
    Qt::SortOrder ordre = Qt::AscendingOrder;
    for (auto _ : etat) {
        modele.sort(colonne, ordre);
        ordre = ordre == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(BM_Trier)->DenseRange(0, T_ModeleParties::NbColonnes - 1)->Unit(benchmark::kMillisecond);

// The explorer of every game, as the window's worker reads it; checked whole.
std::optional<T_ExplorateurOuvertures> explorateur(benchmark::State& etat)
{
    T_Bibliotheque b(bibliotheque(), T_Bibliotheque::Mode::Lecture);
    int32_t illisibles = -1;
    auto e = lireOuvertures(b, nullptr, &illisibles);
    if (!e || e->nbParties() != NbParties || illisibles != 0) {
        etat.SkipWithError("the library's games were not all read");
        return std::nullopt;
    }
    return e;
}

void BM_LireLesOuvertures(benchmark::State& etat)
{
    for (auto _ : etat)
        if (!explorateur(etat))
            return;
    etat.counters["parties"] = NbParties;
}
BENCHMARK(BM_LireLesOuvertures)->Unit(benchmark::kMillisecond)->Iterations(3);

// The position after the first `plis` moves of the first game, which every
// hundredth game shares.
void BM_RepondreUnePosition(benchmark::State& etat)
{
    const auto e = explorateur(etat);
    if (!e)
        return;
    const std::vector<int32_t> trous = test::trousAuHasard(0, 400);
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1;
    for (int64_t k = 0; k < etat.range(0); ++k) {
        jeu = *jouerSilencieux(jeu, joueur, trous[size_t(k)]);
        joueur = 3 - joueur;
    }
    int32_t parties = 0;
    for (auto _ : etat)
        parties = e->position(jeu, joueur, {}).parties;
    if (parties < NbParties / 100)
        etat.SkipWithError("the position is not in the games");
    etat.counters["parties"] = parties;
}
BENCHMARK(BM_RepondreUnePosition)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(bibliotheque().parent_path());
    return 0;
}
