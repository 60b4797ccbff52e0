#include "computer/transposition.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace pelumar {

bool emballer(const T_TableauJeu& jeu, int32_t joueur, ClePosition& cle) noexcept
{
    uint32_t ou = 0;
    for (int32_t i = 0; i < NbCases; ++i) {
        const uint32_t n = static_cast<uint32_t>(jeu.tableau.anneau[i]);
        ou |= n;
        cle.octets[i] = static_cast<uint8_t>(n);
    }
    ou |= static_cast<uint32_t>(jeu.GrainsJ1) | static_cast<uint32_t>(jeu.GrainsJ2);
    cle.octets[18] = static_cast<uint8_t>(jeu.GrainsJ1);
    cle.octets[19] = static_cast<uint8_t>(jeu.GrainsJ2);
    // Tuz fields: -1 or 1..9 in play; anything else is packed as 15 and
    // means "no hole" to the rules as well.
    auto tuz = [](int32_t t) -> uint8_t { return t >= -1 && t <= NbTrous ? static_cast<uint8_t>(t + 1) : 15; };
    const uint8_t t1 = tuz(jeu.tuzPlayer1), t2 = tuz(jeu.tuzPlayer2);
    // -1 and 0 both name no hole but differ for a claim (only -1 may claim).
    cle.octets[20] = static_cast<uint8_t>(t1 | t2 << 4);
    cle.octets[21] = static_cast<uint8_t>(joueur);
    return ou <= 255 && (jeu.tuzPlayer1 >= -1 && jeu.tuzPlayer1 <= NbTrous)
           && (jeu.tuzPlayer2 >= -1 && jeu.tuzPlayer2 <= NbTrous);
}

uint64_t TableTransposition::hacher(const ClePosition& cle) noexcept
{
    uint64_t mots[3] = {0, 0, 0};
    std::memcpy(mots, cle.octets.data(), cle.octets.size());
    uint64_t h = mots[0] * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 29) ^ mots[1];
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= (h >> 32) ^ mots[2];
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

namespace {

// Large pages when the system offers them: the probes land anywhere in the
// table, and with small pages most of them would also miss the TLB.
constexpr size_t GrandePage = size_t{2} << 20;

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

bool TableTransposition::sonder(const ClePosition& cle, uint64_t h, int32_t profondeur, EntreeTT& trouvee,
                                uint8_t& coup) const
{
    const uint64_t i = h & masque_;
    Seau& s = seaux_[i];
    VerrouSeau verrou(s.verrou);
    bool connue = false;
    for (const EntreeTT* e : {&s.profonde, &s.recente}) {
        if (e->borne == Borne::Aucune || !(e->cle == cle))
            continue;
        if (!connue || e->profondeur == profondeur)
            coup = e->coup;
        connue = true;
        if (e->profondeur == profondeur) {
            trouvee = *e;
            return true;
        }
    }
    trouvee.borne = Borne::Aucune;
    return connue;
}

void TableTransposition::ranger(const ClePosition& cle, uint64_t h, int32_t profondeur, int32_t valeur, Borne borne,
                                uint8_t coup)
{
    const uint64_t i = h & masque_;
    Seau& s = seaux_[i];
    VerrouSeau verrou(s.verrou);
    EntreeTT e;
    e.cle = cle;
    e.valeur = static_cast<int16_t>(valeur);
    e.profondeur = static_cast<int8_t>(profondeur);
    e.borne = borne;
    e.coup = coup;
    e.generation = generation_;
    const bool memePosition = s.profonde.cle == cle && s.profonde.profondeur == profondeur;
    if (memePosition || s.profonde.borne == Borne::Aucune || s.profonde.generation != generation_
        || profondeur >= s.profonde.profondeur)
        s.profonde = e;
    else
        s.recente = e;
}

void TableTransposition::vider()
{
    for (uint64_t i = 0; i <= masque_; ++i) {
        seaux_[i].profonde = EntreeTT{};
        seaux_[i].recente = EntreeTT{};
    }
}

TableTransposition& tableTransposition()
{
    static TableTransposition table;
    return table;
}

} // namespace pelumar
