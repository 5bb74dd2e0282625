/*
 * Moves conditions between the running state (dataPlanets, runState and the window's trajectories)
 * and conditions files, and exports the canvas picture as a JPEG. On a save, CurrentConditions
 * builds a ConditionsRecord and WriteConditionsFile writes it. On a load, LoadCI reads and checks
 * the file, and only a sound one reaches ApplyConditions; the recent list and the preferences file
 * are then updated. Failures are reported through userMessages with the current language's texts.
 */
#include "app/App.h"
#include "app/FileDialogs.h"
#include "app/RunWindow.h"
#include "display/UserMessages.h"
#include "engine/DataPlanets.h"
#include "engine/RunState.h"
#include "files/ConditionsFile.h"
#include "files/FileErrorText.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The fields the running conditions and a conditions file hold alike, copied
// either way.
template <typename From, typename To>
void CopyPlainFields(const From& from, To& to)
{
    // Works in both directions, DataPlanets to ConditionsRecord and back, so each field must exist
    // under the same name in both types.
    to.ParametersID = from.ParametersID;
    to.PasInitial = from.PasInitial;
    to.SkyWidth = from.SkyWidth;
    to.ConditionsID = from.ConditionsID;
    to.MethodeDeCalcul = from.MethodeDeCalcul;
}

ConditionsRecord CurrentConditions(const RunWindow* window)
{
    const DataPlanets& data = dataPlanets();
    ConditionsRecord r;
    r.ConditionsStr = QString::fromStdString(data.ConditionsStr);
    // Copies only as many values as the record holds, taken from the start of data.xInit.
    std::copy_n(data.xInit.begin(), r.xInit.size(), r.xInit.begin());
    CopyPlainFields(data, r);
    r.PasMax = data.PasMax;
    // Without a window the record keeps its default trajectories. Each trajectory is forced
    // visible, so a saved file shows all three.
    for (int k = 0; k < 3; ++k) {
        if (window)
            r.Traj[k] = window->Trajectory(k);
        if (!r.Traj[k].Visible)
            r.Traj[k].Visible = true;
    }
    // Radius and Masse are always written, but ApplyConditions treats them as optional on a read.
    r.Radius = std::array<double, 3>{data.Radius[0], data.Radius[1], data.Radius[2]};
    r.Masse = std::array<double, 3>{data.Masse[0], data.Masse[1], data.Masse[2]};
    return r;
}

// What a file does not carry keeps the value it had.
void ApplyConditions(const ConditionsRecord& r, RunWindow* window)
{
    DataPlanets& data = dataPlanets();
    data.ConditionsStr = r.ConditionsStr.toStdString();
    std::copy(r.xInit.begin(), r.xInit.end(), data.xInit.begin());
    CopyPlainFields(r, data);
    // The run's current step is reset to the file's initial step.
    runState().Pas = r.PasInitial;
    // PasMax, Radius and Masse are applied only when the file carries them; otherwise the current
    // values stand.
    if (r.PasMax)
        data.PasMax = *r.PasMax;
    for (int k = 0; k < 3; ++k) {
        if (window)
            window->SetTrajectory(k, r.Traj[k]);
    }
    if (r.Radius)
        std::copy(r.Radius->begin(), r.Radius->end(), data.Radius.begin());
    if (r.Masse)
        std::copy(r.Masse->begin(), r.Masse->end(), data.Masse.begin());
}

QString DisplayNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString WarningTitle()
{
    return radud().texts().Warning + QStringLiteral(" !");
}

} // namespace

