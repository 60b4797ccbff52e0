// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/protocole.h"

#include "computer/banc.h"
#include "computer/choix.h"
#include "computer/coups.h"
#include "computer/minmax.h"
#include "jeu/analyse/revue.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "rules/jouer.h"
#include "tools/bibliotheque.h"
#include "tools/chargement.h"
#include "tools/commande_match.h"
#include "tools/exercices.h"
#include "tools/juger.h"
#include "tools/penser.h"
#include "tools/raisons.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

namespace {

// Answers one line of text with one reply, for a program that drives the rules and the computer
// opponent from outside. ProtocoleMoteur::repondre makes a Lecteur over the line, takes the
// arguments from it in order, calls the search or rules function of the command and puts the
// result into words. Bad input is thrown as ErreurLigne from wherever it is found, and repondre
// turns it into an "error" reply, so that the session goes on. Between lines the object keeps its
// limits, its line output and two transposition tables, which are built at first use.
struct ErreurLigne {
    std::string raison;
};

// At most the first 80 bytes of a word, cut before a UTF-8 sequence rather
// than inside it: an error line repeats a bad word, never a whole huge one.
std::string extrait(std::string_view mot) { return couperUtf8(mot, 80, "..."); }

// Reads the words of a line as they are asked for: a line of millions of
// words costs no more than the line itself.
class Lecteur {
public:
    // The first word is read while the members are being initialised, so ligne_ and position_ must
    // stay declared before commande_: suivant uses both. The words handed out are views into the
    // caller's text, which must outlive the reader.
    explicit Lecteur(std::string_view ligne) : ligne_(ligne), commande_(suivant()) {}

    // A word comes back empty only at the end of the line, so this holds for an empty line and for
    // one made of blanks.
    bool vide() const { return commande_.empty(); }
    std::string_view commande() const { return commande_; }

    // The range is checked in 64 bits, before the value is narrowed. With a range of 0..14,
    // 4294967297 is refused, whereas narrowing first would have turned it into 1. Both bounds must
    // themselves fit in 32 bits.
    int32_t entier(const char* nom, int64_t min, int64_t max)
    {
        const int64_t valeur = nombre(nom);
        if (valeur < min || valeur > max)
            throw ErreurLigne{std::string(nom) + " out of range " + std::to_string(min) + ".." + std::to_string(max)};
        return static_cast<int32_t>(valeur);
    }

    // A hole as the rules take it: any whole number, however long, held to
    // the 32-bit range; the command says which holes it plays.
    int32_t trou(const char* nom)
    {
        // Clamping keeps a huge number huge: 4294967300 becomes 2147483647, which a check against
        // 1..9 still refuses, while a plain cast would have made it hole 4.
        return static_cast<int32_t>(std::clamp<int64_t>(nombre(nom), INT32_MIN, INT32_MAX));
    }

    // A board that play can reach: the counts and tuz that the rules keep.
    T_TableauJeu position()
    {
        // Reads 18 seed counts, two stores and two tuz, in that order, and the first bad number
        // ends the reading with its own reason. The rules that tie several numbers together are
        // checked after the last one, so a position with too few numbers is reported as missing a
        // number rather than as inconsistent.
        T_TableauJeu jeu;
        for (int32_t r = 1; r <= 2; ++r)
            for (int32_t t = 1; t <= NbTrous; ++t)
                jeu.tableau(r, t) = entier("seed count", 0, GrainsMaxParCompte);
        jeu.GrainsJ1 = entier("GrainsJ1", 0, GrainsMaxParCompte);
        jeu.GrainsJ2 = entier("GrainsJ2", 0, GrainsMaxParCompte);
        // Never the opponent's last hole in ring order: hole 1 of row 1 for
        // player 1, hole 9 of row 2 for player 2.
        jeu.tuzPlayer1 = tuz("tuzPlayer1", 2, NbTrous);
        jeu.tuzPlayer2 = tuz("tuzPlayer2", 1, NbTrous - 1);
        // Two sides without a tuz hold the same value, PasDeTuz, which is no clash; hence the
        // first test.
        if (jeu.tuzPlayer1 != PasDeTuz && jeu.tuzPlayer1 == jeu.tuzPlayer2)
            throw ErreurLigne{"both tuz in column " + std::to_string(jeu.tuzPlayer1)};
        // Every seed that reaches a tuz goes to its owner's store.
        for (const auto& [rangee, t] : {std::pair{1, jeu.tuzPlayer1}, std::pair{2, jeu.tuzPlayer2}})
            if (t != PasDeTuz && jeu.tableau(rangee, t) != 0)
                throw ErreurLigne{"tuz hole " + std::to_string(t) + " of row " + std::to_string(rangee)
                                  + " is not empty"};
        return jeu;
    }

