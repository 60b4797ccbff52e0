// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/bibliotheque_joueur.h"

#include "jeu/exercices/a_revoir.h"
#include "ui/commun/place_fenetre.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace pelumar {

namespace {

// Ties the library of kept games to Qt. The library object is made on first need and then stays,
// even when it could not be opened, so that its problem can still be asked for. The keeper garde_
// reaches it through a callback, and suivrePartie and terminerPartie pass the game in play to that
// keeper, let its warnings out, then emit changee if something was written.
const QString CleGarder = QStringLiteral("bibliotheque/garder");

} // namespace

// The keeper gets a function instead of a pointer: the setting is read again at each call, so a
// change of it counts from the next one.
T_BibliothequeJoueur::T_BibliothequeJoueur(QObject* parent, QString fichier)
    : QObject(parent), fichier_(fichier.isEmpty() ? fichierParDefaut() : std::move(fichier)),
      garde_([this]() -> T_Bibliotheque* { return garder() ? bibliotheque() : nullptr; })
{
}

QString T_BibliothequeJoueur::fichierParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/pelumar/parties.sqlite");
}

bool T_BibliothequeJoueur::garder() const { return reglages().value(CleGarder, true).toBool(); }

void T_BibliothequeJoueur::changerGarder(bool garder) { reglages().setValue(CleGarder, garder); }

std::filesystem::path T_BibliothequeJoueur::chemin() const
{
    return std::filesystem::path(QFile::encodeName(fichier_).toStdString());
}

T_Bibliotheque* T_BibliothequeJoueur::bibliotheque()
{
    if (!bibliotheque_)
        bibliotheque_ = std::make_unique<T_Bibliotheque>(chemin());
    if (bibliotheque_->ouverte())
        return bibliotheque_.get();
    // signale_ is set before the signal goes out, so a slot that calls bibliotheque() again gets
    // nullptr without a second message.
    if (!signale_ && bibliotheque_->probleme()) {
        signale_ = true;
        emit probleme(QString::fromStdString(messageBibliotheque(*bibliotheque_->probleme())));
    }
    return nullptr;
}

std::optional<T_ProblemeBibliotheque> T_BibliothequeJoueur::problemeEcriture() const
{
    return bibliotheque_ ? bibliotheque_->probleme() : std::nullopt;
}

std::optional<std::string> T_BibliothequeJoueur::texte(int64_t id)
{
    // Does not go through bibliotheque(): reading one text must neither open the library for
    // writing nor emit probleme.
    if (bibliotheque_ && bibliotheque_->ouverte())
        return bibliotheque_->texte(id);
    return T_Bibliotheque(chemin(), T_Bibliotheque::Mode::Lecture).texte(id);
}

void T_BibliothequeJoueur::direAvis()
{
    // A write that failed for good has closed the library: say so now.
    if (bibliotheque_ && !bibliotheque_->ouverte())
        bibliotheque();
    if (const std::optional<std::string> avis = garde_.avis())
        emit probleme(QString::fromStdString(*avis));
}

size_t T_BibliothequeJoueur::noterARevoir(const T_EtudePartie& etude, int64_t maintenant)
{
    T_Bibliotheque* b = bibliotheque();
    // A partial analysis gives nothing: with 40 moves and 39 analyses the function returns 0.
    if (!b || !etude.parJuge() || etude.nbCoups() == 0 || etude.nbAnalyses() != etude.nbCoups())
        return 0;
    const std::vector<int32_t>& trous = etude.partie().trous;
    const std::vector<T_PartieGardee> gardees = b->parties();
    for (auto g = gardees.rbegin(); g != gardees.rend(); ++g) {
        // The count of moves is compared first, since it spares loading and parsing the text of
        // games that cannot match.
        if (g->coups != int32_t(trous.size()))
            continue;
        const std::optional<std::string> texte = b->texte(g->id);
        const T_LecturePartie lue = texte ? lirePartie(*texte) : T_LecturePartie{};
        if (!lue || lue.partie->trous != trous)
            continue;
        std::vector<T_TableauJeu> avant;
        for (size_t k = 0; k < etude.nbCoups(); ++k)
            avant.push_back(etude.plateau(k));
        const std::vector<T_ARevoir> items =
            aRevoirDeLaPartie(g->id, etude.jugements(), avant, g->campPersonne, maintenant);
        // Only the first match from the end is tried; without mistakes, or if the write fails,
        // changee is not emitted.
        if (items.empty() || !b->ajouterARevoir(items))
            return 0;
        emit changee();
        return items.size();
    }
    return 0;
}

void T_BibliothequeJoueur::suivrePartie(const std::optional<T_PartieEnregistree>& partie)
{
    // The write comes before direAvis, which can then report a library that this very write has
    // closed.
    const bool ecrite = garde_.suivre(partie);
    direAvis();
    if (ecrite)
        emit changee();
}

void T_BibliothequeJoueur::terminerPartie()
{
    const bool ecrite = garde_.terminer();
    direAvis();
    if (ecrite)
        emit changee();
}

} // namespace pelumar
