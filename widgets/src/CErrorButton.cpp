#include "ZELGUIControls/CErrorButton.h"

#include "DefaultState.h"
#include "PressedState.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <memory>

CErrorButton::CErrorButton(QWidget* pParent) : QPushButton(pParent) {}

CErrorButton::~CErrorButton() = default;

void CErrorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // Only the pressed flag chooses the look; a disabled button looks as at rest.
    std::unique_ptr<IState> pState;
    if (option.state & QStyle::State_Sunken)
        pState = std::make_unique<PressedState>();
    else
        pState = std::make_unique<DefaultState>();

    SwitchToState(pState.get(), &painter, rect());
    painter.end();
}

void CErrorButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
