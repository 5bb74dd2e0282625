#include "i18n/RadudBasic.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2026, 12, 11), QTime(10, 5, 7));

TEST(TimeStamp, GermanShortFormsKeepTheirPoints)
{
    EXPECT_EQ(RadudBasic::GetTimeStamp(kWhen, QLocale(QLocale::German, QLocale::Germany)),
        "(11.12.26 10h05mn7s)");
}

TEST(TimeStamp, SlashesAndColonsAreReplaced)
{
    const QString stamp = RadudBasic::GetTimeStamp(kWhen, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(stamp.startsWith("(12-11-26 10h05")) << stamp.toStdString();
    // The AM marker of the short time stands before "mn".
    EXPECT_TRUE(stamp.endsWith("AMmn7s)")) << stamp.toStdString();
    EXPECT_FALSE(stamp.contains('/'));
    EXPECT_FALSE(stamp.contains(':'));
}

// French takes its hour and minutes from its short time, and its seconds
// bare like every other language.
TEST(TimeStamp, FrenchSecondsAreNotPadded)
{
    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(RadudBasic::GetTimeStamp(QDateTime(QDate(2026, 12, 13), QTime(6, 49, 5)), french),
        "(13-12-2026 06h49mn5s)");
    EXPECT_TRUE(RadudBasic::GetTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(23, 59, 0)), french)
                    .endsWith(" 23h59mn0s)"));
    EXPECT_TRUE(RadudBasic::GetTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59)), french)
                    .endsWith(" 23h59mn59s)"));
}

TEST(TimeStamp, SecondsAreNotPadded)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_TRUE(RadudBasic::GetTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(23, 59, 0)), german)
                    .endsWith("23h59mn0s)"));
    EXPECT_TRUE(RadudBasic::GetTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(0, 0, 59)), german)
                    .endsWith("00h00mn59s)"));
}

TEST(TimeStamp, CurrentStampHasItsShape)
{
    const QString stamp = RadudBasic::GetTimeStamp();
    EXPECT_FALSE(stamp.contains('/'));
    EXPECT_FALSE(stamp.contains(':'));
    static const QRegularExpression shape(QStringLiteral("^\\(\\S+ .+mn([0-9]|[1-5][0-9])s\\)$"));
    EXPECT_TRUE(shape.match(stamp).hasMatch()) << stamp.toStdString();
}

} // namespace

namespace {

TEST(TimeStamp, TimeIsHoursAndMinutesWhereTheShortFormHasSeconds)
{
    // The C locale's short time is "HH:mm:ss": the seconds come once, after "mn".
    EXPECT_EQ(RadudBasic::GetTimeStamp(kWhen, QLocale::c()), "(11 Dec 2026 10h05mn7s)");
}

} // namespace
