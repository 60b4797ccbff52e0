// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/demarrage.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#ifndef PELUMAR_VERSION
#error "PELUMAR_VERSION comes from the build"
#endif

namespace pelumar {

namespace {

// Reads the command line without an application object, and holds Qt's messages while that object
// is being made. optionsSansAffichage and fichierEnArgument each parse argv afresh through
// LigneDeCommande. T_SurveillanceAffichage installs retenir as the message handler: it queues what
// arrives in retenus(), or, on a fatal message, prints messageSansAffichage and exits. terminer
// puts the previous handler back and replays the queue, which is one for the whole process.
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

// The command line as Pelumar reads it, Qt's own options known (with the
// value of those that take one), so that only a saved game is left over
// and any other option is refused. Single-dash words are options
// (-platform, -style), as Qt reads them.
struct LigneDeCommande {
    QCommandLineParser parseur;
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption aide{{QStringLiteral("h"), QStringLiteral("help")}};
    bool lue = false;
    QString erreur; // in French, when not lue

    LigneDeCommande(int argc, char** argv)
    {
        // By default the parser would read "-style" as the short options s, t, y, l and e.
        parseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parseur.addOption(version);
        parseur.addOption(aide);
        // The value's name makes the parser take the next word as the value: in "-style fusion
        // a.pelumar" only a.pelumar is left as a positional argument.
        for (const char* nom : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                                "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "name",
                                "geometry", "title", "icon", "style", "stylesheet"})
            parseur.addOption(QCommandLineOption(QString::fromLatin1(nom), {}, QStringLiteral("valeur")));
        for (const char* nom : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"})
            parseur.addOption(QCommandLineOption(QString::fromLatin1(nom)));
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QFile::decodeName(argv[i]);
        // parse() only returns a result, whereas process() would print its own message and end the
        // program. It skips the first argument, the program's name, which is why the loop starts
        // at 0.
        lue = parseur.parse(arguments);
        if (lue)
            return;
        const QStringList inconnues = parseur.unknownOptionNames();
        if (inconnues.isEmpty()) {
            erreur = QStringLiteral("pelumar\u00a0: l'option «\u00a0%1\u00a0» attend une valeur.")
                         .arg(parseur.errorText().section(u'\'', 1, 1));
        } else {
            // Named as it was typed, its dashes included.
            QString tapee = inconnues.front();
            // The parser gives unknown names without dashes. For "--foo=3" the part before "=" is
            // "--foo", which stripped of its dashes equals "foo", so "--foo" is what the message
            // shows.
            for (const QString& a : arguments)
                if (a.startsWith(u'-')
                    && a.section(u'=', 0, 0).remove(QRegularExpression(QStringLiteral("^-+"))) == tapee) {
                    tapee = a.section(u'=', 0, 0);
                    break;
                }
            erreur = QStringLiteral("pelumar\u00a0: option inconnue «\u00a0%1\u00a0».").arg(tapee);
        }
        erreur += QStringLiteral("\nEssayez «\u00a0pelumar --help\u00a0» pour la liste des options.");
    }
};

// A message that arrives while the application object is being made.
struct MessageRetenu {
    QtMsgType type;
    // A copy, because the context's pointer need not outlive the handler's call.
    QByteArray categorie;
    QString texte;
};

std::vector<MessageRetenu>& retenus()
{
    // Made at the first use, so it does not depend on the order in which static objects are built.
    static std::vector<MessageRetenu> liste;
    return liste;
}

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    // Qt aborts once a fatal message's handler returns, so the exit has to happen here. Messages
    // already held back are then lost.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", messageSansAffichage().toLocal8Bit().constData());
        // _Exit does not flush the C streams.
        std::fflush(stderr);
        // Nothing of the half-made application is worth tearing down.
        std::_Exit(1);
    }
    retenus().push_back({type, contexte.category, texte});
}

} // namespace

std::optional<int> optionsSansAffichage(int argc, char** argv)
{
    const LigneDeCommande ligne(argc, argv);
    // A refused option wins over the rest: "--version --foo" prints no version and gives 2.
    if (!ligne.lue) {
        std::fprintf(stderr, "%s\n", ligne.erreur.toLocal8Bit().constData());
        return 2;
    }
    if (ligne.parseur.isSet(ligne.version)) {
        std::printf("Pelumar %s\n", PELUMAR_VERSION);
        return 0;
    }
    if (ligne.parseur.isSet(ligne.aide)) {
        std::fputs(Aide, stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<QString> fichierEnArgument(int argc, char** argv)
{
    // A parsing error is not reported here; that is left to optionsSansAffichage.
    const QStringList fichiers = LigneDeCommande(argc, argv).parseur.positionalArguments();
    for (qsizetype i = 1; i < fichiers.size(); ++i)
        std::fprintf(stderr, "pelumar\u00a0: un seul fichier à la fois\u00a0; «\u00a0%s\u00a0» est laissé de côté.\n",
                     QFile::encodeName(fichiers[i]).constData());
    if (fichiers.isEmpty())
        return std::nullopt;
    return fichiers.front();
}

QString messageSansAffichage()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool parWayland = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("wayland"));
    QString quoi;
    // Wayland is named only if its variable is set and either QT_QPA_PLATFORM asks for it or
    // DISPLAY is empty. With WAYLAND_DISPLAY=wayland-0, DISPLAY=:0 and no QT_QPA_PLATFORM, the
    // message names ":0".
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
    // Lets the destructor call this again after an explicit call without installing the old
    // handler twice.
    if (!active_)
        return;
    active_ = false;
    // Restored before the replay, so that a message logged meanwhile goes straight out instead of
    // into the queue. The exchange empties the queue first, and the loop runs over its own list.
    qInstallMessageHandler(precedent_);
    for (const MessageRetenu& m : std::exchange(retenus(), {})) {
        // File, line and function were not kept, so the replayed context carries the category
        // alone.
        const QMessageLogContext contexte(nullptr, 0, nullptr, m.categorie.constData());
        if (precedent_)
            precedent_(m.type, contexte, m.texte);
        else
            std::fprintf(stderr, "%s\n", qFormatLogMessage(m.type, contexte, m.texte).toLocal8Bit().constData());
    }
}

} // namespace pelumar
