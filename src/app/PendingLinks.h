#pragma once

// TEMPORARY: the calls the application shell makes into subsystems that are
// still being built (preferences file, recent files, updates). Each call
// site reads pending::Name; when the real operation exists, the call site
// calls it and this file pair goes away.

#include <QString>

namespace pending {

// Recent-files submenu.
void DoMenuRecents(int item);

// Software update.
void InitSparkle();
void VerifieMiseAJour();

} // namespace pending
