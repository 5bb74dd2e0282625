#include "app/PendingLinks.h"

// TEMPORARY stand-ins; see PendingLinks.h.

namespace pending {

namespace {
bool checkAtStart = false;
}

void ReadPreferences() { }
bool WritePreferences() { return true; }
void LoadSkyPicture() { }
void InitRecents() { }
void DoMenuRecents(int) { }
bool CheckAtStart() { return checkAtStart; }
void SetCheckAtStart(bool check) { checkAtStart = check; }
void InitSparkle() { }
void VerifieMiseAJour() { }
void WriteInitialConditions() { }
void SavePictureAsJpeg(bool) { }

} // namespace pending
