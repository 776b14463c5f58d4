/*
 * Paints the button by building, at each paint, the state object that matches the style flags,
 * handing it the text and letting it draw; no state object is kept between paints.
 */
#include "ZELGUIControls/CAdjustButton.h"

#include "DisabledState.h"
#include "EnabledState.h"
#include "SelectedState.h"
#include "SunkenState.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <memory>

CAdjustButton::CAdjustButton(QWidget* parent) : QPushButton(parent) {}

CAdjustButton::~CAdjustButton() = default;

void CAdjustButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyle::State flags = option.state;
    const QRect r = rect();

    std::unique_ptr<IAbstractAdjustState> pState;
    // The order decides when flags combine: a disabled button looks disabled even while pressed,
    // and pressed wins over selected.
    if (!(flags & QStyle::State_Enabled))
        pState = std::make_unique<DisabledState>();
    else if (flags & QStyle::State_Sunken)
        pState = std::make_unique<SunkenState>();
    else if (flags & QStyle::State_Selected)
        pState = std::make_unique<SelectedState>();
    else
        pState = std::make_unique<EnabledState>();

    pState->SetText(text());
    SwitchToState(pState.get(), &painter, r);
    painter.end();
}

void CAdjustButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
