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

void T_BibliothequeJoueur::suivrePartie(const std::optional<T_PartieEnregistree>& partie)
{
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
