// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/livre_ouvertures.h"

#include "computer/juge_racine.h"
#include "jeu/analyse/juge.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "rules/jouer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace pelumar {

namespace {

// A judgement's table: room for a long search's positions.
constexpr int BitsTableLivre = 22;

// A position waiting in the queue with its key, computed once when it is pushed and used both to
// break ties and to recognise a position already visited.
struct Noeud {
    PositionAJuger position;
    ClePosition cle;
};

// Orders by cost, then ply, then key, so that two positions of equal cost come out in the same
// order on every run. The tuple holds references into `n`, so it must not outlive it.
auto rang(const Noeud& n) { return std::tie(n.position.cout, n.position.pli, n.cle.mots); }

// Every position the settings follow from the start, each once along its
// cheapest way, in the order of their costs: `visiter(noeud, entree)` with
// the book's entry, or null for a position the book lacks (whose moves are
// not followed).
template <class Visiteur>
void parcourir(const Livre& livre, const ReglagesLivre& reglages, Visiteur&& visiter)
{
    // std::priority_queue puts its greatest element on top; the comparison is turned round so that
    // the cheapest comes out first.
    auto plusCher = [](const Noeud& a, const Noeud& b) { return rang(b) < rang(a); };
    std::priority_queue<Noeud, std::vector<Noeud>, decltype(plusCher)> file(plusCher);
    const T_TableauJeu depart = positionDepart();
    file.push({{depart, 1, 0, 0}, empreinte(depart, 1).cle});
    std::set<std::array<uint64_t, 3>> vus;
    while (!file.empty()) {
        const Noeud n = file.top();
        file.pop();
        // Marked when taken out, not when pushed: a position may wait in the queue several times
        // at different costs, and the first one out is the cheapest. This holds because following
        // a move never lowers the cost, which needs a plisParGraine that is not negative.
        if (!vus.insert(n.cle.mots).second)
            continue;
        const PositionAJuger& p = n.position;
        const PositionLivre* entree = livre.trouver(p.jeu, p.joueur);
        visiter(n, entree);
        if (!entree)
            continue;
        const int32_t meilleure = entree->meilleureValeur();
        for (uint8_t k = 0; k < entree->nbCoups; ++k) {
            const CoupLivre& c = entree->coups[k];
            const int32_t perte = meilleure - c.valeur;
            // Before ply plisComplets every move is followed; from there on, only moves that lose
            // at most `ecart` against the best, a loss equal to it included.
            if (p.pli >= reglages.plisComplets && perte > reglages.ecart)
                continue;
            int32_t gagne;
            bool bon;
            const T_TableauJeu apres = Jouer(c.trou, 3 - p.joueur, p.joueur, p.jeu, true, gagne, bon);
            // A move that ends the game leads to nothing to judge.
            if (!bon || gagne != PartieEnCours)
                continue;
            // Costs are in tenths of a ply and losses in tenths of a seed. Each move costs 10, and
            // what it loses adds to that: with plisParGraine 2, a move losing 1.5 seeds costs 10 +
            // 2 * 15 = 40, as much as four best moves.
            const int32_t cout = p.cout + 10 + reglages.plisParGraine * perte;
            file.push({{apres, 3 - p.joueur, p.pli + 1, cout}, empreinte(apres, 3 - p.joueur).cle});
        }
    }
}

// Writes one position as a line: the side (1 for player 1, 0 for player 2), the board, then its
// moves. "3:15!@12<10" is hole 3, worth 15 tenths of a seed, proven, judged at depth 12, with 10
// as its previous value; the "!" and the "<10" appear only when they apply.
std::string ligneLivre(const PositionLivre& p)
{
    std::string s = std::string(p.joueur == 1 ? "1 " : "0 ") + textePosition(p.jeu) + " |";
    for (uint8_t k = 0; k < p.nbCoups; ++k) {
        const CoupLivre& c = p.coups[k];
        s += ' ' + std::to_string(c.trou) + ':' + std::to_string(c.valeur) + (c.prouvee ? "!" : "") + '@'
             + std::to_string(c.profondeur) + (c.aPrecedente ? '<' + std::to_string(c.valeurPrecedente) : "");
    }
    return s;
}

// Whole or not at all: a run killed while writing leaves the last book.
void ecrireFichier(const std::string& chemin, const std::string& texte)
{
    // Beside the final file, so that the rename stays within one file system.
    const std::string provisoire = chemin + ".provisoire";
    {
        std::ofstream out(provisoire, std::ios::binary | std::ios::trunc);
        out << texte;
        // Closed before the test, because closing flushes what is still buffered and a full disk
        // may show only then.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + provisoire);
    }
    std::error_code e;
    std::filesystem::rename(provisoire, chemin, e);
    if (e)
        throw std::runtime_error("cannot write " + chemin + ": " + e.message());
}

// Judges `positions` at once, one thread and one table each.
std::vector<PositionLivre> jugerEnsemble(const std::vector<PositionAJuger>& positions, const ReglagesLivre& reglages,
                                         std::vector<std::unique_ptr<TableTransposition>>& tables)
{
    // The tables only grow in number and stay with the caller, so later batches reuse them instead
    // of allocating again. Thread i alone uses table i.
    while (tables.size() < positions.size())
        tables.push_back(std::make_unique<TableTransposition>(BitsTableLivre));
    // Sized before the threads start, so each one writes its own element without a lock and the
    // answers keep the order of `positions`.
    std::vector<PositionLivre> jugees(positions.size());
    std::vector<std::thread> fils;
    for (size_t i = 0; i < positions.size(); ++i)
        fils.emplace_back([&, i] {
            jugees[i] = jugerPourLivre(positions[i].jeu, positions[i].joueur, reglages.millisecondes, reglages.fils,
                                       *tables[i]);
        });
    for (std::thread& f : fils)
        f.join();
    return jugees;
}

} // namespace

