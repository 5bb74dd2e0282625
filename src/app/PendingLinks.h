#pragma once

// Where the shell reaches operations that the recent-files submenu and the
// updater will provide. Until they do, each call does nothing; the call
// sites stay as they are and only these bodies change.

namespace pending {

// Opens the conditions file of the recent-files submenu entry `item`; waits
// for the submenu's own handler in the recent-files subsystem.
void DoMenuRecents(int item);

// Sets the updater up at start-up; waits for the updater in the update
// subsystem.
void InitSparkle();
// Looks for a newer version now (the check-for-update command); waits for the
// same updater.
void VerifieMiseAJour();

} // namespace pending
