/*
 * Words a search verdict in French, from proven result to sure winner to signed estimate.
 */
#include "ui/verdict.h"

#include <QLocale>

#include <cmath>

namespace pelumar {

QString grainesSignees(double graines)
{
    // Rounded before the zero test, so -0.04 gives a plain 0,0 and -0.06 a signed 0,1.
    const QString n = QLocale(QLocale::French).toString(std::abs(graines), 'f', 1);
    if (n == QLatin1String("0,0"))
        return n;
    return (graines > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + n;
}

QString texteVerdict(const T_Verdict& v)
{
    const int marge = int(std::lround(std::abs(enGraines(v.valeur))));
    const int32_t resultat = issue(v.valeur);
    if (v.prouvee) {
        // A nonzero value whose issue is 0 falls through to the estimate, even when proven.
        if (resultat == 0 && v.valeur == 0)
            return QStringLiteral("nul");
        if (resultat != 0)
            return (resultat > 0 ? QStringLiteral("gagné de %1") : QStringLiteral("perdu de %1")).arg(marge);
    }
    if (v.issueSure && resultat != 0)
        return (resultat > 0 ? QStringLiteral("gagné (≥\u00A0%1)") : QStringLiteral("perdu (≥\u00A0%1)")).arg(marge);
    return QStringLiteral("≈\u00A0") + grainesSignees(enGraines(v.valeur));
}

} // namespace pelumar
