// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games written: the tags, the moves numbered by turns, the one-line
// record.
#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/fichier_texte.h"

#include <ctime>

namespace pelumar {

using namespace texte_partie;

const char* texteResultat(T_Resultat resultat)
{
    switch (resultat) {
    case T_Resultat::VictoireJ1:
        return "1-0";
    case T_Resultat::VictoireJ2:
        return "0-1";
    case T_Resultat::Nulle:
        return "1/2-1/2";
    case T_Resultat::EnCours:
        break;
    }
    return "*";
}

namespace {

// A tag's value as written: control characters but the tab, writing-direction
// overrides, and bytes that are not UTF-8, become spaces; quotes and backslashes are escaped.
std::string valeurEcrite(std::string_view v)
{
    std::string s;
    for (size_t i = 0; i < v.size();) {
        const auto c = static_cast<unsigned char>(v[i]);
        const size_t n = caractereUtf8(v.substr(i));
        if (n == 0 || caractereTrompeur(v.substr(i), n)) {
            s += ' ';
            i += n == 0 ? 1 : n;
            continue;
        }
        if (c == '"' || c == '\\')
            s += '\\';
        s.append(v.substr(i, n));
        i += n;
    }
    return s;
}

void ecrireEtiquette(std::string& texte, std::string_view nom, std::string_view valeur)
{
    texte += '[';
    texte += nom;
    texte += " \"";
    texte += valeurEcrite(valeur);
    texte += "\"]\n";
}

} // namespace

std::string ecrirePartie(const T_PartieEnregistree& p)
{
    const T_PartieRejouee rejouee = rejouerPartie(p.trous);
    std::string texte;
    ecrireEtiquette(texte, "Format", "1");
    if (dateEcrite(p.date))
        ecrireEtiquette(texte, "Date", p.date);
    auto qui = [](const T_Camp& c) { return !c.ordinateur ? Personne : c.maitre ? Maitre : Ordinateur; };
    ecrireEtiquette(texte, "Joueur1", qui(p.joueur1));
    ecrireEtiquette(texte, "Joueur2", qui(p.joueur2));
    // One computer's settings, those of the first side played at an exact
    // level: the master has none, and may face a computer that has.
    auto exact = [](const T_Camp& c) { return c.ordinateur && !c.maitre; };
    const T_Camp* ordinateur = exact(p.joueur1) ? &p.joueur1 : exact(p.joueur2) ? &p.joueur2 : nullptr;
    if (ordinateur && ordinateur->profondeur >= 1 && ordinateur->profondeur <= 99)
        ecrireEtiquette(texte, "Profondeur", std::to_string(ordinateur->profondeur));
    if (ordinateur && ordinateur->difficulte >= 0 && ordinateur->difficulte <= 100)
        ecrireEtiquette(texte, "Difficulte", std::to_string(ordinateur->difficulte));
    const char* resultat = texteResultat(resultatPartie(rejouee));
    ecrireEtiquette(texte, "Resultat", resultat);
    if (p.reprise > 0)
        ecrireEtiquette(texte, "Reprise", std::to_string(p.reprise));
    for (const auto& [nom, valeur] : p.autresEtiquettes)
        if (nomEtiquette(nom) && !connue(nom))
            ecrireEtiquette(texte, nom, valeur);
    texte += '\n';

    // The moves, in lines of at most 79 characters.
    std::string ligne;
    auto ajouter = [&](const std::string& mot) {
        if (!ligne.empty() && ligne.size() + 1 + mot.size() > 79) {
            texte += ligne + '\n';
            ligne.clear();
        }
        ligne += (ligne.empty() ? "" : " ") + mot;
    };
    for (size_t k = 0; k < p.trous.size(); ++k)
        ajouter((k % 2 == 0 ? std::to_string(k / 2 + 1) + ". " : std::string()) + std::to_string(p.trous[k]));
    ajouter(resultat);
    return texte + ligne + '\n';
}

std::string ecrireLignePartie(const std::vector<int32_t>& trous)
{
    std::string ligne(MotPelumar);
    for (int32_t t : trous)
        ligne += ' ' + std::to_string(t);
    return ligne;
}

std::string dateDuJour()
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char tampon[16];
    std::strftime(tampon, sizeof tampon, "%Y.%m.%d", &local);
    return tampon;
}

} // namespace pelumar
