/*
 * Tests the save-picture dialog window against its AskPictureDlg. The fixture binds the window to
 * dlg, whose Scene callback returns the test's current ExportScene, and each Event_Activate
 * rebuilds the canvas, layout and preview from that scene. Tests change the scene and reactivate
 * to check the layout, the preview's scaled bodies, its fallbacks for empty scenes, and how the
 * With planets box and OK or Cancel hand back WithPicture. SavePictureWindow plugs the fixture
 * into the shared DialogKeys and DialogLanguage suites.
 */
#include "DialogsFixture.h"

#include "dialogs/AskPictureDlg.h"
#include "dialogs/AskPictureDlgWindow.h"
#include "support/DialogWindowTests.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

QImage Filled(QSize size, QColor colour)
{
    // ARGB32 keeps the fill colour exact, so pixels read back as the colour given.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// A red sky 1200 x 800 with one green body 120 pixels wide in the middle.
ExportScene RedSkyGreenBody(QSize canvas = QSize(1200, 800))
{
    ExportScene scene;
    scene.Canvas = canvas;
    scene.Backdrop = Filled(canvas, Qt::red);
    // The body is placed at the canvas centre, (600, 400) for 1200 x 800, and is 120 pixels wide.
    scene.Bodies.push_back({QPoint(canvas.width() / 2, canvas.height() / 2), 120,
                            Filled(QSize(120, 120), Qt::green)});
    return scene;
}

class SavePictureDialogTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // The callback captures this, so a scene changed after SetUp is what the next
        // Event_Activate sees.
        dlg.Scene = [this] { return scene; };
        window.Bind(&dlg);
        window.Event_Activate();
    }

    QColor Middle() const
    {
        const QImage& p = window.Preview();
        // The middle pixel is where the centred body lands, so it reads green only when planets
        // are drawn.
        return p.pixelColor(p.width() / 2, p.height() / 2);
    }

    ExportScene scene = RedSkyGreenBody();
    AskPictureDlg dlg;
    AskPictureDlgWindow window;
};

bool Near(QColor a, QColor b)
{
    // Each channel may differ by less than 8, which leaves room for blending when the preview is
    // scaled.
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8
        && std::abs(a.blue() - b.blue()) < 8;
}

} // namespace

// The 1200 x 800 canvas scales to a width of 300, giving a height of 200. The window is then 44 +
// 200 + 10 + 20 + 20 = 294 high.
TEST_F(SavePictureDialogTest, LayoutTakesTheCanvasShape)
{
    EXPECT_EQ(window.CBWithPlanets()->geometry().topLeft(), QPoint(110, 14));
    EXPECT_EQ(window.Canvas1()->geometry(), QRect(20, 44, 300, 200));
    EXPECT_EQ(window.size(), QSize(340, 294));
    EXPECT_EQ(window.PBOk()->geometry(), QRect(20, 254, 100, 20));
    EXPECT_EQ(window.PBCancel()->geometry(), QRect(220, 254, 100, 20));
    EXPECT_EQ(window.PBOk()->text(), "Ok");
    EXPECT_EQ(window.windowTitle(), "Save picture");
    EXPECT_EQ(window.CBWithPlanets()->text(), "With planets");

    // A wider main window: the preview is made anew with the new shape.
    scene = RedSkyGreenBody(QSize(1600, 800));
    window.Event_Activate();
    // 1600 x 800 at a width of 300 gives a height of 150, so the window shrinks by 50 to 244.
    EXPECT_EQ(window.Canvas1()->geometry(), QRect(20, 44, 300, 150));
    EXPECT_EQ(window.Preview().size(), QSize(300, 150));
    EXPECT_EQ(window.size(), QSize(340, 244));
}

TEST_F(SavePictureDialogTest, PreviewFollowsTheBoxAtOnce)
{
    EXPECT_FALSE(window.CBWithPlanets()->isChecked());
    EXPECT_TRUE(Near(Middle(), Qt::red));
    window.CBWithPlanets()->click();
    EXPECT_TRUE(Near(Middle(), Qt::green));
    // The body is 120 / 4 = 30 pixels wide in the preview.
    EXPECT_TRUE(Near(window.Preview().pixelColor(150 + 12, 100), Qt::green));
    EXPECT_TRUE(Near(window.Preview().pixelColor(150 + 18, 100), Qt::red));
    EXPECT_TRUE(Near(window.Canvas1()->pixmap().toImage().pixelColor(150, 100), Qt::green));
    window.CBWithPlanets()->click();
    EXPECT_TRUE(Near(Middle(), Qt::red));
}

