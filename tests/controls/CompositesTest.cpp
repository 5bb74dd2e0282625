/*
 * Checks the composite numeric controls. Each joins a CEditNum field, an STText caption and
 * arrows: up and down in CombiEditNumUD, left and right in CombiEditNumLR, and a single strip in
 * CombiEditNumStd whose upper and lower parts step up and down. The tests cover their sizes before
 * and after Resize, where DispoLeg and DispoArrow place the parts, and the optional outline. They
 * also cover how arrow clicks step the field and raise one ValueChanged each, and how SetValue
 * stays silent.
 */
#include "ControlsFixture.h"

#include "controls/ArrowCanvas.h"
#include "controls/ArrowLR.h"
#include "controls/ArrowUD.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "controls/STText.h"
#include "controls/UpDownArrows.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using CompositesTest = ControlsTest;

TEST_F(CompositesTest, DesignSizesBeforeTheFirstResize)
{
    // Before any Resize each composite keeps the design sizes it was built with; the standard
    // one's arrows are 11 wide, the up-down one's 12.
    CombiEditNumStd std;
    CombiEditNumUD ud;
    CombiEditNumLR lr;
    EXPECT_EQ(std.size(), QSize(13, 23));
    EXPECT_EQ(ud.size(), QSize(100, 50));
    EXPECT_EQ(lr.size(), QSize(100, 50));
    EXPECT_EQ(ud.ArrowUDC()->size(), QSize(12, 31));
    EXPECT_EQ(std.ArrowUDC()->size(), QSize(11, 31));
    EXPECT_EQ(lr.ArrowLRC()->size(), QSize(31, 12));
    EXPECT_FALSE(std.Outline());
}

TEST_F(CompositesTest, DesignPlacesHoldUnderAnUnknownPlacementCode)
{
    CombiEditNumLR lr;
    CombiEditNumStd std;
    CombiEditNumUD ud;
    for (CombiEditNum* c : {static_cast<CombiEditNum*>(&lr), static_cast<CombiEditNum*>(&std),
                            static_cast<CombiEditNum*>(&ud)}) {
        // DispoLeg 4 matches no placement, so after Resize the parts keep their design positions,
        // and the LR and UD composites keep their design size.
        c->DispoLeg = 4;
        c->Resize(3, 75);
    }
    EXPECT_EQ(lr.EditNumC()->pos(), QPoint(20, 20));
    EXPECT_EQ(lr.STTextC()->pos(), QPoint(2, 0));
    EXPECT_EQ(lr.ArrowLRC()->pos(), QPoint(56, 34));
    EXPECT_EQ(lr.size(), QSize(100, 50));
    EXPECT_EQ(std.EditNumC()->pos(), QPoint(11, 28));
    EXPECT_EQ(std.STTextC()->pos(), QPoint(11, 0));
    EXPECT_EQ(std.ArrowUDC()->pos(), QPoint(64, 24));
    EXPECT_EQ(ud.EditNumC()->pos(), QPoint(20, 18));
    EXPECT_EQ(ud.STTextC()->pos(), QPoint(0, 0));
    EXPECT_EQ(ud.ArrowUDC()->pos(), QPoint(68, 18));
    EXPECT_EQ(ud.size(), QSize(100, 50));
}

TEST_F(CompositesTest, BodyEditorArrangementOfTheUpDownComposite)
{
    CombiEditNumUD c;
    c.SetText("Y");
    c.Resize(3, 75);
    const int Wc = c.STTextC()->width();
    ASSERT_LT(Wc, 81);
    // Field 81 x 28 at the margin, arrows 12 x 31 beside it, caption above.
    EXPECT_EQ(c.EditNumC()->geometry(), QRect(3, 3 + (c.STTextC()->height()) + 2, 81, 28));
    EXPECT_EQ(c.ArrowUDC()->pos(), QPoint(87, 3 + c.STTextC()->height()));
    EXPECT_EQ(c.size(), QSize(102, 6 + c.STTextC()->height() + 31));
}

TEST_F(CompositesTest, PreferencesDelayRowOfTheStandardComposite)
{
    CombiEditNumStd c;
    // DispoLeg 2 and DispoArrow 1 put the arrows first at x 6, then the field at 6 + 11 + 3 + 3 =
    // 23, then the caption.
    c.DispoLeg = 2;
    c.DispoArrow = 1;
    c.SetText("Delay");
    c.Resize(3, 30);
    // margin + 3 + arrows + margin + 3 + field + margin + caption + margin
    EXPECT_EQ(c.width(), 3 + 3 + 11 + 3 + 3 + 36 + 3 + c.STTextC()->width() + 3);
    EXPECT_EQ(c.ArrowUDC()->x(), 6);
    EXPECT_EQ(c.EditNumC()->x(), 23);
}

