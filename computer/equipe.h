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

} // namespace pelumar
