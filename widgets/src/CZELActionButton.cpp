/*
 * A push button drawn by one of three state objects, chosen afresh on each paint from the option
 * that initStyleOption fills. The chosen object gets the text first and then paints through
 * SwitchToState.
 */
#include "ZELGUIControls/CZELActionButton.h"

#include "DisabledActionButtonState.h"
#include "EnabledActionButtonState.h"
#include "SunkenActionButtonState.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <memory>

CZELActionButton::CZELActionButton(QWidget* parent) : QPushButton(parent) {}

CZELActionButton::~CZELActionButton() = default;

void CZELActionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect r = rect();

    std::unique_ptr<IAbstractActionState> pState;
    // Disabled is tested before pressed, so a button that is both takes the disabled look.
    if (!(option.state & QStyle::State_Enabled))
        pState = std::make_unique<DisabledActionButtonState>();
    else if (option.state & QStyle::State_Sunken)
        pState = std::make_unique<SunkenActionButtonState>();
    else
        pState = std::make_unique<EnabledActionButtonState>();

    pState->SetText(text());
    SwitchToState(pState.get(), &painter, r);
    painter.end();
}

void CZELActionButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
