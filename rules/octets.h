// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The search's own form of a silent move: the board in 24 bytes and a sowing
// worked out on three 64-bit words at once, without a loop over the seeds or
// the holes. It gives the very boards Jouer gives, on every board it holds:
// a differential test over millions of random boards and a fuzz target keep
// it so. Jouer stays the rules; this form only plays what Jouer would, faster,
// for the search, which tries millions of moves a second.
#pragma once

#include "rules/jouer.h"
#include "rules/tableau.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace pelumar {

static_assert(std::endian::native == std::endian::little, "the byte board reads its words little-endian");

// Bytes 0..17: the holes in ring order (as T_Tableau::anneau); 18, 19:
// GrainsJ1, GrainsJ2; 20, 21: tuzPlayer1, tuzPlayer2 as signed bytes; 22, 23
// always zero. It holds boards of at most 255 seeds in all, so that no count
// and no sum of counts ever needs more than a byte, whatever is played.
struct PlateauOctets {
    std::array<uint64_t, 3> mots;

    uint32_t octet(int32_t i) const noexcept { return reinterpret_cast<const unsigned char*>(mots.data())[i]; }
    int32_t grainsJ1() const noexcept { return static_cast<int32_t>(octet(18)); }
    int32_t grainsJ2() const noexcept { return static_cast<int32_t>(octet(19)); }
    int32_t tuzJ1() const noexcept { return static_cast<int8_t>(octet(20)); }
    int32_t tuzJ2() const noexcept { return static_cast<int8_t>(octet(21)); }
    // Seeds left in the holes.
    int32_t grainsEnJeu() const noexcept;

    bool operator==(const PlateauOctets&) const = default;
};

// The board in bytes; false when it does not fit: more than 255 seeds in all,
// a negative count, or a tuz field other than -1 and 0..9.
bool versOctets(const T_TableauJeu& jeu, PlateauOctets& plateau) noexcept;
T_TableauJeu depuisOctets(const PlateauOctets& plateau) noexcept;