    // A trailing "name=N" word, when it comes next.
    std::optional<int32_t> option(const char* nom, int64_t min, int64_t max)
    {
        // The place is kept so that a word which is not this option can be given back. At the end
        // of the line the word is empty, does not match the prefix and gives nullopt too. An
        // option is thus found only where it is asked for, not further along the line.
        const size_t avant = position_;
        const std::string_view m = suivant();
        const std::string prefixe = std::string(nom) + '=';
        if (!m.starts_with(prefixe)) {
            position_ = avant;
            return std::nullopt;
        }
        // What follows the equals sign goes straight to the number reader: "nodes=" leaves an
        // empty text, which is refused as not a whole number, and "nodes=0" is a number that fails
        // the range check after it.
        const int64_t valeur = nombre(m.substr(prefixe.size()), nom);
        if (valeur < min || valeur > max)
            throw ErreurLigne{std::string(nom) + " out of range " + std::to_string(min) + ".." + std::to_string(max)};
        return static_cast<int32_t>(valeur);
    }

    // "threads=N" (1..max) when it comes next, else 0: the command's own
    // number of threads, its last word.
    int32_t fils(int32_t max) { return option("threads", 1, max).value_or(0); }

    // Called once the last argument is read and before the command computes, so that a line with a
    // word too many costs no search and gives no answer that passes for a valid one.
    void fin()
    {
        if (const std::string_view mot = suivant(); !mot.empty())
            throw ErreurLigne{"extra input after the command: '" + extrait(mot) + "'"};
    }

    // For a word that must be there. The numbers without a name= prefix pass through here as well,
    // which is why a line that stops short answers "missing" with the name of the argument it
    // lacks.
    std::string_view mot(const char* nom)
    {
        const std::string_view m = suivant();
        if (m.empty())
            throw ErreurLigne{"missing " + std::string(nom)};
        return m;
    }

    // Passes over `mot`, in any case, if it comes next.
    void sauterMot(std::string_view mot)
    {
        // The reader goes back when the next word is another one, so a line without the optional
        // word loses nothing.
        const size_t avant = position_;
        if (!memeMotSansCasse(suivant(), mot))
            position_ = avant;
    }
    bool estFini()
    {
        // Blanks are passed over first, so that "bench 10" followed by spaces still counts as
        // finished and takes its defaults. The position moves, but the next word stays the same,
        // since suivant skips those blanks anyway.
        sauterBlancs();
        return position_ >= ligne_.size();
    }

private:
    void sauterBlancs()
    {
        while (position_ < ligne_.size() && blanc(ligne_[position_]))
            ++position_;
    }

    // The next word, empty at the end of the line.
    std::string_view suivant()
    {
        sauterBlancs();
        const size_t debut = position_;
        while (position_ < ligne_.size() && !blanc(ligne_[position_]))
            ++position_;
        // At the end of the line debut equals the size, for which substr gives an empty view
        // instead of throwing; callers take that as "no more words".
        return ligne_.substr(debut, position_ - debut);
    }

    // A whole number; one too long for 64 bits stands at the end of that
    // range, so that it meets the same range check as any other.
    int64_t nombre(const char* nom) { return nombre(mot(nom), nom); }

    // A word's whole number, held to the 64-bit range.
    static int64_t nombre(std::string_view m, const char* nom)
    {
        // from_chars reads decimal digits with an optional minus sign, so "+5" is refused. It
        // leaves valeur untouched when the number does not fit, hence the separate case below.
        int64_t valeur = 0;
        const auto [fin, ec] = std::from_chars(m.data(), m.data() + m.size(), valeur);
        // The whole word must be digits, so "12x" is refused, and so is a number too long for 64
        // bits with letters behind it. An empty word stops here as well, before m.front() is read
        // below.
        if (ec == std::errc::invalid_argument || fin != m.data() + m.size())
            throw ErreurLigne{std::string(nom) + " is not a whole number"};
        // The sign decides which end of the range stands for the number, so that a long negative
        // one falls below the minimum and not above the maximum.
        if (ec == std::errc::result_out_of_range)
            valeur = m.front() == '-' ? INT64_MIN : INT64_MAX;
        return valeur;
    }

    // Two checks with two messages. For player 1, whose range is 2..9, the value 10 fails in
    // entier as out of range -1..9, while 0 and 1 pass there and fail here with "must be -1 or
    // 2..9".
    int32_t tuz(const char* nom, int32_t premier, int32_t dernier)
    {
        const int32_t t = entier(nom, -1, NbTrous);
        if (t != PasDeTuz && (t < premier || t > dernier))
            throw ErreurLigne{std::string(nom) + " must be -1 or " + std::to_string(premier) + ".."
                              + std::to_string(dernier)};
        return t;
    }