TEST_F(CompositesTest, OutlineOnlyWithAColour)
{
    CombiEditNumLR c;
    // A colour passed to Resize turns the outline on; a later Resize without one turns it off and
    // sets the colour back to grey 127.
    c.Resize(3, 75, Qt::red);
    EXPECT_TRUE(c.Outline());
    EXPECT_EQ(c.OutlineColor(), QColor(Qt::red));
    c.Resize(3, 75);
    EXPECT_FALSE(c.Outline());
    EXPECT_EQ(c.OutlineColor(), QColor(127, 127, 127));
}

TEST_F(CompositesTest, ArrowsStepAndEachPressIsOneValueChanged)
{
    CombiEditNumLR c;
    c.Resize(3, 75);
    c.SetValue(1.0);
    c.SetStep(0.5);
    QSignalSpy spy(&c, &CombiEditNum::ValueChanged);
    // Each click lands inside the arrow; each press steps by 0.5 and emits once: 1, 1.5, 1, 0.5.
    QTest::mouseClick(c.ArrowLRC()->RightArrow(), Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_DOUBLE_EQ(c.GetValue(), 1.5);
    QTest::mouseClick(c.ArrowLRC()->LeftArrow(), Qt::LeftButton, {}, QPoint(7, 6));
    QTest::mouseClick(c.ArrowLRC()->LeftArrow(), Qt::LeftButton, {}, QPoint(7, 6));
    EXPECT_DOUBLE_EQ(c.GetValue(), 0.5);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_DOUBLE_EQ(spy.at(2).at(0).toDouble(), 0.5);
}

TEST_F(CompositesTest, UpDownArrowsStepWithinTheLimits)
{
    CombiEditNumUD ud;
    ud.SetValue(20);
    ud.SetMinValue(0);
    ud.SetMaxValue(20);
    ud.SetStep(1);
    QSignalSpy spy(&ud, &CombiEditNum::ValueChanged);
    // At the maximum 20 the up arrow holds the value yet still emits, so the two clicks give two
    // signals.
    QTest::mouseClick(ud.ArrowUDC()->UpArrow(), Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_EQ(ud.GetValue(), 20.0);
    QTest::mouseClick(ud.ArrowUDC()->DownArrow(), Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_EQ(ud.GetValue(), 19.0);
    EXPECT_EQ(spy.count(), 2);

    CombiEditNumStd st;
    st.SetValue(0);
    st.SetMinValue(0);
    st.SetStep(1);
    // The standard arrows are one widget: a low click at y 25 steps down, held here at the minimum
    // 0, and a high click at y 5 steps up.
    QTest::mouseClick(st.ArrowUDC(), Qt::LeftButton, {}, QPoint(5, 25));
    EXPECT_EQ(st.GetValue(), 0.0);
    QTest::mouseClick(st.ArrowUDC(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(st.GetValue(), 1.0);
}

TEST_F(CompositesTest, SetValueRaisesNothingAndANewFormatWaitsForTheNextText)
{
    CombiEditNumStd c;
    c.EditNumC()->AFormat = "0.00";
    QSignalSpy spy(&c, &CombiEditNum::ValueChanged);
    // The text keeps the field's current format 0.00; the new format is used only for the next
    // text the field writes, here from Increase.
    c.SetValue(2.5, "0.0000");
    EXPECT_EQ(c.EditNumC()->EF()->text(), "2.50");
    EXPECT_EQ(spy.count(), 0);
    c.SetStep(1.0);
    c.EditNumC()->Increase();
    EXPECT_EQ(c.EditNumC()->EF()->text(), "3.5000");
}

TEST_F(CompositesTest, CaptionChangedAfterResizeMovesNothing)
{
    CombiEditNumUD c;
    c.SetText("X");
    c.Resize(3, 75);
    const QSize size = c.size();
    const QPoint field = c.EditNumC()->pos();
    // Resize fixed the layout, so a longer caption afterwards widens only the caption itself.
    c.SetText("A much longer caption than before");
    EXPECT_EQ(c.size(), size);
    EXPECT_EQ(c.EditNumC()->pos(), field);
    EXPECT_GT(c.STTextC()->width(), 81);
}

TEST_F(CompositesTest, HoverSwapsThePicture)
{
    ArrowUD arrows;
    ArrowCanvas* up = arrows.UpArrow();
    // Enter and leave events are sent straight to the up arrow, which sets and clears
    // pointerIsOver.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(up, &enter);
    EXPECT_TRUE(up->pointerIsOver());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(up, &leave);
    EXPECT_FALSE(up->pointerIsOver());
}

} // namespace
