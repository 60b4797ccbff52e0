// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis window shows of its study: the list, the curve, the
// summaries, the position under study with its best line, how far the
// analysis has gone, the title.
#include "ui/analyse/fenetre_analyse.h"

#include "jeu/enregistrement/typographie.h"
#include "ui/analyse/courbe_partie.h"
#include "ui/commun/liste_coups.h"
#include "ui/commun/peintre.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/verdict.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace pelumar {

namespace {

// Fills the window's widgets from the study in `etude_`, the position in `selection_` and the
// state of `analyseFond_`. `remplirListe` rebuilds every row for a loaded game; after that a new
// result needs only `majLigne` for its moves, then the curve, the summaries and the progress.
// Positions count the moves played, so position p is row p of the list and ply p of the curve, and
// the move that led there has index p - 1. Values are shown for player 1 throughout, while losses
// belong to the player who moved.
QString signe(int32_t v) { return QString::fromStdString(nombreSigne(v)); }

QString texteGraines(double n, int decimales) { return QString::fromStdString(graines(n, decimales)); }

const QColor FondErreur{255, 225, 225};

} // namespace

QString T_FenetreAnalyse::nomDuCamp(int32_t joueur) const
{
    // Any number other than 1 is taken for player 2.
    const T_Camp& camp = joueur == 1 ? etude_.partie().joueur1 : etude_.partie().joueur2;
    return camp.ordinateur ? QStringLiteral("Joueur %1 (ordinateur)").arg(joueur)
                           : QStringLiteral("Joueur %1").arg(joueur);
}

// "au joueur 1 (ordinateur) de jouer", after where the position is.
QString T_FenetreAnalyse::auTrait(int32_t joueur) const
{
    // Only the capital is replaced, on the temporary string: "Joueur 2 (ordinateur)" gives "au
    // joueur 2 (ordinateur) de jouer".
    return QStringLiteral("au %1 de jouer").arg(nomDuCamp(joueur).replace(0, 1, QLatin1Char('j')));
}

// In the list, where room is short.
QString T_FenetreAnalyse::nomCourt(int32_t joueur) const
{
    const T_Camp& camp = joueur == 1 ? etude_.partie().joueur1 : etude_.partie().joueur2;
    return camp.ordinateur ? QStringLiteral("J%1 (ordinateur)").arg(joueur) : QStringLiteral("J%1").arg(joueur);
}

void T_FenetreAnalyse::remplirListe()
{
    // Clearing and refilling can change the current row; with the signals blocked, nobody hears of
    // it as a choice of position.
    const QSignalBlocker silence(liste);
    liste->clear();
    // The start position takes row 0, which puts move k in row k + 1: `majLigne` and `majPosition`
    // both count on it.
    auto* depart = new QTreeWidgetItem(liste);
    depart->setText(ColNumero, QStringLiteral("0"));
    depart->setText(ColEffet, QStringLiteral("Position de départ"));
    depart->setText(ColKazans, texteKazans(etude_.plateau(0)));
    int numero = 0;
    for (const T_CoupNote& c : etude_.coups())
        ajouterCoup(liste, ++numero, nomCourt(c.joueur), c)->setToolTip(ColJoueur, nomDuCamp(c.joueur));
    // The old items took their alignment with them when cleared, so it is set again on every new
    // row, the start position's included.
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem* ligne = liste->topLevelItem(i);
        ligne->setTextAlignment(ColNumero, Qt::AlignRight | Qt::AlignVCenter);
        for (int col : {ColTrou, ColValeur, ColPerte, ColMeilleur})
            ligne->setTextAlignment(col, Qt::AlignCenter);
    }
    // The study may already hold results for some of these moves: they show at once, and the
    // others get empty cells.
    for (size_t k = 0; k < etude_.nbCoups(); ++k)
        majLigne(k);
    majCourbe();
    majResumes();
}

namespace {

// The judge's verdict on a move, for player 1.
T_Verdict pourJ1(const T_JugementCoup& j)
{
    // The verdict is the mover's, so player 2's changes sign: 30 for player 2 is shown as −30.
    // This is a copy, and the proof flag keeps its meaning either way.
    T_Verdict v = j.joue;
    if (j.joueur == 2)
        v.valeur = -v.valeur;
    return v;
}

} // namespace

