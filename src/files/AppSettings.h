#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// The application-wide settings: what the preferences file keeps and the
// preferences dialog edits, the screen factor that sizes the body pictures,
// the page data and the folders. Plain data so that the file formats can
// read and write it without any window; the application object owns the one
// instance. Values are those a fresh object has before start-up fills them.
struct AppSettings {
    QString PreferencesFileName;
    std::int32_t PrefVersion = 1;
    double Longueur = 0.0;      // screen-calibration length, only stored
    double Scale = 0.0;         // Longueur / 500
    double DefaultLength = 0.0;
    std::int32_t Unit = 0;      // unit code of the calibration length
    QString IPAdress;
    QString MACAdress;
    QString SubnetMask;
    std::int32_t Orientation = 0; // 1 portrait, 2 landscape
    QString PrefFile;             // absolute path of the preferences file
    bool PreferencesFileInUse = false; // set while the file is read or written
    QString PrefsFolder;          // folder of the preferences file
    QString AppFolderCI;          // folder of the conditions files
    QString AppFolderPictures;    // initial folder of the sky-picture dialog
    // Number pattern of the initial-conditions lines of a conditions file,
    // its two double quotes included.
    QString FormatSpec = QStringLiteral("\"+##.000000000e\"");
    double ScreenFactor = 0.0;
    QString SkyPictAbsolutePath;
    bool SkyBackgroundIsStandard = false;
    std::int32_t SpaceCraft = 0;  // the introduction's spacecraft, 0 to 3
    QColor Color1 = QColor(0, 0, 0);
    QColor Color2 = QColor(0, 0, 0);
    QColor Color3 = QColor(0, 0, 0);
    std::int32_t PenSize1 = 0;
    std::int32_t PenSize2 = 0;
    std::int32_t PenSize3 = 0;
    bool PenVis1 = false;
    bool PenVis2 = false;
    bool PenVis3 = false;
    double RotationP2 = 0.0;
    double RotationP3 = 0.0;
    bool WithPicture = false;     // draw the bodies into the exported picture
    QString CondFileName;         // shown name of the last conditions file read
    std::int32_t DelayToStart = 0; // start delay of Go, in seconds
    // The range of the preferences' delay field; Go waits within it whatever
    // the file said.
    static constexpr std::int32_t kLongestStartDelay = 20;

    // The introduction defaults set at start-up before the preferences file
    // is read over them.
    void SetIntroductionDefaults();
};
