#include "computer/banc.h"

#include "computer/choix.h"

#include <chrono>
#include <random>

namespace pelumar {

std::vector<PositionBanc> positionsBanc()
{
    std::vector<PositionBanc> positions{{positionDepart(), true}, {positionDepart(), false}};
    std::mt19937 alea(2026);
    while (positions.size() < 24) {
        const PartieAleatoire p = jouerAuHasard(alea, 2 + static_cast<int>(alea() % 40));
        if (p.gagne == 0)
            positions.push_back({p.jeu, p.joueur == 1});
    }
    return positions;
}

std::vector<ResultatBanc> lancerBanc(int32_t profondeur, int fils, TableTransposition& table,
                                     const std::function<void(size_t, const ResultatBanc&)>& parPosition)
{
    std::vector<ResultatBanc> resultats;
    const auto positions = positionsBanc();
    for (size_t i = 0; i < positions.size(); ++i) {
        table.vider();
        ResultatBanc r{};
        const auto debut = std::chrono::steady_clock::now();
        const T_EvaluationCPU e = evaluerCoupsCPU(positions[i].jeu, positions[i].cpuEstJoueur1, profondeur,
                                                  Precision::DeuxMeilleursScores, nullptr, &r.noeuds, &table, fils);
        r.millisecondes = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        r.coupMeilleur = e.nb_meilleursCoups > 0 ? e.meilleursCoups[1] : 0;
        resultats.push_back(r);
        if (parPosition)
            parPosition(i, r);
    }
    return resultats;
}

} // namespace pelumar
