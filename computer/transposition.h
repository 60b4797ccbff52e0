// The transposition table: what the search already knows about a position,
// the side to move and a depth. Keys are the whole board packed into 24
// bytes, compared in full, so an entry never answers for another position:
// the values stay exact. Entries are facts about a position, whoever the
// computer is, so the table is never cleared between games.
#pragma once

#include "rules/tableau.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>

namespace pelumar {

// The packed board and side to move: 18 holes, 2 stores, the two tuz
// fields, the side. Boards with a count above 255 are not packed and go
// unremembered (they never arise in play: 162 seeds in all).
struct ClePosition {
    std::array<uint8_t, 22> octets;
    bool operator==(const ClePosition&) const = default;
};

bool emballer(const T_TableauJeu& jeu, int32_t joueur, ClePosition& cle) noexcept;

// A position's packed key and its hash, worked out once: by the parent, which
// prefetches the bucket, then used by the child for its probe.
// Trivial, so that the search's arrays of them cost nothing to make.
struct Empreinte {
    ClePosition cle;
    uint64_t h;
    bool valide; // false: the board does not pack and is never remembered
};

enum class Borne : uint8_t { Aucune = 0, Exacte, Inferieure, Superieure };

struct EntreeTT {
    ClePosition cle;
    int16_t valeur = 0;
    int8_t profondeur = -1;
    Borne borne = Borne::Aucune;
    uint8_t coup = 0; // best hole found, 0 for none
    uint8_t generation = 0;
};
static_assert(sizeof(EntreeTT) == 28);

class TableTransposition {
public:
    // 2^bits buckets of two entries (64 bytes each).
    explicit TableTransposition(int bits = 18);

    // The entry for this key at this depth, or the best hole known for the
    // key at any depth. Returns false when the key is unknown.
    bool sonder(const ClePosition& cle, uint64_t h, int32_t profondeur, EntreeTT& trouvee, uint8_t& coup) const;
    void ranger(const ClePosition& cle, uint64_t h, int32_t profondeur, int32_t valeur, Borne borne, uint8_t coup);
    // A new search begins: entries of earlier ones give way to its own in
    // the slot kept by depth. Call it before any thread of the search runs.
    void nouvelleRecherche() { ++generation_; }
    void vider();

    static uint64_t hacher(const ClePosition& cle) noexcept;
    static Empreinte empreinte(const T_TableauJeu& jeu, int32_t joueur) noexcept
    {
        Empreinte e;
        e.valide = emballer(jeu, joueur, e.cle);
        e.h = e.valide ? hacher(e.cle) : 0;
        return e;
    }
    // Starts loading the bucket of hash `h`, for a probe to come.
    void prechercher(uint64_t h) const noexcept { __builtin_prefetch(&seaux_[h & masque_]); }

private:
    // Two entries and the lock that guards them share one cache line: two
    // searches may share the table, and a bucket is read and written whole.
    struct alignas(64) Seau {
        EntreeTT profonde; // kept by depth
        EntreeTT recente;  // always replaced
        std::atomic<bool> verrou{false};
    };
    static_assert(sizeof(Seau) == 64);

    class VerrouSeau {
    public:
        explicit VerrouSeau(std::atomic<bool>& v) : v_(v)
        {
            while (v_.exchange(true, std::memory_order_acquire))
                while (v_.load(std::memory_order_relaxed)) {
                }
        }
        ~VerrouSeau() { v_.store(false, std::memory_order_release); }

    private:
        std::atomic<bool>& v_;
    };

    struct Liberer {
        void operator()(Seau* seaux) const noexcept;
    };
    std::unique_ptr<Seau[], Liberer> seaux_;
    uint64_t masque_;
    uint8_t generation_ = 0;
};

// The table every search of the program shares.
TableTransposition& tableTransposition();

} // namespace pelumar
