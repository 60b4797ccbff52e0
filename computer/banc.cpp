// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/banc.h"

#include "computer/choix.h"
#include "computer/maitre.h"

#include <charconv>
#include <chrono>
#include <stdexcept>
#include <string_view>

namespace pelumar {

namespace {

// cpuIsPlayer1, then the position as the engine tool writes it: row 1 holes
// 1..9, row 2 holes 1..9, GrainsJ1, GrainsJ2, tuzPlayer1, tuzPlayer2. The
// start position for both sides, then positions of random games, 2 to 41
// plies in. Written out so that nothing else can move them.
constexpr std::string_view LignesBanc[] = {
    "1  9 9 9 9 9 9 9 9 9  9 9 9 9 9 9 9 9 9  0 0 -1 -1",
    "0  9 9 9 9 9 9 9 9 9  9 9 9 9 9 9 9 9 9  0 0 -1 -1",
    "0  18 7 5 1 21 1 0 20 0  1 2 8 0 8 1 8 21 1  20 19 -1 4",
    "0  14 1 2 4 1 1 12 13 14  5 1 17 4 4 5 14 14 2  12 22 -1 -1",
    "1  12 12 13 1 3 13 13 14 2  1 10 10 10 10 2 2 0 12  10 12 -1 -1",
    "1  5 0 11 3 0 11 11 2 12  12 12 2 4 15 13 1 15 13  20 0 -1 -1",
    "0  8 5 8 1 0 3 15 2 5  7 5 2 1 5 9 6 0 12  48 20 -1 -1",
    "1  4 4 1 2 5 5 5 4 3  4 4 5 2 16 16 4 5 3  54 16 -1 -1",
    "0  17 5 8 8 2 5 2 17 3  1 8 8 2 6 2 19 6 3  26 14 -1 -1",
    "1  2 12 12 3 11 2 1 1 3  0 3 2 0 15 13 13 13 13  22 21 -1 1",
    "0  14 3 12 0 3 1 17 17 3  13 1 2 2 5 6 3 14 4  28 14 -1 -1",
    "0  6 20 2 3 1 18 4 2 5  5 3 6 1 1 1 0 20 1  20 43 -1 7",
    "1  3 1 3 14 14 15 2 17 4  15 13 3 0 1 1 6 6 7  24 13 -1 4",
    "0  2 4 1 9 8 3 6 2 6  0 2 1 20 5 7 19 2 18  24 23 -1 1",
    "1  2 4 5 9 2 1 7 6 3  16 15 14 0 3 2 1 5 16  34 17 -1 4",
    "0  2 6 1 21 0 10 5 4 2  1 2 23 0 2 2 5 5 1  16 54 -1 -1",
    "0  6 9 8 0 5 3 0 7 1  6 0 2 7 9 1 0 12 4  50 32 -1 2",
    "0  6 1 2 0 8 3 3 1 4  2 2 2 23 2 2 1 8 1  59 32 4 -1",
    "0  4 8 3 12 9 4 9 2 2  0 0 13 3 5 3 1 2 11  28 43 -1 1",
    "1  4 2 8 1 10 1 1 3 0  1 18 2 1 5 2 2 1 7  45 48 9 -1",
    "0  1 26 3 7 5 2 3 23 0  0 2 1 8 4 7 1 3 8  34 24 9 1",
    "0  2 1 14 15 1 0 0 5 6  6 7 3 7 7 18 17 1 2  26 24 6 -1",
    "0  2 0 6 6 4 0 0 2 11  1 10 7 24 22 1 4 2 6  26 28 7 -1",
    "1  3 1 15 6 1 14 2 15 5  2 9 18 17 3 2 6 0 1  12 30 -1 -1",
};

// Reads by position: 1 side flag, 2 rows of 9 holes, 2 grain counts and 2 tuz values make the 23
// numbers, so the calls to `suivant` must stay in the order the line is written.
PositionBanc lire(std::string_view ligne)
{
    const char* p = ligne.data();
    const char* const fin = p + ligne.size();
    auto suivant = [&] {
        // `from_chars` does not skip leading spaces, so they are passed here; any run of them will
        // do, which lets the lines be grouped by double spaces. It does take a minus sign, as the
        // -1 of a tuz needs.
        while (p < fin && *p == ' ')
            ++p;
        int32_t v = 0;
        const auto [apres, ec] = std::from_chars(p, fin, v);
        // A line that ends too early lands here as well: with p at fin there is no digit to read,
        // and `from_chars` reports an error.
        if (ec != std::errc())
            throw std::logic_error("bench line: not 23 whole numbers");
        p = apres;
        return v;
    };
    PositionBanc position{};
    position.cpuEstJoueur1 = suivant() == 1;
    // Row by row, hole by hole. In the third line, "0  18 7 5 ...  1 2 8 ...  20 19 -1 4", hole 1
    // of row 1 gets 18, hole 1 of row 2 gets 1, and 20, 19, -1 and 4 are left for the fields
    // below.
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t t = 1; t <= NbTrous; ++t)
            position.jeu.tableau(r, t) = suivant();
    position.jeu.GrainsJ1 = suivant();
    position.jeu.GrainsJ2 = suivant();
    position.jeu.tuzPlayer1 = suivant();
    position.jeu.tuzPlayer2 = suivant();
    return position;
}

} // namespace

