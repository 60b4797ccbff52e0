// The engine tool's line protocol.
#include "tools/protocole.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelumar;

namespace {

// Sends single command lines to ProtocoleMoteur and checks the text it answers. Each Echange pairs
// a line with its answer, and LigneProtocole compares ordinary answers whole and errors by their
// beginning. A position is 22 numbers: holes 1 to 9 of row 1, those of row 2, the two players'
// stores, then their tuz holes, -1 for none. Separate tests cover lines that get no answer and a
// lowered perft limit.
const std::string Depart = "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1";

struct Echange {
    const char* ligne;
    std::string reponse; // a prefix for answers that start with "error"
};

void PrintTo(const Echange& e, std::ostream* os) { *os << e.ligne; }

class LigneProtocole : public ::testing::TestWithParam<Echange> {};

TEST_P(LigneProtocole, Answers)
{
    // A new engine for each case, so no case depends on the lines sent before it.
    ProtocoleMoteur protocole;
    const auto reponse = protocole.repondre(GetParam().ligne);
    ASSERT_TRUE(reponse.has_value());
    // rfind from position 0 is a starts-with test, so an expected error may stop before the
    // details that end the message.
    if (GetParam().reponse.rfind("error", 0) == 0)
        EXPECT_EQ(reponse->rfind(GetParam().reponse, 0), 0u) << *reponse;
    else
        EXPECT_EQ(*reponse, GetParam().reponse);
}

// play takes hole, row and player, then the position. In the first play case, hole 9 of row 2
// keeps one of its 9 seeds and sows eight into row 1, from hole 9 down to 2. The last makes 10
// there, an even count, so player 1 takes them: hole 2 shows 0 and the store 10. A refused play
// answers 0 0 and the position unchanged. moves answers a count, then the holes: 3 2 5 9 means
// three holes.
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
        Echange{"moves 2 0 3 0 0 7 0 0 0 1 1 0 0 0 0 4 0 2 0 0 0 -1 6", "3 2 5 9"},
        Echange{"moves 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 81 81 -1 -1", "0"},
        Echange{"perft 1 3 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "613 0"},
        Echange{"perft 1 0 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "1 0"},
        Echange{"perft 1 4 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 1 80 80 -1 -1", "1 1"},
        // Bad lines.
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
        Echange{"perft 1 11 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 -1 -1", "error depth out of range"}));

TEST(Protocole, BlankLinesAndCommentsGetNoAnswer)
{
    ProtocoleMoteur protocole;
    EXPECT_FALSE(protocole.repondre("").has_value());
    EXPECT_FALSE(protocole.repondre("   \t ").has_value());
    EXPECT_FALSE(protocole.repondre("# a comment").has_value());
    EXPECT_FALSE(protocole.repondre("#start").has_value());
}

TEST(Protocole, LimitsAreConfigurable)
{
    // Depth 3 from the start position is answered under the default limits; here it is one too
    // deep, and the message must quote the limit that was set.
    ProtocoleMoteur protocole(LimitesProtocole{.perftMax = 2});
    EXPECT_EQ(protocole.repondre("perft 1 3 " + Depart)->rfind("error depth out of range 0..2", 0), 0u);
}

} // namespace
