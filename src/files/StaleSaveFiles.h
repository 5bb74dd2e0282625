#pragma once

#include <QDateTime>
#include <QString>

// A save that is killed midway leaves its temporary file beside the target,
// named after it with a dot and six random letters ("MacPrefsOrbivelle.txt.
// cKqjTi"). Nothing else removes them, so they would pile up over the years.

// Removes such files of the target path that are regular files last
// changed a minute or more before now; a younger one may belong to a save
// still going on. Any other name is left alone. Returns how many went.
int RemoveStaleSaveFiles(const QString& targetPath, const QDateTime& now);
