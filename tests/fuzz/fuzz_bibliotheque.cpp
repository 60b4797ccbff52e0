// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the player's library: written to a file, opened read-only
// then for writing (which may migrate it, refuse it, or set it aside as
// damaged), its games listed and summed up. Never a crash, a hang or an
// exception; reading leaves the file's bytes as they were, and every game
// it lists holds values Pelumar writes.
#include "jeu/bibliotheque/bibliotheque.h"
#include "jeu/bibliotheque/statistiques.h"
#include "jeu/exercices/entrainement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using namespace pelumar;
namespace fs = std::filesystem;

void verifier(const std::vector<T_PartieGardee>& parties)
{
    for (const T_PartieGardee& p : parties) {
        const bool bon =
            p.campPersonne >= 0 && p.campPersonne <= 2 && p.kazan1 >= 0 && p.kazan2 >= 0
            && p.kazan1 + p.kazan2 <= GrainsTotal && p.coups >= 0 && p.joueur1.profondeur >= 0
            && p.joueur2.profondeur >= 0
            && (!p.analyse || p.analyse->phases[0] + p.analyse->phases[1] + p.analyse->phases[2] <= p.coups);
        if (!bon)
            std::abort();
    }
    const std::vector<T_LigneAdversaire> lignes = statistiquesParAdversaire(parties);
    const std::array<int64_t, 3> erreurs = erreursParPhase(parties);
    if (std::any_of(erreurs.begin(), erreurs.end(), [](int64_t n) { return n < 0; }))
        std::abort();
    coteDuJoueur(parties, T_Echelle::mesuree());
    courbePertes(parties);
    phasesLesPlusFautives(parties);
}

std::string octets(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path dossier =
        fs::temp_directory_path() / ("pelumar-fuzz-bibliotheque-" + std::to_string(getpid()));
    const fs::path fichier = dossier / "parties.sqlite";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const std::string entree(reinterpret_cast<const char*>(data), size);
    std::ofstream(fichier, std::ios::binary) << entree;
    {
        T_Bibliotheque lue(fichier, T_Bibliotheque::Mode::Lecture);
        const std::vector<T_PartieGardee> parties = lue.parties();
        verifier(parties);
        for (size_t k = 0; k < parties.size() && k < 8; ++k)
            if (const auto texte = lue.texte(parties[k].id); texte && texte->find('\0') != std::string::npos)
                std::abort();
        lue.suivisExercices();
    }
    if (octets(fichier) != entree)
        std::abort();
    {
        T_Bibliotheque jeu(fichier);
        verifier(jeu.parties());
        jeu.suivisExercices();
        jeu.coteExercices();
    }
    fs::remove_all(dossier);
    return 0;
}
