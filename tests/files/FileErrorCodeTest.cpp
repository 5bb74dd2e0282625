#include "files/FileErrorCode.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(FileErrorCode, SystemErrorsMapOntoTheMessageCodes)
{
    EXPECT_EQ(FileErrorCodeFromErrno(ENOENT, false), 101);
    EXPECT_EQ(FileErrorCodeFromErrno(ENOENT, true), 100);
    EXPECT_EQ(FileErrorCodeFromErrno(ENOTDIR, true), 100);
    EXPECT_EQ(FileErrorCodeFromErrno(EACCES, true), 102);
    EXPECT_EQ(FileErrorCodeFromErrno(EPERM, false), 102);
    EXPECT_EQ(FileErrorCodeFromErrno(EROFS, true), 102);
    EXPECT_EQ(FileErrorCodeFromErrno(ENOMEM, false), 103);
    EXPECT_EQ(FileErrorCodeFromErrno(EBUSY, true), 104);
    EXPECT_EQ(FileErrorCodeFromErrno(ETXTBSY, true), 104);
    EXPECT_EQ(FileErrorCodeFromErrno(ENAMETOOLONG, true), 105);
}

TEST(FileErrorCode, OtherErrorsKeepANumberOfTheirOwn)
{
    EXPECT_EQ(FileErrorCodeFromErrno(ENOSPC, true), ENOSPC);
    EXPECT_EQ(FileErrorCodeFromErrno(EISDIR, true), EISDIR);
    // A network error whose number equals a listed code is never read as it.
    EXPECT_EQ(FileErrorCodeFromErrno(ECONNRESET, true), 1000 + ECONNRESET);
    // A failure without a cause still has a code that shows a message.
    EXPECT_EQ(FileErrorCodeFromErrno(0, true), FileErrorCode::Unknown);
    EXPECT_NE(FileErrorCode::Unknown, FileErrorCode::None);
}

} // namespace
