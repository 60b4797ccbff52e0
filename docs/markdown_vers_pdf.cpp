// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// pelumar_regles_pdf: turns the rules, written in Markdown, into the A4 PDF that
// the help button "Aide ?" opens.
//
//     pelumar_regles_pdf ENTREE.md SORTIE.pdf
//
// Qt's Markdown reader does the parsing; this tool only gives the document a
// look (fonts, colours of the board, tables, framed figures) and lays it out on
// pages itself, so that a heading never ends a page, a figure or a table is
// never cut in two, and every page carries a French footer.

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The colours of the board window, so that the booklet looks like the game.
const QColor Bordeaux(128, 0, 0);
const QColor Encre(35, 35, 35);
const QColor FondFigure(255, 250, 232);
const QColor BordFigure(200, 170, 110);
const QColor FondEntete(245, 232, 200);
const QColor FondEncadre(255, 244, 214);
const QColor Filet(150, 150, 150);

const QStringList PolicesTexte{QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")};
const QStringList PolicesFigure{QStringLiteral("DejaVu Sans Mono")};
constexpr qreal TailleTexte = 10.5; // points
constexpr qreal TailleFigure = 9.5; // points: 80 columns fit between the margins

// A4 and its margins, in millimetres; the footer takes the bottom of the text area.
const QMarginsF Marges(20, 18, 20, 12);
constexpr qreal HauteurPied = 12;
constexpr qreal LargeurA4 = 210;
constexpr qreal HauteurA4 = 297;

// Qt takes the lengths of the text layout (margins, indents) in pixels of a 96 dpi screen.
constexpr qreal pixels(qreal mm) { return mm / 25.4 * 96; }

void erreur(const QString& message) { std::fprintf(stderr, "pelumar_regles_pdf : %s\n", qPrintable(message)); }

std::optional<QString> lireUtf8(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur(QStringLiteral("impossible de lire %1 (%2)").arg(chemin, fichier.errorString()));
        return std::nullopt;
    }
    // A file saved in Latin-1 would silently print "RÃ¨gles": refuse it instead.
    QStringDecoder decodeur(QStringDecoder::Utf8);
    QString texte = decodeur(fichier.readAll());
    if (decodeur.hasError()) {
        erreur(QStringLiteral("%1 n'est pas en UTF-8").arg(chemin));
        return std::nullopt;
    }
    return texte;
}

bool estFigure(const QTextBlock& bloc)
{
    return bloc.isValid() && bloc.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

bool estCitation(const QTextBlock& bloc)
{
    return bloc.isValid() && bloc.blockFormat().hasProperty(QTextFormat::BlockQuoteLevel);
}

// Inside one of the boxes that encadrer() makes.
bool estEncadre(const QTextBlock& bloc)
{
    if (!bloc.isValid())
        return false;
    QTextFrame* cadre = bloc.document()->frameAt(bloc.position());
    return cadre != bloc.document()->rootFrame() && !qobject_cast<QTextTable*>(cadre);
}

// The empty line that Qt keeps before and after a box: it must take no room.
bool estBordDeCadre(const QTextBlock& bloc)
{
    return bloc.text().isEmpty() && !estFigure(bloc) && !estEncadre(bloc)
           && (estEncadre(bloc.next()) || estEncadre(bloc.previous()));
}

// A "> " paragraph is an example or a warning for the player: it goes in a
// light box with a coloured edge on the left.
void encadrer(QTextDocument& doc)
{
    std::vector<std::pair<int, int>> encadres; // first and last character of each run of quote blocks
    for (QTextBlock bloc = doc.begin(); bloc.isValid(); bloc = bloc.next())
        if (estCitation(bloc) && !estCitation(bloc.previous())) {
            QTextBlock dernier = bloc;
            while (estCitation(dernier.next()))
                dernier = dernier.next();
            encadres.emplace_back(bloc.position(), dernier.position() + dernier.length() - 1);
        }
    QTextFrameFormat cadre;
    cadre.setBackground(FondEncadre);
    cadre.setBorder(0.75);
    cadre.setBorderBrush(BordFigure);
    cadre.setPadding(8);
    cadre.setLeftMargin(0);
    cadre.setTopMargin(4);
    cadre.setBottomMargin(12);
    // From the end, so that the positions still to come stay valid.
    for (auto it = encadres.rbegin(); it != encadres.rend(); ++it) {
        QTextCursor curseur(&doc);
        curseur.setPosition(it->first);
        curseur.setPosition(it->second, QTextCursor::KeepAnchor);
        curseur.insertFrame(cadre);
    }
}

QFont policeFigure()
{
    QFont police(PolicesFigure.first());
    police.setFamilies(PolicesFigure);
    police.setPointSizeF(TailleFigure);
    police.setHintingPreference(QFont::PreferNoHinting);
    return police;
}

// A figure is drawn in a box as wide as its longest line, centred on the page.
qreal margeFigure(const QTextBlock& bloc)
{
    QTextBlock premier = bloc;
    while (estFigure(premier.previous()))
        premier = premier.previous();
    const QFontMetricsF mesure(policeFigure());
    qreal largeur = 0;
    for (QTextBlock ligne = premier; estFigure(ligne); ligne = ligne.next())
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne.text()));
    const qreal disponible = pixels(LargeurA4 - Marges.left() - Marges.right());
    return std::max<qreal>(0, (disponible - largeur) / 2 - pixels(5));
}

