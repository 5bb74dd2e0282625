/*
 * Sets the application up at its open event. Fixed defaults come first, then the saved preferences
 * over them. After that come the derived values, the sky, the printer, the network interfaces and
 * the updater, and last the introduction with both step-loop gates open. Also gives the version
 * strings and a screen size factor.
 */
#include "app/App.h"

#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"
#include "app/RunWindow.h"
#include "app/ShellSeams.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"

#include <QDir>
#include <QStandardPaths>

#include <cmath>

QString App::VersionNumber()
{
    return QStringLiteral("%1.%2.%3")
        .arg(ORBIVELLE_VERSION_MAJOR)
        .arg(ORBIVELLE_VERSION_MINOR)
        .arg(ORBIVELLE_VERSION_PATCH);
}

QString App::TitleText()
{
    return QStringLiteral("Orbivelle  Version %1 (Build %2)").arg(VersionNumber()).arg(ORBIVELLE_BUILD_NUMBER);
}

double App::ScreenFactorFor(std::int64_t width, std::int64_t height)
{
    // An empty or missing screen gives 1. Otherwise the diagonal is compared with that of a 1920 x
    // 1200 screen: 1920 x 1200 gives 1.0, and 3840 x 2400 gives 2.0.
    if (width <= 0 || height <= 0)
        return 1.0;
    // 5126400 = 1920 * 1920 + 1200 * 1200.
    return std::sqrt(static_cast<double>(width * width + height * height)) / std::sqrt(5126400.0);
}

namespace {

QString EnsureFolder(const QString& path)
{
    // The path is returned whether or not mkpath could make it.
    QDir().mkpath(path);
    return path;
}

} // namespace

void App::SetStartUpDefaults()
{
    RadudBasic& radud = RadudBasic::instance();
    PrefVersion = 8;
    DelayToStart = 0;
    OpenRecentModule_200::instance().InitRecents();
    SkyBackgroundIsStandard = true;
    PreferencesFileName = QStringLiteral("MacPrefsOrbivelle.txt");
    // Language 0 is applied first; the automatic choice replaces it once the folders are set.
    radud.Langage = 0;
    radud.SetLangage();

    // "Inits" and "Pictures" live in the user's data folder: the program's
    // own folder is not writable.
    const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    AppFolderCI = EnsureFolder(dataRoot + QStringLiteral("/Inits"));
    AppFolderPictures = EnsureFolder(dataRoot + QStringLiteral("/Pictures"));
    PrefsFolder = EnsureFolder(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vantorelle"));
    radud.PrefsAreOpen = false;
    PrefFile = PrefsFolder + QLatin1Char('/') + PreferencesFileName;

    DefaultLength = 135.0;
    Longueur = DefaultLength;
    Unit = 0;
    Orientation = 1;
    radud.Langage = AutoLangModule::instance().GetAutomaticLangage();
    radud.SetLangage();
    SparkleModule::instance().CheckAtStart = false;
    SetIntroductionDefaults();
    PreferencesFileInUse = false;
    m_preferencesFileKept = false;
}

void App::Event_Open()
{
    RadudBasic& radud = RadudBasic::instance();
    const QString title = TitleText();
    if (m_runWindow)
        m_runWindow->ShowFullScreen();
    SetStartUpDefaults();

    // Read after the defaults, so every saved value overrides its default; Scale and the language
    // are then applied from what it left.
    ReadPreferences();
    Scale = Longueur / 500;
    radud.SetLangage();
    LoadSkyPicture();
    DefaultPrinter();
    GetNetworkInterface();
    if (m_runWindow)
        m_runWindow->SetTitle(title);
    radud.CalculConditionsHaveChanged = false;
    SparkleModule::instance().InitSparkle();
    UpdateMenus();

    const QSize screen = ShellSeams::AvailableScreenSize();
    ScreenFactor = ScreenFactorFor(screen.width(), screen.height());

    // Without a run window the set-up stops here, after the settings are loaded and the menus
    // updated.
    if (!m_runWindow)
        return;
    // The sky goes onto the surface before the introduction's first frame,
    // whichever sky the preferences chose.
    m_runWindow->SetSkyPicture();
    m_runWindow->InitIndroduction();
    // Both gates open, so the step loop runs the introduction right away.
    m_runWindow->SetTimerEnabled(true);
    m_runWindow->SetTimerMayGo(true);
}
