#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "update/FeedFetch.h"

// Every test program runs headless, in one known locale and with its own
// throw-away home, so no test ever depends on the user's language or reads
// or writes the real user's preferences or data folders. Tests that need
// another locale set it themselves and put the system's (this one) back.
int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Every run set-up decodes the standard sky, 2880 x 1800 pixels, into
    // blocks of 15 and 21 MB that live for a moment. glibc serves blocks of
    // that size from fresh pages or from memory already in use depending on
    // the largest block freed so far, which depends on which tests ran
    // before: the same test took 30 ms in one order and 170 ms in another,
    // and a whole program several times as long. Fixed thresholds keep such
    // blocks in the heap, whatever the order.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Qt reads the system locale from these, LANGUAGE first for the
    // interface languages; C.UTF-8 exists on every system and is English.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LC_NUMERIC");

    QTemporaryDir home;
    if (home.isValid()) {
        const QByteArray path = home.path().toUtf8();
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/config");
        qputenv("XDG_DATA_HOME", path + "/data");
        qputenv("XDG_CACHE_HOME", path + "/cache");
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbivelle");
    QApplication::setOrganizationName("Vantorelle");

    // A start-up that checks for updates must not reach the network from a
    // test: the feed answers as an unreachable server would, and nothing goes
    // to the system log. Tests of the updater set their own answers.
    UpdateSeams::FetchFeed = [](const QUrl&, const FeedProgress&, const FeedDone& done) {
        QTimer::singleShot(0, [done] {
            FeedReply reply;
            reply.errorText = QStringLiteral("No network in tests");
            done(reply);
        });
    };
    UpdateSeams::SystemLog = [](const QString&) {};

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
