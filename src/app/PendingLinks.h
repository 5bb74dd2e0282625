#pragma once

// TEMPORARY: the calls the application shell makes into subsystems that are
// still being built (preferences file, recent files, updates, conditions
// files, picture export). Each call site reads pending::Name; when the real
// operation exists, the call site calls it and this file pair goes away.

#include <QString>

namespace pending {

// Preferences file.
void ReadPreferences();
bool WritePreferences();
void LoadSkyPicture();

// Recent-files list.
void InitRecents();
void DoMenuRecents(int item);

// Software update.
bool CheckAtStart();
void SetCheckAtStart(bool check);
void InitSparkle();
void VerifieMiseAJour();

// Conditions files and picture export.
void WriteInitialConditions();
void SavePictureAsJpeg(bool withPicture);

} // namespace pending
