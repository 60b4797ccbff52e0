// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar-recueil: makes the shipped set of exercises with the judge, in
// three steps that each read the last one's file and append to their own,
// skipping what that one already holds, so that a run cut short goes on
// where it stopped. Not installed: a developer's tool, documented in
// docs/developpeurs.md (the exercises).
#include "computer/hasard.h"
#include "jeu/analyse/phase.h"
#include "jeu/analyse/pourquoi.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/exercices/exercice_juge.h"
#include "tools/exercices.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace pelumar;

namespace {

// Finds positions in games it plays, has a longer judgement accept or refuse them, and can judge
// the accepted ones again or count the results. main picks the command: candidats plays and writes
// by itself, while confirmer and reverifier both go through parLigne, differing in the judging
// step they hand it and the word of their refusal lines. The text files are the only state between
// runs: the key cut by cle identifies a position, and '#' lines record closed games and refusals,
// so their writers and readers must change together.
constexpr const char* Aide = R"(pelumar-recueil: the shipped exercises of Pelumar, made by the judge.

  pelumar-recueil candidats <file> <seed> <games> [<ms>]
      plays <games> games between exact levels drawn from <seed> and, in a
      random order of each game's positions, judges each for <ms> (100 by
      default) on one thread: a position where every move but the best loses
      3 seeds or more (or a certain outcome), and the best loses no more
      than 12, is a candidate, at most 2 of each phase a game. Appends each
      in the exercises' text form, the short judgement's move as its line,
      each game closed by "# game <seed> <n>"; the games already closed are
      skipped.
  pelumar-recueil confirmer <candidates> <file> [<ms> [<threads> [<k>/<n>]]]
      judges each candidate for <ms> (3000) on <threads> (2): an exercise
      when the judge holds every move but one a mistake (docs/developpeurs.md),
      with its line, theme and next best. Appends the exercise's line, or
      "# no <position>"; positions already there are skipped; <k>/<n>
      takes every n-th candidate from the k-th (from 0), for runs side by side.
  pelumar-recueil reverifier <exercises> <file> [<ms> [<threads> [<k>/<n>]]]
      judges each exercise's moves again for <ms> (60000): appends it (its
      line cut after the last move still held) or "# dropped <position>".
  pelumar-recueil resumer <file>
      the exercises of <file> by phase, theme, moves and depth.
  pelumar-recueil resumer <input> <file>
      what a step did with its input's exercises, by phase: held whole, cut
      (reverifier), refused or dropped.
)";

// "<k>/<n>".
std::pair<int32_t, int32_t> part(std::string_view mot)
{
    const size_t barre = mot.find('/');
    if (barre == std::string_view::npos)
        throw std::invalid_argument("a part is <k>/<n>");
    // n is read first because it bounds k, which counts from 0: the last part of four is "3/4".
    const int32_t n = entierDuMot(mot.substr(barre + 1), "n", 1, 1000);
    return {entierDuMot(mot.substr(0, barre), "k", 0, n - 1), n};
}

// The position's key: what comes before the first '|'.
std::string cle(const std::string& ligne)
{
    // Without a '|' the whole line is the key. Trailing spaces go, so that an exercise's key
    // equals the one read back from a refusal line.
    std::string c = ligne.substr(0, ligne.find('|'));
    while (!c.empty() && c.back() == ' ')
        c.pop_back();
    return c;
}

std::vector<std::string> lignes(const std::string& fichier)
{
    // A file that cannot be opened gives no lines rather than an error, so a first run needs no
    // output file. Callers rely on empty lines being dropped when they take front().
    std::ifstream f(fichier);
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);)
        if (!l.empty())
            v.push_back(l);
    return v;
}

// The keys a step's file already holds, done or refused.
std::set<std::string> faites(const std::string& fichier)
{
    std::set<std::string> v;
    for (const std::string& l : lignes(fichier)) {
        // The search starts at 2, past the space after '#': in "# no X" it finds index 4, and the
        // key starts at 5. Markers such as "# game" hold no key.
        if (l.rfind("# no ", 0) == 0 || l.rfind("# dropped ", 0) == 0)
            v.insert(l.substr(l.find(' ', 2) + 1));
        else if (l.front() != '#')
            v.insert(cle(l));
    }
    return v;
}

std::ofstream ajout(const std::string& fichier)
{
    std::ofstream f(fichier, std::ios::app);
    if (!f)
        throw std::invalid_argument("cannot write " + fichier);
    return f;
}

