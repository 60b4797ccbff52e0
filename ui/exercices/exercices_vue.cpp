// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Exercices" window's controls, keys and texts: the board, what is
// asked, the line and its gain or the solution, the explanation, the
// ratings, and "Indice", "Réessayer", "Suivant" below.
#include "jeu/analyse/pourquoi.h"
#include "ui/commun/aide.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/raccourcis.h"
#include "ui/exercices/fenetre_exercices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace pelumar {

namespace {

// Builds one text label of the window. It starts from the parent's font as it stands at the call,
// so the parent's font has to be set first; `pixels` at 0 keeps that font's size.
QLabel* ligneDeTexte(QWidget* parent, int pixels = 0, bool gras = false)
{
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    // Plain text keeps Qt from guessing rich text, so a "<" or "&" in a sentence is shown as it
    // is.
    l->setTextFormat(Qt::PlainText);
    QFont f = parent->font();
    if (pixels)
        f.setPixelSize(pixels);
    f.setBold(gras);
    l->setFont(f);
    return l;
}

// Seeds as players read them: "1 graine", "12 graines", "−3 graines", and
// a half seed of the judge's as "2,5 graines".
QString graines(double n, bool signe = false)
{
    // Within 0.05 of a whole number the decimal is dropped: 2.96 reads "3", not "3,0", while 2.5
    // reads "2,5".
    const bool entier = std::abs(n - std::round(n)) < 0.05;
    QString nombre = QLocale(QLocale::French).toString(std::abs(n), 'f', entier ? 0 : 1);
    // The sign goes on after the rounding, from the text: -0.04 has become "0" by now and gets no
    // minus.
    if (n < 0 && nombre != QStringLiteral("0"))
        nombre.prepend(QChar(0x2212));
    else if (signe && n > 0)
        nombre.prepend(QLatin1Char('+'));
    // French takes the plural only from 2, so 0 and 1.5 stay singular: "0 graine", "1,5 graine".
    return nombre + (std::abs(n) < 2 ? QStringLiteral(" graine") : QStringLiteral(" graines"));
}

} // namespace

