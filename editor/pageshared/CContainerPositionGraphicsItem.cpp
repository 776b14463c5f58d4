/*
 * Draws one rack position as a circle centred on the item's origin, with its texts on top. The
 * setters store what is shown, and paint() then asks the picker for outline, fill and text colours
 * by state and content, choosing the normal or the selected half of the set. A position that is
 * not selectable gets fixed disabled colours instead. SetDiameter() also settles the font size, so
 * paint() measures no text.
 */
#include "CContainerPositionGraphicsItem.h"

#include "CColorPicker.h"

#include "platform/klog/KSoftCheck.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace AcsEditor
{
namespace
{
constexpr int kOutlineWidth = 1;
constexpr int kSmallestFontSize = 4;
constexpr int kLargestFontSize = 48;
// Text colour of positions that cannot be selected.
const QColor kDisabledTextColor(140, 144, 147);

QPen PositionPen(const QColor& color)
{
    return QPen(QBrush(color), kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QSize WidestContentSize(int pointSize)
{
    // This sample text alone decides the font size, not the item's own texts, so positions of one
    // diameter share one size.
    return QFontMetrics(CContainerPositionGraphicsItem::TextFont(pointSize))
        .size(Qt::TextSingleLine, QStringLiteral("EC+"));
}

int MeasureFontSize(const QSize& box)
{
    int size = kSmallestFontSize;
    QSize text = WidestContentSize(size);
    // 0 means that not even the smallest size fits; paint() then leaves the texts out.
    if (text.width() > box.width() || text.height() > box.height())
        return 0;
    // Stops at the first size whose text reaches the box's width or height, or at 48 points.
    while (box.width() > text.width() && box.height() > text.height() && size < kLargestFontSize) {
        ++size;
        text = WidestContentSize(size);
    }
    return size;
}
} // namespace

CContainerPositionGraphicsItem::CContainerPositionGraphicsItem(const CColorPicker* picker, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_pPicker(picker)
{}

void CContainerPositionGraphicsItem::SetPositionName(const QString& name)
{
    m_strPositionName = name;
    update();
}

void CContainerPositionGraphicsItem::SetContentName(const QString& content)
{
    m_strContentName = content;
    update();
}

void CContainerPositionGraphicsItem::SetState(int state)
{
    m_iState = state;
    update();
}

void CContainerPositionGraphicsItem::SetShowPositionName(bool show)
{
    if (m_bShowPositionName == show)
        return;
    m_bShowPositionName = show;
    update();
}

void CContainerPositionGraphicsItem::SetShowContentName(bool show)
{
    if (m_bShowContentName == show)
        return;
    m_bShowContentName = show;
    update();
}

void CContainerPositionGraphicsItem::SetSelectable(bool selectable)
{
    // Replaces the whole flag set, so any other flag set on the item is lost. Qt also deselects a
    // selected item that loses ItemIsSelectable.
    setFlags(selectable ? ItemIsSelectable : GraphicsItemFlags());
}

bool CContainerPositionGraphicsItem::IsSelectable() const
{
    return flags().testFlag(ItemIsSelectable);
}

void CContainerPositionGraphicsItem::SetDiameter(double diameter)
{
    // Has to come before the diameter changes: the scene still needs the old bounding rectangle to
    // clear the old circle and keep its index right.
    prepareGeometryChange();
    m_dDiameter = diameter;
    m_iFontSize = FitFontSize(diameter);
}

void CContainerPositionGraphicsItem::SetSelected(bool selected)
{
    // Qt refuses to select an item that is not selectable, so SetSelectable(true) has to come
    // first.
    setSelected(selected);
    update();
}

QFont CContainerPositionGraphicsItem::TextFont(int pointSize)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(pointSize);
    return font;
}

int CContainerPositionGraphicsItem::FitFontSize(double diameter)
{
    // A diameter of 30 gives a box of 24 by 27. Rounding to whole pixels lets nearly equal
    // diameters share one cached result.
    const QSize box(qRound(diameter * 0.8), qRound(diameter * 0.9));
    // A rack has few distinct diameters: measure each box once (GUI thread only).
    static QHash<QPair<int, int>, int> fitted;
    const QPair<int, int> key(box.width(), box.height());
    if (const auto it = fitted.constFind(key); it != fitted.cend())
        return *it;
    // Keeps the cache to at most 257 boxes; clearing it costs only new measurements.
    if (fitted.size() > 256)
        fitted.clear();
    const int size = MeasureFontSize(box);
    fitted.insert(key, size);
    return size;
}

QPen CContainerPositionGraphicsItem::GetOutlinePen() const
{
    if (!KSOFT_CHECK(m_pPicker))
        return PositionPen(QColor(RackColors::DarkGrey));
    if (!IsSelectable())
        return PositionPen(m_pPicker->GetDisabledColor());
    const SColorSet& set = m_pPicker->GetColor(m_iState, m_strContentName);
    return PositionPen(isSelected() ? set.selectedOutline : set.outline);
}

QPen CContainerPositionGraphicsItem::GetTextPen() const
{
    // The disabled text colour is a constant, so the picker is checked only for selectable
    // positions.
    if (!IsSelectable() || !KSOFT_CHECK(m_pPicker))
        return QPen(kDisabledTextColor);
    const SColorSet& set = m_pPicker->GetColor(m_iState, m_strContentName);
    return QPen(isSelected() ? set.selectedText : set.text);
}

QBrush CContainerPositionGraphicsItem::GetFillBrush() const
{
    if (!KSOFT_CHECK(m_pPicker))
        return QBrush(QColor(RackColors::DarkGrey));
    if (!IsSelectable())
        return QBrush(m_pPicker->GetDisabledColor());
    const SColorSet& set = m_pPicker->GetColor(m_iState, m_strContentName);
    // The brush carries only the hatch lines, in the text colour, selected or not; paint() puts
    // the fill behind them as the background.
    if (CColorPicker::IsHatchedState(m_iState))
        return QBrush(set.text, Qt::BDiagPattern);
    return QBrush(isSelected() ? set.selectedFill : set.fill);
}

QRectF CContainerPositionGraphicsItem::CircleRect() const
{
    return QRectF(-m_dDiameter / 2.0, -m_dDiameter / 2.0, m_dDiameter, m_dDiameter);
}

QRectF CContainerPositionGraphicsItem::boundingRect() const
{
    // The pen runs along the middle of the circle's edge, so half its width lies outside: a
    // diameter of 20 needs -10.5 to 10.5. A smaller rectangle would leave traces of the outline
    // when the item is redrawn.
    const double grow = kOutlineWidth / 2.0;
    return CircleRect().adjusted(-grow, -grow, grow, grow);
}

QPainterPath CContainerPositionGraphicsItem::shape() const
{
    QPainterPath path;
    // Hits are tested against the circle, so a click in a corner of the bounding square misses the
    // position.
    path.addEllipse(boundingRect());
    return path;
}

void CContainerPositionGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!KSOFT_CHECK(m_pPicker))
        return;
    // Hatch lines keep their spacing on the screen at any zoom.
    QBrush brush = GetFillBrush();
    brush.setTransform(painter->worldTransform().inverted());
    painter->setPen(GetOutlinePen());
    painter->setBrush(brush);
    // Opaque mode fills the gaps between the hatch lines with the background brush. Positions that
    // are not selectable stay out, since their brush is solid even in a hatched state.
    if (IsSelectable() && CColorPicker::IsHatchedState(m_iState)) {
        const SColorSet& set = m_pPicker->GetColor(m_iState, m_strContentName);
        painter->setBackground(QBrush(isSelected() ? set.selectedFill : set.fill));
        painter->setBackgroundMode(Qt::OpaqueMode);
    } else {
        painter->setBackgroundMode(Qt::TransparentMode);
    }
    painter->drawEllipse(CircleRect());
    // Has to be reset before the texts, or drawText() would fill a box behind them.
    painter->setBackgroundMode(Qt::TransparentMode);

    if (m_iFontSize == 0)
        return;
    painter->setFont(TextFont(m_iFontSize));
    painter->setPen(GetTextPen());
    // Moving only the left and top edges by 1 shifts the centre of the text half a unit right and
    // down.
    const QRectF textRect = CircleRect().adjusted(1, 1, 0, 0);
    if (m_bShowPositionName)
        painter->drawText(textRect, Qt::AlignCenter, m_strPositionName);
    if (m_bShowContentName)
        painter->drawText(textRect, Qt::AlignCenter, m_strContentName);
}
} // namespace AcsEditor
