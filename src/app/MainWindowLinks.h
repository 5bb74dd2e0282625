#pragma once

#include "files/ConditionsRecord.h"
#include "files/PictureExport.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

// What the conditions files, the picture export and the preferences dialog
// need of the main window and its run. The main window fills these when it is made (tests fill their
// own); a link left empty does nothing and yields nothing.
struct MainWindowLinks {
    // The trajectory style of body 0 to 2 of the current bodies.
    std::function<ConditionsTrajectory(int body)> Trajectory;
    // Gives a current body a style read from a file; a style without
    // Visible keeps the body's own visibility.
    std::function<void(int body, const ConditionsTrajectory& style)> SetTrajectory;
    // Step timer off, no new step may start, time window hidden.
    std::function<void()> HoldSteps;
    // Sets a run up from the loaded settings when ok; nothing otherwise.
    std::function<void(bool ok)> LaunchPlanets;
    // The canvas: its size, its backdrop (sky and trajectories) and the
    // bodies shown on it, in drawing order.
    std::function<QSize()> CanvasSize;
    std::function<QImage()> Backdrop;
    std::function<std::vector<ExportBody>()> Bodies;
    // The user's sky picture the main window keeps. Replacing it draws
    // nothing: the window shows it when it next draws its sky from it.
    std::function<QImage()> SkyPict;
    std::function<void(const QImage& picture)> SetSkyPict;
};

MainWindowLinks& mainWindowLinks();

// What the canvas shows now, through the links (empty without them).
ExportScene CanvasScene();
