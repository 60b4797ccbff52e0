// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/enregistrement/typographie.h"

#include <cmath>
#include <cstdio>

namespace pelumar {

namespace {

constexpr std::string_view Insecable = "\u00a0";
constexpr std::string_view FineInsecable = "\u202f";

// The sizes are compared first because the unsigned subtraction would wrap on a text shorter than
// fin.
bool finitPar(std::string_view avant, std::string_view fin)
{
    return avant.size() >= fin.size() && avant.substr(avant.size() - fin.size()) == fin;
}

bool insecableAvant(std::string_view avant) { return finitPar(avant, Insecable) || finitPar(avant, FineInsecable); }

bool insecableApres(std::string_view apres)
{
    return apres.substr(0, Insecable.size()) == Insecable || apres.substr(0, FineInsecable.size()) == FineInsecable;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Tells punctuation that ends a word from a sign inside one: in "12:30" the colon is followed by a
// digit, so the caller skips it.
bool blancOuFin(std::string_view apres)
{
    return apres.empty() || apres[0] == ' ' || apres[0] == '\n' || insecableApres(apres);
}

} // namespace

// Walks the text byte by byte and returns at the first fault, except that "..." is searched for in
// the whole text beforehand and so wins over a fault placed earlier.
std::optional<std::string> fauteTypographique(std::string_view t)
{
    if (t.find("...") != std::string_view::npos)
        return "« ... » au lieu de « … »";
    for (size_t k = 0; k < t.size(); ++k) {
        const char c = t[k];
        const std::string_view avant = t.substr(0, k);
        const std::string_view apres = t.substr(k + 1);
        if (c == ':' || c == ';' || c == '?' || c == '!') {
            // Not prose: the start of a text, "?!", "h:v", "12:30", "http://".
            if (k == 0 || !blancOuFin(apres) || std::string_view(":;?!").find(t[k - 1]) != std::string_view::npos)
                continue;
            if (insecableAvant(avant))
                continue;
            // The byte before decides the wording: "Oui ?" has an ordinary space, "Oui?" has no
            // space at all.
            return std::string(t[k - 1] == ' ' ? "espace ordinaire avant « " : "pas d'espace insécable avant « ") + c
                   + " »";
        }
        // « and » take two bytes in UTF-8, hence the two-byte comparison. A match proves that k +
        // 2 is within the text, so the second substr cannot throw.
        if (t.substr(k, 2) == "«" && !insecableApres(t.substr(k + 2)))
            return "pas d'espace insécable après « « »";
        if (t.substr(k, 2) == "»" && !insecableAvant(avant))
            return "pas d'espace insécable avant « » »";
        // A hyphen counts as a minus only at the start or after a space or an opening parenthesis:
        // "(-5" is a fault, "3-5" passes.
        if (c == '-' && !apres.empty() && chiffre(apres[0]) && (k == 0 || t[k - 1] == ' ' || t[k - 1] == '('))
            return "trait d'union pour un nombre négatif (« − » attendu)";
    }
    return std::nullopt;
}

namespace {

// |n| rounded half up to `decimales` digits, the digits alone: Qt's French
// locale rounds so, on the number's exact value, which printf writes whole.
std::string chiffresArrondis(double n, int decimales)
{
    char exact[512];
    std::snprintf(exact, sizeof exact, "%.*f", decimales + 64, std::abs(n));
    const std::string_view s = exact;
    const size_t point = s.find('.');
    std::string chiffres = std::string(s.substr(0, point)) + std::string(s.substr(point + 1, size_t(decimales)));
    // The first dropped digit decides. 2.25 to one decimal gives "22" then '5', hence "23"; 0.95
    // is stored slightly below its written value, so its next digit is '4' and "09" stays.
    if (s[point + 1 + size_t(decimales)] >= '5') {
        size_t k = chiffres.size();
        // Carries through the nines: 9.96 to one decimal gives "99" then '6', which becomes "00",
        // and the 1 put in front makes "100", later written 10,0.
        while (k > 0 && chiffres[k - 1] == '9')
            chiffres[--k] = '0';
        if (k == 0)
            chiffres = '1' + chiffres;
        else
            ++chiffres[k - 1];
    }
    return chiffres;
}

// The digits with the decimal comma before the last `decimales` of them.
std::string avecVirgule(std::string chiffres, int decimales)
{
    if (decimales <= 0)
        return chiffres;
    // At least one digit is left for the integer part, since printf writes a 0 before the point:
    // "05" with one decimal becomes 0,5.
    const size_t entiers = chiffres.size() - size_t(decimales);
    return chiffres.substr(0, entiers) + ',' + chiffres.substr(entiers);
}

bool zero(const std::string& chiffres) { return chiffres.find_first_not_of('0') == std::string::npos; }

} // namespace

// French puts the plural from 2 on, as the number is written: "1,5 graine",
// "2,0 graines".
std::string graines(double n, int decimales)
{
    const std::string chiffres = chiffresArrondis(n, decimales);
    // Compares the rounded digits, not n, so that the word agrees with the number shown. With one
    // decimal the threshold is 20: 1.96 is written 2,0 and is plural, 1.5 gives 15 and stays
    // singular.
    const bool pluriel = std::stoll(chiffres) >= 2 * std::llround(std::pow(10.0, decimales));
    return (n < 0 && !zero(chiffres) ? "\u2212" : "") + avecVirgule(chiffres, decimales)
           + (pluriel ? " graines" : " graine");
}

std::string nombreSigne(double n, int decimales)
{
    // Rounding comes before the sign: -0.04 to one decimal gives "00" and is written 0,0 without a
    // minus.
    const std::string chiffres = chiffresArrondis(n, decimales);
    if (zero(chiffres))
        return avecVirgule(chiffres, decimales);
    return (n > 0 ? "+" : "\u2212") + avecVirgule(chiffres, decimales);
}

} // namespace pelumar
