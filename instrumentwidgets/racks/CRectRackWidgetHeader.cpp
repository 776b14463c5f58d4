/*
 * Replaces the style's drawing of header sections with its own bevelled look. A mouse press stores
 * the section under the cursor, paintSection() draws that section sunken, and the release clears
 * it again. paintEvent() works out which sections the exposed area touches and calls
 * paintSection() for the visible ones, taking font and label from the model. What remains below
 * the last row section is filled with the window background.
 */
#include "CRectRackWidgetHeader.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>

CRectRackWidgetHeader::CRectRackWidgetHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{}

CRectRackWidgetHeader::~CRectRackWidgetHeader() = default;

int CRectRackWidgetHeader::PressedSection() const
{
    return m_PressedSection;
}

void CRectRackWidgetHeader::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint position = pEvent->position().toPoint();
    // Set before the base class handles the press, so a repaint it triggers already sees the
    // section as pressed. Past the last section the lookup gives -1, which matches no section.
    m_PressedSection = logicalIndexAt(orientation() == Qt::Horizontal ? position.x() : position.y());
    QHeaderView::mousePressEvent(pEvent);
}

void CRectRackWidgetHeader::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Cleared first for the same reason: painting set off by the base class must find the section
    // raised.
    m_PressedSection = -1;
    QHeaderView::mouseReleaseEvent(pEvent);
}

void CRectRackWidgetHeader::paintEvent(QPaintEvent* pEvent)
{
    if (count() == 0)
        return;
    QPainter painter(viewport());
    const QRect area = pEvent->rect();
    const bool horizontal = orientation() == Qt::Horizontal;
    int start = visualIndexAt(horizontal ? area.left() : area.top());
    int end = visualIndexAt(horizontal ? area.right() : area.bottom());
    // A lookup gives -1 where no section lies. The range is then widened to the first or last
    // section: with 8 rows and an exposed area reaching below them, end becomes 7.
    if (start < 0)
        start = 0;
    if (end < 0)
        end = count() - 1;
    // When columns run from right to left, the left edge has the higher visual index, and the loop
    // below needs an ascending range.
    if (start > end)
        std::swap(start, end);

    for (int visual = start; visual <= end; ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        // Saved for each section, so a font or pen set for one does not carry over to the next.
        painter.save();
        const int position = sectionViewportPosition(logical);
        const int size = sectionSize(logical);
        // The corners of a QRect are inclusive, hence the -1: a section at 40 with size 20 covers
        // 40 to 59.
        const QRect rect = horizontal
                               ? QRect(QPoint(position, 0), QPoint(position + size - 1, viewport()->height() - 1))
                               : QRect(QPoint(0, position), QPoint(viewport()->width() - 1, position + size - 1));
        const QVariant font = model() ? model()->headerData(logical, orientation(), Qt::FontRole) : QVariant();
        if (font.isValid() && font.canConvert<QFont>())
            painter.setFont(font.value<QFont>());
        paintSection(&painter, rect, logical);
        painter.restore();
    }
    if (!horizontal) {
        const int last = logicalIndex(end);
        // In a partial repaint the section at end reaches the lower edge of the exposed area, so
        // the filled strip then lies outside the clip and cannot cover later rows.
        const int bottom = sectionViewportPosition(last) + sectionSize(last);
        if (bottom < viewport()->height())
            painter.fillRect(QRect(0, bottom, viewport()->width(), viewport()->height() - bottom),
                             palette().brush(QPalette::Window));
    }
}

void CRectRackWidgetHeader::paintSection(QPainter* pPainter, const QRect& rect, int logicalIndex) const
{
    if (rect.isEmpty())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    if (logicalIndex == m_PressedSection)
        option.state |= QStyle::State_Sunken;
    const QVariant alignment = model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole)
                                       : QVariant();
    option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    option.rect = rect;
    option.section = logicalIndex;
    option.text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    option.orientation = orientation();
    option.palette = palette();

    const QPointF origin = pPainter->brushOrigin();
    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    const int B = rect.bottom();
    const QBrush window = option.palette.brush(QPalette::Window);
    QRect inner;
    pPainter->setPen(m_Outline);
    // Seen from the bottom up: outline, four-pixel band, outlined box, bevel. With T = 0 and B =
    // 23 the line is at 23, the band at 19 to 22, the box ends at 18 and the inner part covers 1
    // to 17. Lines start at L - 1 to meet the right edge of the section before, which serves as
    // this one's left edge.
    if (orientation() == Qt::Horizontal) {
        pPainter->drawLine(L - 1, B, R, B);
        pPainter->fillRect(QRect(QPoint(L - 1, B - 4), QPoint(R, B - 1)), window);
        pPainter->drawLine(L - 1, T, R, T);
        pPainter->drawLine(R, T, R, B - 5);
        pPainter->drawLine(R, B - 5, L - 1, B - 5);
        inner = QRect(QPoint(L, T + 1), QPoint(R - 1, B - 6));
    } else {
        // The same layout turned sideways. With L = 0 and R = 29 the band covers 25 to 28 and the
        // inner part 1 to 23. No top line is drawn; the bottom line of the row above separates the
        // two.
        pPainter->drawLine(R, T, R, B);
        pPainter->fillRect(QRect(QPoint(R - 4, T), QPoint(R - 1, B)), window);
        pPainter->drawLine(L, T, L, B);
        pPainter->drawLine(L, B, R - 5, B);
        pPainter->drawLine(R - 5, B, R - 5, T);
        inner = QRect(QPoint(L + 1, T), QPoint(R - 6, B - 1));
    }
    const int l = inner.left();
    const int t = inner.top();
    const int r = inner.right();
    const int b = inner.bottom();
    const bool sunken = option.state & QStyle::State_Sunken;
    // This helper and the next both touch the bottom-left and top-right pixels, so the order in
    // which they are called decides the colour there.
    const auto bottomRight = [&](const QColor& colour) {
        pPainter->setPen(colour);
        pPainter->drawLine(l, b, r, b);
        pPainter->drawLine(r, b, r, t);
    };
    const auto topLeft = [&](const QColor& colour) {
        pPainter->setPen(colour);
        pPainter->drawLine(l, b, l, t);
        pPainter->drawLine(l, t, r, t);
    };
    // The light edges are drawn first; the dark ones win at the two corners.
    if (sunken) {
        bottomRight(m_Light);
        topLeft(m_Dark);
    } else {
        topLeft(m_Light);
        bottomRight(m_Dark);
    }
    // Inset by one pixel on each side so that the fill leaves the bevel lines standing.
    const QRect face(QPoint(l + 1, t + 1), QPoint(r - 1, b - 1));
    pPainter->fillRect(face, m_Face);
    // The helpers leave their own colour in the pen, so it is set again for the label.
    pPainter->setPen(m_Dark);
    pPainter->drawText(face, Qt::AlignCenter, option.text);
    pPainter->setBrushOrigin(origin);
}

#include "moc_CRectRackWidgetHeader.cpp"
