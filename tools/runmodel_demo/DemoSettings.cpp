#include "DemoSettings.h"

#include "app/App.h"
#include "display/MW.h"
#include "dialogs/CIModifDlg.h"
#include "i18n/RadudBasic.h"

void SetUpDemoSettings()
{
    radud().Langage = 0;
    radud().SetLangage();
    App& settings = App::instance();
    settings.SkyBackgroundIsStandard = true;
    settings.ScreenFactor = 1.0;
    settings.SetIntroductionDefaults();
    settings.PenSize1 = settings.PenSize2 = settings.PenSize3 = 2;
    settings.SpaceCraft = 2;
    MW::instance().UseSettings(settings);
    // A preset run asks for its conditions first: the demos take them unchanged.
    CIModifDlg::ShowModalHook = [](CIModifDlg& dialog) { dialog.IsOk = true; };
}
