#pragma once

// Tests every dialog window shares, written once and run over each window by
// the window's test file, which includes this header and instantiates them:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogKeys, BodyEditorWindow, DialogWindowName);
//
// which names the suite after the window: Dialogs/DialogKeys/BodyEditor.
// A window's type of the list is a fixture of its own test program holding
// one window and its dialog, with:
//   static constexpr const char* kName;
//   void Open();              loads and shows the window as a showing does
//   QWidget& Window();
//   QWidget* KeyTarget();     where the user's keys go while it is shown
//   QPushButton* CancelButton();
//   bool& Answer();           the dialog's answer, true for OK
//   void Edit();              edits OK hands back
//   int EditsTaken();         how many of the edits the dialog holds
//   static constexpr int kEdits;
//   bool CallersChoiceKept(); after a cancel: what the caller gave is still
//                             there (fields the window writes while typing
//                             are the caller's to ignore on a cancel)
//   static constexpr bool kShowingClearsTheAnswer;
// and for the language test:
//   static constexpr int kLanguage;
//   std::vector<LanguageText> Texts();           read from the window
//   std::vector<LanguageText> NewWindowTexts();  read from a window made after the change

#include "i18n/RadudBasic.h"

#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct LanguageText {
    const char* what;
    std::function<QString()> read;
    QString expected;
    // Set for a text that keeps its old language until the next showing.
    QString untilNextShowing = {};
};

// Names a window's instance of the tests by the window, not by its place in
// the list, so the name stays when windows are added.
struct DialogWindowName {
    template <class Window>
    static std::string GetName(int)
    {
        return Window::kName;
    }
};

inline void UseLanguage(int langage)
{
    radud().Langage = langage;
    radud().SetLangage();
}

template <class Window>
class DialogKeys : public Window {};
TYPED_TEST_SUITE_P(DialogKeys);

TYPED_TEST_P(DialogKeys, ReturnIsOkAndHandsTheEditBack)
{
    this->Open();
    this->Edit();
    QTest::keyClick(this->KeyTarget(), Qt::Key_Return);
    EXPECT_TRUE(this->Answer());
    EXPECT_FALSE(this->Window().isVisible());
    EXPECT_EQ(this->EditsTaken(), TypeParam::kEdits);
}

// Each way follows an OK, so a cancel has to take back the earlier answer.
TYPED_TEST_P(DialogKeys, EscapeCancelAndTheCloseBoxAllCancel)
{
    const struct {
        const char* name;
        std::function<void()> cancel;
    } ways[] = {
        {"Escape", [this] { QTest::keyClick(this->KeyTarget(), Qt::Key_Escape); }},
        {"close box", [this] { this->Window().close(); }},
        // Last: a clicked button keeps the focus, and Return would press it.
        {"Cancel", [this] { QTest::mouseClick(this->CancelButton(), Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        this->Open();
        QTest::keyClick(this->KeyTarget(), Qt::Key_Return);
        ASSERT_TRUE(this->Answer());
        this->Open();
        if (TypeParam::kShowingClearsTheAnswer)
            EXPECT_FALSE(this->Answer());
        this->Edit();
        // Whatever answer the dialog holds, a cancel writes No.
        this->Answer() = true;
        way.cancel();
        EXPECT_FALSE(this->Answer());
        EXPECT_FALSE(this->Window().isVisible());
        EXPECT_TRUE(this->CallersChoiceKept());
    }
}

REGISTER_TYPED_TEST_SUITE_P(DialogKeys, ReturnIsOkAndHandsTheEditBack, EscapeCancelAndTheCloseBoxAllCancel);

template <class Window>
class DialogLanguage : public Window {};
TYPED_TEST_SUITE_P(DialogLanguage);

// A language change renames the window's texts at once, or those that wait
// for it at the next showing, and a window made afterwards starts in it.
TYPED_TEST_P(DialogLanguage, TextsFollowALanguageChange)
{
    this->Open();
    this->Window().hide();
    UseLanguage(TypeParam::kLanguage);
    const std::vector<LanguageText> texts = this->Texts();
    for (const LanguageText& t : texts) {
        const QString now = t.untilNextShowing.isEmpty() ? t.expected : t.untilNextShowing;
        EXPECT_EQ(t.read(), now) << t.what << " at once";
    }
    this->Open();
    for (const LanguageText& t : texts)
        EXPECT_EQ(t.read(), t.expected) << t.what << " at the next showing";
    for (const LanguageText& t : this->NewWindowTexts())
        EXPECT_EQ(t.read(), t.expected) << t.what << " of a new window";
}

REGISTER_TYPED_TEST_SUITE_P(DialogLanguage, TextsFollowALanguageChange);
