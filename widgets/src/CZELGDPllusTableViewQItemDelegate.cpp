/*
 * Paints table cells on top of QItemDelegate's own output. paint() lets the base class draw, then
 * covers the cell in one of three ways: selected, check box column, or plain text. Colours come
 * from the model's roles through CellBackground and CellForeground, with fallbacks, and the
 * setters switch parts of this off or change the selection colours. The painter's pen is put back
 * after each way.
 */
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"

#include "ZELCellText.h"
#include "ZELDrawing.h"

#include <QPainter>

#include <optional>

namespace
{
const QColor CheckBoxBorder(28, 81, 128);
const QColor CheckBoxTick(33, 161, 33);
const QColor CheckBoxDisabled(202, 200, 187);
const QColor CheckBoxGradientStart(226, 226, 221);
const QColor CheckBoxGradientEnd(225, 255, 255);

// The background role as a colour; a cell without one takes the view's Base.
QColor CellBackground(const QModelIndex& index, const QStyleOptionViewItem& option)
{
    const QVariant value = index.data(Qt::BackgroundRole);
    // A brush is recognised by its exact type first; other values are tried as a colour.
    if (value.metaType() == QMetaType::fromType<QBrush>())
        return value.value<QBrush>().color();
    if (value.canConvert<QColor>()) {
        const QColor color = value.value<QColor>();
        // A value that can be converted may still give an invalid colour, for example from an
        // unknown colour name; it is then treated like a missing one.
        if (color.isValid())
            return color;
    }
    return option.palette.color(QPalette::Base);
}

// The foreground role as a colour, when it holds one.
std::optional<QColor> CellForeground(const QModelIndex& index)
{
    const QVariant value = index.data(Qt::ForegroundRole);
    if (value.metaType() == QMetaType::fromType<QBrush>()) {
        const QBrush brush = value.value<QBrush>();
        // A default QBrush holds valid black but has the style NoBrush. Without the style test,
        // such a cell would count as having black text.
        if (brush.style() != Qt::NoBrush && brush.color().isValid())
            return brush.color();
        return std::nullopt;
    }
    if (value.canConvert<QColor>()) {
        const QColor color = value.value<QColor>();
        if (color.isValid())
            return color;
    }
    return std::nullopt;
}
}

CZELGDPllusTableViewQItemDelegate::CZELGDPllusTableViewQItemDelegate(QObject* pParent)
    : QItemDelegate(pParent)
    , m_selectedCellBackGroundBrush(QColor(171, 202, 241))
    , m_selectedCellForeGroundColor(37, 66, 100)
    , m_bCustomDrawing(true)
    , m_bCustomForegroundRole(true)
{}

CZELGDPllusTableViewQItemDelegate::~CZELGDPllusTableViewQItemDelegate() = default;

void CZELGDPllusTableViewQItemDelegate::SetCustomeDrawingRequired(const bool& bRequired)
{
    m_bCustomDrawing = bRequired;
}

void CZELGDPllusTableViewQItemDelegate::SetCustomeForegroundRoleRequired(const bool& bRequired)
{
    m_bCustomForegroundRole = bRequired;
}

// This colour also serves unselected cells: paint() uses it when the model gives no text colour or
// when the foreground role is switched off.
void CZELGDPllusTableViewQItemDelegate::SetSelectedCellForeGroundColor(const QColor& color)
{
    m_selectedCellForeGroundColor = color;
}

void CZELGDPllusTableViewQItemDelegate::SetSelectedCellBackGroundBrush(const QBrush& brush)
{
    m_selectedCellBackGroundBrush = brush;
}

bool CZELGDPllusTableViewQItemDelegate::AddToCheckBoxList(const int& nColumn)
{
    // Keeps the column numbers unique; false tells the caller that the column was already
    // registered.
    if (m_checkBoxColumns.contains(nColumn))
        return false;
    m_checkBoxColumns.append(nColumn);
    return true;
}

bool CZELGDPllusTableViewQItemDelegate::HasCheckBox(const int& nColumn) const
{
    return m_checkBoxColumns.contains(nColumn);
}

