#include "jeu/analyse/pourquoi.h"

#include "jeu/enregistrement/typographie.h"
#include "rules/jouer.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace pelumar {

namespace {

// Before ":" in the sentences.
constexpr const char* Insecable = "\u00A0";

// One ply of the line, read off the boards before and after it.
struct Pli {
    int32_t joueur = 0;
    int32_t trou = 0;
    T_TableauJeu apres;
    bool fin = false;
    int32_t prise = 0;     // seeds taken at the last seed's hole (0: none)
    int32_t trouPrise = 0; // that hole, in the other side's row
    int32_t tuz = 0;       // the hole of the tuz this ply made (0: none)
    // Once the seeds are sown, before a game over sweeps them: each side's row.
    std::array<int32_t, 3> rangee{}; // by player
};

int32_t tuzDe(const T_TableauJeu& jeu, int32_t joueur)
{
    const int32_t t = joueur == 1 ? jeu.tuzPlayer1 : jeu.tuzPlayer2;
    return t >= 1 && t <= NbTrous ? t : 0;
}

// The ply `trou` of `joueur` on `avant`, or nothing when the rules refuse it
// or the sowing worked out here does not give the board the rules give (a
// sentence is never made from a guess).
std::optional<Pli> jouerPli(const T_TableauJeu& avant, int32_t joueur, int32_t trou)
{
    Pli p;
    p.joueur = joueur;
    p.trou = trou;
    int32_t gagne = 0;
    bool bon = false;
    if (trou < 1 || trou > NbTrous)
        return std::nullopt;
    p.apres = Jouer(trou, 3 - joueur, joueur, avant, true, gagne, bon);
    if (!bon)
        return std::nullopt;
    p.fin = gagne != PartieEnCours;

    // The ring once sown: the played hole keeps the first seed (a single seed
    // moves on), laps go round, seeds reaching a tuz go to its owner.
    const int32_t rangee = 3 - joueur;
    const int32_t i = T_Tableau::indice(rangee, trou);
    const int32_t s = avant.tableau.anneau[i];
    const int32_t dernier = (s == 1 ? i + 1 : i + s - 1) % NbCases;
    std::array<int32_t, NbCases> seme = avant.tableau.anneau;
    seme[i] = 0;
    const int32_t depart = s == 1 ? i + 1 : i;
    for (int32_t j = 0; j < NbCases; ++j)
        seme[j] += s / NbCases + ((j - depart + NbCases) % NbCases < s % NbCases ? 1 : 0);
    const int32_t tuz1 = tuzDe(avant, 1) ? T_Tableau::indice(1, tuzDe(avant, 1)) : -1;
    const int32_t tuz2 = tuzDe(avant, 2) ? T_Tableau::indice(2, tuzDe(avant, 2)) : -1;
    for (const int32_t t : {tuz1, tuz2})
        if (t >= 0)
            seme[t] = 0;
    const bool chezLui = T_Tableau::rangeeDe(dernier) != rangee && dernier != tuz1 && dernier != tuz2;
    if (chezLui && seme[dernier] % 2 == 0 && seme[dernier] > 0) {
        p.prise = seme[dernier];
        p.trouPrise = T_Tableau::trouDe(dernier);
        seme[dernier] = 0;
    }
    if (tuzDe(avant, joueur) == 0 && tuzDe(p.apres, joueur) != 0) {
        p.tuz = tuzDe(p.apres, joueur);
        if (!chezLui || T_Tableau::trouDe(dernier) != p.tuz || seme[dernier] != 3)
            return std::nullopt;
        seme[dernier] = 0;
    }
    for (int32_t j = 0; j < NbCases; ++j)
        p.rangee[T_Tableau::rangeeDe(j) == 2 ? 1 : 2] += seme[j];
    if (!p.fin && seme != p.apres.tableau.anneau)
        return std::nullopt;
    return p;
}

// What a game-ending ply did, seen by `moi`: which row emptied, or whose
// store reached 81, and what follows.
struct Fin {
    enum Cas { MaRangeeVide, SaRangeeVide, MonKazan, SonKazan } cas;
    int32_t kazan = 0; // the store that reached 81, once sown
    std::string suite; // after the colon
};

Fin finDePartie(const Pli& p, int32_t moi)
{
    const int32_t lui = 3 - moi;
    // The stores once sown, before the sweep: what reached 81.
    const int32_t kazanMoi = (moi == 1 ? p.apres.GrainsJ1 : p.apres.GrainsJ2) - p.rangee[moi];
    const int32_t kazanLui = (moi == 1 ? p.apres.GrainsJ2 : p.apres.GrainsJ1) - p.rangee[lui];
    if (p.rangee[moi] == 0 && p.rangee[lui] > 0)
        return {Fin::MaRangeeVide, 0,
                p.rangee[lui] == 1 ? std::string("la graine restante va à l'adversaire")
                                   : "les " + std::to_string(p.rangee[lui]) + " graines restantes vont à l'adversaire"};
    if (p.rangee[lui] == 0 && p.rangee[moi] > 0)
        return {Fin::SaRangeeVide, 0,
                p.rangee[moi] == 1 ? std::string("votre dernière graine vous revient")
                                   : "vos " + std::to_string(p.rangee[moi]) + " graines vous reviennent"};
    const int32_t finalMoi = kazanMoi + p.rangee[moi], finalLui = kazanLui + p.rangee[lui];
    const std::string issue = finalMoi > finalLui   ? "la partie est gagnée"
                              : finalMoi < finalLui ? "la partie est perdue"
                                                    : "la partie est nulle";
    if (kazanMoi >= GrainsPourGagner && kazanMoi >= kazanLui)
        return {Fin::MonKazan, kazanMoi, issue};
    return {Fin::SonKazan, kazanLui, issue};
}

// The end told from after the move: who did what, then what follows.
std::string raconterFin(const Fin& f, bool parMoi)
{
    std::string sujet;
    switch (f.cas) {
    case Fin::MaRangeeVide:
        sujet = parMoi ? "votre rangée se vide" : "l'adversaire vide votre rangée";
        break;
    case Fin::SaRangeeVide:
        sujet = parMoi ? "la rangée de l'adversaire se vide" : "l'adversaire vide sa rangée";
        break;
    case Fin::MonKazan:
        sujet = "votre kazan atteint " + graines(f.kazan);
        break;
    case Fin::SonKazan:
        sujet = "le kazan de l'adversaire atteint " + graines(f.kazan);
        break;
    }
    return sujet + Insecable + ": " + f.suite;
}

} // namespace