void T_FenetreAnalyse::majLigne(size_t coup)
{
    // Move 0 is in row 1, below the start position. An index past the last row gives null, and
    // nothing is done.
    QTreeWidgetItem* ligne = liste->topLevelItem(int(coup) + 1);
    if (!ligne)
        return;
    if (etude_.parJuge())
        return majLigneJuge(coup, ligne);
    // Empty until the move is analysed at the current depth. Each cell is written in both cases,
    // so that a change of depth also wipes what the former one showed.
    const auto& a = etude_.analyse(coup);
    ligne->setText(ColValeur, a ? signe(a->valeurJ1) : QString());
    // `majLigneJuge` may have left its note on the opening book here.
    ligne->setToolTip(ColValeur, QString());
    ligne->setText(ColPerte, a ? QString::number(a->perte) : QString());
    ligne->setText(ColMeilleur, a ? QString::number(a->meilleurTrou) : QString());
    const bool erreur = etude_.erreur(coup);
    // Starting from the list's own font drops the bold of a row that is no longer a mistake; the
    // empty brushes below likewise bring back the default colours.
    QFont f = liste->font();
    f.setBold(erreur);
    ligne->setFont(ColPerte, f);
    ligne->setForeground(ColPerte, erreur ? QBrush(couleurs::rouge.darker(120)) : QBrush());
    for (int col = 0; col < NbColonnes; ++col)
        ligne->setBackground(col, erreur ? QBrush(FondErreur) : QBrush());
    // The text reads `a` as soon as `erreur` is set: this relies on the study calling a move a
    // mistake only when it has its analysis.
    ligne->setToolTip(ColPerte, erreur ? QStringLiteral("Erreur\u00a0: %1 de moins que le trou %2")
                                             .arg(texteGraines(a->perte, 0), QString::number(a->meilleurTrou))
                                       : QString());
}

// A mistake (a firm loss) in red; a loss as large that the judge does not
// hold firmly in grey, never red.
void T_FenetreAnalyse::majLigneJuge(size_t coup, QTreeWidgetItem* ligne)
{
    const auto& j = etude_.jugement(coup);
    // Decides how the loss is written: a whole number of seeds when both the move played and the
    // best one are proved, one decimal otherwise.
    const bool deuxProuvees = j && j->joue.prouvee && j->meilleur.prouvee;
    // A value from the opening book says so.
    const bool repertoire = j && j->jugement.duLivre;
    ligne->setText(ColValeur, !j           ? QString()
                              : repertoire ? texteVerdict(pourJ1(*j)) + QStringLiteral(" (répertoire)")
                                           : texteVerdict(pourJ1(*j)));
    ligne->setToolTip(ColValeur, repertoire ? QStringLiteral("Valeur du répertoire d'ouvertures\u00a0: une position "
                                                             "jugée longuement à l'avance")
                                            : QString());
    // The judge's losses are in tenths of a seed: 30 between two proved values reads "3", while 25
    // with either one unproved reads "2,5", with the French comma.
    ligne->setText(ColPerte, !j             ? QString()
                             : deuxProuvees ? QString::number(std::lround(j->perte / 10.0))
                                            : QLocale(QLocale::French).toString(j->perte / 10.0, 'f', 1));
    ligne->setText(ColMeilleur, j ? QString::number(j->meilleurTrou) : QString());
    // A move not judged yet is neither. Wherever both flags are read below, the mistake is tested
    // first and wins.
    const bool erreur = j && j->erreur;
    const bool douteux = j && j->douteux;
    QFont f = liste->font();
    f.setBold(erreur);
    ligne->setFont(ColPerte, f);
    ligne->setForeground(ColPerte, erreur    ? QBrush(couleurs::rouge.darker(120))
                                   : douteux ? QBrush(Qt::gray)
                                             : QBrush());
    // Only a mistake colours the whole row; an uncertain loss greys its own cell and leaves the
    // background alone.
    for (int col = 0; col < NbColonnes; ++col)
        ligne->setBackground(col, erreur ? QBrush(FondErreur) : QBrush());
    ligne->setToolTip(ColPerte,
                      erreur ? QStringLiteral("Erreur\u00a0: %1 de moins que le trou %2")
                                   .arg(texteGraines(j->perte / 10.0, 1), QString::number(j->meilleurTrou))
                      : douteux ? QStringLiteral("Perte incertaine\u00a0: le juge ne tient pas ces valeurs fermement")
                                : QString());
}