namespace detail {

struct TroisMots {
    uint64_t m[3];
};

constexpr TroisMots uniteOctet(int32_t i) noexcept
{
    TroisMots u{};
    u.m[i >> 3] = uint64_t{1} << (8 * (i & 7));
    return u;
}

// What a sowing adds to the board, as one whole number per word (a byte may
// go below zero within it: the sum with the board is right once the bytes
// of the result are all in range, which they are).
// SemisOctets[d][r]: one seed in each of the r holes after ring index d, and
// r seeds fewer in d itself.
inline constexpr auto SemisOctets = [] {
    std::array<std::array<TroisMots, NbCases>, NbCases> t{};
    for (int32_t d = 0; d < NbCases; ++d)
        for (int32_t r = 0; r < NbCases; ++r)
            for (int k = 0; k < 3; ++k) {
                for (int32_t i = 1; i <= r; ++i)
                    t[d][r].m[k] += uniteOctet((d + i) % NbCases).m[k];
                t[d][r].m[k] -= static_cast<uint64_t>(r) * uniteOctet(d).m[k];
            }
    return t;
}();

// ToursOctets[d]: a seed in every hole, and 18 fewer in d: one whole lap.
inline constexpr auto ToursOctets = [] {
    std::array<TroisMots, NbCases> t{};
    for (int32_t d = 0; d < NbCases; ++d)
        for (int k = 0; k < 3; ++k) {
            for (int32_t i = 0; i < NbCases; ++i)
                t[d].m[k] += uniteOctet(i).m[k];
            t[d].m[k] -= NbCases * uniteOctet(d).m[k];
        }
    return t;
}();

// One in byte i; index 23, a byte that is always zero, stands for "no hole".
inline constexpr auto UnitesOctets = [] {
    std::array<TroisMots, 24> t{};
    for (int32_t i = 0; i < 24; ++i)
        t[i] = uniteOctet(i);
    return t;
}();
inline constexpr int32_t AucunOctet = 23;

// The sum of the eight bytes of a word, when it stays below 256.
constexpr uint32_t sommeOctets(uint64_t x) noexcept { return static_cast<uint32_t>((x * 0x0101010101010101ull) >> 56); }

// Bit k set for each byte k of the word whose bit 0 is set.
constexpr uint32_t bitsBas(uint64_t x) noexcept
{
    return static_cast<uint32_t>(((x & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
}

// Bit k set for each byte k of the word equal to v.
constexpr uint32_t octetsEgaux(uint64_t x, uint8_t v) noexcept
{
    const uint64_t y = x ^ (0x0101010101010101ull * v);
    return bitsBas(~(((y & 0x7F7F7F7F7F7F7F7Full) + 0x7F7F7F7F7F7F7F7Full) | y) >> 7);
}

// Bit i set for each of the 18 holes (ring index i) of the board that is
// empty, and for each that holds an odd count: the last two holes, alone in
// their word, one by one.
constexpr uint32_t trousVides(const std::array<uint64_t, 3>& mots) noexcept
{
    return octetsEgaux(mots[0], 0) | octetsEgaux(mots[1], 0) << 8 | static_cast<uint32_t>((mots[2] & 0xFF) == 0) << 16
           | static_cast<uint32_t>((mots[2] & 0xFF00) == 0) << 17;
}
constexpr uint32_t trousImpairs(const std::array<uint64_t, 3>& mots) noexcept
{
    return bitsBas(mots[0]) | bitsBas(mots[1]) << 8 | static_cast<uint32_t>(mots[2] & 1) << 16
           | static_cast<uint32_t>((mots[2] >> 8) & 1) << 17;
}

inline constexpr uint32_t TousLesTrous = (1u << NbCases) - 1;

} // namespace detail

// The moves of player J on one board: what does not change from one move to
// the next (the tuz holes, which store is whose) worked out once.
template <int32_t J>
class CoupsOctets {
public:
    explicit CoupsOctets(const PlateauOctets& p) noexcept : p_(p)
    {
        const int32_t tuz1 = p.tuzJ1(), tuz2 = p.tuzJ2();
        monTuz_ = J == 1 ? tuz1 : tuz2;
        tuzAdverse_ = J == 1 ? tuz2 : tuz1;
        // The mover's tuz lies in the opponent's row, the opponent's in his.
        iMonTuz_ = monTuz_ >= 1 ? T_Tableau::indice(J, monTuz_) : detail::AucunOctet;
        iTuzAdverse_ = tuzAdverse_ >= 1 ? T_Tableau::indice(3 - J, tuzAdverse_) : detail::AucunOctet;
    }

    // The ring index of hole `trou` (1..9) when Jouer would play it; -1 when
    // it refuses: the opponent's tuz, or an empty hole.
    int32_t depart(int32_t trou) const noexcept
    {
        const int32_t d = T_Tableau::indice(3 - J, trou);
        return trou != tuzAdverse_ && p_.octet(d) != 0 ? d : -1;
    }

    // The board after the move from ring index `d` (a depart()), and its
    // outcome code.
    [[gnu::always_inline]] PlateauOctets jouer(int32_t d, int32_t& gagne) const noexcept
    {
        using namespace detail;
        uint64_t w0 = p_.mots[0], w1 = p_.mots[1], w2 = p_.mots[2];
        // Several seeds: the played hole keeps one, the others go one by one
        // onward, whole laps included. A single seed is the same sowing with
        // one seed sown and none kept.
        const uint32_t billes = p_.octet(d);
        const bool seule = billes == 1;
        const uint32_t semees = seule ? 1 : billes - 1;
        const uint32_t tours = semees / NbCases;
        const int32_t reste = static_cast<int32_t>(semees - NbCases * tours);
        const TroisMots& semis = SemisOctets[d][reste];
        w0 += semis.m[0];
        w1 += semis.m[1];
        w2 += semis.m[2];
        if (tours != 0) {
            const TroisMots& t = ToursOctets[d];
            w0 += tours * t.m[0];
            w1 += tours * t.m[1];
            w2 += tours * t.m[2];
        }
        // What reached a tuz hole goes on to its owner's store: the laps, and
        // one more if the hole is among the `reste` after d. A single seed is
        // diverted by the opponent's tuz only: one that lands on the mover's
        // own stays there for the own-tuz rule below.
        uint64_t fenetre = ((uint64_t{1} << reste) - 1) << (d + 1);
        fenetre = (fenetre | fenetre >> NbCases) & ((uint64_t{1} << NbCases) - 1);
        const uint64_t versMoi = seule || iMonTuz_ == AucunOctet ? 0 : tours + ((fenetre >> iMonTuz_) & 1);
        const uint64_t versLui = iTuzAdverse_ == AucunOctet ? 0 : tours + ((fenetre >> iTuzAdverse_) & 1);
        const TroisMots& uMoi = UnitesOctets[iMonTuz_];
        const TroisMots& uLui = UnitesOctets[iTuzAdverse_];
        w0 -= versMoi * uMoi.m[0] + versLui * uLui.m[0];
        w1 -= versMoi * uMoi.m[1] + versLui * uLui.m[1];
        w2 -= versMoi * uMoi.m[2] + versLui * uLui.m[2];
        uint32_t kazanMoi = static_cast<uint8_t>(w2 >> DecalageMoi) + static_cast<uint32_t>(versMoi);
        uint32_t kazanLui = static_cast<uint8_t>(w2 >> DecalageLui) + static_cast<uint32_t>(versLui);

        // Tuz and captures, when the last seed lies in the opponent's row.
        const int32_t fin = d + reste;
        const int32_t dernier = fin < NbCases ? fin : fin - NbCases;
        if (T_Tableau::rangeeDe(dernier) == J) {
            const int32_t trou = T_Tableau::trouDe(dernier);
            // The last hole got the laps and the last seed, unless it is the
            // mover's tuz, which diverted them.
            const uint32_t c = p_.octet(dernier) + (dernier == iMonTuz_ && !seule ? 0 : tours + 1);
            uint32_t prises = 0;
            if (c == 3) {
                if (monTuz_ == PasDeTuz && trou != DernierTrouAdverse && trou != tuzAdverse_) {
                    prises = 3;
                    w2 = (w2 & ~(uint64_t{0xFF} << DecalageTuz)) | static_cast<uint64_t>(trou) << DecalageTuz;
                }
            } else if (c % 2 == 0 || trou == monTuz_) {
                prises = c;
            }
            const TroisMots& u = UnitesOctets[dernier];
            w0 -= prises * u.m[0];
            w1 -= prises * u.m[1];
            w2 -= prises * u.m[2];
            kazanMoi += prises;
        }

        // End of the game: a row empty, or a store at 81. Each row's seeds go
        // to its owner's store.
        const uint32_t rangee2 = sommeOctets(w0) + static_cast<uint8_t>(w1);
        const uint32_t rangee1 = sommeOctets(w1 & ~uint64_t{0xFF}) + sommeOctets(w2 & 0xFFFF);
        uint32_t g1 = J == 1 ? kazanMoi : kazanLui;
        uint32_t g2 = J == 1 ? kazanLui : kazanMoi;
        gagne = PartieEnCours;
        if (rangee1 == 0 || rangee2 == 0 || g1 >= GrainsPourGagner || g2 >= GrainsPourGagner) [[unlikely]] {
            const bool vide = rangee1 == 0 || rangee2 == 0;
            g1 += rangee2;
            g2 += rangee1;
            gagne = vide ? PlusDeGraines : g1 == g2 ? PartieNulle : g1 > g2 ? VictoireJ1 : VictoireJ2;
            w0 = 0;
            w1 = 0;
            w2 &= ~uint64_t{0xFFFF};
        }
        w2 = (w2 & ~uint64_t{0xFFFF0000}) | uint64_t{g1} << 16 | uint64_t{g2} << 24;
        return PlateauOctets{{w0, w1, w2}};
    }

private:
    template <int32_t, bool>
    friend class GainsOctets;
    static constexpr int DecalageMoi = J == 1 ? 16 : 24; // the store's byte in word 2
    static constexpr int DecalageLui = J == 1 ? 24 : 16;
    static constexpr int32_t KazanMoi = J == 1 ? 18 : 19; // the stores' bytes
    static constexpr int32_t KazanLui = J == 1 ? 19 : 18;
    static constexpr int DecalageTuz = J == 1 ? 32 : 40;
    static constexpr int32_t DernierTrouAdverse = J == 1 ? 1 : NbTrous;

    const PlateauOctets& p_;
    int32_t monTuz_, tuzAdverse_;   // the fields: -1 for none
    int32_t iMonTuz_, iTuzAdverse_; // their ring indices, AucunOctet for none
};

// What each of J's moves leaves, without the board after it: what the
// stores gain (seeds let through a tuz, a capture, the
// final sweep) follows from the counts of the played and the last hole, and
// the rows' totals from what the sowing adds to each row. For the last ply
// of a search, where only the stores and the rows are wanted; `AvecFormes`
// adds which holes are left empty and which odd, from the same counts and
// masks of the board before.
template <int32_t J, bool AvecFormes = false>
class GainsOctets {
public:
    explicit GainsOctets(const PlateauOctets& p) noexcept : coups_(p), p_(p)
    {
        const uint32_t rangee2 = detail::sommeOctets(p.mots[0]) + static_cast<uint8_t>(p.mots[1]);
        const uint32_t rangee1 =
            detail::sommeOctets(p.mots[1] & ~uint64_t{0xFF}) + detail::sommeOctets(p.mots[2] & 0xFFFF);
        rangeeMoi_ = static_cast<int32_t>(J == 1 ? rangee2 : rangee1);
        rangeeLui_ = static_cast<int32_t>(J == 1 ? rangee1 : rangee2);
        if constexpr (AvecFormes) {
            zero_ = detail::trousVides(p.mots);
            impairs_ = detail::trousImpairs(p.mots);
            bitMonTuz_ = (1u << coups_.iMonTuz_) & detail::TousLesTrous;
            bitsTuz_ = bitMonTuz_ | ((1u << coups_.iTuzAdverse_) & detail::TousLesTrous);
        }
    }

    // What the move leaves: the stores and the rows' totals, the mover's
    // first ("moi") and the other's, whether it claimed a tuz, whether it
    // ended the game (the rows then swept into the stores). With
    // AvecFormes, and while the game goes on, the holes (bit i for ring
    // index i) that hold seeds and those that hold an odd count, and the
    // ring index of the hole the last seed fell in.
    struct Bilan {
        int32_t kazanMoi, kazanLui, rangeeMoi, rangeeLui;
        bool tuzPris, fin;
        uint32_t pleins = 0, impairs = 0;
        int32_t dernier = 0;
    };

    // False when Jouer refuses hole `trou`.
    [[gnu::always_inline]] bool differenceApres(int32_t trou, int32_t& difference) const noexcept
    {
        Bilan b;
        if (!bilan(trou, b))
            return false;
        difference = b.kazanMoi - b.kazanLui;
        return true;
    }

    [[gnu::always_inline]] bool bilan(int32_t trou, Bilan& b) const noexcept
    {
        const int32_t d = coups_.depart(trou);
        if (d < 0)
            return false;
        const CoupsOctets<J>& c = coups_;
        const int32_t billes = static_cast<int32_t>(p_.octet(d));
        const bool seule = billes == 1;
        const int32_t semees = seule ? 1 : billes - 1;
        const int32_t tours = semees / NbCases;
        const int32_t reste = semees - NbCases * tours;
        uint64_t bits = ((uint64_t{1} << reste) - 1) << (d + 1);
        bits = bits | bits >> NbCases;
        const int32_t versMoi =
            seule || c.iMonTuz_ == detail::AucunOctet ? 0 : tours + static_cast<int32_t>((bits >> c.iMonTuz_) & 1);
        const int32_t versLui =
            c.iTuzAdverse_ == detail::AucunOctet ? 0 : tours + static_cast<int32_t>((bits >> c.iTuzAdverse_) & 1);
        // The holes after d that got a seed, in the mover's row: from d + 1
        // to the end of his row, and from the start of it again on the second
        // pass.
        const int32_t debut = J == 1 ? 0 : NbTrous; // the mover's row on the ring
        const int32_t chezMoi = std::min(reste, debut + NbTrous - 1 - d) + std::max(0, d + reste - debut - NbCases + 1);
        int32_t rangeeMoi = rangeeMoi_ - semees + NbTrous * tours + chezMoi - versLui;
        int32_t rangeeLui = rangeeLui_ + NbTrous * tours + (reste - chezMoi) - versMoi;
        int32_t kazanMoi = static_cast<int32_t>(p_.octet(CoupsOctets<J>::KazanMoi)) + versMoi;
        int32_t kazanLui = static_cast<int32_t>(p_.octet(CoupsOctets<J>::KazanLui)) + versLui;

        bool tuzPris = false;
        int32_t prises = 0;
        const int32_t fin = d + reste;
        const int32_t dernier = fin < NbCases ? fin : fin - NbCases;
        if (T_Tableau::rangeeDe(dernier) == J) {
            const int32_t trouFin = T_Tableau::trouDe(dernier);
            const int32_t n =
                static_cast<int32_t>(p_.octet(dernier)) + (dernier == c.iMonTuz_ && !seule ? 0 : tours + 1);
            if (n == 3) {
                if (c.monTuz_ == PasDeTuz && trouFin != CoupsOctets<J>::DernierTrouAdverse
                    && trouFin != c.tuzAdverse_) {
                    prises = 3;
                    tuzPris = true;
                }
            } else if (n % 2 == 0 || trouFin == c.monTuz_) {
                prises = n;
            }
            kazanMoi += prises;
            rangeeLui -= prises;
        }
        const bool finie =
            rangeeMoi == 0 || rangeeLui == 0 || kazanMoi >= GrainsPourGagner || kazanLui >= GrainsPourGagner;
        if (finie) [[unlikely]] {
            kazanMoi += rangeeMoi;
            kazanLui += rangeeLui;
            rangeeMoi = 0;
            rangeeLui = 0;
        }
        b = {kazanMoi, kazanLui, rangeeMoi, rangeeLui, tuzPris, finie};
        if constexpr (AvecFormes) {
            formes(d, seule, tours, static_cast<uint32_t>(bits) & detail::TousLesTrous, prises != 0 ? 1u << dernier : 0,
                   b);
            b.dernier = dernier;
        }
        return true;
    }

    bool aUnTuz() const noexcept { return coups_.monTuz_ >= 1; }
    bool adversaireAUnTuz() const noexcept { return coups_.tuzAdverse_ >= 1; }
    // The ring index of the mover's tuz and of the other's, when they have one.
    int32_t anneauTuz() const noexcept { return coups_.iMonTuz_; }
    int32_t anneauTuzAdverse() const noexcept { return coups_.iTuzAdverse_; }

private:
    // The holes after d (`seme`) got a seed, and every hole `tours` more,
    // but d, which keeps one and a seed a lap (none for a single seed); the
    // tuz holes get none but a single seed on the mover's own (they hold
    // none in play, and keep what a board given to the search holds), a
    // hole taken is empty.
    [[gnu::always_inline]] void formes(int32_t d, bool seule, int32_t tours, uint32_t seme, uint32_t pris,
                                       Bilan& b) const noexcept
    {
        using detail::TousLesTrous;
        const uint32_t pleins = tours == 0 ? ~zero_ | seme : TousLesTrous;
        const uint32_t impairs = impairs_ ^ seme ^ (tours & 1 ? TousLesTrous : 0);
        const uint32_t depart = 1u << d;
        const uint32_t garde = seule ? 0 : depart;                            // d, when it keeps a seed
        const uint32_t detournes = seule ? bitsTuz_ & ~bitMonTuz_ : bitsTuz_; // a single seed stays on the mover's tuz
        const uint32_t semees = ((pleins & ~depart) | garde) & ~detournes;
        const uint32_t impaires = ((impairs & ~depart) | ((tours & 1) == 0 ? garde : 0)) & ~detournes;
        b.pleins = (semees | (~zero_ & detournes)) & ~pris & TousLesTrous;
        b.impairs = (impaires | (impairs_ & detournes)) & ~pris & TousLesTrous;
    }

    CoupsOctets<J> coups_;
    const PlateauOctets& p_;
    int32_t rangeeMoi_, rangeeLui_; // seeds in the mover's row and in the other
    // With AvecFormes, the holes of the board before: empty, with an odd
    // count; and the tuz holes, the mover's and both.
    uint32_t zero_ = 0, impairs_ = 0, bitMonTuz_ = 0, bitsTuz_ = 0;
};

inline int32_t PlateauOctets::grainsEnJeu() const noexcept
{
    return static_cast<int32_t>(detail::sommeOctets(mots[0]) + detail::sommeOctets(mots[1])
                                + detail::sommeOctets(mots[2] & 0xFFFF));
}

// Jouer(trou, 3 - joueur, joueur, ..., silent) on the byte board: false when
// Jouer refuses the move, and then `apres` is left alone. `trou` is 1..9 and
// `joueur` 1 or 2.
inline bool jouerOctets(const PlateauOctets& p, int32_t trou, int32_t joueur, PlateauOctets& apres,
                        int32_t& gagne) noexcept
{
    auto jouer = [&](const auto& coups) {
        const int32_t d = coups.depart(trou);
        if (d < 0)
            return false;
        apres = coups.jouer(d, gagne);
        return true;
    };
    return joueur == 1 ? jouer(CoupsOctets<1>(p)) : jouer(CoupsOctets<2>(p));
}

// The store difference `joueur` sees after the move, without the board:
// false when Jouer refuses it.
inline bool differenceApresOctets(const PlateauOctets& p, int32_t trou, int32_t joueur, int32_t& difference) noexcept
{
    return joueur == 1 ? GainsOctets<1>(p).differenceApres(trou, difference)
                       : GainsOctets<2>(p).differenceApres(trou, difference);
}

} // namespace pelumar
