// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's controls and their places: the files and the depth
// above, the position under study, the way through the game and the curve
// on the left, the moves and the summaries on the right, how far the
// analysis has gone below; the keys.
#include "ui/analyse/fenetre_analyse.h"

#include "ui/analyse/courbe_partie.h"
#include "ui/commun/aide.h"
#include "ui/commun/liste_coups.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/raccourcis.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pelumar {

namespace {

// The button is a child of `parent`, which deletes it. The key named in `bulle` is text alone: the
// working keys come from the shortcuts made at the end of creerCommandes.
QPushButton* bouton(QWidget* parent, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte, parent);
    b->setToolTip(bulle);
    return b;
}

} // namespace

// Widgets are made first, then placed, then chained for Tab, and connected last, so that the first
// values given to the boxes run none of the window's slots. It reads the depth, the judge's time
// and the thread count from etude_, which must hold them already. It also installs the window's
// layout, of which a widget takes only one, so it runs once per window.
void T_FenetreAnalyse::creerCommandes()
{
    boutonOuvrir = bouton(this, QStringLiteral("Ouvrir…"), QStringLiteral("Ouvrir une partie enregistrée (Ctrl+O)"));
    boutonEnregistrer =
        bouton(this, QStringLiteral("Enregistrer…"), QStringLiteral("Enregistrer la partie dans un fichier (Ctrl+S)"));
    boutonCopier = bouton(this, QStringLiteral("Copier"),
                          QStringLiteral("Copier la partie sur une ligne, «\u00a0Pelumar 5 9 …\u00a0» (Ctrl+C)"));
    boutonColler = bouton(this, QStringLiteral("Coller"), QStringLiteral("Étudier la partie copiée (Ctrl+V)"));
    // A click: the game studied before this one (and again: back to this
    // one); its arrow: any of the session's games.
    boutonPrecedente = new QToolButton(this);
    boutonPrecedente->setText(QStringLiteral("Partie précédente"));
    boutonPrecedente->setToolTip(
        QStringLiteral("Revenir à la partie étudiée avant celle-ci\u00a0; la flèche\u00a0: les "
                       "dernières parties de la séance"));
    boutonPrecedente->setPopupMode(QToolButton::MenuButtonPopup);
    boutonPrecedente->setMenu(new QMenu(boutonPrecedente));
    boutonPrecedente->setToolButtonStyle(Qt::ToolButtonTextOnly);
    profondeur = new QSpinBox(this);
    profondeur->setRange(1, 14);
    profondeur->setValue(etude_.profondeur());
    profondeur->setToolTip(QStringLiteral("Combien de coups l'ordinateur des niveaux 1 à 10 regarde après chaque "
                                          "coup\u00a0: ses valeurs exactes à cette profondeur"));
    libelleProfondeur = new QLabel(QStringLiteral("Profondeur"), this);
    libelleProfondeur->setBuddy(profondeur);
    // Lets the depth settle before the analysis follows it: each change of the box starts the
    // timer afresh, and only 600 ms without a change lead to changerProfondeur. Three quick steps
    // from 5 to 8 thus ask once, for 8, and not for 6 and 7.
    attenteProfondeur = new QTimer(this);
    attenteProfondeur->setSingleShot(true);
    attenteProfondeur->setInterval(600);
    mode = new QComboBox(this);
    mode->addItem(QStringLiteral("Temps par coup"));
    mode->addItem(QStringLiteral("Profondeur exacte"));
    mode->setItemData(
        0,
        QStringLiteral("Le juge\u00a0: la recherche du Maître, le temps choisi pour chaque coup\u00a0; les "
                       "fins de partie prouvées"),
        Qt::ToolTipRole);
    mode->setItemData(1,
                      QStringLiteral("L'ordinateur des niveaux 1 à 10 à la profondeur choisie\u00a0: ses valeurs "
                                     "exactes à cette profondeur, sans rien au-delà"),
                      Qt::ToolTipRole);
    mode->setToolTip(QStringLiteral("Ce qui juge les coups"));
    mode->setAccessibleName(QStringLiteral("Juge"));
    temps = new QComboBox(this);
    // Each entry carries its time in milliseconds as item data. The first element spells out
    // std::pair to fix the type that the bare braces after it take.
    for (const auto& [texte, ms] :
         {std::pair{"0,2\u00a0s", 200}, {"0,5\u00a0s", 500}, {"1\u00a0s", 1000}, {"3\u00a0s", 3000}})
        temps->addItem(QString::fromUtf8(texte), ms);
    // The study's time is looked up among the item data: 500 gives index 1. A time that is none of
    // the four gives -1, which leaves the box with nothing selected.
    temps->setCurrentIndex(temps->findData(etude_.tempsJuge()));
    temps->setToolTip(QStringLiteral("Le temps du juge pour chaque coup"));
    temps->setAccessibleName(QStringLiteral("Temps par coup"));
    coeurs = new QSpinBox(this);
    // The study may hold more threads than the default, and the box must not cut them: with a
    // default of 7 and a study at 12 the range is 1 to 12, while a study at 4 leaves it at 1 to 7.
    coeurs->setRange(1, std::max(filsParDefaut(), etude_.fils()));
    coeurs->setValue(etude_.fils());
    coeurs->setToolTip(QStringLiteral("Combien de cœurs du processeur l'analyse fait travailler : plus il y en "
                                      "a, plus le juge voit loin dans son temps ; tous sauf un par défaut"));
    libelleCoeurs = new QLabel(QStringLiteral("Cœurs"), this);
    libelleCoeurs->setBuddy(coeurs);
    // Passed on by hand: the box is not connected yet, so setting its value did not reach the
    // background analysis.
    analyseFond_.changerFils(etude_.fils());

    plateau = new T_PlateauAnalyse(this);
    trait = new QLabel(this);
    suite = new QLabel(this);
    trait->setWordWrap(true);
    suite->setWordWrap(true);
    QFont gras = font();
    gras.setBold(true);
    trait->setFont(gras);
    boutonDebut = bouton(this, QStringLiteral("Début"), QStringLiteral("La position de départ (Origine)"));
    boutonPrecedent = bouton(this, QStringLiteral("←"), QStringLiteral("Le coup d'avant (←)"));
    boutonSuivant = bouton(this, QStringLiteral("→"), QStringLiteral("Le coup d'après (→)"));
    boutonFin = bouton(this, QStringLiteral("Fin"), QStringLiteral("La dernière position (Fin)"));
    // A click: the start window's settings; its arrow: the game's own opponent.
    boutonJouerDIci = new QToolButton(this);
    boutonJouerDIci->setText(QStringLiteral("Jouer d'ici"));
    boutonJouerDIci->setToolTip(
        QStringLiteral("Jouer à partir de cette position, avec les réglages de la fenêtre de "
                       "départ (Ctrl+J)\u00a0; la flèche\u00a0: contre l'adversaire de la partie"));
    boutonJouerDIci->setPopupMode(QToolButton::MenuButtonPopup);
    boutonJouerDIci->setMenu(new QMenu(boutonJouerDIci));
    boutonReessayer =
        bouton(this, QStringLiteral("Réessayer"),
               QStringLiteral("Jouer un autre coup là où l'erreur a été faite\u00a0: le juge dit ce qu'il "
                              "vaut et pourquoi (Ctrl+R)"));
    // A click flips a checkable button before its slot runs. reessayer then sets the checked state
    // itself when a try begins, and finirEssai clears it.
    boutonReessayer->setCheckable(true);
    // A click: the best line from here; its arrow: the line after the move played.
    boutonVoirLigne = new QToolButton(this);
    boutonVoirLigne->setText(QStringLiteral("Voir la ligne"));
    boutonVoirLigne->setToolTip(QStringLiteral("Semer la meilleure suite sur le plateau, coup par coup (Ctrl+L)\u00a0; "
                                               "Espace passe un semis, une autre touche ou un clic arrête"));
    boutonVoirLigne->setPopupMode(QToolButton::MenuButtonPopup);
    auto* lignes = new QMenu(boutonVoirLigne);
    // The flag tells voirLaLigne which line to sow: false the best one from the position, true the
    // judged line of the move played, which falls back on the best one when that move has no
    // judgement.
    lignes->addAction(QStringLiteral("La meilleure suite"), this, [this] { voirLaLigne(false); });
    lignes->addAction(QStringLiteral("La suite du coup joué"), this, [this] { voirLaLigne(true); });
    boutonVoirLigne->setMenu(lignes);
    boutonOuvertures = bouton(this, QStringLiteral("Ouvertures"),
                              QStringLiteral("Cette position dans vos parties et le répertoire d'ouvertures"));

    liste = new QTreeWidget(this);
    // The labels stand in the order of the Col constants that index the columns below: a column
    // added or moved has to change in both places.
    liste->setHeaderLabels({QStringLiteral("N°"), QStringLiteral("Joueur"), QStringLiteral("Trou"),
                            QStringLiteral("Effet"), QStringLiteral("Kazans"), QStringLiteral("Valeur J1"),
                            QStringLiteral("Perte"), QStringLiteral("Meilleur")});
    liste->headerItem()->setToolTip(ColKazans, QStringLiteral("Les kazans après le coup\u00a0: joueur 1 – joueur 2"));
    liste->headerItem()->setToolTip(
        ColValeur, QStringLiteral("La valeur de la position après le coup, pour le joueur 1\u00a0: celle du juge, "
                                  "ou l'écart des kazans à la profondeur exacte choisie"));
    liste->headerItem()->setToolTip(
        ColPerte, QStringLiteral("Ce que le coup perd contre le meilleur trou\u00a0; %1 ou plus\u00a0: une erreur")
                      .arg(SeuilErreur));
    liste->headerItem()->setToolTip(ColMeilleur, QStringLiteral("Le meilleur trou à jouer à la place"));
    preparerListeCoups(liste, ColEffet);
    liste->setAccessibleName(QStringLiteral("Coups de la partie"));
    resumeJ1 = new QLabel(this);
    resumeJ2 = new QLabel(this);
    // Texts that wrap rather than widen the window on a small screen.
    for (QLabel* l : {resumeJ1, resumeJ2})
        l->setWordWrap(true);

    courbe = new T_CourbePartie(this);
    progression = new QProgressBar(this);
    boutonArreter = bouton(this, QStringLiteral("Arrêter"), QStringLiteral("Arrêter ou reprendre l'analyse"));
    etat = new QLabel(this);
    etat->setWordWrap(true);

    // Above: the files and the depth. Left: the position under study, the
    // way through the game and its curve; right: the moves and the
    // summaries; below: how far the analysis has gone.
    auto* barre = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(boutonOuvrir), static_cast<QWidget*>(boutonEnregistrer),
                       static_cast<QWidget*>(boutonCopier), static_cast<QWidget*>(boutonColler),
                       static_cast<QWidget*>(boutonPrecedente)})
        barre->addWidget(w);
    barre->addStretch();
    barre->addWidget(mode);
    barre->addWidget(temps);
    barre->addWidget(libelleProfondeur);
    barre->addWidget(profondeur);
    barre->addWidget(libelleCoeurs);
    barre->addWidget(coeurs);

    auto* position = new QWidget(this);
    // Built on `position`, the layout is installed there at once and makes the widgets added to it
    // children of `position`. Its margins are zero because the window's own layout already leaves
    // some around the whole.
    auto* colonnePosition = new QVBoxLayout(position);
    colonnePosition->setContentsMargins(0, 0, 0, 0);
    colonnePosition->addWidget(trait);
    // The only stretch in this column: spare height goes to the board, and the texts keep to what
    // they need.
    colonnePosition->addWidget(plateau, 1);
    colonnePosition->addWidget(suite);
    raison = new QLabel(this);
    raison->setWordWrap(true);
    colonnePosition->addWidget(raison);
    auto* navigation = new QHBoxLayout;
    for (QPushButton* b : {boutonDebut, boutonPrecedent, boutonSuivant, boutonFin}) {
        // Narrower than a button's usual least width where room is short.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        navigation->addWidget(b);
    }
    navigation->addStretch();
    navigation->addWidget(boutonVoirLigne);
    navigation->addWidget(boutonReessayer);
    navigation->addWidget(boutonJouerDIci);
    navigation->addWidget(boutonOuvertures);
    colonnePosition->addLayout(navigation);

    gauche_ = new QSplitter(Qt::Vertical, this);
    auto* gauche = gauche_;
    gauche->addWidget(position);
    gauche->addWidget(courbe);
    // Qt multiplies a stretch factor by the pane's initial size, so 3 and 2 favour the board as
    // the window grows but are not a ratio of heights.
    gauche->setStretchFactor(0, 3);
    gauche->setStretchFactor(1, 2);
    gauche->setChildrenCollapsible(false);

    auto* droite = new QWidget(this);
    auto* colonneDroite = new QVBoxLayout(droite);
    colonneDroite->setContentsMargins(0, 0, 0, 0);
    colonneDroite->addWidget(liste, 1);
    colonneDroite->addWidget(resumeJ1);
    colonneDroite->addWidget(resumeJ2);

    milieu_ = new QSplitter(Qt::Horizontal, this);
    auto* milieu = milieu_;
    milieu->addWidget(gauche);
    milieu->addWidget(droite);
    milieu->setStretchFactor(0, 1);
    milieu->setStretchFactor(1, 1);
    milieu->setChildrenCollapsible(false);

    auto* bas = new QHBoxLayout;
    bas->addWidget(etat, 1);
    bas->addWidget(progression, 1);
    bas->addWidget(boutonArreter);

    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(barre);
    disposition->addWidget(milieu, 1);
    disposition->addLayout(bas);

    // Each call places its second widget right after its first, so the calls follow the chain from
    // its head, and a control put in between has to join both neighbouring pairs. Tab skips the
    // controls that are hidden or disabled at the time, so the chain can name them all.
    setTabOrder(boutonOuvrir, boutonEnregistrer);
    setTabOrder(boutonEnregistrer, boutonCopier);
    setTabOrder(boutonCopier, boutonColler);
    setTabOrder(boutonColler, boutonPrecedente);
    setTabOrder(boutonPrecedente, mode);
    setTabOrder(mode, temps);
    setTabOrder(temps, profondeur);
    setTabOrder(profondeur, coeurs);
    setTabOrder(coeurs, liste);
    setTabOrder(liste, boutonDebut);
    setTabOrder(boutonDebut, boutonPrecedent);
    setTabOrder(boutonPrecedent, boutonSuivant);
    setTabOrder(boutonSuivant, boutonFin);
    setTabOrder(boutonFin, boutonVoirLigne);
    setTabOrder(boutonVoirLigne, boutonReessayer);
    setTabOrder(boutonReessayer, boutonJouerDIci);
    setTabOrder(boutonJouerDIci, boutonOuvertures);
    setTabOrder(boutonOuvertures, boutonArreter);

    connect(boutonOuvrir, &QPushButton::clicked, this, [this] { demanderFichier(false); });
    connect(boutonEnregistrer, &QPushButton::clicked, this, [this] { demanderFichier(true); });
    connect(boutonCopier, &QPushButton::clicked, this, &T_FenetreAnalyse::copier);
    connect(boutonColler, &QPushButton::clicked, this, &T_FenetreAnalyse::coller);
    connect(boutonPrecedente, &QToolButton::clicked, this, [this] { revenirA(1); });
    // qOverload picks start() without argument. The one that takes a number would read the new
    // depth as an interval: a depth of 8 would fire after 8 ms.
    connect(profondeur, &QSpinBox::valueChanged, attenteProfondeur, qOverload<>(&QTimer::start));
    connect(attenteProfondeur, &QTimer::timeout, this, [this] { changerProfondeur(profondeur->value()); });
    // The study and the background analysis each keep the thread count, and the two must change
    // together. Nothing is delayed here, unlike the depth: each step of the box is passed on at
    // once.
    connect(coeurs, &QSpinBox::valueChanged, this, [this](int n) {
        etude_.changerFils(n);
        analyseFond_.changerFils(n);
    });
    connect(mode, &QComboBox::currentIndexChanged, this, &T_FenetreAnalyse::changerMode);
    connect(temps, &QComboBox::currentIndexChanged, this, &T_FenetreAnalyse::changerMode);
    connect(boutonJouerDIci, &QToolButton::clicked, this, [this] { jouerDepuisLaSelection(); });
    connect(boutonVoirLigne, &QToolButton::clicked, this, [this] { voirLaLigne(false); });
    // The click's checked flag is not used: reessayer goes by essai_ to tell whether to begin a
    // try or to end one.
    connect(boutonReessayer, &QPushButton::clicked, this, &T_FenetreAnalyse::reessayer);
    connect(plateau, &T_PlateauAnalyse::trouPresse, this, &T_FenetreAnalyse::essayerTrou);
    connect(boutonOuvertures, &QPushButton::clicked, this, [this] {
        if (!ouvertures)
            return;
        // The path is the holes played before the position, in order: selection_ 3 gives those of
        // moves 1, 2 and 3, and selection_ 0 an empty path for the start. The second bound keeps
        // the index inside the list of moves.
        std::vector<int32_t> chemin;
        for (size_t k = 0; k < selection_ && k < etude_.coups().size(); ++k)
            chemin.push_back(etude_.coups()[k].trou);
        ouvertures(std::move(chemin));
    });
    connect(boutonArreter, &QPushButton::clicked, this, &T_FenetreAnalyse::basculerAnalyse);
    connect(boutonDebut, &QPushButton::clicked, this, [this] { choisir(0); });
    // selection_ is unsigned: without the test, 0 - 1 would wrap to the largest value instead of
    // staying at the start.
    connect(boutonPrecedent, &QPushButton::clicked, this, [this] { choisir(selection_ ? selection_ - 1 : 0); });
    connect(boutonSuivant, &QPushButton::clicked, this, [this] { choisir(selection_ + 1); });
    connect(boutonFin, &QPushButton::clicked, this, [this] { choisir(etude_.nbCoups()); });
    // The current item is null when the list is emptied, and its index would be -1, a huge number
    // once cast. Otherwise the row is the position: row 0 the start, row 3 the board after move 3,
    // so the rows must stay in that order.
    connect(liste, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            choisir(size_t(liste->indexOfTopLevelItem(item)));
    });
    connect(courbe, &T_CourbePartie::choisi, this, [this](int pli) { choisir(size_t(pli)); });

    // By hand this once: the boxes got their first values before they were connected, so no signal
    // has run it yet.
    changerMode(); // the judge's controls shown, the depth's hidden
    // The keys of the buttons, from the table that the "Raccourcis clavier"
    // page lists; wherever the focus is but in the depth box, whose text
    // the arrows, Home and End edit.
    const std::pair<T_Commande, QAbstractButton*> boutons[] = {{T_Commande::Debut, boutonDebut},
                                                               {T_Commande::Precedent, boutonPrecedent},
                                                               {T_Commande::Suivant, boutonSuivant},
                                                               {T_Commande::Fin, boutonFin},
                                                               {T_Commande::JouerDIci, boutonJouerDIci},
                                                               {T_Commande::VoirLigne, boutonVoirLigne},
                                                               {T_Commande::Reessayer, boutonReessayer},
                                                               {T_Commande::Ouvrir, boutonOuvrir},
                                                               {T_Commande::Enregistrer, boutonEnregistrer},
                                                               {T_Commande::Copier, boutonCopier},
                                                               {T_Commande::Coller, boutonColler}};
    // The callback outlives this function, so it holds its own copy of the local table `boutons`;
    // a reference would dangle at the first key. A digit is given the row that essayerTrou
    // accepts: row 2 when player 1 made the mistake, row 1 when it was player 2.
    const auto faits = creerRaccourcis(this, T_Fenetre::Analyse, [this, boutons](T_Commande c, int trou) {
        if (c == T_Commande::Regles)
            return ouvrirRegles(this);
        // 1 to 9 play that hole where a mistake is tried again, as a press on it.
        if (c == T_Commande::JouerTrou && essai_)
            return essayerTrou(etude_.coups()[*essai_].joueur == 1 ? 2 : 1, trou);
        // A key acts through click(), so it takes the same path as the mouse, the toggle of a
        // checkable button included. A command with no entry here, such as a digit outside a try,
        // matches nothing and does nothing.
        for (const auto& [commande, b] : boutons)
            if (commande == c && b->isEnabled())
                b->click();
    });
    // The holes' keys only while a mistake is tried again: the rest of the
    // time the list searches with them.
    for (const T_RaccourciFait& f : faits)
        if (f.commande == T_Commande::JouerTrou) {
            // A disabled shortcut lets the digit through to the widget with the focus.
            // touchesEssai_ keeps them at hand: reessayer enables them when a try begins,
            // finirEssai disables them again.
            f.raccourci->setEnabled(false);
            touchesEssai_.push_back(f.raccourci);
        }
}

} // namespace pelumar
