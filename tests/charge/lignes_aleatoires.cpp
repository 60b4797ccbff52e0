// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes random lines for the engine tool: well-formed commands on random
// positions, half-formed ones and plain noise. Deterministic for a seed.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

// Prints the requested number of lines on standard output, drawing every choice from one generator
// seeded by the second argument. The loop picks one of thirteen equally likely cases, and
// position() supplies the board that many commands end with: twenty counts, then the two tuz.
// Since all draws share one sequence, adding or removing a single draw changes what follows it for
// the same seed.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <lines> <seed>\n", argv[0]);
        return 2;
    }
    // Text that does not start with a number reads as 0: no line is written and the exit code is
    // still 0.
    const long lignes = std::strtol(argv[1], nullptr, 10);
    std::mt19937_64 alea(std::strtoull(argv[2], nullptr, 10));
    // Both ends are included: entre(0, 3) gives 0, 1, 2 or 3.
    auto entre = [&](int a, int b) { return a + static_cast<int>(alea() % static_cast<unsigned>(b - a + 1)); };
    // Mostly boards the tool reads: a tuz, when there is one, empty and not
    // facing the other; now and then any tuz at all.
    auto position = [&] {
        int comptes[20];
        for (int& c : comptes)
            c = entre(0, 3) == 0 ? entre(0, 200) : entre(0, 12);
        int tuz1 = entre(-1, 9) == 0 ? -1 : entre(-1, 9);
        int tuz2 = entre(-1, 9) == 0 ? -1 : entre(-1, 9);
        // Nine times in ten the tuz are brought within 2..9 for the first and 1..8 for the second,
        // never the same number.
        if (entre(0, 9) != 0) {
            tuz1 = tuz1 < 2 ? -1 : tuz1;
            tuz2 = tuz2 < 1 || tuz2 > 8 || tuz2 == tuz1 ? -1 : tuz2;
            if (tuz1 != -1)
                comptes[tuz1 - 1] = 0;
            // The second side's holes start at index 9: tuz 1 empties comptes[9], tuz 8
            // comptes[16].
            if (tuz2 != -1)
                comptes[9 + tuz2 - 1] = 0;
        }
        std::string s;
        for (int c : comptes)
            s += std::to_string(c) + ' ';
        return s + std::to_string(tuz1) + ' ' + std::to_string(tuz2);
    };
    const char* bruit = "abc xyz -- 999999999999 +-+ \t #é 0x1f 1e9 ";
    std::string ligne;
    for (long n = 0; n < lignes; ++n) {
        switch (entre(0, 12)) {
        case 0:
            ligne = "start";
            break;
        case 1:
        case 2:
            ligne = "play " + std::to_string(entre(0, 10)) + ' ' + std::to_string(entre(1, 3)) + ' '
                    + std::to_string(entre(1, 2)) + ' ' + position();
            break;
        case 3:
            ligne = "moves " + std::to_string(entre(1, 2)) + ' ' + position();
            break;
        case 4:
            ligne = "perft " + std::to_string(entre(1, 2)) + ' ' + std::to_string(entre(0, 2)) + ' ' + position();
            break;
        case 5:
            ligne = "minmax " + std::to_string(entre(0, 1)) + ' ' + std::to_string(entre(0, 2)) + ' '
                    + std::to_string(entre(0, 1)) + ' ' + position();
            break;
        case 6:
            ligne = "score " + std::to_string(entre(0, 1)) + ' ' + std::to_string(entre(0, 2)) + ' ' + position();
            break;
        case 7:
            ligne = "chance " + std::to_string(entre(-5, 105));
            break;
        case 8:
            // The shortest position takes 43 characters, so a cut at 40 or fewer always loses both
            // tuz.
            ligne = "play " + position().substr(0, static_cast<size_t>(entre(0, 40)));
            break;
        case 9:
            ligne.clear();
            for (int i = entre(0, 60); i > 0; --i)
                ligne += bruit[alea() % 44];
            break;
        case 10:
            ligne = entre(0, 1) ? "# comment" : "";
            break;
        case 11:
            ligne = "revue " + std::to_string(entre(0, 2)) + (entre(0, 1) ? " Pelumar" : "");
            for (int i = entre(0, 30); i > 0; --i)
                ligne += ' ' + std::to_string(entre(0, 10));
            break;
        default:
            ligne = "moves " + std::to_string(entre(1, 2)) + ' ' + position() + " 7";
            break;
        }
        // fputs stops at the first NUL, so a noise line that drew the one ending bruit is written
        // only up to there.
        std::fputs(ligne.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
