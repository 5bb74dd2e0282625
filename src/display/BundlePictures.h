#pragma once

#include <QImage>

// The pictures the program ships with, compiled in under ":/pictures/". Each
// accessor reads its picture once and returns the same image to every caller
// from then on; callers that need another size scale a copy of their own.
// A picture that cannot be read comes back as a placeholder of its usual
// size, never as a null image. Main thread only.

const QImage& Icon128();                 // 128 x 128, the application icon
const QImage& Jupiter_256x256();         // body 0
const QImage& Earth_256x256();           // body 1
const QImage& Moon_256x256();            // body 2
const QImage& OrbitalStation_256x256();  // introduction spacecraft 0
const QImage& Cruiser_256x256();         // introduction spacecraft 1
const QImage& Navette_Hor_256x256();     // introduction spacecraft 2
const QImage& SpaceShipI_256x256();      // introduction spacecraft 3
// The standard sky, 2880 x 1800: far larger than the screen-sized copies
// painted, so it is read anew for each and kept by nobody.
QImage ExplodingSuperNova();
// The standard sky fitted to a small size (a preview): decoded at a reduced
// scale and fitted once for each size asked, the last fitted copy kept.
const QImage& ExplodingSuperNovaFitted(QSize size);
// How many times the standard sky was decoded at full size, and at a
// reduced scale.
int ExplodingSuperNovaReads();
int ExplodingSuperNovaReducedReads();

// Arrows of the numeric entry controls: N while the pointer is over the
// arrow, G at rest.
const QImage& ArrowUpN12x15();
const QImage& ArrowUpG12x15();
const QImage& ArrowDownN12x15();
const QImage& ArrowDownG12x15();
const QImage& ArrowLeftN15x12();
const QImage& ArrowLeftG15x12();
const QImage& ArrowRightN15x12();
const QImage& ArrowRightG15x12();
