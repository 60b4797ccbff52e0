// The "Parties" window on a library of 10,000 games: the list read and
// shown (the library read, the table model filled and sorted, as the window
// opens), the whole window brought up to date (with the statistics and the
// rating), and a sort by each column. Its figures are in the developers'
// notes; the targets are 300 ms to open and 100 ms to sort.
#include "jeu/bibliotheque/bibliotheque.h"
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
#include <string>
#include <unistd.h>

using namespace pelumar;

namespace {

constexpr int NbParties = 10000;

// The bench stops at once, saying why, when its library cannot be built as
// it should: a bench on the wrong library would time nothing worth knowing.
[[noreturn]] void echec(const std::string& pourquoi)
{
    std::fprintf(stderr, "pelumar_bench_parties: %s\n", pourquoi.c_str());
    std::exit(1);
}

void executer(sqlite3* db, const std::string& requete)
{
    char* erreur = nullptr;
    if (sqlite3_exec(db, requete.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        const std::string message = erreur ? erreur : sqlite3_errmsg(db);
        sqlite3_free(erreur);
        echec(message + " in: " + requete.substr(0, 200));
    }
}

int64_t entier(sqlite3* db, const std::string& requete)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, requete.c_str(), -1, &s, nullptr) != SQLITE_OK || sqlite3_step(s) != SQLITE_ROW)
        echec(std::string(sqlite3_errmsg(db)) + " in: " + requete);
    const int64_t n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return n;
}

// Every column of the games' table but its key, as the library's schema has
// them today: the copy below follows the schema when it gains a column.
std::string colonnesSansCle(sqlite3* db)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('parties') WHERE name <> 'id'", -1, &s, nullptr)
        != SQLITE_OK)
        echec(sqlite3_errmsg(db));
    std::string colonnes;
    while (sqlite3_step(s) == SQLITE_ROW)
        colonnes +=
            (colonnes.empty() ? "" : ", ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    if (colonnes.empty())
        echec("the library has no games' table");
    return colonnes;
}

// 100 games played at random against every kind of opponent, copied until
// there are 10,000, a day apart each; the count checked.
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
                if (!id)
                    echec("a game could not be kept");
                if (k % 3 == 0
                    && !b.noterAnalyse(*id, {{0.1 * k, 1}, {int(k % 7), 1}, {1, 2, int(k % 5)}, "profondeur 8"}))
                    echec("a game's analysis could not be kept");
            }
        }
        sqlite3* db = nullptr;
        if (sqlite3_open(f.c_str(), &db) != SQLITE_OK)
            echec("cannot open " + f.string());
        const std::string colonnes = colonnesSansCle(db);
        const std::string copie = "INSERT INTO parties (" + colonnes + ") SELECT " + colonnes + " FROM parties LIMIT "
                                  + std::to_string(NbParties - 100);
        for (int k = 0; k < 7; ++k)
            executer(db, copie);
        executer(db, "DELETE FROM parties WHERE id > " + std::to_string(NbParties)
                         + "; UPDATE parties SET jouee = datetime('2000-01-01', '+' || id || ' days')");
        const int64_t n = entier(db, "SELECT count(*) FROM parties");
        sqlite3_close(db);
        if (n != NbParties)
            echec("the library holds " + std::to_string(n) + " games, not " + std::to_string(NbParties));
        return f;
    }();
    return fichier;
}

// Each bench says how many games it worked on, and fails loudly when that
// is not the library's 10,000.
void verifierParties(benchmark::State& etat, int lignes)
{
    etat.counters["parties"] = lignes;
    if (lignes != NbParties)
        etat.SkipWithError(("the list shows " + std::to_string(lignes) + " games, not 10000").c_str());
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
    verifierParties(etat, modele.rowCount());
}
BENCHMARK(BM_OuvrirLaListe)->Unit(benchmark::kMillisecond);

void BM_OuvrirLaFenetre(benchmark::State& etat)
{
    T_BibliothequeJoueur parties(nullptr, QString::fromStdString(bibliotheque().string()));
    T_FenetreParties fenetre(parties);
    for (auto _ : etat)
        fenetre.recharger();
    verifierParties(etat, fenetre.modele->rowCount());
}
BENCHMARK(BM_OuvrirLaFenetre)->Unit(benchmark::kMillisecond);

void BM_Trier(benchmark::State& etat)
{
    T_ModeleParties modele;
    modele.charger(T_Bibliotheque(bibliotheque(), T_Bibliotheque::Mode::Lecture).parties());
    verifierParties(etat, modele.rowCount());
    const int colonne = int(etat.range(0));
    Qt::SortOrder ordre = Qt::AscendingOrder;
    for (auto _ : etat) {
        modele.sort(colonne, ordre);
        ordre = ordre == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(BM_Trier)->DenseRange(0, T_ModeleParties::NbColonnes - 1)->Unit(benchmark::kMillisecond);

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