void T_FenetreAnalyse::majCourbe()
{
    // The first point, all defaults, is the start position: stores level, no value, no mistake. A
    // game of 40 moves thus gives 41 points, and move k fills point k + 1.
    std::vector<T_PointCourbe> points{T_PointCourbe{}};
    for (size_t k = 0; k < etude_.nbCoups(); ++k) {
        const T_CoupNote& c = etude_.coups()[k];
        std::optional<int32_t> valeur;
        if (etude_.parJuge()) {
            // A point holds whole seeds, so the judge's value is rounded once converted: 2.6 seeds
            // are drawn at 3.
            if (const auto& j = etude_.jugement(k))
                valeur = int32_t(std::lround(enGraines(j->valeurJ1)));
        } else if (const auto& a = etude_.analyse(k)) {
            valeur = a->valeurJ1;
        }
        // The difference of the stores comes from the board alone, so this point is there before
        // any analysis; an empty `valeur` leaves a gap in the value line.
        points.push_back({c.apres.GrainsJ1 - c.apres.GrainsJ2, valeur, etude_.erreur(k)});
    }
    courbe->montrer(std::move(points));
}

// The judge's summary also counts the losses it does not hold firmly; the
// exact analysis says when the game has no move at all.
void T_FenetreAnalyse::majResumes()
{
    for (int32_t joueur : {1, 2}) {
        const bool juge = etude_.parJuge();
        T_BilanJuge r;
        if (juge) {
            r = etude_.bilanJuge(joueur);
        } else {
            const T_Bilan b = etude_.bilan(joueur);
            // Exact losses are in whole seeds and are brought to the judge's tenths, 12 seeds
            // becoming 120, so that one text serves both. The last 0 is the uncertain losses,
            // which an exact analysis does not have.
            r = {b.coups, b.perte * 10, b.erreurs, 0};
        }
        QString texte = nomDuCamp(joueur) + QStringLiteral("\u00a0: ");
        // Both empty cases are dealt with before the average, which means nothing over zero moves.
        if (!juge && etude_.nbCoups() == 0)
            texte += QStringLiteral("la partie n'a aucun coup");
        else if (r.coups == 0)
            texte += QStringLiteral("pas encore de coup analysé");
        else
            texte += QStringLiteral("perte moyenne %1 par coup, %2 %3")
                         .arg(texteGraines(r.perteMoyenne(), 1))
                         .arg(r.erreurs)
                         .arg(r.erreurs > 1 ? QStringLiteral("erreurs") : QStringLiteral("erreur"));
        // Reached only with the judge, since the exact summary is given 0 above. As for the
        // mistakes, French keeps the singular up to 1.
        if (r.douteux > 0)
            texte +=
                QStringLiteral(" (%1 %2)")
                    .arg(r.douteux)
                    .arg(r.douteux > 1 ? QStringLiteral("pertes incertaines") : QStringLiteral("perte incertaine"));
        (joueur == 1 ? resumeJ1 : resumeJ2)->setText(texte);
    }
}