// Parses the lines afresh and returns a vector the caller owns and may cut short. The order of
// LignesBanc is kept, so an index names the same position on every run.
std::vector<PositionBanc> positionsBanc()
{
    std::vector<PositionBanc> positions;
    for (std::string_view ligne : LignesBanc)
        positions.push_back(lire(ligne));
    return positions;
}

namespace {

// Each position from a cleared table, timed; `chercher` searches it, fills
// the count and gives the best hole.
template <class Chercher>
std::vector<ResultatBanc> parcourirBanc(TableTransposition& table, Chercher&& chercher,
                                        const std::function<void(size_t, const ResultatBanc&)>& parPosition)
{
    std::vector<ResultatBanc> resultats;
    const auto positions = positionsBanc();
    for (size_t i = 0; i < positions.size(); ++i) {
        // Entries left by the previous position would change the node counts and make them depend
        // on the order. Clearing comes before the clock starts, so its cost is not measured.
        table.vider();
        // Zeroed for each position: a counter that `chercher` does not fill reads 0 and not a
        // leftover.
        ResultatBanc r{};
        const auto debut = std::chrono::steady_clock::now();
        r.coupMeilleur = chercher(positions[i], r.compte);
        r.millisecondes = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        resultats.push_back(r);
        // An empty function tests false, and calling it would throw. The call comes after the time
        // is taken, so a slow callback does not lengthen millisecondes.
        if (parPosition)
            parPosition(i, r);
    }
    return resultats;
}

} // namespace

std::vector<ResultatBanc> lancerBanc(int32_t profondeur, int fils, TableTransposition& table, Precision precision,
                                     const std::function<void(size_t, const ResultatBanc&)>& parPosition)
{
    return parcourirBanc(
        table,
        [&](const PositionBanc& p, CompteRecherche& compte) -> uint8_t {
            // The search gets the very table that was just cleared; without it, evaluerCoupsCPU
            // would fall back on the program's shared one. No stop flag is passed, so nothing here
            // cuts a search short.
            const EvaluationCPU e =
                evaluerCoupsCPU(p.jeu, p.cpuEstJoueur1, profondeur, precision, nullptr, &compte, &table, fils);
            // The list is 1-based, so its first hole is at index 1.
            return e.nb_meilleursCoups > 0 ? e.meilleursCoups[1] : 0;
        },
        parPosition);
}

std::vector<ResultatBanc> lancerBancMaitre(int32_t profondeur, TableTransposition& table,
                                           const std::function<void(size_t, const ResultatBanc&)>& parPosition)
{
    return parcourirBanc(
        table,
        [&](const PositionBanc& p, CompteRecherche& compte) {
            const ChoixMaitre c = penserMaitre(p.jeu, p.cpuEstJoueur1, Echeance(), nullptr, &table, 1, profondeur);
            // Only the node total is carried over; the two cut-off counters stay 0 in this bench.
            compte.noeuds = c.noeuds;
            return c.trou;
        },
        parPosition);
}

} // namespace pelumar
