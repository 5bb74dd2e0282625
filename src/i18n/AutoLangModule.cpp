/*
 * Derives a language index from the system locale by mapping it to a digit text and reading that
 * text's leading number. The result is recorded in AutoLangage and Automatic, which the pop-up
 * helpers turn into the row to select, with row 0 standing for the automatic choice.
 */
#include "i18n/AutoLangModule.h"

#include "i18n/InterfaceTexts.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

AutoLangModule& AutoLangModule::instance()
{
    // A function-local static: it is built on the first call and is the same object on every later
    // call.
    static AutoLangModule shared;
    return shared;
}

QString AutoLangModule::kAutoLangage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // An empty uiLanguages list falls back to the system locale itself.
    const QLocale locale = languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
    return kAutoLangage(locale);
}

QString AutoLangModule::kAutoLangage(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::French:
        return QStringLiteral("1");
    case QLocale::German:
        return QStringLiteral("2");
    default:
        return QStringLiteral("0");
    }
}

int AutoLangModule::AutomaticRule(const QString& value)
{
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leadingNumber.match(value);
    if (!match.hasMatch())
        return 0;
    // Only the matched prefix is converted: " 2.9abc" matches " 2.9", which is trimmed to 2.9, and
    // the cast below truncates it to 2, just as -1.5 gives -1.
    const double number = match.captured(0).trimmed().toDouble();
    if (std::isnan(number))
        return 0;
    // The value is clamped before the cast, because converting a double outside the int range is
    // undefined.
    if (number >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (number <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

int AutoLangModule::AutomaticValue()
{
    return AutomaticRule(kAutoLangage());
}

int AutoLangModule::GetAutomaticLangage()
{
    return remember(AutomaticValue());
}

int AutoLangModule::GetAutomaticLangage(const QLocale& locale)
{
    return remember(AutomaticRule(kAutoLangage(locale)));
}

int AutoLangModule::remember(int langage)
{
    AutoLangage = langage;
    Automatic = true;
    return AutoLangage;
}

QStringList AutoLangModule::PrefsLangageRows(const InterfaceTexts& texts)
{
    return {texts.AutomaticLangage, texts.EnglishLangage, texts.FrenchLangage,
        texts.GermanLangage};
}

int AutoLangModule::PrefsLangageRow(int langage) const
{
    if (Automatic)
        return 0;
    // Language 2 gives row 3, while 3 or -1 gives -1.
    return langage >= 0 && langage <= 2 ? langage + 1 : -1;
}
