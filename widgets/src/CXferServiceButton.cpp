/*
 * Paints a service button whose caption and look both follow m_eXferServiceState. paintEvent picks
 * a state object, in a pressed or a normal variant where there is one, updates the caption, and
 * lets the object paint through SwitchToState. The object lives for that one paint.
 */
#include "ZELGUIControls/CXferServiceButton.h"

#include "DeactivatedState.h"
#include "NeutralXferServiceState.h"
#include "RestartState.h"
#include "StartState.h"
#include "StopState.h"
#include "SunkenRestartState.h"
#include "SunkenStartState.h"
#include "SunkenStopState.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <memory>

void CXferServiceButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool bSunken = option.state & QStyle::State_Sunken;

    std::unique_ptr<IAbstractXferServiceState> pState;
    switch (m_eXferServiceState) {
    case XferServiceStart:
        // Setting the text while painting does not loop: QAbstractButton::setText returns early
        // when the text is unchanged, so a new caption causes at most one further paint.
        setText(QObject::tr("Start"));
        pState = bSunken ? std::make_unique<SunkenStartState>() : std::make_unique<StartState>();
        break;
    case XferServiceStop:
        setText(QObject::tr("Stop"));
        pState = bSunken ? std::make_unique<SunkenStopState>() : std::make_unique<StopState>();
        break;
    case XferServiceDeactivated:
        setText(QObject::tr("Restart"));
        // There is no pressed variant here, so bSunken has no effect.
        pState = std::make_unique<DeactivatedState>();
        break;
    case XferServiceRestart:
        // The pressed look keeps the caption as it is; the normal look sets it.
        if (bSunken) {
            pState = std::make_unique<SunkenRestartState>();
        } else {
            setText(QObject::tr("Restart"));
            pState = std::make_unique<RestartState>();
        }
        break;
    default:
        // A value outside the enumeration: a neutral look, the text left alone.
        pState = std::make_unique<NeutralXferServiceState>();
        break;
    }

    // Read after the switch, so that the state object gets the caption just set.
    pState->SetText(text());
    SwitchToState(pState.get(), &painter, rect());
    painter.end();
}

void CXferServiceButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
