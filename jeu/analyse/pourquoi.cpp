// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/analyse/pourquoi.h"

#include "jeu/analyse/ligne_lue.h"
#include "jeu/enregistrement/typographie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace pelumar {

namespace {

using Sorte = T_Fait::Sorte;

// Before ":" and ";" in the sentences.
constexpr const char* Insecable = "\u00A0";

int32_t signe(int32_t v) { return (v > 0) - (v < 0); }

// A move's line as the sentence reads it.
struct Ligne {
    int32_t indice = 0; // 0: the move's, 1: the other's
    int32_t trou = 0;
    std::vector<T_PliLu> plis;

    bool finie() const { return !plis.empty() && plis.back().fin; }
    const T_PliLu* pli(size_t k) const { return k < plis.size() ? &plis[k] : nullptr; }
};

// The sentence being written, with the facts its numbers stand for.
struct Redaction {
    std::string texte;
    std::vector<T_Fait> faits;

    Redaction& operator<<(std::string_view s)
    {
        texte += s;
        return *this;
    }
    std::string nombre(int32_t v, Sorte sorte, int32_t ligne, int32_t pli)
    {
        faits.push_back({sorte, ligne, pli, v});
        return std::to_string(v);
    }
    std::string enGraines(int32_t v, Sorte sorte, int32_t ligne, int32_t pli)
    {
        faits.push_back({sorte, ligne, pli, v});
        return graines(v);
    }
};

// Who a clause is about: the move itself ("8 prend"), the person ("vous
// prenez"), the opponent ("l'adversaire prend", "il prend").
enum class Sujet : uint8_t { Coup, Vous, Lui };

const char* conjugue(Sujet s, const char* il, const char* vous) { return s == Sujet::Vous ? vous : il; }

// How a clause opens: the sentence's first ("Après 8, l'adversaire"), the
// one after a first parting the other way (", mais l'adversaire"), or the
// other move's after "; " ("après 1, il").
enum class Ouverture : uint8_t { Debut, Suite, Autre };

class Comparaison {
public:
    Comparaison(const T_TableauJeu& jeu, int32_t moi, Ligne a, Ligne b, bool deuxieme)
        : jeu_(jeu), moi_(moi), a_(std::move(a)), b_(std::move(b)), deuxieme_(deuxieme)
    {
    }

    // `issueSure` names what the other move keeps for certain where the
    // move itself is only estimated higher ("gagne", "garde la nulle"): the
    // judge ranks a certain outcome above any estimate.
    T_Raison ecrire(int32_t ecartValeurs, const char* issueSure = nullptr);

private:
    // The stores' gap gained by `moi` along the line up to ply `k`
    // included, from the position; a line that ended keeps its last.
    std::optional<int32_t> cumul(const Ligne& l, size_t k) const
    {
        if (l.plis.empty() || (k >= l.plis.size() && !l.finie()))
            return std::nullopt;
        const T_PliLu& p = l.plis[std::min(k, l.plis.size() - 1)];
        return ecartKazans(p.apres, moi_) - ecartKazans(jeu_, moi_);
    }
    // How much better the move's line leaves the gap than the other's.
    std::optional<int32_t> avance(size_t k) const
    {
        const auto a = cumul(a_, k), b = cumul(b_, k);
        if (!a || !b || (k >= a_.plis.size() && k >= b_.plis.size()))
            return std::nullopt;
        return *a - *b;
    }
    // +1 when only the move's line makes a tuz at ply `k` that is the
    // person's, or only the other's one that is the opponent's; -1 the
    // other way round; 0 otherwise.
    int32_t tuzPartage(size_t k) const
    {
        const auto cote = [this](const Ligne& l, size_t k) {
            const T_PliLu* p = l.pli(k);
            return p && p->tuz ? (p->joueur == moi_ ? 1 : -1) : 0;
        };
        return signe(cote(a_, k) - cote(b_, k));
    }
    // The verdict a game's end at ply `k` speaks for: +1 for the move's
    // line (it ends won, or the other's ends lost), -1 the other way, 0 when
    // neither ends there.
    int32_t finPartage(size_t k) const
    {
        const T_PliLu* pa = a_.pli(k);
        const T_PliLu* pb = b_.pli(k);
        const bool fa = pa && pa->fin, fb = pb && pb->fin;
        if (fa && fb)
            return signe(*avance(k));
        if (fa)
            return signe(ecartKazans(pa->apres, moi_));
        if (fb)
            return -signe(ecartKazans(pb->apres, moi_));
        return 0;
    }
    int32_t moteur(size_t k) const { return k % 2 == 0 ? moi_ : 3 - moi_; }

