#include "jeu/analyse/menaces.h"

#include "rules/jouer.h"

#include <algorithm>
#include <numeric>

namespace pelumar {

namespace {

int32_t tuzDe(const T_TableauJeu& jeu, int32_t joueur)
{
    const int32_t t = joueur == 1 ? jeu.tuzPlayer1 : jeu.tuzPlayer2;
    return t >= 1 && t <= NbTrous ? t : 0;
}

int32_t sommeRangee(const T_TableauJeu& jeu, int32_t rangee)
{
    int32_t n = 0;
    for (int32_t t = 1; t <= NbTrous; ++t)
        n += jeu.tableau(rangee, t);
    return n;
}

} // namespace

std::array<T_Menace, NbTrous + 1> menacesSur(const T_TableauJeu& jeu, int32_t joueur)
{
    std::array<T_Menace, NbTrous + 1> menaces{};
    const int32_t lui = 3 - joueur;
    const int32_t maRangee = 3 - joueur; // player 1 owns row 2
    for (int32_t trou = 1; trou <= NbTrous; ++trou) {
        int32_t gagne = 0;
        bool bon = false;
        const T_TableauJeu apres = Jouer(trou, 3 - lui, lui, jeu, true, gagne, bon);
        if (!bon)
            continue;
        // Where the last seed falls: the played hole keeps the first seed
        // (a single seed moves on), laps go round.
        const int32_t i = T_Tableau::indice(3 - lui, trou);
        const int32_t s = jeu.tableau.anneau[i];
        const int32_t dernier = (s == 1 ? i + 1 : i + s - 1) % NbCases;
        if (T_Tableau::rangeeDe(dernier) != maRangee)
            continue;
        const int32_t ici = T_Tableau::trouDe(dernier);
        if (ici == tuzDe(jeu, 1) && maRangee == 1)
            continue; // a tuz never makes a count of its own
        if (ici == tuzDe(jeu, 2) && maRangee == 2)
            continue;
        const int32_t depart = s == 1 ? i + 1 : i;
        const int32_t seme =
            jeu.tableau.anneau[dernier] + s / NbCases + ((dernier - depart + NbCases) % NbCases < s % NbCases ? 1 : 0);
        if (tuzDe(jeu, lui) == 0 && tuzDe(apres, lui) == ici)
            menaces[size_t(ici)].tuz = true;
        else if (seme % 2 == 0 && (gagne != PartieEnCours || apres.tableau(maRangee, ici) == 0))
            menaces[size_t(ici)].prise = std::max(menaces[size_t(ici)].prise, seme);
    }
    return menaces;
}

int32_t rangeeVideeEn(const T_TableauJeu& jeu, int32_t aJouer, const std::vector<int32_t>& ligne, int32_t joueur)
{
    T_TableauJeu ici = jeu;
    int32_t qui = aJouer;
    for (size_t k = 0; k < ligne.size(); ++k) {
        AffichagePlateaux vues;
        int32_t gagne = 0;
        bool bon = false;
        const T_TableauJeu apres = Jouer(ligne[k], 3 - qui, qui, ici, vues, gagne, bon);
        if (!bon)
            return 0;
        if (gagne != PartieEnCours) {
            // The board once sown, before the sweep sends the rows to their owners.
            const bool balaye = sommeRangee(apres, 1) + sommeRangee(apres, 2) == 0 && vues.plateaux.size() >= 2;
            const T_TableauJeu& seme = balaye ? vues.plateaux[vues.plateaux.size() - 2] : apres;
            const int32_t maRangee = 3 - joueur, saRangee = joueur; // player 1 owns row 2
            return sommeRangee(seme, maRangee) == 0 && sommeRangee(seme, saRangee) > 0 ? int32_t(k + 1) : 0;
        }
        ici = apres;
        qui = 3 - qui;
    }
    return 0;
}

} // namespace pelumar
