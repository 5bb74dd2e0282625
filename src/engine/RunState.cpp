/*
 * Gives the one shared RunState, built on its first call.
 */
#include "engine/RunState.h"

RunState& runState()
{
    static RunState state;
    return state;
}