    void coup(const Ligne& l) { r_ << r_.nombre(l.trou, Sorte::Coup, l.indice, 0); }
    void autre()
    {
        coup(b_);
        if (deuxieme_)
            r_ << ", le deuxième";
    }
    void plis(const Ligne& l, size_t k)
    {
        r_ << "en " << r_.nombre(int32_t(k), Sorte::Plis, l.indice, int32_t(k)) << (k > 1 ? " coups, " : " coup, ");
    }
    // The opening of the clause on ply `k` of line `l`: "8 ", "Après 8,
    // l'adversaire ", "en 3 coups, vous ", "3, le deuxième, ", "après 1, il ".
    Sujet ouvrir(const Ligne& l, size_t k, Ouverture o)
    {
        if (k == 0) {
            if (o == Ouverture::Autre)
                autre();
            else
                coup(l);
            r_ << (o == Ouverture::Autre && deuxieme_ ? ", " : " ");
            return Sujet::Coup;
        }
        if (o != Ouverture::Suite) {
            r_ << (o == Ouverture::Debut ? "Après " : "après ");
            if (o == Ouverture::Autre)
                autre();
            else
                coup(l);
            r_ << ", ";
        }
        if (k >= 2 && o != Ouverture::Autre)
            plis(l, k);
        if (moteur(k) == moi_) {
            r_ << "vous ";
            return Sujet::Vous;
        }
        r_ << (o == Ouverture::Autre ? "il " : "l'adversaire ");
        return Sujet::Lui;
    }
    // Where a capture was: a hole of the opponent's row is named as his.
    void ou(const Ligne& l, size_t k, const T_PliLu& p)
    {
        r_ << " au trou " << r_.nombre(p.trouPrise, Sorte::TrouPrise, l.indice, int32_t(k));
        if (p.joueur == moi_)
            r_ << " de l'adversaire";
    }
    bool priseSeule(const T_PliLu& p) const { return p.prise > 0 && p.prise == p.gain[size_t(p.joueur)]; }
    Sorte sorteDu(const T_PliLu& p) const { return priseSeule(p) ? Sorte::Prise : Sorte::Gain; }
    // What the mover does at the ply: a tuz, seeds and where they were
    // taken, nothing. `en`: the seeds were named before ("en reprend 20").
    void action(const Ligne& l, size_t k, Sujet s, const char* avantNombre = "", bool en = false)
    {
        const T_PliLu& p = l.plis[k];
        const int32_t gain = p.gain[size_t(p.joueur)];
        if (p.tuz) {
            r_ << conjugue(s, "fait ", "faites ") << (p.joueur == moi_ ? "votre tuz" : "son tuz") << " au trou "
               << r_.nombre(p.tuz, Sorte::Tuz, l.indice, int32_t(k));
            if (p.joueur == moi_)
                r_ << " de l'adversaire";
        } else if (gain > 0) {
            if (en)
                r_ << conjugue(s, "en reprend ", "en reprenez ") << r_.nombre(gain, sorteDu(p), l.indice, int32_t(k));
            else
                r_ << conjugue(s, "prend ", "prenez ") << avantNombre
                   << r_.enGraines(gain, sorteDu(p), l.indice, int32_t(k));
            if (priseSeule(p))
                ou(l, k, p);
        } else {
            r_ << conjugue(s, "ne prend rien", "ne prenez rien");
        }
    }
    // How a game-ending ply ends it, seen by `moi`, with the clause's opening.
    void fin(const Ligne& l, size_t k, Ouverture o);

    // The clause on ply `k` where the lines part, the move's line first.
    void evenement(size_t k, Ouverture o, bool tenu, bool reprise = false);
    // The lead built up to ply `k`, where no one ply tells it.
    void course(size_t k, bool apresConcession);
    void horizon(size_t plis, int32_t ecartValeurs, bool apresConcession);

