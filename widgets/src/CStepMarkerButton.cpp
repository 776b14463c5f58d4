/*
 * A push button that draws itself as a step marker through interchangeable state objects.
 * SetStepMarkerState stores a value and repaints; paintEvent maps that value to a state object,
 * gives it the button's text and lets it paint through SwitchToState. The objects live for one
 * paint, so nothing in them carries over to the next.
 */
#include "ZELGUIControls/CStepMarkerButton.h"

#include "StepMarkerActiveInValidState.h"
#include "StepMarkerActiveValidState.h"
#include "StepMarkerCurrentInvalidState.h"
#include "StepMarkerCurrentValidState.h"
#include "StepMarkerInactiveState.h"
#include "StepMarkerNeutralState.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <memory>

CStepMarkerButton::CStepMarkerButton(QWidget* pParent) : QPushButton(pParent), m_nStepMarkerState(StepMarkerInitial) {}

CStepMarkerButton::~CStepMarkerButton() = default;

void CStepMarkerButton::SetStepMarkerState(StepMarkerStates eState)
{
    // Stored before repaint(), because that call runs paintEvent immediately and the switch there
    // reads this value.
    m_nStepMarkerState = eState;
    repaint();
}

StepMarkerStates CStepMarkerButton::GetStepMarkerState() const
{
    return StepMarkerStates(m_nStepMarkerState);
}

void CStepMarkerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect r = rect();
    painter.setPen(QColor());
    painter.setBrush(QBrush(QColor()));

    std::unique_ptr<IAbstractStepMarkerState> pState;
    switch (m_nStepMarkerState) {
    case StepMarkerCurrentValid: pState = std::make_unique<StepMarkerCurrentValidState>(); break;
    case StepMarkerCurrentInvalid: pState = std::make_unique<StepMarkerCurrentInvalidState>(); break;
    case StepMarkerInactive: pState = std::make_unique<StepMarkerInactiveState>(); break;
    case StepMarkerActiveValid: pState = std::make_unique<StepMarkerActiveValidState>(); break;
    case StepMarkerActiveInvalid: pState = std::make_unique<StepMarkerActiveInValidState>(); break;
    // StepMarkerInitial, the value set by the constructor, has no case of its own and ends up
    // here.
    default:
        // Not given a state yet (or an unknown one): a plain neutral face.
        pState = std::make_unique<StepMarkerNeutralState>();
        break;
    }

    // The text must be set before SwitchToState, since painting happens inside that call.
    pState->SetText(text());
    SwitchToState(pState.get(), &painter, r);
    painter.end();
}

// Works through the IState interface, so a new look needs a class and a case in paintEvent but no
// change here. The pointer is borrowed; paintEvent keeps ownership.
void CStepMarkerButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
