// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/transposition.h"

#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace pelumar {

Empreinte empreinte(const T_TableauJeu& jeu, int32_t joueur) noexcept
{
    Empreinte e{};
    uint32_t ou = 0;
    uint8_t octets[24] = {};
    for (int32_t i = 0; i < NbCases; ++i) {
        const uint32_t n = static_cast<uint32_t>(jeu.tableau.anneau[i]);
        ou |= n;
        octets[i] = static_cast<uint8_t>(n);
    }
    ou |= static_cast<uint32_t>(jeu.GrainsJ1) | static_cast<uint32_t>(jeu.GrainsJ2);
    octets[18] = static_cast<uint8_t>(jeu.GrainsJ1);
    octets[19] = static_cast<uint8_t>(jeu.GrainsJ2);
    auto tuzValide = [](int32_t t) { return t >= -1 && t <= NbTrous; };
    // -1 and 0 both name no hole but differ for a claim (only -1 may claim).
    octets[20] = static_cast<uint8_t>((jeu.tuzPlayer1 + 1) | (jeu.tuzPlayer2 + 1) << 4);
    octets[21] = static_cast<uint8_t>(joueur);
    std::memcpy(e.cle.mots.data(), octets, sizeof octets);
    e.valide = ou <= 255 && tuzValide(jeu.tuzPlayer1) && tuzValide(jeu.tuzPlayer2);
    e.h = e.valide ? hacher(e.cle) : 0;
    return e;
}

uint64_t hacher(const ClePosition& cle) noexcept
{
    uint64_t h = cle.mots[0] * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 29) ^ cle.mots[1];
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= (h >> 32) ^ cle.mots[2];
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

namespace {

// Large pages when the system offers them: the probes land anywhere in the
// table, and with small pages most of them would also miss the TLB.
constexpr size_t GrandePage = size_t{2} << 20;

// An entry's fields besides its key and value, in 32 bits.
uint32_t emballerReste(int32_t profondeur, Borne borne, uint8_t coup, bool resolue, uint8_t generation)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(profondeur)) | static_cast<uint32_t>(borne) << 8
           | static_cast<uint32_t>(coup & 0xF) << 10 | static_cast<uint32_t>(resolue) << 14
           | static_cast<uint32_t>(generation) << 16 | uint32_t{1} << 31;
}

struct Lue {
    ClePosition cle;
    EntreeTT entree;
    uint8_t generation;
    bool occupee;
};

Lue lire(const uint64_t* cle, uint32_t reste)
{
    Lue l;
    l.cle.mots = {cle[0], cle[1], cle[2] & 0xFFFFFFFFFFFF};
    l.entree.valeur = static_cast<int16_t>(cle[2] >> 48);
    l.entree.profondeur = static_cast<int8_t>(reste & 0xFF);
    l.entree.borne = static_cast<Borne>(reste >> 8 & 3);
    l.entree.coup = static_cast<uint8_t>(reste >> 10 & 0xF);
    l.entree.resolue = (reste >> 14 & 1) != 0;
    l.generation = static_cast<uint8_t>(reste >> 16);
    l.occupee = (reste >> 31) != 0;
    return l;
}

} // namespace

void TableTransposition::Liberer::operator()(Seau* seaux) const noexcept { std::free(seaux); }

TableTransposition::TableTransposition(int bits) : masque_((uint64_t{1} << bits) - 1)
{
    const size_t n = size_t{1} << bits;
    const size_t taille = n * sizeof(Seau);
    const size_t alignement = taille >= GrandePage ? GrandePage : alignof(Seau);
    void* memoire = std::aligned_alloc(alignement, (taille + alignement - 1) / alignement * alignement);
    if (!memoire)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (alignement == GrandePage)
        madvise(memoire, taille, MADV_HUGEPAGE);
#endif
    seaux_.reset(new (memoire) Seau[n]);
    // Every page written now: the table's memory is all there from the start
    // and stays the same however long the program runs.
    vider();
}

