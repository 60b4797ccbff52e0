// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/livre.h"

#include "computer/coups.h"
#include "rules/jouer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace pelumar {

// The book's text, built in by CMake from docs/livre.txt.
extern const char* const TexteLivre;

namespace {

// The largest value a move can have: a win by every seed.
constexpr int32_t ValeurMax = ValeurGagnee + 10 * GrainsTotal;

// Thrown by the parsing helpers with only the reason, since none of them knows which line it is
// on. Livre::lire catches it and rethrows it as std::invalid_argument with the line number in
// front.
struct FauteLivre {
    std::string raison;
};

// A whole number from `min` to `max` at the start of `texte`, which it
// passes over.
int32_t entier(std::string_view& texte, const char* nom, int32_t min, int32_t max)
{
    int32_t v = 0;
    // from_chars skips no leading blanks, takes '-' but not '+', and stops at the first character
    // that is not a digit. What follows the number is left for the caller to judge.
    const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (ec == std::errc::invalid_argument)
        throw FauteLivre{std::string(nom) + " is not a whole number"};
    // The bounds also protect the callers' casts to uint8_t and int16_t, which would otherwise
    // wrap silently.
    if (ec == std::errc::result_out_of_range || v < min || v > max)
        throw FauteLivre{std::string(nom) + " out of range " + std::to_string(min) + ".." + std::to_string(max)};
    texte.remove_prefix(static_cast<size_t>(fin - texte.data()));
    return v;
}

// Passes over `c` when it comes next.
bool sauter(std::string_view& texte, char c)
{
    // A miss leaves the text untouched, so the same call serves for a required mark (':' or '@')
    // and for an optional one ('!' or '<').
    if (texte.empty() || texte.front() != c)
        return false;
    texte.remove_prefix(1);
    return true;
}

std::vector<std::string_view> mots(std::string_view ligne)
{
    // The words are views into `ligne`, not copies: they are good only as long as the text behind
    // it.
    std::vector<std::string_view> m;
    for (size_t i = 0; i < ligne.size();) {
        if (ligne[i] == ' ' || ligne[i] == '\t') {
            ++i;
            continue;
        }
        // The last word has no blank after it: find_first_of then gives npos, which min brings
        // back to the end of the line.
        const size_t fin = std::min(ligne.find_first_of(" \t", i), ligne.size());
        m.push_back(ligne.substr(i, fin - i));
        i = fin;
    }
    return m;
}

// The whole word as a number.
int32_t nombre(std::string_view mot, const char* nom, int32_t min, int32_t max)
{
    // `mot` is this function's own copy of the view, so what entier leaves in it is the unread
    // tail: "12x" leaves "x" and is refused.
    const int32_t v = entier(mot, nom, min, max);
    if (!mot.empty())
        throw FauteLivre{std::string(nom) + " is not a whole number"};
    return v;
}

// `<hole>:<value>[!]@<depth>[<<value before>]`.
CoupLivre lireCoup(std::string_view mot)
{
    // For example "4:-12!@9<-15" gives hole 4, value -12, proven, depth 9 and a value before of
    // -15. Without "<-15", aPrecedente stays false and valeurPrecedente 0.
    CoupLivre c;
    c.trou = static_cast<uint8_t>(entier(mot, "hole", 1, NbTrous));
    if (!sauter(mot, ':'))
        throw FauteLivre{"expected ':' after the hole"};
    c.valeur = static_cast<int16_t>(entier(mot, "value", -ValeurMax, ValeurMax));
    c.prouvee = sauter(mot, '!');
    if (!sauter(mot, '@'))
        throw FauteLivre{"expected '@' before the depth"};
    c.profondeur = static_cast<uint8_t>(entier(mot, "depth", 1, ProfondeurMaitreMax));
    c.aPrecedente = sauter(mot, '<');
    if (c.aPrecedente)
        c.valeurPrecedente = static_cast<int16_t>(entier(mot, "value before", -ValeurMax, ValeurMax));
    if (!mot.empty())
        throw FauteLivre{"unexpected '" + std::string(mot.substr(0, 20)) + "' after a move"};
    return c;
}

PositionLivre lirePosition(std::string_view ligne)
{
    // Word 0 is the side to move, words 1 to 22 the position, word 23 the bar, and the moves start
    // at 24. The size is tested first so that m[23] exists.
    const std::vector<std::string_view> m = mots(ligne);
    if (m.size() < 24 || m[23] != "|")
        throw FauteLivre{"expected cpuIsPlayer1, 22 numbers and '|'"};
    const int32_t joueur = nombre(m[0], "cpuIsPlayer1", 0, 1) == 1 ? 1 : 2;
    const PositionLue lue = lirePositionJeu(std::span(m).subspan(1, 22));
    if (!lue.faute.empty())
        throw FauteLivre{lue.faute};
    const T_TableauJeu& jeu = lue.jeu;

    PositionLivre p;
    p.cle = empreinte(jeu, joueur).cle;
    p.jeu = jeu;
    p.joueur = joueur;
    const ListeCoups legaux = listerCoups(jeu, joueur);
    if (legaux.n == 0)
        throw FauteLivre{"the side to move has no move"};
    // Equal counts keep m[24 + i] within the words in the loop below. Together with the hole
    // compared at each index, they also rule out a missing, repeated or illegal move.
    if (m.size() - 24 != static_cast<size_t>(legaux.n))
        throw FauteLivre{"expected the " + std::to_string(legaux.n) + " legal moves, found "
                         + std::to_string(m.size() - 24)};
    for (int32_t i = 0; i < legaux.n; ++i) {
        p.coups[static_cast<size_t>(i)] = lireCoup(m[24 + static_cast<size_t>(i)]);
        if (p.coups[static_cast<size_t>(i)].trou != legaux.coups[i].trou)
            throw FauteLivre{"move " + std::to_string(i + 1) + " should be hole "
                             + std::to_string(legaux.coups[i].trou)};
    }
    p.nbCoups = static_cast<uint8_t>(legaux.n);
    return p;
}

} // namespace