std::string pourquoi(const T_TableauJeu& jeu, const T_Jugement& jugement, int32_t trou)
{
    const T_Verdict* verdict = jugement.verdict(trou);
    const int32_t moi = jugement.joueur;
    const std::string t = std::to_string(trou);
    if (!verdict || verdict->ligne.empty() || verdict->ligne.front() != trou)
        return {};

    std::vector<Pli> plis;
    T_TableauJeu courant = jeu;
    int32_t cote = moi;
    for (const int32_t h : verdict->ligne) {
        const auto p = jouerPli(courant, cote, h);
        if (!p)
            break;
        plis.push_back(*p);
        courant = p->apres;
        cote = 3 - cote;
        if (p->fin)
            break;
    }
    if (plis.empty())
        return {};

    const Pli& coup = plis[0];
    if (coup.fin) {
        // The move itself ends the game.
        const Fin f = finDePartie(coup, moi);
        switch (f.cas) {
        case Fin::MaRangeeVide:
            return t + " vide votre rangée" + Insecable + ": " + f.suite;
        case Fin::SaRangeeVide:
            return t + " vide la rangée de l'adversaire" + Insecable + ": " + f.suite;
        case Fin::MonKazan:
            return t + " porte votre kazan à " + graines(f.kazan) + Insecable + ": " + f.suite;
        case Fin::SonKazan:
            return "Après " + t + ", " + raconterFin(f, true);
        }
    }
    if (coup.tuz)
        return t + " fait votre tuz au trou " + std::to_string(coup.tuz);
    if (plis.size() >= 2) {
        const Pli& reponse = plis[1];
        if (reponse.fin)
            return "Après " + t + ", " + raconterFin(finDePartie(reponse, moi), false);
        if (reponse.tuz)
            return t + " laisse l'adversaire faire son tuz au trou " + std::to_string(reponse.tuz);
        if (reponse.prise > coup.prise)
            return "Après " + t + ", l'adversaire prend " + graines(reponse.prise) + " au trou "
                   + std::to_string(reponse.trouPrise);
    }
    if (coup.prise > 0)
        return t + " prenait " + graines(coup.prise) + " tout de suite";
    for (size_t k = 2; k < plis.size(); ++k)
        if (plis[k].fin)
            return "Après " + t + ", en " + std::to_string(k) + " coups, "
                   + raconterFin(finDePartie(plis[k], moi), plis[k].joueur == moi);

    // Nothing decisive: what the stores gain over the line.
    const auto ecart = [moi](const T_TableauJeu& j) {
        return moi == 1 ? j.GrainsJ1 - j.GrainsJ2 : j.GrainsJ2 - j.GrainsJ1;
    };
    const int32_t gain = ecart(plis.back().apres) - ecart(jeu);
    const size_t suite = plis.size() - 1;
    const std::string sur = suite == 0   ? t + " ne prend rien"
                            : suite == 1 ? "Après " + t + ", sur le coup suivant, "
                                         : "Après " + t + ", sur les " + std::to_string(suite) + " coups suivants, ";
    if (suite == 0)
        return sur;
    if (gain > 0)
        return sur + "vous prenez " + graines(gain) + " de plus que l'adversaire";
    if (gain < 0)
        return sur + "l'adversaire prend " + graines(-gain) + " de plus que vous";
    return sur + "les kazans restent à égalité";
}

} // namespace pelumar
