#include "ui/commun/bibliotheque_joueur.h"

#include "ui/commun/place_fenetre.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace pelumar {

namespace {

const QString CleGarder = QStringLiteral("bibliotheque/garder");

} // namespace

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

T_Bibliotheque* T_BibliothequeJoueur::bibliotheque()
{
    if (!bibliotheque_)
        bibliotheque_ =
            std::make_unique<T_Bibliotheque>(std::filesystem::path(QFile::encodeName(fichier_).toStdString()));
    if (bibliotheque_->ouverte())
        return bibliotheque_.get();
    if (!signale_ && bibliotheque_->probleme()) {
        signale_ = true;
        emit probleme(QString::fromStdString(messageBibliotheque(*bibliotheque_->probleme())));
    }
    return nullptr;
}

std::vector<T_PartieGardee> T_BibliothequeJoueur::partiesLues()
{
    if (bibliotheque_ && bibliotheque_->ouverte())
        return bibliotheque_->parties();
    T_Bibliotheque lue(std::filesystem::path(QFile::encodeName(fichier_).toStdString()), T_Bibliotheque::Mode::Lecture);
    return lue.parties();
}

void T_BibliothequeJoueur::suivrePartie(const std::optional<T_PartieEnregistree>& partie)
{
    const bool ecrite = garde_.suivre(partie);
    // A write that failed has closed the library: say so now.
    if (bibliotheque_ && !bibliotheque_->ouverte())
        bibliotheque();
    if (ecrite)
        emit changee();
}

} // namespace pelumar
