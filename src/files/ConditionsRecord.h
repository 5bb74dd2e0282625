#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One trajectory style as a conditions file holds it.
struct ConditionsTrajectory {
    QColor AColor = QColor(0, 0, 0);
    std::int32_t PenSize = 1;
    // Older files do not carry it: the body keeps its own.
    std::optional<bool> Visible;
};

// What a conditions-of-calculation file holds: the calculation settings, the
// initial state and the three bodies' trajectory styles. Read into a record
// of its own and checked whole before anything of the program changes.
struct ConditionsRecord {
    QString ConditionsStr;                 // title of the conditions
    std::array<double, 12> xInit{};        // x, y of bodies 0-2, then vx, vy of bodies 0-2
    std::int32_t ParametersID = 0;
    double PasInitial = 0.0;
    std::optional<double> PasMax;          // absent from version-0 files
    double SkyWidth = 0.0;
    std::int32_t ConditionsID = 0;
    std::int32_t MethodeDeCalcul = 0;
    std::array<ConditionsTrajectory, 3> Traj{};
    std::optional<std::array<double, 3>> Radius; // absent from version-0 files
    std::optional<std::array<double, 3>> Masse;  // absent from version-0 files
};

// Why a record cannot be used, or empty when it can: every number finite,
// the steps, the largest step and the sky width above 0, the method 0 or 1,
// masses not negative, radii above 0. Values a file does not carry are not
// checked here; the settings they come from are.
std::optional<QString> ConditionsRecordFault(const ConditionsRecord& record);

// The same rules one value at a time, for values that reach the run by
// another road (the body editor), so that such a run can always be saved
// and opened again.
bool ConditionsNumberAccepted(double value);  // a position or velocity: finite
bool ConditionsMassAccepted(double value);    // finite and not negative
bool ConditionsRadiusAccepted(double value);  // finite and above 0
