#pragma once

#include "controls/CombiEditNum.h"

class ArrowLR;

// Caption, field and a left-right arrow pair: the right arrow steps up.
class CombiEditNumLR : public CombiEditNum {
    Q_OBJECT
public:
    explicit CombiEditNumLR(QWidget* parent = nullptr);
    ArrowLR* ArrowLRC() const { return m_arrows; }

protected:
    bool repaintsAfterStepUp() const override { return false; }
    bool repaintsAfterStepDown() const override { return false; }
    SpinLayout layout(const SpinLayoutInput& in) const override { return LayoutLeftRight(in); }

private:
    ArrowLR* m_arrows;
};
