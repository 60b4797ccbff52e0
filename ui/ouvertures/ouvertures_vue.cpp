// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Ouvertures" window's controls, keys and texts: the filters above,
// the position with the moves that led to it and the way back, each legal
// move below it, what was read at the bottom.
#include "ui/commun/aide.h"
#include "ui/commun/place_fenetre.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/raccourcis.h"
#include "ui/commun/verdict.h"
#include "ui/ouvertures/fenetre_ouvertures.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pelumar {

namespace {

QPushButton* bouton(QWidget* parent, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte, parent);
    b->setToolTip(bulle);
    b->setMinimumSize(75, 37);
    return b;
}

} // namespace

// Runs once, from the constructor, and has to come before the first majPosition, which writes into
// the widgets made here.
void T_FenetreOuvertures::creerCommandes()
{
    setWindowTitle(QStringLiteral("Ouvertures — Pelumar"));
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(12);
    setFont(police);
    // The size is set before restaurer() is called, so that it cannot overwrite the place brought
    // back.
    resize(900, 720);
    (new T_PlaceRetenue(this, QStringLiteral("ouvertures")))->restaurer();

    filtreAdversaire = new QComboBox(this);
    filtreAdversaire->setAccessibleName(QStringLiteral("Adversaire"));
    filtreCamp = new QComboBox(this);
    filtreCamp->setAccessibleName(QStringLiteral("Votre camp"));
    // The order of these items is part of the filter: filtre() passes the index on as the side, 0
    // for both, 1 and 2 for that player.
    filtreCamp->addItems(
        {QStringLiteral("Vos deux camps"), QStringLiteral("Vous en joueur 1"), QStringLiteral("Vous en joueur 2")});
    // Nothing is read yet, so this only adds the item for all opponents. Both boxes must exist by
    // now, since majFiltres calls filtre(), which looks at each of them.
    majFiltres();

    trait = new QLabel(this);
    QFont gras = font();
    gras.setBold(true);
    trait->setFont(gras);
    plateau = new T_PlateauAnalyse(this);
    plateau->setAccessibleName(QStringLiteral("Plateau de la position"));
    suite = new QLabel(this);
    suite->setWordWrap(true);
    boutonRetour = bouton(this, QStringLiteral("←"), QStringLiteral("Le coup d'avant (←)"));
    boutonJouerDIci =
        bouton(this, QStringLiteral("Jouer d'ici"),
               QStringLiteral("Jouer à partir de cette position, avec les réglages de la fenêtre de départ (Ctrl+J)"));
    boutonAnalyse =
        bouton(this, QStringLiteral("Analyse"), QStringLiteral("Les coups jusqu'ici dans la fenêtre d'analyse"));

    coups = new QTreeWidget(this);
    coups->setRootIsDecorated(false);
    coups->setAllColumnsShowFocus(true);
    coups->setHeaderLabels({QStringLiteral("Trou"), QStringLiteral("Répertoire"), QStringLiteral("Vous"),
                            QStringLiteral("Adversaires"), QStringLiteral("Gagnées"), QStringLiteral("Nulles"),
                            QStringLiteral("Perdues"), QStringLiteral("Score")});
    coups->headerItem()->setToolTip(
        ColRepertoire, QStringLiteral("La valeur du coup dans le répertoire d'ouvertures, pour le camp qui le joue"));
    coups->headerItem()->setToolTip(ColVous, QStringLiteral("Combien de fois vous l'avez joué"));
    coups->headerItem()->setToolTip(ColAdversaires, QStringLiteral("Combien de fois vos adversaires l'ont joué"));
    coups->headerItem()->setToolTip(ColScore,
                                    QStringLiteral("Vos parties finies après ce coup, une nulle comptant pour moitié"));
    coups->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    coups->header()->setStretchLastSection(false);
    coups->header()->setMinimumSectionSize(64);
    coups->setAccessibleName(QStringLiteral("Coups de la position"));
    etat = new QLabel(this);
    etat->setWordWrap(true);

    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(QStringLiteral("Adversaire\u00A0:"), this));
    haut->addWidget(filtreAdversaire);
    haut->addWidget(new QLabel(QStringLiteral("Votre camp\u00A0:"), this));
    haut->addWidget(filtreCamp);
    haut->addStretch(1);
    auto* navigation = new QHBoxLayout;
    navigation->addWidget(boutonRetour);
    navigation->addWidget(suite, 1);
    navigation->addWidget(boutonJouerDIci);
    navigation->addWidget(boutonAnalyse);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(trait);
    // The board and the list share the spare height three to two.
    tout->addWidget(plateau, 3);
    tout->addLayout(navigation);
    tout->addWidget(coups, 2);
    tout->addWidget(etat);

    // By default the focus follows the order of creation, where the buttons come before the list.
    // This chain puts the list right after the filters.
    setTabOrder(filtreAdversaire, filtreCamp);
    setTabOrder(filtreCamp, coups);
    setTabOrder(coups, boutonRetour);
    setTabOrder(boutonRetour, boutonJouerDIci);
    setTabOrder(boutonJouerDIci, boutonAnalyse);

    // `activated` is sent only for the user's own choice. With currentIndexChanged, majFiltres
    // would set off a redraw while it is still refilling the box and rangs_.
    for (QComboBox* f : {filtreAdversaire, filtreCamp})
        connect(f, &QComboBox::activated, this, [this] { majPosition(); });
    connect(boutonRetour, &QPushButton::clicked, this, &T_FenetreOuvertures::reculer);
    connect(boutonJouerDIci, &QPushButton::clicked, this, [this] {
        // The callback is empty until the start window sets it, and a finished game leaves nothing
        // to play on. The analysis below takes a finished game too.
        if (jouerDIci && joueur_ != 0)
            jouerDIci(chemin_);
    });
    connect(boutonAnalyse, &QPushButton::clicked, this, [this] {
        if (analyser)
            analyser(chemin_);
    });
    // The hole is read out of the row before cliquer is called, because playing it rebuilds the
    // list and deletes that row.
    connect(coups, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* ligne) { cliquer(ligne->data(ColTrou, Qt::UserRole).toInt()); });
    // The keys, from the table that the "Raccourcis clavier" page lists:
    // Entrée plays the move chosen in the list, ← (or the backspace) goes
    // back, F1 the rules.
    creerRaccourcis(this, T_Fenetre::Ouvertures, [this](T_Commande c, int) {
        switch (c) {
        case T_Commande::Regles:
            return ouvrirRegles(this);
        case T_Commande::JouerCoup:
            // There is no current row when the list is empty, as after the end of the game. The
            // key calls jouer directly: the delay in cliquer is only for the mouse, so quick
            // presses each play a move.
            if (const QTreeWidgetItem* ligne = coups->currentItem())
                jouer(ligne->data(ColTrou, Qt::UserRole).toInt());
            return;
        case T_Commande::Precedent:
            return reculer();
        case T_Commande::JouerDIci:
            // Going through the button keeps its conditions: click() does nothing while the button
            // is disabled.
            return boutonJouerDIci->click();
        default:
            return;
        }
    });
    // A press on a hole of the side to move plays it too.
    connect(plateau, &T_PlateauAnalyse::trouPresse, this, [this](int32_t rangee, int32_t trou) {
        // Row 2 is player 1's and row 1 is player 2's. Once the game is over joueur_ is 0 and row
        // 1 still passes this test, but jouer then refuses the hole.
        if (rangee == (joueur_ == 1 ? 2 : 1))
            jouer(trou);
    });
}

