#include "tools/raisons.h"

namespace pelumar {

std::string raisonRefus(T_Refus refus, int32_t trou)
{
    const std::string trouN = "hole " + std::to_string(trou);
    switch (refus) {
    case T_Refus::Aucun:
        return "no refusal";
    case T_Refus::HorsDesTrous:
        return "a press outside the holes";
    case T_Refus::RangeeJ2:
        return "player 1 does not play row 1";
    case T_Refus::RangeeJ1:
        return "player 2 does not play row 2";
    case T_Refus::TuzAdverse:
        return trouN + " is the opponent's tuz";
    case T_Refus::VideJ1:
    case T_Refus::VideJ2:
        return trouN + " is empty";
    }
    return "unknown refusal";
}

std::string raisonCoupIllegal(const CoupIllegal& coup)
{
    std::string raison;
    switch (coup.genre) {
    case CoupIllegal::Genre::HorsLimites:
        raison = "hole out of range 1..9";
        break;
    case CoupIllegal::Genre::Refuse:
        raison = raisonRefus(coup.refus, coup.trou);
        break;
    case CoupIllegal::Genre::PartieFinie:
        raison = "the game is over";
        break;
    }
    return "move " + std::to_string(coup.numero) + ": " + raison;
}

} // namespace pelumar