    // Just past the last word read, or past blanks that estFini skipped; option and sauterMot set
    // it back to return a word.
    std::string_view ligne_;
    size_t position_ = 0;
    std::string_view commande_;
};

// The lists of an EvaluationCPU are filled from index 1, so the loops run from 1 up to and
// including the count. If hole 3 scores 4 and hole 7 scores 1, and no others are legal, the text
// is "3:4 7:1 | best 3 | second 7". When no second-best score exists, the text ends at the word
// "second".
std::string decrireScores(const EvaluationCPU& e)
{
    if (e.coupsPossibles_.nb_coups == 0)
        return "none";
    std::string s;
    for (int32_t k = 1; k <= e.coupsPossibles_.nb_coups; ++k)
        s += std::to_string(e.tableauCoups[k].coup) + ':' + std::to_string(e.tableauCoups[k].valeur) + ' ';
    s += "| best";
    for (int32_t k = 1; k <= e.nb_meilleursCoups; ++k)
        s += ' ' + std::to_string(e.meilleursCoups[k]);
    s += " | second";
    for (int32_t k = 1; k <= e.nb_meilleursCoups2; ++k)
        s += ' ' + std::to_string(e.meilleursCoups2[k]);
    return s;
}

} // namespace

// No table is made here: banc and tableExercices each build theirs when first called, so a session
// that uses neither does not pay for their memory.
ProtocoleMoteur::ProtocoleMoteur(LimitesProtocole limites) : limites_(limites) {}

ProtocoleMoteur::~ProtocoleMoteur() = default;

// Per-position lines go out as comments so that every command still ends
// with exactly one answer line: the totals.
std::string ProtocoleMoteur::banc(int32_t profondeur, int fils, Precision precision)
{
    // Its size comes from the limits, and the object keeps it for later bench commands, which
    // saves allocating it again.
    if (!tableBanc_)
        tableBanc_ = std::make_unique<TableTransposition>(limites_.bitsTableBanc);
    std::string lignes;
    const auto resultats = lancerBanc(profondeur, fils, *tableBanc_, precision);
    // Results and positions are matched by index alone: resultats[i] must be the outcome of
    // positions[i], or the lines would name the wrong side for the computer.
    const auto positions = positionsBanc();
    CompteRecherche compte;
    double total = 0;
    std::vector<double> temps;
    char tampon[200];
    for (size_t i = 0; i < resultats.size(); ++i) {
        const ResultatBanc& r = resultats[i];
        // The line starts with '#', which a reader of answers such as MoteurExterne::demander
        // skips, and it carries its own newline; the totals line does not, because the caller adds
        // the last one. snprintf cuts a text too long for the buffer instead of running past it.
        std::snprintf(tampon, sizeof tampon, "# position %2zu cpu %d depth %d: %9.2f ms %12llu nodes best %d\n", i + 1,
                      positions[i].cpuEstJoueur1 ? 1 : 2, profondeur, r.millisecondes,
                      static_cast<unsigned long long>(r.compte.noeuds), r.coupMeilleur);
        lignes += tampon;
        compte += r.compte;
        total += r.millisecondes;
        temps.push_back(r.millisecondes);
    }
    std::sort(temps.begin(), temps.end());
    // The mean of the two middle times, which are one and the same for an odd count: with 5 times
    // both indices are 2, with 4 they are 1 and 2. The times must be sorted, and there must be at
    // least one.
    const double mediane = (temps[(temps.size() - 1) / 2] + temps[temps.size() / 2]) / 2;
    // Nodes divided by milliseconds are thousands of nodes per second: 3000000 nodes in 1500 ms
    // give 2000 knodes/s. A total time or a cut-off count of zero prints 0 instead of dividing by
    // it. The worst time is the last one of the sorted list.
    std::snprintf(tampon, sizeof tampon,
                  "bench depth %d threads %d scores %s positions %zu nodes %llu total %.1f ms median %.2f ms worst "
                  "%.2f ms rate %.0f knodes/s first-move cut-offs %.1f %%",
                  profondeur, fils, precision == Precision::ToutesLesValeurs ? "all" : "choice", resultats.size(),
                  static_cast<unsigned long long>(compte.noeuds), total, mediane, temps.back(),
                  total > 0 ? static_cast<double>(compte.noeuds) / total : 0.0,
                  compte.coupures > 0 ? 100.0 * static_cast<double>(compte.coupuresPremier) / compte.coupures : 0.0);
    return lignes + tampon;
}

std::array<int32_t, 2> ProtocoleMoteur::profondeursExercices() const
{
    // Never more than two plies beyond the deepest score allowed (14 by
    // default: 16 plies with the move), so that small limits keep solve quick.
    const int32_t plafond = limites_.rechercheMax + 2;
    if (limites_.profondeursExercices[1] <= plafond)
        return limites_.profondeursExercices;
    // A deepest score of 6 gives a ceiling of 8 and the pair 6 and 8. A deepest score of 0 gives a
    // ceiling of 2, where the first depth would be 0, so it is raised to 1 and the pair is 1 and
    // 2.
    return {std::max(1, plafond - 2), plafond};
}

