#pragma once

#include "i18n/InterfaceTexts.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class BackdropCanvas;
class QCheckBox;
class QWidget;
class UpDownArrows;

// Where a dialog keeps its three trajectory styles (rows 0, 1, 2 stand for
// its Color1-3, PenSize1-3, PenVis1-3). The group writes every edit into
// them at once, so they must outlive it.
struct TrajectoryStyleRefs {
    std::array<QColor*, 3> Color{};
    std::array<std::int32_t*, 3> PenSize{};
    std::array<bool*, 3> PenVis{};
};

// The three rows of trajectory styles a dialog shows: per body its picture
// (C1-C3), a swatch of the trajectory's colour and width on black (C1A-C3A),
// arrows that change the width (UD1-UD3) and a visibility box (CBVis1-3).
// The controls are children of the dialog's window, named as above; the
// dialog places them (PlaceRows does the usual arrangement) and loads them
// (LoadBoxes, DrawBodyPictures, RedrawCAN) when it is shown.
class TrajectoryStyleGroup : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 3;
    static constexpr int kCanvasSize = 48;
    static constexpr int kMinPenSize = 1;
    static constexpr int kMaxPenSize = 100;

    // boxCaption: the text of the current language the boxes show; they
    // follow every change of language from construction on.
    TrajectoryStyleGroup(QWidget* window, const TrajectoryStyleRefs& styles,
                         QString InterfaceTexts::*boxCaption);

    BackdropCanvas* BodyCanvas(int row) const { return m_body[row]; }
    BackdropCanvas* Swatch(int row) const { return m_swatch[row]; }
    UpDownArrows* Arrows(int row) const { return m_arrows[row]; }
    QCheckBox* Box(int row) const { return m_box[row]; }

    // Body pictures from left, top with 5 pixels between rows, each swatch
    // flush right of its picture, the arrows 5 pixels right of the swatch
    // and the box 5 pixels right of the arrows, both centred on the swatch.
    // Returns the bottom edge of the last row.
    int PlaceRows(int left, int top);

    // Each box ticked exactly when its row is visible.
    void LoadBoxes();
    // Jupiter, Earth and the Moon, scaled on black, into C1, C2, C3.
    void DrawBodyPictures();
    // Draws the three swatches from the colours, widths and the boxes'
    // current ticks, and has them shown.
    void RedrawCAN();

    // What the controls do, reachable for tests and owners alike.
    void ChooseColor(int row);    // a click on the row's swatch, or on C3
    void WidenPen(int row);       // the row's up arrow
    void NarrowPen(int row);      // the row's down arrow
    void BoxChanged(int row);     // the row's box was ticked or unticked

    // The picker's prompt, English in every language.
    static QString ColorPrompt();

private:
    void DrawSwatches();
    void SetBoxCaptions();

    TrajectoryStyleRefs m_styles;
    QString InterfaceTexts::*m_boxCaption;
    std::array<BackdropCanvas*, kRows> m_body{};
    std::array<BackdropCanvas*, kRows> m_swatch{};
    std::array<UpDownArrows*, kRows> m_arrows{};
    std::array<QCheckBox*, kRows> m_box{};
};
