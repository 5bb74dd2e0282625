#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

struct InterfaceTexts;

// The automatic language choice: the language index that follows the system
// language (French 1, German 2, anything else English 0), whether the
// language follows it, and the rows of the preferences' language pop-up.
class AutoLangModule {
public:
    AutoLangModule() = default;

    static AutoLangModule& instance();

    // True while the language follows the system's.
    bool Automatic = false;
    // The index last computed by GetAutomaticLangage.
    int AutoLangage = 0;

    // The language index for the system language, as text ("0", "1", "2").
    // The system language is the first of QLocale::system().uiLanguages(),
    // which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static QString kAutoLangage();
    static QString kAutoLangage(const QLocale& locale);

    // The leading decimal number of a text, truncated to an integer; 0 for
    // a text that does not begin with a number. No range check.
    static int AutomaticRule(const QString& value);
    // AutomaticRule(kAutoLangage()): what row 0 of the pop-up and a stored
    // automatic flag choose, without touching Automatic or AutoLangage.
    static int AutomaticValue();

    // The automatic index; stores it in AutoLangage and sets Automatic.
    // Neither sets RadudBasic::Langage nor calls SetLangage.
    int GetAutomaticLangage();
    int GetAutomaticLangage(const QLocale& locale);

    // The four rows of the language pop-up in the current language:
    // automatic, English, French, German.
    static QStringList PrefsLangageRows(const InterfaceTexts& texts);
    // The row to select: 0 while Automatic, else langage + 1 (-1 when that
    // index has no row).
    int PrefsLangageRow(int langage) const;

private:
    int remember(int langage);
};
