// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels on one Elo scale, as measured by matches between
// them (docs/echelle/): each exact level at a few difficulties, the master
// at a few times a move; the anchor is depth 1 at difficulty 0 = 1000.
// Difficulties between those measured are interpolated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelumar {

struct T_NiveauElo {
    double elo = 0;
    double deviation = 0; // one standard deviation: the 95 % interval's half-width / 1.96
};

class T_Echelle {
public:
    struct Barreau {
        bool maitre = false;
        int32_t valeur = 0;       // the depth, or the master's milliseconds a move
        int32_t difficulte = 100; // of an exact level
        double elo = 0, bas = 0, haut = 0;
    };

    // Reads the table: one level a line, "depth=5,difficulty=80", "depth=5"
    // or "master=1000", then its Elo and the ends of its 95 % interval,
    // separated by tabs; '#' lines are comments. Nothing, with the reason
    // in `erreur`, for a bad line.
    static std::optional<T_Echelle> lire(std::string_view texte, std::string* erreur = nullptr);
    // The table measured for this version of the program.
    static const T_Echelle& mesuree();

    const std::vector<Barreau>& barreaux() const { return barreaux_; }
    // An exact level, interpolated between its depth's measured
    // difficulties; nothing when its depth was not measured.
    std::optional<T_NiveauElo> niveau(int32_t profondeur, int32_t difficulte) const;
    // The master at `millisecondes` a move, when measured.
    std::optional<T_NiveauElo> maitre(int32_t millisecondes = 1000) const;
    // The exact level (depth, difficulty in steps of 5) nearest to `elo`.
    std::optional<std::pair<int32_t, int32_t>> plusProche(double elo) const;

private:
    std::vector<Barreau> barreaux_;
};

} // namespace pelumar
