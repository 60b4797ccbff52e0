// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/bibliotheque/ouvertures.h"

#include "computer/coups.h"
#include "computer/juge_racine.h"
#include "rules/jouer.h"

#include <algorithm>

namespace pelumar {

// Only finished games enter the divisor, so the result can rest on fewer games than joues()
// counts: 3 wins, 1 draw and 1 loss give 100 * 3.5 / 5 = 70.
std::optional<double> T_CoupOuverture::score() const
{
    const int32_t finies = victoires + nulles + defaites;
    if (finies == 0)
        return std::nullopt;
    return 100.0 * (victoires + 0.5 * nulles) / finies;
}

void T_ExplorateurOuvertures::ajouter(const T_PartieGardee& partie, const std::vector<int32_t>& trous)
{
    // Taken before the push below, so it is the place this game will have in parties_, which its
    // passages refer to.
    const uint32_t indice = static_cast<uint32_t>(parties_.size());
    const T_RangAdversaire rang = rangAdversaire(partie);
    // Between two people, player 1 is the one whose openings these are.
    T_PartieGardee vue = partie;
    // Set on the copy before issuePersonne reads it, so that the result is player 1's; the
    // opponent's rank and name still come from the game as kept.
    if (vue.campPersonne == 0)
        vue.campPersonne = 1;
    parties_.push_back({rang, vue.campPersonne, issuePersonne(vue)});
    // Inserting at the lower bound keeps adversaires_ sorted by rank, with one entry for each
    // opponent however many games he has.
    const auto place = std::lower_bound(adversaires_.begin(), adversaires_.end(), rang,
                                        [](const auto& a, const T_RangAdversaire& r) { return a.first < r; });
    if (place == adversaires_.end() || place->first != rang)
        adversaires_.insert(place, {rang, nomAdversaire(partie)});

    T_TableauJeu jeu = positionDepart();
    int32_t joueur = 1;
    for (const int32_t trou : trous) {
        const std::optional<T_TableauJeu> apres =
            trou >= 1 && trou <= NbTrous ? jouerSilencieux(jeu, joueur, trou) : std::nullopt;
        if (!apres)
            break;
        // The key is that of the position before the move. With holes 5 then 3, the start position
        // gets 5 and the position after it, player 2 to move, gets 3; the one the last move leads
        // to gets no passage.
        passages_.push_back({empreinte(jeu, joueur).cle, indice, static_cast<uint8_t>(trou)});
        jeu = *apres;
        joueur = 3 - joueur;
    }
    tries_ = false;
}

void T_ExplorateurOuvertures::indexer() const
{
    if (tries_)
        return;
    // The order must be the one position() searches with: equal_range needs the same avantCle.
    std::stable_sort(passages_.begin(), passages_.end(),
                     [](const Passage& a, const Passage& b) { return avantCle(a.cle, b.cle); });
    tries_ = true;
}

// Starts from the legal moves with their counts at zero, then fills in the book's verdicts and the
// games' counts, so a move nobody played is still listed.
T_PositionOuverture T_ExplorateurOuvertures::position(const T_TableauJeu& jeu, int32_t joueur,
                                                      const T_FiltreOuvertures& filtre, const Livre& livre) const
{
    T_PositionOuverture p;
    const ListeCoups legaux = listerCoups(jeu, joueur);
    p.coups.resize(static_cast<size_t>(legaux.n));
    for (int32_t k = 0; k < legaux.n; ++k)
        p.coups[static_cast<size_t>(k)].trou = legaux.coups[k].trou;
    auto coup = [&](int32_t trou) -> T_CoupOuverture* {
        for (T_CoupOuverture& c : p.coups)
            if (c.trou == trou)
                return &c;
        return nullptr;
    };

    if (const PositionLivre* entree = livre.trouver(jeu, joueur)) {
        p.duLivre = true;
        for (const T_Verdict& v : jugementDe(jugeDuLivre(*entree), joueur).coups)
            if (T_CoupOuverture* c = coup(v.trou)) {
                c->auRepertoire = true;
                c->repertoire = v;
            }
    }

    const Empreinte e = empreinte(jeu, joueur);
    if (e.valide) {
        indexer();
        // The comparison looks at the key alone, so the two zeros in the searched Passage play no
        // part.
        const auto [debut, fin] =
            std::equal_range(passages_.begin(), passages_.end(), Passage{e.cle, 0, 0},
                             [](const Passage& a, const Passage& b) { return avantCle(a.cle, b.cle); });
        for (auto it = debut; it != fin; ++it) {
            const Partie& partie = parties_[it->partie];
            if ((filtre.adversaire && partie.adversaire != *filtre.adversaire)
                || (filtre.camp != 0 && partie.camp != filtre.camp))
                continue;
            // A passage whose hole is not legal here is dropped before anything is counted.
            T_CoupOuverture* c = coup(it->trou);
            if (!c)
                continue;
            ++p.parties;
            // In a game between two people camp is 1, so player 2's moves count as the opponents'.
            ++(partie.camp == joueur ? c->parVous : c->parAdversaires);
            // Each comparison adds 0 or 1; an unfinished game adds to none of the three, though
            // its move is counted as played.
            c->victoires += partie.issue == T_Issue::Gagnee;
            c->nulles += partie.issue == T_Issue::Nulle;
            c->defaites += partie.issue == T_Issue::Perdue;
        }
    }

    // Book values are compared only when both moves have one; moves still equal keep the order
    // listerCoups gave them.
    std::stable_sort(p.coups.begin(), p.coups.end(), [](const T_CoupOuverture& a, const T_CoupOuverture& b) {
        if (a.joues() != b.joues())
            return a.joues() > b.joues();
        if (a.auRepertoire != b.auRepertoire)
            return a.auRepertoire;
        return a.auRepertoire && a.repertoire.valeur > b.repertoire.valeur;
    });
    return p;
}

std::optional<T_ExplorateurOuvertures> lireOuvertures(T_Bibliotheque& bibliotheque, const std::atomic<bool>* arret,
                                                      int32_t* illisibles)
{
    T_ExplorateurOuvertures explorateur;
    int32_t nonLues = 0;
    for (const T_PartieGardee& g : bibliotheque.parties()) {
        if (arret && arret->load(std::memory_order_relaxed))
            return std::nullopt;
        const std::optional<std::string> texte = bibliotheque.texte(g.id);
        // A text that could not be fetched becomes an empty reading, counted with those that do
        // not parse.
        const T_LecturePartie lue = texte ? lirePartie(*texte) : T_LecturePartie{};
        if (!lue) {
            ++nonLues;
            continue;
        }
        explorateur.ajouter(g, lue.partie->trous);
    }
    // Checked after the loop, so that a library closed along the way does not pass off a partial
    // index as the whole.
    if (!bibliotheque.ouverte())
        return std::nullopt;
    // Written only on success: after a stop or a problem the caller's value is unchanged.
    if (illisibles)
        *illisibles = nonLues;
    explorateur.indexer();
    return explorateur;
}

} // namespace pelumar
