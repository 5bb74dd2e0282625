#include "display/MW.h"

// The step of a run and of the introduction belongs to the run model; until
// it is in place a tick does nothing.
void MW::Avance() {}
