// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Matches between two settings: the score and its Elo difference, paired
// games from the same opening with the colours swapped, the same games from
// the same seed; and the engine tool's think and match commands.
#include "computer/match.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace pelumar;

namespace {

// The table follows from p = (v + n / 2) / games and Elo = 400 * log10(p / (1 - p)), with the
// bounds read off the same curve at p plus or minus 1.96 standard errors. For 15 wins and 5 losses
// p is 0.75, hence 190.8; the standard error is sqrt(0.75 * 0.25 / 20) = 0.0968, so the bounds sit
// at p = 0.560 (about 42) and p = 0.940 (about 477). The curve steepens away from 50 %, which is
// why the interval is lopsided around the Elo value.
TEST(Match, ScoreAndEloWithTheirInterval)
{
    // Fixed values, as Elo calculators give them (logistic Elo, 95 % interval
    // from the games' own spread, draws counted as half a point).
    struct Cas {
        int32_t v, n, d;
        double score, elo, bas, haut;
    };
    // 15-0-5 and 5-0-15 are mirror images: the Elo changes sign, and the two bounds change sign
    // and places. 10-0-10 and 40-20-40 both score 50 %, but the second interval is narrower (61.5
    // against 163.3), because it has more games and its draws add no spread around the mean.
    const Cas cas[] = {
        {10, 0, 10, 50.0, 0.0, -163.3, 163.3},    {15, 0, 5, 75.0, 190.8, 42.1, 477.3},
        {5, 0, 15, 25.0, -190.8, -477.3, -42.1},  {90, 5, 5, 92.5, 436.4, 343.3, 614.6},
        {64, 0, 36, 64.0, 100.0, 32.0, 176.4},    {40, 20, 40, 50.0, 0.0, -61.5, 61.5},
        {330, 40, 30, 87.5, 338.0, 296.7, 388.5}, {1, 2, 1, 50.0, 0.0, -296.6, 296.6},
    };
    for (const Cas& c : cas) {
        const BilanMatch b = bilanMatch(c.v, c.n, c.d);
        // The tolerances absorb the rounding of the table, which keeps one decimal.
        EXPECT_NEAR(b.score, c.score, 0.05) << c.v << ' ' << c.n << ' ' << c.d;
        EXPECT_NEAR(b.elo, c.elo, 0.1) << c.v << ' ' << c.n << ' ' << c.d;
        EXPECT_NEAR(b.eloBas, c.bas, 0.1) << c.v << ' ' << c.n << ' ' << c.d;
        EXPECT_NEAR(b.eloHaut, c.haut, 0.1) << c.v << ' ' << c.n << ' ' << c.d;
    }
    // With only wins p is 1 and p / (1 - p) has no finite value, so the result must be plus
    // infinity; the sign is checked because isinf accepts both.
    const BilanMatch tout = bilanMatch(4, 0, 0);
    EXPECT_TRUE(std::isinf(tout.elo) && tout.elo > 0);
}

// Plays depth 1 against depth 2 over 3 pairs, so 6 games, each from an opening of 4 moves. The
// games come back in the order the callback received them, and the totals go out through bilan.
std::vector<PartieMatch> jouer(uint64_t graine, BilanMatch& bilan)
{
    std::vector<PartieMatch> parties;
    bilan = jouerMatch({Reglage::Genre::Profondeur, 1}, {Reglage::Genre::Profondeur, 2}, 3, 4, graine,
                       [&](const PartieMatch& p) { parties.push_back(p); });
    return parties;
}

TEST(Match, PairsShareAnOpeningWithTheColoursSwapped)
{
    BilanMatch bilan;
    const std::vector<PartieMatch> parties = jouer(7, bilan);
    // A fatal check, since the loop and the comparisons below index into the list.
    ASSERT_EQ(parties.size(), 6u);
    EXPECT_EQ(bilan.victoires + bilan.nulles + bilan.defaites, 6);
    int32_t victoires = 0;
    for (size_t k = 0; k < parties.size(); ++k) {
        EXPECT_EQ(parties[k].numero, static_cast<int32_t>(k + 1));
        EXPECT_EQ(parties[k].ouverture.size(), 4u);
        // The first setting is player 1 in games 1, 3 and 5 and player 2 in games 2, 4 and 6.
        EXPECT_EQ(parties[k].premierEstJoueur1, k % 2 == 0);
        // k - k % 2 is the index of the first game of the pair: games at indexes 4 and 5 are both
        // compared with index 4.
        EXPECT_EQ(parties[k].ouverture, parties[k - k % 2].ouverture);
        // 162 is all the seeds, 18 holes of 9, so at the end of a game each one is counted in one
        // of the two stores.
        EXPECT_EQ(parties[k].kazanPremier + parties[k].kazanSecond, 162);
        // The stores are compared by setting, not by side, so the count holds through the colour
        // swap. The comparison is strict: 81 to 81 is a draw and adds nothing.
        victoires += parties[k].kazanPremier > parties[k].kazanSecond;
    }
    EXPECT_EQ(victoires, bilan.victoires);
    EXPECT_NE(parties[0].ouverture, parties[2].ouverture);

    // The same seed, the same games; another seed, other openings.
    BilanMatch encore;
    const std::vector<PartieMatch> memes = jouer(7, encore);
    for (size_t k = 0; k < parties.size(); ++k) {
        EXPECT_EQ(memes[k].ouverture, parties[k].ouverture);
        EXPECT_EQ(memes[k].kazanPremier, parties[k].kazanPremier);
        EXPECT_EQ(memes[k].coups, parties[k].coups);
    }
    EXPECT_NE(jouer(8, encore)[0].ouverture, parties[0].ouverture);
}

// At a fixed number of positions a move the master's games follow from the
// seed alone, whatever the machine's load: each side keeps its weights.
TEST(Match, MastersAtFixedNodesPlayTheSameGamesFromTheSameSeed)
{
    Reglage a{Reglage::Genre::MaitreNoeuds, 3000};
    // Both sides get the same budget and differ by two weights alone. Should the sides' weights
    // get mixed up when games run side by side, the stores or the moves would be likely to differ
    // from the one-at-a-time run.
    Reglage b = a;
    b.poids.debut[Mobilite] += 300;
    b.poids.fin[Tuz1 + 2] -= 500;
    // Played one game at a time, then three at once: the same games, in
    // whatever order they end.
    auto jouer = [&](int travaux) {
        // The six places exist before the match starts and each game goes to numero - 1, so the
        // order in which games end has no effect on the result and the vector never grows during
        // play.
        std::vector<PartieMatch> parties(6);
        jouerMatch(
            a, b, 3, 4, 5, [&](const PartieMatch& p) { parties[p.numero - 1] = p; }, 0, travaux);
        return parties;
    };
    const std::vector<PartieMatch> une = jouer(1), autre = jouer(3);
    for (size_t k = 0; k < une.size(); ++k) {
        EXPECT_EQ(autre[k].numero, une[k].numero) << k;
        EXPECT_EQ(autre[k].kazanPremier, une[k].kazanPremier) << k;
        EXPECT_EQ(autre[k].coups, une[k].coups) << k;
    }
}

// The second and third arguments are the largest depth and the largest time a setting may ask for:
// depth=15 exceeds 14 and master=1001 exceeds 1000. An accepted setting is checked through nom(),
// which writes it back in its own syntax.
TEST(Match, SettingsAreReadOrRefused)
{
    EXPECT_EQ(Reglage::lire("depth=10", 14, 1000).nom(), "depth=10");
    EXPECT_EQ(Reglage::lire("master=1000", 14, 1000).nom(), "master=1000");
    EXPECT_EQ(Reglage::lire("masterdepth=12", 14, 1000).nom(), "masterdepth=12");
    EXPECT_EQ(Reglage::lire("masternodes=50000", 14, 1000).nom(), "masternodes=50000");
    EXPECT_EQ(Reglage::lire("depth=5,difficulty=0", 14, 1000).difficulte, 0);
    EXPECT_EQ(Reglage::lire("depth=5,difficulty=80", 14, 1000).nom(), "depth=5,difficulty=80");
    // 100 is the difficulty that nom() leaves out, so a setting that spells it out and one that
    // omits it share the same name.
    EXPECT_EQ(Reglage::lire("depth=5,difficulty=100", 14, 1000).nom(), "depth=5");
    EXPECT_FALSE(Reglage::lire("masternodes=50000", 14, 1000).livre);
    EXPECT_EQ(Reglage::lire("masternodes=50000,book", 14, 1000).nom(), "masternodes=50000,book");
    EXPECT_TRUE(Reglage::lire("master=100,book", 14, 1000).livre);
    EXPECT_EQ(Reglage::lire("master=300,threads=4", 14, 1000).fils, 4);
    EXPECT_EQ(Reglage::lire("master=300,threads=4", 14, 1000).nom(), "master=300,threads=4");
    EXPECT_EQ(Reglage::lire("master=300,threads=4,book", 14, 1000).nom(), "master=300,threads=4,book");
    EXPECT_EQ(Reglage::lire("masterdepth=9,threads=1", 14, 1000).nom(), "masterdepth=9,threads=1");
    // 0 marks a thread count that was not given; it cannot be asked for, as threads=0 is refused
    // below.
    EXPECT_EQ(Reglage::lire("master=300", 14, 1000).fils, 0);
    // Besides values out of range, empty or not numeric, the list covers options on the wrong kind
    // of setting: difficulty with master, book or threads with depth, threads with masternodes.
    // Order counts too: threads=4,book is read above, book,threads=2 is refused.
    const char* const refuses[] = {"depth=15",
                                   "master=0",
                                   "master=1001",
                                   "depth=",
                                   "depth=x",
                                   "deep=3",
                                   "masterdepth=0",
                                   "masternodes=0",
                                   "masternodes=1000000001",
                                   "depth=5,difficulty=101",
                                   "depth=5,difficulty=",
                                   "master=5,difficulty=50",
                                   "depth=5,book",
                                   "masternodes=5,nobook",
                                   "master=5,threads=0",
                                   "master=5,threads=65",
                                   "master=5,threads=",
                                   "depth=5,threads=2",
                                   "masternodes=5000,threads=2",
                                   "master=5,book,threads=2"};
    for (const char* mauvais : refuses)
        EXPECT_THROW(Reglage::lire(mauvais, 14, 1000), std::invalid_argument) << mauvais;
}

TEST(Protocole, MatchWritesOneCommentPerGameThenTheScore)
{
    ProtocoleMoteur protocole;
    const std::string reponse = *protocole.repondre("match depth=1 depth=2 1 2 3");
    std::istringstream lignes(reponse);
    std::string l;
    std::vector<std::string> tout;
    while (std::getline(lignes, l))
        tout.push_back(l);
    // One pair is two games, hence two comment lines and the score line. The check is fatal
    // because the three lines are indexed below.
    ASSERT_EQ(tout.size(), 3u) << reponse;
    // rfind with position 0 can match only at the start of the string, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(tout[0].rfind("# game 1 opening ", 0), 0u) << tout[0];
    EXPECT_NE(tout[0].find(" first as player 1: "), std::string::npos) << tout[0];
    EXPECT_EQ(tout[1].rfind("# game 2 opening ", 0), 0u) << tout[1];
    EXPECT_NE(tout[1].find(" first as player 2: "), std::string::npos) << tout[1];
    EXPECT_EQ(tout[2].rfind("match depth=1 vs depth=2 games 2 wins ", 0), 0u) << tout[2];
    EXPECT_NE(tout[2].find(" elo "), std::string::npos) << tout[2];

    // Streamed: the games go out as they end, the answer is the score alone.
    std::vector<std::string> auFil;
    // The writer stays in place for the rest of the test, so later matches also stream into auFil;
    // its content is therefore compared before the next command.
    protocole.ecrireAuFil([&](const std::string& ligne) { auFil.push_back(ligne); });
    EXPECT_EQ(*protocole.repondre("match depth=1 depth=2 1 2 3"), tout[2]);
    EXPECT_EQ(auFil, (std::vector<std::string>{tout[0], tout[1]}));

    // The exact levels play the same games on any number of threads, the
    // threads named after any of the optional numbers.
    EXPECT_EQ(*protocole.repondre("match depth=1 depth=2 1 2 3 threads=3"), tout[2]);
    // Only the number of pairs is given here, so the games need not be those above and just the
    // fixed start of the score line is compared.
    EXPECT_EQ(protocole.repondre("match depth=1 depth=2 1 threads=2")->rfind("match depth=1 vs depth=2 games 2 ", 0),
              0u);
}

TEST(Protocole, ThinkAndMatchRefuseBadLines)
{
    // Small limits, chosen to show up in the messages below: depth 0..4, milliseconds 0..50 and
    // pairs 1..2. The ranges for nodes and threads do not come from these three values.
    ProtocoleMoteur protocole(LimitesProtocole{.rechercheMax = 4, .penserMaxMs = 50, .pairesMax = 2});
    // 18 holes of 9, two empty stores and the two closing -1. The leading space lets the text be
    // appended straight after the milliseconds.
    const std::string depart = " 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1";
    // The expected text is compared as the start of the answer. For think, nodes= is read before
    // threads=: in the first order the pair gets its own error, in the other the nodes= left over
    // counts as extra input.
    const std::pair<std::string, std::string> cas[] = {
        {"think 1 51" + depart, "error milliseconds out of range 0..50"},
        {"think 2 10" + depart, "error cpuIsPlayer1 out of range"},
        {"think 1 10 9 9", "error missing seed count"},
        {"think 1 10" + depart + " nodes=0", "error nodes out of range 1..1000000000"},
        {"think 1 10" + depart + " nodes=12x", "error nodes is not a whole number"},
        {"think 1 10" + depart + " nodes=", "error nodes is not a whole number"},
        {"think 1 10" + depart + " nodes=100 threads=2", "error nodes=N searches on one thread"},
        {"think 1 10" + depart + " threads=2 nodes=100", "error extra input"},
        {"match depth=1 depth=5 1", "error depth must be 0..4"},
        {"match depth=1 master=51 1", "error master must be 1..50"},
        {"match depth=1 depth=2 3", "error pairs out of range 1..2"},
        {"match depth=1", "error missing second setting"},
        {"match depth=1 depth=2 1 2 3 4", "error extra input"},
        {"think 1 10" + depart + " threads=0", "error threads out of range 1..64"},
        {"think 1 10" + depart + " threads=x", "error threads is not a whole number"},
        {"judge 1 10" + depart + " threads=", "error threads is not a whole number"},
        {"judge 1 10" + depart + " threads=2 3", "error extra input"},
        {"match depth=1 depth=2 1 threads=2 2", "error extra input"},
        {"match depth=1 master=5,threads=99 1", "error threads must be 1..64"},
    };
    for (const auto& [ligne, erreur] : cas)
        EXPECT_EQ(protocole.repondre(ligne)->rfind(erreur, 0), 0u) << ligne << " -> " << *protocole.repondre(ligne);
    // 3 + 80 + 79 = 162: seeds remain on the board, yet the computer, player 2 here, has no hole
    // to play, and the answer is a plain "none" instead of an error.
    EXPECT_EQ(*protocole.repondre("think 0 10 0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 0 80 79 -1 -1"), "none");
    const std::string pense = *protocole.repondre("think 0 5" + depart);
    EXPECT_NE(pense.find(" depth "), std::string::npos) << pense;
    EXPECT_NE(pense.find(" value "), std::string::npos) << pense;
    EXPECT_NE(pense.find(" nodes "), std::string::npos) << pense;
    // The answer opens with the hole to play, one digit from 1 to 9, followed by a space.
    EXPECT_TRUE(pense[0] >= '1' && pense[0] <= '9' && pense[1] == ' ') << pense;
    for (const char* fils : {" threads=1", " threads=3"}) {
        EXPECT_NE(protocole.repondre("think 1 5" + depart + fils)->find(" depth "), std::string::npos) << fils;
        EXPECT_NE(protocole.repondre("judge 1 5" + depart + fils)->find(" | best "), std::string::npos) << fils;
    }
    // A budget of positions ends the search, whatever the time allowed:
    // at its next look at the count, a few positions past it.
    const std::string budget = *protocole.repondre("think 1 50" + depart + " nodes=20000");
    // 7 is the length of " nodes " with both its spaces, so the number starts right there; stoull
    // stops at the first character that is not a digit.
    const uint64_t noeuds = std::stoull(budget.substr(budget.find(" nodes ") + 7));
    // The lower bound shows that the budget and not the 50 ms ended the search, which requires
    // that 20000 positions fit in that time.
    EXPECT_TRUE(noeuds >= 20000 && noeuds < 22000) << budget;
}

} // namespace
