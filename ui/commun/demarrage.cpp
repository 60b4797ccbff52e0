#include "ui/commun/demarrage.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#ifndef PELUMAR_VERSION
#error "PELUMAR_VERSION comes from the build"
#endif

namespace pelumar {

namespace {

constexpr const char* Aide = "Usage\u00a0: pelumar [--version | --help] [FICHIER.pelumar]\n"
                             "\n"
                             "Pelumar, jeu de semailles à deux rangées de neuf trous\u00a0: à deux sur le\n"
                             "même écran, ou contre l'ordinateur. Sans option, ouvre la fenêtre de départ.\n"
                             "Avec une partie enregistrée (FICHIER.pelumar), ouvre aussi la fenêtre\n"
                             "d'analyse sur cette partie.\n"
                             "\n"
                             "  --version   affiche la version et s'arrête\n"
                             "  --help      affiche cette aide et s'arrête\n"
                             "\n"
                             "Les options de Qt (-platform, -style…) sont acceptées.\n";

// A message that arrives while the application object is being made.
struct MessageRetenu {
    QtMsgType type;
    QByteArray categorie;
    QString texte;
};

std::vector<MessageRetenu>& retenus()
{
    static std::vector<MessageRetenu> liste;
    return liste;
}

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", messageSansAffichage().toLocal8Bit().constData());
        std::fflush(stderr);
        // Nothing of the half-made application is worth tearing down.
        std::_Exit(1);
    }
    retenus().push_back({type, contexte.category, texte});
}

} // namespace

std::optional<int> optionsSansAffichage(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Pelumar %s\n", PELUMAR_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Aide, stdout);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<QString> fichierEnArgument(int argc, char** argv)
{
    std::optional<QString> fichier;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            continue;
        if (!fichier)
            fichier = QFile::decodeName(argv[i]);
        else
            std::fprintf(stderr,
                         "pelumar\u00a0: un seul fichier à la fois\u00a0; «\u00a0%s\u00a0» est laissé de côté.\n",
                         argv[i]);
    }
    return fichier;
}

QString messageSansAffichage()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool parWayland = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("wayland"));
    QString quoi;
    if (!wayland.isEmpty() && (parWayland || x11.isEmpty()))
        quoi = QStringLiteral("impossible d'ouvrir l'affichage Wayland «\u00a0%1\u00a0»").arg(wayland);
    else if (!x11.isEmpty())
        quoi = QStringLiteral("impossible d'ouvrir l'affichage «\u00a0%1\u00a0»").arg(x11);
    else
        quoi = QStringLiteral("aucun affichage n'est indiqué (la variable DISPLAY est vide)");
    return QStringLiteral("pelumar\u00a0: %1.\n"
                          "Pelumar est un jeu à fenêtres\u00a0: lancez-le depuis une session graphique,\n"
                          "ou donnez dans DISPLAY un affichage ouvert (par exemple DISPLAY=:0).")
        .arg(quoi);
}

T_SurveillanceAffichage::T_SurveillanceAffichage() : precedent_(qInstallMessageHandler(retenir)) {}

T_SurveillanceAffichage::~T_SurveillanceAffichage() { terminer(); }

void T_SurveillanceAffichage::terminer()
{
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(precedent_);
    for (const MessageRetenu& m : std::exchange(retenus(), {})) {
        const QMessageLogContext contexte(nullptr, 0, nullptr, m.categorie.constData());
        if (precedent_)
            precedent_(m.type, contexte, m.texte);
        else
            std::fprintf(stderr, "%s\n", qFormatLogMessage(m.type, contexte, m.texte).toLocal8Bit().constData());
    }
}

} // namespace pelumar