// Builds the labels, board and buttons, then the connections and keys, and ends by matching them
// to the current state. The constructor calls it once; the other methods here use these widgets
// without a null check, so none may run before it.
void T_FenetreExercices::creerCommandes()
{
    setWindowTitle(QStringLiteral("Exercices — Pelumar"));
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(12);
    // Must come before the first ligneDeTexte, which copies this font into its label.
    setFont(police);

    source = ligneDeTexte(this);
    cote = ligneDeTexte(this, 0, true);
    // The rating stays on one line at the right; the source line, with the stretch, takes the
    // remaining width and wraps instead.
    cote->setWordWrap(false);
    cote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plateau = new T_PlateauAnalyse(this);
    plateau->setAccessibleName(QStringLiteral("Plateau de l'exercice"));
    consigne = ligneDeTexte(this, 18, true);
    detail = ligneDeTexte(this, 14);
    explication = ligneDeTexte(this, 14);
    avis = ligneDeTexte(this);
    QPalette rouge = avis->palette();
    rouge.setColor(QPalette::WindowText, QColor(160, 0, 0));
    avis->setPalette(rouge);
    // Hidden until there is something to warn about: preparer() and noter() show it when the
    // shipped set or the library fails them.
    avis->hide();

    boutonIndice = new QPushButton(QStringLiteral("Indice"), this);
    boutonIndice->setToolTip(QStringLiteral("Le thème de l'exercice (I)"));
    boutonReessayer = new QPushButton(QStringLiteral("Réessayer"), this);
    boutonReessayer->setToolTip(QStringLiteral("Le même exercice depuis le début (R)"));
    boutonSuivant = new QPushButton(QStringLiteral("Suivant"), this);
    boutonSuivant->setToolTip(QStringLiteral("L'exercice suivant (S)"));
    for (QPushButton* b : {boutonIndice, boutonReessayer, boutonSuivant}) {
        b->setMinimumSize(75, 37);
        // Tab reaches the buttons but a click does not move the focus to them, so the board keeps
        // the keyboard after a mouse press.
        b->setFocusPolicy(Qt::TabFocus);
    }
    plateau->setFocusPolicy(Qt::StrongFocus);
    connect(boutonIndice, &QPushButton::clicked, this, &T_FenetreExercices::indice);
    connect(boutonReessayer, &QPushButton::clicked, this, &T_FenetreExercices::reessayer);
    connect(boutonSuivant, &QPushButton::clicked, this, &T_FenetreExercices::suivant);

    auto* haut = new QHBoxLayout;
    haut->addWidget(source, 1);
    haut->addWidget(cote);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(boutonIndice);
    boutons->addWidget(boutonReessayer);
    boutons->addWidget(boutonSuivant);
    boutons->addStretch(1);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(plateau);
    tout->addWidget(consigne);
    tout->addWidget(detail);
    tout->addWidget(explication);
    tout->addWidget(avis);
    tout->addStretch(1);
    tout->addLayout(boutons);
    setTabOrder(plateau, boutonIndice);
    setTabOrder(boutonIndice, boutonReessayer);
    setTabOrder(boutonReessayer, boutonSuivant);

    // A press in the player's row plays it; in the other, it says which is his.
    connect(plateau, &T_PlateauAnalyse::trouPresse, this, [this](int32_t rangee, int32_t trou) {
        // Presses count only while an answer is awaited. One of the two sources must also exist,
        // because joueur() reads seance_ unchecked when aRevoir_ is empty.
        if (etat_ != Etat::Attente || (!seance_ && !aRevoir_))
            return;
        // Rows and players are numbered crosswise: player 1 owns row 2, the bottom one, and player
        // 2 owns row 1.
        if (rangee == (joueur() == 1 ? 2 : 1))
            return jouerTrou(trou);
        // Asking again redraws the same position and puts this reminder on the detail line;
        // nothing is played and no try is noted.
        demander(joueur() == 1 ? QStringLiteral("Jouez un trou de votre rangée, celle du bas.")
                               : QStringLiteral("Jouez un trou de votre rangée, celle du haut."));
    });
    // The keys, from the table that the "Raccourcis clavier" page lists.
    // Space ends a sowing only while a move is sown: the rest of the time
    // it presses the button that has the focus.
    for (const T_RaccourciFait& fait : creerRaccourcis(this, T_Fenetre::Exercices, [this](T_Commande c, int trou) {
             switch (c) {
             case T_Commande::Regles:
                 return ouvrirRegles(this);
             case T_Commande::JouerTrou:
                 return jouerTrou(trou);
             case T_Commande::FinirSemis:
                 return finirSemis();
             case T_Commande::Indice:
                 return indice();
             case T_Commande::Reessayer:
                 return reessayer();
             case T_Commande::ExerciceSuivant:
                 return suivant();
             case T_Commande::Fermer:
                 close();
                 return;
             // A command this window has no use for is ignored.
             default:
                 return;
             }
         }))
        if (fait.commande == T_Commande::FinirSemis)
            touchesSemis_.push_back(fait.raccourci);
    // Last, since it reads the buttons, the board and the list of sowing keys just filled.
    majCommandes();
}

// Derives what is enabled from etat_ alone, so it has to be called after every change of etat_.
// Only the sowing keys are switched here; the other shortcuts stay live, which is why indice(),
// reessayer() and suivant() test the state again themselves.
void T_FenetreExercices::majCommandes()
{
    boutonIndice->setEnabled(etat_ == Etat::Attente);
    boutonReessayer->setEnabled(etat_ == Etat::Manque);
    boutonSuivant->setEnabled(etat_ == Etat::Reussi || etat_ == Etat::Manque || etat_ == Etat::Aucun);
    for (QShortcut* touche : touchesSemis_)
        touche->setEnabled(etat_ == Etat::Semis);
    // Space pressed again and again to end the sowings must not press a
    // button once they are over: at each step the focus goes back to the
    // board, and a button has it only when Tab brings it there.
    if (QWidget* f = focusWidget(); f == boutonIndice || f == boutonReessayer || f == boutonSuivant)
        plateau->setFocus();
}

void T_FenetreExercices::majCote()
{
    // There is no rating to show until preparer() has created the training.
    if (!entrainement_)
        return;
    const T_CoteGlicko c = entrainement_->coteJoueur();
    cote->setText(
        QStringLiteral("Votre cote d'exercices\u00a0: %1\u00a0±\u00a0%2").arg(qRound(c.cote)).arg(qRound(c.deviation)));
}