// One table serves both solve and exercises and stays with the object from one command to the
// next. The reference handed out is valid as long as the object lives, since the table is not
// replaced once made.
TableTransposition& ProtocoleMoteur::tableExercices()
{
    if (!tableExercices_)
        tableExercices_ = std::make_unique<TableTransposition>();
    return *tableExercices_;
}

// The text is fixed: the ranges in it are not taken from limites_, and the error reasons are
// copies of those thrown elsewhere, so a change to a limit or a message must be made here too. A
// closing parenthesis followed at once by a double quote would end the raw string early.
const char* ProtocoleMoteur::aide()
{
    return R"(pelumar-engine: the Pelumar rules and computer opponent on a line protocol.

Reads commands from standard input, one per line, and answers each with one
line on standard output. Blank lines and lines starting with '#' get no answer.
A bad line answers "error <reason>"; the tool goes on and exits 0 at the end.

A position <pos> is 22 whole numbers: row 1 holes 1..9, row 2 holes 1..9,
GrainsJ1, GrainsJ2, tuzPlayer1, tuzPlayer2. Counts are 0..100000. Player 1
owns row 2 and GrainsJ1, player 2 row 1 and GrainsJ2. A tuz is -1 (none) or a
hole of the opponent's row that play can make one: tuzPlayer1 a hole 2..9 of
row 1, tuzPlayer2 a hole 1..8 of row 2, the two never in the same column, and
a tuz hole holds no seeds.

Commands:
  start
      the start position.
  play <hole> <row 1..3> <player 1..2> <pos>
      -> <bon 1|0> <gagne> <position after>. A refused move answers
      0 0 <position unchanged>. Row 3 is a press outside the holes.
      gagne: 0 game goes on, 1 player 1 wins, 2 player 2 wins, 3 draw,
      4 a side has no seeds left (the stores decide).
  moves <player 1..2> <pos>
      -> <nb_coups> <holes ascending...>
  perft <player to move 1..2> <depth 0..10> <pos>
      -> <leaves> <ends>: leaves reached by legal moves, sides alternating
      (a side with no legal move is a leaf), and game-ending moves at any ply.
  minmax <cpuIsPlayer1 0|1> <depth 0..14> <estMax 0|1> <pos>
      -> the minimax value for the computer (its store minus the other's),
      with the computer to move when estMax is 1.
  score <cpuIsPlayer1 0|1> <depth 0..14> <pos>
      -> h:v h:v ... | best h ... | second h ...: every legal hole of the
      computer with its score (the value after the move, searched depth plies
      further), then the holes of the best and second-best scores; "none"
      when the computer has no legal hole.
  chance <difficulte 0..100>
      -> the chances in 100 that the computer picks from the best list.
  revue <depth 0..14> [Pelumar] <hole> <hole> ...
      -> h:l h:l ... | fin <position>: replays the holes from the start
      position, player 1 first and sides alternating, each hole 1..9 of the
      row of the side that plays it; for each move its hole and its loss,
      the best hole's score minus its own, both as "score" gives them at the
      depth with the side that played as the computer; then the final
      position. A copied game record ("Pelumar 9 3 7 ...") is read as it is.
      A hole that cannot be played answers "error move N: <reason>".
  load <path>
      -> <n> <holes...> | fin <position>: the n moves of a saved game
      (a .pelumar file; the rest of the line is the path, spaces included)
      and the position they lead to, so that revue can take the holes.
      A file that is not a saved game answers "error <reason>", with the
      first bad line or move: "error line 7: move 23: hole 4 is empty".
  library <path>
      -> <n> games rating <r> deviation <rd> | last <k> <holes...>
      | unreadable <u>: a player's library of kept games (the game's
      parties.sqlite; the rest of the line is the path): the number of
      games, the player's rating and its deviation on the levels' Elo
      scale (1500 and 350 before any game against a measured level), the
      k moves of the most recent game whose text reads, and the u rows and
      texts left out because no Pelumar wrote them. The file is only
      read, never changed, and nothing is made beside it.
  bench [depth] [threads 1..2] [choice|all]
      scores a fixed set of positions at the depth (default 10) from a
      cleared table, as the computer's choice does (choice, the default:
      exact values only for the best and second-best holes) or as score does
      (all: every hole's exact value). One "# position" comment line each
      (time, nodes), then the totals line "bench depth D threads T scores
      choice|all positions N nodes X total T ms median M ms worst W ms rate
      R knodes/s first-move cut-offs P %": P is the share of the nodes cut
      off by a move that were cut off by the first move tried. With one
      thread (the default) the node total is a signature: it changes only
      when the search changes. The game searches with a thread per core.
  think <cpuIsPlayer1 0|1> <milliseconds> <pos> [nodes=N] [threads=N]
      -> <hole> depth <d> value <v> nodes <n>: the master level's move for
      the computer within that time (up to 3600000), "none" when it has no
      legal hole. It deepens one ply at a time and plays the best hole of the
      deepest depth it completed (d plies from pos, its own move included;
      at least 4 whatever the time), or stops sooner when every line has
      been searched to the end of the game. v is its value for the computer
      in tenths of a seed; beyond +-10000 the game is won or lost (by
      (|v| - 10000) / 10 seeds). n counts the positions of all its threads:
      one per core, or N (1..64). With nodes=N (1..1000000000) it also stops
      once N positions are searched, on one thread: the same move however
      busy the machine.
  judge <cpuIsPlayer1 0|1> <milliseconds> <pos> [threads=N]
      -> h:v h:v ... | best <hole> | line <holes...>: the judge's value of
      every legal hole of the computer within that time (up to 3600000), in
      tenths of a seed for the computer, "none" when it has no legal hole.
      It deepens one ply at a time as think does, but values every hole
      exactly at each depth (at least 4 plies whatever the time), and starts
      no depth that it foresees cannot end in the time left: it may answer
      before its time is up. It searches on a thread per core, or N. A "!"
      after a value marks it proven: every line after the hole was searched
      to the end of the game, and the value is the game's final margin
      (positive: won, 0: drawn, negative: lost). A "*" marks a win or a
      loss that is certain though not every line was searched to the end:
      the margin is at least the one given. A "?" (after the others) marks
      a value the judge does not hold firmly: a loss of 5 seeds or more
      against the best is then no mistake, and the analysis shows it grey.
      A position of the opening book takes its values from the book. The
      best hole is the highest value (a proven win before any estimate),
      its line the hole then the best replies, sides alternating.
  book <cpuIsPlayer1 0|1> <pos>
      -> h:v@d h:v@d ...: the opening book's value of every legal hole of
      the computer, in tenths of a seed for the computer and marked as
      judge marks them, and the depth it was judged at (plies, the hole
      included); "none" when the position is not in the book. The book
      holds positions of the first plies judged at length; the judge takes
      its values.
  why <cpuIsPlayer1 0|1> <milliseconds> <pos> <hole>
      -> best <b> loss <tenths> | <sentence>: the position judged as judge
      does, its best hole b, what <hole> loses against it in tenths of a
      seed (0 for a hole that ties with it), and, in French (UTF-8), the
      sentence the game's windows show for <hole>: it compares the hole
      with the best (the best with the second best) along both lines, from
      the first ply where the stores' difference parts between them. "none"
      when the computer has no legal hole.
  solve <cpuIsPlayer1 0|1> <pos>
      -> <hole> margin <seeds> | line <holes...>: the computer's only good
      move, when it has one: its score beats every other hole's by 5 seeds
      or more (or it wins where the others do not) when searched both 14 and
      16 plies from pos, the move included (score at depths 13 and 15). The
      line is that move, then while the next position also has one, the
      opponent's best reply and the next only move, up to three of the
      computer's moves. "none" when there is none.
  exercises <games> <seed>
      plays that many games between exact levels (depths 2..8, difficulties
      40..100, two random plies first, all drawn from the seed) and prints
      each exercise found in their positions as a line, as it is found:
        <cpuIsPlayer1 0|1> <pos> | <hole> [<reply> <hole> ...] | margin <m>
        | theme <word> | depth <d>
      (on one line): the side to move is the computer as in score; the line
      as solve gives it; m the seeds by which the first move beats the next
      best; the theme one of capture, tuz, tuzprevented, captureavoided, end;
      d the shallowest depth, in plies with the move, at which the exact
      search gives the first move alone the best score (14 when only the
      deep searches do). At most two exercises of each phase (opening: under 30
      seeds in the stores, end: 100 or more) come from one game, no position
      twice. Then -> # <n> exercises from <g> games: opening <a> middle <b>
      end <c>; <theme> <count> ...
  match <first> <second> <pairs> [plies [seed]] [threads=N]
      plays pairs of games between two settings, each one of
        depth=D        an exact level at depth D, difficulty 100
        depth=D,difficulty=K  the same at difficulty K (0..100)
        master=MS      the master level at MS milliseconds a move
        masterdepth=D  the master level searching D plies a move
        master=MS,threads=T, masterdepth=D,threads=T  the same on T threads
        masternodes=N  the master level searching N positions a move on one
                       thread, the same moves however busy the machine
      A master setting followed by ",book" (masternodes=100000,book) plays
      from the opening book while the game is in it; the game's master does
      not (a match did not show it stronger).
      The searches use a thread per core, or N, where a setting names none.
      Each pair starts from one random opening of `plies` legal moves
      (default 4; drawn from `seed`, default 1), the first setting player 1
      in its first game and player 2 in the second. One comment line per
      game as it ends: "# game N opening <holes> first as player P: <first's
      store>-<second's store> win|draw|loss in M moves, so far +W =D -L".
      Then -> match <first> vs <second> games G wins W draws D losses L
      score S % elo E [low, high]: the first setting's results, draws
      counting half, and its Elo difference with its 95 % interval. The
      same seed gives the same openings and the same games, but for the
      master's moves at a time per move, which depend on the machine.

Errors: a bad line answers "error" and one of these reasons, <...> standing
for what varies; a word of the line is repeated up to its 80th character.
  unknown command '<word>'
  missing <name>
  <name> is not a whole number
  <name> out of range <min>..<max>
  extra input after the command: '<word>'
  nodes=N searches on one thread
  tuzPlayer1 must be -1 or 2..9
  tuzPlayer2 must be -1 or 1..8
  both tuz in column <hole>
  tuz hole <hole> of row <row> is not empty
  hole out of range 1..9
  hole <hole> cannot be played
  scores must be choice or all
  move <n>: hole out of range 1..9
  move <n>: hole <hole> is empty
  move <n>: hole <hole> is the opponent's tuz
  move <n>: the game is over
  a setting is depth=D, master=MS, masterdepth=D or masternodes=N
  <setting> must be <min>..<max>
load gives the file's first fault, after "line <n>: " when it has a line:
  no such file
  a folder, not a game
  not a regular file
  permission denied
  far too big for a game (over 1 MiB)
  the file cannot be read
  empty: not a game
  not text (a NUL byte or a control character)
  not UTF-8 text
  character U+<code> refused (a control or a writing-direction override)
  not a Pelumar game (no [Format "1"] tag)
  unknown format '<value>' (this version reads format 1)
  malformed tag (expected [Name "value"])
  unclosed tag: the text is cut or damaged
  tag <name> given twice
  tag <name> cannot be '<value>'
  a tag among the moves
  unexpected turn number '<word>' before move <n>
  the text stops after a turn number: it is cut
  the text is cut after move <n>, before result '<word>'
  no result after move <n>: the text is cut
  the text stops in its tags: it is cut
  move <n> ('<word>') is not a hole
  move <n> ('<word>'): hole out of range 1..9
  move <n>: hole <hole> is empty
  move <n>: hole <hole> is the opponent's tuz
  move <n> (hole <hole>): the game is over
  '<word>' after the result, which ends the moves
  result '<word>' is not the one the moves give
library gives why the library cannot be read:
  the library cannot be read
  the library is locked by another program
  the library is damaged
  the library is from a newer version of Pelumar
  not a Pelumar library

Options:
  --help, -h   this text
  --version    the version of Pelumar
)";
}

