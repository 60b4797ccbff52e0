// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's line protocol.
#include "tests/protocole_outils.h"
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelumar;

namespace {

// Drives ProtocoleMoteur as a script would, one command line in and one answer out, and checks the
// text. The table of Echange cases goes through LigneProtocole, which compares ordinary answers
// whole and errors by their beginning, and also asks that the error's reason be documented. The
// plain tests cover what a table of fixed answers cannot: long input cut in error messages, lines
// without an answer, bench reports whose timings vary, and limits set by the caller. Positions are
// written as 22 numbers: row 1, row 2, the two stores, then the two tuz holes, -1 for none.
const std::string Depart = "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1";

struct Echange {
    const char* ligne;
    std::string reponse; // a prefix for answers that start with "error"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Echange.
// A failing case is then shown by its command line.
void PrintTo(const Echange& e, std::ostream* os) { *os << e.ligne; }

class LigneProtocole : public ::testing::TestWithParam<Echange> {};

TEST_P(LigneProtocole, Answers)
{
    // A new engine for each case, so the order of the table does not matter.
    ProtocoleMoteur protocole;
    const auto reponse = protocole.repondre(GetParam().ligne);
    // This must stop the test: the lines below dereference the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(reponse.has_value());
    // The expected text itself chooses the comparison. With "error" in front, only the start has
    // to match, so "error hole out of range" accepts an answer that goes on with the range;
    // anything else must match to the last character.
    if (GetParam().reponse.rfind("error", 0) == 0) {
        EXPECT_EQ(reponse->rfind(GetParam().reponse, 0), 0u) << *reponse;
        // A new or reworded error reason therefore has to be listed in the help as well, or its
        // case fails here.
        EXPECT_TRUE(test::raisonDocumentee(*reponse)) << *reponse << ": a reason that --help does not list";
    } else
        EXPECT_EQ(*reponse, GetParam().reponse);
}

// The cases are laid out by hand, one or two lines each.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Moteur, LigneProtocole,
    ::testing::Values(
        Echange{"start", Depart}, Echange{"  start \r", Depart},
        Echange{"play 9 2 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1",
                "1 0 9 0 10 10 10 10 10 10 10 9 9 9 9 9 9 9 9 1 10 0 -1 -1"},
        Echange{"play 4 1 1 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "0 0 " + Depart},
        Echange{"play -77 3 2 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "0 0 " + Depart},
        Echange{"play 9 2 1 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 1 80 80 -1 -1",
                "1 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 82 80 -1 -1"},
        Echange{"moves 2 0 3 0 0 7 0 0 0 1 1 0 0 0 0 0 0 2 0 0 0 -1 6", "3 2 5 9"},
        Echange{"moves 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 81 81 -1 -1", "0"},
        Echange{"perft 1 3 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "613 0"},
        Echange{"perft 1 0 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "1 0"},
        Echange{"perft 1 4 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 1 80 80 -1 -1", "1 1"},
        // Ends of games proven within the depths always searched, whatever the time.
        Echange{"judge 1 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 1 80 80 -1 -1", "9:-20! | best 9 | line 9"},
        Echange{"judge 1 0 1 0 0 0 0 0 0 0 0 1 1 0 0 0 0 1 0 0 79 79 -1 -1", "1:40! 2:0! 7:0! | best 1 | line 1 1"},
        Echange{"judge 0 0 0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 0 80 79 -1 -1", "none"},
        // Bad lines.
        Echange{"judge 2 0 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error cpuIsPlayer1 out of range"},
        Echange{"judge 1 0 9 9", "error missing seed count"},
        // The opening book has none of the end of a game.
        Echange{"book 1 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 1 80 80 -1 -1", "none"},
        Echange{"book 2 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error cpuIsPlayer1 out of range"},
        Echange{"book 1 9 9", "error missing seed count"},
        Echange{"bonjour", "error unknown command"}, Echange{"start 1", "error extra input"},
        Echange{"play 1 2 1", "error missing seed count"},
        Echange{"play 10 2 1 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error hole out of range"},
        Echange{"play 1 4 1 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error row out of range"},
        Echange{"play 1 2 3 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error player out of range"},
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 -9 0 0 -1 -1", "error seed count out of range"},
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 0 -1", "error tuzPlayer1 must be"},
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 10", "error tuzPlayer2 out of range"},
        Echange{"moves x 9", "error player is not a whole number"},
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1 5", "error extra input"},
        Echange{"moves 99999999999999999999999 9", "error player out of range"},
        Echange{"perft 1 11 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error depth out of range"},
        // A hole too long for any integer is out of range like any other, and not looked at on row 3.
        Echange{"play 99999999999999999999 2 1 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1",
                "error hole out of range 1..9"},
        Echange{"play -99999999999999999999 3 2 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "0 0 " + Depart},
        Echange{"play 99999999999999999999x 2 1", "error hole is not a whole number"},
        // Positions that play never reaches.
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 -5 -1 -1", "error GrainsJ2 out of range 0..100000"},
        Echange{"moves 1 0 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 1 -1", "error tuzPlayer1 must be -1 or 2..9"},
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 9 0 -1 9", "error tuzPlayer2 must be -1 or 1..8"},
        Echange{"moves 1 9 9 9 0 9 9 9 9 9 9 9 9 0 9 9 9 9 9 0 0 4 4", "error both tuz in column 4"},
        Echange{"moves 1 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 4 -1", "error tuz hole 4 of row 1 is not empty"},
        Echange{"moves 2 0 3 0 0 7 0 0 0 1 1 0 0 0 0 4 0 2 0 0 0 -1 6", "error tuz hole 6 of row 2 is not empty"},
        // The computer: values, scores and the chance table.
        Echange{"minmax 1 0 1 1 2 3 4 5 6 7 8 9 9 8 7 6 5 4 3 2 1 30 40 -1 -1", "-10"},
        Echange{"minmax 0 0 0 1 2 3 4 5 6 7 8 9 9 8 7 6 5 4 3 2 1 30 40 -1 -1", "10"},
        Echange{"minmax 1 3 1 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 1 80 80 -1 -1", "2"},
        Echange{"score 0 0 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1",
                "1:10 2:10 3:10 4:10 5:10 6:10 7:10 8:10 9:0 | best 1 2 3 4 5 6 7 8 | second 9"},
        Echange{"score 1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 81 81 -1 -1", "none"},
        Echange{"score 1 4 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 1 80 80 -1 -1", "9:2 | best 9 | second"},
        Echange{"chance 25", "50"}, Echange{"chance 10", "32"}, Echange{"chance 101", "error difficulte out of range"},
        Echange{"minmax 2 1 1 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error cpuIsPlayer1 out of range"},
        Echange{"score 1 15 " "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error depth out of range"},
        Echange{"bench 3 3", "error threads out of range"},
        Echange{"bench 3 1 most", "error scores must be choice or all"}));
// clang-format on

// A bad word is repeated up to its 80th byte, cut before a character rather
// than inside it: a huge line gets a short answer.
TEST(Protocole, ErrorsRepeatAtMostEightyBytesOfTheInput)
{
    // x80 sits exactly on the limit and megaoctet, at 1,048,576 bytes, far beyond it. In UTF-8 "é"
    // takes two bytes, so the 40 in e40 also make 80 bytes.
    const std::string x80(80, 'x'), megaoctet(1 << 20, 'x');
    std::string e40;
    for (int i = 0; i < 40; ++i)
        e40 += "é";
    // The limit counts the repeated text, not the whole answer. Exactly 80 bytes come back whole,
    // without dots. 41 "é" are 82 bytes, and the cut at 80 falls between two characters. With an
    // "x" in front, the 40th "é" fills bytes 80 and 81, so a cut at 80 would split it: the text
    // stops at 79 bytes, the "x" and 39 "é", which are the 78 bytes of e40.
    const struct {
        std::string ligne, reponse;
    } cas[] = {
        {"start " + megaoctet, "error extra input after the command: '" + x80 + "...'"},
        {megaoctet, "error unknown command '" + x80 + "...'"},
        {"start " + x80, "error extra input after the command: '" + x80 + "'"},
        {"start " + e40 + "é", "error extra input after the command: '" + e40 + "...'"},
        {"start x" + e40, "error extra input after the command: 'x" + e40.substr(0, 78) + "...'"},
    };
    // One engine takes all the lines, so an error must leave it able to answer the next one.
    ProtocoleMoteur protocole;
    for (const auto& [ligne, reponse] : cas)
        EXPECT_EQ(*protocole.repondre(ligne), reponse) << ligne.substr(0, 100);
}

TEST(Protocole, BlankLinesAndCommentsGetNoAnswer)
{
    ProtocoleMoteur protocole;
    // No answer means an empty optional, which is not the same as an answer with empty text.
    EXPECT_FALSE(protocole.repondre("").has_value());
    EXPECT_FALSE(protocole.repondre("   \t ").has_value());
    EXPECT_FALSE(protocole.repondre("# a comment").has_value());
    // The "#" alone makes the comment: no space is needed after it, and the command word behind it
    // is not run.
    EXPECT_FALSE(protocole.repondre("#start").has_value());
}

TEST(Protocole, BenchEndsWithOneTotalsLine)
{
    ProtocoleMoteur protocole;
    const std::string reponse = *protocole.repondre("bench 2");
    // The totals line has no newline after it, so the text behind the last newline is that line.
    // Without any newline, npos + 1 wraps to 0 and the whole answer is taken.
    const auto derniere = reponse.substr(reponse.rfind('\n') + 1);
    // With only a depth given, bench uses one thread and the choice scores. The comparison stops
    // before the node count, which is compared between two runs further down.
    EXPECT_EQ(derniere.rfind("bench depth 2 threads 1 scores choice positions 24 nodes ", 0), 0u) << derniere;
    // Only the presence of the speed is checked, since its figure depends on the machine and the
    // run.
    EXPECT_NE(derniere.find(" knodes/s"), std::string::npos) << derniere;
    // The newline at the front of the searched text makes sure that the totals start a line of
    // their own.
    const std::string toutes = *protocole.repondre("bench 2 2 all");
    EXPECT_NE(toutes.find("\nbench depth 2 threads 2 scores all positions 24 nodes "), std::string::npos) << toutes;
    // Every other line is a comment, so a script reading one line per command stays in step.
    size_t debut = 0;
    // Each turn looks at a line that ends in a newline. The totals line has none, so find returns
    // npos there and the loop ends before testing it for "#".
    for (size_t fin; (fin = reponse.find('\n', debut)) != std::string::npos; debut = fin + 1)
        EXPECT_EQ(reponse[debut], '#');
    // The node total is a signature: the same on every run.
    auto noeuds = [](const std::string& r) {
        // Takes "nodes" and its number from the last match up to " total". The space in "nodes "
        // matters: it keeps the search from stopping at "knodes/s", which comes with the timing.
        const auto debut = r.rfind("nodes ");
        return r.substr(debut, r.find(" total", debut) - debut);
    };
    // The same engine has already run two benches, one of them with two threads, so nothing kept
    // from them may change the count.
    EXPECT_EQ(noeuds(*protocole.repondre("bench 2")), noeuds(reponse));
}

TEST(Protocole, LimitsAreConfigurable)
{
    // Designated initialisers must follow the order in which the fields are declared.
    ProtocoleMoteur protocole(LimitesProtocole{.perftMax = 2, .rechercheMax = 1, .bitsTableBanc = 8});
    // Depth 3 is one above the limit of 2, and the message has to quote the range that was set.
    EXPECT_EQ(protocole.repondre("perft 1 3 " + Depart)->rfind("error depth out of range 0..2", 0), 0u);
    // A bare "bench" stays within the limit too (found by fuzzing: it ran at depth 10).
    const std::string banc = *protocole.repondre("bench");
    // rechercheMax is 1, so a bench without a depth must come down to 1. The space after the 1
    // keeps "depth 10" from matching.
    EXPECT_NE(banc.find("\nbench depth 1 "), std::string::npos) << banc;
}

} // namespace
