// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: the `.pelumar` text file and the one-line record.
//
// A saved game is UTF-8 text in the manner of board-game records: tag lines
// `[Nom "valeur"]`, a blank line, then the moves from the start position,
// numbered by full turns (player 1's hole, then player 2's):
//
//     [Format "1"]
//     [Date "2026.12.15"]
//     [Joueur1 "Personne"]
//     [Joueur2 "Ordinateur"]
//     [Profondeur "10"]
//     [Difficulte "100"]
//     [Resultat "0-1"]
//
//     1. 5 9 2. 3 7 3. 1 4 *
//
// Only Format is required; tags come in any order, unknown ones are kept in
// order; CRLF line ends and a byte order mark are accepted. Numbers have no
// leading zero; Date is YYYY.MM.DD, any part of it may be question marks
// ("2026.??.??"); C1 controls and writing-direction overrides are refused
// anywhere, as they could make a line show other than it reads. The moves end
// with their result word, as the writer always writes it ("*" for a game not
// over): a text without it is cut. The result, as a tag or as that word,
// must be the one the moves give; a number followed by a dot is a turn
// number, never a hole. The
// one-line record is "Pelumar" (in any case) then the holes: what the board
// window's "Copier" gives. Reading never throws: the first fault is a value.
// No Qt, no program-wide state: callable from any thread.
#pragma once

#include "jeu/enregistrement/rejeu.h"
#include "rules/refus.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelumar {

// Who played a side. A computer's settings are 0 and -1 when the file does
// not give them; a person has neither, nor has the master level, which plays
// in its time whatever they say.
struct T_Camp {
    bool ordinateur = false;
    int32_t profondeur = 0;  // 1..99 for a computer, 0: not given
    int32_t difficulte = -1; // 0..100 for a computer, -1: not given
    bool maitre = false;     // the computer at the master level

    bool operator==(const T_Camp&) const = default;
};

// A game as it is saved and opened, and as the windows keep the last game.
// The result is not kept: it follows from the moves (resultatPartie).
struct T_PartieEnregistree {
    std::vector<int32_t> trous; // from the start position, player 1 first
    std::string date;           // "2026.12.15"; empty when not given
    T_Camp joueur1, joueur2;
    // The game was played on from the position after this many moves (the
    // players then are joueur1 and joueur2); 0: played from the start.
    int32_t reprise = 0;
    std::vector<std::pair<std::string, std::string>> autresEtiquettes; // unknown tags, in file order

    bool operator==(const T_PartieEnregistree&) const = default;
};

// What is wrong with a file or a text that is not a game: the first fault.
struct T_ErreurLecture {
    enum class Genre : uint8_t {
        Aucune,
        // The file (lireFichierPartie)
        Introuvable,  // no such file
        Dossier,      // a folder
        PasUnFichier, // a device, a pipe, a socket
        AccesRefuse,  // no permission to read it
        TropGros,     // over TailleMaxPartie
        Illisible,    // the system could not read it
        // The text
        Vide,                // nothing but blanks
        PasDuTexte,          // a NUL byte or a control character: binary data
        PasDeLUtf8,          // bytes that are not UTF-8
        CaractereInterdit,   // a C1 control or a writing-direction override (`texte`: "U+202E")
        FormatAbsent,        // no [Format] tag before the moves: not a saved game
        FormatInconnu,       // a format this program does not read (`texte`)
        EtiquetteMalFormee,  // a line starting with '[' that is not [Nom "valeur"]
        EtiquetteNonFermee,  // the value's quote or the bracket never closes
        EtiquetteEnDouble,   // a known tag given twice (`etiquette`)
        ValeurInvalide,      // a known tag's value it cannot have (`etiquette`, `texte`)
        EtiquetteApresCoups, // a tag line among the moves
        // The moves
        NumeroDeTour,         // a turn number where it does not belong (`texte`)
        Tronque,              // a turn number with no move after it: the text is cut
        Coupe,                // no result word, and the moves stop before the end the tag gives (`texte`)
        SansResultat,         // the moves end without their result word: the text is cut
        FinDansLesEtiquettes, // the text stops among its tags, before any move or result: it is cut
        PasUnTrou,            // a word that is not a hole number (`texte`)
        HorsLimites,          // a number outside 1..9 (`texte`)
        Refuse,               // a hole Jouer refuses (`trou`, `refus`)
        ApresLaFin,           // a move after the end of the game (`trou`)
        TexteApresResultat,   // words after the result that ends the moves (`texte`)
        ResultatContredit,    // a result the moves do not give (`texte`: the one given)
    };
    Genre genre = Genre::Aucune;
    int32_t ligne = 0; // the line, from 1; 0 when it is about no line
    int32_t coup = 0;  // the move's number, from 1; 0 when it is about no move
    int32_t trou = 0;
    Refus refus = Refus::Aucun;
    std::string etiquette; // the tag concerned
    std::string texte;     // the words at fault, cut to a few characters
};

struct T_LecturePartie {
    std::optional<T_PartieEnregistree> partie; // the game, when the text is one
    T_ErreurLecture erreur;                    // otherwise the first fault

    explicit operator bool() const { return partie.has_value(); }
};

// No saved game comes near this; a bigger file or pasted text is refused
// unread.
inline constexpr uintmax_t TailleMaxPartie = uintmax_t{1} << 20;

// Reads a saved game's text.
T_LecturePartie lirePartie(std::string_view texte);

// Reads a saved game's file: a folder, a missing or unreadable file, or one
// over TailleMaxPartie gives its error without reading the contents.
T_LecturePartie lireFichierPartie(const std::filesystem::path& chemin);

// Reads the one-line record: "Pelumar" in any case (it may be left out),
// then the holes; turn numbers and a result as in a file are allowed.
T_LecturePartie lireLignePartie(std::string_view texte);

// A pasted text: a saved game when it starts with a tag, else a one-line record.
// A game with no move is a game: the window that opens it says so.
T_LecturePartie lireTexteColle(std::string_view texte);

// The text of the file, ending with a newline. The moves must be a game
// that can be played (as every game played in the program is); the result
// written is the one they give. Control characters and writing-direction
// overrides in tags become spaces; a date the reader would refuse is left out.
std::string ecrirePartie(const T_PartieEnregistree& partie);

// "Pelumar 5 9 3 ..." (no newline).
std::string ecrireLignePartie(const std::vector<int32_t>& trous);

// "1-0", "0-1", "1/2-1/2" or "*".
const char* texteResultat(T_Resultat resultat);

// Today's local date as the Date tag writes it: "2026.12.15".
std::string dateDuJour();

// The French message for a file or a text that is not a game, naming
// `source` (the file's name; empty for a pasted text) and the first bad line
// or move, e.g. « partie.pelumar », ligne 7 : le coup 23 (trou 4) est
// impossible, ce trou est vide. Characters that could hide what is quoted
// (controls, writing-direction overrides, bytes that are not UTF-8) are
// shown as U+XXXX, never raw.
std::string messageErreurPartie(const T_ErreurLecture& erreur, const std::string& source);

} // namespace pelumar
