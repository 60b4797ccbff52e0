// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateau/pensee_fond.h"

#include "ui/commun/travail_fond.h"

#include <chrono>

namespace pelumar {

T_PenseeFond::T_PenseeFond(QThreadPool& fil, QObject* parent)
    : QObject(parent),
      pensee_([](const T_TableauJeu& jeu, bool cpuJ1, const Echeance& echeance, const std::atomic<bool>* arret) {
          return penserMaitre(jeu, cpuJ1, echeance, arret);
      }),
      fil_(fil)
{
}

// The pool's owner waits for its worker, which the flag stops at once.
T_PenseeFond::~T_PenseeFond() { abandonner(); }

void T_PenseeFond::lancer(const T_TableauJeu& jeu, bool cpuEstJoueur1)
{
    // The earlier command must be flagged before commande_ is replaced, as its flag could no
    // longer be reached from here.
    abandonner();
    auto commande = std::make_shared<Commande>();
    commande_ = commande;
    lancerEnFond(
        this, fil_, veille_,
        [pensee = pensee_, jeu, cpuEstJoueur1, commande] {
            // The job co-owns the command, so the deadline and flag it reads outlive abandonner()
            // and this object.
            return pensee(jeu, cpuEstJoueur1, commande->echeance, &commande->arret);
        },
        [this](const ChoixMaitre& choix) {
            // Cleared before the signal: a slot that calls lancer() at once would otherwise lose
            // its new command.
            commande_.reset();
            emit trouvee(choix.trou);
        });
}

void T_PenseeFond::presser(int millisecondes)
{
    // Once the hole is reported or dropped there is no command left, and the call does nothing.
    if (commande_)
        commande_->echeance.fixerDans(std::chrono::milliseconds(millisecondes));
}

void T_PenseeFond::abandonner()
{
    if (commande_)
        commande_->arret = true;
    commande_.reset();
    veille_ = nullptr;
}

} // namespace pelumar
