// SPDX-FileCopyrightText: 2026 Équipe Pelumar
// SPDX-License-Identifier: GPL-3.0-or-later
// The threads that help the searches. Each, once started, lives as long as
// the program: it sleeps while no search needs it, and is lent to one search
// at a time, which offers it each piece of work as it comes. The search never
// waits for a helper that has not started the work: it takes the work back
// and does it alone, so that a late helper (a busy machine) costs nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pelumar {

class AideRecherche {
public:
    // A helper lent to this search, back to the pool when it is destroyed;
    // null when there is none to lend (more searches than helpers allowed).
    struct Rendre {
        void operator()(AideRecherche* aide) const noexcept;
    };
    using Pret = std::unique_ptr<AideRecherche, Rendre>;
    static Pret emprunter();

    // Offers `tache`; the helper runs it if it gets to it before retirer().
    void proposer(const std::function<void()>& tache) noexcept;
    // Takes the offer back: returns once the helper is not running the task,
    // which it then either finished or never started.
    void retirer() noexcept;

    AideRecherche();
    ~AideRecherche(); // ends the thread
    AideRecherche(const AideRecherche&) = delete;
    AideRecherche& operator=(const AideRecherche&) = delete;

private:
    enum Etat : uint32_t { Libre, Proposee, Prise, Finie, Fin };
    void boucle();

    const std::function<void()>* tache_ = nullptr;
    std::atomic<uint32_t> etat_{Libre};
    std::atomic<bool> pretee_{false};
    struct Fil;
    std::unique_ptr<Fil> fil_;
    friend class PoolAides;
};

// The threads of one search: the caller's, and the helpers lent to it for
// as long as the team lasts (fewer than asked when the pool has none left).
class Equipe {
public:
    explicit Equipe(int fils);
    int taille() const noexcept { return 1 + static_cast<int>(aides_.size()); }

    // Runs travail(rang) on every thread of the team at once, the caller's as
    // rang 0. Returns once the caller's run is over and each helper's is over
    // or was never started: `travail` must return when nothing is left for
    // it to do, whatever the others are doing.
    void ensemble(const std::function<void(int)>& travail);

private:
    std::vector<AideRecherche::Pret> aides_;
};

// The threads a search uses when it is not told: one per core.
int filsParDefaut();

} // namespace pelumar
