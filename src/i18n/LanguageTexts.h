#pragma once

#include <QString>

#include <vector>

// The texts one language gives to the interface. Every language table fills
// every field, in this order (the per-language files use designated
// initialisers, so the compiler holds them to it). Control captions are named
// Window_Control, a window's title Window_Title.
#define ORBIVELLE_MENU_TEXTS(X) \
    X(FichierMenu)              \
    X(SaveCIMenu)               \
    X(SavePictMenu)             \
    X(FilePrtOptions)           \
    X(EditMenu)                 \
    X(EditUndo)                 \
    X(EditCut)                  \
    X(EditCopy)                 \
    X(EditPaste)                \
    X(EditEffacer)              \
    X(EditSelectAll)            \
    X(CIMenu)                   \
    X(CILagrangeMenu)           \
    X(CIChencinerMenu)          \
    X(CICrissMenu)              \
    X(PythagoreMenu)            \
    X(SolaireMenu)              \
    X(CIFromFileMenu)           \
    X(CIModMenu)                \
    X(ToolMenu)                 \
    X(ToolGo)                   \
    X(ToolStop)                 \
    X(IntroMenu)                \
    X(AideMenu)                 \
    X(AideHelp)                 \
    X(ShowHideTimeMenu)         \
    X(AidePreferences)

// About box, preferences and help. HelpFileSuffix is the language's ending of
// the help document's name ("English.pdf").
#define ORBIVELLE_ABOUT_TEXTS(X) \
    X(AboutDlgTitle)             \
    X(STVersionText)             \
    X(STLocalIPText)             \
    X(STUpdateText)              \
    X(AboutStr)                  \
    X(PrefsDlgTitle)             \
    X(STLangageText)             \
    X(AutomaticLangage)          \
    X(EnglishLangage)            \
    X(FrenchLangage)             \
    X(GermanLangage)             \
    X(StrNbrRotations)           \
    X(StrDelay)                  \
    X(StrTrajVis)                \
    X(HelpFileSuffix)            \
    X(UnableToOpenFile)          \
    X(LookFileOnTheWeb)          \
    X(HelpFileNotOpened)         \
    X(GBScalingCaption)          \
    X(STAskLenghtText)           \
    X(MMUnits)                   \
    X(InchesUnits)               \
    X(InMMUnits)                 \
    X(InInchesUnits)             \
    X(STOrientationText)         \
    X(CBOrientationPortrait)     \
    X(CBOrientationLandscape)

// Messages, message-box buttons and file dialogs. StrNotConditionsFile says
// that a file read as conditions holds none; StrPrefsFileLeftAsIs follows
// the read error of a preferences file that could not be moved aside, and
// StrPrefsFileKeptUnread the error of one that could not be opened; neither
// file is then written over.
#define ORBIVELLE_MESSAGE_TEXTS(X) \
    X(Warning)                     \
    X(ReadFileError)               \
    X(WriteFileError)              \
    X(StrDestDoesNotExistError)    \
    X(StrFileNotFound)             \
    X(StrAccessDenied)             \
    X(StrNotEnoughMemory)          \
    X(StrFileInUse)                \
    X(StrInvalidName)              \
    X(UnKnownError)                \
    X(ReadErrorInFile)             \
    X(StrFileDontExist)            \
    X(LastWarningBeforeLiving)     \
    X(StrNoSaveWarning)            \
    X(StrSave)                     \
    X(StrNoSave)                   \
    X(StrCancel)                   \
    X(StrOk)                       \
    X(DlgSaveTitle)                \
    X(DlgReadTitle)                \
    X(DlgSavePictTitle)            \
    X(StrYes)                      \
    X(StrNo)                       \
    X(StrAbort)                    \
    X(StrRetry)                    \
    X(StrIgnore)                   \
    X(StrEditNumMax)               \
    X(StrEditNumMin)               \
    X(StrTheFile)                  \
    X(StrExist)                    \
    X(StrAskForReplace)            \
    X(StrSaveYesNoTitle)           \
    X(StrNotConditionsFile)        \
    X(StrPrefsFileLeftAsIs)        \
    X(StrPrefsFileKeptUnread)

// The run, the time window and the body dialog. StepFailedStr is the one
// message shown when a step fails and the run stops at its last valid state.
#define ORBIVELLE_RUN_TEXTS(X)   \
    X(YearStr)                   \
    X(YearsStr)                  \
    X(DayStr)                    \
    X(DaysStr)                   \
    X(StepStr)                   \
    X(PeriodeStr)                \
    X(PeriodicMotion)            \
    X(LookingForPeriodicMotion)  \
    X(AllAreOutsideStr)          \
    X(LagrangeConditions)        \
    X(ChencinerConditions)       \
    X(CrissCrossConditions)      \
    X(PythagoreConditions)       \
    X(SolarConditions)           \
    X(ArbitraryConditions)       \
    X(StrMousePos)               \
    X(StrAstroUnit)              \
    X(StrVisibleTraj)            \
    X(StrMasse)                  \
    X(StrPlanetRadius)           \
    X(StrWelcome)                \
    X(StrToStart)                \
    X(ToolsTitle)                \
    X(StrFonte)                  \
    X(StepFailedStr)

// Window titles and control captions.
#define ORBIVELLE_CONTROL_TEXTS(X)  \
    X(AboutDlg_STemailTo)           \
    X(CIWinDlg_Title)               \
    X(CIWinDlg_GBPosition)          \
    X(CIWinDlg_GBSpeed)             \
    X(CIWinDlg_CBKeepQMV)           \
    X(CIWinDlg_CombiEditNumStd1)    \
    X(CIModifDlg_Title)             \
    X(CIModifDlg_GBMethod)          \
    X(CIModifDlg_RBFixe)            \
    X(CIModifDlg_RDAdaptativ)       \
    X(CIModifDlg_STStep)            \
    X(CIModifDlg_STErreurRev)       \
    X(CIModifDlg_STStepMax)         \
    X(CIModifDlg_STSkySize)         \
    X(PrefsDlg_GBSpaceCraft)        \
    X(PrefsDlg_STLangage)           \
    X(CompteurWin_Title)            \
    X(AskPictureDlg_Title)          \
    X(AskPictureDlg_CBWithPlanets)

#define ORBIVELLE_LANGUAGE_TEXTS(X) \
    ORBIVELLE_MENU_TEXTS(X)         \
    ORBIVELLE_ABOUT_TEXTS(X)        \
    ORBIVELLE_MESSAGE_TEXTS(X)      \
    ORBIVELLE_RUN_TEXTS(X)          \
    ORBIVELLE_CONTROL_TEXTS(X)

struct LanguageTexts {
#define ORBIVELLE_DECLARE_TEXT(name) QString name;
    ORBIVELLE_LANGUAGE_TEXTS(ORBIVELLE_DECLARE_TEXT)
#undef ORBIVELLE_DECLARE_TEXT
};

// One field of the table by name, so that a check can walk all of them.
struct LanguageTextField {
    const char* name;
    QString LanguageTexts::*member;
};
const std::vector<LanguageTextField>& languageTextFields();

// The compiled-in tables: 0 English, 1 French, 2 German.
const LanguageTexts& englishTexts();
const LanguageTexts& frenchTexts();
const LanguageTexts& germanTexts();

// The table of a language index; nullptr outside 0 to 2.
const LanguageTexts* languageTextsFor(int langage);
