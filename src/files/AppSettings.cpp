/*
 * Puts the introduction's spacecraft, pen, colour and rotation fields to their start-up values.
 */
#include "files/AppSettings.h"

void AppSettings::SetIntroductionDefaults()
{
    SpaceCraft = 0;
    PenSize1 = PenSize2 = PenSize3 = 1;
    PenVis1 = PenVis2 = PenVis3 = true;
    Color1 = QColor(0xFF, 0x00, 0x00);
    Color2 = QColor(0x00, 0xFF, 0x00);
    Color3 = QColor(0x00, 0x00, 0xFF);
    RotationP2 = 4.1;
    RotationP3 = 8.3;
}
