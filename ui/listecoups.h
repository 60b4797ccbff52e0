// A list of a game's moves, as the record and the analysis window show it:
// every column as wide as its contents, but the effect's, which takes the
// rest and wraps its text, so that nothing runs out sideways unless the
// list is narrower than the other columns together.
#pragma once

class QTreeWidget;

namespace pelumar {

void preparerListeCoups(QTreeWidget* liste, int colonneEffet);

} // namespace pelumar
