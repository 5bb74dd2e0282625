/*
 * Defines the three links, empty until the application assigns them; Reset empties them again.
 */
#include "display/RunModelLinks.h"

std::function<void()> RunModelLinks::UpdateMenus;
std::function<void(bool)> RunModelLinks::ShowRunMenus;
std::function<bool()> RunModelLinks::ReadInitialConditions;

void RunModelLinks::Reset()
{
    UpdateMenus = nullptr;
    ShowRunMenus = nullptr;
    ReadInitialConditions = nullptr;
}
