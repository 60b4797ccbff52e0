// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/application.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include <clocale>
#include <exception>

namespace pelumar {

void installerPolicesDeRemplacement()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("Open Sans"));
}

QIcon iconePelumar()
{
    QIcon icone;
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/icones/pelumar-%1.png").arg(taille), QSize(taille, taille));
    return icone;
}

namespace {

// Words of Qt's file dialog that its French catalogue leaves in English (a
// folder's type, and a file's when the type database has no name for it).
class MotsDeQt final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char*, int) const override
    {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(source, "Folder") == 0)
            return QStringLiteral("Dossier");
        if (qstrcmp(source, "File") == 0)
            return QStringLiteral("Fichier");
        if (qstrcmp(source, "%1 File") == 0)
            return QStringLiteral("Fichier %1");
        if (qstrcmp(source, "Drive") == 0)
            return QStringLiteral("Lecteur");
        return {};
    }
};

} // namespace

T_LocaleFrancaise::T_LocaleFrancaise()
{
    for (const char* nom : {"LC_ALL", "LANG", "LC_TIME", "LC_NUMERIC", "LC_MEASUREMENT", "LC_MONETARY"})
        avant_.emplace_back(nom, qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt);
    // LC_ALL would override the categories below: what it says goes to LANG.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    for (const char* nom : {"LC_TIME", "LC_NUMERIC", "LC_MEASUREMENT", "LC_MONETARY"})
        qputenv(nom, "fr_FR.UTF-8");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void T_LocaleFrancaise::rendre()
{
    for (const auto& [nom, valeur] : std::exchange(avant_, {}))
        valeur ? qputenv(nom, *valeur) : qunsetenv(nom);
}

T_Application::T_Application(int& argc, char** argv)
    : QApplication(argc, argv), signalerErreur([](const QString& texte) {
          auto* boite = new QMessageBox(QMessageBox::Critical, QStringLiteral("Pelumar"), texte, QMessageBox::Ok);
          boite->setAttribute(Qt::WA_DeleteOnClose);
          boite->setWindowModality(Qt::ApplicationModal);
          boite->show();
      })
{
    T_SurveillanceAffichage::terminer();
    T_LocaleFrancaise::rendre();
    // Qt has set the C library's locale from the environment too: its
    // numbers stay C's, as the files and the engine write them.
    std::setlocale(LC_NUMERIC, "C");

    // Without Qt's French catalogue (qt6-translations-l10n) its words stay
    // English; the game itself is unaffected.
    auto* traduction = new QTranslator(this);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traduction);
    installTranslator(new MotsDeQt(this));

    setWindowIcon(iconePelumar());
}

bool T_Application::notify(QObject* destinataire, QEvent* evenement)
{
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& erreur) {
        signalerErreur(QString::fromUtf8(erreur.what()));
    }
    return false;
}

void centrerSurEcran(QWidget& fenetre)
{
    if (const QScreen* ecran = fenetre.screen())
        fenetre.move(ecran->availableGeometry().center() - fenetre.rect().center());
}

} // namespace pelumar
