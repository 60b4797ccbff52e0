// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's line protocol: one command line in, one answer line out.
// Kept apart from main() so that tests and fuzzers drive it directly.
#pragma once

#include "computer/banc.h"
#include "jeu/exercices/exercice.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelumar {

struct LimitesProtocole {
    int32_t perftMax = 10;                  // deepest perft accepted
    int32_t rechercheMax = 14;              // deepest minmax / score / bench accepted
    int bitsTableBanc = BitsTableSignature; // the bench's table holds 2^bits buckets
    int32_t penserMaxMs = 3600000;          // longest think, and time per move in a match
    int32_t pairesMax = 100000;             // most pairs of games in a match
    int32_t filsMax = 64;                   // most threads a command may ask for
    // The two depths an only move is checked at (solve, exercises), in
    // plies with the move; held to rechercheMax + 2.
    std::array<int32_t, 2> profondeursExercices = ProfondeursExercice;
};

class ProtocoleMoteur {
public:
    explicit ProtocoleMoteur(LimitesProtocole limites = {});
    ~ProtocoleMoteur();

    // The answer to one line, without its newline; nothing for a blank line
    // or a comment. Never throws: a bad line answers "error <reason>".
    std::optional<std::string> repondre(std::string_view ligne);

    static const char* aide();

    // Where a long command writes the comment lines it has before its answer
    // as they come (match: one per game); without one they lead the answer.
    void ecrireAuFil(std::function<void(const std::string&)> sortie) { sortie_ = std::move(sortie); }

private:
    std::string banc(int32_t profondeur, int fils, Precision precision);
    TableTransposition& tableExercices();
    std::array<int32_t, 2> profondeursExercices() const;

    LimitesProtocole limites_;
    // The bench's own table, made on first use: bench runs from a cleared
    // table and must not disturb the one the other commands share.
    std::unique_ptr<TableTransposition> tableBanc_;
    // solve's and exercises' own: their deep searches keep to themselves.
    std::unique_ptr<TableTransposition> tableExercices_;
    std::function<void(const std::string&)> sortie_;
};

} // namespace pelumar
