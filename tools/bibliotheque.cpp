#include "tools/bibliotheque.h"

#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/statistiques.h"
#include "tools/chargement.h"

#include <algorithm>
#include <cmath>

namespace pelumar {

namespace {

std::string raison(const T_ProblemeBibliotheque& p)
{
    using G = T_ProblemeBibliotheque::Genre;
    std::error_code e;
    switch (p.genre) {
    case G::Inaccessible:
        return std::filesystem::exists(p.fichier, e) ? "the library cannot be read" : "no such file";
    case G::Verrouillee:
        return "the library is locked by another program";
    case G::LectureSeule:
        return "the library is read-only";
    case G::DisquePlein:
        return "the disk is full";
    case G::Endommagee:
        return "the library is damaged";
    case G::TropRecente:
        return "the library is from a newer version of Pelumar";
    case G::Etrangere:
        return "not a Pelumar library";
    }
    return {};
}

} // namespace

std::string repondreLibrary(std::string_view ligne)
{
    const std::string_view chemin = cheminDeLaLigne(ligne);
    if (chemin.empty())
        return "error missing path";
    T_Bibliotheque b(std::string(chemin), T_Bibliotheque::Mode::Lecture);
    const std::vector<T_PartieGardee> parties = b.parties();
    if (b.probleme())
        return "error " + raison(*b.probleme());
    // An unrated player is Glicko's new one.
    const T_CoteGlicko cote = coteDuJoueur(parties, T_Echelle::mesuree()).value_or(T_CoteGlicko{});
    std::string s = std::to_string(parties.size()) + " games rating " + std::to_string(std::lround(cote.cote))
                    + " deviation " + std::to_string(std::lround(cote.deviation)) + " | last";
    const auto derniere = std::max_element(parties.begin(), parties.end(), [](const auto& a, const auto& b) {
        return std::tie(a.jouee, a.id) < std::tie(b.jouee, b.id);
    });
    if (derniere == parties.end())
        return s + " 0";
    const std::optional<std::string> texte = b.texte(derniere->id);
    const T_LecturePartie lue = texte ? lirePartie(*texte) : T_LecturePartie{};
    if (!lue)
        return "error the library is damaged";
    s += ' ' + std::to_string(lue.partie->trous.size());
    for (int32_t t : lue.partie->trous)
        s += ' ' + std::to_string(t);
    return s;
}

} // namespace pelumar
