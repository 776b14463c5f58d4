/*
 * Gives radio buttons a Fusion-based style that shows the label in bold while the button is
 * checked or pressed. All buttons use one style object from Shared(). Its drawPrimitive notes the
 * state in m_bEmphasis and its drawItemText reads it, so the indicator must be drawn before the
 * label, as Qt's radio button drawing does.
 */
#include "ZELGUIControls/CRadioButton.h"

#include "ZELDrawing.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

CRadioButton::CRadioButtonStyle::CRadioButtonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_bEmphasis(true)
{}

CRadioButton::CRadioButtonStyle::~CRadioButtonStyle() = default;

CRadioButton::CRadioButtonStyle* CRadioButton::CRadioButtonStyle::Shared()
{
    // The application object owns the style and deletes it on its own destruction. The QPointer
    // then turns null, so a later call builds a new style instead of returning a dangling pointer.
    static QPointer<CRadioButtonStyle> s_pShared;
    if (!s_pShared) {
        s_pShared = new CRadioButtonStyle;
        s_pShared->setParent(QCoreApplication::instance());
    }
    return s_pShared;
}

void CRadioButton::CRadioButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                                    QPainter* pPainter, const QWidget* pWidget) const
{
    // Overwritten by each primitive drawn, for whichever button is being painted; a null option
    // counts as not emphasised.
    m_bEmphasis = pOption && (pOption->state & (State_Sunken | State_On));
    QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
}

void CRadioButton::CRadioButtonStyle::drawItemText(QPainter* pPainter, const QRect& rect, int nFlags,
                                                   const QPalette& palette, bool bEnabled, const QString& strText,
                                                   QPalette::ColorRole textRole) const
{
    QFont font = ZELDrawing::LabelFont();
    if (m_bEmphasis) {
        font.setWeight(QFont::Bold);
        pPainter->setFont(font);
        // This branch bypasses the base class, so the text takes the pen already set on the
        // painter, not a palette colour.
        pPainter->drawText(rect, nFlags, strText);
        return;
    }
    pPainter->setFont(font);
    QProxyStyle::drawItemText(pPainter, rect, nFlags, palette, bEnabled, strText, textRole);
}

CRadioButton::CRadioButton(QWidget* pParent) : QRadioButton(pParent)
{
    // setStyle() does not take ownership, which is why one object can serve many buttons.
    setStyle(CRadioButtonStyle::Shared());
}

CRadioButton::~CRadioButton() = default;

void CRadioButton::setStyleSheet(const QString&) {}