    const T_TableauJeu& jeu_;
    int32_t moi_;
    Ligne a_, b_;
    bool deuxieme_;
    int32_t sens_ = 0;
    Redaction r_;
};

void Comparaison::fin(const Ligne& l, size_t k, Ouverture o)
{
    const T_PliLu& p = l.plis[k];
    const int32_t lui = 3 - moi_;
    const bool parMoi = p.joueur == moi_;
    const bool maRangee = p.rangee[size_t(moi_)] == 0 && p.rangee[size_t(lui)] > 0;
    const bool saRangee = p.rangee[size_t(lui)] == 0 && p.rangee[size_t(moi_)] > 0;
    const bool monKazan = p.kazan[size_t(moi_)] >= GrainsPourGagner && p.kazan[size_t(moi_)] >= p.kazan[size_t(lui)];
    if (k == 0 && (maRangee || saRangee || monKazan)) {
        // The move itself says what it does.
        ouvrir(l, k, o);
        r_ << (maRangee ? "vide votre rangée" : saRangee ? "vide la rangée de l'adversaire" : "porte votre kazan à ");
    } else {
        if (o == Ouverture::Autre) {
            r_ << "avec ";
            autre();
            r_ << ", ";
            if (k >= 2)
                plis(l, k);
        } else if (o == Ouverture::Debut) {
            r_ << "Après ";
            coup(l);
            r_ << ", ";
            if (k >= 2)
                plis(l, k);
        } else if (k >= 2) {
            plis(l, k);
        }
        r_ << (maRangee   ? parMoi ? "votre rangée se vide" : "l'adversaire vide votre rangée"
               : saRangee ? parMoi ? "la rangée de l'adversaire se vide" : "l'adversaire vide sa rangée"
               : monKazan ? "votre kazan atteint "
                          : "le kazan de l'adversaire atteint ");
    }
    const auto reste = [&](int32_t j) {
        return r_.enGraines(p.balaye[size_t(j)], Sorte::Balayage, l.indice, int32_t(k));
    };
    if (maRangee) {
        r_ << Insecable << ": ";
        if (p.balaye[size_t(lui)] == 1)
            r_ << "la dernière graine va à l'adversaire";
        else
            r_ << "les " << reste(lui) << " restantes vont à l'adversaire";
    } else if (saRangee) {
        r_ << Insecable << ": ";
        if (p.balaye[size_t(moi_)] == 1)
            r_ << "votre dernière graine vous revient";
        else
            r_ << "vos " << reste(moi_) << " vous reviennent";
    } else {
        const int32_t finalMoi = p.kazan[size_t(moi_)] + p.balaye[size_t(moi_)];
        const int32_t finalLui = p.kazan[size_t(lui)] + p.balaye[size_t(lui)];
        r_ << r_.enGraines(p.kazan[size_t(monKazan ? moi_ : lui)], Sorte::Kazan, l.indice, int32_t(k)) << Insecable
           << ": ";
        if (finalMoi == finalLui)
            r_ << "la partie est nulle";
        else
            r_ << (finalMoi > finalLui ? "la partie est gagnée de " : "la partie est perdue de ")
               << r_.enGraines(std::abs(finalMoi - finalLui), Sorte::Marge, l.indice, int32_t(k));
    }
}

void Comparaison::evenement(size_t k, Ouverture o, bool tenu, bool reprise)
{
    const T_PliLu& pa = a_.plis[k];
    const T_PliLu& pb = b_.plis[k];
    const int32_t m = moteur(k);
    // Plain seeds on both sides: "ne prend que 2 graines ; 1 en prend 10".
    const bool simple = !pa.fin && !pb.fin && !pa.tuz && !pb.tuz;
    const int32_t ga = pa.gain[size_t(m)];
    const int32_t gb = pb.gain[size_t(m)];
    if (pa.fin) {
        fin(a_, k, o);
    } else {
        const Sujet s = ouvrir(a_, k, o);
        if (simple && gb > ga && ga == 0)
            r_ << conjugue(s, "ne prend rien", "ne prenez rien");
        else if (simple && gb > ga)
            r_ << conjugue(s, "ne prend que ", "ne prenez que ") << r_.enGraines(ga, sorteDu(pa), 0, int32_t(k));
        else
            action(a_, k, s, tenu && k == 0 ? "tout de suite " : "", reprise && simple);
    }
    if (!tenu)
        return;
    // The other line at the same ply.
    r_ << Insecable << "; ";
    if (pb.fin)
        return fin(b_, k, Ouverture::Autre);
    if (pa.fin) {
        if (sens_ > 0) {
            r_ << "avec ";
            autre();
            r_ << ", la partie continue";
        } else {
            autre();
            r_ << " évitait cela";
        }
        return;
    }
    // What the move lets the opponent take, and the other does not.
    if (simple && m != moi_ && gb == 0 && ga > 0) {
        autre();
        r_ << " évitait cela";
        return;
    }
    const Sujet s = ouvrir(b_, k, Ouverture::Autre);
    if (simple && gb < ga && gb == 0) {
        r_ << conjugue(s, "ne prend rien", "ne prenez rien");
    } else if (simple && gb < ga) {
        r_ << conjugue(s, "n'en prend que ", "n'en prenez que ") << r_.nombre(gb, sorteDu(pb), 1, int32_t(k));
    } else if (simple && ga > 0 && gb > ga) {
        r_ << conjugue(s, "en prend ", "en prenez ") << r_.nombre(gb, sorteDu(pb), 1, int32_t(k));
        if (priseSeule(pb))
            ou(b_, k, pb);
    } else {
        action(b_, k, s);
    }
}

void Comparaison::course(size_t k, bool apresConcession)
{
    const int32_t ecart = *avance(k);
    if (apresConcession) {
        r_ << ", mais ";
        plis(a_, k);
        r_ << "l'écart des kazans devient ";
    } else {
        r_ << "Avec ";
        coup(a_);
        r_ << ", ";
        if (k == 0) {
            r_ << "l'écart des kazans est tout de suite ";
        } else {
            plis(a_, k);
            r_ << "l'écart des kazans devient ";
        }
    }
    r_ << r_.enGraines(std::abs(ecart), Sorte::Ecart, 0, int32_t(k))
       << (ecart > 0 ? " meilleur pour vous qu'avec " : " moins bon pour vous qu'avec ");
    autre();
}

void Comparaison::horizon(size_t plis, int32_t ecartValeurs, bool apresConcession)
{
    const int32_t n = int32_t(plis) - 1;
    const auto valeur = [&] {
        r_.faits.push_back({Sorte::Valeur, 0, n, std::abs(ecartValeurs)});
        r_ << graines(std::abs(ecartValeurs) / 10.0, 1);
    };
    if (apresConcession) {
        r_ << ", mais ";
        if (n == 1)
            r_ << "après le coup suivant, ";
        else if (n > 1)
            r_ << "au bout des " << r_.nombre(n, Sorte::Plis, 0, n) << " coups suivants, ";
        r_ << "le juge estime la position ";
        valeur();
        r_ << (ecartValeurs > 0 ? " meilleure" : " moins bonne") << " qu'avec ";
        autre();
        return;
    }
    coup(a_);
    r_ << " et ";
    autre();
    r_ << " laissent les kazans au même écart";
    if (n == 1)
        r_ << " sur le coup suivant";
    else if (n > 1)
        r_ << " sur les " << r_.nombre(n, Sorte::Plis, 0, n) << " coups suivants";
    r_ << ", mais le juge estime " << (ecartValeurs > 0 ? "meilleure" : "moins bonne") << " de ";
    valeur();
    r_ << " la position qui suit ";
    coup(a_);
}

T_Raison Comparaison::ecrire(int32_t ecartValeurs, const char* issueSure)
{
    T_Raison raison;
    raison.autre = b_.trou;
    if (std::abs(ecartValeurs) < 10) {
        r_ << "Les coups ";
        coup(a_);
        r_ << " et ";
        coup(b_);
        r_ << " se valent à une graine près";
    } else {
        sens_ = signe(ecartValeurs);
        raison.sens = sens_;
        // The lines part the verdict's way where a tuz is made in one only,
        // or the gap reaches half the values' difference (5 seeds at most):
        // the first seed of difference may tell little of a loss of twenty.
        const int32_t seuil = std::clamp(std::abs(ecartValeurs) / 20, 1, 5);
        std::optional<size_t> premier, decisif, faible;
        size_t k = 0;
        for (; avance(k); ++k) {
            const int32_t g = *avance(k);
            const int32_t tuz = tuzPartage(k);
            const int32_t fin = finPartage(k);
            // A game's end is no parting the other way: it is told when it
            // speaks for the verdict, and is over otherwise.
            if (!premier && fin == 0 && (g != 0 || tuz != 0))
                premier = k;
            if (!faible && (signe(g) == sens_ || tuz == sens_ || fin == sens_))
                faible = k;
            if (tuz == sens_ || fin == sens_ || (fin == 0 && signe(g) == sens_ && std::abs(g) >= seuil)) {
                decisif = k;
                break;
            }
        }
        if (!decisif)
            decisif = faible;
        const auto sensDe = [&](size_t k) { return tuzPartage(k) != 0 ? tuzPartage(k) : signe(*avance(k)); };
        // A first parting the other way is told first when it is the move's
        // own or the reply's, what the person sees at once.
        const bool concession = premier && *premier <= 1 && (!decisif || *premier < *decisif)
                                && sensDe(*premier) == -sens_ && a_.pli(*premier) && b_.pli(*premier);
        if (concession)
            evenement(*premier, Ouverture::Debut, false);
        if (!decisif) {
            horizon(k, ecartValeurs, concession);
        } else {
            const size_t d = *decisif;
            raison.pli = int32_t(d);
            const T_PliLu* pa = a_.pli(d);
            const T_PliLu* pb = b_.pli(d);
            const int32_t m = moteur(d);
            // One ply tells it when the movers' gains there make most of the
            // step, the verdict's way (a tuz's seeds may add to it), or a tuz
            // or the game's end is in it.
            bool uneFois = pa && pb;
            if (uneFois && !pa->fin && !pb->fin && tuzPartage(d) != sens_) {
                const int32_t pas = *avance(d) - (d > 0 ? *avance(d - 1) : 0);
                const int32_t ecartMoteurs = (pa->gain[size_t(m)] - pb->gain[size_t(m)]) * (m == moi_ ? 1 : -1);
                uneFois = signe(ecartMoteurs) == sens_ && 2 * std::abs(ecartMoteurs) >= std::abs(pas);
            }
            // One line's game ended before the other's does here: both ends.
            const bool deuxFins =
                !concession && ((!pa && a_.finie() && pb && pb->fin) || (!pb && b_.finie() && pa && pa->fin));
            if (deuxFins) {
                fin(a_, pa ? d : a_.plis.size() - 1, Ouverture::Debut);
                r_ << Insecable << "; ";
                fin(b_, pb ? d : b_.plis.size() - 1, Ouverture::Autre);
            } else if (uneFois && concession) {
                // "8 prend 12 graines, mais l'adversaire en reprend 20".
                const T_PliLu& avant = a_.plis[*premier];
                const bool reprise = m != moi_ && avant.joueur == moi_ && avant.gain[size_t(moi_)] > 0 && !avant.tuz
                                     && d == *premier + 1;
                r_ << ", mais ";
                evenement(d, Ouverture::Suite, true, reprise);
            } else if (uneFois) {
                evenement(d, Ouverture::Debut, true);
            } else {
                course(d, concession);
            }
        }
    }
    if (issueSure && sens_ > 0) {
        r_ << Insecable << "; ";
        coup(b_);
        r_ << ", lui, " << issueSure << " à coup sûr";
    }
    raison.phrase = std::move(r_.texte);
    raison.faits = std::move(r_.faits);
    return raison;
}

} // namespace

