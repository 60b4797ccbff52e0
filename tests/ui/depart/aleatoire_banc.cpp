// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The run's failure report and its journal of recent events.
#include "tests/ui/depart/aleatoire_banc.h"

#include <QStringList>

namespace pelumar::test::aleatoire {

bool Banc::exiger(bool ok, const char* expression, const char* quoi, const char* fichier, int ligne)
{
    if (ok || !erreur.isEmpty())
        return ok;
    QStringList recents(journal.begin(), journal.end());
    // The checks live in several files: the place names the file too.
    erreur = QStringLiteral("seed %1, event %2, game %3: %4 (%5, %6 line %7)\n  now: %8\n  last events:\n    %9")
                 .arg(graine)
                 .arg(chiffres.evenements)
                 .arg(pile.empty() ? 0 : pile.back().numero)
                 .arg(QString::fromUtf8(quoi), QString::fromUtf8(expression),
                      QString::fromUtf8(fichier).section(QLatin1Char('/'), -1))
                 .arg(ligne)
                 .arg(decrire(etatCourant()), recents.join(QStringLiteral("\n    ")));
    return false;
}

void Banc::noter(const QString& ligne)
{
    journal.push_back(QStringLiteral("[game %1] ").arg(pile.empty() ? 0 : pile.back().numero) + ligne);
    if (journal.size() > 12)
        journal.pop_front();
}

void Banc::fermer()
{
    if (!plateau->isVisible())
        return;
    fermetureVoulue = true;
    plateau->close();
    fermetureVoulue = false;
}

} // namespace pelumar::test::aleatoire
