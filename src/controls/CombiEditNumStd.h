#pragma once

#include "controls/CombiEditNum.h"

class UpDownArrows;

// Caption, field and the toolkit-styled up-down arrows, with a few pixels of
// air around the arrows.
class CombiEditNumStd : public CombiEditNum {
    Q_OBJECT
public:
    explicit CombiEditNumStd(QWidget* parent = nullptr);
    UpDownArrows* ArrowUDC() const { return m_arrows; }

protected:
    bool repaintsAfterStepUp() const override { return true; }
    bool repaintsAfterStepDown() const override { return true; }
    SpinLayout layout(const SpinLayoutInput& in) const override { return LayoutUpDown(in, 3); }

private:
    UpDownArrows* m_arrows;
};
