#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// Light grey push button for actions inside a page, painted through one state
// object per paint (enabled, disabled or sunken).
class ZELGUICONTROLS_EXPORT CZELActionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CZELActionButton(QWidget* parent = nullptr);
    ~CZELActionButton() override;

    void paintEvent(QPaintEvent* pEvent) override;
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);
};
