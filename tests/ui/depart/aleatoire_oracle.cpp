// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle: each event replayed with the rules engine, the invariants held.
#include "tests/ui/depart/aleatoire_oracle.h"

#include "computer/choix.h"
#include "computer/minmax.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"
#include "tests/invariants.h"
#include "ui/commun/geometrie.h"

#include <QEvent>

#include <utility>

namespace pelumar::test::aleatoire {

namespace geo = pelumar::geometrie;

// Judges a run by comparing the game's globals with a replay of each event. commencerEvenement()
// takes a snapshot, the hooks then record messages, searches and draws in the shared Banc, and
// verifierEvenement() compares the outcome once the handlers have returned. debutDePartie() and
// finDePartie() frame each game, while eventFilter() and apresFermeture() look at a close from
// before and after. banc.dernierEtatConnu carries the accepted state from one check to the next,
// so each step must leave it up to date.
void Oracle::commencerEvenement(SeancePlateau& p, Genre genre)
{
    // The sizes mark where this event's messages and searches will begin in the shared lists. The
    // point stays empty here; the driver fills it in for a press.
    p.evenement = {genre, etatCourant(), banc.messages.size(), banc.recherches.size(), banc.aidesOuvertes, {}, true};
}

// --- what holds between events ---
void Oracle::verifierPlateau()
{
    const std::string rompu = invariantRompu(TableauJeu);
    EXIGER(rompu.empty(), rompu.c_str());
}

// The game goes on and no handler runs.
void Oracle::verifierEnJeu(SeancePlateau& p)
{
    verifierPlateau();
    EXIGER(!banc.plateau->deroulement().coupEnCours(), "no move left in progress");
    // The first time a tuz appears, p still holds PasDeTuz and nothing is compared; the value is
    // then stored below, and later calls hold the board to it.
    if (p.tuz1 != PasDeTuz)
        EXIGER(TableauJeu.tuzPlayer1 == p.tuz1, "player 1's tuz, once set, stays for the game");
    if (p.tuz2 != PasDeTuz)
        EXIGER(TableauJeu.tuzPlayer2 == p.tuz2, "player 2's tuz, once set, stays for the game");
    p.tuz1 = TableauJeu.tuzPlayer1;
    p.tuz2 = TableauJeu.tuzPlayer2;
    EXIGER(p.nbJ == nbjoueurs, "the number of players holds for the game");
    EXIGER(!tourDeLOrdinateur(), "the computer is never left to move once a handler returns");
}

// The hole the computer played is the one its evaluation and its two
// draws give; its move on `jeu` is then replayed silently.
T_TableauJeu Oracle::coupDeLOrdinateurAttendu(const Recherche& r, int32_t colonne, int32_t& gagne)
{
    // The order matters: the second condition reads the result that the first has found present.
    // The empty board returned may fail the caller's comparison as well, but exiger() keeps only
    // the first failure.
    if (!EXIGER(r.resultat, "the search of a game that goes on is used")
        || !EXIGER(r.resultat->coupsPossibles_.nb_coups > 0, "the computer always has a hole to play"))
        return {};
    // The replay starts at the number of draws recorded when this search began, so it reads the
    // same draws as the computer did.
    HasardRejoue rejoue(banc.hasard.tirages, r.tirages);
    const uint8_t choix = choisirCoupCPU(*r.resultat, difficulte, rejoue);
    EXIGER(rejoue.fidele && choix == colonne, "colonneCPU is the choice of the evaluation and the draws");
    // The column comes from the program under test, so it is bounded before it reaches the rules
    // engine.
    if (colonne < 1 || colonne > NbTrous)
        return {};
    bool bon = false;
    const T_TableauJeu apres = Jouer(colonne, rangeeDeLOrdinateur(), joueurDeLOrdinateur(), r.jeu, true, gagne, bon);
    EXIGER(bon, "the computer's move is allowed");
    ++banc.chiffres.coupsOrdinateur;
    return apres;
}

void Oracle::verifierEvenement(SeancePlateau& p)
{
    Evenement& ev = p.evenement;
    // Cleared first, so that the driver's next step, a close or the end of the game cannot judge
    // the same event twice.
    ev.aVerifier = false;
    const Etat apres = etatCourant();
    const bool ouverte = banc.plateau->isVisible();
    std::vector<std::string> nouveaux;
    // A game started from a queued close can run while an older game's handlers have yet to
    // unwind, so position in the list is not enough: the game's number is checked too.
    for (size_t i = ev.messages; i < banc.messages.size(); ++i)
        if (banc.messages[i].partie == p.numero)
            nouveaux.push_back(banc.messages[i].texte);
    // These point into banc.recherches and would dangle if a search were added, so they serve for
    // this check only.
    std::vector<const Recherche*> rech;
    for (size_t i = ev.recherches; i < banc.recherches.size(); ++i)
        if (banc.recherches[i].partie == p.numero)
            rech.push_back(&banc.recherches[i]);
    verifierPlateau();

    // An abandoned click: whatever happened since, it wrote nothing.
    const bool interrompu = !ouverte && (p.fin == Fin::PendantUnCoup || p.fin == Fin::PendantLaRecherche);
    // The reference here is the state apresFermeture() stored, not ev.avant. Returning early also
    // keeps the abandoned press out of the played and refused moves.
    if (interrompu) {
        EXIGER(apres == banc.dernierEtatConnu, "an abandoned click writes nothing once it unwinds");
        return;
    }

    switch (ev.genre) {
    case Genre::Activation:
        EXIGER(nouveaux.empty(), "the opening says nothing");
        // Only a one-player game with the computer as player 1 has an opening to replay, and only
        // if the window lived until its activation.
        if (p.fin == Fin::AvantActivation || !(p.nbJ == 1 && p.cpuJ1)) {
            EXIGER(rech.empty() && apres == ev.avant, "no opening: the start position, player 1 to move");
            break;
        }
        if (EXIGER(rech.size() == 1 && rech[0]->jeu == positionDepart(), "the computer opens on the start")) {
            int32_t gagne = 0;
            const T_TableauJeu attendu = coupDeLOrdinateurAttendu(*rech[0], apres.colonneCPU, gagne);
            EXIGER(gagne == 0 && apres.jeu == attendu && !apres.joueur, "the opening is played, player 2 to move");
        }
        break;
    case Genre::Aide:
        EXIGER(banc.aidesOuvertes == ev.aides + 1, "\"Aide ?\" asks for the document once");
        [[fallthrough]];
    case Genre::Fermeture:
    case Genre::Attente:
        EXIGER(apres == ev.avant && nouveaux.empty() && rech.empty(), "nothing else changes");
        break;
    case Genre::Appui:
        verifierAppui(p, apres, nouveaux, rech);
        break;
    }
    if (ouverte)
        verifierEnJeu(p);
    banc.dernierEtatConnu = apres;
}

// A press against the rules replayed silently from the board it met.
void Oracle::verifierAppui(SeancePlateau& p, const Etat& apres, const std::vector<std::string>& nouveaux,
                           const std::vector<const Recherche*>& rech)
{
    const Evenement& ev = p.evenement;
    // The point is already in logical coordinates, so the hole is looked up with the logical
    // width, not the width on screen.
    const geo::Trou trou = geo::trouSous(ev.point.x(), ev.point.y(), banc.plateau->PaintBox1->largeurLogique());
    int32_t gagne = 0;
    bool bon = false;
    const T_TableauJeu attendu = Jouer(trou.i, trou.j, ev.avant.joueur ? 1 : 2, ev.avant.jeu, true, gagne, bon);
    const bool ouverte = banc.plateau->isVisible();
    if (!bon) {
        ++banc.chiffres.coupsRefuses;
        EXIGER(nouveaux.size() == 2 && estRaisonDeRefus(nouveaux[0]) && nouveaux[1] == MessageCoupRefuse,
               "a refused press: its reason, then \"Coup non autorisé\"");
        EXIGER(apres == ev.avant && ouverte && rech.empty(), "a refused press changes nothing");
        return;
    }
    ++banc.chiffres.coupsJoues;
    // The search must have received the board after the person's move. That checks this move by
    // itself, since the final board already includes the reply.
    if (gagne == PartieEnCours && p.nbJ == 1) {
        if (!EXIGER(rech.size() == 1 && rech[0]->jeu == attendu, "the computer replies to the person's move"))
            return;
        const T_TableauJeu apresPersonne = attendu;
        // gagne is overwritten by the replayed reply, so the test for a result below covers a game
        // ended by either side.
        const T_TableauJeu reponse = coupDeLOrdinateurAttendu(*rech[0], apres.colonneCPU, gagne);
        EXIGER(apres.jeu == reponse, "the board after the computer's reply");
        EXIGER(apresPersonne != reponse, "a move changes the board");
    } else {
        EXIGER(rech.empty(), "no search in a two-player game, nor after a game's last move");
        EXIGER(apres.jeu == attendu, "the board after the person's move");
        EXIGER(apres.colonneCPU == ev.avant.colonneCPU, "colonneCPU moves only with the computer");
    }
    if (gagne != PartieEnCours) {
        EXIGER(nouveaux == std::vector<std::string>{messageResultat(gagne, apres.jeu)}, "the result, alone");
        EXIGER(!ouverte && p.fin == Fin::Resultat, "the result closes the window");
        EXIGER(apres.joueur == ev.avant.joueur, "the turn does not pass after the game's last move");
        return;
    }
    EXIGER(nouveaux.empty() && ouverte, "an accepted move says nothing");
    // From player 1's turn, a two-player move leaves joueur false; against the computer it passes
    // twice and is true again.
    EXIGER(apres.joueur == (p.nbJ == 1 ? ev.avant.joueur : !ev.avant.joueur),
           "the turn passes on every accepted move, and comes back after the computer's");
}

// --- a game's ends ---
void Oracle::debutDePartie(SeancePlateau& p)
{
    EXIGER(TableauJeu == positionDepart() && joueur, "a game starts from the start position, player 1 to move");
    EXIGER(colonneCPU == banc.dernierEtatConnu.colonneCPU, "colonneCPU is kept from the last game, as it was left");
    EXIGER(!banc.plateau->deroulement().coupEnCours(), "nothing of the last game is in progress");
    // The baseline is set before the activation is opened as an event. If the window closes before
    // that activation runs, finDePartie() judges it.
    banc.dernierEtatConnu = etatCourant();
    commencerEvenement(p, Genre::Activation);
}

void Oracle::finDePartie(SeancePlateau& p)
{
    // A result or a close can end the game before the driver's next step, leaving its last event
    // still to be judged.
    if (p.evenement.aVerifier)
        verifierEvenement(p);
    EXIGER(!banc.plateau->isVisible() && p.fin != Fin::Aucune, "the modal display ends with the window closed");
    EXIGER(!banc.plateau->deroulement().coupEnCours(), "no move in progress after the close");
    verifierPlateau();
    EXIGER(etatCourant() == banc.dernierEtatConnu, "nothing is written once the window has closed");
    banc.dernierEtatConnu = etatCourant();
    switch (p.fin) {
    case Fin::EntreCoups:
        ++banc.chiffres.fermeturesEntreCoups;
        break;
    case Fin::PendantUnCoup:
        ++banc.chiffres.fermeturesPendantUnCoup;
        break;
    case Fin::PendantLaRecherche:
        ++banc.chiffres.fermeturesPendantLaRecherche;
        break;
    case Fin::AvantActivation:
        ++banc.chiffres.fermeturesAvantActivation;
        break;
    case Fin::Resultat:
        ++banc.chiffres.finsParResultat;
        break;
    case Fin::Aucune:
        break;
    }
}

// --- the window's hooks ---
void Oracle::message(const std::string& texte)
{
    // The message is stored and noted before the checks, so a failure report shows it among the
    // last events. Game 0 means no game is under way.
    banc.messages.push_back({banc.pile.empty() ? 0 : banc.pile.back().numero, texte});
    banc.noter(QStringLiteral("message \"%1\"").arg(QString::fromStdString(texte)));
    EXIGER(banc.plateau->isVisible(), "no message once the window has closed");
    EXIGER(estRaisonDeRefus(texte) || texte == MessageCoupRefuse || estResultat(texte, TableauJeu),
           "only the program's own texts");
}

void Oracle::publication()
{
    EXIGER(banc.plateau->isVisible(), "no board published once the window has closed");
    // Mid-move, seeds in flight are in no hole yet: never more than 162.
    const T_TableauJeu& j = TableauJeu;
    // The board's own total is passed as the expected one, so seeds in flight are no fault: with 5
    // in hand, 157 on the board passes, while 163 fails the second condition.
    const std::string graines = grainsRompus(j, totalGrains(j));
    EXIGER(graines.empty() && totalGrains(j) <= GrainsTotal,
           "a board shown mid-move: no negative count, no seed made up");
    const std::string tuz = tuzRompus(j);
    EXIGER(tuz.empty(), tuz.c_str());
}

void Oracle::aide(const QUrl& url)
{
    ++banc.aidesOuvertes;
    EXIGER(url.isLocalFile() && url.fileName() == QStringLiteral("regles.pdf"), "the rules' address");
}

void Oracle::rechercheCommencee(const T_TableauJeu& jeu, bool cpu1, int32_t prof)
{
    EXIGER(banc.plateau->isVisible() && tourDeLOrdinateur(), "the computer searches on its turn only");
    EXIGER(jeu == TableauJeu && cpu1 == joueurCPU && prof == profondeur, "the search gets the game's board");
    // The index is taken before the entry is added: with 3 searches recorded, 3 is pushed and the
    // new one lands there. An index stays valid when the vector grows.
    banc.recherchesActives.push_back(banc.recherches.size());
    banc.recherches.push_back({banc.pile.back().numero, jeu, banc.hasard.tirages.size(), std::nullopt});
}

void Oracle::rechercheFinie(const std::optional<EvaluationCPU>& resultat)
{
    // Searches end in reverse order of their start: one begun by a game relaunched inside
    // another's search finishes first, so the last active index is the right one.
    Recherche& r = banc.recherches[banc.recherchesActives.back()];
    banc.recherchesActives.pop_back();
    r.resultat = resultat;
    if (!resultat)
        EXIGER(banc.plateau->deroulement().etat() == T_Deroulement::Etat::HorsJeu,
               "the search is thrown away only when its game is over");
}

bool Oracle::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == banc.plateau && evenement->type() == QEvent::Close && banc.plateau->isVisible()
        && !banc.pile.empty()) {
        SeancePlateau& p = banc.pile.back();
        // A close that lands once the last event has come to rest, before the
        // driver's next step: that event is judged first, as it ended.
        if (p.evenement.aVerifier && p.evenement.genre != Genre::Fermeture
            && banc.plateau->deroulement().etat() == T_Deroulement::Etat::AttentePersonne)
            verifierEvenement(p);
        p.coupEnCoursALaFermeture = banc.plateau->deroulement().coupEnCours();
        // The order of these tests decides the ending. A close the test did not ask for is the
        // game's own, and one that meets both a search and a move in progress counts as
        // PendantLaRecherche.
        if (!banc.fermetureVoulue)
            p.fin = Fin::Resultat;
        else if (p.avantActivation)
            p.fin = Fin::AvantActivation;
        else if (banc.rechercheActive(p.numero))
            p.fin = Fin::PendantLaRecherche;
        else if (p.coupEnCoursALaFermeture)
            p.fin = Fin::PendantUnCoup;
        else
            p.fin = Fin::EntreCoups;
        EXIGER(banc.fermetureVoulue || !p.coupEnCoursALaFermeture, "a game ends once its last move is over");
        fermetureSuivie_ = true;
    }
    return QObject::eventFilter(objet, evenement);
}

void Oracle::apresFermeture()
{
    // Reads and clears the flag in one step, so each close seen by eventFilter() is followed up
    // once. The flag also guarantees that a game was on the pile at that moment.
    if (!std::exchange(fermetureSuivie_, false))
        return;
    const SeancePlateau& p = banc.pile.back();
    EXIGER(!banc.plateau->deroulement().coupEnCours(), "closing leaves no move in progress");
    if (p.coupEnCoursALaFermeture)
        EXIGER(etatCourant() == p.evenement.avant, "a close undoes the click in progress at once");
    // This becomes the reference for what follows: handlers still unwinding after the close must
    // leave exactly this state.
    banc.dernierEtatConnu = etatCourant();
}

} // namespace pelumar::test::aleatoire