// A candidate is a position a short judgement already finds close to an
// exercise: the longer one decides.
bool candidat(const T_Jugement& j)
{
    const T_Verdict* m = j.meilleur();
    // One move alone has nothing to be compared with. The best move may lose two seeds more than
    // an exercise allows, which leaves room for the longer judgement to differ.
    if (!m || j.coups.size() < 2 || enGraines(m->valeur) < -PerteMaxExercice - 2)
        return false;
    // Gaps are in tenths of a seed, so 30 is three seeds: another move only 25 behind rules the
    // position out, unless both outcomes are certain and that move's is the worse one.
    for (const T_Verdict& v : j.coups)
        if (v.trou != m->trou && ecartVerdicts(*m, v) < 30
            && !(v.issueSure && m->issueSure && issue(v.valeur) < issue(m->valeur)))
            return false;
    return true;
}

void candidats(const std::string& fichier, uint64_t graine, int32_t parties, int32_t ms)
{
    std::set<int32_t> closes;
    // The space at the end keeps seed 7 from taking the closed games of seed 71 as its own.
    const std::string marque = "# game " + std::to_string(graine) + ' ';
    for (const std::string& l : lignes(fichier))
        if (l.rfind(marque, 0) == 0)
            closes.insert(entierDuMot(std::string_view(l).substr(marque.size()), "game", 0, 1 << 30));
    std::ofstream sortie = ajout(fichier);
    TableTransposition table(18);
    for (int32_t g = 0; g < parties; ++g) {
        if (closes.count(g))
            continue;
        // Each game from a seed of its own, so that one can be skipped.
        HasardStandard hasard(graine * 1000003u + uint64_t(g));
        // The game's number is added to the run's seed times 1000003: seed 2, game 5 gives
        // 2000011, whatever games were skipped before it.
        const std::vector<PositionJouee> positions = positionsMelangees(hasard, table);
        std::array<int32_t, 3> parPhase{};
        for (const PositionJouee& p : positions) {
            const auto phase = size_t(phaseDe(p.jeu));
            // Tested before judging, so that a phase which has its two candidates takes no more
            // time in this game.
            if (parPhase[phase] >= 2)
                continue;
            const auto j = juger(p.jeu, p.joueur, ms, table, nullptr, 1);
            if (!j || !candidat(*j))
                continue;
            ++parPhase[phase];
            // In the text form, the short judgement's move as the line.
            T_Exercice ex;
            ex.cpuEstJoueur1 = p.joueur == 1;
            ex.position = p.jeu;
            ex.ligne = {j->meilleurTrou};
            ex.marge = std::max(0, ecartVerdicts(*j->meilleur(), *j->verdict(deuxiemeTrou(*j))) / 10);
            // Theme and depth only complete the text form: confirmer takes nothing but the
            // position and the player from a candidate.
            ex.theme = T_Theme::PlusLoin;
            ex.profondeur = 1;
            sortie << ecrireExercice(ex) << '\n';
        }
        // Written after the game's candidates, so a game cut short has no marker and is played
        // again. Candidates it had already written may then appear twice; parLigne drops the
        // repeats by their key.
        sortie << marque << g << '\n' << std::flush;
    }
}

// Runs `etape` on each of `entrees`' lines of part k/n not yet in `fichier`.
template <class Etape>
void parLigne(const std::vector<std::string>& entrees, const std::string& fichier, std::pair<int32_t, int32_t> k,
              const char* refus, Etape&& etape)
{
    std::set<std::string> deja = faites(fichier);
    std::ofstream sortie = ajout(fichier);
    TableTransposition table(20);
    size_t i = 0;
    for (const std::string& l : entrees) {
        // The order of the tests matters. Comment lines are not counted but positions already done
        // are, so part 1/3 means positions 1, 4, 7 and so on at each run. The key goes in last,
        // for this part's lines only, and a repeated position is judged once.
        if (l.front() == '#' || int32_t(i++ % size_t(k.second)) != k.first || !deja.insert(cle(l)).second)
            continue;
        const std::optional<T_Exercice> ex = etape(l, table);
        // No result gives a refusal line, which faites reads on the next run so that the position
        // is not judged again. Flushing each line limits an interruption's cost to the judgement
        // under way.
        sortie << (ex ? ecrireExercice(*ex) : std::string("# ") + refus + ' ' + cle(l)) << '\n' << std::flush;
    }
}

void resumer(const std::string& fichier)
{
    std::map<std::string, int32_t> phases, themes, coups, profondeurs;
    int32_t total = 0;
    for (const std::string& l : lignes(fichier)) {
        if (l.front() == '#')
            continue;
        const T_Exercice ex = lireExercice(l);
        ++total;
        ++phases[motPhase(phaseDe(ex.position))];
        ++themes[motTheme(ex.theme)];
        ++coups[std::to_string(ex.coups())];
        // Depths of 14 and more share the label "14". The map sorts labels as text, so "14" is
        // printed between "1-2" and "3-6".
        ++profondeurs[ex.profondeur <= 2 ? "1-2" : ex.profondeur <= 6 ? "3-6" : ex.profondeur < 14 ? "7-13" : "14"];
    }
    std::cout << total << " exercises";
    for (const auto* m : {&phases, &themes, &coups, &profondeurs}) {
        std::cout << ';';
        for (const auto& [nom, n] : *m)
            std::cout << ' ' << nom << ' ' << n;
    }
    std::cout << '\n';
}

