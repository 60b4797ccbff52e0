// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/equipe.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace pelumar {

namespace {

// Waits until `etat` leaves `vu`: spins a while, since within a search the
// next piece of work comes within microseconds, then sleeps.
uint32_t attendreChangement(const std::atomic<uint32_t>& etat, uint32_t vu)
{
    for (int i = 0; i < 20000; ++i) {
        const uint32_t e = etat.load(std::memory_order_acquire);
        if (e != vu)
            return e;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    // A state that leaves `vu` and comes back before it is seen goes unnoticed; the reload returns
    // the latest state, maybe past the one that ended the sleep.
    etat.wait(vu, std::memory_order_acquire);
    return etat.load(std::memory_order_acquire);
}

} // namespace

struct AideRecherche::Fil {
    std::thread fil;
};

// Helpers for every core, for a few searches at the same time.
class PoolAides {
public:
    static PoolAides& instance()
    {
        static PoolAides pool;
        return pool;
    }

    AideRecherche* emprunter()
    {
        std::lock_guard verrou(mutex_);
        // exchange() claims a helper only if it was free; returns bypass the mutex, hence the
        // atomic flag.
        for (auto& aide : aides_)
            if (!aide->pretee_.exchange(true))
                return aide.get();
        // At least 8 helpers, even where the core count is unknown (0): 4 cores allow 8, 16 cores
        // 32.
        if (aides_.size() >= std::max<size_t>(8, 2 * std::thread::hardware_concurrency()))
            return nullptr;
        aides_.push_back(std::make_unique<AideRecherche>());
        aides_.back()->pretee_ = true;
        return aides_.back().get();
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<AideRecherche>> aides_;
};

AideRecherche::Pret AideRecherche::emprunter() { return Pret(PoolAides::instance().emprunter()); }

void AideRecherche::Rendre::operator()(AideRecherche* aide) const noexcept
{
    aide->pretee_.store(false, std::memory_order_release);
}

AideRecherche::AideRecherche() : fil_(std::make_unique<Fil>())
{
    fil_->fil = std::thread([this] { boucle(); });
}

AideRecherche::~AideRecherche()
{
    // Needs a helper with no task running: Finie stored over Fin would leave join() waiting
    // forever.
    etat_.store(Fin, std::memory_order_release);
    etat_.notify_one();
    fil_->fil.join();
}

void AideRecherche::proposer(const std::function<void()>& tache) noexcept
{
    // Only the address is kept, so the task must outlive the matching retirer(). Stored before the
    // release below, it is visible to the helper that takes the offer.
    tache_ = &tache;
    etat_.store(Proposee, std::memory_order_release);
    etat_.notify_one();
}

void AideRecherche::retirer() noexcept
{
    uint32_t attendu = Proposee;
    // This exchange and the one in boucle() both start from Proposee, so just one wins: the offer
    // is withdrawn or the task runs. On failure `attendu` holds Prise or Finie, from where the
    // wait goes on. Without an offer before it, Finie would never come.
    if (!etat_.compare_exchange_strong(attendu, Libre, std::memory_order_acq_rel)) {
        for (uint32_t e = attendu; e != Finie;)
            e = attendreChangement(etat_, e);
        // No notify: a helper asleep on Finie has nothing to do until the next proposer() wakes
        // it.
        etat_.store(Libre, std::memory_order_relaxed);
    }
}

Equipe::Equipe(int fils)
{
    // The caller is one of the threads: `fils` = 4 borrows up to 3 helpers, 1 or less none.
    for (int k = 1; k < fils; ++k) {
        AideRecherche::Pret aide = AideRecherche::emprunter();
        if (!aide)
            break;
        aides_.push_back(std::move(aide));
    }
}

void Equipe::ensemble(const std::function<void(int)>& travail)
{
    std::vector<std::function<void()>> taches;
    // The helpers hold pointers to these elements, which a reallocation would move.
    taches.reserve(aides_.size());
    for (size_t k = 0; k < aides_.size(); ++k) {
        taches.emplace_back([&travail, rang = static_cast<int>(k) + 1] { travail(rang); });
        aides_[k]->proposer(taches.back());
    }
    travail(0);
    for (auto& aide : aides_)
        aide->retirer();
}

int filsParDefaut() { return std::max(1u, std::thread::hardware_concurrency()); }

void AideRecherche::boucle()
{
    for (uint32_t e = Libre;;) {
        e = attendreChangement(etat_, e);
        if (e == Fin)
            return;
        if (e != Proposee)
            continue;
        uint32_t attendu = Proposee;
        if (!etat_.compare_exchange_strong(attendu, Prise, std::memory_order_acq_rel)) {
            // Taken back, and maybe the end already: waiting for a change
            // from Fin would never return.
            e = attendu;
            if (e == Fin)
                return;
            continue;
        }
        (*tache_)();
        // Publishes the task's writes to the caller, which may be asleep in retirer() on Prise.
        etat_.store(Finie, std::memory_order_release);
        etat_.notify_one();
        e = Finie;
    }
}

} // namespace pelumar
