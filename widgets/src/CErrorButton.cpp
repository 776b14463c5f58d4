#include "ZELGUIControls/CErrorButton.h"

#include "DefaultState.h"
#include "PressedState.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVariant>

#include <memory>

CErrorButton::CErrorButton(QWidget* pParent) : QPushButton(pParent)
{
    KeepRoomWhenHidden();
}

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

bool CErrorButton::event(QEvent* pEvent)
{
    // A form may give the button a size policy of its own after construction: before the button
    // is first laid out, its policy keeps the room again.
    if (pEvent->type() == QEvent::Polish)
        KeepRoomWhenHidden();
    return QPushButton::event(pEvent);
}

void CErrorButton::KeepRoomWhenHidden()
{
    // A button that stands alone in its row or column (below transfer buttons, say) may give its
    // room up: a form sets the property "keepsRoomWhenHidden" to false for it.
    const bool keep = property("keepsRoomWhenHidden") != QVariant(false);
    QSizePolicy policy = sizePolicy();
    if (policy.retainSizeWhenHidden() == keep)
        return;
    policy.setRetainSizeWhenHidden(keep);
    setSizePolicy(policy);
}

void CErrorButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect);
}
