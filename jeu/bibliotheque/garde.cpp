// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/bibliotheque/garde.h"

namespace pelumar {

// Takes the whole game, not the last move, and compares it with what was last written to decide
// between writing, erasing and nothing. Every path ends in vider, so a call without any change
// still retries what waits.
bool T_GardeParties::suivre(const std::optional<T_PartieEnregistree>& partie)
{
    if (entreDeux_) {
        // The next game has started once its record is empty.
        entreDeux_ = partie.has_value();
        return vider();
    }
    if (!partie) {
        // Taken back to where it started: an empty game is no game.
        courante_.aEcrire.reset();
        // Only a game that already has a row needs erasing.
        courante_.aEffacer = courante_.id.has_value();
        return vider();
    }
    // Back to the moves already written, so a waiting state is dropped. With an erasure pending
    // this is passed over, so that the lines below cancel it.
    if (partie->trous == courante_.ecrits && !courante_.aEffacer) {
        courante_.aEcrire.reset();
        return vider();
    }
    // Kept from the first move of each side: the person's and the other's.
    if (!courante_.id && partie->trous.size() < static_cast<size_t>(partie->reprise) + 2) {
        // With `reprise` at 4, five moves are too few and six get a row.
        courante_.aEcrire.reset();
        return vider();
    }
    courante_.aEcrire = *partie;
    courante_.aEffacer = false;
    return vider();
}

bool T_GardeParties::terminer()
{
    if (courante_.aEcrire || courante_.aEffacer)
        finies_.push_back(std::move(courante_));
    // The fresh record has no id, so the next game gets a row of its own.
    courante_ = {};
    entreDeux_ = true;
    return vider();
}

bool T_GardeParties::enAttente() const { return courante_.aEcrire || courante_.aEffacer || !finies_.empty(); }

std::optional<std::string> T_GardeParties::avis()
{
    std::optional<std::string> a;
    a.swap(avis_);
    return a;
}

void T_GardeParties::oublier()
{
    // The current game's id and written moves stay, so a later change updates the same row.
    finies_.clear();
    courante_.aEcrire.reset();
    courante_.aEffacer = false;
}

bool T_GardeParties::ecrire(T_Bibliotheque& b, Suivie& s)
{
    // aEffacer is only set once there is an id, which makes the dereference valid.
    if (s.aEffacer) {
        const int64_t ids[] = {*s.id};
        if (!b.supprimer(ids))
            return false;
        s = {};
        return true;
    }
    if (!s.aEcrire)
        return true;
    if (!s.id) {
        s.id = b.ajouter(*s.aEcrire);
        if (!s.id)
            return false;
    } else if (!b.mettreAJour(*s.id, *s.aEcrire)) {
        return false;
    }
    // Updated only after a successful write: a failed one leaves aEcrire in place for the next
    // try.
    s.ecrits = s.aEcrire->trous;
    s.aEcrire.reset();
    return true;
}

bool T_GardeParties::vider()
{
    if (!enAttente())
        return false;
    T_Bibliotheque* b = bibliotheque_();
    if (!b) {
        oublier(); // not kept: what waits is not wanted
        return false;
    }
    bool ecrit = false;
    const auto essayer = [&](Suivie& s) {
        const bool aFaire = s.aEcrire || s.aEffacer;
        if (!ecrire(*b, s))
            return false;
        ecrit = ecrit || aFaire;
        return true;
    };
    bool fait = true;
    // Stops at the first failure, leaving the later games and the current one for the next call.
    for (Suivie& f : finies_)
        if (!(fait = essayer(f)))
            break;
    if (fait)
        fait = essayer(courante_);
    std::erase_if(finies_, [](const Suivie& f) { return !f.aEcrire && !f.aEffacer; });
    if (fait) {
        echecs_ = 0;
        if (dit_) {
            avis_ = messageReprise(*dit_);
            dit_.reset();
        }
        return ecrit;
    }
    if (!b->ouverte()) {
        oublier(); // closed for good: the window's library says why
        return ecrit;
    }
    ++echecs_;
    const std::optional<T_ProblemeBibliotheque>& c = b->contretemps();
    // Told once per hold-up: at once for a full disk or when an ended game waits, otherwise from
    // the third failure in a row.
    if (c && !dit_
        && (c->genre == T_ProblemeBibliotheque::Genre::DisquePlein || echecs_ >= EchecsAvantAvis || !finies_.empty())) {
        dit_ = c;
        avis_ = messageBibliotheque(*c);
    }
    return ecrit;
}

} // namespace pelumar
