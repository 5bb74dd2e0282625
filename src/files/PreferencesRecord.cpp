/*
 * Copies the application-settings share of the preferences record to and from the application's
 * settings object, one field at a time. The language, the window position, the recent paths and
 * the update flag are not touched here and are left to the caller.
 */
#include "files/PreferencesRecord.h"

#include "files/AppSettings.h"

void PreferencesRecord::TakeSettingsFrom(const AppSettings& s)
{
    // Taking the version here means a record built for writing carries the application's own
    // version number.
    PrefVersion = s.PrefVersion;
    Longueur = s.Longueur;
    Unit = s.Unit;
    Orientation = s.Orientation;
    SkyBackgroundIsStandard = s.SkyBackgroundIsStandard;
    SkyPictAbsolutePath = s.SkyPictAbsolutePath;
    SpaceCraft = s.SpaceCraft;
    Color1 = s.Color1;
    Color2 = s.Color2;
    Color3 = s.Color3;
    PenVis1 = s.PenVis1;
    PenVis2 = s.PenVis2;
    PenVis3 = s.PenVis3;
    PenSize1 = s.PenSize1;
    PenSize2 = s.PenSize2;
    PenSize3 = s.PenSize3;
    RotationP2 = s.RotationP2;
    RotationP3 = s.RotationP3;
    DelayToStart = s.DelayToStart;
}

void PreferencesRecord::PutSettingsInto(AppSettings& s) const
{
    // The version read is the file's own; the application keeps writing its
    // current one.
    s.Longueur = Longueur;
    // Scale is not stored in the file but derived from Longueur: the default 135.0 gives a
    // quotient of 0.27.
    s.Scale = Longueur / 500;
    s.Unit = Unit;
    s.Orientation = Orientation;
    s.SkyBackgroundIsStandard = SkyBackgroundIsStandard;
    s.SkyPictAbsolutePath = SkyPictAbsolutePath;
    s.SpaceCraft = SpaceCraft;
    s.Color1 = Color1;
    s.Color2 = Color2;
    s.Color3 = Color3;
    s.PenVis1 = PenVis1;
    s.PenVis2 = PenVis2;
    s.PenVis3 = PenVis3;
    s.PenSize1 = PenSize1;
    s.PenSize2 = PenSize2;
    s.PenSize3 = PenSize3;
    s.RotationP2 = RotationP2;
    s.RotationP3 = RotationP3;
    s.DelayToStart = DelayToStart;
}
