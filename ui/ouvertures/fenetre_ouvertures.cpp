// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ouvertures/fenetre_ouvertures.h"

#include "computer/coups.h"
#include "rules/jouer.h"
#include "ui/commun/bibliotheque_joueur.h"
#include "ui/commun/travail_fond.h"

#include <QApplication>
#include <QComboBox>

namespace pelumar {

namespace {

// The library's own reading, read-only: no file yet is no game yet.
std::optional<T_ExplorateurOuvertures> lectureDeLaBibliotheque(const std::filesystem::path& fichier,
                                                               const std::atomic<bool>* arret, int32_t* illisibles)
{
    // Only a definite "not there" gives an empty explorer. When the check itself fails, `e` is set
    // and the library is opened anyway, so an unreachable file is not passed off as one without
    // games.
    std::error_code e;
    if (!std::filesystem::exists(fichier, e) && !e)
        return T_ExplorateurOuvertures{};
    T_Bibliotheque bibliotheque(fichier, T_Bibliotheque::Mode::Lecture);
    return lireOuvertures(bibliotheque, arret, illisibles);
}

} // namespace

T_FenetreOuvertures::T_FenetreOuvertures(T_BibliothequeJoueur& parties, QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Window), parties_(parties), lecture_(lectureDeLaBibliotheque),
      arret_(std::make_shared<std::atomic<bool>>(false))
{
    fil_.setMaxThreadCount(1);
    creerCommandes();
    // A hidden window only notes the change; montrer reads the games again when it is next shown.
    connect(&parties_, &T_BibliothequeJoueur::changee, this, [this] {
        perime_ = true;
        if (isVisible())
            lire();
    });
    majPosition();
}

T_FenetreOuvertures::~T_FenetreOuvertures()
{
    *arret_ = true;
    veille_ = nullptr;
    // The flag has to be raised before this wait, or closing could last as long as the whole
    // reading.
    fil_.waitForDone();
}

void T_FenetreOuvertures::utiliserLecture(Lecture lecture)
{
    lecture_ = lecture ? std::move(lecture) : lectureDeLaBibliotheque;
}

void T_FenetreOuvertures::montrer(std::vector<int32_t> chemin)
{
    // Only as far as the rules take it.
    chemin_.clear();
    jeu_ = positionDepart();
    joueur_ = 1;
    // The path is replayed from the start position, so jeu_, joueur_ and chemin_ agree. For {3,
    // 5}, player 1 plays 3 and player 2 plays 5; if 5 is refused, chemin_ stays {3}.
    for (const int32_t trou : chemin) {
        const std::optional<T_TableauJeu> apres =
            joueur_ != 0 && trou >= 1 && trou <= NbTrous ? jouerSilencieux(jeu_, joueur_, trou) : std::nullopt;
        if (!apres)
            break;
        chemin_.push_back(trou);
        jeu_ = *apres;
        joueur_ = 3 - joueur_;
        // A side without a move ends the game: joueur_ becomes 0, and a further hole in `chemin`
        // stops the loop.
        if (coupsPossibles(jeu_, joueur_).nb_coups == 0)
            joueur_ = 0;
    }
    if (perime_)
        lire();
    majPosition();
    show();
    raise();
    activateWindow();
}

void T_FenetreOuvertures::jouer(int32_t trou)
{
    // Checked here because montrer would only cut a refused hole off the path, then redraw and
    // raise the window for nothing.
    if (joueur_ == 0 || trou < 1 || trou > NbTrous || !jouerSilencieux(jeu_, joueur_, trou))
        return;
    std::vector<int32_t> chemin = chemin_;
    chemin.push_back(trou);
    montrer(std::move(chemin));
}

void T_FenetreOuvertures::reculer()
{
    if (chemin_.empty())
        return;
    montrer({chemin_.begin(), chemin_.end() - 1});
}

void T_FenetreOuvertures::cliquer(int32_t trou)
{
    // An ignored press does not restart the timer. With an interval of 400 ms, clicks at 0, 200
    // and 450 ms play the first and the third.
    if (dernierClic_.isValid() && dernierClic_.elapsed() < QApplication::doubleClickInterval())
        return;
    dernierClic_.start();
    jouer(trou);
}

// The worker reads into an explorer of its own, handed over whole; a job
// started again drops the one before.
void T_FenetreOuvertures::lire()
{
    // Cleared before the reading starts, so that a change during it marks the games as out of date
    // again.
    perime_ = false;
    *arret_ = true;
    // Each job keeps its own flag. Lowering the old one again instead would let the dropped job
    // carry on.
    arret_ = std::make_shared<std::atomic<bool>>(false);
    const auto arret = arret_;
    const Lecture lecture = lecture_;
    const std::filesystem::path fichier = parties_.fichier().toStdString();
    lancerEnFond(
        this, fil_, veille_,
        [arret, lecture, fichier] {
            Lu resultat;
            std::optional<T_ExplorateurOuvertures> e = lecture(fichier, arret.get(), &resultat.illisibles);
            if (e)
                resultat.explorateur = std::make_shared<const T_ExplorateurOuvertures>(std::move(*e));
            return resultat;
        },
        [this, arret](const Lu& resultat) {
            if (!*arret)
                lu(resultat);
        });
    majEtat();
}

void T_FenetreOuvertures::lu(const Lu& resultat)
{
    // The order matters: majFiltres takes the opponents from lu_, then majPosition asks with the
    // filter that results.
    lu_ = resultat;
    majFiltres();
    majPosition();
}

T_FiltreOuvertures T_FenetreOuvertures::filtre() const
{
    T_FiltreOuvertures f;
    const int adversaire = filtreAdversaire->currentIndex();
    // Item 0 stands for all opponents, so item 3 is rangs_[2]. An empty box has index -1 and also
    // filters nobody.
    if (adversaire >= 1 && size_t(adversaire) <= rangs_.size())
        f.adversaire = rangs_[size_t(adversaire) - 1];
    f.camp = filtreCamp->currentIndex();
    return f;
}

} // namespace pelumar