void mettreEnForme(QTextDocument& doc)
{
    for (QTextBlock bloc = doc.begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextCursor curseur(bloc);
        curseur.select(QTextCursor::BlockUnderCursor);
        // BlockUnderCursor also takes the separator before the block; keep the selection inside it.
        curseur.setPosition(bloc.position());
        curseur.setPosition(bloc.position() + bloc.length() - 1, QTextCursor::KeepAnchor);

        QTextBlockFormat format = bloc.blockFormat();
        QTextCharFormat caracteres;
        const int niveau = format.headingLevel();

        if (niveau == 1) {
            caracteres.setFontPointSize(24);
            caracteres.setForeground(Bordeaux);
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(0);
            format.setBottomMargin(14);
        } else if (niveau == 2) {
            caracteres.setFontPointSize(15.5);
            caracteres.setForeground(Bordeaux);
            format.setTopMargin(20);
            format.setBottomMargin(6);
        } else if (niveau >= 3) {
            caracteres.setFontPointSize(12);
            caracteres.setForeground(Encre);
            format.setTopMargin(12);
            format.setBottomMargin(4);
        } else if (estFigure(bloc)) {
            caracteres.setFontFamilies(PolicesFigure);
            caracteres.setFontPointSize(TailleFigure);
            caracteres.setForeground(Encre);
            // Each line of a fence is a block of its own: no gap between them,
            // so that the box-drawing strokes join up.
            format.setBackground(FondFigure);
            format.setLineHeight(96, QTextBlockFormat::ProportionalHeight);
            const qreal marge = margeFigure(bloc);
            format.setLeftMargin(marge);
            format.setRightMargin(marge);
            format.setTextIndent(pixels(5));
            format.setTopMargin(estFigure(bloc.previous()) ? 0 : 8);
            format.setBottomMargin(estFigure(bloc.next()) ? 0 : 12);
            format.setNonBreakableLines(true);
        } else if (estBordDeCadre(bloc)) {
            format.setTopMargin(0);
            format.setBottomMargin(0);
            format.setLineHeight(0, QTextBlockFormat::FixedHeight);
        } else if (estEncadre(bloc)) {
            // The box around it (encadrer) gives the room.
            format.setLeftMargin(0);
            format.setRightMargin(0);
            format.setTopMargin(0);
            format.setBottomMargin(estEncadre(bloc.next()) ? 6 : 0);
            format.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
        } else {
            format.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
            format.setTopMargin(0);
            format.setBottomMargin(bloc.textList() ? 3 : 7);
        }
        curseur.setBlockFormat(format);
        if (caracteres.propertyCount() > 0)
            curseur.mergeCharFormat(caracteres);
    }

    for (QTextFrame* cadre : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(cadre);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.75);
        format.setBorderBrush(Filet);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(5);
        format.setHeaderRowCount(1);
        format.setTopMargin(4);
        format.setBottomMargin(12);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        for (int colonne = 0; colonne < table->columns(); ++colonne) {
            QTextTableCell entete = table->cellAt(0, colonne);
            QTextCharFormat fond = entete.format();
            fond.setBackground(FondEntete);
            entete.setFormat(fond);
        }
        for (int ligne = 0; ligne < table->rows(); ++ligne)
            for (int colonne = 0; colonne < table->columns(); ++colonne)
                for (auto it = table->cellAt(ligne, colonne).begin(); !it.atEnd(); ++it) {
                    QTextCursor curseur(it.currentBlock());
                    QTextBlockFormat format = it.currentBlock().blockFormat();
                    format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
                    format.setBottomMargin(0);
                    curseur.setBlockFormat(format);
                }
    }
}

