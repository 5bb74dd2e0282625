#pragma once

// Where the shell reaches operations that the updater will provide. Until it
// does, each call does nothing; the call sites stay as they are and only these
// bodies change.

namespace pending {

// Sets the updater up at start-up; waits for the updater in the update
// subsystem.
void InitSparkle();
// Looks for a newer version now (the check-for-update command); waits for the
// same updater.
void VerifieMiseAJour();

} // namespace pending
