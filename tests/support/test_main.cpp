#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs headless and with its own throw-away home, so no
// test ever reads or writes the real user's preferences or data folders.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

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

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
