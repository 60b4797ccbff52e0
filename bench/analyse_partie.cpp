// The analysis of a whole saved game, timed as the analysis window meets it:
// every move at each depth asked, from a new table, the time of the first
// result and of the whole game. By default the format's example, a game of
// 120 plies, at depths 10, 12 and 14 on two threads.
//
//     pelumar_analyse_partie [--fils 1|2] [game.pelumar] [depth...]
#include "jeu/analyse.h"
#include "jeu/fichier.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pelumar;

int main(int argc, char** argv)
{
    std::string chemin = PELUMAR_EXEMPLE;
    std::vector<int32_t> profondeurs;
    int fils = 2;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fils") == 0 && i + 1 < argc)
            fils = std::atoi(argv[++i]);
        else if (argv[i][0] >= '0' && argv[i][0] <= '9')
            profondeurs.push_back(std::atoi(argv[i]));
        else
            chemin = argv[i];
    }
    if (profondeurs.empty())
        profondeurs = {10, 12, 14};

    const T_LecturePartie lecture = lireFichierPartie(chemin);
    if (!lecture) {
        std::fprintf(stderr, "%s\n", messageErreurPartie(lecture.erreur, chemin).c_str());
        return 1;
    }
    const T_PartieRejouee partie = rejouerPartie(lecture.partie->trous);
    using Horloge = std::chrono::steady_clock;
    for (const int32_t profondeur : profondeurs) {
        TableTransposition table;
        const auto debut = Horloge::now();
        auto secondes = [&] { return std::chrono::duration<double>(Horloge::now() - debut).count(); };
        double premier = 0, precedent = 0, pire = 0;
        int32_t perte = 0;
        analyserPartie(
            partie, profondeur, table,
            [&](size_t k, const T_AnalyseCoup& a) {
                const double t = secondes();
                if (k == 0)
                    premier = t;
                pire = std::max(pire, t - precedent);
                precedent = t;
                perte += a.perte;
            },
            nullptr, 0, fils);
        std::printf("depth %2d threads %d plies %zu: first result %.2f s, slowest move %.2f s, total %.1f s "
                    "(losses %d)\n",
                    profondeur, fils, partie.trous.size(), premier, pire, secondes(), perte);
        std::fflush(stdout);
    }
    return 0;
}
