#pragma once

#include "ZELGUIControlsExport.h"

#include <QPushButton>

class IState;

// The look of one step in the step bar.
enum StepMarkerStates : int
{
    StepMarkerCurrentValid = 0,   // the current step, valid
    StepMarkerCurrentInvalid = 1, // the current step, invalid
    StepMarkerInactive = 2,       // a step that cannot be reached yet
    StepMarkerActiveValid = 3,    // a reachable step other than the current one, valid
    StepMarkerActiveInvalid = 4,  // a reachable step other than the current one, invalid
    StepMarkerInitial = 5         // not given a state yet
};

// One 120 x 44 marker of the step bar: the step's name on an image chosen by
// whether the step is current, reachable and valid.
class ZELGUICONTROLS_EXPORT CStepMarkerButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CStepMarkerButton(QWidget* pParent);
    ~CStepMarkerButton() override;

    // Stores the state and repaints at once.
    void SetStepMarkerState(StepMarkerStates eState);
    StepMarkerStates GetStepMarkerState() const;

    void paintEvent(QPaintEvent* pEvent) override;
    void SwitchToState(IState* pState, QPainter* pPainter, QRect rect);

private:
    int m_nStepMarkerState;
};
