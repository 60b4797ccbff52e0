// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's side of the play flow: a single-shot timer for the
// pauses, window-modal boxes for the messages, the search off the GUI
// thread, the repaint of the board and the close. Each wait is answered by
// a signal, from the event loop.
#pragma once

#include "jeu/partie/deroulement.h"
#include "ui/commun/message.h"
#include "ui/plateau/pensee_fond.h"
#include "ui/plateau/recherche_fond.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace pelumar {

class T_SceneFenetre final : public QObject, public T_Scene {
    Q_OBJECT
public:
    // `fenetre` owns the boxes and is closed at the end; `surface` is
    // repainted; the search runs on `fil`.
    T_SceneFenetre(QWidget* fenetre, QWidget* surface, T_Deroulement& deroulement, QThreadPool& fil);

    void repeindre() override;
    void attendre(int millisecondes) override;
    void afficherMessage(const std::string& texte) override;
    void chercher(const T_TableauJeu& jeu, bool cpuEstJoueur1, int32_t profondeur) override;
    void penser(const T_TableauJeu& jeu, bool cpuEstJoueur1) override;
    void presser(int millisecondes) override;
    void interrompre() override;
    void partieFinie() override;

    T_RechercheFond& recherche() { return recherche_; }
    T_PenseeFond& pensee() { return pensee_; }
    // The box open now, if any.
    QMessageBox* boite() const { return boite_; }
    // How long a box ignores Space and Escape after it opens.
    int delaiTouchesMs = DelaiTouchesDuSemisMs;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void fermerBoite();

    QWidget* fenetre_;
    QWidget* surface_;
    T_Deroulement& deroulement_;
    QTimer minuterie_;
    QPointer<QMessageBox> boite_;
    T_RechercheFond recherche_;
    T_PenseeFond pensee_;
};

} // namespace pelumar
