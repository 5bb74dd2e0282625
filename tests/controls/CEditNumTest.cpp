/*
 * Drives a CEditNum numeric field with simulated keystrokes, pastes, arrow steps and setters, then
 * checks several results: the text and caret it keeps, the beeps and range messages the
 * ControlsTest fixture records, its red state, and the values it reports through TextFieldChanged.
 * Most tests follow the same order. SetValue comes first, and the tests show it clears the limits
 * and raises nothing. Limits, step and format come next, then the edit widget is cleared so typing
 * starts empty. That order decides what the field accepts and when it turns red.
 */
#include "ControlsFixture.h"

#include "controls/CEditNum.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

class CEditNumTest : public ControlsTest {
protected:
    // Sends the characters as separate key clicks into the inner line edit, so each keystroke is
    // checked on its own, unlike a paste.
    void type(const QString& keys) { QTest::keyClicks(field.EF(), keys); }
    // Takes the first argument of each TextFieldChanged emission the spy caught, in order: the
    // value the field reported each time.
    QList<double> events(const QSignalSpy& spy)
    {
        QList<double> values;
        for (const auto& args : spy)
            values << args.at(0).toDouble();
        return values;
    }

    // Made anew for every test, since gtest builds a fresh fixture per test; table rows that reuse
    // it reset it with SetValue first.
    CEditNum field;
};

// With no SetValue the field takes only whole numbers: the "." of "-1.5" is refused with one beep,
// leaving "-15", and the three accepted keys report 0 for the lone sign, then -1 and -15.
TEST_F(CEditNumTest, NeverGivenAValueTakesWholeNumbersOnly)
{
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    type("-1.5");
    EXPECT_EQ(field.EF()->text(), "-15");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(field.GetValue(), -15.0);
    EXPECT_EQ(events(spy), (QList<double>{0.0, -1.0, -15.0}));  // the refused "." raises nothing
}

TEST_F(CEditNumTest, LetterAfterTwoDigitsIsRemovedWithABeep)
{
    field.SetValue(0.0);
    field.EF()->clear();
    type("12");
    // The refused letter is dropped and the caret stays where it was, after the two digits at
    // position 2.
    type("a");
    EXPECT_EQ(field.EF()->text(), "12");
    EXPECT_EQ(field.EF()->cursorPosition(), 2);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(field.GetValue(), 12.0);
}

TEST_F(CEditNumTest, LetterBetweenDigitsLeavesTheCaretAfterTheFirst)
{
    field.SetValue(0);
    field.EF()->clear();
    type("12");
    // With the caret between 1 and 2, the x lands at index 1; once it is removed the caret goes
    // back to 1, not to the end.
    field.EF()->setCursorPosition(1);
    type("x");
    EXPECT_EQ(field.EF()->text(), "12");
    EXPECT_EQ(field.EF()->cursorPosition(), 1);
}

TEST_F(CEditNumTest, RefusedKeystrokeRaisesNothingAndKeepsTheValue)
{
    field.AFormat = "####.00";
    field.SetValue(0.0);
    field.SetStep(1.0);
    field.EF()->clear();
    type("1.234");
    field.Increase();  // shows 2.23, keeps 2.234
    // The spy is made only now, so emissions from the typing and the step above are not counted.
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    type("x");
    EXPECT_EQ(field.EF()->text(), "2.23");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(spy.count(), 0);
    // GetValue still holds the unrounded 2.234 while the text shows two decimals; the refused x
    // does not reread the text.
    EXPECT_DOUBLE_EQ(field.GetValue(), 2.234);
}

TEST_F(CEditNumTest, OutOfRangeTextWithARefusedKeystrokeIsReportedBeforeTheBeep)
{
    QStringList order;
    // The fixture's feedback is replaced by handlers that log beeps and messages into one list, so
    // their order can be compared.
    numericFieldFeedback().beep = [&order] { order << "beep"; };
    numericFieldFeedback().showMessage = [&order](QWidget*, const QString& m) { order << m; };
    field.SetValue(0);
    field.SetMaxValue(20);
    field.EF()->clear();
    type("150");
    // Drops the message from typing 150, so only what the refused letter brings is left.
    order.clear();
    type("a");
    // The still out-of-range text is reported first, then the beep for the refused key.
    EXPECT_EQ(order, (QStringList{"The value (150) is greater than the maximum allowed (20)", "beep"}));
    EXPECT_TRUE(field.TextIsRed());
    EXPECT_EQ(field.GetValue(), 150.0);
}

