// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar-livre: makes, extends and checks the opening book that the game
// builds in (docs/livre.txt). Not installed: a developer's tool, documented
// in docs/developpeurs.md (the opening book).
#include "tools/livre_ouvertures.h"
#include "tools/outil_ligne.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace pelumar;

namespace {

// Command line for making, describing and checking an opening book kept in a file. main hands the
// words to lancer, which sorts them into options, gathered in one ReglagesLivre, and plain words,
// then picks the command by the first plain word and their number. The work itself is done by
// etendreLivre, chiffresLivre and verifierLivre. Progress lines and results go to standard output
// through ecrireLigne, while an exception travels up to main, which prints its reason on standard
// error.
constexpr const char* Aide = R"(pelumar-livre: the opening book of Pelumar.

  pelumar-livre extend <file> <positions> [options]
      reads the book in <file> (none: starts from the start position) and
      adds positions until it holds <positions>: first every position of
      the first plies, then, cheapest first, those the moves within 2 seeds
      of the best lead to, a position costing its plies and 4 more for each
      seed lost along the way. Each is judged by the judge on its own
      (the book's values are its every legal move's, at its deepest depth
      and the one before). The file is written whole after each round, so
      that the command, cut short, goes on where it stopped when run again.
      One line per position judged.
  pelumar-livre figures <file> [options]
      the book's positions by ply, the mean depth of its values and its
      main line.
  pelumar-livre check <file> <sample> [--seed N] [options]
      judges <sample> positions of the book drawn from the seed again (give
      a longer --ms) and tells how far the book agrees: one line per
      position, then the totals.

Options:
  --ms N          milliseconds per position (default 5000)
  --threads N     threads per judgement (1..64, default 2)
  --parallel N    positions judged at once (default 2)
  --full N        plies from the start whose every position goes in (2)
  --margin N      tenths of a seed: the moves followed beyond them (20)
  --ply-cost N    plies a seed lost costs (4)
)";

// Flushes at each line, so that progress shows at once even when the output is a pipe or a file;
// extend and check take this function as their journal.
void ecrireLigne(const std::string& ligne) { std::cout << ligne << '\n' << std::flush; }

// Throws std::invalid_argument for a command line it cannot use, and does so before a book is read
// or written, since the numbers of extend and check are read first.
int lancer(const std::vector<std::string_view>& mots)
{
    if (mots.empty() || mots[0] == "--help" || mots[0] == "-h") {
        std::cout << Aide;
        return mots.empty() ? 2 : 0;
    }
    // The words before the options, then the options.
    std::vector<std::string_view> args;
    ReglagesLivre r;
    int32_t graine = 1;
    for (size_t i = 0; i < mots.size(); ++i) {
        // Options may stand before, between or after the plain words. A word with a single dash,
        // such as -5, counts as a plain word.
        if (!mots[i].starts_with("--")) {
            args.push_back(mots[i]);
            continue;
        }
        if (i + 1 >= mots.size())
            throw std::invalid_argument("missing the value of " + std::string(mots[i]));
        // Taking the value moves i past it, so it is not looked at as an option itself: in "--ms
        // --full", the second word is the value of --ms and is refused as a number.
        const std::string_view option = mots[i], valeur = mots[++i];
        if (option == "--ms")
            r.millisecondes = argumentEntier(valeur, "--ms", 1, 3600000);
        else if (option == "--threads")
            r.fils = argumentEntier(valeur, "--threads", 1, 64);
        else if (option == "--parallel")
            r.paralleles = argumentEntier(valeur, "--parallel", 1, 8);
        else if (option == "--full")
            r.plisComplets = argumentEntier(valeur, "--full", 0, 4);
        else if (option == "--margin")
            r.ecart = argumentEntier(valeur, "--margin", 0, 1000);
        else if (option == "--ply-cost")
            r.plisParGraine = argumentEntier(valeur, "--ply-cost", 0, 100);
        else if (option == "--seed")
            graine = argumentEntier(valeur, "--seed", 0, INT32_MAX);
        else
            throw std::invalid_argument("unknown option " + std::string(option));
    }
    // With options alone there is no command; the empty word matches none of the names below and
    // reaches the usage error at the end.
    const std::string_view commande = args.empty() ? std::string_view{} : args[0];
    if (commande == "extend" && args.size() == 3) {
        r.positions = argumentEntier(args[2], "positions", 1, 1000000);
        const Livre livre = etendreLivre(std::string(args[1]), r, ecrireLigne);
        ecrireLigne(chiffresLivre(livre, r));
        return 0;
    }
    if (commande == "figures" && args.size() == 2) {
        ecrireLigne(chiffresLivre(lireLivre(std::string(args[1])), r));
        return 0;
    }
    if (commande == "check" && args.size() == 3) {
        const int32_t echantillon = argumentEntier(args[2], "sample", 1, 1000000);
        // The seed was held to 0..INT32_MAX when read, so widening it to 64 bits unsigned keeps
        // its value.
        ecrireLigne(
            verifierLivre(lireLivre(std::string(args[1])), echantillon, static_cast<uint64_t>(graine), r, ecrireLigne));
        return 0;
    }
    throw std::invalid_argument("expected extend <file> <positions>, figures <file> or check <file> <sample>");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return lancer(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pelumar-livre: %s\n", e.what());
        return 1;
    }
}
