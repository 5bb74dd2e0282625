#pragma once

#include "display/SkySurface.h"
#include "display/TColor.h"
#include "display/TPlanet.h"
#include "display/HeldTimeTexts.h"
#include "display/TSprite.h"
#include "engine/DataPlanets.h"
#include "engine/RunState.h"
#include "files/AppSettings.h"
#include "geometry/TEchelle.h"
#include "geometry/TPt.h"
#include "geometry/TPtDbl.h"
#include "geometry/TRect.h"
#include "geometry/TRectDbl.h"
#include "i18n/InterfaceTexts.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CIModifDlg;
class FramePacedCall;
class QTimer;

// The one main window and, with it, the state of the current run or
// introduction: the drawing surface Win with the sky and the trajectories,
// the bodies with their sprites, the step timer, the scale and the drag on
// the surface. The numbers of a run (time, step, counters, flags) live in the
// engine's RunState, reached here as Run, so that the engine and tests use
// them without any widget.
class MW : public QMainWindow, public SpriteHost, public SurfaceEvents {
    Q_OBJECT
public:
    explicit MW(QWidget* parent = nullptr);
    ~MW() override;

    // The shared main window, created hidden on first use.
    static MW& instance();
    // The shared main window when one has been made; nullptr otherwise.
    static MW* existingInstance();

    // The run state shared with the engine.
    RunState& Run;

    // The application's settings the window reads (screen factor, the
    // introduction's bodies, the sky, the shown conditions-file name): the
    // shell hands its record over at start-up; a fresh record until then.
    void UseSettings(const AppSettings& settings) { m_settings = &settings; }
    const AppSettings& Settings() const { return *m_settings; }

    std::vector<TPlanet> Planet;
    // One picture per body, kept beside Planet for whoever needs the
    // bodies' pictures without their records.
    std::vector<QImage> MixedPict;
    bool DragIsOn = false;
    std::int32_t StartDragX = 0;
    std::int32_t StartDragY = 0;
    std::int32_t SelectedPlanet = 0;
    // The fitted sky without trajectories; drawn over the backdrop it
    // erases them.
    QImage SavedBackdrop;
    // The sky, the window rectangle and the scale of the current run; absent
    // until a run is set up.
    std::optional<TRectDbl> SkyTDblRect;
    std::optional<TRect> SkyTRect;
    std::optional<TEchelle> Echelle;
    // The user's sky picture; null while none is loaded.
    QImage SkyPict;
    // The full-size pictures of a run's bodies, for rebuilding at other sizes.
    std::array<QImage, 3> PictPlanet;

    // The step hand-shake: a step is in flight between the timer's start of
    // it and its end; every set-up and Stop bumps the run counter, so a step
    // that waited on a modal box can tell its run is gone.
    bool StepInFlight = false;
    std::uint64_t RunCounter = 0;

    SkySurface* Win() const { return m_win; }
    QTimer* Timer1() const { return m_timer; }

    // Screen position of the drawing surface's top-left corner: the origin
    // from which the sprites are placed.
    std::int32_t Left() const;
    std::int32_t Top() const;

    // Sky.
    void SetBgkPicture(const QImage& picture, SkySurface& canvas);
    void SetSkyPicture();
    void DoResize();

    // Bodies.
    void NewPlanet(std::int32_t i, const QImage& picture, std::int32_t size, const TColor& style);
    void InitPlanetPictures(double zoom);
    void ResizePlanet(std::int32_t i, std::int32_t size);
    void DrawTrajectoriesOnBackDrop();
    // The same for a step of a run: the changed pixels are shown with the step.
    void HoldTrajectoriesOnBackDrop();
    // Puts body i's sprite over its position; then every body's.
    void PlaceSprite(std::int32_t i);
    void PlaceSprites();

    // Window events.
    void Event_Open();
    void Event_Moved();
    // Asked before the window closes, which happens only when the
    // application quits: the answer to closeRequested (true keeps it open;
    // false when nobody answers).
    bool Event_CancelClose(bool appQuitting);

