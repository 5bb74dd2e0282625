#pragma once

#include "controls/NumericFieldFeedback.h"
#include "i18n/RadudBasic.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

// Records beeps and range messages instead of sounding and showing them, in
// English with a decimal point.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        radud().Langage = 0;
        radud().SetLangage();
        numericFieldFeedback().beep = [this] { ++beeps; };
        numericFieldFeedback().showMessage = [this](QWidget*, const QString& m) {
            messages << m;
        };
    }
    void TearDown() override
    {
        numericFieldFeedback() = DefaultNumericFieldFeedback();
        QLocale::setDefault(QLocale::c());
        radud().Langage = 0;
        radud().SetLangage();
    }

    int beeps = 0;
    QStringList messages;
};