void T_FenetreExercices::majSource()
{
    // commencer() and commencerARevoir() each empty the other's source, so at most one is set.
    // Both set their fields before calling this, as the text reads aRevoirDus_, or personnel_ and
    // coteExercice_.
    if (aRevoir_)
        return source->setText(QStringLiteral("À revoir aujourd'hui\u00a0: %1 %2 de vos parties")
                                   .arg(aRevoirDus_)
                                   .arg(aRevoirDus_ > 1 ? QStringLiteral("positions") : QStringLiteral("position")));
    if (!seance_)
        return source->clear();
    const int32_t coups = seance_->exercice().coups();
    source->setText(
        (personnel_ ? QStringLiteral("Exercice tiré de vos parties") : QStringLiteral("Exercice du recueil de Pelumar"))
        + QStringLiteral(" · cote %1 · ").arg(qRound(coteExercice_.cote))
        + (coups == 1 ? QStringLiteral("un coup à trouver") : QStringLiteral("%1 coups à trouver").arg(coups)));
}

// The one path to the board for this window. A `trait` of 0 gives the turn to nobody, and semer()
// passes an `anneau` of 0 when no hole is to be ringed.
void T_FenetreExercices::montrerPlateau(const T_TableauJeu& jeu, int32_t trait, int32_t anneau)
{
    plateau->montrer(jeu, T_MarqueCPU{}, trait, anneau);
}

// The player's move is asked, after `avant` (what just happened, if anything).
void T_FenetreExercices::demander(const QString& avant)
{
    // Clears the explanation left by an earlier miss, whichever of the three cases below applies:
    // a position to review, nothing to do, or an exercise.
    explication->clear();
    if (aRevoir_) {
        etat_ = Etat::Attente;
        const int32_t j = aRevoir_->joueur();
        montrerPlateau(aRevoir_->position, j);
        consigne->setText(
            QStringLiteral("Au joueur %1 de jouer\u00a0: trouvez un coup qui vaut le meilleur, à 2 graines près")
                .arg(j));
        // The reminder of the move played in the real game gives way to `avant`, for instance a
        // refused hole.
        detail->setText(avant.isEmpty()
                            ? QStringLiteral("Dans votre partie, vous aviez joué le trou %1.").arg(aRevoir_->joue)
                            : avant);
        return majCommandes();
    }
    if (!seance_) {
        etat_ = Etat::Aucun;
        // With no position to offer, the board keeps the last one shown, with nobody to move.
        montrerPlateau(plateau->jeu(), 0);
        consigne->setText(QStringLiteral("Aucun exercice à faire pour l'instant."));
        detail->setText(QStringLiteral("Ceux que vous avez manqués reviendront après 1, 3 puis 7 jours\u00a0; vos "
                                       "parties analysées en donneront d'autres."));
        return majCommandes();
    }
    etat_ = Etat::Attente;
    const int32_t joueur = seance_->joueur();
    montrerPlateau(seance_->plateau(), joueur);
    QString texte = QStringLiteral("Au joueur %1 de jouer\u00a0: trouvez le meilleur coup").arg(joueur);
    // etape() counts from 0: the first move of three reads "(coup 1 sur 3)". A single-move
    // exercise shows no count.
    if (seance_->exercice().coups() > 1)
        texte += QStringLiteral(" (coup %1 sur %2)").arg(seance_->etape() + 1).arg(seance_->exercice().coups());
    consigne->setText(texte);
    // An empty `avant` also wipes a hint that indice() left on this line.
    detail->setText(avant);
    majCommandes();
}

// While a move is sown: whose it is.
void T_FenetreExercices::direCoup(const QString& texte)
{
    consigne->setText(texte);
    detail->clear();
}