void T_FenetreAnalyse::majPosition()
{
    const size_t p = selection_;
    const size_t n = etude_.nbCoups();
    // 0 when nobody is to move, which is how the rest of this method knows that the game is over.
    const int32_t aJouer = etude_.trait(p);
    // Null while the line is not known, which is not the same as a known line without any hole:
    // both are tested before the first hole is read.
    const std::vector<int32_t>* variante = etude_.suite(p);
    // The judgement of the move that led here, at p - 1; the start position has none, nor has the
    // exact mode. The conditional yields a temporary, which the const reference keeps alive to the
    // end of the method.
    const auto& jugement = p > 0 && etude_.parJuge() ? etude_.jugement(p - 1) : std::optional<T_JugementCoup>();
    // These three buttons are set before the early return, so they stay right while the board is
    // held; the labels, the curve and the list wait until it is free.
    boutonReessayer->setEnabled(jugement && jugement->erreur);
    boutonReessayer->setChecked(essai_.has_value());
    boutonVoirLigne->setEnabled(aJouer != 0 && variante && !variante->empty());
    // A move tried again or a line sown holds the board until it ends.
    if (essai_ || ligneEnCours())
        return;
    // The last argument is the first hole of the best line, or 0 when there is none to point at.
    plateau->montrer(etude_.plateau(p), {etude_.colonneCPU(p), etude_.joueurCPU(), etude_.contreLOrdinateur() ? 1 : 2},
                     aJouer, variante && !variante->empty() ? variante->front() : 0);

    // Index p - 1 is read only once p is known not to be 0: after 12 moves of 40, the player and
    // the hole come from `coups()[11]`.
    const QString ou = p == 0 ? QStringLiteral("Position de départ")
                              : QStringLiteral("Après le coup %1 sur %2 (joueur %3, trou %4)")
                                    .arg(p)
                                    .arg(n)
                                    .arg(etude_.coups()[p - 1].joueur)
                                    .arg(etude_.coups()[p - 1].trou);
    const T_TableauJeu& jeu = etude_.plateau(p);
    // A player to move comes before any outcome. `resultat`, declared in the second condition, is
    // still in scope in the last branch, where the winner's store is named first: 30 to 50 reads
    // "victoire du joueur 2, 50 à 30".
    QString qui;
    if (aJouer != 0)
        qui = auTrait(aJouer);
    else if (const T_Resultat resultat = resultatDesKazans(jeu); resultat == T_Resultat::Nulle)
        qui = QStringLiteral("partie nulle, %1 à %2").arg(jeu.GrainsJ1).arg(jeu.GrainsJ2);
    else
        qui = QStringLiteral("victoire du joueur %1, %2 à %3")
                  .arg(resultat == T_Resultat::VictoireJ1 ? 1 : 2)
                  .arg(std::max(jeu.GrainsJ1, jeu.GrainsJ2))
                  .arg(std::min(jeu.GrainsJ1, jeu.GrainsJ2));
    trait->setText(ou + QStringLiteral(" · ") + qui);

    // The best line from here: the analysis of the move played from here.
    QString ligne;
    // The last position is tested first: no move was played from it, so no line is announced
    // there, even if a player could still move.
    if (p == n)
        ligne = aJouer == 0 ? QStringLiteral("La partie est finie.") : QStringLiteral("La partie s'arrête ici.");
    else if (!variante)
        ligne = arreteeParLUtilisateur_ ? QStringLiteral("Meilleure suite\u00a0: analyse arrêtée.")
                                        : QStringLiteral("Meilleure suite\u00a0: recherche en cours…");
    else {
        // A shorter line is read to its own end only: five holes give five numbers and no
        // ellipsis.
        QStringList trous;
        for (size_t k = 0; k < std::min<size_t>(variante->size(), 8); ++k)
            trous << QString::number((*variante)[k]);
        // Eight holes: the line goes on beyond them.
        ligne = QStringLiteral("Meilleure suite pour le joueur %1\u00a0: %2%3")
                    .arg(aJouer)
                    .arg(trous.join(QStringLiteral(" → ")))
                    .arg(variante->size() >= 8 ? QStringLiteral(" …") : QString());
    }
    suite->setText(ligne);
    // Why the move that led here is worth what the judge says.
    raison->setText(jugement && !jugement->pourquoi.empty()
                        ? QStringLiteral("Pourquoi le trou %1 au coup n°\u00a0%2\u00A0? «\u00a0%3\u00a0»")
                              .arg(etude_.partie().trous[p - 1])
                              .arg(p)
                              .arg(QString::fromStdString(jugement->pourquoi))
                        : QString());
    // Depends on the mode and not on the text: under the judge the label keeps its place even when
    // it has nothing to say.
    raison->setVisible(etude_.parJuge());

    boutonDebut->setEnabled(p > 0);
    boutonPrecedent->setEnabled(p > 0);
    boutonSuivant->setEnabled(p < n);
    boutonFin->setEnabled(p < n);
    // `jouerDIci` is empty until someone provides it; `jouerDepuisLaSelection` makes the same two
    // tests before calling it.
    boutonJouerDIci->setEnabled(aJouer != 0 && jouerDIci);
    courbe->selectionner(int(p));
    // The list follows `selection_` silently: announced, the change of row could come back as a
    // new choice and end up here again.
    if (QTreeWidgetItem* item = liste->topLevelItem(int(p)); item && liste->currentItem() != item) {
        const QSignalBlocker silence(liste);
        liste->setCurrentItem(item);
    }
    // Done even when the row was current already, since it may be out of sight.
    if (QTreeWidgetItem* item = liste->topLevelItem(int(p)))
        liste->scrollToItem(item);
}