bool TableTransposition::sonder(const Empreinte& e, int32_t profondeur, EntreeTT& trouvee, uint8_t& coup) const noexcept
{
    const Seau& s = seaux_[e.h & masque_];
    // A read between two equal even values of the sequence word saw no
    // write. The first load acquires: the words of the write that left that
    // value are in view, not older ones. Each word is loaded with acquire:
    // a word of a later write brings that writer's odd value into view, and
    // keeps the second load of the sequence word after it, which may then
    // be relaxed. On x86 these loads are plain moves.
    const uint64_t sequence = s.mots[0].load(std::memory_order_acquire);
    uint64_t m[8];
    for (int i = 1; i < 8; ++i)
        m[i] = s.mots[i].load(std::memory_order_acquire);
    trouvee.borne = Borne::Aucune;
    if ((sequence & 1) != 0 || s.mots[0].load(std::memory_order_relaxed) != sequence)
        return false;
    bool connue = false;
    for (int k = 0; k < 2; ++k) {
        const Lue l = lire(&m[1 + 3 * k], static_cast<uint32_t>(m[7] >> (32 * k)));
        if (!l.occupee || !(l.cle == e.cle))
            continue;
        if (!connue || l.entree.profondeur == profondeur)
            coup = l.entree.coup;
        connue = true;
        if (l.entree.profondeur == profondeur) {
            trouvee = l.entree;
            return true;
        }
    }
    return connue;
}

void TableTransposition::ranger(const Empreinte& e, int32_t profondeur, int32_t valeur, Borne borne, uint8_t coup,
                                bool resolue) noexcept
{
    Seau& s = seaux_[e.h & masque_];
    // One writer at a time: a bucket another thread is writing keeps what
    // that thread writes, and this fact is dropped. Taking the odd value
    // acquires the even one the last writer released, so the words read
    // below are all that writer's, not older ones to be written back beside
    // a new key. Each word is then stored with release, so that a reader who
    // sees it sees the odd value before it; the even value last, released,
    // hands the whole bucket on. On x86 this costs nothing: the exchange is
    // locked either way, the stores are plain moves.
    uint64_t sequence = s.mots[0].load(std::memory_order_relaxed);
    if ((sequence & 1) != 0
        || !s.mots[0].compare_exchange_strong(sequence, sequence + 1, std::memory_order_acquire,
                                              std::memory_order_relaxed))
        return;
    uint64_t m[8];
    for (int i = 1; i < 8; ++i)
        m[i] = s.mots[i].load(std::memory_order_relaxed);
    const uint8_t generation = generation_.load(std::memory_order_relaxed);
    const Lue profonde = lire(&m[1], static_cast<uint32_t>(m[7]));
    const bool memePosition = profonde.cle == e.cle && profonde.entree.profondeur == profondeur;
    const int k = memePosition || !profonde.occupee || profonde.generation != generation
                          || profondeur >= profonde.entree.profondeur
                      ? 0
                      : 1;
    const uint32_t reste = emballerReste(profondeur, borne, coup, resolue, generation);
    s.mots[1 + 3 * k].store(e.cle.mots[0], std::memory_order_release);
    s.mots[2 + 3 * k].store(e.cle.mots[1], std::memory_order_release);
    s.mots[3 + 3 * k].store(e.cle.mots[2] | static_cast<uint64_t>(static_cast<uint16_t>(valeur)) << 48,
                            std::memory_order_release);
    const uint64_t masque = uint64_t{0xFFFFFFFF} << (32 * k);
    s.mots[7].store((m[7] & ~masque) | static_cast<uint64_t>(reste) << (32 * k), std::memory_order_release);
    s.mots[0].store(sequence + 2, std::memory_order_release);
}

void TableTransposition::vider() noexcept
{
    // No search uses the table: the buckets are made anew, all zero, which
    // the compiler may write as one block.
    for (uint64_t i = 0; i <= masque_; ++i)
        new (&seaux_[i]) Seau{};
}

TableTransposition& tableTransposition()
{
    static TableTransposition table;
    return table;
}

} // namespace pelumar