    // The drawing surface.
    bool Win_MouseDown(std::int32_t x, std::int32_t y) override;
    void Win_MouseDrag(std::int32_t x, std::int32_t y) override;
    void Win_MouseUp(std::int32_t x, std::int32_t y) override;
    void Win_MouseMove(std::int32_t x, std::int32_t y) override;
    void Win_Activate() override;
    void Win_Resized() override;

    // One tick of Timer1: runs one step when the gate is open and no step is
    // in flight.
    void Timer1_Action();
    // Shows the latest step now: its sprite places and time window lines.
    // A run shows them at most once per screen frame, and before every
    // paint of the window.
    void ShowHeldStep();

    // The run model (its own files).
    void Avance();
    void InitCalcul();
    void SetInitialsConditions();
    void InitIndroduction();
    void CheckIfPeriodic();
    void CheckIfOutside();
    void StartLagrange();
    void StartChenciner();
    void StartCriss();
    void StartPythagore();
    void StartSolaire();
    void StartFromFile();
    void ModifyCalculConditions();
    void ResetCI();
    // The motion was changed (a body edited, new conditions): the search for
    // a periodic motion starts again from the bodies' present places, as at
    // a set-up, and the time window says so.
    void RestartPeriodSearch();
    void LaunchPlanets(bool fileWasRead);
    // Ends the step in flight, if any: whatever it still has to do belongs
    // to a run that is gone (Stop).
    void KillStep();

    // Sprites.
    std::int32_t SpriteMode() const override { return Run.Mode; }
    TSprite* SpriteOfBody(std::int32_t index) const override;
    void SpriteEditRequested(std::int32_t index) override;

signals:
    // What the window needs of the application shell, which connects these
    // at start-up. Unconnected, nothing happens.
    // A body's sprite was pressed in a run: the body editor should open.
    void bodyEditRequested(int index);
    // The menus should follow the mode and the shared flags.
    void menusNeedUpdate();
    // The run's menus are shown (true, a run) or hidden (false, the
    // introduction): the Action menu, the calculation-conditions item and the
    // time-window item.
    void runMenusShown(bool inRun);
    // A run from a conditions file was asked for: the shell asks for the file,
    // reads it and answers with LaunchPlanets(whether it was read).
    void conditionsFileWanted();
    // The window is about to close: set *keepOpen to true to refuse.
    void closeRequested(bool* keepOpen);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    TSprite* MakeSprite(std::int32_t i, const TPlanet& body);
    void RunStep();
    void IntroductionFrame();
    bool IntegrateOneStep();
    void StopAfterFailedStep();
    void WriteTimeWindow();
    // Puts the first count bodies' sprites over their positions when the
    // step is shown.
    void HoldSpritePlaces(std::size_t count);
    // Body i when it has a sprite.
    TPlanet* BodyWithSprite(std::int32_t i);
    void AskWhetherToGoOn();
    // The bodies' present places become the start the periodicity search
    // compares with.
    void StartPeriodSearchHere();
    // Stacks the time window's lines for a new run under the conditions'
    // title: a preset's name (a member of the texts) or a file's name.
    template <typename Title>
    void LayOutTimeWindow(const Title& conditionTitle);
    void StartPreset(void (DataPlanets::*preset)(RunState&), QString InterfaceTexts::*title, std::int32_t id,
                     bool dialogBeforeMenus);
    void ChangeSkyWidth(double oldWidth, const CIModifDlg& dialog);
    void EraseTrajectories();
    void BuildSkyScale(double skyWidth);
    void ApplyConditions(const CIModifDlg& dialog, double skyWidthBefore);
    std::int32_t SkyWidthPx() const;
    std::int32_t SkyHeightPx() const;
    // Which sky is wanted: the standard one, or the user's picture by its key.
    qint64 WantedSkyKey() const;

    SkySurface* m_win;
    // The sky the clean copy holds, and at what size: asked for again, it is
    // put back from the copy instead of being read and fitted anew (the
    // standard sky is read at 2880 x 1800 for each fitting).
    std::optional<qint64> m_skyShownKey;
    QSize m_skyShownSize;
    QTimer* m_timer;
    const AppSettings* m_settings;
    HeldTimeTexts m_timeTexts;
    FramePacedCall* m_stepShow;
    // The rectangles one step's trajectories changed (kept to reuse its storage).
    std::vector<QRect> m_stepChanges;
};
