#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// Small yellow warning button placed beside an input whose value is invalid;
// blue while held down. Hidden, it keeps its room in the layout, so that the input beside it
// stays where it is when the button comes or goes.
class ZELGUICONTROLS_EXPORT CErrorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CErrorButton(QWidget* pParent = nullptr);
    ~CErrorButton() override;

    void paintEvent(QPaintEvent* pEvent) override;

protected:
    bool event(QEvent* pEvent) override;

private:
    void KeepRoomWhenHidden();
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);
};
