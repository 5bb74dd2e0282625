#include "ProgramFixture.h"

#include "controls/CEditNum.h"
#include "controls/CombiEditNum.h"
#include "dialogs/CIModifWindow.h"
#include "dialogs/CIWinDlgWindow.h"
#include "engine/RungeMod.h"
#include "settings/PrefsDlg.h"
#include "settings/PrefsWindow.h"
#include "support/OkRefusal.h"
#include "support/RecordingFieldMessages.h"
#include "support/TestFiles.h"
#include "support/WorkWhenShown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// Where a value outside its field's limits came from before the dialog
// showed it: none of them the user's doing in that dialog.
enum class Origin {
    MoonPastTheSkysEdge,  // the Pythagorean run let go on past "all out"
    SkyFromAFile,         // a conditions file with a sky 2000 wide
    StepFromAFile,        // a conditions file with a step of 2
    RotationByHand,       // a rotation of 20 written into the preferences
};

struct OpeningValue {
    const char* name;
    Origin origin;
    const char* outside;  // the field that opens outside its limits
    const char* touched;  // the field the user types in, if any
    const char* typed;
    const char* refusal;  // the message OK gives, or none when OK closes

    friend void PrintTo(const OpeningValue& row, std::ostream* os) { *os << row.name; }
};

// The numeric field a dialog names so, alone or inside its spin composite.
CEditNum* FieldNamed(QWidget& window, const char* name)
{
    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* field = qobject_cast<CEditNum*>(control))
        return field;
    if (auto* composite = qobject_cast<CombiEditNum*>(control))
        return composite->EditNumC();
    return nullptr;
}

// The preferences file's lines, the main window's place left out: that is
// written where the window stands at the time, and the offscreen platform
// puts a relaunched window elsewhere.
std::string WithoutWindowPlace(const QByteArray& preferences)
{
    QList<QByteArray> lines = preferences.split('\n');
    const qsizetype at = lines.indexOf("Old MW position");
    if (at >= 0)
        lines.remove(at + 1, std::min<qsizetype>(2, lines.size() - at - 1));
    return lines.join('\n').toStdString();
}

QPushButton* OkOf(QWidget& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("PBOk"));
}

class OpeningValuesAtOk : public ProgramTest, public ::testing::WithParamInterface<OpeningValue> {
protected:
    static constexpr int kMoon = 2;

    void TearDown() override
    {
        PrefsDlg::ShowModalHook = nullptr;
        ProgramTest::TearDown();
    }

    // Brings the value in as the user would have, through the program.
    void BringIn(Origin origin)
    {
        switch (origin) {
        case Origin::MoonPastTheSkysEdge:
            RunThePythagoreanPastAllOut();
            break;
        case Origin::SkyFromAFile:
            OpenEditedConditions("Sky width:", "+2000");
            ASSERT_EQ(dataPlanets().SkyWidth, 2000.0);
            break;
        case Origin::StepFromAFile:
            OpenEditedConditions("Numerical time step:", "+2");
            ASSERT_EQ(dataPlanets().PasInitial, 2.0);
            break;
        case Origin::RotationByHand:
            WriteRotationByHand();
            break;
        }
    }

    void RunThePythagoreanPastAllOut()
    {
        messages.reply = [] { return radud().NoPressed; };
        Command("PythagoreMenu");
        Command("ToolGo");
        for (int i = 0; i < 50000 && messages.questions.isEmpty(); ++i)
            window().Timer1_Action();
        ASSERT_EQ(messages.questions.size(), 1) << "the run left the screen";
        RunPosted();
        ASSERT_GT(std::fabs(Held(Origin::MoonPastTheSkysEdge)), dataPlanets().SkyWidth / 2)
            << "the Moon is past the sky's edge";
    }

    // The figure-eight saved, one line of its file written over by hand,
    // and the file opened.
    void OpenEditedConditions(const char* label, const char* value)
    {
        Command("CIChencinerMenu");
        files.answer = QDir(App::instance().AppFolderCI).filePath("edited by hand.txt");
        Command("SaveCIMenu");
        Command("CILagrangeMenu");
        WriteLineAfter(files.answer, label, value);
        Command("CIFromFileMenu");
        ASSERT_TRUE(messages.shown.isEmpty());
        ASSERT_EQ(window().Run.Mode, 1) << "the file is read";
    }

