// A whole saved game judged as the analysis window judges it by default: the
// position before each move for a time, from a new table; the time of the
// first result and of the whole game, and what the judge found. By default
// the format's example, a game of 120 plies, at 500 ms a move on two threads.
//
//     pelumar_juger_partie [--fils 1|2] [game.pelumar] [milliseconds...]
#include "jeu/analyse_juge.h"
#include "jeu/fichier.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pelumar;

int main(int argc, char** argv)
{
    std::string chemin = PELUMAR_EXEMPLE;
    std::vector<int32_t> temps;
    int fils = 2;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fils") == 0 && i + 1 < argc)
            fils = std::atoi(argv[++i]);
        else if (argv[i][0] >= '0' && argv[i][0] <= '9')
            temps.push_back(std::atoi(argv[i]));
        else
            chemin = argv[i];
    }
    if (temps.empty())
        temps = {500};

    const T_LecturePartie lecture = lireFichierPartie(chemin);
    if (!lecture) {
        std::fprintf(stderr, "%s\n", messageErreurPartie(lecture.erreur, chemin).c_str());
        return 1;
    }
    const T_PartieRejouee partie = rejouerPartie(lecture.partie->trous);
    using Horloge = std::chrono::steady_clock;
    for (const int32_t ms : temps) {
        TableTransposition table;
        const auto debut = Horloge::now();
        auto secondes = [&] { return std::chrono::duration<double>(Horloge::now() - debut).count(); };
        double premier = 0;
        int32_t profondeurs = 0, prouves = 0, surs = 0;
        std::vector<std::optional<T_JugementCoup>> jugements(partie.trous.size());
        jugerPartie(
            partie, ms, table,
            [&](size_t k, const T_JugementCoup& c) {
                if (k == 0)
                    premier = secondes();
                profondeurs += c.jugement.profondeur;
                prouves += c.joue.prouvee;
                surs += c.joue.issueSure;
                jugements[k] = c;
            },
            nullptr, 0, fils);
        const double total = secondes();
        const T_BilanJuge un = bilanJuge(jugements, 1), deux = bilanJuge(jugements, 2);
        const double n = std::max<size_t>(1, partie.trous.size());
        std::printf("%d ms threads %d plies %zu: first result %.2f s, total %.1f s; mean depth %.1f, moves played "
                    "proven %d, outcome certain %d; mistakes %d + %d (not firm: %d + %d), mean loss %.1f / %.1f\n",
                    ms, fils, partie.trous.size(), premier, total, profondeurs / n, prouves, surs, un.erreurs,
                    deux.erreurs, un.douteux, deux.douteux, un.perteMoyenne(), deux.perteMoyenne());
        std::fflush(stdout);
    }
    return 0;
}
