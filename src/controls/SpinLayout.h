#pragma once

#include <optional>

// Where a spin composite puts its caption, field and arrows, computed from
// the parts' measured sizes alone so that every arrangement can be checked
// without widgets. A value left empty is not assigned by the arrangement and
// keeps what it was.

struct PartSize {
    int width = 0;
    int height = 0;
};

struct SpinLayoutInput {
    int dispoLeg = 0;      // caption: 0 above, 1 and 2 in a row, 3 below
    int dispoArrow = 0;    // arrows, read by some arrangements only
    int margin = 0;        // M, the composite's margin
    int fieldMargin = 0;   // the field's own margin
    int captionTextWidth = 0; // the measured width of the caption's text
    PartSize caption;
    PartSize field;
    PartSize arrows;
};

struct PartPlace {
    std::optional<int> left;
    std::optional<int> top;
};

struct SpinLayout {
    PartPlace caption;
    PartPlace field;
    PartPlace arrows;
    std::optional<int> width;
    std::optional<int> height;
};

// a + w / 2 converted to a whole pixel by the one conversion of the program.
int CentreOffset(int a, int w);

// The left-right composite: arrows above or below the field.
SpinLayout LayoutLeftRight(const SpinLayoutInput& in);

// The up-down composites: arrows beside the field. extra is the few pixels
// that the composite with the toolkit's arrows adds around them (3), 0 for
// the composite with the program's own arrows.
SpinLayout LayoutUpDown(const SpinLayoutInput& in, int extra);
