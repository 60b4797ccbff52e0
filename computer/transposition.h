// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The transposition table: what the search already knows about a position,
// the side to move and a depth. Keys are the whole board, compared in full,
// so an entry never answers for another position: the values stay exact.
// Entries are facts about a position, whoever the computer is, so the table
// is never cleared between games. Two searches may share a table: a bucket
// is read and written whole behind a sequence word, without a lock, and a
// read that overlapped a write is a miss, never half of each.
#pragma once

#include "rules/octets.h"
#include "rules/tableau.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace pelumar {

// The board and side to move in 22 bytes, as three words: the 18 holes, the
// two stores, the two tuz fields in one byte, the side. Boards with a count
// above 255 have no key and go unremembered (they never arise in play).
struct ClePosition {
    std::array<uint64_t, 3> mots;
    bool operator==(const ClePosition&) const = default;
};

// A position's key and its hash, worked out once: by the parent, which
// prefetches the bucket, then used by the child for its probe.
// Trivial, so that the search's arrays of them cost nothing to make.
struct Empreinte {
    ClePosition cle;
    uint64_t h;
    bool valide; // false: the board has no key and is never remembered
};

enum class Borne : uint8_t { Aucune = 0, Exacte, Inferieure, Superieure };

struct EntreeTT {
    int16_t valeur = 0;
    int8_t profondeur = -1;
    Borne borne = Borne::Aucune;
    uint8_t coup = 0;     // best hole found, 0 for none
    bool resolue = false; // the value owes nothing to a position left unsearched at the horizon
};

uint64_t hacher(const ClePosition& cle) noexcept;

inline Empreinte empreinte(const PlateauOctets& p, int32_t joueur) noexcept
{
    const uint64_t tuz = static_cast<uint64_t>((p.tuzJ1() + 1) | (p.tuzJ2() + 1) << 4);
    Empreinte e;
    e.cle.mots = {p.mots[0], p.mots[1], (p.mots[2] & 0xFFFFFFFF) | tuz << 32 | static_cast<uint64_t>(joueur) << 40};
    e.h = hacher(e.cle);
    e.valide = true;
    return e;
}

Empreinte empreinte(const T_TableauJeu& jeu, int32_t joueur) noexcept;

class TableTransposition {
public:
    // 2^bits buckets of two entries (64 bytes each).
    explicit TableTransposition(int bits = 18);

    // The entry for this key at this depth, or the best hole known for the
    // key at any depth. Returns false when the key is unknown.
    bool sonder(const Empreinte& e, int32_t profondeur, EntreeTT& trouvee, uint8_t& coup) const noexcept;
    void ranger(const Empreinte& e, int32_t profondeur, int32_t valeur, Borne borne, uint8_t coup,
                bool resolue = false) noexcept;
    // A new search begins: entries of earlier ones give way to its own in
    // the slot kept by depth.
    void nouvelleRecherche() noexcept { generation_.fetch_add(1, std::memory_order_relaxed); }
    // Empties the table; no search may be using it.
    void vider() noexcept;

    // Starts loading the bucket of hash `h`, for a probe to come.
    void prechercher(uint64_t h) const noexcept { __builtin_prefetch(&seaux_[h & masque_]); }

private:
    // Word 0 is the sequence word: odd while a writer is at work, moved on
    // by two for every write. Words 1-3 and 4-6 hold the two entries' keys,
    // the value in the top 16 bits of the third word; word 7 the rest of
    // both, 32 bits each. The first entry is kept by depth, the second is
    // always replaced.
    struct alignas(64) Seau {
        std::atomic<uint64_t> mots[8];
    };
    static_assert(sizeof(Seau) == 64);

    struct Liberer {
        void operator()(Seau* seaux) const noexcept;
    };
    std::unique_ptr<Seau[], Liberer> seaux_;
    uint64_t masque_;
    std::atomic<uint8_t> generation_{0};
};

// The table every search of the exact levels in the program shares.
TableTransposition& tableTransposition();

} // namespace pelumar
