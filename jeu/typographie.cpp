/*
 * Scans a UTF-8 text for French typography faults and returns a message for the first one met, or
 * nothing. Three dots are looked for over the whole text first; then one pass tests each byte
 * against what stands before and after it.
 */
#include "jeu/typographie.h"

namespace pelumar {

namespace {

constexpr std::string_view Insecable = "\u00a0";
constexpr std::string_view FineInsecable = "\u202f";

bool finitPar(std::string_view avant, std::string_view fin)
{
    return avant.size() >= fin.size() && avant.substr(avant.size() - fin.size()) == fin;
}

bool insecableAvant(std::string_view avant) { return finitPar(avant, Insecable) || finitPar(avant, FineInsecable); }

bool insecableApres(std::string_view apres)
{
    // substr shortens its count at the end of the text, so a short or empty remainder compares
    // unequal instead of throwing.
    return apres.substr(0, Insecable.size()) == Insecable || apres.substr(0, FineInsecable.size()) == FineInsecable;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

bool blancOuFin(std::string_view apres)
{
    return apres.empty() || apres[0] == ' ' || apres[0] == '\n' || insecableApres(apres);
}

} // namespace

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
            return std::string(t[k - 1] == ' ' ? "espace ordinaire avant « " : "pas d'espace insécable avant « ") + c
                   + " »";
        }
        // Each guillemet takes two bytes in UTF-8. The match proves that both are there, so
        // substr(k + 2) starts at most at the end of the text.
        if (t.substr(k, 2) == "«" && !insecableApres(t.substr(k + 2)))
            return "pas d'espace insécable après « « »";
        if (t.substr(k, 2) == "»" && !insecableAvant(avant))
            return "pas d'espace insécable avant « » »";
        // In "10-12" the hyphen follows a digit and passes; in "(-5" it is reported.
        if (c == '-' && !apres.empty() && chiffre(apres[0]) && (k == 0 || t[k - 1] == ' ' || t[k - 1] == '('))
            return "trait d'union pour un nombre négatif (« − » attendu)";
    }
    return std::nullopt;
}

} // namespace pelumar
