#include "computer/recherche.h"

#include "computer/coups.h"
#include "rules/jouer.h"

#include <algorithm>
#include <utility>

namespace pelumar {

namespace {

// Below this remaining depth the table costs more than it saves: a probe is
// a likely cache miss, and so near the leaves it seldom answers. At three
// plies left the searches of depth 11 and more lose more in waits than they
// gain in nodes.
constexpr int32_t ProfondeurTable = 4;

// What the search keeps of a node's moves besides their boards.
struct Enfant {
    Empreinte empreinte;
    int32_t ordre; // higher is searched first
};

} // namespace

bool Recherche::doitArreter()
{
    if ((compte_.noeuds & 1023) == 0
        && ((arret_ && arret_->load(std::memory_order_relaxed)) || abandon_.load(std::memory_order_relaxed)))
        interrompue_ = true;
    return interrompue_;
}

int32_t Recherche::negamax(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, int32_t alpha, int32_t beta)
{
    return chercher(jeu, nullptr, joueur, profondeur, alpha, beta);
}

// One ply left: the best store difference after one move. The hole that last
// reached beta here is tried first, so that a cut-off costs one move.
int32_t Recherche::frontiere(const T_TableauJeu& jeu, int32_t joueur, int32_t beta)
{
    uint8_t& tueur = tueur_[1][joueur];
    int32_t meilleur = -Infini;
    int32_t joues = 0;
    const int32_t n = pourChaqueCoup(
        jeu, joueur,
        [&](const CoupJoue& c) {
            ++joues;
            meilleur = std::max(meilleur, difference(c.jeu, joueur));
            if (meilleur < beta)
                return false;
            tueur = c.trou;
            ++compte_.coupures;
            compte_.coupuresPremier += joues == 1;
            return true;
        },
        tueur);
    return n > 0 ? meilleur : difference(jeu, joueur);
}

int32_t Recherche::chercher(const T_TableauJeu& jeu, const Empreinte* empreinte, int32_t joueur, int32_t profondeur,
                            int32_t alpha, int32_t beta)
{
    ++compte_.noeuds;
    if (profondeur <= 0 || doitArreter())
        return difference(jeu, joueur);
    if (profondeur == 1)
        return frontiere(jeu, joueur, beta);

    // What the table knows: a value at this very depth, or a move to try first.
    Empreinte propre;
    uint8_t coupTable = 0;
    const bool memorisable = profondeur >= ProfondeurTable;
    if (memorisable) {
        if (!empreinte) {
            propre = TableTransposition::empreinte(jeu, joueur);
            empreinte = &propre;
        }
        EntreeTT e;
        if (empreinte->valide && table_.sonder(empreinte->cle, empreinte->h, profondeur, e, coupTable)
            && e.borne != Borne::Aucune) {
            if (e.borne == Borne::Exacte || (e.borne == Borne::Inferieure && e.valeur >= beta)
                || (e.borne == Borne::Superieure && e.valeur <= alpha))
                return e.valeur;
        }
    }

    const int32_t avant = difference(jeu, joueur);
    const int32_t alphaDepart = alpha;
    int32_t meilleur = -Infini;
    uint8_t meilleurTrou = 0;

    // Searches one child; true on a cut-off.
    int32_t recherches = 0;
    auto essayer = [&](const T_TableauJeu& suite, const Empreinte* e, uint8_t trou) {
        int32_t v;
        if (recherches++ == 0) {
            v = -chercher(suite, e, 3 - joueur, profondeur - 1, -beta, -alpha);
        } else {
            // A null window proves the move no better; re-search if it is.
            v = -chercher(suite, e, 3 - joueur, profondeur - 1, -alpha - 1, -alpha);
            if (v > alpha && v < beta)
                v = -chercher(suite, e, 3 - joueur, profondeur - 1, -beta, -alpha);
        }
        if (v > meilleur) {
            meilleur = v;
            meilleurTrou = trou;
            alpha = std::max(alpha, v);
        }
        return alpha >= beta;
    };

    // The table's move, then the last cut-off at this depth (the killer), are
    // searched as soon as they are played: a cut-off there spares playing the
    // others. The others are kept, and searched best-looking first; those that
    // will probe the table have their bucket prefetched meanwhile.
    uint8_t& tueur = tueur_[std::min(profondeur, 63)][joueur];
    const bool prechercher = profondeur - 1 >= ProfondeurTable;
    CoupsJoues coups;
    Enfant enfants[NbTrous];
    uint8_t gardes[NbTrous]; // the moves kept for later, in the order played
    int32_t n = 0;
    bool coupure = false;
    const int32_t legaux = pourChaqueCoup(
        jeu, joueur, coups,
        [&](const CoupJoue& c) {
            if (c.trou == coupTable || c.trou == tueur) {
                coupure = essayer(c.jeu, nullptr, c.trou);
                return coupure;
            }
            const auto k = static_cast<uint8_t>(&c - coups.place(0));
            Enfant& e = enfants[k];
            e.ordre = difference(c.jeu, joueur) - avant;
            if (prechercher) {
                e.empreinte = TableTransposition::empreinte(c.jeu, 3 - joueur);
                if (e.empreinte.valide)
                    table_.prechercher(e.empreinte.h);
            }
            gardes[n++] = k;
            return false;
        },
        coupTable, tueur);
    if (legaux == 0)
        return avant;

    if (!coupure) {
        // Best first: an insertion sort of indices, the boards stay put.
        for (int32_t i = 1; i < n; ++i) {
            const uint8_t k = gardes[i];
            int32_t j = i;
            for (; j > 0 && enfants[gardes[j - 1]].ordre < enfants[k].ordre; --j)
                gardes[j] = gardes[j - 1];
            gardes[j] = k;
        }
        for (int32_t i = 0; i < n && !coupure; ++i) {
            const uint8_t k = gardes[i];
            coupure = essayer(coups[k].jeu, prechercher ? &enfants[k].empreinte : nullptr, coups[k].trou);
        }
    }
    if (coupure) {
        tueur = meilleurTrou;
        ++compte_.coupures;
        compte_.coupuresPremier += recherches == 1;
    }

    if (memorisable && empreinte->valide && !interrompue_) {
        const Borne borne = meilleur <= alphaDepart ? Borne::Superieure
                            : meilleur >= beta      ? Borne::Inferieure
                                                    : Borne::Exacte;
        table_.ranger(empreinte->cle, empreinte->h, profondeur, meilleur, borne, meilleurTrou);
    }
    return meilleur;
}

int32_t Recherche::mtdf(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur, int32_t estimation,
                        int32_t plafond)
{
    const Empreinte empreinte = TableTransposition::empreinte(jeu, joueur);
    int32_t g = std::min(estimation, plafond - 1);
    int32_t inferieure = -Infini, superieure = Infini;
    while (inferieure < superieure && inferieure < plafond && !interrompue_) {
        const int32_t beta = g == inferieure ? g + 1 : g;
        g = chercher(jeu, &empreinte, joueur, profondeur, beta - 1, beta);
        if (g < beta)
            superieure = g;
        else
            inferieure = g;
    }
    return g;
}

int32_t Recherche::valeurExacte(const T_TableauJeu& jeu, int32_t joueur, int32_t profondeur)
{
    for (int32_t p = 2 - profondeur % 2; p < profondeur; p += 2)
        negamax(jeu, joueur, p, -Infini, Infini);
    return negamax(jeu, joueur, profondeur, -Infini, Infini);
}

} // namespace pelumar
