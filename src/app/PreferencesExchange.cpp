/*
 * Runs the preferences dialog for the application object: App's settings are copied into the one
 * dialog, and the bodies stay hidden while it is open. On OK the values come back into App, the
 * sky is reloaded only when it changed, an introduction restarts and the preferences are written.
 * On Cancel only what the dialog changes at once is put back: the language, its automatic choice
 * and the window's sky picture.
 */
#include "app/App.h"

#include "app/RunWindow.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "settings/PrefsDlg.h"
#include "update/SparkleModule.h"

#include <QFileInfo>

namespace {

void SetBodiesVisible(RunWindow* w, bool visible)
{
    // With no run window there are no bodies to show or hide.
    if (!w)
        return;
    for (int i = 0; i < w->BodyCount(); ++i)
        w->SetBodyVisible(i, visible);
}

} // namespace

void App::DoPrefs()
{
    RadudBasic& radud = RadudBasic::instance();
    PrefsDlg& dlg = PrefsDlg::instance();
    // Cleared first, so a dialog that ends without setting it counts as a Cancel.
    dlg.Ok = false;
    dlg.Longueur = Longueur;
    // What the dialog changes at once, kept for a Cancel: the language, its
    // automatic choice and the main window's sky picture.
    const int langageBefore = radud.Langage;
    const bool automaticBefore = AutoLangModule::instance().Automatic;
    const QImage skyBefore = m_runWindow ? m_runWindow->SkyPict() : QImage();
    const bool standardBefore = SkyBackgroundIsStandard;
    const QString pathBefore = SkyPictAbsolutePath;
    dlg.CBUpdAtStart = SparkleModule::instance().CheckAtStart;
    dlg.SkyBackgroundIsStandard = SkyBackgroundIsStandard;
    dlg.SkyPictAbsolutePath = SkyPictAbsolutePath;
    dlg.Spacecraft = SpaceCraft;
    dlg.Color1 = Color1;
    dlg.Color2 = Color2;
    dlg.Color3 = Color3;
    dlg.PenSize1 = PenSize1;
    dlg.PenSize2 = PenSize2;
    dlg.PenSize3 = PenSize3;
    dlg.PenVis1 = PenVis1;
    dlg.PenVis2 = PenVis2;
    dlg.PenVis3 = PenVis3;
    dlg.RotationP2 = RotationP2;
    dlg.RotationP3 = RotationP3;
    dlg.DelayToStart = DelayToStart;

    radud.PrefsAreOpen = true;
    // The bodies stay hidden and PrefsAreOpen stays set while the dialog is up; both branches
    // below end by undoing this.
    SetBodiesVisible(m_runWindow, false);
    radud.PlanetsAreHiden = true;

    dlg.ShowModal();

    if (dlg.Ok) {
        Longueur = dlg.Longueur;
        // Scale follows the length: doubling Longueur doubles Scale.
        Scale = Longueur / 500;
        DelayToStart = dlg.DelayToStart;
        SparkleModule::instance().CheckAtStart = dlg.CBUpdAtStart;
        SkyBackgroundIsStandard = dlg.SkyBackgroundIsStandard;
        SkyPictAbsolutePath = dlg.SkyPictAbsolutePath;
        // Redrawing the sky erases the trajectories drawn so far: only a new
        // sky picture is worth that (or the user's one gone meanwhile).
        const bool skyChanged = SkyBackgroundIsStandard != standardBefore
            || SkyPictAbsolutePath != pathBefore
            || (m_runWindow && m_runWindow->SkyPict() != skyBefore)
            || (!SkyBackgroundIsStandard && !QFileInfo::exists(SkyPictAbsolutePath));
        if (skyChanged)
            LoadSkyPicture();
        SpaceCraft = dlg.Spacecraft;
        Color1 = dlg.Color1;
        Color2 = dlg.Color2;
        Color3 = dlg.Color3;
        PenSize1 = dlg.PenSize1;
        PenSize2 = dlg.PenSize2;
        PenSize3 = dlg.PenSize3;
        PenVis1 = dlg.PenVis1;
        PenVis2 = dlg.PenVis2;
        PenVis3 = dlg.PenVis3;
        RotationP2 = dlg.RotationP2;
        RotationP3 = dlg.RotationP3;
        const bool introduction = m_runWindow && m_runWindow->Mode() == 0;
        // In the introduction (mode 0) the new settings take effect by setting the introduction up
        // again and calling DoGo.
        if (introduction) {
            m_runWindow->InitIndroduction();
            DoGo();
        }
        // The introduction starts afresh, on a clean sky.
        if (m_runWindow && (skyChanged || introduction))
            m_runWindow->DoResize();
        WritePreferences();
    } else {
        AutoLangModule::instance().Automatic = automaticBefore;
        // The dialog's other values need no undoing: App's own fields were only copied into it and
        // are left as they were.
        if (m_runWindow)
            m_runWindow->SetSkyPict(skyBefore);
        radud.Langage = langageBefore;
        radud.SetLangage();
    }

    radud.PrefsAreOpen = false;
    SetBodiesVisible(m_runWindow, true);
    radud.PlanetsAreHiden = false;
}
