/*
 * Declares the composite built with ArrowUD, laid out by LayoutUpDown with 0 where the standard
 * composite passes 3.
 */
#pragma once

#include "controls/CombiEditNum.h"

class ArrowUD;

// Caption, field and the program's own up-down arrow pair.
class CombiEditNumUD : public CombiEditNum {
    Q_OBJECT
public:
    explicit CombiEditNumUD(QWidget* parent = nullptr);
    ArrowUD* ArrowUDC() const { return m_arrows; }

protected:
    bool repaintsAfterStepUp() const override { return false; }
    // Only a step down asks for a repaint.
    bool repaintsAfterStepDown() const override { return true; }
    SpinLayout layout(const SpinLayoutInput& in) const override { return LayoutUpDown(in, 0); }

private:
    ArrowUD* m_arrows;
};