// One top-level piece of the document, as the page layout sees it.
struct Morceau {
    QTextBlock bloc;             // invalid for a table
    QTextFrame* cadre = nullptr; // the table, else null
    bool titre = false;          // a heading, or a paragraph ending with ':' that announces what follows
    bool insecable = false;      // a figure, a table or a box: all on one page
    QTextList* liste = nullptr;  // the items of a list are one piece
    QRectF rect;
};

std::vector<Morceau> morceaux(QTextDocument& doc, qreal hauteurPage)
{
    QAbstractTextDocumentLayout* mise = doc.documentLayout();
    std::vector<Morceau> liste;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        Morceau m;
        if (QTextFrame* cadre = it.currentFrame()) {
            m.cadre = cadre;
            m.insecable = true;
            m.rect = mise->frameBoundingRect(cadre);
        } else {
            m.bloc = it.currentBlock();
            m.titre = m.bloc.blockFormat().headingLevel() > 0 || m.bloc.text().trimmed().endsWith(u':');
            m.rect = mise->blockBoundingRect(m.bloc);
            // Consecutive lines of one figure travel together.
            if (estFigure(m.bloc) && !liste.empty() && liste.back().bloc.isValid() && estFigure(liste.back().bloc)) {
                liste.back().rect = liste.back().rect.united(m.rect);
                continue;
            }
            m.liste = m.bloc.textList();
            if (m.liste && !liste.empty() && liste.back().liste == m.liste) {
                liste.back().rect = liste.back().rect.united(m.rect);
                continue;
            }
            m.insecable = estFigure(m.bloc);
        }
        liste.push_back(m);
    }
    // A short list reads better on one page; a long one may run on.
    for (Morceau& m : liste)
        if (m.liste)
            m.insecable = m.rect.height() < hauteurPage / 3;
    return liste;
}

void sautAvant(Morceau& m)
{
    if (m.cadre) {
        QTextFrameFormat format = m.cadre->frameFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m.cadre->setFrameFormat(format);
    } else {
        QTextCursor curseur(m.bloc);
        QTextBlockFormat format = m.bloc.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        curseur.setBlockFormat(format);
    }
}

// Qt moves whole lines to the next page but knows neither "keep with next"
// nor "keep together": add page breaks, first problem first, until none is left.
void eviterLesCoupures(QTextDocument& doc, qreal hauteurPage, qreal interligne)
{
    const auto page = [&](qreal y) { return static_cast<int>(y / hauteurPage); };
    for (int essai = 0; essai < 100; ++essai) {
        std::vector<Morceau> liste = morceaux(doc, hauteurPage);
        bool deplace = false;
        for (std::size_t i = 0; i < liste.size() && !deplace; ++i) {
            const Morceau& m = liste[i];
            qreal fin = m.rect.bottom() - 1;
            if (m.titre && i + 1 < liste.size())
                fin = std::min(liste[i + 1].rect.bottom(), m.rect.bottom() + 3 * interligne) - 1;
            else if (!m.insecable || m.rect.height() >= hauteurPage)
                continue;
            if (page(m.rect.top()) == page(fin))
                continue;
            // Take the heading that announces this piece along with it.
            std::size_t cible = i;
            while (cible > 0 && liste[cible - 1].titre)
                --cible;
            // Already at the top of a page: nothing better to do.
            if (cible > 0 && page(liste[cible - 1].rect.bottom() - 1) < page(liste[cible].rect.top()))
                continue;
            sautAvant(liste[cible]);
            deplace = true;
        }
        if (!deplace)
            return;
    }
}

