#pragma once

#include "FakeRunWindow.h"

#include "app/App.h"
#include "app/ShellSeams.h"
#include "i18n/RadudBasic.h"

#include <gtest/gtest.h>

#include <vector>

// The one application object with a fresh fake window, a test clock that
// only moves when the shell waits, and no platform service reached.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App& app = App::instance();
        app.SetRunWindow(&window);
        app.DelayToStart = 0;
        RadudBasic::instance().Langage = 0;
        RadudBasic::instance().SetLangage();
        RadudBasic::instance().CalculConditionsHaveChanged = false;
        ShellSeams::Ticks = [this] { return ticks; };
        ShellSeams::Wait = [this](int ms) {
            waits.push_back(ms);
            ticks = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) + 1u
                                              + static_cast<std::uint32_t>(ms) * 60u / 1000u);
            if (onWait)
                onWait();
        };
        ShellSeams::WakeWait = [] { };
        ShellSeams::Message = [this](const QString& text) { messages << text; };
        ShellSeams::OpenUrl = [this](const QUrl& url) {
            urls << url;
            return openSucceeds;
        };
        ShellSeams::AvailableScreenSize = [] { return QSize(1920, 1200); };
        ShellSeams::NetworkInterfaces = [] { return std::vector<ShellSeams::NetInterface>{}; };
    }

    void TearDown() override
    {
        App::instance().SetRunWindow(nullptr);
        ShellSeams::Reset();
    }

    FakeRunWindow window;
    std::int32_t ticks = 0;
    std::vector<int> waits;
    std::function<void()> onWait;
    QStringList messages;
    QList<QUrl> urls;
    bool openSucceeds = true;
};
