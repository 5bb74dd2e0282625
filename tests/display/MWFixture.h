#pragma once

#include "app/App.h"
#include "display/MW.h"
#include "engine/DataPlanets.h"
#include "i18n/RadudBasic.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>

// A fresh, shown main window of a known size over a clean run state, with the
// standard sky and a screen factor of 1.
class MWFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        runState() = RunState{};
        radud().PlanetsAreHiden = false;
        App::instance().SkyBackgroundIsStandard = true;
        App::instance().ScreenFactor = 1.0;
        dataPlanets().Radius = {1.0, 1.0, 1.0};
        mw = std::make_unique<MW>();
        mw->UseSettings(App::instance());
        mw->resize(800, 600);
        mw->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        mw.reset();
        flushDeletes();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<MW> mw;
};
