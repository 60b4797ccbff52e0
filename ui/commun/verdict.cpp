// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/verdict.h"

#include "jeu/enregistrement/typographie.h"

#include <QLocale>

#include <cmath>

namespace pelumar {

QString texteVerdict(const T_Verdict& v)
{
    // The margin loses its sign because the words carry it: -12.4 seeds reads "perdu de 12".
    // Halves round away from zero.
    const int marge = int(std::lround(std::abs(enGraines(v.valeur))));
    const int32_t resultat = issue(v.valeur);
    if (v.prouvee) {
        if (resultat == 0 && v.valeur == 0)
            return QStringLiteral("nul");
        // A proven value that is not zero but whose outcome is 0 matches neither case here and
        // ends as an estimate below.
        if (resultat != 0)
            return (resultat > 0 ? QStringLiteral("gagné de %1") : QStringLiteral("perdu de %1")).arg(marge);
    }
    if (v.issueSure && resultat != 0)
        return (resultat > 0 ? QStringLiteral("gagné (≥\u00A0%1)") : QStringLiteral("perdu (≥\u00A0%1)")).arg(marge);
    return QStringLiteral("≈\u00A0") + QString::fromStdString(nombreSigne(enGraines(v.valeur), 1));
}

} // namespace pelumar
