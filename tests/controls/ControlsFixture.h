#pragma once

#include "controls/NumericFieldFeedback.h"
#include "i18n/RadudBasic.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

// Records beeps and range messages (with the field each is about) instead of
// sounding and showing them, in English with a decimal point.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetLanguage(0);
        numericFieldFeedback().beep = [this] { ++beeps; };
        numericFieldFeedback().showMessage = [this](QWidget* field, const QString& m) {
            messages << m;
            messageFields << field;
        };
    }
    void TearDown() override
    {
        numericFieldFeedback() = DefaultNumericFieldFeedback();
        QLocale::setDefault(QLocale::c());
        SetLanguage(0);
    }

    static void SetLanguage(int langage)
    {
        radud().Langage = langage;
        radud().SetLangage();
    }

    int beeps = 0;
    QStringList messages;
    QList<QWidget*> messageFields;
};