// Gives nullopt when no answer is due and otherwise a reply without its last newline. The branches
// are tried in turn by exact, case-sensitive name. An exception from reading or computing is
// caught below and becomes the reply, so the caller needs no handler of its own for a bad line.
std::optional<std::string> ProtocoleMoteur::repondre(std::string_view ligne)
{
    try {
        Lecteur lecteur(ligne);
        // The order matters: front() may be called only on a command that is not empty.
        if (lecteur.vide() || lecteur.commande().front() == '#')
            return std::nullopt;
        const std::string_view commande = lecteur.commande();

        if (commande == "start") {
            lecteur.fin();
            return textePosition(positionDepart());
        }
        if (commande == "play") {
            const int32_t trou = lecteur.trou("hole");
            const int32_t rangee = lecteur.entier("row", 1, 3);
            const int32_t joueur = lecteur.entier("player", 1, 2);
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            // The hole is checked only now, after the whole line is read, so a malformed word
            // further along is reported first. A press outside the holes skips the check, as its
            // hole number need not name one.
            if (rangee != RangeeHorsTrous && (trou < 1 || trou > NbTrous))
                throw ErreurLigne{"hole out of range 1..9"};
            // Both are filled in by Jouer, which returns the position after the move; the starting
            // values stand for a game that goes on and a move not accepted.
            int32_t gagne = 0;
            bool bon = false;
            const T_TableauJeu apres = Jouer(trou, rangee, joueur, jeu, true, gagne, bon);
            return std::to_string(bon ? 1 : 0) + ' ' + std::to_string(gagne) + ' ' + textePosition(apres);
        }
        if (commande == "moves") {
            const int32_t joueur = lecteur.entier("player", 1, 2);
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            const tcoups liste = coupsPossibles(jeu, joueur);
            std::string s = std::to_string(liste.nb_coups);
            // The list is filled from index 1, like the lists in decrireScores.
            for (int32_t k = 1; k <= liste.nb_coups; ++k)
                s += ' ' + std::to_string(liste.coups[k]);
            return s;
        }
        if (commande == "perft") {
            const int32_t joueur = lecteur.entier("player", 1, 2);
            const int32_t profondeur = lecteur.entier("depth", 0, limites_.perftMax);
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            const ResultatPerft r = perft(jeu, joueur, profondeur);
            return std::to_string(r.feuilles) + ' ' + std::to_string(r.fins);
        }
        if (commande == "minmax") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const int32_t prof = lecteur.entier("depth", 0, limites_.rechercheMax);
            const bool estMax = lecteur.entier("estMax", 0, 1) == 1;
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            return std::to_string(valeurMinMax(jeu, prof, estMax, cpuJ1));
        }
        if (commande == "score") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const int32_t prof = lecteur.entier("depth", 0, limites_.rechercheMax);
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            // The reply prints a score for every hole, so it asks for exact values throughout; the
            // cheaper precision that bench uses by default makes only the two best scores exact.
            return decrireScores(evaluerCoupsCPU(jeu, cpuJ1, prof, Precision::ToutesLesValeurs));
        }
        if (commande == "chance") {
            const int32_t diff = lecteur.entier("difficulte", 0, 100);
            lecteur.fin();
            return std::to_string(chancesMeilleurCoup(diff));
        }
        if (commande == "revue") {
            const int32_t prof = lecteur.entier("depth", 0, limites_.rechercheMax);
            // Lets a copied game record be pasted as it is, with its leading word in whatever
            // case.
            lecteur.sauterMot(MotPelumar);
            std::vector<int32_t> trous;
            while (!lecteur.estFini()) {
                // Numbers the argument from 1, so that a bad word names its place: a wrong third
                // word answers "move 3: hole is not a whole number". The list has no length given
                // in advance; it runs to the end of the line, which is why this command needs no
                // call to fin.
                const std::string nom = "move " + std::to_string(trous.size() + 1) + ": hole";
                trous.push_back(lecteur.trou(nom.c_str()));
            }
            // A number that is no playable hole gets this far, since trou only clamps it; the
            // replay is what refuses it.
            const T_Revue revue = revoir(prof, trous);
            std::string s;
            for (const T_CoupRevu& c : revue.coups)
                s += std::to_string(c.trou) + ':' + std::to_string(c.perte) + ' ';
            return s + "| fin " + textePosition(revue.fin);
        }
        // Takes the raw line and not the reader's words, because a path may contain spaces that
        // splitting into words would lose. The same holds for library below.
        if (commande == "load")
            return repondreLoad(ligne);
        if (commande == "library")
            return repondreLibrary(ligne);
        if (commande == "bench") {
            // Without a depth the default is 10, lowered to the deepest search allowed where that
            // is less, so that the bare command stays within the limits.
            const int32_t prof = lecteur.estFini() ? std::min(10, limites_.rechercheMax)
                                                   : lecteur.entier("depth", 0, limites_.rechercheMax);
            // The three arguments are told apart by place, not by form: a thread count needs a
            // depth before it, and the word for the scores needs both. "bench all" is therefore
            // refused, as "all" is read as the depth.
            const int32_t fils = lecteur.estFini() ? 1 : lecteur.entier("threads", 1, 2);
            Precision precision = Precision::DeuxMeilleursScores;
            if (!lecteur.estFini()) {
                const std::string_view mot = lecteur.mot("scores");
                if (mot == "all")
                    precision = Precision::ToutesLesValeurs;
                else if (mot != "choice")
                    throw ErreurLigne{"scores must be choice or all"};
            }
            lecteur.fin();
            return banc(prof, fils, precision);
        }
        if (commande == "think") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const int32_t ms = lecteur.entier("milliseconds", 0, limites_.penserMaxMs);
            const T_TableauJeu jeu = lecteur.position();
            // The two options have a fixed order, nodes before threads. In "threads=2 nodes=5" the
            // first call finds no nodes option, the second takes the threads, and fin then refuses
            // "nodes=5" as extra input.
            const std::optional<int32_t> noeuds = lecteur.option("nodes", 1, NoeudsMaitreMax);
            // 0 stands for no option given and leaves the number of threads to the search.
            const int32_t fils = lecteur.fils(limites_.filsMax);
            lecteur.fin();
            // nodes=N with threads=1 is accepted, as is nodes=N alone, where fils is 0; both end
            // up on one thread. A larger number is refused openly, since repondrePenser would
            // otherwise drop it without a word.
            if (noeuds && fils > 1)
                return "error nodes=N searches on one thread";
            return repondrePenser(jeu, cpuJ1, ms, noeuds, fils);
        }
        if (commande == "judge") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const int32_t ms = lecteur.entier("milliseconds", 0, limites_.penserMaxMs);
            const T_TableauJeu jeu = lecteur.position();
            const int32_t fils = lecteur.fils(limites_.filsMax);
            lecteur.fin();
            return repondreJuger(jeu, cpuJ1, ms, fils);
        }
        if (commande == "book") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            return repondreLivre(jeu, cpuJ1);
        }
        if (commande == "why") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const int32_t ms = lecteur.entier("milliseconds", 0, limites_.penserMaxMs);
            const T_TableauJeu jeu = lecteur.position();
            const int32_t trou = lecteur.trou("hole");
            lecteur.fin();
            // trou has only clamped the number to 32 bits, so the range of the board is checked
            // here, before the time for judging is spent.
            if (trou < 1 || trou > NbTrous)
                throw ErreurLigne{"hole out of range 1..9"};
            return repondreWhy(jeu, cpuJ1, ms, trou);
        }
        if (commande == "solve") {
            const bool cpuJ1 = lecteur.entier("cpuIsPlayer1", 0, 1) == 1;
            const T_TableauJeu jeu = lecteur.position();
            lecteur.fin();
            // Both depths come from profondeursExercices, which lowers them along with the limits.
            return repondreSolve(jeu, cpuJ1, tableExercices(), profondeursExercices());
        }
        if (commande == "exercises") {
            // The number of games shares its upper limit with the pairs of match.
            const int32_t parties = lecteur.entier("games", 1, limites_.pairesMax);
            const int32_t graine = lecteur.entier("seed", 0, INT32_MAX);
            lecteur.fin();
            std::string lignes;
            // With an output set through ecrireAuFil, each exercise leaves as soon as it is found,
            // and lignes stays empty. Without one they are gathered and returned ahead of the
            // totals, so that the caller gets the same lines in the same order, only later. The
            // cast to void gives both arms of the conditional the same type.
            const auto ecrire = [&](const std::string& l) { sortie_ ? sortie_(l) : void(lignes += l + '\n'); };
            const std::string bilan = repondreExercices(parties, static_cast<uint64_t>(graine), tableExercices(),
                                                        profondeursExercices(), ecrire);
            return lignes + bilan;
        }
        if (commande == "match") {
            const std::string_view premier = lecteur.mot("first setting");
            const std::string_view second = lecteur.mot("second setting");
            const int32_t paires = lecteur.entier("pairs", 1, limites_.pairesMax);
            // The thread count may come after the pairs, the plies or the seed, so it is looked
            // for at each of these places until found. In "match A B 10 6 threads=2" this first
            // look finds nothing, 6 is read as the plies, the next look finds 2, and the seed
            // takes its default of 1.
            int32_t fils = lecteur.fils(limites_.filsMax);
            // Once the thread count is found, no further number is read: in "match A B 10
            // threads=2 6" the plies stay at 4 and fin refuses the 6. The option thus has to be
            // the last word, as for the other commands.
            const int32_t plis = fils || lecteur.estFini() ? 4 : lecteur.entier("opening plies", 0, 40);
            if (!fils)
                fils = lecteur.fils(limites_.filsMax);
            // Held to 0 or more, so the cast to an unsigned 64-bit seed below does not change it.
            const int32_t graine = fils || lecteur.estFini() ? 1 : lecteur.entier("seed", 0, INT32_MAX);
            if (!fils)
                fils = lecteur.fils(limites_.filsMax);
            lecteur.fin();
            std::string lignes;
            const auto ecrire = [&](const std::string& l) { sortie_ ? sortie_(l) : void(lignes += l + '\n'); };
            // The two settings are still plain words here; they go along with the limits on depth,
            // time and threads that their values are to be held to.
            const std::string bilan =
                repondreMatch(premier, second, paires, plis, static_cast<uint64_t>(graine),
                              {limites_.rechercheMax, limites_.penserMaxMs, limites_.filsMax}, fils, ecrire);
            return lignes + bilan;
        }
        // Reached only when no branch above returned. The word is shortened, so that a huge one
        // does not come back whole in the reply.
        return "error unknown command '" + extrait(commande) + "'";
    } catch (const ErreurLigne& e) {
        // ErreurLigne does not derive from std::exception, so it needs this handler of its own;
        // the last one would let it through.
        return "error " + e.raison;
    } catch (const T_CoupIllegal& e) {
        // An illegal move arrives as a type of its own, which raisonCoupIllegal puts into words
        // behind the same prefix.
        return "error " + raisonCoupIllegal(e);
    } catch (const std::exception& e) {
        // The failures of the other modules end here with their own text, and the next line can
        // still be answered.
        return std::string("error ") + e.what();
    }
}

} // namespace pelumar
