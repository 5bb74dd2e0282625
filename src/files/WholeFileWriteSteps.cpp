/*
 * Binds both replaceable write steps to the system's fsync and QSaveFile::commit, and lets Reset
 * put those back after a test has swapped them.
 */
#include "files/WholeFileWriteSteps.h"

#include <QSaveFile>

#include <unistd.h>

namespace {

int SystemSync(int fd)
{
    return ::fsync(fd);
}

bool SystemCommit(QSaveFile& file)
{
    return file.commit();
}

} // namespace

std::function<int(int)> WholeFileWriteSteps::Sync = SystemSync;
std::function<bool(QSaveFile&)> WholeFileWriteSteps::Commit = SystemCommit;

void WholeFileWriteSteps::Reset()
{
    Sync = SystemSync;
    Commit = SystemCommit;
}
