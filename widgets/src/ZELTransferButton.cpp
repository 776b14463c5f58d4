/*
 * Paints a button through short-lived state objects. Each paint event reads the style option's
 * flags, chooses a state and its image string, and lets the state do the drawing, so no button
 * state is kept between paints except the last image chosen.
 */
#include "ZELGUIControls/ZELTransferButton.h"

#include "DefaultTransferButtonState.h"
#include "EnabledTransferButtonState.h"
#include "PressedTransferButtonState.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <memory>

ZELTransferButton::ZELTransferButton(QWidget* pParent) : QPushButton(pParent) {}

ZELTransferButton::~ZELTransferButton() = default;

void ZELTransferButton::setTransferButtonImage(QString strEnabledImage, QString strDisabledImage)
{
    m_strEnabledImage = std::move(strEnabledImage);
    m_strDisabledImage = std::move(strDisabledImage);
}

void ZELTransferButton::setStyleSheet(const QString&) {}

void ZELTransferButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    std::unique_ptr<IState> pState;
    // Tested before State_Enabled, because a pressed button is normally enabled too and would
    // otherwise never look pressed.
    if (option.state & QStyle::State_Sunken) {
        pState = std::make_unique<PressedTransferButtonState>();
        m_strCurrentImage = m_strEnabledImage;
    } else if (option.state & QStyle::State_Enabled) {
        pState = std::make_unique<EnabledTransferButtonState>();
        m_strCurrentImage = m_strEnabledImage;
    } else {
        pState = std::make_unique<DefaultTransferButtonState>();
        m_strCurrentImage = m_strDisabledImage;
    }

    // The state reads m_strCurrentImage through SwitchToState, so the image must be chosen first.
    // pState keeps ownership; the state lives until this event ends.
    SwitchToState(pState.get(), &painter, rect());
    painter.end();
}

void ZELTransferButton::SwitchToState(IState* pState, QPainter* pPainter, QRect rect)
{
    pState->Paint(pPainter, rect, m_strCurrentImage);
}
