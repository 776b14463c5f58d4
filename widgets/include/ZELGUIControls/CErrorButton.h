#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// Small yellow warning button placed beside an input whose value is invalid;
// blue while held down.
class ZELGUICONTROLS_EXPORT CErrorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CErrorButton(QWidget* pParent = nullptr);
    ~CErrorButton() override;

    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);
};