TEST_F(SavePictureDialogTest, PreviewIsASnapshotOfTheLayout)
{
    // The blue backdrop comes after the activation. Toggling the box still shows red, because the
    // preview uses the scene taken at activation.
    scene.Backdrop = Filled(scene.Canvas, Qt::blue); // the run went on meanwhile
    window.CBWithPlanets()->click();
    window.CBWithPlanets()->click();
    EXPECT_TRUE(Near(Middle(), Qt::red));
}

TEST_F(SavePictureDialogTest, PreviewIsSafeWithoutACanvas)
{
    struct Case {
        const char* name;
        ExportScene scene;
        int height;
    };
    ExportScene noBackdrop = RedSkyGreenBody();
    noBackdrop.Backdrop = QImage();
    ExportScene crowded = RedSkyGreenBody();
    for (int i = 0; i < 50; ++i)
        crowded.Bodies.push_back({QPoint(i * 30, i * 20), 64, Filled(QSize(64, 64), Qt::white)});
    // Every case keeps the preview 300 x 200. A zero-width or empty scene gets that default shape,
    // and the 1200 x 800 scenes scale to it.
    const Case cases[] = {
        {"canvas of width 0", ExportScene{QSize(0, 800), QImage(), {}}, 200},
        {"nothing at all", ExportScene{}, 200},
        {"no backdrop", noBackdrop, 200},
        {"fifty bodies", crowded, 200},
    };
    window.CBWithPlanets()->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene = c.scene;
        window.Event_Activate();
        EXPECT_EQ(window.Canvas1()->height(), c.height);
        EXPECT_EQ(window.Preview().size(), QSize(300, c.height));
    }
    scene = ExportScene{QSize(0, 800), QImage(), {}};
    window.Event_Activate();
    // With no backdrop to draw, the middle of the preview is black.
    EXPECT_EQ(Middle(), QColor(Qt::black));
    scene = noBackdrop;
    window.CBWithPlanets()->setChecked(false);
    window.Event_Activate();
    EXPECT_EQ(Middle(), QColor(Qt::black));
}

TEST_F(SavePictureDialogTest, BoxKeepsTheUsersLastChoice)
{
    // The caller's WithPicture does not check the box; it stays unchecked as the user last left
    // it.
    dlg.WithPicture = true;
    window.Event_Activate();
    EXPECT_FALSE(window.CBWithPlanets()->isChecked());

    window.CBWithPlanets()->click();
    window.PBCancel_Action();
    EXPECT_FALSE(dlg.IsOk);
    // Cancel leaves WithPicture as the caller gave it, even though the box was clicked.
    EXPECT_TRUE(dlg.WithPicture); // as the caller gave it

    dlg.WithPicture = false;
    window.Event_Activate();
    // The box keeps the user's click across the showing, overriding the caller's false, and the
    // preview shows the body.
    EXPECT_TRUE(window.CBWithPlanets()->isChecked());
    EXPECT_TRUE(Near(Middle(), Qt::green));
    window.PBOk_Action();
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_TRUE(dlg.WithPicture);
}

namespace {

// The save-picture dialog as one of the dialog windows of the shared tests.
class SavePictureWindow : public SavePictureDialogTest {
public:
    static constexpr const char* kName = "SavePicture";
    static constexpr bool kShowingClearsTheAnswer = true;
    static constexpr int kEdits = 1;
    static constexpr int kLanguage = 1;

    void Open()
    {
        window.Event_Activate();
        window.show();
    }
    QWidget& Window() { return window; }
    // Keys go to the window itself, since it has no text field.
    QWidget* KeyTarget() { return &window; }
    QPushButton* CancelButton() { return window.PBCancel(); }
    bool& Answer() { return dlg.IsOk; }
    void Edit()
    {
        window.CBWithPlanets()->click();
        edited = window.CBWithPlanets()->isChecked();
    }
    // EditsTaken is 1 when WithPicture matches the box state after the click; CallersChoiceKept
    // holds when it does not.
    int EditsTaken() const { return dlg.WithPicture == edited ? 1 : 0; }
    bool CallersChoiceKept() const { return dlg.WithPicture != edited; }

    std::vector<LanguageText> Texts()
    {
        return {
            {"title", [this] { return window.windowTitle(); }, "Enregistrer l'image"},
            {"planets box", [this] { return window.CBWithPlanets()->text(); }, QString::fromUtf8("Avec les planètes")},
        };
    }
    std::vector<LanguageText> NewWindowTexts() { return {}; }

    bool edited = false;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogKeys, SavePictureWindow, DialogWindowName);
INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogLanguage, SavePictureWindow, DialogWindowName);

} // namespace