void T_FenetreAnalyse::majProgression()
{
    const int n = int(etude_.nbCoups());
    const int faits = int(etude_.nbAnalyses());
    // A range from 0 to 0 would make Qt show a busy bar, hence at least 1; a game without moves
    // then shows a full one.
    progression->setRange(0, std::max(n, 1));
    progression->setValue(n == 0 ? 1 : faits);
    progression->setFormat(QStringLiteral("%1 %2 sur %3").arg(faits).arg(faits > 1 ? "coups" : "coup").arg(n));
    const bool enCours = analyseFond_.enCours();
    // "Reprendre" is offered only when nothing is under way and moves are missing, say 12 done of
    // 40. Once all are done the button reads "Arrêter" again, but disabled.
    boutonArreter->setText(enCours || faits == n ? QStringLiteral("Arrêter") : QStringLiteral("Reprendre"));
    boutonArreter->setEnabled(enCours || faits < n);
    const QString reglage = etude_.parJuge() ? QStringLiteral("par le juge, %1 par coup").arg(temps->currentText())
                                             : QStringLiteral("à la profondeur exacte %1").arg(etude_.profondeur());
    // This replaces whatever `etat` said before, such as the notice of a saved file. A game
    // without moves counts as finished, hence its own text in that branch.
    if (enCours)
        etat->setText(QStringLiteral("Analyse %1…").arg(reglage));
    else if (faits == n)
        etat->setText(n == 0 ? QStringLiteral("Aucun coup à analyser.")
                             : QStringLiteral("Analyse terminée %1.").arg(reglage));
    else
        etat->setText(QStringLiteral("Analyse arrêtée."));
}

void T_FenetreAnalyse::majTitre()
{
    // A game that has no file, just played or pasted, has an empty path and is simply called
    // "Analyse".
    const QString nom = chemin_.isEmpty() ? QStringLiteral("Analyse") : QFileInfo(chemin_).fileName() + " — Analyse";
    setWindowTitle(nom + QStringLiteral(" — Pelumar"));
}

} // namespace pelumar

namespace pelumar {

// The menu names each earlier game by its length, its outcome and its file.
void T_FenetreAnalyse::majPrecedentes()
{
    QMenu* menu = boutonPrecedente->menu();
    menu->clear();
    const auto& entrees = etudiees_.entrees();
    // Starts at 1: entry 0 stands for the game under study, which is no use to go back to.
    for (size_t k = 1; k < entrees.size(); ++k) {
        const T_PartiesEtudiees::Entree& e = entrees[k];
        QString issue;
        // The outcome is worked out by replaying the holes, for each entry and at each rebuild of
        // the menu. There is no default case: an outcome added to the type would leave `issue`
        // empty until it is handled here.
        switch (resultatPartie(rejouerPartie(e.partie.trous))) {
        case T_Resultat::VictoireJ1:
            issue = QStringLiteral("victoire du joueur 1");
            break;
        case T_Resultat::VictoireJ2:
            issue = QStringLiteral("victoire du joueur 2");
            break;
        case T_Resultat::Nulle:
            issue = QStringLiteral("partie nulle");
            break;
        case T_Resultat::EnCours:
            issue = QStringLiteral("inachevée");
            break;
        }
        QString texte = QStringLiteral("%1 %2, %3")
                            .arg(e.partie.trous.size())
                            .arg(e.partie.trous.size() > 1 ? QStringLiteral("coups") : QStringLiteral("coup"), issue);
        if (!e.chemin.empty())
            texte += QStringLiteral(" — ") + QFileInfo(QString::fromStdString(e.chemin)).fileName();
        // Queued: studying the game rebuilds this menu, the action included.
        menu->addAction(texte, this, [this, k] {
            // `k` is the index at the time the menu was built; `revenirA` checks it again against
            // the list when the queued call runs.
            QMetaObject::invokeMethod(
                this, [this, k] { revenirA(k); }, Qt::QueuedConnection);
        });
    }
    // With a single entry the menu is empty, so the button is disabled.
    boutonPrecedente->setEnabled(entrees.size() > 1);
}

} // namespace pelumar
