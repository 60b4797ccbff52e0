// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar-duel: a match between two engine programs over the engine tool's
// line protocol, so that a version of the master can be measured against
// another build of it (today's against an older commit's, say). Not
// installed: a developer's tool, described in docs/developpeurs.md.
#include "computer/match.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "rules/jouer.h"
#include "tools/commande_match.h"
#include "tools/moteur_externe.h"
#include "tools/outil_ligne.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace pelumar;

namespace {

// Turns two quoted sides and a number of pairs into a list of game numbers that worker threads
// share out and play. duel reads the command line, has lireCamp parse each side and draws every
// opening before a thread starts. Each worker then takes the next number and runs jouerPartie,
// which relays the board to whichever program is to move and passes its answer through trouJoue
// before playing it. The running score, the first error and standard output are shared under one
// mutex; the totals are written only after all the threads have joined and no game has failed.
constexpr const char* Aide = R"(pelumar-duel: a match between two Pelumar engine programs.

  pelumar-duel "<program> <ms> [words...]" "<program> <ms> [words...]" <pairs>
               [--plies P] [--seed S] [--jobs J] [--all-cores]

Each side is a program speaking the engine tool's protocol and how it
thinks: each move is asked as "think <cpuIsPlayer1> <ms> <pos> [words...]"
(with a recent engine tool, "100000 nodes=300000" searches 300000 positions
a move on one thread, whatever the time). Each pair of games starts from one
random opening of P legal moves (default 4, drawn from the seed S, default
1: the engine tool's match gives the same openings), the first side player 1
in the first game and player 2 in the second; every game starts both
programs afresh. J games are played at once (default 1). Unless --all-cores
is given, both programs see one core (through the library
libpelumar_un_coeur.so beside this program), so that each searches on one
thread: the fair comparison at equal time on a shared machine.

One line per game as it ends, then the first side's wins, draws, losses,
score and Elo difference with its 95 % interval, as the engine tool's match
writes them.
)";

// One side of the match as lireCamp reads it; both sides are const in duel, so all the workers
// read them without a lock.
struct Camp {
    std::string programme;
    std::string millisecondes, mots; // think's time, and the words after the position
    std::string nom;
    std::chrono::milliseconds attente{0}; // how long an answer may take before the program is deemed stuck
};

// Splits a side at its first space into program and settings, so a program path that contains a
// space cannot be given. Everything after the milliseconds is kept as it stands and goes to the
// program with each request.
Camp lireCamp(std::string_view texte)
{
    const std::string_view t = sansBlancs(texte);
    const size_t espace = t.find(' ');
    if (espace == std::string_view::npos)
        throw std::invalid_argument("a side is \"<program> <milliseconds> [words...]\", not '" + std::string(t) + "'");
    const std::string_view reste = sansBlancs(t.substr(espace + 1));
    // Without a further space find gives npos and substr takes all of the rest, which is then the
    // milliseconds alone.
    const std::string_view ms = reste.substr(0, reste.find(' '));
    int32_t v = 0;
    const auto [fin, ec] = std::from_chars(ms.data(), ms.data() + ms.size(), v);
    // The number must fill the whole word: "100ms" stops at the m and is refused, as are an empty
    // word, a negative number and one too large for 32 bits.
    if (ec != std::errc() || fin != ms.data() + ms.size() || v < 0)
        throw std::invalid_argument("a side's milliseconds must be a whole number, not '" + std::string(ms) + "'");
    // The wait is four times the thinking time plus a minute, so 1000 ms allows 64000 ms. It is
    // computed in 64 bits because four times a large int32_t would overflow.
    Camp c{std::string(t.substr(0, espace)),
           std::string(ms),
           std::string(sansBlancs(reste.substr(ms.size()))),
           {},
           std::chrono::milliseconds(4 * int64_t{v} + 60000)};
    // The name of the totals line is one word: the program's name and its setting.
    c.nom = std::filesystem::path(c.programme).filename().string() + ":" + std::string(reste);
    // "build/engine 1000 nodes=5" becomes "engine:1000:nodes=5", so the spaces of the settings
    // cannot split the name.
    std::replace(c.nom.begin(), c.nom.end(), ' ', ':');
    return c;
}

// The hole a "think" answer plays, checked against the rules.
uint8_t trouJoue(const std::string& reponse, const T_TableauJeu& jeu, int32_t joueur, const Camp& camp)
{
    int32_t trou = 0;
    const auto [fin, ec] = std::from_chars(reponse.data(), reponse.data() + reponse.size(), trou);
    // The number must end at a space or at the end of the answer: "5" and "5 something" both give
    // hole 5, while "5x" is refused.
    const bool mot = fin == reponse.data() + reponse.size() || *fin == ' ';
    bool bon = false;
    if (ec == std::errc() && mot && trou >= 1 && trou <= NbTrous) {
        int32_t gagne = 0;
        // Played only to learn whether the rules accept the hole: the resulting board is dropped,
        // and jouerPartie plays the move again. The range test comes first, so Jouer is not asked
        // about a hole outside 1 to NbTrous.
        Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
    }
    if (!bon)
        throw std::runtime_error(camp.nom + " answered '" + couperUtf8(reponse, 80, "...") + "' to think on "
                                 + textePosition(jeu) + ", not a hole player " + std::to_string(joueur) + " may play");
    return static_cast<uint8_t>(trou);
}

// One game, both programs started for it alone: no table carries over from
// another game, so that a match at a fixed number of positions a move plays
// the same games however its games are spread over the jobs.
PartieMatch jouerPartie(const Camp& a, const Camp& b, const std::vector<uint8_t>& ouverture, bool premierJoueur1,
                        const std::filesystem::path& unCoeur)
{
    MoteurExterne moteurA(a.programme, unCoeur), moteurB(b.programme, unCoeur);
    PartieMatch partie;
    partie.ouverture = ouverture;
    partie.premierEstJoueur1 = premierJoueur1;
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1, gagne = PartieEnCours;
    bool bon = false;
    // The opening alternates sides from player 1 whichever program that is. If it already ends the
    // game, `gagne` says so and the loop below asks neither program for a move.
    for (uint8_t trou : ouverture) {
        jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        joueur = 3 - joueur;
    }
    while (gagne == PartieEnCours) {
        // True when the first side is to move. In the second game of a pair premierJoueur1 is
        // false, so with player 1 to move this gives false and side b is asked.
        const bool premier = (joueur == 1) == premierJoueur1;
        const Camp& camp = premier ? a : b;
        MoteurExterne& moteur = premier ? moteurA : moteurB;
        const std::string reponse =
            moteur.demander("think " + std::string(joueur == 1 ? "1 " : "0 ") + camp.millisecondes + ' '
                                + textePosition(jeu) + (camp.mots.empty() ? "" : ' ' + camp.mots),
                            camp.attente);
        // A side with no move ends the game; play never leaves one without
        // ending it.
        if (reponse == "none")
            break;
        const uint8_t trou = trouJoue(reponse, jeu, joueur, camp);
        jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        joueur = 3 - joueur;
        // Counts only the moves the programs chose, not the opening's.
        ++partie.coups;
    }
    // The board counts by player, the match by side, so the two totals swap when the first side
    // was player 2.
    partie.kazanPremier = premierJoueur1 ? jeu.GrainsJ1 : jeu.GrainsJ2;
    partie.kazanSecond = premierJoueur1 ? jeu.GrainsJ2 : jeu.GrainsJ1;
    return partie;
}

int duel(const std::vector<std::string_view>& mots)
{
    std::vector<std::string_view> positionnels;
    int32_t plis = 4, graine = 1, travaux = 1;
    bool tousLesCoeurs = false;
    for (size_t i = 0; i < mots.size(); ++i) {
        // Moves `i` on to the option's value, so that the loop does not read the value again as an
        // argument of its own.
        auto valeur = [&](const char* nom) {
            if (i + 1 >= mots.size())
                throw std::invalid_argument(std::string(nom) + " needs a value");
            return mots[++i];
        };
        if (mots[i] == "--plies")
            plis = argumentEntier(valeur("--plies"), "--plies", 0, 40);
        else if (mots[i] == "--seed")
            graine = argumentEntier(valeur("--seed"), "--seed", 0, INT32_MAX);
        else if (mots[i] == "--jobs")
            travaux = argumentEntier(valeur("--jobs"), "--jobs", 1, 64);
        else if (mots[i] == "--all-cores")
            tousLesCoeurs = true;
        else if (mots[i].starts_with("--"))
            throw std::invalid_argument("unknown option '" + std::string(mots[i]) + "' (try --help)");
        else
            positionnels.push_back(mots[i]);
    }
    if (positionnels.size() != 3)
        throw std::invalid_argument("two sides and a number of pairs are needed (try --help)");
    const Camp a = lireCamp(positionnels[0]), b = lireCamp(positionnels[1]);
    const int32_t paires = argumentEntier(positionnels[2], "pairs", 1, 100000);
    std::filesystem::path unCoeur;
    if (!tousLesCoeurs) {
        // The link names the running executable itself, so the library is found beside it whatever
        // the working directory.
        unCoeur = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libpelumar_un_coeur.so";
        if (!std::filesystem::is_regular_file(unCoeur))
            throw std::runtime_error(unCoeur.string() + " is missing: build it, or give --all-cores");
    }

    // All openings come from one generator before any thread starts, so they depend on the seed,
    // the plies and the number of pairs, not on the jobs or the order in which games end.
    std::mt19937_64 alea(static_cast<uint64_t>(graine));
    std::vector<std::vector<uint8_t>> ouvertures;
    for (int32_t k = 0; k < paires; ++k)
        ouvertures.push_back(ouvertureAuHasard(alea, plis));

    std::mutex verrou;
    BilanMatch jusquIci;
    std::string erreur;
    std::atomic<int32_t> prochaine{0};
    auto travail = [&] {
        // The atomic counter hands each game number to one worker, and a worker leaves when the
        // numbers run out.
        for (int32_t n; (n = prochaine.fetch_add(1)) < 2 * paires;) {
            try {
                // Games 2k and 2k + 1, counted from 0, share opening k: n = 6 and n = 7 both take
                // opening 3, with the first side as player 1 in the former and player 2 in the
                // latter.
                PartieMatch p = jouerPartie(a, b, ouvertures[n / 2], n % 2 == 0, unCoeur);
                p.numero = n + 1;
                // Locked only once the game is over, so games do run side by side. The score and
                // its line are updated under the same lock, so each line's score includes its own
                // game; lines come in the order games end, not by number.
                const std::lock_guard<std::mutex> garde(verrou);
                jusquIci.victoires += p.kazanPremier > p.kazanSecond;
                jusquIci.nulles += p.kazanPremier == p.kazanSecond;
                jusquIci.defaites += p.kazanPremier < p.kazanSecond;
                std::cout << lignePartie(p, jusquIci) << '\n' << std::flush;
            } catch (const std::exception& e) {
                const std::lock_guard<std::mutex> garde(verrou);
                // Only the first failure is kept. It is caught here because an exception leaving a
                // std::thread would end the whole program.
                if (erreur.empty())
                    erreur = "game " + std::to_string(n + 1) + ": " + e.what();
                // Pushes the counter past the last game, so the other workers finish the game they
                // are in and take no new one.
                prochaine.store(2 * paires);
            }
        }
    };
    std::vector<std::thread> fils;
    for (int32_t k = 0; k < travaux; ++k)
        fils.emplace_back(travail);
    // After the joins no worker is left, so `erreur` and `jusquIci` can be read without the lock.
    for (std::thread& f : fils)
        f.join();
    if (!erreur.empty())
        throw std::runtime_error(erreur);
    std::cout << ligneBilan(a.nom, b.nom, bilanMatch(jusquIci.victoires, jusquIci.nulles, jusquIci.defaites)) << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) { return lancerOutil(argc, argv, Aide, "pelumar-duel", duel); }
