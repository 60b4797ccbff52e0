// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a text is not a saved game, in French, for the windows.
#include "jeu/enregistrement/fichier.h"
#include "jeu/enregistrement/fichier_texte.h"

namespace pelumar {

namespace {

using Genre = T_ErreurLecture::Genre;

// Two situations get a precise reason and every other value of Refus one general sentence. The
// result is appended after a comma in the Refuse case of raison, hence its lower-case start and
// missing full stop.
std::string raisonRefusFr(Refus refus)
{
    switch (refus) {
    case Refus::TuzAdverse:
        return "ce trou est le tuz de l'adversaire";
    case Refus::VideJ1:
    case Refus::VideJ2:
        return "ce trou est vide";
    default:
        return "ce coup n'est pas permis";
    }
}

// French spacing: a no-break space inside « » and before a colon.
constexpr const char* Insecable = "\u00a0";

// What is quoted is shown as it is, hidden characters spelt out.
std::string guillemets(std::string_view s) { return "«\u00a0" + texteVisible(s) + "\u00a0»"; }

// What is wrong, without the file's name and the line; `fichier`: a file,
// not a pasted text.
std::string raison(const T_ErreurLecture& e, bool fichier)
{
    // Both phrases are built before the switch because several cases share them. e.coup counts
    // from 1 and names the move at fault there, but in Coupe and SansResultat it is the last move
    // before the text stops.
    const std::string coup = "le coup " + std::to_string(e.coup);
    const std::string coupTrou = coup + " (trou " + std::to_string(e.trou) + ")";
    // Each case returns and there is no default, so a Genre without its own sentence falls through
    // to the general one after the switch.
    switch (e.genre) {
    case Genre::Aucune:
        return "aucune erreur";
    case Genre::Introuvable:
        return "ce fichier n'existe pas";
    case Genre::Dossier:
        return "c'est un dossier, pas une partie";
    case Genre::PasUnFichier:
        return "ce n'est pas un fichier ordinaire";
    case Genre::AccesRefuse:
        return "vous n'avez pas le droit de lire ce fichier";
    case Genre::TropGros:
        return fichier ? "ce fichier est bien trop gros pour être une partie (plus de 1\u00a0Mio)"
                       : "ce texte est bien trop long pour être une partie (plus de 1\u00a0Mio)";
    case Genre::Illisible:
        return "ce fichier ne peut pas être lu";
    case Genre::Vide:
        return fichier ? "le fichier est vide" : "le texte est vide";
    case Genre::PasDuTexte:
        return "ce n'est pas du texte (octet nul ou caractère de contrôle)";
    case Genre::PasDeLUtf8:
        return "ce texte n'est pas en UTF-8";
    case Genre::CaractereInterdit:
        // Here alone e.texte is inserted without guillemets, so it does not go through
        // texteVisible: it has to arrive already in a form that can be shown.
        return "caractère " + e.texte + " refusé (caractère de contrôle ou changement du sens de l'écriture)";
    case Genre::FormatAbsent:
        return "ce n'est pas une partie de Pelumar (l'étiquette [Format \"1\"] manque)";
    case Genre::FormatInconnu:
        return "format " + guillemets(e.texte) + " inconnu (cette version de Pelumar lit le format 1)";
    case Genre::EtiquetteMalFormee:
        return "étiquette mal formée (la forme attendue est [Nom \"valeur\"])";
    case Genre::EtiquetteNonFermee:
        return "étiquette non fermée, le texte est coupé ou abîmé";
    case Genre::EtiquetteEnDouble:
        return "l'étiquette " + e.etiquette + " est donnée deux fois";
    case Genre::ValeurInvalide:
        return "valeur " + guillemets(e.texte) + " impossible pour l'étiquette " + e.etiquette;
    case Genre::EtiquetteApresCoups:
        return "étiquette au milieu des coups";
    case Genre::NumeroDeTour:
        // Two moves make a turn and the odd ones belong to player 1: move 5 gives (5 + 1) / 2 = 3,
        // turn 3, player 1; move 6 gives 7 / 2 = 3, turn 3, player 2.
        return "numéro de tour " + guillemets(e.texte) + " inattendu avant " + coup + " (tour "
               + std::to_string((e.coup + 1) / 2) + ", joueur " + std::to_string(e.coup % 2 == 1 ? 1 : 2) + ")";
    case Genre::Tronque:
        return "le texte s'arrête après un numéro de tour, il est coupé";
    case Genre::Coupe:
        return "les coups s'arrêtent après le coup " + std::to_string(e.coup) + ", avant la fin que donne le résultat "
               + guillemets(e.texte) + ", le texte est coupé";
    case Genre::SansResultat:
        return "les coups s'arrêtent après le coup " + std::to_string(e.coup)
               + " sans leur résultat (1-0, 0-1, 1/2-1/2 ou *), le texte est coupé";
    case Genre::FinDansLesEtiquettes:
        return "le texte s'arrête dans ses étiquettes, avant les coups, il est coupé";
    case Genre::PasUnTrou:
        return coup + " (" + guillemets(e.texte) + ") n'est pas un trou";
    case Genre::HorsLimites:
        return coup + " (" + guillemets(e.texte) + ") n'est pas un trou de 1 à 9";
    case Genre::Refuse:
        return coupTrou + " est impossible, " + raisonRefusFr(e.refus);
    case Genre::ApresLaFin:
        return coupTrou + " vient après la fin de la partie";
    case Genre::TexteApresResultat:
        return guillemets(e.texte) + " après le résultat, qui termine les coups";
    case Genre::ResultatContredit:
        return "le résultat " + guillemets(e.texte) + " n'est pas celui des coups";
    }
    return "erreur inconnue";
}

} // namespace

std::string messageErreurPartie(const T_ErreurLecture& e, const std::string& source)
{
    std::string debut;
    if (!source.empty())
        debut = guillemets(source);
    if (e.ligne > 0)
        debut += (debut.empty() ? "Ligne " : ", ligne ") + std::to_string(e.ligne);
    std::string r = raison(e, !source.empty());
    // With neither source nor line the reason starts the sentence and takes a capital. Only an
    // ASCII letter is changed: the first byte of « or é is half of a UTF-8 sequence, and altering
    // it alone would break the character.
    if (debut.empty() && !r.empty())
        r[0] = static_cast<char>(r[0] >= 'a' && r[0] <= 'z' ? r[0] - 'a' + 'A' : r[0]);
    // The colon and its no-break space appear only when something stands before them.
    return (debut.empty() ? "" : debut + Insecable + ": ") + r + ".";
}

} // namespace pelumar
