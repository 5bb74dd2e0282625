#pragma once

#include "controls/CEditNum.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// What a dialog shows after its OK was pressed over a value it must refuse:
// the window still open, the field holding the focus, its whole text
// selected, ready to be typed over.
struct OkRefusal {
    bool stayedOpen = false;
    bool onTheField = false;
    bool wholeTextSelected = false;

    ::testing::AssertionResult Holds() const
    {
        if (stayedOpen && onTheField && wholeTextSelected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "window open " << stayedOpen << ", focus on the field "
                                             << onTheField << ", its text selected " << wholeTextSelected;
    }
};

// Presses OK and looks at the window and the field as the user would.
inline OkRefusal PressOkOver(QWidget& window, QAbstractButton& ok, const CEditNum& field)
{
    QTest::mouseClick(&ok, Qt::LeftButton);
    const QLineEdit* text = field.EF();
    return {window.isVisible(), window.focusWidget() == text,
            !text->text().isEmpty() && text->selectedText() == text->text()};
}
