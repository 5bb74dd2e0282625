#include "files/FileErrorCode.h"
#include "files/TextLines.h"
#include "files/WholeFileWriteSteps.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

#include <sys/stat.h>

namespace {

const QByteArray kOld = "the old file, which must stay whole\n";
const QByteArray kNew(5000, 'n');

struct LastStepCase {
    const char* name;
    int syncErrno;   // what the sync fails with; 0 when it works
    int commitErrno; // what the commit fails with; -1 when it works
    int errorCode;   // the write's, 0 when it succeeds

    friend void PrintTo(const LastStepCase& c, std::ostream* os) { *os << c.name; }
};

class WholeFileLastSteps : public ::testing::TestWithParam<LastStepCase> {
protected:
    void TearDown() override { WholeFileWriteSteps::Reset(); }
};

// The sync comes once, on the finished temporary file; a sync or commit that
// fails makes the write fail with its cause, the old file whole and nothing
// left beside it. A file system that cannot sync at all is no failure.
TEST_P(WholeFileLastSteps, FailureKeepsTheOldFileWholeAndSaysWhy)
{
    const LastStepCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    WriteRawFile(path, kOld);

    int syncs = 0;
    qint64 sizeAtSync = -1;
    WholeFileWriteSteps::Sync = [&](int fd) {
        ++syncs;
        struct stat info {};
        if (::fstat(fd, &info) == 0)
            sizeAtSync = info.st_size;
        if (c.syncErrno == 0)
            return 0;
        errno = c.syncErrno;
        return -1;
    };
    if (c.commitErrno >= 0) {
        WholeFileWriteSteps::Commit = [&](QSaveFile&) {
            errno = c.commitErrno;
            return false;
        };
    }

    const TextFileWrite written = WriteWholeFile(path, kNew);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(sizeAtSync, kNew.size());
    EXPECT_EQ(written.ok, c.errorCode == FileErrorCode::None);
    EXPECT_EQ(written.errorCode, c.errorCode);
    EXPECT_EQ(ReadRawFile(path), written.ok ? kNew : kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});
}

INSTANTIATE_TEST_SUITE_P(Steps, WholeFileLastSteps,
    ::testing::Values(LastStepCase{"SyncAndCommitWork", 0, -1, FileErrorCode::None},
                      LastStepCase{"SyncFailsWithAnIoError", EIO, -1, EIO},
                      LastStepCase{"SyncFindsNoRoom", ENOSPC, -1, ENOSPC},
                      LastStepCase{"SyncPastTheQuota", EDQUOT, -1, EDQUOT},
                      LastStepCase{"FileSystemCannotSync", EINVAL, -1, FileErrorCode::None},
                      LastStepCase{"CommitFailsWithAnIoError", 0, EIO, EIO},
                      LastStepCase{"CommitFindsTheFolderGone", 0, ENOENT, FileErrorCode::DestinationMissing},
                      LastStepCase{"CommitFailsSayingNothing", 0, 0, FileErrorCode::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
