#include "jeu/bibliotheque/garde.h"

namespace pelumar {

bool T_GardeParties::suivre(const std::optional<T_PartieEnregistree>& partie)
{
    if (entreDeux_) {
        // The next game has started once its record is empty.
        entreDeux_ = partie.has_value();
        return false;
    }
    if (!partie || partie->trous == ecrits_)
        return false;
    // Kept from the first move of each side: the person's and the other's.
    if (!id_ && partie->trous.size() < static_cast<size_t>(partie->reprise) + 2)
        return false;
    T_Bibliotheque* b = bibliotheque_();
    if (!b)
        return false;
    if (!id_)
        id_ = b->ajouter(*partie);
    else if (!b->mettreAJour(*id_, *partie))
        return false;
    ecrits_ = partie->trous;
    return id_.has_value();
}

void T_GardeParties::terminer()
{
    id_.reset();
    ecrits_.clear();
    entreDeux_ = true;
}

} // namespace pelumar
