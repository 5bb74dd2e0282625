#pragma once

#include "FakeRunWindow.h"
#include "support/RecordingMessages.h"
#include "support/SavedMenuBar.h"

#include "app/App.h"
#include "app/ShellSeams.h"
#include "i18n/RadudBasic.h"

#include <gtest/gtest.h>

#include <vector>

// The one application object with a fresh fake window, a test clock that
// only moves when the shell waits, no platform service reached, and the
// menu bar's items as the test found them once it ends.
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

    // First member, so the bar is put back after everything else is gone.
    SavedMenuBar savedMenuBar;
    FakeRunWindow window;
    std::int32_t ticks = 0;
    std::vector<int> waits;
    std::function<void()> onWait;
    // Texts of the message boxes shown, in order.
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& shown : recorder.shown)
            texts << shown.text;
        return texts;
    }

    RecordingMessages recorder;
    QList<QUrl> urls;
    bool openSucceeds = true;
};
