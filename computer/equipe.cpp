#include "computer/equipe.h"

namespace pelumar {

namespace {

// Spins on `compteur` until it differs from `vu`, then sleeps on it. A few
// tens of microseconds of spinning cover the gap between two iterations.
uint32_t attendreChangement(const std::atomic<uint32_t>& compteur, uint32_t vu)
{
    for (int i = 0; i < 20000; ++i) {
        const uint32_t v = compteur.load(std::memory_order_acquire);
        if (v != vu)
            return v;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    compteur.wait(vu, std::memory_order_acquire);
    return compteur.load(std::memory_order_acquire);
}

} // namespace

EquipeRecherche::EquipeRecherche() : fil_([this] { boucle(); }) {}

EquipeRecherche::~EquipeRecherche()
{
    fin_.store(true, std::memory_order_relaxed);
    lancees_.fetch_add(1, std::memory_order_release);
    lancees_.notify_one();
    fil_.join();
}

void EquipeRecherche::lancer(const std::function<void()>& tache)
{
    tache_ = &tache;
    lancees_.fetch_add(1, std::memory_order_release);
    lancees_.notify_one();
}

void EquipeRecherche::attendre()
{
    const uint32_t attendu = lancees_.load(std::memory_order_relaxed);
    for (uint32_t f = finies_.load(std::memory_order_acquire); f != attendu;)
        f = attendreChangement(finies_, f);
}

void EquipeRecherche::boucle()
{
    uint32_t vues = 0;
    for (;;) {
        vues = attendreChangement(lancees_, vues);
        if (fin_.load(std::memory_order_relaxed))
            return;
        (*tache_)();
        finies_.store(vues, std::memory_order_release);
        finies_.notify_one();
    }
}

} // namespace pelumar