    // The program's own preferences file, its second rotation written over
    // in the program's own number form, read at the next launch.
    void WriteRotationByHand()
    {
        PrefsDlg::ShowModalHook = [](PrefsDlg& dlg) { dlg.Ok = true; };
        Command("AidePreferences");
        PrefsDlg::ShowModalHook = nullptr;
        WriteLineAfter(App::instance().PrefFile, "Rotations", "2.000000e+01");
        Start();
        ASSERT_EQ(App::instance().RotationP2, 20.0);
    }

    static void WriteLineAfter(const QString& path, const char* label, const char* value)
    {
        QList<QByteArray> lines = ReadRawFile(path).split('\n');
        const qsizetype at = lines.indexOf(QByteArray(label));
        ASSERT_GE(at, 0) << label;
        lines[at + 1] = value;
        WriteRawFile(path, lines.join('\n'));
    }

    static QWidget& DialogOf(Origin origin)
    {
        switch (origin) {
        case Origin::MoonPastTheSkysEdge:
            return CIWinDlgWindow::shared();
        case Origin::SkyFromAFile:
        case Origin::StepFromAFile:
            return CIModifWindow::shared();
        case Origin::RotationByHand:
            break;
        }
        return PrefsDlg::instance().Window();
    }

    // Opens the dialog as the user does; `work` runs in it once shown.
    void OpenAndWork(Origin origin, std::function<void()> work)
    {
        CIWinDlg::ShowModalHook = nullptr;
        CIModifDlg::ShowModalHook = nullptr;
        const WorkWhenShown shown(DialogOf(origin), std::move(work));
        switch (origin) {
        case Origin::MoonPastTheSkysEdge: {
            TSprite* sprite = window().Planet[kMoon].PixShape.get();
            QTest::mouseClick(sprite, Qt::LeftButton, Qt::NoModifier, sprite->rect().center());
            RunPosted();
            break;
        }
        case Origin::SkyFromAFile:
        case Origin::StepFromAFile:
            Command("CIModMenu");
            break;
        case Origin::RotationByHand:
            Command("AidePreferences");
            break;
        }
        ASSERT_EQ(shown.Runs(), 1) << "the dialog was shown";
    }

    // The value the program holds where the out-of-range field shows it.
    double Held(Origin origin) const
    {
        switch (origin) {
        case Origin::MoonPastTheSkysEdge:
            return rungeMod().yn[2 * kMoon];
        case Origin::SkyFromAFile:
            return dataPlanets().SkyWidth;
        case Origin::StepFromAFile:
            return dataPlanets().PasInitial;
        case Origin::RotationByHand:
            break;
        }
        return App::instance().RotationP2;
    }
};

