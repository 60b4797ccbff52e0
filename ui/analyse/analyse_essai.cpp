// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's plays on the board of the position under study:
// another move tried where a mistake was made ("Réessayer"), answered at
// once from the judge's judgement of that position; a line sown move by move
// ("Voir la ligne"); and the game's own opponent offered for "Jouer d'ici".
#include "ui/analyse/fenetre_analyse.h"

#include "jeu/analyse/pourquoi.h"
#include "jeu/enregistrement/typographie.h"
#include "jeu/partie/semis.h"
#include "rules/jouer.h"
#include "ui/commun/plateau_analyse.h"
#include "ui/commun/semis_plateau.h"
#include "ui/commun/verdict.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace pelumar {

namespace {

// Between two moves of a line sown, as long as the board window lets a
// move be seen before the reply.
constexpr int32_t PauseEntreCoupsMs = 600;

QString enPhrase(std::string phrase)
{
    QString texte = QString::fromStdString(phrase);
    if (!texte.isEmpty())
        texte[0] = texte[0].toUpper();
    return texte.isEmpty() ? texte : texte + QLatin1Char('.');
}

} // namespace

// ---------------------------------------------------------------- Réessayer

void T_FenetreAnalyse::reessayer()
{
    const size_t p = selection_;
    if (essai_) {
        finirEssai();
        return majPosition();
    }
    if (p == 0 || !etude_.parJuge() || !etude_.jugement(p - 1) || !etude_.jugement(p - 1)->erreur)
        return majPosition();
    arreterLaLigne();
    essai_ = p - 1;
    const T_CoupNote& c = etude_.coups()[p - 1];
    plateau->montrer(c.avant, {}, c.joueur);
    trait->setText(QStringLiteral("Avant le coup %1 sur %2 · ").arg(p).arg(etude_.nbCoups()) + auTrait(c.joueur));
    suite->setText(QStringLiteral("Réessayer le coup %1\u00a0: jouez un autre trou du joueur %2, au lieu du %3.")
                       .arg(p)
                       .arg(c.joueur)
                       .arg(c.trou));
    raison->clear();
    boutonReessayer->setChecked(true);
    for (QShortcut* touche : touchesEssai_)
        touche->setEnabled(true);
    plateau->setFocus();
}

// A press on a hole of the side that made the mistake: the board after it
// and what the judge said of it when it judged the position.
void T_FenetreAnalyse::essayerTrou(int32_t rangee, int32_t trou)
{
    if (ligneEnCours())
        return arreterLaLigne();
    if (!essai_)
        return;
    const T_CoupNote& c = etude_.coups()[*essai_];
    const T_JugementCoup& j = *etude_.jugement(*essai_);
    const T_Verdict* v = j.jugement.verdict(trou);
    if (rangee != (c.joueur == 1 ? 2 : 1) || !v)
        return suite->setText(
            QStringLiteral("Le trou %1 du joueur %2 ne peut pas être joué ici.").arg(trou).arg(c.joueur));
    semis_->semer(imagesDuSemis(c.avant, c.joueur, trou),
                  [this, joueur = c.joueur](const T_TableauJeu& jeu) { plateau->montrer(jeu, {}, joueur); });
    const int32_t perte = j.jugement.perte(trou);
    suite->setText(QStringLiteral("Le trou %1\u00a0: %2, ").arg(trou).arg(texteVerdict(*v))
                   + (perte == 0 ? QStringLiteral("autant que le meilleur.")
                                 : QStringLiteral("%1 de moins que le meilleur, le trou %2.")
                                       .arg(QString::fromStdString(graines(perte / 10.0, 1)))
                                       .arg(j.meilleurTrou)));
    raison->setText(enPhrase(pourquoi(c.avant, j.jugement, trou)));
}

void T_FenetreAnalyse::finirEssai()
{
    if (!essai_)
        return;
    essai_.reset();
    semis_->arreter();
    boutonReessayer->setChecked(false);
    for (QShortcut* touche : touchesEssai_)
        touche->setEnabled(false);
}

// ---------------------------------------------------------------- Voir la ligne