// The check in lire, the sort in depuis and the binary search in trouver all rest on this one
// order. Changing it means sorting the book's text again, or lire refuses it.
bool avantCle(const ClePosition& a, const ClePosition& b) { return a.mots < b.mots; }

int32_t PositionLivre::meilleureValeur() const
{
    // One below the lowest value lireCoup accepts, so the first move read from a text replaces it.
    // It is also what a position without moves returns.
    int32_t meilleure = -ValeurMax - 1;
    for (uint8_t k = 0; k < nbCoups; ++k)
        meilleure = std::max<int32_t>(meilleure, coups[k].valeur);
    return meilleure;
}

Livre Livre::lire(std::string_view texte)
{
    Livre livre;
    int32_t numero = 0;
    while (!texte.empty()) {
        const size_t fin = std::min(texte.find('\n'), texte.size());
        const std::string_view ligne = texte.substr(0, fin);
        // The min matters for a last line without a newline: fin + 1 would pass the end, which
        // remove_prefix does not allow.
        texte.remove_prefix(std::min(fin + 1, texte.size()));
        // Comments and empty lines are counted too, so the number in an error is the line's place
        // in the text, from 1.
        ++numero;
        // '#' counts only as the first character, and a line of blanks alone is not skipped: it
        // fails on its word count.
        if (ligne.empty() || ligne.front() == '#')
            continue;
        try {
            PositionLivre p = lirePosition(ligne);
            // Comparing with the last position is enough, as those before it already ascend. An
            // equal key fails this test as well, and only the message tells the two cases apart.
            if (!livre.positions_.empty() && !avantCle(livre.positions_.back().cle, p.cle))
                throw FauteLivre{livre.positions_.back().cle == p.cle ? "the position is already in the book"
                                                                      : "the lines are not in the order of their keys"};
            livre.positions_.push_back(p);
        } catch (const FauteLivre& f) {
            throw std::invalid_argument("line " + std::to_string(numero) + ": " + f.raison);
        }
    }
    return livre;
}