int32_t ecartVerdicts(const T_Verdict& a, const T_Verdict& b)
{
    return int32_t(std::lround(enGraines(a.valeur) * 10)) - int32_t(std::lround(enGraines(b.valeur) * 10));
}

int32_t deuxiemeTrou(const T_Jugement& jugement)
{
    const T_Verdict* deuxieme = nullptr;
    for (const T_Verdict& v : jugement.coups)
        if (v.trou != jugement.meilleurTrou
            && (!deuxieme || v.valeur > deuxieme->valeur
                || (v.valeur == deuxieme->valeur && v.prouvee && !deuxieme->prouvee)))
            deuxieme = &v;
    return deuxieme ? deuxieme->trou : 0;
}

T_Raison raison(const T_TableauJeu& jeu, const T_Jugement& jugement, int32_t trou, int32_t autre)
{
    const T_Verdict* verdict = jugement.verdict(trou);
    const int32_t moi = jugement.joueur;
    if (!verdict || verdict->ligne.empty() || verdict->ligne.front() != trou)
        return {};
    Ligne a{0, trou, lireLigne(jeu, moi, verdict->ligne)};
    if (a.plis.empty())
        return {};
    const bool deuxieme = autre == 0 && trou == jugement.meilleurTrou;
    if (autre == 0)
        autre = deuxieme ? deuxiemeTrou(jugement) : jugement.meilleurTrou;
    const T_Verdict* reference = autre != trou ? jugement.verdict(autre) : nullptr;
    if (!reference) {
        if (jugement.coups.size() != 1)
            return {};
        T_Raison seul;
        seul.phrase = std::to_string(trou) + " est le seul coup possible";
        seul.faits = {{Sorte::Coup, 0, 0, trou}};
        return seul;
    }
    if (reference->ligne.empty() || reference->ligne.front() != autre)
        return {};
    Ligne b{1, autre, lireLigne(jeu, moi, reference->ligne)};
    if (b.plis.empty())
        return {};
    // The best a certain win or draw beside a larger estimate: the judge's
    // order holds, and the sentence says why.
    const char* issueSure = nullptr;
    if (autre == jugement.meilleurTrou && reference->issueSure && !verdict->issueSure && issue(reference->valeur) >= 0)
        issueSure = issue(reference->valeur) > 0 ? "gagne" : "garde la nulle";
    return Comparaison(jeu, moi, std::move(a), std::move(b), deuxieme)
        .ecrire(ecartVerdicts(*verdict, *reference), issueSure);
}

} // namespace pelumar
