#include "app/PendingLinks.h"

// Empty until the recent-files submenu and the updater exist; see
// PendingLinks.h.

namespace pending {

void DoMenuRecents(int) { }
void InitSparkle() { }
void VerifieMiseAJour() { }

} // namespace pending
