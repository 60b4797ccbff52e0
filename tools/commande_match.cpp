// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/commande_match.h"

#include <cmath>
#include <cstdio>

namespace pelumar {

namespace {

// Runs a match between two engine settings and words it as text. repondreMatch reads the settings
// and hands them to ecrireMatch, which has jouerMatch play the games, reports each through ecrire
// with the score so far, and returns the closing line. All results are told from the first
// setting's side.
std::string ecrireElo(double elo)
{
    if (std::isinf(elo))
        return elo > 0 ? "+inf" : "-inf";
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%+.0f", elo + 0.0); // +0, never -0
    return tampon;
}

} // namespace

// Both settings are read before the first game starts, and each is named in the closing line by
// its own nom().
std::string repondreMatch(std::string_view premier, std::string_view second, int32_t paires, int32_t plis,
                          uint64_t graine, const LimitesMatch& limites, int fils,
                          const std::function<void(const std::string&)>& ecrire)
{
    const Reglage a = Reglage::lire(premier, limites.profondeurMax, limites.millisecondesMax, limites.filsMax);
    const Reglage b = Reglage::lire(second, limites.profondeurMax, limites.millisecondesMax, limites.filsMax);
    return ecrireMatch(a, b, a.nom(), b.nom(), paires, plis, graine, ecrire, nullptr, fils);
}

std::string lignePartie(const PartieMatch& p, const BilanMatch& b)
{
    // Neither being true means equal stores, a draw. The stores go by setting, not by seat: 70-92
    // is a loss for the first even when it sat as player 2.
    const bool gagne = p.kazanPremier > p.kazanSecond, perd = p.kazanPremier < p.kazanSecond;
    std::string ligne = "# game " + std::to_string(p.numero) + " opening";
    for (uint8_t trou : p.ouverture)
        ligne += ' ' + std::to_string(trou);
    return ligne + " first as player " + (p.premierEstJoueur1 ? "1" : "2") + ": " + std::to_string(p.kazanPremier) + "-"
           + std::to_string(p.kazanSecond) + " "
           + (gagne  ? "win"
              : perd ? "loss"
                     : "draw")
           + " in " + std::to_string(p.coups) + " moves, so far +" + std::to_string(b.victoires) + " ="
           + std::to_string(b.nulles) + " -" + std::to_string(b.defaites);
}

std::string ligneBilan(const std::string& nomPremier, const std::string& nomSecond, const BilanMatch& bilan)
{
    char tampon[400];
    // The games played are the sum of the three outcomes. The strings from ecrireElo live until
    // the call ends, so their c_str() stays valid, and a line too long for tampon is cut.
    std::snprintf(tampon, sizeof tampon,
                  "match %s vs %s games %d wins %d draws %d losses %d score %.1f %% elo %s [%s, %s]",
                  nomPremier.c_str(), nomSecond.c_str(), bilan.victoires + bilan.nulles + bilan.defaites,
                  bilan.victoires, bilan.nulles, bilan.defaites, bilan.score, ecrireElo(bilan.elo).c_str(),
                  ecrireElo(bilan.eloBas).c_str(), ecrireElo(bilan.eloHaut).c_str());
    return tampon;
}

std::string ecrireMatch(const Reglage& a, const Reglage& b, const std::string& nomPremier, const std::string& nomSecond,
                        int32_t paires, int32_t plis, uint64_t graine,
                        const std::function<void(const std::string&)>& ecrire, BilanMatch* resultat, int fils,
                        int travaux)
{
    // A running tally for the progress lines only; the closing line and resultat use the one
    // jouerMatch returns.
    BilanMatch jusquIci;
    const BilanMatch bilan = jouerMatch(
        a, b, paires, plis, graine,
        [&](const PartieMatch& p) {
            // Each comparison adds 1 or 0, and just one of the three holds: 82-80 adds a win and
            // leaves the others. The tally is brought up to date first, so the line written
            // includes this game.
            jusquIci.victoires += p.kazanPremier > p.kazanSecond;
            jusquIci.nulles += p.kazanPremier == p.kazanSecond;
            jusquIci.defaites += p.kazanPremier < p.kazanSecond;
            if (ecrire)
                ecrire(lignePartie(p, jusquIci));
        },
        fils, travaux);
    // resultat may be null when the caller wants only the text.
    if (resultat)
        *resultat = bilan;
    return ligneBilan(nomPremier, nomSecond, bilan);
}

} // namespace pelumar