Livre Livre::depuis(std::vector<PositionLivre> positions)
{
    std::sort(positions.begin(), positions.end(),
              [](const PositionLivre& a, const PositionLivre& b) { return avantCle(a.cle, b.cle); });
    // Once sorted, equal keys are neighbours, so one pass finds them. Only the keys are checked
    // here: the moves are kept as given.
    for (size_t k = 1; k < positions.size(); ++k)
        if (positions[k].cle == positions[k - 1].cle)
            throw std::invalid_argument("a position is twice in the book");
    Livre livre;
    livre.positions_ = std::move(positions);
    return livre;
}

const PositionLivre* Livre::trouver(const T_TableauJeu& jeu, int32_t joueur) const
{
    const Empreinte e = empreinte(jeu, joueur);
    if (!e.valide)
        return nullptr;
    // lower_bound gives the first key not below the one sought, which may be another position's or
    // the end, hence the test that follows. The pointer returned is into positions_ and lasts no
    // longer than the book's own storage.
    const auto it = std::lower_bound(positions_.begin(), positions_.end(), e.cle,
                                     [](const PositionLivre& p, const ClePosition& c) { return avantCle(p.cle, c); });
    return it != positions_.end() && it->cle == e.cle ? &*it : nullptr;
}

const Livre& livreOuvertures()
{
    // A test reads the built-in text; should it ever fail here, the game
    // goes on without a book rather than stop.
    static const Livre livre = [] {
        try {
            return Livre::lire(TexteLivre);
        } catch (const std::invalid_argument&) {
            // With an empty book trouver finds nothing, so coupMaitre falls through to the search.
            return Livre();
        }
    }();
    return livre;
}

const CoupLivre& choisirDansLivre(const PositionLivre& position, Hasard& hasard)
{
    const int32_t meilleure = position.meilleureValeur();
    // With values 35, 30 and 24 the best is 35 and the weights are 11, 6 and 0, the last being 11
    // below.
    auto poids = [&](const CoupLivre& c) { return std::max(0, EcartLivreMaitre + 1 - (meilleure - c.valeur)); };
    int32_t total = 0;
    for (uint8_t k = 0; k < position.nbCoups; ++k)
        total += poids(position.coups[k]);
    int32_t tirage = hasard.tirer(total);
    for (uint8_t k = 0; k < position.nbCoups; ++k) {
        // With those weights a draw of 12 becomes 1, then -5, and the second move is played. A
        // move of weight 0 leaves `tirage` as it was, so it cannot be the one that takes it below
        // zero.
        tirage -= poids(position.coups[k]);
        if (tirage < 0)
            return position.coups[k];
    }
    return position.coups[0]; // not reached: the best alone weighs EcartLivreMaitre + 1
}

ChoixMaitre coupMaitre(const T_TableauJeu& jeu, bool cpuEstJoueur1, const Echeance& echeance, Hasard& hasard,
                       const std::atomic<bool>* arret, TableTransposition* table, int fils, int32_t profondeurMax,
                       const Livre& livre)
{
    // On a book position the deadline, `arret`, `table` and `profondeurMax` play no part, and
    // `noeuds` stays 0. The value given is the drawn move's, which may be up to EcartLivreMaitre
    // below the best. `hasard` is used on this path alone.
    if (const PositionLivre* p = livre.trouver(jeu, cpuEstJoueur1 ? 1 : 2)) {
        const CoupLivre& c = choisirDansLivre(*p, hasard);
        ChoixMaitre choix;
        choix.trou = c.trou;
        choix.profondeur = c.profondeur;
        choix.valeur = c.valeur;
        choix.prouvee = c.prouvee;
        choix.duLivre = true;
        return choix;
    }
    return penserMaitre(jeu, cpuEstJoueur1, echeance, arret, table, fils, profondeurMax);
}

} // namespace pelumar