// Runs when the last right move has been sown; the try was already noted by jouerTrou(). suivant()
// does nothing during a sowing, so seance_ is still the exercise just solved.
void T_FenetreExercices::direBravo()
{
    etat_ = Etat::Reussi;
    // The line alternates, the player's moves at even indexes and the replies at odd ones. {4, 2,
    // 6} gives "4, l'adversaire 2, vous 6", and a single move skips the loop.
    const std::vector<int32_t>& ligne = seance_->exercice().ligne;
    QString texte = QStringLiteral("Ligne\u00a0: %1").arg(ligne[0]);
    for (size_t k = 1; k + 1 < ligne.size(); k += 2)
        texte += QStringLiteral(", l'adversaire %1, vous %2").arg(ligne[k]).arg(ligne[k + 1]);
    consigne->setText(QStringLiteral("Bravo\u00a0!"));
    // The line's own gain may be nothing, a defence: what the move is worth
    // is what it gains over the next best move.
    const T_Exercice& ex = seance_->exercice();
    if (seance_->gainLigne() > 0)
        texte += QStringLiteral(" — gain\u00a0: ") + graines(seance_->gainLigne(), true);
    // A `second` of 0 means there is no second best hole to name, and the parenthesis is left out.
    const QString deuxieme =
        ex.second ? QStringLiteral(" (le deuxième meilleur, le trou %1)").arg(ex.second) : QString();
    // The kept win or draw is told only when the margin is under the threshold. From the threshold
    // up, the last branch states the margin in seeds, even if garde is set.
    if (ex.garde != T_Exercice::Garde::Rien && ex.marge < SeuilExercice)
        texte += ex.garde == T_Exercice::Garde::Gain
                     ? QStringLiteral(". C'est le seul coup qui garde la partie gagnée%1.")
                           .arg(ex.second ? QStringLiteral("\u00a0; le deuxième meilleur, le trou %1, ne la garde pas")
                                                .arg(ex.second)
                                          : QString())
                     : QStringLiteral(". C'est le seul coup qui sauve la partie nulle%1.")
                           .arg(ex.second
                                    ? QStringLiteral("\u00a0; le deuxième meilleur, le trou %1, la perd").arg(ex.second)
                                    : QString());
    else if (ex.marge < SeuilExercice)
        // A certain outcome kept, an exercise of an older judge's that did not say so.
        texte += QStringLiteral(". Tout autre coup est une erreur%1.").arg(deuxieme);
    else
        texte += QStringLiteral(". Tout autre coup rapporte au moins %1 de moins%2.").arg(graines(ex.marge), deuxieme);
    detail->setText(texte);
    explication->clear();
    majCommandes();
}

// Ends the sowing of the solution, whose ring is still on the board. For an exercise,
// texteExplication_ may still be the "recherche en cours" text here; direExplication() replaces it
// when the search ends.
void T_FenetreExercices::direManque(int32_t trou, int32_t solution)
{
    etat_ = Etat::Manque;
    consigne->setText(QStringLiteral("Le trou %1 n'était pas le meilleur coup.").arg(trou));
    detail->setText(QStringLiteral("La solution\u00a0: le trou %1, cerclé de vert.").arg(solution));
    explication->setText(texteExplication_);
    majCommandes();
}

QString T_FenetreExercices::texteErreur(int32_t trou, double perte, const std::string& phrase)
{
    // The judge's sentence as a sentence of its own.
    QString texte = QString::fromStdString(phrase);
    if (!texte.isEmpty() && !texte.endsWith(QLatin1Char('.')))
        texte += QLatin1Char('.');
    // The test guards the index: an empty phrase has no first letter, and only the loss is then
    // told.
    if (!texte.isEmpty())
        texte[0] = texte[0].toUpper();
    // The phrase is appended after the arg() calls, so a "%1" inside it would not be replaced.
    return QStringLiteral("Le trou %1 perd %2. ").arg(trou).arg(graines(perte)) + texte;
}

void T_FenetreExercices::direExplication(int32_t trou, const std::optional<T_Explication>& e)
{
    // A search that ends without an explanation empties the text, which also removes the
    // "recherche en cours" notice.
    texteExplication_ = e ? texteErreur(trou, e->perte, e->phrase) : QString();
    // The result may arrive while the moves are still being sown. It is then only kept, and
    // direManque() shows it; once the miss is on screen, it is shown here.
    if (etat_ == Etat::Manque)
        explication->setText(texteExplication_);
}

// A right answer on one of his own positions: how near the best it is, and why.
void T_FenetreExercices::direJusteARevoir(int32_t trou)
{
    etat_ = Etat::Reussi;
    const T_ARevoir& a = *aRevoir_;
    const int32_t meilleur = a.jugement.meilleurTrou;
    consigne->setText(QStringLiteral("Juste\u00a0!"));
    const int32_t perte = a.jugement.perte(trou);
    // A hole that loses nothing is called the best even if the judge named another. Otherwise the
    // loss, in tenths of a seed, is divided by 10: 5 reads "0,5 graine".
    detail->setText(trou == meilleur || perte == 0
                        ? QStringLiteral("Le trou %1 est le meilleur coup.").arg(trou)
                        : QStringLiteral("Le trou %1 vaut le meilleur, le trou %2, à %3 près.")
                              .arg(trou)
                              .arg(meilleur)
                              .arg(graines(perte / 10.0)));
    QString phrase = QString::fromStdString(pourquoi(a.position, a.jugement, trou));
    if (!phrase.isEmpty())
        phrase[0] = phrase[0].toUpper();
    // Without a phrase the line is left empty rather than showing a lone full stop.
    explication->setText(phrase.isEmpty() ? QString() : phrase + QLatin1Char('.'));
    majCommandes();
}

} // namespace pelumar
