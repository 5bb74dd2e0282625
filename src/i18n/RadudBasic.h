#pragma once

#include "i18n/InterfaceTexts.h"
#include "i18n/QtStandardTranslations.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>

// The program's shared state: the current language and its texts, the flags
// every window shares, the message-box result codes and the standard control
// heights. One instance for the whole run, reached through instance() (or
// radud()); tests may build their own.
class RadudBasic : public QObject {
    Q_OBJECT
public:
    RadudBasic() = default;

    static RadudBasic& instance();

    // The language index: 0 English, 1 French, 2 German. Whoever changes it
    // calls SetLangage afterwards.
    int Langage = 0;

    // Every text of the interface in the current language. Read by name,
    // e.g. radud().texts().YearStr; only SetLangage writes them.
    const InterfaceTexts& texts() const { return m_texts; }

    // Puts the interface into the language of Langage: every text at once,
    // Qt's standard-dialog translation, the result codes and heights; then
    // emits languageChanged once. An index outside 0 to 2 leaves the texts
    // of the last language as they are.
    void SetLangage();

    // True while the preferences dialog is open; a run step does nothing.
    bool PrefsAreOpen = false;
    // True while the body sprites are hidden for the preferences dialog.
    bool PlanetsAreHiden = false;
    // The run's conditions were changed or loaded: the save item is shown.
    bool CalculConditionsHaveChanged = false;

    // Message-box results, 0 until the first SetLangage.
    int OKPressed = 0;
    int CancelPressed = 0;
    int AbortPressed = 0;
    int RetryPressed = 0;
    int IgnorePressed = 0;
    int YesPressed = 0;
    int NoPressed = 0;

    // Control heights in pixels, 0 until the first SetLangage.
    int PBStandardHeight = 0;
    int PBLinuxHeight = 0;
    int PBHeight = 0;
    int ProgBarStandardHeight = 0;
    int ProgBarLinuxHeight = 0;
    int ProgBarHeight = 0;

    // Copies of the main window's position and size.
    int MWTop = 0;
    int MWLeft = 0;
    int MWWidth = 0;
    int MWHeight = 0;
    bool PaperScaling = false;

    // value formatted by pattern in the user's number format (the default
    // QLocale), then its first "," turned into ".".
    static QString myFormat(double value, const QString& pattern);
    static QString myFormat(double value, const QString& pattern, const QLocale& locale);

    // "(" short date with "/" -> "-", " ", short time (hours and minutes)
    // with ":" -> "h", "mn", the seconds without padding (7 gives "7"),
    // "s)": the current local time in the default QLocale's short formats.
    static QString GetTimeStamp();
    static QString GetTimeStamp(const QDateTime& when, const QLocale& locale);

    // Kept for the preferences command; there are no tool windows to show.
    static void ShowTools(bool) { }

signals:
    // Emitted once by every SetLangage: each window, control and module that
    // shows texts re-sets its own from texts() and Langage.
    void languageChanged();

private:
    InterfaceTexts m_texts;
    QtStandardTranslations m_qtTranslations;
};

inline RadudBasic& radud()
{
    return RadudBasic::instance();
}