void T_FenetreAnalyse::voirLaLigne(bool duCoupJoue)
{
    arreterLaLigne();
    finirEssai();
    const size_t p = selection_;
    const int32_t aJouer = etude_.trait(p);
    std::vector<int32_t> ligne;
    if (duCoupJoue && p < etude_.nbCoups() && etude_.parJuge() && etude_.jugement(p))
        ligne = etude_.jugement(p)->joue.ligne;
    else if (const std::vector<int32_t>* variante = etude_.suite(p))
        ligne = *variante;
    if (aJouer == 0 || ligne.empty())
        return;
    majPosition(); // the position itself, its texts
    ligneVue_ = std::move(ligne);
    ligneCoup_ = 0;
    ligneJeu_ = etude_.plateau(p);
    ligneCote_ = aJouer;
    qApp->installEventFilter(this);
    plateau->setFocus();
    coupSuivantDeLaLigne();
}

void T_FenetreAnalyse::coupSuivantDeLaLigne()
{
    if (ligneCoup_ >= ligneVue_.size() || !jouerSilencieux(ligneJeu_, ligneCote_, ligneVue_[ligneCoup_]))
        return arreterLaLigne();
    const int32_t trou = ligneVue_[ligneCoup_];
    QStringList trous;
    for (size_t k = 0; k <= ligneCoup_; ++k)
        trous << QString::number(ligneVue_[k]);
    suite->setText(QStringLiteral("La ligne, coup %1 sur %2\u00a0: %3 — Espace passe le semis, une autre touche ou "
                                  "un clic arrête.")
                       .arg(ligneCoup_ + 1)
                       .arg(ligneVue_.size())
                       .arg(trous.join(QStringLiteral(" → "))));
    std::vector<T_ImageSemis> images = imagesDuSemis(ligneJeu_, ligneCote_, trou);
    if (ligneCoup_ > 0)
        images.insert(images.begin(), {PauseEntreCoupsMs, ligneJeu_});
    const int32_t cote = ligneCote_;
    ligneJeu_ = *jouerSilencieux(ligneJeu_, ligneCote_, trou);
    ligneCote_ = 3 - ligneCote_;
    ++ligneCoup_;
    semis_->semer(
        std::move(images), [this, cote](const T_TableauJeu& jeu) { plateau->montrer(jeu, {}, cote); },
        [this] { coupSuivantDeLaLigne(); });
}

// Stopped, or at its end: back to the position under study.
void T_FenetreAnalyse::arreterLaLigne()
{
    if (ligneVue_.empty())
        return;
    ligneVue_.clear();
    semis_->arreter();
    qApp->removeEventFilter(this);
    majPosition();
}

// While a line is sown: Space shows the sowing's end, any other key or a
// press in the window stops it.
bool T_FenetreAnalyse::eventFilter(QObject* objet, QEvent* evenement)
{
    if (ligneVue_.empty())
        return QWidget::eventFilter(objet, evenement);
    const auto* w = qobject_cast<QWidget*>(objet);
    const bool ici = w && w->window() == this;
    if (ici && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Space)
            semis_->finir();
        else if (!touche->isAutoRepeat())
            arreterLaLigne();
        return true;
    }
    if (ici && evenement->type() == QEvent::MouseButtonPress) {
        arreterLaLigne();
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------- Jouer d'ici

// The arrow's menu names the game's own opponent, when it had one.
void T_FenetreAnalyse::majJouerDIci()
{
    QMenu* menu = boutonJouerDIci->menu();
    menu->clear();
    const T_PartieEnregistree& p = etude_.partie();
    if (p.joueur1.ordinateur != p.joueur2.ordinateur) {
        const T_Camp& o = p.joueur1.ordinateur ? p.joueur1 : p.joueur2;
        QString niveau = o.maitre ? QStringLiteral("le Maître") : QStringLiteral("l'ordinateur");
        if (!o.maitre && o.profondeur > 0)
            niveau += QStringLiteral(" à la profondeur %1").arg(o.profondeur);
        if (!o.maitre && o.difficulte >= 0)
            niveau += QStringLiteral(", difficulté %1\u00a0%").arg(o.difficulte);
        menu->addAction(QStringLiteral("Contre l'adversaire de la partie\u00a0: %1, vous en joueur %2")
                            .arg(niveau)
                            .arg(p.joueur1.ordinateur ? 2 : 1),
                        this, [this] { jouerDepuisLaSelection(true); });
    } else if (!p.joueur1.ordinateur) {
        menu->addAction(QStringLiteral("À deux, comme dans la partie"), this, [this] { jouerDepuisLaSelection(true); });
    }
    menu->addAction(QStringLiteral("Avec les réglages de la fenêtre de départ"), this,
                    [this] { jouerDepuisLaSelection(false); });
}

} // namespace pelumar
