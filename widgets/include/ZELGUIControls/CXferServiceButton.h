#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// What the transfer service button offers.
enum XferServiceStates : int
{
    XferServiceStart = 0,       // green, white bold "Start"
    XferServiceStop = 1,        // red, white bold "Stop"
    XferServiceDeactivated = 2, // grey outline, grey "Restart"
    XferServiceRestart = 3      // light grey, black "Restart"
};

// Start, stop or restart button of the automatic transfer service. The owner
// sets the service state; the button paints it.
class ZELGUICONTROLS_EXPORT CXferServiceButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CXferServiceButton(QWidget* pParent = nullptr)
        : QPushButton(pParent), m_eXferServiceState(XferServiceStart)
    {}
    ~CXferServiceButton() override {}

    XferServiceStates GetXferServiceState() const { return m_eXferServiceState; }
    // Stores the state and repaints at once.
    void SetXferServiceState(XferServiceStates eState)
    {
        m_eXferServiceState = eState;
        repaint();
    }

    void paintEvent(QPaintEvent* pEvent) override;
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);

private:
    XferServiceStates m_eXferServiceState;
};
