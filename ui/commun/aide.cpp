// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/aide.h"

#include "ui/commun/application.h"
#include "ui/commun/raccourcis.h"
#include "ui/commun/regles.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef PELUMAR_VERSION
#error "PELUMAR_VERSION comes from the build"
#endif

namespace pelumar {

namespace {

// The desktop's default program for PDF files, by xdg-mime; none when
// xdg-utils is missing or names a program that is not installed.
void demanderAXdgMime(QWidget* depuis, std::function<void(bool)> reponse)
{
    // `depuis` is both the parent of the process and the context of its connections: if that
    // window is destroyed first, no answer is delivered to it.
    auto* processus = new QProcess(depuis);
    QObject::connect(processus, &QProcess::finished, depuis,
                     [processus, reponse](int code, QProcess::ExitStatus statut) {
                         // The output is the name of a desktop entry followed by a line end, which
                         // has to go before the name is looked up among the installed
                         // applications.
                         const QString programme = QString::fromLocal8Bit(processus->readAllStandardOutput()).trimmed();
                         processus->deleteLater();
                         // An exit code of 0 is not enough: the output may be empty when no
                         // default is set, or name an entry that is not there.
                         reponse(statut == QProcess::NormalExit && code == 0 && !programme.isEmpty()
                                 && !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, programme).isEmpty());
                     });
    QObject::connect(processus, &QProcess::errorOccurred, depuis, [processus, reponse](QProcess::ProcessError e) {
        // A crash emits finished as well, which answers for it. Only a failed start never reaches
        // finished, so `reponse` is called once either way.
        if (e != QProcess::FailedToStart)
            return;
        processus->deleteLater();
        reponse(false);
    });
    processus->start(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
}

// A window of help, made once for the program and brought to the front
// when asked for again; it goes with the window it was first opened from.
QWidget* montrer(QPointer<QWidget>& fenetre, QWidget* depuis, const std::function<QWidget*(QWidget*)>& faire)
{
    // The pointer turns null by itself when a closed window is deleted, so the next request builds
    // a new one.
    if (!fenetre) {
        fenetre = faire(depuis ? depuis->window() : nullptr);
        // A top-level window does not take its parent's font by default, so it is copied from the
        // window that asked.
        if (depuis)
            fenetre->setFont(depuis->window()->font());
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->setWindowIcon(iconePelumar());
        QWidget* ici = fenetre;
        // The handler ignores which command it was given: from a window of help, it opens the
        // rules with that window as their origin.
        creerRaccourcis(ici, T_Fenetre::Partout, [ici](T_Commande, int) { ouvrirRegles(ici); });
    }
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    return fenetre;
}

QTextBrowser* pageDeTexte(QWidget* proprietaire, const QString& titre, const QSize& taille)
{
    auto* page = new QTextBrowser(proprietaire);
    // With a parent and no window flag, the page would be drawn inside the parent; with it, the
    // page is a window of its own that the parent still owns.
    page->setWindowFlag(Qt::Window);
    page->setWindowTitle(titre + QStringLiteral(" — Pelumar"));
    page->setOpenExternalLinks(true);
    page->resize(taille);
    return page;
}

QString lireRessource(const QString& chemin)
{
    QFile f(chemin);
    // A resource that cannot be opened gives an empty text, not an error.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

T_Bureau& bureau()
{
    // Made at the first call and returned by reference, so functions put in its place stay in use
    // for later calls.
    static T_Bureau leBureau{demanderAXdgMime, [](const QUrl& url) { return QDesktopServices::openUrl(url); }};
    return leBureau;
}

void ouvrirRegles(QWidget* depuis, const QUrl& pdf)
{
    // Without a document on disk the desktop is not asked at all, and the game's own window opens
    // at once.
    if (pdf.isEmpty() || !QFile::exists(pdf.toLocalFile())) {
        montrerFenetreRegles(depuis);
        return;
    }
    // The answer may come after the window has gone; this pointer is then null where a plain one
    // would dangle.
    QPointer<QWidget> origine(depuis);
    bureau().lecteurPdf(depuis, [origine, pdf](bool lecteur) {
        // The document is tried only if a reader was reported, and a failed launch also falls back
        // on the game's window, so the player gets the rules in either case.
        if (!lecteur || !bureau().ouvrir(pdf))
            montrerFenetreRegles(origine);
    });
}

void ouvrirRegles(QWidget* depuis) { ouvrirRegles(depuis, QUrl::fromLocalFile(cheminRegles())); }

QWidget* montrerFenetreRegles(QWidget* depuis)
{
    // Each kind of help window has its own static pointer, so the rules, the shortcuts and the box
    // can be open together, one of each.
    static QPointer<QWidget> fenetre;
    return montrer(fenetre, depuis, [](QWidget* proprietaire) {
        QTextBrowser* page = pageDeTexte(proprietaire, QStringLiteral("Règles"), QSize(760, 820));
        const QString pdf = cheminRegles();
        QString ou = pdf.isEmpty() ? QStringLiteral("Le document PDF de ces règles, regles.pdf, est introuvable\u00a0: "
                                                    "il s'installe avec le jeu dans le dossier share/pelumar.")
                                   : QStringLiteral("Ces règles sont aussi dans le document PDF %1.").arg(pdf);
        // A paragraph of its own in italics above the rules, the path's
        // characters taken as they are.
        ou.replace(QRegularExpression(QStringLiteral("([\\\\`*_\\[\\]<>#])")), QStringLiteral("\\\\1"));
        // By now a path holding mon_jeu reads mon\_jeu, so its underscore is shown and not taken
        // as emphasis. The blank line ends the paragraph; without it the first line of the rules
        // could run on from it.
        page->setMarkdown(QStringLiteral("*%1*\n\n").arg(ou) + lireRessource(QStringLiteral(":/regles/regles.md")));
        return page;
    });
}

QWidget* montrerRaccourcis(QWidget* depuis)
{
    static QPointer<QWidget> fenetre;
    return montrer(fenetre, depuis, [](QWidget* proprietaire) {
        QTextBrowser* page = pageDeTexte(proprietaire, QStringLiteral("Raccourcis clavier"), QSize(620, 760));
        page->setHtml(pageRaccourcis());
        return page;
    });
}

QString texteAPropos()
{
    // The link pelumar:regles is not an address for the desktop: montrerAPropos recognises it and
    // opens the rules itself. Changing it here means changing it there.
    return QStringLiteral(
               "<h2>Pelumar %1</h2>"
               "<p>Un jeu de semailles à deux rangées de neuf trous, à deux ou contre l'ordinateur.</p>"
               "<p>© 2026 Équipe Pelumar. Pelumar est un logiciel libre\u00a0: vous pouvez le redistribuer et le "
               "modifier selon les termes de la licence publique générale GNU (GPL), version\u00a03 ou, à votre "
               "choix, toute version ultérieure. Il est fourni sans aucune garantie. "
               "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">La licence</a></p>"
               "<p>Les règles du jeu, écrites par l'équipe Pelumar, sont dans le document "
               "<a href=\"pelumar:regles\">Règles de Pelumar</a>.</p>"
               "<p><a href=\"https://pelumar.github.io/\">https://pelumar.github.io/</a></p>")
        .arg(QStringLiteral(PELUMAR_VERSION));
}

QWidget* montrerAPropos(QWidget* depuis)
{
    static QPointer<QWidget> fenetre;
    return montrer(fenetre, depuis, [](QWidget* proprietaire) {
        auto* boite = new QDialog(proprietaire); // shown, not run: centred over the window it comes from
        boite->setWindowTitle(QStringLiteral("À propos de Pelumar"));
        auto* texte = new QLabel(texteAPropos(), boite);
        texte->setWordWrap(true);
        texte->setTextInteractionFlags(Qt::TextBrowserInteraction);
        QObject::connect(texte, &QLabel::linkActivated, boite, [boite](const QString& lien) {
            // The label does not open links itself but reports them here, so the rules go through
            // ouvrirRegles, with its fallback, and other links go to the desktop.
            if (lien == QStringLiteral("pelumar:regles"))
                ouvrirRegles(boite);
            else
                bureau().ouvrir(QUrl(lien));
        });
        auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, boite);
        // The Close button has the reject role, hence this signal; close() then brings
        // WA_DeleteOnClose into play, which destroys the box and clears the static pointer.
        QObject::connect(boutons, &QDialogButtonBox::rejected, boite, &QWidget::close);
        auto* tout = new QVBoxLayout(boite);
        auto* icone = new QLabel(boite);
        icone->setPixmap(iconePelumar().pixmap(64, 64));
        tout->addWidget(icone, 0, Qt::AlignHCenter);
        tout->addWidget(texte);
        tout->addWidget(boutons);
        // The height is asked for once the layout holds the icon, the text and the buttons, so
        // that the hint counts them all.
        boite->resize(460, boite->sizeHint().height());
        return boite;
    });
}

} // namespace pelumar