Livre lireLivre(const std::string& chemin)
{
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << in.rdbuf();
    // A file that could not be opened leaves `in` failed. An empty one sets the failure on `texte`
    // instead, so it goes on to Livre::lire as empty text.
    if (!in)
        throw std::runtime_error("cannot read " + chemin);
    return Livre::lire(texte.str());
}

// Gathers the positions that the walk reaches but the book lacks, and returns at most `nombre` of
// them. Fewer, or none, come back when the settings reach no more.
std::vector<PositionAJuger> prochainesPositions(const Livre& livre, const ReglagesLivre& reglages, size_t nombre)
{
    std::vector<Noeud> absentes;
    parcourir(livre, reglages, [&](const Noeud& n, const PositionLivre* entree) {
        if (!entree)
            absentes.push_back(n);
    });
    // The first plies before anything else, then by cost.
    auto avant = [&](const Noeud& a, const Noeud& b) {
        // false sorts before true, so positions up to ply plisComplets come first whatever their
        // cost. With plisComplets 2, a costly position at ply 2 goes ahead of a cheap one at ply
        // 3.
        return std::tuple(a.position.pli > reglages.plisComplets, rang(a))
               < std::tuple(b.position.pli > reglages.plisComplets, rang(b));
    };
    std::sort(absentes.begin(), absentes.end(), avant);
    std::vector<PositionAJuger> suivantes;
    for (size_t k = 0; k < absentes.size() && k < nombre; ++k)
        suivantes.push_back(absentes[k].position);
    return suivantes;
}

std::string texteLivre(const Livre& livre)
{
    std::string s = "# Pelumar's opening book (computer/livre.h), made by pelumar-livre: "
                    "docs/developpeurs.md tells how.\n";
    for (const PositionLivre& p : livre.positions())
        s += ligneLivre(p) + '\n';
    return s;
}

// Searches one position until the deadline and copies each root move into a book entry, with
// values still in tenths of a seed. Throws when the side to move has no legal move.
PositionLivre jugerPourLivre(const T_TableauJeu& jeu, int32_t joueur, int32_t millisecondes, int fils,
                             TableTransposition& table)
{
    const Echeance echeance(Echeance::Horloge::now() + std::chrono::milliseconds(millisecondes));
    // Never from the book itself: this is what it is made of.
    const auto r = jugerRacine(jeu, joueur, echeance, table, nullptr, fils, ProfondeurMaitreMax, nullptr);
    if (!r || r->coups.empty())
        throw std::invalid_argument("a book position needs a legal move");
    PositionLivre p;
    p.cle = empreinte(jeu, joueur).cle;
    p.jeu = jeu;
    p.joueur = joueur;
    for (const ValeurRacine& v : r->coups) {
        // nbCoups serves as the next free index and grows with each move, so it ends as the number
        // of moves written.
        CoupLivre& c = p.coups[p.nbCoups++];
        c.trou = static_cast<uint8_t>(v.trou);
        c.valeur = static_cast<int16_t>(v.valeur);
        c.valeurPrecedente = static_cast<int16_t>(v.valeurPrecedente);
        c.aPrecedente = v.aPrecedente;
        c.prouvee = v.prouvee;
        c.profondeur = static_cast<uint8_t>(v.profondeur);
    }
    return p;
}

