// A helper thread that lives as long as a search: started once, handed one
// task after another, each as soon as it is there. Between two tasks it spins
// a while before it sleeps, so that even the first, shortest iterations of a
// search can be shared.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace pelumar {

class EquipeRecherche {
public:
    EquipeRecherche();
    ~EquipeRecherche(); // waits for the task in hand, then ends the thread

    EquipeRecherche(const EquipeRecherche&) = delete;
    EquipeRecherche& operator=(const EquipeRecherche&) = delete;

    // Hands `tache` to the helper; it must outlive attendre().
    void lancer(const std::function<void()>& tache);
    // Returns once the helper has finished the task handed over last.
    void attendre();

private:
    void boucle();

    const std::function<void()>* tache_ = nullptr;
    std::atomic<uint32_t> lancees_{0}; // tasks handed over; odd bit patterns mean nothing
    std::atomic<uint32_t> finies_{0};
    std::atomic<bool> fin_{false};
    std::thread fil_;
};

} // namespace pelumar
