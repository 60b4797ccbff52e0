#include "ui/deroulement.h"

#include "computer/minmax.h"
#include "rules/jouer.h"
#include "ui/geometrie.h"
#include "ui/partie.h"

#include <stdexcept>
#include <utility>

namespace pelumar {

namespace {

// Thrown by a display step once the game it belongs to is over; caught by
// the handler that played the move, which then returns without writing.
struct PartieAbandonnee {};

const std::string MessageNulle = "Partie nulle. Les deux joueurs ont le même nombre de billes.";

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
        if (jeu.GrainsJ1 > jeu.GrainsJ2)
            return "Un joueur n'a plus de coups à jouer. Fin de la partie avec une victoire pour Joueur 1 avec  " + j1
                   + "  billes contre " + j2 + "  billes du joueur 2";
        if (jeu.GrainsJ2 > jeu.GrainsJ1)
            return "Un joueur n'a plus de coups à jouer. Fin de la partie avec une victoire pour Joueur 2 avec " + j2
                   + "  billes contre " + j1 + "  billes du joueur 1";
        return MessageNulle;
    default:
        throw std::out_of_range("issue de partie inconnue : " + std::to_string(gagne));
    }
}

// Forwards every step to the window's display, and after each one that may
// have let events run, checks that the game it was started in still goes on.
class T_Deroulement::EtapesSurveillees final : public T_Affichage {
public:
    EtapesSurveillees(T_Affichage& cible, const uint64_t& partie) : cible_(cible), partie_(partie), maPartie_(partie) {}

    void message(std::string_view texte) override
    {
        cible_.message(texte);
        verifier();
    }
    void pause(int ms) override
    {
        cible_.pause(ms);
        verifier();
    }
    void publier(const T_TableauJeu& jeu) override
    {
        verifier();
        cible_.publier(jeu);
    }
    void repeindre() override
    {
        cible_.repeindre();
        verifier();
    }
    void pomper() override
    {
        cible_.pomper();
        verifier();
    }
    void verifier() const
    {
        if (partie_ != maPartie_)
            throw PartieAbandonnee{};
    }

private:
    T_Affichage& cible_;
    const uint64_t& partie_;
    const uint64_t maPartie_;
};

void T_Deroulement::nouvellePartie()
{
    ++partie_;
    coupEnCours_ = false;
    ReinitialiserJeu();
}

void T_Deroulement::activation()
{
    Randomize();
    ReinitialiserJeu();
    if (tourDeLOrdinateur() && !coupEnCours_)
        mener([this](EtapesSurveillees& etapes) { coupDeLOrdinateur(etapes); });
}

void T_Deroulement::appui(int32_t x, int32_t y, int32_t largeur)
{
    if (coupEnCours_ || tourDeLOrdinateur())
        return;
    mener([&](EtapesSurveillees& etapes) { coupDeLaPersonne(etapes, x, y, largeur); });
}

void T_Deroulement::abandon()
{
    ++partie_;
    if (arretRecherche_)
        *arretRecherche_ = true;
    if (coupEnCours_) {
        TableauJeu = avant_.jeu;
        joueur = avant_.joueur;
        colonneCPU = avant_.colonneCPU;
        coupEnCours_ = false;
    }
}

// One handler's move at a time. The snapshot lets abandon() undo the move
// at once; the game number tells a handler that outlived its game to keep
// its hands off the state.
template <class Corps>
void T_Deroulement::mener(Corps&& corps)
{
    avant_ = {TableauJeu, joueur, colonneCPU};
    coupEnCours_ = true;
    struct Fin {
        T_Deroulement& d;
        const uint64_t partie;
        ~Fin()
        {
            if (d.partie_ == partie)
                d.coupEnCours_ = false;
        }
    } fin{*this, partie_};
    EtapesSurveillees etapes(*affichage_, partie_);
    try {
        corps(etapes);
    } catch (const PartieAbandonnee&) {
    }
}

void T_Deroulement::coupDeLaPersonne(EtapesSurveillees& etapes, int32_t x, int32_t y, int32_t largeur)
{
    const geometrie::Trou trou = geometrie::trouSous(x, y, largeur);
    int32_t gagne = 0;
    bool coupAutorise = false;
    const T_TableauJeu apres = Jouer(trou.i, trou.j, joueur ? 1 : 2, TableauJeu, etapes, gagne, coupAutorise);
    TableauJeu = apres;
    if (gagne != 0)
        return finDePartie(etapes, gagne);
    if (!coupAutorise)
        return etapes.message(MessageCoupRefuse);
    joueur = !joueur;
    if (tourDeLOrdinateur())
        gagne = coupDeLOrdinateur(etapes);
    if (gagne != 0)
        finDePartie(etapes, gagne);
}

// What JouerCPU does, with the search off the GUI thread: same evaluation,
// same message when there is no hole, same two draws.
int32_t T_Deroulement::coupDeLOrdinateur(EtapesSurveillees& etapes)
{
    std::atomic<bool> arret{false};
    struct Retablir {
        std::atomic<bool>*& cible;
        std::atomic<bool>* ancien;
        ~Retablir() { cible = ancien; }
    } retablir{arretRecherche_, std::exchange(arretRecherche_, &arret)};
    const std::optional<T_EvaluationCPU> evaluation = recherche_->evaluer(TableauJeu, joueurCPU, profondeur, arret);
    etapes.verifier();
    if (!evaluation)
        throw PartieAbandonnee{};

    int32_t gagne = 0;
    const T_DecisionCPU decision = deciderCoupCPU(*evaluation, difficulte, hasardJeu());
    colonneCPU = decision.trou;
    if (decision.message) {
        etapes.message(decision.message);
    } else {
        bool coupAutorise = false;
        const T_TableauJeu apres = Jouer(colonneCPU, rangeeDeLOrdinateur(), joueurDeLOrdinateur(), TableauJeu, etapes,
                                         gagne, coupAutorise);
        TableauJeu = apres;
    }
    joueur = !joueur;
    return gagne;
}

void T_Deroulement::finDePartie(EtapesSurveillees& etapes, int32_t gagne)
{
    etapes.message(messageResultat(gagne, TableauJeu));
    coupEnCours_ = false; // the game is over: closing now abandons nothing
    fermerFenetre_();
}

} // namespace pelumar