// What a step did with its input's exercises, by phase: held whole, cut, or
// dropped (or refused).
void bilan(const std::string& entree, const std::string& sortie)
{
    std::map<std::string, T_Exercice> avant;
    for (const std::string& l : lignes(entree))
        if (l.front() != '#')
            avant.emplace(cle(l), lireExercice(l));
    struct Compte {
        int32_t entiers = 0, coupes = 0, refuses = 0;
    };
    std::map<std::string, Compte> parPhase;
    const auto phase = [](const T_TableauJeu& jeu) { return std::string(motPhase(phaseDe(jeu))); };
    for (const std::string& l : lignes(sortie)) {
        if (l.rfind("# no ", 0) == 0 || l.rfind("# dropped ", 0) == 0) {
            const std::string c = l.substr(l.find(' ', 2) + 1);
            // A refusal line holds only the key, so the phase comes from the input's position; a
            // key the input lacks is not counted.
            if (const auto it = avant.find(c); it != avant.end())
                ++parPhase[phase(it->second.position)].refuses;
        } else if (l.front() != '#') {
            const T_Exercice ex = lireExercice(l);
            const auto it = avant.find(cle(l));
            Compte& c = parPhase[phase(ex.position)];
            // Cut means fewer moves than in the input, say 3 where it had 5. An exercise the input
            // lacks counts as whole.
            ++(it != avant.end() && it->second.ligne.size() > ex.ligne.size() ? c.coupes : c.entiers);
        }
    }
    for (const char* p : {"opening", "middle", "end"}) {
        const Compte& c = parPhase[p];
        // Counts what the step has written, not the input's size, so an unfinished run shows only
        // its part done. With 7 whole, 2 cut and 1 refused, 90 % are held.
        const int32_t n = c.entiers + c.coupes + c.refuses;
        std::cout << p << ": " << n << " in, " << c.entiers << " whole, " << c.coupes << " cut, " << c.refuses
                  << " refused (" << (n ? 100 * (c.entiers + c.coupes) / n : 0) << " % held)\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.empty() || a[0] == "--help" || a[0] == "-h") {
            std::cout << Aide;
            // Help that was asked for is a success; a missing command prints it too but returns 2,
            // like wrong arguments.
            return a.empty() ? 2 : 0;
        }
        const auto option = [&](size_t k, int32_t defaut, int32_t min, int32_t max, const char* nom) {
            return a.size() > k ? entierDuMot(a[k], nom, min, max) : defaut;
        };
        if (a[0] == "candidats" && a.size() >= 4 && a.size() <= 5) {
            candidats(a[1], uint64_t(entierDuMot(a[2], "seed", 0, 1 << 30)), entierDuMot(a[3], "games", 1, 1 << 20),
                      option(4, 100, 1, 600000, "ms"));
            return 0;
        }
        if ((a[0] == "confirmer" || a[0] == "reverifier") && a.size() >= 3 && a.size() <= 6) {
            const bool confirmer = a[0] == "confirmer";
            // By default the second check takes twenty times as long as the confirmation, so it
            // rests on a deeper look.
            const int32_t ms = option(3, confirmer ? TempsExerciceMs : 20 * TempsExerciceMs, 1, 3600000, "ms");
            const int32_t fils = option(4, 2, 1, 64, "threads");
            // Without a part, {0, 1} takes every position, since any count modulo 1 is 0.
            const auto k = a.size() > 5 ? part(a[5]) : std::pair{0, 1};
            const std::vector<std::string> entrees = lignes(a[1]);
            if (confirmer)
                parLigne(entrees, a[2], k, "no", [&](const std::string& l, TableTransposition& table) {
                    const T_Exercice candidat = lireExercice(l);
                    return exerciceDuJuge(candidat.position, candidat.joueur(), ms, table, fils);
                });
            else
                parLigne(entrees, a[2], k, "dropped", [&](const std::string& l, TableTransposition& table) {
                    return reverifierExercice(lireExercice(l), ms, table, fils);
                });
            return 0;
        }
        if (a[0] == "resumer" && a.size() == 3) {
            bilan(a[1], a[2]);
            return 0;
        }
        if (a[0] == "resumer" && a.size() == 2) {
            resumer(a[1]);
            return 0;
        }
        std::cerr << "pelumar-recueil: unknown command or wrong arguments (--help)\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "pelumar-recueil: " << e.what() << '\n';
        return 1;
    }
}
