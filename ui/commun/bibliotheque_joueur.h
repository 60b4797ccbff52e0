// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's library as the windows see it: where it lives, whether games
// are kept ("Garder mes parties", remembered), the library opened the first
// time it is needed, and the game in play kept as the board window plays it.
#pragma once

#include "jeu/analyse/etude.h"
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/garde.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelumar {

class T_BibliothequeJoueur : public QObject {
    Q_OBJECT
public:
    // `fichier` empty: the library in the user's data folder.
    explicit T_BibliothequeJoueur(QObject* parent = nullptr, QString fichier = {});

    // ~/.local/share/pelumar/parties.sqlite, or as XDG_DATA_HOME says.
    static QString fichierParDefaut();
    const QString& fichier() const { return fichier_; }

    bool garder() const;
    void changerGarder(bool garder);

    // The library, opened the first time; nullptr when it has a problem
    // that does not pass, which `probleme` has told once.
    T_Bibliotheque* bibliotheque();
    // Why the library may not be written, once it has been tried.
    std::optional<T_ProblemeBibliotheque> problemeEcriture() const;
    // A kept game's text: from the library when it is open, else from the
    // file read-only (a library this user may not write); nothing when it
    // cannot be read.
    std::optional<std::string> texte(int64_t id);
    // The game in play as it stands after each change, kept while keeping
    // is on; then its end (over or abandoned). What the keeper has to tell
    // (keeping held up, or resumed) is told through `probleme`.
    void suivrePartie(const std::optional<T_PartieEnregistree>& partie);
    void terminerPartie();
    // Once the judge has analysed every move of `etude`, the person's firm
    // mistakes in it are kept to look at again, due at `maintenant`, with
    // the kept game of the same moves (the latest): none for a game the
    // library does not keep. How many there are.
    size_t noterARevoir(const T_EtudePartie& etude, int64_t maintenant);

signals:
    // The library has changed: a game kept, analysed, removed or imported.
    void changee();
    void probleme(const QString& message);

private:
    std::filesystem::path chemin() const;
    void direAvis();

    QString fichier_;
    std::unique_ptr<T_Bibliotheque> bibliotheque_;
    bool signale_ = false;
    T_GardeParties garde_;
};

} // namespace pelumar
