#include "computer/juge_racine.h"

#include "computer/coups.h"
#include "computer/equipe.h"
#include "computer/ligne.h"
#include "computer/racine.h"
#include "computer/recherche.h"
#include "rules/jouer.h"
#include "rules/octets.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace pelumar {

namespace {

using RechercheMaitre = Recherche<PlateauOctets, EvaluationMaitre>;

// Half the window first tried around a move's last value, in tenths of a
// seed: most moves move less than that from one depth to the next.
constexpr int32_t Aspiration = 30;
// The line's last plies, where the table keeps nothing, are chosen by a
// search this deep at most.
constexpr int32_t ProfondeurFinLigne = 2;

struct Coup {
    T_TableauJeu apres; // opponent to move
    PlateauOctets octets;
    ValeurRacine r;
    // This depth's result, kept apart until the depth is complete.
    int32_t valeur = 0;
    bool prouvee = false;
    std::vector<int32_t> ligne;
};

bool finie(const T_TableauJeu& jeu)
{
    for (int32_t t = 1; t <= NbTrous; ++t)
        if (jeu.tableau(1, t) != 0 || jeu.tableau(2, t) != 0)
            return false;
    return true;
}

// The exact value of the move whose board is `c.octets`, searched
// `profondeur` - 1 plies after it, in a window around its last value that
// widens on the side it fails. Proven when the last search owed nothing to
// the horizon: the values the table gives carry whether they did.
void valuer(RechercheMaitre& recherche, Coup& c, int32_t adversaire, int32_t profondeur)
{
    int32_t bas = -Infini, haut = Infini;
    if (c.r.profondeur > 0 && std::abs(c.r.valeur) < ValeurGagnee) {
        bas = c.r.valeur - Aspiration;
        haut = c.r.valeur + Aspiration;
    }
    for (;;) {
        recherche.horizonAtteint();
        const int32_t v = -recherche.negamax(c.octets, adversaire, profondeur - 1, -haut, -bas);
        if (recherche.interrompue())
            return;
        // Fail-soft: beyond the window, v is a bound on the side it failed.
        if (v <= bas) {
            bas = -Infini;
            haut = v + 1;
        } else if (v >= haut) {
            haut = Infini;
            bas = v - 1;
        } else {
            c.valeur = v;
            c.prouvee = !recherche.horizonAtteint();
            return;
        }
    }
}

// The best hole of `joueur` on `jeu`, `reste` plies from the depth's end:
// the one the table holds for the position, else the best by a short search.
// 0 when the side has no move.
int32_t meilleurSuivant(RechercheMaitre& recherche, TableTransposition& table, const T_TableauJeu& jeu, int32_t joueur,
                        int32_t reste)
{
    const tcoups possibles = coupsPossibles(jeu, joueur);
    if (possibles.nb_coups == 0)
        return 0;
    EntreeTT entree;
    uint8_t coup = 0;
    table.sonder(empreinte(jeu, joueur), reste, entree, coup);
    for (int32_t k = 1; k <= possibles.nb_coups; ++k)
        if (possibles.coups[k] == coup)
            return coup;
    int32_t meilleur = -Infini, trou = 0;
    for (int32_t k = 1; k <= possibles.nb_coups; ++k) {
        PlateauOctets octets;
        versOctets(*jouerSilencieux(jeu, joueur, possibles.coups[k]), octets);
        const int32_t v =
            -recherche.negamax(octets, 3 - joueur, std::min(reste - 1, ProfondeurFinLigne), -Infini, Infini);
        if (v > meilleur) {
            meilleur = v;
            trou = possibles.coups[k];
        }
    }
    return trou;
}

// The move, then the best replies as the search just left them in the
// table, up to the depth searched or the game's end.
std::vector<int32_t> ligneDe(RechercheMaitre& recherche, TableTransposition& table, const Coup& c, int32_t joueur,
                             int32_t profondeur)
{
    std::vector<int32_t> ligne{c.r.trou};
    prolongerLigne(ligne, c.apres, 3 - joueur, profondeur - 1, [&](const T_TableauJeu& jeu, int32_t cote, int32_t pli) {
        if (finie(jeu) || recherche.interrompue())
            return 0;
        return meilleurSuivant(recherche, table, jeu, cote, profondeur - 1 - pli);
    });
    return ligne;
}

} // namespace

