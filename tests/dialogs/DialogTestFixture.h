/*
 * DialogTest gives each test English (United States) as the default locale and language 0. It
 * replaces the numeric fields' beep and range-message hooks, so each message and its field are
 * recorded in order. TearDown restores the default feedback, the C locale and language 0.
 */
#pragma once

#include "controls/NumericFieldFeedback.h"
#include "i18n/RadudBasic.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

// English with a decimal point; the numeric fields' range messages and
// beeps are recorded instead of shown.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetLanguage(0);
        numericFieldFeedback().beep = [] { };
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

    QStringList messages;
    QList<QWidget*> messageFields;
};
