/*
 * Draws one rack position from the tModelTransfer record that the model delivers under the display
 * role. paint lays down the background first, then text, count and work list icon in either a
 * compact or a zoomed arrangement. Fonts and metrics are set up once in the constructor and shared
 * by all cells, so the const paint keeps nothing between calls.
 */
#include "CRectRackWidgetCheckableDelegate.h"

#include "CRectRackWidgetCheckableModel.h"

#include <QPainter>

// Members are initialised in the order of their declaration, so m_Font has to be declared before
// m_FontMetrics, which is built from it.
CRectRackWidgetCheckableDelegate::CRectRackWidgetCheckableDelegate(QObject* parent)
    : QItemDelegate(parent)
    , m_Font(QStringLiteral("Arial"), 10)
    , m_SmallBoldFont(QStringLiteral("Arial"), 9, QFont::Bold)
    , m_FontMetrics(m_Font)
{}

CRectRackWidgetCheckableDelegate::~CRectRackWidgetCheckableDelegate() = default;

// x is the right edge of the space for the icon, which extends to the left: with x = 100 and y =
// 20 the sheet covers 89 to 97 across and 24 to 34 down. Pen and brush stay changed, so paint
// calls this last, just before its restore.
void CRectRackWidgetCheckableDelegate::DrawWorklistIcon(QPainter& painter, int x, int y)
{
    const QColor grey(0xAB, 0xAF, 0xB2);
    painter.setPen(grey);
    painter.setBrush(QBrush(grey, Qt::SolidPattern));
    painter.drawRect(QRect(x - 11, y + 4, 8, 10));
    painter.setPen(Qt::white);
    painter.drawLine(x - 10, y + 5, x - 4, y + 5);
    painter.drawLine(x - 10, y + 7, x - 4, y + 7);
    painter.drawLine(x - 10, y + 9, x - 4, y + 9);
    painter.drawLine(x - 10, y + 11, x - 6, y + 11);
}

void CRectRackWidgetCheckableDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& viewOption,
                                             const QModelIndex& index) const
{
    const QStyleOptionViewItem option = setOptions(index, viewOption);
    const tModelTransfer cell = tModelTransfer::FromVariant(index.data(Qt::DisplayRole));
    pPainter->save();

    const QRect& rect = option.rect;
    if (!(option.state & QStyle::State_Selected) || !option.showDecorationSelected) {
        const QPointF origin = pPainter->brushOrigin();
        // Moves the brush origin to the cell's corner, so that a pattern or gradient from the
        // model starts afresh in each cell.
        pPainter->setBrushOrigin(rect.topLeft());
        pPainter->fillRect(rect, qvariant_cast<QBrush>(index.data(Qt::BackgroundRole)));
        pPainter->setBrushOrigin(origin);
    } else {
        const QPen pen = pPainter->pen();
        const QBrush brush = pPainter->brush();
        QColor outline(0x1B, 0x30, 0x67);
        QColor fill(0xB5, 0xCE, 0xE9);
        // The first match wins: a validation error hides the assigned colour, and that hides a
        // state other than CellValid. An assigned cell in such a state is therefore green when
        // selected, not orange. Unselected cells take their colour from the model instead.
        if (cell.ValidationError) {
            outline = QColor(0x56, 0x42, 0x01);
            fill = QColor(0xFF, 0xCC, 0x1A);
        } else if (cell.Assigned) {
            outline = QColor(0x00, 0x70, 0x45);
            fill = QColor(0xAD, 0xDA, 0x9C);
        } else if (cell.State != CRectRackWidgetCheckableModel::CellValid) {
            outline = QColor(0x56, 0x42, 0x01);
            fill = QColor(0xFF, 0xB7, 0x6F);
        }
        pPainter->setPen(QPen(outline));
        pPainter->setBrush(QBrush(fill, Qt::SolidPattern));
        // drawRect with a one pixel pen paints one pixel beyond the rectangle's width and height.
        // For a cell from 0 to 39 the rectangle ends at 38 and its outline lands on 39, still
        // inside the cell.
        pPainter->drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
        pPainter->setPen(pen);
        pPainter->setBrush(brush);
    }

    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    const int B = rect.bottom();
    const QString count = QStringLiteral("%1").arg(cell.NumberOfAssignedAssays);
    if (!cell.Zoomed) {
        pPainter->setFont(m_Font);
        pPainter->drawText(QRect(QPoint(L, T + 5), QPoint(R, B - 5)), Qt::AlignHCenter | Qt::AlignTop, cell.Type);
        if (cell.NumberOfAssignedAssays > 0) {
            pPainter->setFont(m_SmallBoldFont);
            pPainter->drawText(QRect(QPoint(L + 5, T + 3), QPoint(R - 5, B - 1)), Qt::AlignRight | Qt::AlignBottom,
                               count);
        }
        if (cell.Worklisted)
            DrawWorklistIcon(*pPainter, R, T);
    } else {
        // Integer division keeps both text rows equal: a height of 41 gives two rows of 20 pixels
        // and leaves the last one unused.
        const int hh = rect.height() / 2;
        pPainter->setFont(m_Font);
        pPainter->drawText(QRect(QPoint(L, T), QPoint(L + 59, T + hh - 1)), Qt::AlignHCenter, cell.Type);
        const QRect idBox(QPoint(L + 45, T), QPoint(R, T + hh - 1));
        // Cuts a long id in the middle, so its beginning and end stay readable. The metrics belong
        // to m_Font, which must be the painter's font here for the width to fit.
        pPainter->drawText(idBox, Qt::AlignLeft,
                           m_FontMetrics.elidedText(cell.SampleId, Qt::ElideMiddle, idBox.width()));
        // A negative concentration means no text, while 0 is shown. Five significant digits turn
        // 12.3456 into 12.346 and 123456 into 1.2346e+05.
        if (cell.Concentration >= 0)
            pPainter->drawText(QRect(QPoint(L + 45, T + hh), QPoint(L + 172, T + 2 * hh - 1)), Qt::AlignLeft,
                               QString::number(cell.Concentration, 'g', 5) + QStringLiteral(" ng/\u00B5l"));
        if (cell.NumberOfAssignedAssays > 0) {
            pPainter->setFont(m_SmallBoldFont);
            pPainter->drawText(QRect(QPoint(L + 10, T + hh), QPoint(L + 49, T + 2 * hh - 1)),
                               Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter, count);
        }
        if (cell.Worklisted)
            DrawWorklistIcon(*pPainter, L + 59, T);
    }
    pPainter->restore();
}

QSize CRectRackWidgetCheckableDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const tModelTransfer cell = tModelTransfer::FromVariant(index.data(Qt::DisplayRole));
    // Adds a fixed 140 x 280 to the size of the type text, so a text of 20 x 15 gives 160 x 295.
    // The zoom state plays no part.
    return m_FontMetrics.size(0, cell.Type) + QSize(140, 280);
}

#include "moc_CRectRackWidgetCheckableDelegate.cpp"
