#include "computer/recherche_impl.h"

namespace pelumar {

// The exact levels, on both forms of the board.
template class Recherche<PlateauOctets, EvaluationExacte>;
template class Recherche<T_TableauJeu, EvaluationExacte>;

} // namespace pelumar