// Grows the book round by round: find the cheapest missing positions, judge them together, merge,
// write the file. The search for missing positions starts again each round because new entries
// open new moves to follow. As the file is written after every round, a run that is stopped loses
// at most the round in progress.
Livre etendreLivre(const std::string& chemin, const ReglagesLivre& reglages,
                   const std::function<void(const std::string&)>& journal)
{
    // An existing file is taken up where it stands, and reglages.positions is the size of the
    // whole book, not the number to add.
    Livre livre = std::filesystem::exists(chemin) ? lireLivre(chemin) : Livre();
    std::vector<std::unique_ptr<TableTransposition>> tables;
    while (livre.positions().size() < static_cast<size_t>(reglages.positions)) {
        const size_t reste = static_cast<size_t>(reglages.positions) - livre.positions().size();
        // The last round shrinks to what is left: with 10 positions wanted, 8 in the book and 4 in
        // parallel, it judges 2.
        const std::vector<PositionAJuger> suivantes =
            prochainesPositions(livre, reglages, std::min(reste, static_cast<size_t>(reglages.paralleles)));
        // Nothing is missing within the settings, so the book stops short of the size asked for.
        if (suivantes.empty())
            break;
        const auto debut = std::chrono::steady_clock::now();
        std::vector<PositionLivre> jugees = jugerEnsemble(suivantes, reglages, tables);
        const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::vector<PositionLivre> toutes = livre.positions();
        toutes.insert(toutes.end(), jugees.begin(), jugees.end());
        livre = Livre::depuis(std::move(toutes));
        ecrireFichier(chemin, texteLivre(livre));
        for (size_t i = 0; i < jugees.size(); ++i) {
            const T_Jugement j = jugementDe(jugeDuLivre(jugees[i]), jugees[i].joueur);
            char tampon[160];
            // Numbers this round's positions by the size of the book: after 4 new ones bring it to
            // 12, they are 9 to 12. The cost is shown in plies, and the seconds are those of the
            // whole round, the same on each of its lines.
            std::snprintf(tampon, sizeof tampon, "# %zu ply %d cost %.1f depth %d best %d value %d (%.1f s)",
                          livre.positions().size() - jugees.size() + i + 1, suivantes[i].pli, suivantes[i].cout / 10.0,
                          j.profondeur, j.meilleurTrou, j.meilleur()->valeur, secondes);
            journal(tampon);
        }
    }
    return livre;
}

std::string chiffresLivre(const Livre& livre, const ReglagesLivre& reglages)
{
    // Ordered by ply, so the counts are written from the start position onwards; a ply without a
    // book position is left out.
    std::map<int32_t, int32_t> parPli;
    int32_t atteintes = 0, profondeur = 0;
    parcourir(livre, reglages, [&](const Noeud& n, const PositionLivre* entree) {
        if (entree) {
            ++parPli[n.position.pli];
            ++atteintes;
            for (uint8_t k = 0; k < entree->nbCoups; ++k)
                profondeur += entree->coups[k].profondeur;
        }
    });
    int32_t coups = 0;
    for (const PositionLivre& p : livre.positions())
        coups += p.nbCoups;
    std::string s =
        "positions " + std::to_string(livre.positions().size()) + " reached " + std::to_string(atteintes) + " by ply";
    for (const auto& [pli, n] : parPli)
        s += ' ' + std::to_string(pli) + ':' + std::to_string(n);
    // The main line: the judge's best move while the book has the position.
    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1, longueur = 0;
    std::string ligne;
    while (const PositionLivre* p = livre.trouver(jeu, joueur)) {
        const int32_t trou = jugementDe(jugeDuLivre(*p), joueur).meilleurTrou;
        ligne += ' ' + std::to_string(trou);
        ++longueur;
        int32_t gagne;
        bool bon;
        jeu = Jouer(trou, 3 - joueur, joueur, jeu, true, gagne, bon);
        joueur = 3 - joueur;
        // The book is finite, so only a line that comes back to an earlier position could go on
        // for ever; the length limit stops it.
        if (gagne != PartieEnCours || longueur > 200)
            break;
    }
    char tampon[64];
    std::snprintf(tampon, sizeof tampon,
                  " | mean depth %.1f | main line %d plies:", coups ? 1.0 * profondeur / coups : 0.0, longueur);
    return s + tampon + ligne;
}