TEST_F(CEditNumTest, RefusedFirstCharacterTurnsTheTextBlackWithoutAMessage)
{
    // Minimum 10 with text 5 makes the field red and gives one message; a letter refused at
    // position 0 keeps the text, turns it black and adds no second message.
    field.SetValue(0);
    field.SetMinValue(10);
    field.EF()->clear();
    type("5");
    ASSERT_TRUE(field.TextIsRed());
    field.EF()->setCursorPosition(0);
    type("a");
    EXPECT_EQ(field.EF()->text(), "5");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(field.TextIsRed());
    EXPECT_EQ(beeps, 1);
}

TEST_F(CEditNumTest, PastedTextLosesEveryMisfitAtOnceAndShowsWhatItStores)
{
    field.SetValue(0.0);
    field.EF()->clear();
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    // The clipboard text is checked as a whole: a and b go at once with a single beep, the comma
    // stays as the decimal mark, and one change is raised, for 12.5.
    QApplication::clipboard()->setText("1a2,5b");
    field.EF()->paste();
    EXPECT_EQ(field.EF()->text(), "12,5");
    EXPECT_EQ(beeps, 1);
    EXPECT_DOUBLE_EQ(field.GetValue(), 12.5);
    EXPECT_EQ(events(spy), QList<double>{12.5});
}

TEST_F(CEditNumTest, NumberTooLargeIsRefusedWhole)
{
    field.SetValue(0.0);
    field.EF()->clear();
    // The last 9 would make 1e999, which ReadNumber reads as infinite, so only that key is refused
    // and 1e99 stays.
    type("1e999");
    EXPECT_EQ(field.EF()->text(), "1e99");
    EXPECT_DOUBLE_EQ(field.GetValue(), 1e99);
    EXPECT_EQ(beeps, 1);
}

TEST_F(CEditNumTest, RealAboveMaximumIsReportedInRedAndAccepted)
{
    // Opened with 0.0, the field prints the numbers in its message in scientific form with six
    // decimals; one opened with the whole 0 prints them plainly, as 150 below.
    field.SetValue(0.0);
    field.SetMaxValue(1.0);
    field.EF()->clear();
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    type("1.5");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              "The value (1.500000e+00) is greater than the maximum allowed (1.000000e+00)");
    EXPECT_TRUE(field.TextIsRed());
    EXPECT_DOUBLE_EQ(field.GetValue(), 1.5);
    // "1" and "1." both report 1, then "1.5" reports 1.5, which is kept though it is above the
    // maximum.
    EXPECT_EQ(events(spy), (QList<double>{1.0, 1.0, 1.5}));
}

TEST_F(CEditNumTest, WholeFieldBetweenLimitsTurnsRedAndBlackAgain)
{
    field.SetValue(0);
    field.SetMinValue(10);
    field.SetMaxValue(20);
    field.EF()->clear();
    // 1 is below the minimum 10: one message and red.
    type("1");
    EXPECT_EQ(messages, QStringList{"The value (1) is less than the minimum allowed (10)"});
    EXPECT_TRUE(field.TextIsRed());
    // 15 lies inside 10 to 20, so no message is added and the red goes.
    type("5");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(field.TextIsRed());
    // 150 crosses the maximum 20, a second crossing and so a second message.
    type("0");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], "The value (150) is greater than the maximum allowed (20)");
    EXPECT_EQ(field.GetValue(), 150.0);
}

TEST_F(CEditNumTest, ValueOnALimitPassesAndEmptyTextReadsZero)
{
    field.SetValue(0);
    field.SetMinValue(10);
    // The text starts as 1, so typing 0 makes 10, exactly the minimum, which passes silently.
    field.EF()->setText("1");
    type("0");
    EXPECT_TRUE(messages.isEmpty());
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    field.EF()->selectAll();
    // Deleting the whole selection leaves empty text, reported as 0 with no message, though 0 is
    // below the minimum.
    QTest::keyClick(field.EF(), Qt::Key_Backspace);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(events(spy), QList<double>{0.0});
}

TEST_F(CEditNumTest, SetValueClearsLimitsRaisesNothingAndShowsTheValueInBlack)
{
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    field.SetMinValue(5.0);
    // SetValue drops the minimum set before it and shows 2.0 as "2.0".
    field.SetValue(2.0);
    EXPECT_FALSE(field.HasMinValue());
    EXPECT_EQ(field.EF()->text(), "2.0");
    field.SetMaxValue(1.0);
    field.EF()->clear();
    type("3");
    EXPECT_TRUE(field.TextIsRed());
    field.SetValue(0.5);
    EXPECT_FALSE(field.TextIsRed());
    // 0.5 is shown without its leading zero; the typed 3 is the only emission, so the spy counts
    // one.
    EXPECT_EQ(field.EF()->text(), ".5");
    EXPECT_EQ(spy.count(), 1);
}