// The opponents met in the games read, the one chosen kept when it is
// still among them.
void T_FenetreOuvertures::majFiltres()
{
    // Read before the box and rangs_ are emptied, since filtre() needs both. The opponent is kept
    // by rank and not by index, because a new reading can move him in the list.
    const std::optional<T_RangAdversaire> choisi = filtre().adversaire;
    filtreAdversaire->clear();
    rangs_.clear();
    // The first item added to an empty box becomes the current one, so the filter falls back to
    // all opponents when the one chosen is gone.
    filtreAdversaire->addItem(QStringLiteral("Tous les adversaires"));
    if (lu_ && lu_->explorateur)
        for (const auto& [rang, nom] : lu_->explorateur->adversaires()) {
            // Rank and item are added together, which keeps rangs_[i] matched with item i + 1 as
            // filtre() expects. The second opponent is rangs_[1] and item 2, and count() - 1 gives
            // that 2 just after he is added.
            rangs_.push_back(rang);
            filtreAdversaire->addItem(QString::fromStdString(nom));
            if (choisi == rang)
                filtreAdversaire->setCurrentIndex(filtreAdversaire->count() - 1);
        }
}

// Works out reponse_ again from the position, the side to move and the filters, then redraws
// everything that depends on them. It has to follow each change of one of these, and each new
// reading.
void T_FenetreOuvertures::majPosition()
{
    // Stands in before the first reading and when the games cannot be read, so that the position
    // can still be asked about without them.
    static const T_ExplorateurOuvertures aucune;
    const T_ExplorateurOuvertures& e = lu_ && lu_->explorateur ? *lu_->explorateur : aucune;
    // With the game over there is no side to ask for: the empty answer leaves the list without
    // rows and no hole ringed.
    reponse_ = joueur_ != 0 ? e.position(jeu_, joueur_, filtre()) : T_PositionOuverture{};

    // The book's best move ringed, as the advice rings the judge's.
    int32_t meilleur = 0, valeur = 0;
    // The test on 0 lets the first book move in even when its value is negative. With -4, -2 and
    // -2 the ring goes from the first move to the second and stays there, as a tie keeps the
    // earlier one. Without a book move, meilleur stays 0.
    for (const T_CoupOuverture& c : reponse_.coups)
        if (c.auRepertoire && (meilleur == 0 || c.repertoire.valeur > valeur)) {
            meilleur = c.trou;
            valeur = c.repertoire.valeur;
        }
    plateau->montrer(jeu_, T_MarqueCPU{}, joueur_, meilleur);
    trait->setText(joueur_ == 0 ? QStringLiteral("La partie est finie")
                                : QStringLiteral("Au joueur %1 de jouer").arg(joueur_));
    QStringList trous;
    for (const int32_t t : chemin_)
        trous << QString::number(t);
    // The path {3, 5} reads "Après 3 → 5".
    suite->setText(chemin_.empty() ? QStringLiteral("La position de départ")
                                   : QStringLiteral("Après %1").arg(trous.join(QStringLiteral(" → "))));
    boutonRetour->setEnabled(!chemin_.empty());
    boutonJouerDIci->setEnabled(joueur_ != 0);

    const QLocale francais(QLocale::French);
    coups->clear();
    for (const T_CoupOuverture& c : reponse_.coups) {
        const std::optional<double> score = c.score();
        // The texts follow the order of the Colonne enum, which the alignment loop and the
        // header's tooltips rely on. A move without a score gets a dash, so that it is not taken
        // for 0 %.
        auto* ligne = new QTreeWidgetItem(
            coups,
            {QString::number(c.trou), c.auRepertoire ? texteVerdict(c.repertoire) : QStringLiteral("hors répertoire"),
             QString::number(c.parVous), QString::number(c.parAdversaires), QString::number(c.victoires),
             QString::number(c.nulles), QString::number(c.defaites),
             score ? francais.toString(*score, 'f', 0) + QStringLiteral("\u00A0%") : QStringLiteral("—")});
        // The click and Entrée take the hole from here rather than from the text shown.
        ligne->setData(ColTrou, Qt::UserRole, c.trou);
        for (int col = ColTrou; col <= ColScore; ++col)
            ligne->setTextAlignment(col, col == ColRepertoire ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (!c.auRepertoire)
            ligne->setForeground(ColRepertoire, QBrush(Qt::gray));
    }
    // Choosing the first row lets Entrée play at once. It does not count as a click, so nothing is
    // played by it.
    if (coups->topLevelItemCount() > 0)
        coups->setCurrentItem(coups->topLevelItem(0));
    // Comes last because the text quotes reponse_, worked out above.
    majEtat();
}

void T_FenetreOuvertures::majEtat()
{
    // Only the first reading is announced. During a later one the previous result stays on show,
    // with its counts.
    if (lectureEnCours() && !lu_)
        return etat->setText(QStringLiteral("Lecture de vos parties gardées…"));
    // Neither a result nor a reading under way: the window has been built but not shown yet.
    if (!lu_)
        return etat->setText(QString());
    // A null explorer means that the reading failed, unlike an explorer with no games, which is
    // handled below.
    if (!lu_->explorateur)
        return etat->setText(
            QStringLiteral("Vos parties gardées ne peuvent pas être lues\u00A0: seul le répertoire est montré."));
    const size_t n = lu_->explorateur->nbParties();
    // %2 and %4 carry the plural endings. 12 games with 3 here give "12 parties gardées, dont 3
    // passent par cette position.", and 1 with 1 gives "1 partie gardée, dont 1 passe par cette
    // position."
    QString texte = n == 0 ? QStringLiteral("Aucune partie gardée pour l'instant\u00A0: seul le répertoire est montré.")
                           : QStringLiteral("%1 partie%2 gardée%2, dont %3 passe%4 par cette position.")
                                 .arg(n)
                                 .arg(n > 1 ? QStringLiteral("s") : QString())
                                 .arg(reponse_.parties)
                                 .arg(reponse_.parties > 1 ? QStringLiteral("nt") : QString());
    // Added whatever n is, so unreadable games are told even when no other was found.
    if (lu_->illisibles > 0)
        texte += lu_->illisibles > 1 ? QStringLiteral(" %1 ne se lisent pas.").arg(lu_->illisibles)
                                     : QStringLiteral(" Une ne se lit pas.");
    // After the end of the game reponse_ is only a default answer, so the remark is kept for
    // positions with a side to move.
    if (!reponse_.duLivre && joueur_ != 0)
        texte += QStringLiteral(" Cette position est hors du répertoire.");
    etat->setText(texte);
}

} // namespace pelumar
