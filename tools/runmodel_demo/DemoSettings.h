#pragma once

// The settings both run demos share: English, the standard sky, screen
// factor 1, the introduction's defaults with two-pixel pens and the shuttle,
// read by the shared main window; a preset's conditions dialog answers OK
// unchanged without showing itself.
void SetUpDemoSettings();
