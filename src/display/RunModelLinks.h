#pragma once

#include <functional>

// What the run model needs of the application shell and of the conditions
// files, as replaceable functions: the application wires them at start-up,
// tests record the calls. Until wired they do nothing (and no file is read).
struct RunModelLinks {
    // App.UpdateMenus: the menus follow the mode and the shared flags.
    static std::function<void()> UpdateMenus;
    // Shows (true, a run) or hides (false, the introduction) the Action menu,
    // the calculation-conditions item and the time-window item.
    static std::function<void(bool inRun)> ShowRunMenus;
    // App.ReadInitialConditions: asks for a conditions file and reads it;
    // true only when a file was chosen and read.
    static std::function<bool()> ReadInitialConditions;

    // The calls as the run model makes them: nothing happens while unwired.
    static void CallUpdateMenus()
    {
        if (UpdateMenus)
            UpdateMenus();
    }
    static void CallShowRunMenus(bool inRun)
    {
        if (ShowRunMenus)
            ShowRunMenus(inRun);
    }
    static bool CallReadInitialConditions() { return ReadInitialConditions && ReadInitialConditions(); }

    // Back to the unwired state.
    static void Reset();
};