// A value outside its field's limits that the dialog opened with passes OK
// as it stands and stays red, whatever else the user changed; OK with
// nothing changed closes. Only a value the user brought in is refused.
TEST_P(OpeningValuesAtOk, PassAsTheyStandAndOnlyAChangeIsRefused)
{
    const OpeningValue& row = GetParam();
    BringIn(row.origin);
    const double before = Held(row.origin);
    const QByteArray preferences = ReadRawFile(App::instance().PrefFile);
    RecordingFieldMessages fieldMessages;
    bool openedRed = false;
    bool redAfterOk = false;
    double valueAtOk = 0.0;
    OkRefusal refusal;
    QWidget& dialog = DialogOf(row.origin);
    OpenAndWork(row.origin, [&] {
        CEditNum* outside = FieldNamed(dialog, row.outside);
        ASSERT_NE(outside, nullptr);
        openedRed = outside->TextIsRed() && outside->IsOutsideLimits();
        if (row.touched) {
            CEditNum* touched = FieldNamed(dialog, row.touched);
            ASSERT_NE(touched, nullptr);
            touched->EF()->selectAll();
            QTest::keyClicks(touched->EF(), QString::fromLatin1(row.typed));
        }
        fieldMessages.clear();
        valueAtOk = outside->GetValue();
        refusal = PressOkOver(dialog, *OkOf(dialog), *outside);
        redAfterOk = outside->TextIsRed();
        if (refusal.stayedOpen)
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(openedRed);
    if (row.refusal) {
        EXPECT_TRUE(refusal.Holds());
        ASSERT_EQ(fieldMessages.messages.size(), 1);
        EXPECT_EQ(fieldMessages.messages[0], QString::fromLatin1(row.refusal));
        EXPECT_EQ(Held(row.origin), before);
        EXPECT_EQ(ReadRawFile(App::instance().PrefFile), preferences);
        return;
    }
    EXPECT_FALSE(refusal.stayedOpen) << "OK closed the dialog";
    EXPECT_TRUE(fieldMessages.messages.isEmpty());
    EXPECT_TRUE(redAfterOk);
    EXPECT_EQ(Held(row.origin), valueAtOk);
    if (!row.touched) {
        EXPECT_EQ(valueAtOk, before);
        if (row.origin == Origin::RotationByHand) {
            EXPECT_EQ(WithoutWindowPlace(ReadRawFile(App::instance().PrefFile)),
                      WithoutWindowPlace(preferences))
                << "the preferences are written again just as they were read";
        }
    }
    if (row.origin == Origin::SkyFromAFile || row.origin == Origin::StepFromAFile) {
        Command("ToolGo");
        Steps(3);
        EXPECT_EQ(window().Run.Index, 3) << "the run goes with the file's value";
    }
}

constexpr const char* kMoonX = "CombiEditNumLR1";

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OpeningValuesAtOk,
    ::testing::Values(
        OpeningValue{"MoonUntouched", Origin::MoonPastTheSkysEdge, kMoonX, nullptr, nullptr, nullptr},
        OpeningValue{"MoonMassAlone", Origin::MoonPastTheSkysEdge, kMoonX, "CombiEditNumStd1", "4", nullptr},
        OpeningValue{"MoonRadiusAlone", Origin::MoonPastTheSkysEdge, kMoonX, "CombiEditNumStd2", "2", nullptr},
        OpeningValue{"MoonXTypedAsShown", Origin::MoonPastTheSkysEdge, kMoonX, kMoonX, "+7.51644", nullptr},
        OpeningValue{"MoonXFurtherOut", Origin::MoonPastTheSkysEdge, kMoonX, kMoonX, "7.6",
                     "The value (7.600000e+00) is greater than the maximum allowed (7.500000e+00)"},
        OpeningValue{"SkyUntouched", Origin::SkyFromAFile, "CEFSkySize", nullptr, nullptr, nullptr},
        OpeningValue{"SkyWithANewStep", Origin::SkyFromAFile, "CEFSkySize", "CEFStep", "0.005", nullptr},
        OpeningValue{"SkyStillTooWide", Origin::SkyFromAFile, "CEFSkySize", "CEFSkySize", "1500",
                     "The value (1.500000e+03) is greater than the maximum allowed (1.000000e+03)"},
        OpeningValue{"StepUntouched", Origin::StepFromAFile, "CEFStep", nullptr, nullptr, nullptr},
        OpeningValue{"StepWithANewSky", Origin::StepFromAFile, "CEFStep", "CEFSkySize", "6", nullptr},
        OpeningValue{"StepStillTooLong", Origin::StepFromAFile, "CEFStep", "CEFStep", "3",
                     "The value (3.000000e+00) is greater than the maximum allowed (1.000000e+00)"},
        OpeningValue{"RotationUntouched", Origin::RotationByHand, "CEditNum2", nullptr, nullptr, nullptr},
        OpeningValue{"RotationWithANewDelay", Origin::RotationByHand, "CEditNum2", "CombiEditNumStd1", "5",
                     nullptr},
        OpeningValue{"RotationStillTooMany", Origin::RotationByHand, "CEditNum2", "CEditNum2", "15",
                     "The value (1.500000e+01) is greater than the maximum allowed (1.000000e+01)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
