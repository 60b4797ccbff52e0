/*
 * Sets up the Qt application: its icon, the French words of Qt's own dialogs and a message box for
 * exceptions that escape while an event is handled. Fonts are substituted by a separate function,
 * and a helper centres windows.
 */
#include "ui/application.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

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

T_Application::T_Application(int& argc, char** argv)
    : QApplication(argc, argv), signalerErreur([](const QString& texte) {
          // Shown rather than run, so the call returns at once; the box deletes itself when
          // closed.
          auto* boite = new QMessageBox(QMessageBox::Critical, QStringLiteral("Pelumar"), texte, QMessageBox::Ok);
          boite->setAttribute(Qt::WA_DeleteOnClose);
          boite->setWindowModality(Qt::ApplicationModal);
          boite->show();
      })
{
    T_SurveillanceAffichage::terminer();

    // Without Qt's French catalogue (qt6-translations-l10n) its words stay
    // English; the game itself is unaffected.
    auto* traduction = new QTranslator(this);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traduction);

    setWindowIcon(iconePelumar());
}

bool T_Application::notify(QObject* destinataire, QEvent* evenement)
{
    // Events pass through here on their way to their receivers, so an exception is caught before
    // it unwinds through Qt's event loop.
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& erreur) {
        signalerErreur(QString::fromUtf8(erreur.what()));
    }
    return false;
}

void centrerSurEcran(QWidget& fenetre)
{
    // On a free area of 1920 by 1080 at the origin, an 800 by 600 window goes to (959, 539) -
    // (399, 299) = (560, 240).
    if (const QScreen* ecran = fenetre.screen())
        fenetre.move(ecran->availableGeometry().center() - fenetre.rect().center());
}

} // namespace pelumar
