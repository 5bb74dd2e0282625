#pragma once

#include "controls/ControlsFixture.h"
#include "engine/DataPlanets.h"

// The numeric fields' set-up (English, a decimal point, beeps and range
// messages recorded) with a sky 40 units wide.
class DialogsTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        savedSkyWidth = dataPlanets().SkyWidth;
        dataPlanets().SkyWidth = 40.0;
    }
    void TearDown() override
    {
        dataPlanets().SkyWidth = savedSkyWidth;
        ControlsTest::TearDown();
    }

    double savedSkyWidth = 0.0;
};
