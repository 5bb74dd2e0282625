#pragma once

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

// Puts the process into a locale the way the program's start-up does when
// the user's environment names it: the C library's locale (Qt calls
// setlocale(LC_ALL, "") from the environment) and Qt's default QLocale.
// Both are put back when it goes, so the other tests keep the C locale the
// test main gives them.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name)
        : m_name(name)
        , m_savedQt(QLocale())
    {
        if (const char* current = std::setlocale(LC_ALL, nullptr))
            m_savedC = current;
        m_installed = std::setlocale(LC_ALL, name) != nullptr;
        if (m_installed)
            QLocale::setDefault(QLocale(QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)));
    }
    ~ProcessLocale()
    {
        std::setlocale(LC_ALL, m_savedC.c_str());
        QLocale::setDefault(m_savedQt);
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    // Whether the system has the locale: a test that needs it fails, saying
    // what to install, instead of passing without having been in it.
    ::testing::AssertionResult Installed() const
    {
        if (m_installed)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "the locale " << m_name << " is not installed on this system (Debian: apt-get install locales-all)";
    }

private:
    std::string m_name;
    std::string m_savedC = "C";
    QLocale m_savedQt;
    bool m_installed = false;
};

// The locales whose decimal mark is a comma, as on a German or French desktop.
inline const char* const kCommaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8"};
