#include "i18n/RadudBasic.h"

#include "i18n/NumberFormat.h"

namespace {

// The maker's web site and contact; the paths below the root are fixed.
const QString kSiteRoot = QStringLiteral("https://www.vantorelle.example");
const QString kMailAddress = QStringLiteral("mailto:contact@vantorelle.example");
const QString kContactName = QStringLiteral("Vantorelle");
const QString kCopyright = QStringLiteral("Copyright \u00A9 2001-2012 Vantorelle");
const QString kProductName = QStringLiteral("Orbivelle");

// A time format without its seconds and fractions, and without the
// separator before them: "HH:mm:ss" becomes "HH:mm", "h:mm:ss AP" becomes
// "h:mm AP". Quoted text stays as it is.
QString HoursAndMinutes(const QString& format)
{
    QStringList tokens;
    QList<bool> separators;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        if (c == u'\'') {
            while (end < format.size()) {
                if (format.at(end) != u'\'') {
                    ++end;
                } else if (end + 1 < format.size() && format.at(end + 1) == u'\'') {
                    end += 2; // a doubled quote inside quoted text
                } else {
                    ++end;
                    break;
                }
            }
        } else if (c.isLetter()) {
            while (end < format.size() && format.at(end) == c)
                ++end;
        }
        const QString token = format.mid(i, end - i);
        i = end;
        if (c == u's' || c == u'z') {
            while (!separators.isEmpty() && separators.last()) {
                tokens.removeLast();
                separators.removeLast();
            }
            continue;
        }
        tokens << token;
        separators << (!c.isLetter() && c != u'\'');
    }
    return tokens.join(QString());
}

} // namespace

RadudBasic& RadudBasic::instance()
{
    static RadudBasic shared;
    return shared;
}

void RadudBasic::SetLangage()
{
    // What is the same in every language; the help names are rebuilt from
    // their bases each time so repeated switches never lengthen them.
    m_texts.VantorelleSiteMail = kMailAddress;
    m_texts.WebFolder = kProductName;
    m_texts.HelpFileName = QStringLiteral("MacHelp");
    m_texts.URLHelpFileName = kSiteRoot + "/Contents/" + m_texts.WebFolder + "/MacHelp";
    m_texts.StrUrlBase = kSiteRoot + "/Contents/" + m_texts.WebFolder + "/";
    m_texts.VantorelleSiteURL = kSiteRoot + "/index.html";
    m_texts.AboutDlg_STmailName = kContactName;
    m_texts.STCopyrightText = kCopyright;

    if (const LanguageTexts* table = languageTextsFor(Langage)) {
        static_cast<LanguageTexts&>(m_texts) = *table;
        m_texts.AideApropos = m_texts.AboutDlgTitle + kProductName + "...";
        m_texts.HelpFileName += kProductName + m_texts.HelpFileSuffix;
        m_texts.URLHelpFileName += kProductName + m_texts.HelpFileSuffix;
    }
    m_qtTranslations.apply(Langage);

    OKPressed = 1;
    CancelPressed = 2;
    AbortPressed = 3;
    RetryPressed = 4;
    IgnorePressed = 5;
    YesPressed = 6;
    NoPressed = 7;
    PBLinuxHeight = 25;
    PBStandardHeight = 20;
    ProgBarLinuxHeight = 28;
    ProgBarStandardHeight = 20;
    PBHeight = PBStandardHeight;
    ProgBarHeight = ProgBarStandardHeight;

    emit languageChanged();
}

QString RadudBasic::myFormat(double value, const QString& pattern)
{
    return myFormat(value, pattern, QLocale());
}

QString RadudBasic::myFormat(double value, const QString& pattern, const QLocale& locale)
{
    QString text = FormatNumber(value, pattern, locale);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char('.');
    return text;
}

QString RadudBasic::GetTimeStamp()
{
    return GetTimeStamp(QDateTime::currentDateTime(), QLocale());
}

QString RadudBasic::GetTimeStamp(const QDateTime& when, const QLocale& locale)
{
    QString date = locale.toString(when.date(), QLocale::ShortFormat);
    date.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Some short formats (the C locale's) carry the seconds, which the
    // stamp gives on their own after "mn".
    QString time = locale.toString(when.time(), HoursAndMinutes(locale.timeFormat(QLocale::ShortFormat)));
    time.replace(QLatin1Char(':'), QLatin1Char('h'));
    return "(" + date + " " + time + "mn" + QString::number(when.time().second()) + "s)";
}
