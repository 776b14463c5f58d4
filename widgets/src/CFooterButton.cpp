/*
 * Draws a footer button that keeps one of two fixed sizes. Position requests pass through but
 * their sizes are dropped, and SetButtonSize is the call here that changes the size. Painting
 * picks a background from the enabled, pressed and checked flags, then lays the caption and an
 * optional arrow over it in one shared text colour.
 */
#include "ZELGUIControls/CFooterButton.h"

#include "ZELDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>

namespace
{
constexpr int kFooterHeight = 25;
constexpr int kNormalWidth = 79;
constexpr int kWideWidth = 121;

void ApplyFixedSize(QWidget* pButton, EFooterButtonSize size)
{
    // Fixing both dimensions sets equal minimum and maximum sizes, so a layout or a call through a
    // QWidget pointer, which bypasses the hiding functions of this class, still cannot resize the
    // button.
    pButton->setFixedHeight(kFooterHeight);
    pButton->setFixedWidth(size == FooterButtonWide ? kWideWidth : kNormalWidth);
}

void DrawArrow(QPainter* pPainter, const QPoint (&points)[3], const QColor& colour)
{
    pPainter->save();
    pPainter->setPen(colour);
    // Pen and brush share the colour, so the triangle's edge and inside merge into one solid
    // shape.
    pPainter->setBrush(colour);
    pPainter->drawPolygon(points, 3, Qt::OddEvenFill);
    pPainter->restore();
}

void DrawInnerCorners(QPainter* pPainter, const QRect& inner, const QColor& colour)
{
    pPainter->setPen(colour);
    ZELDrawing::DrawCornerPoints(pPainter, inner);
}
}

CFooterButton::CFooterButton(QWidget* parent) : QPushButton(parent)
{
    ApplyFixedSize(this, m_eSize);
}

CFooterButton::CFooterButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    ApplyFixedSize(this, m_eSize);
}

CFooterButton::~CFooterButton() = default;

void CFooterButton::SetButtonSize(EFooterButtonSize size)
{
    m_eSize = size;
    ApplyFixedSize(this, m_eSize);
}

EFooterButtonSize CFooterButton::GetButtonSize() const
{
    return m_eSize;
}

void CFooterButton::SetButtonType(EFooterButtonType type)
{
    m_eType = type;
}

EFooterButtonType CFooterButton::GetButtonType() const
{
    return m_eType;
}

void CFooterButton::setGeometry(int x, int y, int, int)
{
    // The qualified call is needed: an unqualified one would come back to this function without
    // end. The current width and height replace the ones passed in.
    QWidget::setGeometry(x, y, width(), height());
}

void CFooterButton::setGeometry(const QRect& rect)
{
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

void CFooterButton::resize(int, int) {}

void CFooterButton::resize(const QSize&) {}

void CFooterButton::setStyleSheet(const QString&) {}

void CFooterButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // A normal button of 79 by 25 gives 0..77 by 0..23 here; the backgrounds, the caption and the
    // arrows are all placed from this smaller rectangle.
    const QRect r = rect().adjusted(0, 0, -1, -1);

    QPainter painter(this);
    painter.setFont(ZELDrawing::LabelFont(QFont::Bold));

    QColor textColour;
    // Enabled is tested first, so a disabled button that is checked still gets the disabled look.
    // A checked one otherwise looks the same as a pressed one.
    if (option.state & QStyle::State_Enabled) {
        if (option.state & (QStyle::State_Sunken | QStyle::State_On))
            DrawButtonBGSunken(&painter, r);
        else
            DrawButtonBG(&painter, r);
        textColour = QColor(255, 255, 255);
    } else {
        DrawButtonBGDisabled(&painter, r);
        textColour = QColor(158, 153, 153);
    }

    painter.setPen(textColour);
    // The mnemonic flag turns an ampersand in the caption into an underline for the next letter.
    painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, option.text);

    if (m_eType == FooterButtonArrowRight)
        DrawButtonArrowRight(&painter, r, textColour);
    else if (m_eType == FooterButtonArrowLeft)
        DrawButtonArrowLeft(&painter, r, textColour);
}

void CFooterButton::DrawButtonBGFrame(QPainter* pPainter, QRect rect, QColor lineColour, QColor cornerColour)
{
    pPainter->save();
    ZELDrawing::DrawCutCornerOutline(pPainter, rect, lineColour, cornerColour);
    pPainter->restore();
}

void CFooterButton::DrawButtonBG(QPainter* pPainter, QRect rect)
{
    pPainter->save();
    DrawButtonBGFrame(pPainter, rect, QColor(2, 23, 78), QColor(62, 77, 113));
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // The gradient runs over the widget's height, 0..24, while the face fills rows 1..22, so
    // neither end colour appears quite pure.
    QLinearGradient gradient(0, 0, 0, height() - 1);
    gradient.setColorAt(0, QColor(125, 175, 231));
    gradient.setColorAt(1, QColor(11, 85, 165));
    pPainter->fillRect(inner, gradient);
    // Has to follow the fill, which would cover these four points.
    DrawInnerCorners(pPainter, inner, QColor(29, 47, 94));
    pPainter->restore();
}

void CFooterButton::DrawButtonBGSunken(QPainter* pPainter, QRect rect)
{
    pPainter->save();
    DrawButtonBGFrame(pPainter, rect, QColor(2, 23, 78), QColor(62, 77, 113));
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // The flat face takes the end colour of the normal gradient, so pressing darkens the upper
    // part most.
    pPainter->fillRect(inner, QColor(11, 85, 165));
    DrawInnerCorners(pPainter, inner, QColor(29, 47, 94));
    pPainter->restore();
}

void CFooterButton::DrawButtonBGDisabled(QPainter* pPainter, QRect rect)
{
    pPainter->save();
    // No face is filled, so what lies behind the button shows through. The restore below ends the
    // opacity before the caption is drawn.
    pPainter->setOpacity(0.8);
    DrawButtonBGFrame(pPainter, rect, QColor(161, 161, 161), QColor(171, 171, 171));
    DrawInnerCorners(pPainter, rect.adjusted(1, 1, -1, -1), QColor(163, 163, 163));
    pPainter->restore();
}

void CFooterButton::DrawButtonArrowRight(QPainter* pPainter, QRect rect, QColor colour)
{
    // Triangle of 5 columns by 9 rows pointing right: with right at 77 its base is column 64, rows
    // 8..16, and its tip column 68 on row 12. The left arrow mirrors these distances from the left
    // edge.
    const QPoint points[3] = {QPoint(rect.right() - 13, rect.top() + 8), QPoint(rect.right() - 13, rect.top() + 16),
                              QPoint(rect.right() - 9, rect.top() + 12)};
    DrawArrow(pPainter, points, colour);
}

void CFooterButton::DrawButtonArrowLeft(QPainter* pPainter, QRect rect, QColor colour)
{
    const QPoint points[3] = {QPoint(rect.left() + 13, rect.top() + 8), QPoint(rect.left() + 13, rect.top() + 16),
                              QPoint(rect.left() + 9, rect.top() + 12)};
    DrawArrow(pPainter, points, colour);
}