// A field set up anew (value, then limits) is red exactly when its value is
// outside the limits, whatever it showed before, and says nothing.
TEST_F(CEditNumTest, ASetUpShowsRedOnlyAValueOutsideTheLimits)
{
    const struct {
        double value;
        bool red;
    } rows[] = {{0.5, false}, {1.0, false}, {10.0, false}, {0.25, true}, {12.0, true}};
    // Each row first makes the field red with 20 above a maximum of 1, then sets it up anew; 0.5
    // and 10 lie on the new limits and stay black.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        field.SetValue(0.0);
        field.SetMaxValue(1.0);
        field.EF()->clear();
        type("20");
        ASSERT_TRUE(field.TextIsRed());
        // Drops the messages from typing 20, so only what the set-up itself says is checked.
        messages.clear();
        field.SetValue(row.value);
        field.SetMinValue(0.5);
        field.SetMaxValue(10.0);
        EXPECT_EQ(field.TextIsRed(), row.red);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(CEditNumTest, RealStepRoundsTheTextAndKeepsTheUnroundedValue)
{
    field.AFormat = "####.00";
    field.SetValue(0.0);
    field.SetStep(1.0);
    field.EF()->clear();
    type("1.234");
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    // Increase adds the step to the stored 1.234, giving 2.234; the text is formatted to two
    // decimals as 2.23, and that shown number is what is reported.
    field.Increase();
    EXPECT_EQ(field.EF()->text(), "2.23");
    EXPECT_EQ(events(spy), QList<double>{2.23});
    EXPECT_DOUBLE_EQ(field.GetValue(), 2.234);
}

TEST_F(CEditNumTest, StepFromAnEmptyFieldAndAtTheLimits)
{
    field.SetValue(0.0);
    field.SetStep(0.5);
    field.EF()->clear();
    // An empty field steps from 0: one step of 0.5 down gives -0.5, shown as "-.5".
    field.Decrease();
    EXPECT_EQ(field.EF()->text(), "-.5");
    EXPECT_DOUBLE_EQ(field.GetValue(), -0.5);

    field.SetValue(3);
    field.SetMinValue(0);
    field.SetMaxValue(3);
    field.SetStep(1);
    QSignalSpy spy(&field, &CEditNum::TextFieldChanged);
    // Already at the maximum 3, Increase holds the value yet still emits.
    field.Increase();
    EXPECT_EQ(field.EF()->text(), "3");
    EXPECT_EQ(events(spy), QList<double>{3.0});  // the owner hears of it at a limit too
}

TEST_F(CEditNumTest, StepWithCrossedLimitsNeverGoesAgainstTheArrowAndIsReported)
{
    // Value 4 lies between a minimum of 5 and a maximum of 3 set the wrong way round.
    field.SetValue(4);
    field.SetMinValue(5);
    field.SetMaxValue(3);
    field.SetStep(1);
    // Down would be clamped up to the minimum: the number stays instead.
    field.Decrease();
    EXPECT_EQ(field.EF()->text(), "4");
    EXPECT_EQ(messages.value(0), "The value (4) is less than the minimum allowed (5)");
    messages.clear();
    // Up is clamped to the maximum, then the minimum wins, upwards.
    field.Increase();
    EXPECT_EQ(field.EF()->text(), "5");
    EXPECT_EQ(messages, QStringList{"The value (5) is greater than the maximum allowed (3)"});
}

TEST_F(CEditNumTest, StepInRangeTurnsARedFieldBlack)
{
    field.SetValue(0);
    field.SetMaxValue(10);
    field.SetStep(1);
    field.EF()->clear();
    // 11 is above the maximum 10, so the field turns red; one step down lands on the limit at 10
    // and clears the red.
    type("11");
    EXPECT_TRUE(field.TextIsRed());
    field.Decrease();
    EXPECT_EQ(field.EF()->text(), "10");
    EXPECT_FALSE(field.TextIsRed());
}

TEST_F(CEditNumTest, ResizeGivesFieldPlusMargins)
{
    // The edit field gets the given width of 100 at the margin of 3 and is 22 high; the control
    // adds the margin on both sides, 106 by 28.
    field.Resize(3, 100);
    EXPECT_EQ(field.size(), QSize(106, 28));
    EXPECT_EQ(field.EF()->geometry(), QRect(3, 3, 100, 22));
}

TEST_F(CEditNumTest, MessagesFollowTheLanguage)
{
    // Langage 1 gives French texts; after Langage becomes 7, only the field's SetLangage is
    // called, and its messages stay French.
    radud().Langage = 1;
    radud().SetLangage();
    field.SetValue(0);
    field.SetMaxValue(5);
    type("9");
    radud().Langage = 7;
    field.SetLangage();  // an unknown index keeps the French texts
    type("9");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QString::fromUtf8("La valeur (9) est supérieure au maximum permi (5)"));
    EXPECT_EQ(messages[1], QString::fromUtf8("La valeur (99) est supérieure au maximum permi (5)"));
}

