/*
 * Computes where the spin composites put their caption, field and arrows, using only the part
 * sizes. LayoutLeftRight either stacks all three in a column or puts caption and field in a row
 * with the arrows above or below. LayoutUpDown stacks the caption above or below a row of field
 * and arrows, or puts all three in one row; its helpers fill in tops, lefts, width and height
 * separately. Arrangements it does not handle leave result fields empty.
 */
#include "controls/SpinLayout.h"

#include "geometry/RealToInt.h"

#include <algorithm>

int CentreOffset(int a, int w)
{
    // Converted once from a real sum, so an odd gap rounds by the same rule everywhere; for
    // example, a = 4 and w = 10 give 9.
    return RealToInt32(static_cast<double>(a) + static_cast<double>(w) / 2.0);
}

namespace {

// An item of width v centred in a span of width w that starts at a.
int centre(int a, int w, int v)
{
    // Example: a span starting at 4 with width 30 and an item of width 20 give 4 + 5 = 9.
    return CentreOffset(a, w - v);
}

} // namespace

SpinLayout LayoutLeftRight(const SpinLayoutInput& in)
{
    SpinLayout out;
    const int M = in.margin;
    const int Sw = in.caption.width, Sh = in.caption.height;
    const int Ew = in.field.width, Eh = in.field.height;
    const int Aw = in.arrows.width, Ah = in.arrows.height;

    // Column: 0 runs caption, field, arrows from the top and 3 the reverse. The wider of caption
    // and field starts at the margin and sets the width, the narrower is centred on it, and the
    // arrows are centred on the field. Example: M 2, caption 40 x 14, field 60 x 20 and arrows 20
    // x 10 give width 64, caption at 12, field at 2, arrows at 22 and height 50.
    if (in.dispoLeg == 0 || in.dispoLeg == 3) {
        int fieldLeft;
        if (Sw < Ew) {
            out.caption.left = centre(M, Ew, Sw);
            fieldLeft = M;
            out.width = Ew + 2 * M;
        } else {
            out.caption.left = M;
            fieldLeft = centre(M, Sw, Ew);
            out.width = Sw + 2 * M;
        }
        out.field.left = fieldLeft;
        out.arrows.left = centre(fieldLeft, Ew, Aw);
        out.height = 3 * M + Sh + Eh + Ah;
        if (in.dispoLeg == 0) {
            out.caption.top = M;
            out.field.top = 2 * M + Sh;
            out.arrows.top = 2 * M + Sh + Eh;
        } else {
            out.arrows.top = M;
            out.field.top = 2 * M + Ah;
            out.caption.top = 2 * M + Ah + Eh;
        }
        return out;
    }
    // Row of caption and field (1: caption first, 2: caption last) with the arrows centred on the
    // field. dispoArrow 1 puts the arrows below; 0 puts them above and lowers caption and field.
    // Any other dispoArrow leaves the tops and the height empty.
    if (in.dispoLeg == 1 || in.dispoLeg == 2) {
        const bool captionFirst = in.dispoLeg == 1;
        const int fieldLeft = captionFirst ? 2 * M + Sw : M;
        out.caption.left = captionFirst ? M : 2 * M + Ew;
        out.field.left = fieldLeft;
        out.arrows.left = centre(fieldLeft, Ew, Aw);
        out.width = 3 * M + Sw + Ew;
        if (in.dispoArrow == 1) {
            out.caption.top = M;
            out.field.top = M;
            out.arrows.top = 2 * M + Eh;
            out.height = 3 * M + Eh + Ah;
        } else if (in.dispoArrow == 0) {
            out.arrows.top = M;
            out.caption.top = 2 * M + Ah;
            out.field.top = 2 * M + Ah;
            out.height = 3 * M + Ah + Eh;
        }
    }
    // Any dispoLeg outside 0 to 3 returns every value empty.
    return out;
}

