#pragma once

// The settings both run demos share: English, the standard sky, screen
// factor 1, the introduction's defaults with two-pixel pens and the shuttle.
void SetUpDemoSettings();
