// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/partie/deroulement.h"

#include "computer/minmax.h"
#include "jeu/partie/partie.h"
#include "rules/jouer.h"

#include <stdexcept>
#include <utility>

namespace pelumar {

namespace {

const std::string MessageNulle = "Partie nulle. Les deux joueurs ont le même nombre de billes.";

// Jouer's display steps, written down instead of shown. The pump has no
// step of its own: the event loop runs between any two steps of the replay.
class Enregistreur final : public Affichage {
public:
    explicit Enregistreur(std::deque<T_Etape>& file) : file_(file) {}
    void message(std::string_view texte) override
    {
        file_.push_back({.genre = T_Etape::Genre::Message, .texte = std::string(texte)});
    }
    void pause(int millisecondes) override
    {
        file_.push_back({.genre = T_Etape::Genre::Pause, .valeur = millisecondes});
    }
    void publier(const T_TableauJeu& jeu) override { file_.push_back({.genre = T_Etape::Genre::Publier, .jeu = jeu}); }
    void repeindre() override { file_.push_back({.genre = T_Etape::Genre::Repeindre}); }
    void pomper() override {}

private:
    std::deque<T_Etape>& file_;
};

} // namespace

std::string messageResultat(int32_t gagne, const T_TableauJeu& jeu)
{
    const std::string j1 = std::to_string(jeu.GrainsJ1);
    const std::string j2 = std::to_string(jeu.GrainsJ2);
    switch (gagne) {
    case VictoireJ1:
        return " Victoire du joueur 1 avec " + j1 + "  billes contre " + j2 + "  billes du joueur 2";
    case VictoireJ2:
        return "Victoire du joueur 2 avec " + j2 + " billes contre  " + j1 + "  billes du joueur 1";
    case PartieNulle:
        return MessageNulle;
    case PlusDeGraines:
        switch (resultatDesKazans(jeu)) {
        case T_Resultat::VictoireJ1:
            return "Un joueur n'a plus de coups à jouer. Fin de la partie avec une victoire pour Joueur 1 avec  " + j1
                   + "  billes contre " + j2 + "  billes du joueur 2";
        case T_Resultat::VictoireJ2:
            return "Un joueur n'a plus de coups à jouer. Fin de la partie avec une victoire pour Joueur 2 avec " + j2
                   + "  billes contre " + j1 + "  billes du joueur 1";
        default:
            return MessageNulle;
        }
    default:
        throw std::out_of_range("issue de partie inconnue\u00a0: " + std::to_string(gagne));
    }
}

void T_Deroulement::reprendreA(std::vector<T_CoupNote> anterieurs, const T_Position& position)
{
    reprise_ = Reprise{std::move(anterieurs), position};
}

void T_Deroulement::nouvellePartie()
{
    scene_->interrompre();
    pensee_ = Pensee::Aucune;
    file_.clear();
    aNoter_.clear();
    historique_.vider();
    depart_.reset();
    if (reprise_) {
        historique_.commencerApres(std::move(reprise_->anterieurs));
        depart_ = reprise_->position;
        reprise_.reset();
    }
    placerDepart();
    etat_ = Etat::AvantActivation;
    signaler();
}

// The start position, or the one the game was taken up at, with its side
// to move and the computer's mark.
void T_Deroulement::placerDepart()
{
    if (!depart_)
        return ReinitialiserJeu();
    TableauJeu = depart_->jeu;
    joueur = depart_->joueur;
    colonneCPU = depart_->colonneCPU;
}

void T_Deroulement::activation()
{
    if (etat_ != Etat::AvantActivation)
        return;
    Randomize();
    placerDepart();
    etat_ = Etat::AttentePersonne;
    avant_ = {TableauJeu, joueur, colonneCPU};
    if (tourDeLOrdinateur())
        ajouter(T_Etape::Genre::Recherche);
    derouler();
}

void T_Deroulement::appui(int32_t trou, int32_t rangee) { personneJoue(trou, rangee); }

void T_Deroulement::appuiTrou(int32_t trou) { personneJoue(trou, joueur ? 2 : 1); }

bool T_Deroulement::personnePeutJouer() const { return etat_ == Etat::AttentePersonne && !tourDeLOrdinateur(); }

void T_Deroulement::personneJoue(int32_t trou, int32_t rangee)
{
    if (!personnePeutJouer())
        return;
    avant_ = {TableauJeu, joueur, colonneCPU};
    jouerCoup(trou, rangee, joueur ? 1 : 2, colonneCPU);
    derouler();
}

void T_Deroulement::tic()
{
    if (etat_ == Etat::CoupMontre)
        derouler();
}

// The sowing's steps run up to the next wait of another kind: its pauses go,
// and of its repaints only the last, which shows the board as the move
// leaves it. The pending tick then finds nothing to wait for.
void T_Deroulement::finirSemis()
{
    if (etat_ != Etat::CoupMontre)
        return;
    using Genre = T_Etape::Genre;
    size_t finSemis = 0;
    size_t dernierRepeint = file_.size();
    for (; finSemis < file_.size(); ++finSemis) {
        const Genre g = file_[finSemis].genre;
        if (g == Genre::Message || g == Genre::Recherche || g == Genre::Fin)
            break;
        if (g == Genre::Repeindre)
            dernierRepeint = finSemis;
    }
    std::deque<T_Etape> reste;
    for (size_t k = 0; k < file_.size(); ++k) {
        const Genre g = file_[k].genre;
        if (k < finSemis && (g == Genre::Pause || (g == Genre::Repeindre && k != dernierRepeint)))
            continue;
        reste.push_back(std::move(file_[k]));
    }
    file_ = std::move(reste);
    derouler();
}

void T_Deroulement::messageFerme()
{
    if (etat_ == Etat::MessageOuvert)
        derouler();
}

// What the computer plays follows from its evaluation by the one rule that
// JouerCPU uses too; its move is then worked out like a person's.
void T_Deroulement::rechercheFinie(const EvaluationCPU& evaluation)
{
    if (etat_ != Etat::OrdinateurCherche || maitreEnJeu())
        return;
    const DecisionCPU decision = deciderCoupCPU(evaluation, difficulte, hasardJeu());
    ordinateurJoue(decision.trou, decision.message);
    derouler();
}

void T_Deroulement::penseeFinie(uint8_t trou)
{
    if (pensee_ != Pensee::EnCours)
        return;
    pensee_ = Pensee::Trouvee;
    trouPense_ = trou;
    if (etat_ != Etat::OrdinateurCherche)
        return; // the person's move is still shown: the Recherche step plays it
    reflechir();
    derouler();
}

// The computer's hole, or 0 with the message that it has none; its move is
// worked out like a person's.
void T_Deroulement::ordinateurJoue(uint8_t trou, const char* messageSansCoup)
{
    const int32_t colonneAvant = colonneCPU;
    colonneCPU = trou;
    if (trou == 0) {
        ajouter(T_Etape::Genre::Message, messageSansCoup);
        ajouter(T_Etape::Genre::Tour);
    } else {
        jouerCoup(colonneCPU, rangeeDeLOrdinateur(), joueurDeLOrdinateur(), colonneAvant);
    }
}

// The master's turn has come: its hole, if it is known, joins the queue;
// else the thinking (begun at the click, or now for an opening) gets its
// last second, and true says the flow waits for it.
bool T_Deroulement::reflechir()
{
    etat_ = Etat::OrdinateurCherche;
    switch (pensee_) {
    case Pensee::Trouvee:
        pensee_ = Pensee::Aucune;
        ordinateurJoue(trouPense_, MessageCPUBloque);
        return false;
    case Pensee::Aucune:
        pensee_ = Pensee::EnCours;
        scene_->penser(TableauJeu, joueurCPU);
        break;
    case Pensee::EnCours:
        break;
    }
    scene_->presser(DelaiMaitreMs);
    return true;
}

bool T_Deroulement::peutAnnuler() const
{
    return etat_ == Etat::AttentePersonne && historique_.peutAnnuler(nbjoueurs == 1);
}

bool T_Deroulement::peutRetablir() const { return etat_ == Etat::AttentePersonne && historique_.peutRetablir(); }

void T_Deroulement::annuler()
{
    if (peutAnnuler())
        placer(historique_.annuler(nbjoueurs == 1));
}

void T_Deroulement::retablir()
{
    if (peutRetablir())
        placer(historique_.retablir());
}

void T_Deroulement::placer(const T_Position& position)
{
    TableauJeu = position.jeu;
    joueur = position.joueur;
    colonneCPU = position.colonneCPU;
    scene_->repeindre();
    signaler();
}

// A record that does not follow from the start position, player 1 first and
// sides alternating (a board set by hand), is not a game to keep.
std::optional<T_PartieEnregistree> T_Deroulement::partieJouee() const
{
    const std::vector<T_CoupNote>& coups = historique_.coups();
    if (coups.size() <= historique_.nbAnterieurs())
        return std::nullopt;
    T_PartieEnregistree partie;
    T_TableauJeu jeu = positionDepart();
    for (const T_CoupNote& c : coups) {
        if (c.avant != jeu || c.joueur != (partie.trous.size() % 2 == 0 ? 1 : 2))
            return std::nullopt;
        partie.trous.push_back(c.trou);
        jeu = c.apres;
    }
    partie.date = dateDuJour();
    if (nbjoueurs == 1)
        (joueurCPU ? partie.joueur1 : partie.joueur2) =
            maitre ? T_Camp{true, 0, -1, true} : T_Camp{true, profondeur, difficulte};
    partie.reprise = static_cast<int32_t>(historique_.nbAnterieurs());
    return partie;
}

void T_Deroulement::abandon()
{
    if (coupEnCours()) {
        TableauJeu = avant_.jeu;
        joueur = avant_.joueur;
        colonneCPU = avant_.colonneCPU;
    }
    file_.clear();
    aNoter_.clear();
    pensee_ = Pensee::Aucune;
    etat_ = Etat::HorsJeu;
    scene_->interrompre();
    signaler();
}

// The move's display steps, then what follows it: the result and the end, a
// refusal, or the turn passing and, against the computer, its search.
// TableauJeu is not touched here: the replay publishes the boards.
void T_Deroulement::jouerCoup(int32_t trou, int32_t rangee, int32_t joueurQuiJoue, int32_t colonneAvant)
{
    Enregistreur enregistreur(file_);
    int32_t gagne = 0;
    bool bon = false;
    const T_TableauJeu apres = Jouer(trou, rangee, joueurQuiJoue, TableauJeu, enregistreur, gagne, bon);
    const bool parLOrdinateur = nbjoueurs == 1 && joueurQuiJoue == joueurDeLOrdinateur();
    if (bon) {
        aNoter_.push_back({joueurQuiJoue, trou, parLOrdinateur, TableauJeu, apres, colonneAvant});
        ajouter(T_Etape::Genre::Noter);
    }
    if (parLOrdinateur)
        ajouter(T_Etape::Genre::Tour); // the turn goes back to the person, whatever the outcome
    if (gagne != PartieEnCours)
        return finDePartie(gagne, apres);
    if (!bon)
        return ajouter(T_Etape::Genre::Message, MessageCoupRefuse);
    if (parLOrdinateur)
        return;
    ajouter(T_Etape::Genre::Tour);
    if (nbjoueurs != 1)
        return;
    // The person has moved: the computer replies at once. The master knows
    // the board it will play on already, and thinks while the move is shown.
    ajouter(T_Etape::Genre::Recherche);
    if (maitreEnJeu()) {
        pensee_ = Pensee::EnCours;
        scene_->penser(apres, joueurCPU);
    }
}

void T_Deroulement::finDePartie(int32_t gagne, const T_TableauJeu& jeu)
{
    ajouter(T_Etape::Genre::Message, messageResultat(gagne, jeu));
    ajouter(T_Etape::Genre::Fin);
}

void T_Deroulement::ajouter(T_Etape::Genre genre, std::string texte)
{
    file_.push_back({.genre = genre, .texte = std::move(texte)});
}

void T_Deroulement::derouler()
{
    avancer();
    signaler();
}

// Runs the queue up to the next wait, or to its end: a person is then to move.
void T_Deroulement::avancer()
{
    while (!file_.empty()) {
        T_Etape etape = std::move(file_.front());
        file_.pop_front();
        switch (etape.genre) {
        case T_Etape::Genre::Pause:
            etat_ = Etat::CoupMontre;
            return scene_->attendre(etape.valeur);
        case T_Etape::Genre::Publier:
            TableauJeu = etape.jeu;
            break;
        case T_Etape::Genre::Repeindre:
            scene_->repeindre();
            break;
        case T_Etape::Genre::Message:
            etat_ = Etat::MessageOuvert;
            return scene_->afficherMessage(etape.texte);
        case T_Etape::Genre::Noter:
            historique_.noter(aNoter_.front());
            aNoter_.pop_front();
            break;
        case T_Etape::Genre::Tour:
            joueur = !joueur;
            break;
        case T_Etape::Genre::Recherche:
            if (maitreEnJeu()) {
                if (reflechir())
                    return;
                break; // its move is in the queue
            }
            etat_ = Etat::OrdinateurCherche;
            return scene_->chercher(TableauJeu, joueurCPU, profondeur);
        case T_Etape::Genre::Fin:
            etat_ = Etat::HorsJeu; // closing now abandons nothing
            return scene_->partieFinie();
        }
    }
    etat_ = Etat::AttentePersonne;
}

void T_Deroulement::signaler()
{
    if (surChangement)
        surChangement();
}

} // namespace pelumar
