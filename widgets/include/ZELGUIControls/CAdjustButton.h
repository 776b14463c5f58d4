#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// The library's ordinary push button: painted through one state object per
// paint (enabled, disabled, sunken or selected).
class ZELGUICONTROLS_EXPORT CAdjustButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CAdjustButton(QWidget* parent = nullptr);
    ~CAdjustButton() override;

    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);
};