// What OK asks of a field that opened outside its limits: a body just past
// the sky's edge (real), a delay above its maximum (whole). Only a value the
// user brought in since the opening is refused; one the field opened with,
// or typed or stepped back to, passes and stays red without a message.
TEST_F(CEditNumTest, OnlyAValueTheUserChangedToIsRefusedOutsideTheLimits)
{
    // A signed real field showing five decimals, opened at 7.516443, just past the maximum 7.5,
    // stepping by 0.01.
    const auto openReal = [](CEditNum& f) {
        f.AFormat = "+##.00000";
        f.SetValue(7.516443);
        f.SetMinValue(-7.5);
        f.SetMaxValue(7.5);
        f.SetStep(0.01);
    };
    // A whole field opened at 25, above its maximum 20.
    const auto openWhole = [](CEditNum& f) {
        f.SetValue(25);
        f.SetMinValue(0);
        f.SetMaxValue(20);
        f.SetStep(1);
    };
    // Builds an action that selects the whole text and replaces it by typing, key by key.
    const auto typing = [](const char* text) {
        return [text](CEditNum& f) {
            f.EF()->selectAll();
            QTest::keyClicks(f.EF(), QString::fromLatin1(text));
        };
    };
    // changed and refused are what ChangedByUser and RefuseOutsideLimits must return after the
    // row's user action.
    const struct {
        const char* name;
        void (*open)(CEditNum&);
        std::function<void(CEditNum&)> user;
        bool changed;
        bool refused;
    } rows[] = {
        {"untouched", openReal, [](CEditNum&) { }, false, false},
        {"the shown text typed again", openReal, typing("+7.51644"), false, false},
        {"the shown number typed without its sign", openReal, typing("7.51644"), false, false},
        {"the whole value typed", openReal, typing("7.516443"), false, false},
        {"another value past the edge", openReal, typing("7.6"), true, true},
        {"a step down, back onto the edge", openReal, [](CEditNum& f) { f.Decrease(); }, true, false},
        {"a step up, held at the shown number", openReal, [](CEditNum& f) { f.Increase(); }, false, false},
        {"typed past the edge, then a step up held there", openReal,
         [&](CEditNum& f) {
             // 9 is past the edge and changes the value; the step up that follows is held there,
             // and the value stays changed.
             typing("9")(f);
             f.Increase();
         },
         true, true},
        {"typed away and back", openReal,
         [&](CEditNum& f) {
             // Typing the shown text back after another value counts as unchanged again.
             typing("1")(f);
             typing("+7.51644")(f);
         },
         false, false},
        {"changed, then opened anew", openReal,
         [&](CEditNum& f) {
             // Opening anew resets the value the field compares against, so the earlier change is
             // forgotten.
             typing("9")(f);
             openReal(f);
         },
         false, false},
        {"whole, untouched", openWhole, [](CEditNum&) { }, false, false},
        {"whole, typed again", openWhole, typing("25"), false, false},
        {"whole, another value above", openWhole, typing("24"), true, true},
        {"whole, a step down onto the maximum", openWhole, [](CEditNum& f) { f.Decrease(); }, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new field for each row, so nothing carries over from the previous row.
        CEditNum f;
        row.open(f);
        row.user(f);
        // Drops messages from the user's action; only the one RefuseOutsideLimits raises is
        // counted.
        messages.clear();
        EXPECT_EQ(f.ChangedByUser(), row.changed);
        EXPECT_EQ(f.RefuseOutsideLimits(), row.refused);
        EXPECT_EQ(messages.size(), row.refused ? 1 : 0);
        // Red as long as the value is outside, refused or not.
        EXPECT_EQ(f.TextIsRed(), f.IsOutsideLimits());
    }
}

} // namespace
