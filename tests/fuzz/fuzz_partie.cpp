// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a saved game and as a pasted record: the reader gives a game
// or its first fault, never a crash, an exception or a hang; a game it
// accepts is written back and read again to the same game, and every fault
// has its French message and the engine tool's English reason.
#include "jeu/enregistrement/fichier.h"
#include "tools/raisons.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace pelumar;

void verifierFaute(const T_LecturePartie& lecture)
{
    if (lecture.erreur.genre == T_ErreurLecture::Genre::Aucune)
        std::abort();
    if (messageErreurPartie(lecture.erreur, "partie.pelumar").empty() || raisonErreurPartie(lecture.erreur).empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);

    const T_LecturePartie fichier = lirePartie(texte);
    if (fichier) {
        const T_LecturePartie relue = lirePartie(ecrirePartie(*fichier.partie));
        if (!relue || *relue.partie != *fichier.partie)
            std::abort();
    } else {
        verifierFaute(fichier);
    }

    const T_LecturePartie collee = lireTexteColle(texte);
    if (collee) {
        const T_LecturePartie relue = lireLignePartie(ecrireLignePartie(collee.partie->trous));
        if (!relue || relue.partie->trous != collee.partie->trous)
            std::abort();
    } else {
        verifierFaute(collee);
    }
    return 0;
}
