// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/raisons.h"

#include "jeu/enregistrement/fichier_texte.h"

namespace pelumar {

// Turns the refusal and error codes of moves and game files into short English sentences, without
// a final newline. The functions build on one another: the wording for a refused move is made once
// here, and both the illegal-move text and the game-reading text put their own move number in
// front of it. They share no state and only read their arguments, so they can be called in any
// order. A hole number appears only in the refusals that concern one particular hole.
std::string raisonRefus(Refus refus, int32_t trou)
{
    const std::string trouN = "hole " + std::to_string(trou);
    switch (refus) {
    case Refus::Aucun:
        return "no refusal";
    case Refus::HorsDesTrous:
        return "a press outside the holes";
    case Refus::RangeeJ2:
        return "player 1 does not play row 1";
    case Refus::RangeeJ1:
        return "player 2 does not play row 2";
    case Refus::TuzAdverse:
        return trouN + " is the opponent's tuz";
    case Refus::VideJ1:
    case Refus::VideJ2:
        return trouN + " is empty";
    }
    // Reached only by a value that matches no enumerator above. The switch has no default label,
    // so a compiler with switch warnings on can point out an enumerator added later without its
    // sentence.
    return "unknown refusal";
}

// Picks the reason by genre, then puts the move number before it: numero 12, refused with VideJ1
// on hole 4, gives "move 12: hole 4 is empty". A genre without a case would leave the reason blank
// after the colon.
std::string raisonCoupIllegal(const T_CoupIllegal& coup)
{
    std::string raison;
    switch (coup.genre) {
    case T_CoupIllegal::Genre::HorsLimites:
        raison = "hole out of range 1..9";
        break;
    case T_CoupIllegal::Genre::Refuse:
        raison = raisonRefus(coup.refus, coup.trou);
        break;
    case T_CoupIllegal::Genre::PartieFinie:
        raison = "the game is over";
        break;
    }
    return "move " + std::to_string(coup.numero) + ": " + raison;
}

} // namespace pelumar

namespace pelumar {

// Builds the reason first and adds the line number last, so a case must not write the line itself.
// Which fields of e matter depends on the genre.
std::string raisonErreurPartie(const T_ErreurLecture& e)
{
    using Genre = T_ErreurLecture::Genre;
    const std::string coup = "move " + std::to_string(e.coup);
    // The quoted excerpt passes through texteVisible before it enters a message; a new case that
    // quotes e.texte can reuse this string.
    const std::string cite = std::string("'").append(texteVisible(e.texte)).append("'");
    std::string raison;
    switch (e.genre) {
    case Genre::Aucune:
        raison = "no error";
        break;
    case Genre::Introuvable:
        raison = "no such file";
        break;
    case Genre::Dossier:
        raison = "a folder, not a game";
        break;
    case Genre::PasUnFichier:
        raison = "not a regular file";
        break;
    case Genre::AccesRefuse:
        raison = "permission denied";
        break;
    case Genre::TropGros:
        raison = "far too big for a game (over 1 MiB)";
        break;
    case Genre::Illisible:
        raison = "the file cannot be read";
        break;
    case Genre::Vide:
        raison = "empty: not a game";
        break;
    case Genre::PasDuTexte:
        raison = "not text (a NUL byte or a control character)";
        break;
    case Genre::PasDeLUtf8:
        raison = "not UTF-8 text";
        break;
    case Genre::CaractereInterdit:
        raison = "character " + e.texte + " refused (a control or a writing-direction override)";
        break;
    case Genre::FormatAbsent:
        raison = "not a Pelumar game (no [Format \"1\"] tag)";
        break;
    case Genre::FormatInconnu:
        raison = "unknown format " + cite + " (this version reads format 1)";
        break;
    case Genre::EtiquetteMalFormee:
        raison = "malformed tag (expected [Name \"value\"])";
        break;
    case Genre::EtiquetteNonFermee:
        raison = "unclosed tag: the text is cut or damaged";
        break;
    case Genre::EtiquetteEnDouble:
        raison = "tag " + e.etiquette + " given twice";
        break;
    case Genre::ValeurInvalide:
        raison = "tag " + e.etiquette + " cannot be " + cite;
        break;
    case Genre::EtiquetteApresCoups:
        raison = "a tag among the moves";
        break;
    case Genre::NumeroDeTour:
        raison = "unexpected turn number " + cite + " before " + coup;
        break;
    case Genre::Tronque:
        raison = "the text stops after a turn number: it is cut";
        break;
    // Here e.coup is the last move before the cut, whereas for NumeroDeTour it is the move that
    // follows. Coupe also has a result to quote; SansResultat has none.
    case Genre::Coupe:
        raison = "the text is cut after move " + std::to_string(e.coup) + ", before result " + cite;
        break;
    case Genre::SansResultat:
        raison = "no result after move " + std::to_string(e.coup) + ": the text is cut";
        break;
    case Genre::FinDansLesEtiquettes:
        raison = "the text stops in its tags: it is cut";
        break;
    case Genre::PasUnTrou:
        raison = coup + " (" + cite + ") is not a hole";
        break;
    case Genre::HorsLimites:
        raison = coup + " (" + cite + "): hole out of range 1..9";
        break;
    // Same wording as for an illegal move, with the move number added here because raisonRefus
    // does not give it.
    case Genre::Refuse:
        raison = coup + ": " + raisonRefus(e.refus, e.trou);
        break;
    case Genre::ApresLaFin:
        raison = coup + " (hole " + std::to_string(e.trou) + "): the game is over";
        break;
    case Genre::TexteApresResultat:
        raison = cite + " after the result, which ends the moves";
        break;
    case Genre::ResultatContredit:
        raison = "result " + cite + " is not the one the moves give";
        break;
    }
    return e.ligne > 0 ? "line " + std::to_string(e.ligne) + ": " + raison : raison;
}

} // namespace pelumar