std::optional<JugeRacine> jugerRacine(const T_TableauJeu& jeu, int32_t joueur, const Echeance& echeance,
                                      TableTransposition& table, const std::atomic<bool>* arret, int fils,
                                      int32_t profondeurMax)
{
    if (joueur != 1 && joueur != 2)
        throw std::invalid_argument("jugerRacine: the side to move is 1 or 2");
    PlateauOctets octets;
    if (!tableauAdmissible(jeu) || !versOctets(jeu, octets))
        throw std::invalid_argument("jugerRacine: a board no game reaches (a count above 255)");

    std::vector<Coup> coups;
    const ListeCoups liste = listerCoups(jeu, joueur);
    for (int32_t k = 0; k < liste.n; ++k) {
        Coup c;
        c.apres = liste.coups[k].jeu;
        versOctets(c.apres, c.octets);
        c.r.trou = liste.coups[k].trou;
        coups.push_back(std::move(c));
    }
    JugeRacine juge;
    const int32_t n = static_cast<int32_t>(coups.size());
    if (n == 0)
        return juge;

    table.nouvelleRecherche();
    RechercheMaitre principale(table, arret, &echeance), aide(table, arret, &echeance);
    AideRecherche::Pret equipe;
    if ((fils > 0 ? fils : filsParDefaut()) >= 2 && n >= 2)
        equipe = AideRecherche::emprunter();

    // The moves still unproven, best first, each taken by whichever thread is
    // free: both share the table, so what one finds orders the other.
    std::vector<int32_t> ordre;
    for (int32_t p = 1; p <= profondeurMax; ++p) {
        ordre.clear();
        for (int32_t k = 0; k < n; ++k)
            if (!coups[k].r.prouvee)
                ordre.push_back(k);
        if (ordre.empty())
            break;
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](int32_t a, int32_t b) { return coups[a].r.valeur > coups[b].r.valeur; });
        const bool surveillee = p > ProfondeurMaitreMin;
        principale.surveiller(surveillee);
        aide.surveiller(surveillee);
        std::atomic<size_t> suivant{0};
        auto travailler = [&](RechercheMaitre& recherche) {
            for (size_t i; (i = suivant.fetch_add(1, std::memory_order_relaxed)) < ordre.size();) {
                Coup& c = coups[ordre[i]];
                valuer(recherche, c, 3 - joueur, p);
                if (recherche.interrompue())
                    return;
                c.ligne = ligneDe(recherche, table, c, joueur, p);
            }
        };
        if (equipe) {
            const std::function<void()> tache = [&] { travailler(aide); };
            equipe->proposer(tache);
            travailler(principale);
            equipe->retirer();
        } else {
            travailler(principale);
        }
        if (principale.interrompue() || aide.interrompue())
            break;
        for (const int32_t k : ordre) {
            Coup& c = coups[k];
            c.r.aPrecedente = c.r.profondeur > 0;
            c.r.valeurPrecedente = c.r.valeur;
            c.r.valeur = c.valeur;
            c.r.prouvee = c.prouvee;
            c.r.profondeur = p;
            c.r.ligne = std::move(c.ligne);
        }
        juge.profondeur = p;
        if (arret && arret->load(std::memory_order_relaxed))
            break;
        if (p >= ProfondeurMaitreMin && echeance.depassee())
            break;
    }
    if (arret && arret->load(std::memory_order_relaxed))
        return std::nullopt;
    juge.noeuds = principale.compte().noeuds + aide.compte().noeuds;
    for (Coup& c : coups)
        juge.coups.push_back(std::move(c.r));
    return juge;
}

} // namespace pelumar
