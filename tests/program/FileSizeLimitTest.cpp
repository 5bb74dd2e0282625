#include "ProgramFixture.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace {

// This process's file-size limit (ulimit -f) while it lives: any write past
// it hits the limit as a user's shell limit would have it hit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (set)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set = false;

private:
    rlimit m_old{};
};

// The program as a user starts it in a shell with a file-size limit: each
// write past the limit fails as on a full disk, with one message, and the
// program goes on.
class FileSizeLimitTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // Whatever a test before left, the signal's default: ending the
        // process. Only the program's own start may change that.
        std::signal(SIGXFSZ, SIG_DFL);
        ProgramTest::SetUp();
        struct sigaction now {};
        ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &now), 0);
        // Else the first write past the limit would end this test program.
        ASSERT_EQ(now.sa_handler, SIG_IGN) << "the program's start leaves SIGXFSZ ending it";
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

TEST_F(FileSizeLimitTest, PictureSavedPastTheLimitIsOneMessageAndTheOldFileStays)
{
    Command("PythagoreMenu");
    Command("ToolGo");
    Steps(20);
    QTemporaryDir dir;
    files.answer = dir.filePath("sky.jpg");
    const QByteArray old = "the user's earlier picture";
    WriteRawFile(files.answer, old);
    answerPicture = [](AskPictureDlg& ask) {
        ask.WithPicture = true;
        ask.IsOk = true;
    };
    {
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.set);
        Command("SavePictMenu");
    }
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, radud().texts().WriteFileError + "(sky.jpg)");
    EXPECT_EQ(ReadRawFile(files.answer), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sky.jpg"});

    // The run goes on, and with the limit gone the same save is made.
    Steps(5);
    EXPECT_EQ(window().Run.Index, 25);
    messages.shown.clear();
    Command("SavePictMenu");
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_GT(ReadRawFile(files.answer).size(), 1024);
}

// A limit of 0, as `ulimit -f 0` gives: the first start cannot write its
// preferences, says so once and opens as usual.
TEST_F(FileSizeLimitTest, StartWithALimitOfNothingSaysItOnceAndOpens)
{
    QDir(ConfigFolder()).removeRecursively();
    messages.shown.clear();
    {
        FileSizeLimit limit(0);
        ASSERT_TRUE(limit.set);
        Start();
    }
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith("MacPrefsOrbivelle.txt: ")) << messages.shown[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ConfigFolder() + "/MacPrefsOrbivelle.txt"));
    Command("PythagoreMenu");
    Command("ToolGo");
    Steps(3);
    EXPECT_EQ(window().Run.Index, 3);
}

} // namespace
