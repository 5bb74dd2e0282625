#pragma once

#include "i18n/RadudBasic.h"

// The program's language, shared by every test of a test program: set for
// one test, or one fixture, and put back as it was when this goes, so no
// test's texts depend on which tests ran before it.
class ScopedLanguage {
public:
    explicit ScopedLanguage(int langage)
        : m_before(radud().Langage)
    {
        Use(langage);
    }
    ~ScopedLanguage() { Use(m_before); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    static void Use(int langage)
    {
        radud().Langage = langage;
        radud().SetLangage();
    }

private:
    const int m_before;
};
