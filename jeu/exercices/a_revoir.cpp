// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/exercices/a_revoir.h"

#include "computer/maitre.h"
#include "jeu/enregistrement/fichier_texte.h"
#include "jeu/exercices/entrainement.h"
#include "jeu/exercices/exercices_partie.h"

#include <algorithm>
#include <stdexcept>

namespace pelumar {

// A hole without a verdict is a wrong answer; testing that first keeps perte from being asked
// about it.
bool bonneReponse(const T_ARevoir& item, int32_t trou)
{
    return item.jugement.verdict(trou) && item.jugement.perte(trou) <= ToleranceARevoir;
}

std::vector<T_ARevoir> aRevoirDeLaPartie(int64_t partie, const std::vector<std::optional<T_JugementCoup>>& jugements,
                                         const std::vector<T_TableauJeu>& avant, int32_t campPersonne,
                                         int64_t maintenant)
{
    std::vector<T_ARevoir> items;
    for (const T_ErreurJouee& e : erreursDeLaPersonne(jugements, avant, campPersonne)) {
        T_ARevoir a;
        a.partie = partie;
        a.coup = int32_t(e.coup);
        a.position = e.avant;
        // The optional is dereferenced without a test, so this relies on erreursDeLaPersonne
        // naming only moves that have a judgement.
        a.joue = jugements[e.coup]->trou;
        a.jugement = jugements[e.coup]->jugement;
        a.echeance = maintenant;
        items.push_back(std::move(a));
    }
    return items;
}

// A success moves the item up one box, and from the last box to -1, which means finished. A
// failure returns it to box 0, even from -1; a success at -1 changes nothing.
void apresReponse(int32_t& boite, int64_t& echeance, bool reussi, int64_t maintenant)
{
    if (!reussi)
        boite = 0;
    else if (boite >= 0)
        boite = boite + 1 < static_cast<int32_t>(JoursBoites.size()) ? boite + 1 : -1;
    // Uses the box just updated, so the delay is that of the new box. A finished item gets 0,
    // which is no real due time.
    echeance = boite < 0 ? 0 : maintenant + JoursBoites[static_cast<size_t>(boite)] * SecondesParJour;
}

// Writes the side and best hole, then one field per move: "1 4 | 4 3 ps 4 7 | 2 -1 - 2". Any
// change to this form must be matched in lireJugementEcrit.
std::string ecrireJugement(const T_Jugement& j)
{
    std::string s = std::to_string(j.joueur) + ' ' + std::to_string(j.meilleurTrou);
    for (const T_Verdict& v : j.coups) {
        std::string drapeaux = std::string(v.prouvee ? "p" : "") + (v.issueSure ? "s" : "") + (v.ferme ? "f" : "");
        // The "-" holds the place of absent flags; without it the first hole of the line would be
        // read as the flags.
        s += " | " + std::to_string(v.trou) + ' ' + std::to_string(v.valeur) + ' '
             + (drapeaux.empty() ? std::string("-") : drapeaux);
        for (const int32_t h : v.ligne)
            s += ' ' + std::to_string(h);
    }
    return s;
}

// Reads what ecrireJugement writes and throws std::invalid_argument at the first departure, so no
// partial judgement is returned.
T_Jugement lireJugementEcrit(std::string_view texte)
{
    const std::vector<std::string_view> champs = champsDe(texte, '|');
    const auto refuser = [](const std::string& raison) { throw std::invalid_argument(raison); };
    const auto tete = motsDe(champs[0]);
    // champs[0] exists even for an empty text, because champsDe returns one field more than there
    // are separators.
    if (tete.size() != 2 || champs.size() < 2 || champs.size() > NbTrous + 1)
        refuser("expected '<side> <best>' then 1 to 9 moves separated by '|'");
    T_Jugement j;
    j.joueur = entierDuMot(tete[0], "side", 1, 2);
    j.meilleurTrou = entierDuMot(tete[1], "best", 1, NbTrous);
    constexpr int32_t ValeurMax = ValeurGagnee + 10 * GrainsTotal;
    for (size_t k = 1; k < champs.size(); ++k) {
        const auto m = motsDe(champs[k]);
        // Three fixed words, then a line of 1 to 256 holes. The minimum of 4 is what makes
        // v.ligne.front() valid below.
        if (m.size() < 4 || m.size() > 3 + 256)
            refuser("a move is '<hole> <value> <flags> <line>'");
        T_Verdict v;
        v.trou = entierDuMot(m[0], "hole", 1, NbTrous);
        v.valeur = entierDuMot(m[1], "value", -ValeurMax, ValeurMax);
        if (m[2] != "-" && m[2].find_first_not_of("psf") != std::string_view::npos)
            refuser("flags are letters of 'psf' or '-'");
        v.prouvee = m[2].find('p') != std::string_view::npos;
        v.issueSure = m[2].find('s') != std::string_view::npos;
        v.ferme = m[2].find('f') != std::string_view::npos;
        for (size_t i = 3; i < m.size(); ++i)
            v.ligne.push_back(entierDuMot(m[i], "hole of a line", 1, NbTrous));
        if (v.ligne.front() != v.trou)
            refuser("the line of hole " + std::to_string(v.trou) + " starts with another");
        // Looked up before v is added, otherwise each move would find itself and be refused as a
        // duplicate.
        if (j.verdict(v.trou))
            refuser("hole " + std::to_string(v.trou) + " twice");
        j.coups.push_back(std::move(v));
    }
    // Can only be checked once all the moves are in, as the best hole may stand in any field.
    if (!j.verdict(j.meilleurTrou))
        refuser("the best hole is not one of the moves");
    return j;
}

} // namespace pelumar