QString titreDuDocument(const QTextDocument& doc, const QString& chemin)
{
    for (QTextBlock bloc = doc.begin(); bloc.isValid(); bloc = bloc.next())
        if (bloc.blockFormat().headingLevel() == 1)
            return bloc.text();
    return QFileInfo(chemin).completeBaseName();
}

bool ecrirePdf(QTextDocument& doc, const QString& titre, const QString& chemin)
{
    // Write beside the target and rename at the end: a failed run never
    // leaves a truncated regles.pdf that the build would take for up to date.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        erreur(QStringLiteral("impossible d'écrire %1 (%2)").arg(chemin, fichier.errorString()));
        return false;
    }
    {
        QPdfWriter pdf(&fichier);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Pelumar"));
        pdf.setResolution(600);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Marges, QPageLayout::Millimeter));

        // The text is laid out in pixels of a 96 dpi screen, the unit of every
        // length in its formats (Qt would scale only some of them to the
        // writer), and the painter scales the pages up to the writer.
        doc.setDocumentMargin(0);
        const qreal mm = pdf.resolution() / 25.4;
        const qreal echelle = pdf.resolution() / 96.0;
        const QSizeF corps(pdf.width() / echelle, pixels(HauteurA4 - Marges.top() - Marges.bottom() - HauteurPied));
        doc.setPageSize(corps);
        eviterLesCoupures(doc, corps.height(), QFontMetricsF(doc.defaultFont()).lineSpacing());

        const int pages = doc.pageCount();
        QPainter peintre;
        if (!peintre.begin(&pdf)) {
            erreur(QStringLiteral("impossible de créer le PDF %1").arg(chemin));
            return false;
        }
        QFont pied(PolicesTexte.first(), 8.5);
        pied.setFamilies(PolicesTexte);
        for (int p = 0; p < pages; ++p) {
            if (p > 0)
                pdf.newPage();
            peintre.save();
            peintre.scale(echelle, echelle);
            peintre.translate(0, -p * corps.height());
            doc.drawContents(&peintre, QRectF(QPointF(0, p * corps.height()), corps));
            peintre.restore();

            // The footer is drawn in the writer's own units.
            const qreal largeur = pdf.width();
            const qreal yFilet = corps.height() * echelle + 4 * mm;
            peintre.setPen(QPen(BordFigure, 0.3 * mm));
            peintre.drawLine(QPointF(0, yFilet), QPointF(largeur, yFilet));
            peintre.setFont(QFont(pied, &pdf));
            peintre.setPen(Filet.darker(130));
            const QRectF ligne(0, yFilet + 1.5 * mm, largeur, 6 * mm);
            peintre.drawText(ligne, Qt::AlignLeft | Qt::AlignTop, titre);
            peintre.drawText(ligne, Qt::AlignRight | Qt::AlignTop,
                             QStringLiteral("page %1 sur %2").arg(p + 1).arg(pages));
        }
        if (!peintre.end()) {
            erreur(QStringLiteral("impossible de terminer le PDF %1").arg(chemin));
            return false;
        }
    }
    if (!fichier.commit()) {
        erreur(QStringLiteral("impossible d'écrire %1 (%2)").arg(chemin, fichier.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage : pelumar_regles_pdf ENTREE.md SORTIE.pdf\n");
        return 2;
    }
    const QString entree = arguments.at(1);
    const QString sortie = arguments.at(2);

    const std::optional<QString> markdown = lireUtf8(entree);
    if (!markdown)
        return 1;

    QTextDocument doc;
    QFont texte(PolicesTexte.first(), 1);
    texte.setFamilies(PolicesTexte);
    texte.setPointSizeF(TailleTexte);
    // Measured on a 96 dpi screen, printed at 600 dpi: use the fonts' own metrics.
    texte.setHintingPreference(QFont::PreferNoHinting);
    // Without ligatures: text copied or searched in the PDF reads "fin", not "ﬁn".
    texte.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(texte);
    doc.setMarkdown(*markdown, QTextDocument::MarkdownDialectGitHub);
    if (doc.isEmpty()) {
        erreur(QStringLiteral("%1 est vide").arg(entree));
        return 1;
    }
    encadrer(doc);
    mettreEnForme(doc);

    return ecrirePdf(doc, titreDuDocument(doc, entree), sortie) ? 0 : 1;
}
