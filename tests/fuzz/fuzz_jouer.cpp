// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Jouer on arbitrary boards with arbitrary arguments: the seeds are kept, no
// count goes negative, boards that respect the tuz rules still do after the
// move, both modes agree, and arguments out of range throw std::out_of_range
// and nothing else.
#include "rules/jouer.h"
#include "tests/invariants.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

using namespace pelumar;

struct Lecteur {
    const uint8_t* data;
    size_t size;
    int32_t suivant()
    {
        int32_t v = 0;
        const size_t n = size < 4 ? size : 4;
        std::memcpy(&v, data, n);
        data += n;
        size -= n;
        return v;
    }
};

// Counts the steps: a legal move shows no message, a refused one only one.
struct AffichageCompteur : Affichage {
    int messages = 0;
    void message(std::string_view) override { ++messages; }
    void pause(int ms) override
    {
        if (ms != PauseSemisMs)
            std::abort();
    }
    void publier(const T_TableauJeu&) override {}
    void repeindre() override {}
    void pomper() override {}
};

void verifier(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Lecteur l{data, size};
    T_TableauJeu jeu;
    // Counts within the admissible range, mostly small like in play.
    auto compte = [&] {
        const uint32_t v = static_cast<uint32_t>(l.suivant());
        return static_cast<int32_t>(v & 0x8000 ? v % (GrainsMaxParCompte + 1) : v % 40);
    };
    for (auto& c : jeu.tableau.anneau)
        c = compte();
    jeu.GrainsJ1 = compte();
    jeu.GrainsJ2 = compte();
    jeu.tuzPlayer1 = l.suivant() % 12 - 1;
    jeu.tuzPlayer2 = l.suivant() % 12 - 1;
    const int32_t brut = l.suivant();
    const bool horsLimites = brut & 1;
    int32_t trou = horsLimites ? l.suivant() : 1 + static_cast<int32_t>(static_cast<uint32_t>(l.suivant()) % 9);
    int32_t rangee = horsLimites ? l.suivant() : 1 + static_cast<int32_t>(static_cast<uint32_t>(brut >> 1) % 3);
    int32_t joueur = horsLimites ? l.suivant() : 1 + static_cast<int32_t>(static_cast<uint32_t>(brut >> 3) % 2);

    const bool argumentsValides =
        rangee >= 1 && rangee <= 3 && (rangee == 3 || (trou >= 1 && trou <= 9)) && (joueur == 1 || joueur == 2);
    int32_t gagne = -1;
    bool bon = false;
    T_TableauJeu apres;
    try {
        apres = Jouer(trou, rangee, joueur, jeu, true, gagne, bon);
    } catch (const std::out_of_range&) {
        verifier(!argumentsValides);
        AffichageCompteur rien;
        try {
            Jouer(trou, rangee, joueur, jeu, rien, gagne, bon);
            std::abort();
        } catch (const std::out_of_range&) {
            verifier(rien.messages == 0);
        }
        return 0;
    }
    verifier(argumentsValides);
    verifier(test::grainsRompus(apres, totalGrains(jeu)).empty());
    verifier(tableauAdmissible(apres) || totalGrains(jeu) > GrainsMaxParCompte);
    verifier(apres.GrainsJ1 >= jeu.GrainsJ1 || !bon);
    verifier(gagne >= 0 && gagne <= 4);
    if (!bon)
        verifier(apres == jeu && gagne == 0);
    if (bon && test::tuzRompus(jeu).empty())
        verifier(test::tuzRompus(apres, &jeu).empty());

    AffichageCompteur affichage;
    int32_t gagneVisible = -1;
    bool bonVisible = !bon;
    verifier(Jouer(trou, rangee, joueur, jeu, affichage, gagneVisible, bonVisible) == apres);
    verifier(gagneVisible == gagne && bonVisible == bon);
    verifier(affichage.messages == (bon ? 0 : 1));
    return 0;
}