namespace {

// Caption and field above or below each other; the taller of field and
// arrows sets the line and the other is centred against it.
void placeStackVertically(const SpinLayoutInput& in, SpinLayout& out)
{
    const int M = in.margin;
    const int Hc = in.caption.height, Hf = in.field.height, Ha = in.arrows.height;
    // Caption above: the row follows the caption with no margin between them, and the height adds
    // two margins. Caption below: it sits one margin under the row, and the height adds three.
    if (in.dispoLeg == 0) {
        out.caption.top = M;
        // Example: M 2, caption height 14, field 20 and arrows 30 give arrows at 16, field at 21
        // and height 48. Equal heights take the else branch, with both at the same top.
        if (Hf < Ha) {
            out.field.top = CentreOffset(M + Hc, Ha - Hf);
            out.arrows.top = M + Hc;
            out.height = 2 * M + Hc + Ha;
        } else {
            out.field.top = M + Hc;
            out.arrows.top = CentreOffset(M + Hc, Hf - Ha);
            out.height = 2 * M + Hc + Hf;
        }
    } else if (Ha < Hf) {
        out.caption.top = 2 * M + Hf;
        out.field.top = M;
        out.arrows.top = CentreOffset(M, Hf - Ha);
        out.height = 3 * M + Hf + Hc;
    } else {
        out.caption.top = 2 * M + Ha;
        out.field.top = CentreOffset(M, Ha - Hf);
        out.arrows.top = M;
        out.height = 3 * M + Ha + Hc;
    }
}

void placeStackHorizontally(const SpinLayoutInput& in, int s, SpinLayout& out)
{
    const int M = in.margin, Mf = in.fieldMargin, Wt = in.captionTextWidth;
    const int Wc = in.caption.width, Wf = in.field.width, Wa = in.arrows.width;
    // Arrows right of the field. A caption narrower than the field is centred by its measured text
    // width, not its box width, over a field that starts at the field's own margin.
    if (in.dispoArrow == 0) {
        if (Wc < Wf) {
            out.caption.left = CentreOffset(Mf, Wf - Wt);
            out.field.left = Mf;
            out.arrows.left = Mf + Wf + M;
            out.width = Mf + Wf + 2 * M + Wa + s;
        } else {
            const int F = CentreOffset(M, Wc - Wf);
            out.caption.left = M;
            out.field.left = F;
            out.arrows.left = F + Wf + M;
            // The width is whichever reaches further: the row plus the extra, or the caption.
            out.width = std::max(F + Wf + 2 * M + Wa + s, Wc + M);
        }
    } else if (in.dispoArrow == 1) {
        if (Wc < Wf) {
            out.caption.left = CentreOffset(2 * M + s + Wa, Wf - Wt);
            out.field.left = 2 * M + s + Wa;
            out.arrows.left = M + s;
            out.width = 3 * M + 2 * s + Wa + Wf;
        } else if (in.dispoLeg == 3) {
            const int F = CentreOffset(M + s, Wc - Wf);
            out.caption.left = M + s;
            out.field.left = F;
            out.arrows.left = F - M - Wa;
            out.width = std::max(F + Wf + M, 2 * M + s + Wc);
        } else {
            // Caption above, arrows left, caption at least as wide as the
            // field: arrows and field keep their places from the margin and
            // the caption starts at the margin too.
            out.caption.left = M;
            out.field.left = 2 * M + Wa;
            out.arrows.left = M;
            out.width = std::max(3 * M + Wa + Wf + s, Wc + M);
        }
    }
}

// One row: the tallest part (caption before field before arrows on equal
// heights) sits at the margin and the other two are centred on it.
void alignRow(const SpinLayoutInput& in, SpinLayout& out)
{
    const int M = in.margin;
    const int heights[3] = {in.caption.height, in.field.height, in.arrows.height};
    int tallest = 0;
    // Strict comparisons make a tie keep the earlier part. Example: heights 14, 20 and 20 make the
    // field tallest; the caption goes 3 below the margin and the arrows at the margin.
    if (heights[1] > heights[tallest])
        tallest = 1;
    if (heights[2] > heights[tallest])
        tallest = 2;
    const int H = heights[tallest];
    PartPlace* places[3] = {&out.caption, &out.field, &out.arrows};
    for (int k = 0; k < 3; ++k)
        places[k]->top = k == tallest ? M : CentreOffset(M, H - heights[k]);
    out.height = H + 2 * M;
}

} // namespace

SpinLayout LayoutUpDown(const SpinLayoutInput& in, int s)
{
    SpinLayout out;
    const int M = in.margin;
    const int Wc = in.caption.width, Wf = in.field.width, Wa = in.arrows.width;
    // Stacked arrangements take their tops and lefts from separate helpers; any dispoLeg outside 0
    // to 3 returns everything empty.
    switch (in.dispoLeg) {
    case 0:
    case 3:
        placeStackVertically(in, out);
        placeStackHorizontally(in, s, out);
        break;
    case 1:
        out.caption.left = M;
        out.field.left = 2 * M + Wc;
        out.arrows.left = 3 * M + Wc + Wf;
        // Caption first; the extra pads the width after the arrows only.
        out.width = 4 * M + Wc + Wf + Wa + s;
        alignRow(in, out);
        break;
    case 2:
        // Mirrored row: arrows, field, then caption from the left. The extra comes before the
        // arrows and again before the field, so the width counts it twice.
        out.caption.left = 3 * M + 2 * s + Wa + Wf;
        out.field.left = 2 * M + 2 * s + Wa;
        out.arrows.left = M + s;
        out.width = 4 * M + 2 * s + Wa + Wf + Wc;
        alignRow(in, out);
        break;
    default:
        break;
    }
    return out;
}