void CZELGDPllusTableViewQItemDelegate::DrawCheckBox(QPainter* pPainter, const QRect& cell, bool bChecked,
                                                     CheckBoxLook look)
{
    // The corners are inclusive, giving a box of 12 x 12 pixels. For a cell starting at (0, 0) it
    // runs from (7, 2) to (18, 13). The position is fixed, whatever the cell's size or alignment.
    const QRect box(QPoint(cell.left() + 7, cell.top() + 2), QPoint(cell.left() + 18, cell.top() + 13));
    const int x = box.left(), y = box.top();

    if (look == CheckBoxLook::Disabled) {
        // The pen stays set for the tick, so a disabled box has border and tick in the same
        // colour.
        pPainter->setPen(CheckBoxDisabled);
        pPainter->fillRect(box, Qt::white);
        pPainter->drawRect(box);
    } else {
        pPainter->setPen(CheckBoxBorder);
        pPainter->drawRect(box);
        // drawRect's outline reaches one pixel beyond the box on the right and bottom, here 7 to
        // 19. The face from 8 to 18 therefore fills the inside without touching the border.
        const QRect face(QPoint(x + 1, y + 1), box.bottomRight());
        pPainter->fillRect(
            face, ZELDrawing::Gradient(face.topLeft(), face.bottomRight(), CheckBoxGradientStart, CheckBoxGradientEnd));
        pPainter->setPen(CheckBoxTick);
    }
    if (!bChecked)
        return;
    // Seven vertical strokes, each 3 pixels tall, form the tick; the table holds their upper ends.
    // With the box at (7, 2) the first stroke is at x 10 from y 7 to 9, the lowest at x 12 from 9
    // to 11, and the last at x 16 from 5 to 7.
    static constexpr int TickTops[] = {5, 6, 7, 6, 5, 4, 3};
    for (int i = 0; i < 7; ++i)
        pPainter->drawLine(x + 3 + i, y + TickTops[i], x + 3 + i, y + TickTops[i] + 2);
}

namespace
{
// A text of one line that does not fit its cell ends in an ellipsis instead of being cut.
void DrawCellText(QPainter* pPainter, const QRect& cell, int nAlignment, const QString& text)
{
    const QRect rect = ZELCellText::TextRect(cell, nAlignment);
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    pPainter->drawText(rect, nAlignment,
                       oneLine ? pPainter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width()) : text);
}
} // namespace

void CZELGDPllusTableViewQItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    QItemDelegate::paint(pPainter, option, index);

    const QRect cell = option.rect;
    const int nAlignment = index.data(Qt::TextAlignmentRole).toInt();
    const bool bCheckBox = HasCheckBox(index.column());
    // A missing check state reads as 0, unchecked. Qt::PartiallyChecked is 1 and so gets a tick as
    // well.
    const bool bChecked = index.data(Qt::CheckStateRole).toInt() != 0;

    // Selection is handled before the other cases, so it applies to check box columns too and
    // ignores the custom drawing switch.
    if (option.state & QStyle::State_Selected) {
        pPainter->fillRect(cell, m_selectedCellBackGroundBrush);
        const QPen kept = pPainter->pen();
        pPainter->setPen(m_selectedCellForeGroundColor);
        // The text goes before the check box, so that the box stays on top where they overlap.
        DrawCellText(pPainter, cell, nAlignment, index.data(Qt::DisplayRole).toString());
        if (bCheckBox)
            DrawCheckBox(pPainter, cell, bChecked, CheckBoxLook::Selected);
        pPainter->setPen(kept);
        return;
    }

    // An unselected cell of a check box column shows the box alone; the fill covers what the base
    // class drew, including any text.
    if (bCheckBox) {
        const QPen kept = pPainter->pen();
        pPainter->fillRect(cell, CellBackground(index, option));
        DrawCheckBox(pPainter, cell, bChecked,
                     (option.state & QStyle::State_Enabled) ? CheckBoxLook::Enabled : CheckBoxLook::Disabled);
        pPainter->setPen(kept);
        return;
    }

    // Returning here leaves the base class's drawing visible.
    if (!m_bCustomDrawing)
        return;

    const QString strText = index.data(Qt::DisplayRole).toString();
    // A blank text, including one of spaces alone, also keeps the base drawing, with its
    // background.
    if (strText.trimmed().isEmpty())
        return;
    pPainter->fillRect(cell, CellBackground(index, option));
    const QPen kept = pPainter->pen();
    // The switch asks for the model's own text colour; switched off (as the tables of the editor's
    // legends do) every text takes the selected-cell colour.
    QColor textColor = m_selectedCellForeGroundColor;
    if (m_bCustomForegroundRole)
        textColor = CellForeground(index).value_or(m_selectedCellForeGroundColor);
    pPainter->setPen(textColor);
    DrawCellText(pPainter, cell, nAlignment, strText);
    pPainter->setPen(kept);
}
