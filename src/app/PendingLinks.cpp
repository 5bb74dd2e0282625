#include "app/PendingLinks.h"

// TEMPORARY stand-ins; see PendingLinks.h.

namespace pending {

void DoMenuRecents(int) { }
void InitSparkle() { }
void VerifieMiseAJour() { }

} // namespace pending