void App::WriteInitialConditions()
{
    // Suggests "Inits" plus a time stamp in the conditions folder. An empty path means the dialog
    // was cancelled, and nothing is written.
    const QString path = fileDialogs().saveFile(
        AppFolderCI, radud().texts().DlgSaveTitle,
        QStringLiteral("Inits") + RadudBasic::GetTimeStamp() + QStringLiteral(".txt"), QString());
    if (path.isEmpty())
        return;
    const TextFileWrite write = WriteConditionsFile(path, CurrentConditions(m_runWindow));
    if (!write.ok) {
        // Access denied names the folder the file was to go into.
        userMessages().warning(WarningTitle(),
                               FileErrorMessage(DisplayNameOf(path), write.errorCode,
                                                radud().texts(), QFileInfo(path).absolutePath()));
        return;
    }
    // The file may be the first in the conditions folder: "From file..."
    // has something to offer now.
    UpdateMenus();
}

// The checks run in order: an empty path or a missing file gives false silently; a readable file
// that is not a conditions file gets a plain message; any other failure gets a warning naming the
// file. State changes only after all checks pass.
bool App::LoadCI(const QString& path)
{
    if (path.isEmpty())
        return false;
    const ConditionsFileRead read = ReadConditionsFile(path);
    if (read.file == TextFileRead::Status::Missing)
        return false;
    if (read.file == TextFileRead::Status::Ok
        && read.parse.status == ConditionsParse::Status::NotConditions) {
        userMessages().message(radud().texts().StrNotConditionsFile);
        return false;
    }
    if (!read.Ok()) {
        userMessages().warning(WarningTitle(),
                               radud().texts().ReadErrorInFile + DisplayNameOf(path));
        return false;
    }
    CondFileName = ConditionsShownName(path);
    ApplyConditions(read.parse.record, m_runWindow);
    // The file is recorded by its absolute path, and the rewrite that follows saves the new recent
    // list.
    OpenRecentModule_200::instance().AddRecent(QFileInfo(path).absoluteFilePath());
    WritePreferences();
    return true;
}

bool App::ReadInitialConditions()
{
    // A cancelled dialog gives an empty path, which LoadCI turns into false.
    return LoadCI(fileDialogs().openFile(AppFolderCI, radud().texts().DlgReadTitle));
}

bool App::ReadThisFile(const QString& path)
{
    if (m_runWindow) {
        // Steps held: timer off, no new step, time window hidden.
        m_runWindow->SetTimerEnabled(false);
        m_runWindow->SetTimerMayGo(false);
        m_runWindow->SetTimeWindowVisible(false);
    }
    // LaunchPlanets is told whether the load succeeded. A file that is gone is instead dropped
    // from the recents, the preferences are saved and the user is told its name.
    if (QFileInfo::exists(path)) {
        const bool ok = LoadCI(path);
        if (m_runWindow)
            m_runWindow->LaunchPlanets(ok);
        return ok;
    }
    OpenRecentModule_200::instance().DeleteRecent(path);
    WritePreferences();
    userMessages().message(radud().texts().StrFileNotFound + QStringLiteral(" (")
                           + DisplayNameOf(path) + QStringLiteral(")."));
    return false;
}

ExportScene App::CanvasScene() const
{
    // Without a main window the scene is empty.
    return m_runWindow ? m_runWindow->Scene() : ExportScene();
}

QImage App::CreateImage() const
{
    return ComposeExportImage(CanvasScene(), WithPicture);
}

bool App::MySaveImageJPG(const QString& path, const QImage& picture)
{
    if (path.isEmpty())
        return false;
    // The return is inverted: true only for a failed write, which has been reported; false for
    // success or an empty path.
    if (WriteJpegFile(path, picture).ok)
        return false;
    userMessages().message(radud().texts().WriteFileError + QStringLiteral("(")
                           + DisplayNameOf(path) + QStringLiteral(")"));
    return true;
}

void App::SavePictureToChosenFile()
{
    // The image is composed only once a path is chosen, and it is kept in Image after the write.
    const QString path = fileDialogs().saveFile(
        QString(), radud().texts().DlgSavePictTitle, QStringLiteral("SkyOrbivelle.jpg"),
        QStringLiteral("image/jpeg (*.jfif *.jpe *.jpeg *.jpg)"));
    if (path.isEmpty())
        return;
    Image = CreateImage();
    MySaveImageJPG(path, Image);
}
