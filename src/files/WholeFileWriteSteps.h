#pragma once

#include <functional>

class QSaveFile;

// The two last steps of a whole-file write (WriteWholeFile), each behind one
// replaceable function so tests can make them fail as a failing disk would:
// the sync that puts the written bytes on the disk, and the commit that
// renames the temporary file over the target. Both start out as the system's
// forms; tests assign their own and put those back with Reset().
struct WholeFileWriteSteps {
    // ::fsync: 0, or -1 with errno saying why.
    static std::function<int(int fd)> Sync;
    // QSaveFile::commit: false, with errno or the file's error saying why,
    // when the target was not replaced.
    static std::function<bool(QSaveFile& file)> Commit;

    static void Reset();
};