// Judges a random sample of the book again with the given settings and measures how far old and
// new judgements agree. Each position gives one line to `journal`; the answer sums them up. The
// book itself is not changed.
std::string verifierLivre(const Livre& livre, int32_t echantillon, uint64_t graine, const ReglagesLivre& reglages,
                          const std::function<void(const std::string&)>& journal)
{
    std::vector<size_t> indices(livre.positions().size());
    std::iota(indices.begin(), indices.end(), size_t{0});
    std::mt19937_64 alea(graine);
    std::shuffle(indices.begin(), indices.end(), alea);
    // A negative sample counts as 0, and one larger than the book takes every position once.
    indices.resize(std::min(indices.size(), static_cast<size_t>(std::max(0, echantillon))));

    std::vector<std::unique_ptr<TableTransposition>> tables;
    int32_t positions = 0, meilleurProche = 0, memeMeilleur = 0, coups = 0, coupsProches = 0, pertesProches = 0;
    double ecarts = 0;
    // Works in batches of reglages.paralleles, which must be at least 1 for the loop to move on.
    for (size_t debut = 0; debut < indices.size(); debut += static_cast<size_t>(reglages.paralleles)) {
        std::vector<PositionAJuger> lot;
        // Ply and cost are left out: jugerEnsemble reads only the board and the side.
        for (size_t i = debut; i < indices.size() && i < debut + static_cast<size_t>(reglages.paralleles); ++i)
            lot.push_back({livre.positions()[indices[i]].jeu, livre.positions()[indices[i]].joueur});
        const std::vector<PositionLivre> jugees = jugerEnsemble(lot, reglages, tables);
        for (size_t i = 0; i < lot.size(); ++i) {
            const PositionLivre& p = livre.positions()[indices[debut + i]];
            const T_Jugement ancien = jugementDe(jugeDuLivre(p), p.joueur);
            const T_Jugement nouveau = jugementDe(jugeDuLivre(jugees[i]), p.joueur);
            ++positions;
            // Asks what the book's best hole loses in the new judgement, not whether both name the
            // same hole: 20 tenths are 2 seeds, so a near tie that changes places still counts as
            // agreement.
            meilleurProche += nouveau.perte(ancien.meilleurTrou) <= 20;
            memeMeilleur += nouveau.meilleurTrou == ancien.meilleurTrou;
            std::string ligne = "# " + textePosition(p.jeu) + " side " + std::to_string(p.joueur) + ": best "
                                + std::to_string(ancien.meilleurTrou) + '/' + std::to_string(nouveau.meilleurTrou)
                                + " |";
            // The old and new moves are matched by index, so both lists must hold the same holes
            // in the same order.
            for (size_t k = 0; k < ancien.coups.size(); ++k) {
                const int32_t ecart = std::abs(ancien.coups[k].valeur - nouveau.coups[k].valeur);
                const int32_t trou = ancien.coups[k].trou;
                ++coups;
                coupsProches += ecart <= 20;
                // Compares losses as well as values, since a shift common to all moves leaves the
                // choice unchanged. Old values 50 and 30 against new 80 and 55 differ by 30 and
                // 25, both too far, but the second move's loss goes from 20 to 25, which is within
                // 20.
                pertesProches += std::abs(ancien.perte(trou) - nouveau.perte(trou)) <= 20;
                ecarts += ecart;
                ligne += ' ' + std::to_string(ancien.coups[k].trou) + ':' + std::to_string(ancien.coups[k].valeur) + '/'
                         + std::to_string(nouveau.coups[k].valeur);
            }
            journal(ligne);
        }
    }
    char tampon[240];
    // An empty sample divides by 1 and reports 0 % instead of dividing zero by zero; the figures
    // per move have their own test on `coups`.
    const double n = positions ? positions : 1;
    std::snprintf(tampon, sizeof tampon,
                  "checked %d positions at %d ms: best within 2 seeds %.1f %% same best %.1f %% | %d moves: value "
                  "within 2 seeds %.1f %% loss within 2 seeds %.1f %% mean difference %.2f seeds",
                  positions, reglages.millisecondes, 100.0 * meilleurProche / n, 100.0 * memeMeilleur / n, coups,
                  coups ? 100.0 * coupsProches / coups : 0.0, coups ? 100.0 * pertesProches / coups : 0.0,
                  coups ? ecarts / coups / 10.0 : 0.0);
    return tampon;
}

} // namespace pelumar
