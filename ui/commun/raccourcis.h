// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of every window, in one table: each window makes its shortcuts
// from its own rows, and the "Raccourcis clavier" page lists them all, so
// that the page never tells a key that a window does not have.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QShortcut;
class QWidget;

namespace pelumar {

enum class T_Fenetre { Partout, Depart, Plateau, Analyse, Parties, Exercices, Ouvertures };

enum class T_Commande {
    Regles,
    Annuler,
    Retablir,
    Conseil,
    Partie,
    Menaces,
    JouerTrou, // 1 to 9: the hole of that number
    FinirSemis,
    Debut,
    Precedent,
    Suivant,
    Fin,
    JouerDIci,
    VoirLigne,
    Ouvrir,
    Enregistrer,
    Copier,
    Coller,
    OuvrirPartie,
    Supprimer,
    Indice,
    Reessayer,
    ExerciceSuivant,
    Fermer,
    JouerCoup, // the move chosen in a list
};

struct T_Raccourci {
    T_Fenetre fenetre;
    T_Commande commande;
    QList<QKeySequence> touches;
    const char* quoi; // what it does, in the page's words (UTF-8)
};

std::span<const T_Raccourci> raccourcis();

// The window's name as the page heads its keys.
QString nomFenetre(T_Fenetre fenetre);

// The keys of a row as the page writes them: "Ctrl+Z", "Espace ou Échap",
// "1 à 9".
QString texteTouches(const T_Raccourci& raccourci);

// Makes the shortcuts of `quelle` and of every window (F1) on `fenetre`, in
// its window's context; each runs `faire` with its command (and, for
// JouerTrou, the hole 1..9). They are returned with their commands, for a
// window that turns some on and off.
struct T_RaccourciFait {
    T_Commande commande;
    QShortcut* raccourci;
};
std::vector<T_RaccourciFait> creerRaccourcis(QWidget* fenetre, T_Fenetre quelle,
                                             const std::function<void(T_Commande, int)>& faire);

// The "Raccourcis clavier" page: every window's keys, from the table.
QString pageRaccourcis();

} // namespace pelumar
