#include "support/RecordingMessages.h"
#include "support/ScopedLanguage.h"

#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"
#include "update/UpdateDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The dialog's search, driven by hand: ticks are calls, the page answers
// through the fetch seam, and the question is recorded.
class UpdateDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UpdateSeams::FetchFeed = [this](const QUrl& url, const FeedProgress& p, const FeedDone& d) {
            loads << url;
            progress = p;
            done = d;
        };
        dlg.WebAdress = "https://www.vantorelle.example/updates.html";
        dlg.resize(576, 240);
    }
    void TearDown() override
    {
        // The dialog is the program's one instance: a search leaves its
        // controls placed and shown, so the next test gets a new dialog.
        delete &dlg;
        UpdateSeams::Reset();
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            dlg.TimerUpdate_Action();
    }

    ScopedLanguage language{0};
    UpdateDlg& dlg = UpdateDlg::instance();
    RecordingMessages messages;
    QList<QUrl> loads;
    FeedProgress progress;
    FeedDone done;
};

TEST_F(UpdateDlgTest, CreatedHiddenWithItsDesignAndTheCurrentTexts)
{
    EXPECT_TRUE(dlg.isHidden());
    EXPECT_EQ(dlg.PBNo()->geometry(), QRect(166, 204, 80, 20));
    EXPECT_EQ(dlg.PBYes()->geometry(), QRect(340, 204, 80, 20));
    EXPECT_EQ(dlg.PBOk()->geometry(), QRect(254, 204, 80, 20));
    EXPECT_EQ(dlg.STProgramIsUpdate()->geometry(), QRect(20, 171, 536, 20));
    EXPECT_TRUE(dlg.PBAbort()->isHidden());
    EXPECT_EQ(dlg.TimerUpdate()->interval(), 1000);
    EXPECT_FALSE(dlg.TimerUpdate()->isActive());

    ScopedLanguage::Use(2);
    dlg.SetTexts();
    EXPECT_EQ(dlg.windowTitle(), "Update-Prüfung aus");
    EXPECT_EQ(dlg.PBOk()->text(), "Ok");
    EXPECT_EQ(dlg.PBYes()->text(), "Ja");
    EXPECT_EQ(dlg.PBNo()->text(), "Nein");
    EXPECT_EQ(dlg.PBAbort()->text(), "Aufgeben");
    ScopedLanguage::Use(0);
    dlg.SetTexts();
    EXPECT_EQ(dlg.PBAbort()->text(), "Abort");
}

TEST_F(UpdateDlgTest, ActivationStartsANewSearch)
{
    dlg.NumberOfTry = 7;
    dlg.Event_Activate();
    EXPECT_EQ(dlg.ProgBarURL()->geometry(), QRect(20, 14, 536, 20));
    EXPECT_EQ(dlg.ProgBarURL()->value(), 0);
    EXPECT_EQ(dlg.PBAbort()->pos(), QPoint(248, 39));
    EXPECT_FALSE(dlg.PBAbort()->isHidden());
    EXPECT_TRUE(dlg.STProgramIsUpdate()->isHidden());
    EXPECT_EQ(dlg.STProgramIsUpdate()->text(), "Please wait, searching for updates on the web...");
    EXPECT_EQ(dlg.NumberOfTry, 0);
    EXPECT_TRUE(dlg.TimerUpdate()->isActive());
    EXPECT_EQ(loads, QList<QUrl>{QUrl(dlg.WebAdress)});
}

TEST_F(UpdateDlgTest, TheLineBlinksAndTheSixteenthTickAsks)
{
    dlg.Event_Activate();
    Ticks(1);
    EXPECT_FALSE(dlg.STProgramIsUpdate()->isHidden());
    Ticks(14);
    EXPECT_FALSE(dlg.STProgramIsUpdate()->isHidden());
    EXPECT_TRUE(messages.questions.isEmpty());

    Ticks(1);
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0].title, "Warning !");
    EXPECT_EQ(messages.questions[0].text,
              "Research at:\nhttps://www.vantorelle.example/updates.html\n"
              "is unsuccessful. Do you want to continue ?");
    // Yes: counting again from 0, the page not fetched again.
    EXPECT_EQ(dlg.NumberOfTry, 0);
    EXPECT_TRUE(dlg.TimerUpdate()->isActive());
    EXPECT_EQ(loads.size(), 1);
    Ticks(1);
    EXPECT_TRUE(dlg.STProgramIsUpdate()->isHidden());

    messages.reply = [] { return radud().NoPressed; };
    Ticks(15);
    EXPECT_EQ(messages.questions.size(), 2);
    EXPECT_FALSE(dlg.TimerUpdate()->isActive());
    EXPECT_FALSE(dlg.IsOk);
    EXPECT_TRUE(dlg.isHidden());
}

TEST_F(UpdateDlgTest, ProgressAndErrorsOfThePage)
{
    dlg.Event_Activate();
    progress(-1);
    EXPECT_EQ(dlg.ProgBarURL()->value(), 0);
    progress(40);
    EXPECT_EQ(dlg.ProgBarURL()->value(), 40);
    progress(-1);
    EXPECT_EQ(dlg.ProgBarURL()->value(), 40);

    dlg.NoError = true;
    done(FeedReply{FeedReply::Kind::Ok, "<html/>", {}});
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(dlg.TimerUpdate()->isActive());

    done(FeedReply{FeedReply::Kind::Failed, {}, "Connection refused"});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Connection refused");
    EXPECT_FALSE(dlg.NoError);
    EXPECT_TRUE(dlg.TimerUpdate()->isActive());
}

TEST_F(UpdateDlgTest, AnAnswerOfAnEarlierSearchIsIgnored)
{
    dlg.Event_Activate();
    const FeedDone first = done;
    dlg.Event_Activate();
    first(FeedReply{FeedReply::Kind::Failed, {}, "late"});
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(loads.size(), 2);
}

TEST_F(UpdateDlgTest, EachButtonHidesTheWindowWithItsAnswer)
{
    const struct {
        void (UpdateDlg::*action)();
        bool isOk;
    } cases[] = {
        {&UpdateDlg::PBYes_Action, true},
        {&UpdateDlg::PBNo_Action, false},
        {&UpdateDlg::PBOk_Action, false},
        {&UpdateDlg::PBAbort_Action, false},
    };
    for (const auto& c : cases) {
        dlg.IsOk = !c.isOk;
        dlg.Event_Activate();
        (dlg.*c.action)();
        EXPECT_EQ(dlg.IsOk, c.isOk);
        EXPECT_FALSE(dlg.TimerUpdate()->isActive());
        EXPECT_TRUE(dlg.isHidden());
    }
}

} // namespace
