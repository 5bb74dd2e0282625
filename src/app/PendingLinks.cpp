#include "app/PendingLinks.h"

// Empty until the updater exists; see PendingLinks.h.

namespace pending {

void InitSparkle() { }
void VerifieMiseAJour() { }

} // namespace pending
