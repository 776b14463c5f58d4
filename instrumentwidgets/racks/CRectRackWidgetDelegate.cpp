/*
 * Paints a well from the record that the model returns for the display role, so the delegate
 * itself holds nothing but fonts and their metrics. The background comes first: a selected cell
 * gets an outlined box coloured by state, any other cell the brush the model supplies. The text
 * follows in one of two layouts, chosen by the zoom flag in the record, and the edit mark goes on
 * top. Painter settings are saved at the start and restored at the end, so nothing leaks into the
 * next cell.
 */
#include "CRectRackWidgetDelegate.h"

#include "CRectRackWidgetModel.h"
#include "RackViews.h"

#include "editor/sampleinfo/SampleInformation.h"

#include <QPainter>
#include <QPolygon>

namespace
{
struct Outline
{
    QColor pen;
    QColor brush;
};

Outline SelectedLook(int state)
{
    switch (state) {
    case CRectRackWidgetModel::CellValid: return {QColor(0x1B, 0x30, 0x67), QColor(0xB5, 0xCE, 0xE9)};
    case CRectRackWidgetModel::CellInvalid: return {QColor(0x56, 0x42, 0x01), QColor(0xFF, 0xCC, 0x1A)};
    case CRectRackWidgetModel::CellDefect: return {QColor(0x53, 0x0B, 0x1F), QColor(0xEF, 0x7F, 0x9D)};
    // Takes the unclear state and any value outside the enumeration.
    default: return {QColor(0x56, 0x42, 0x01), QColor(0xFF, 0xB7, 0x6F)};
    }
}
}

// The metrics are built from m_Font, which must stay declared before them in the class, since
// members are initialised in declaration order.
CRectRackWidgetDelegate::CRectRackWidgetDelegate(QObject* parent)
    : QItemDelegate(parent)
    , m_Font(QStringLiteral("Arial"), 10)
    , m_BoldFont(QStringLiteral("Arial"), 10, QFont::Bold)
    , m_FontMetrics(m_Font)
{}

CRectRackWidgetDelegate::~CRectRackWidgetDelegate() = default;

QString CRectRackWidgetDelegate::StateText(int state)
{
    // The state names are fixed texts of the library and shown translated.
    switch (state) {
    case CRectRackWidgetModel::CellValid:
    case CRectRackWidgetModel::CellUnclear:
        return QObject::tr(RackViews::ProcessingStates().ToText(SampleInformation::ProcessingStateUnprocessed));
    case CRectRackWidgetModel::CellDefect:
        return QObject::tr(RackViews::SampleStates().ToText(SampleInformation::SampleStateInvalid));
    // An invalid well lands here and gets an empty state line.
    default: return QString();
    }
}

void CRectRackWidgetDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& viewOption,
                                    const QModelIndex& index) const
{
    const QStyleOptionViewItem option = setOptions(index, viewOption);
    const tRectRackWidgetModelTransfer record = tRectRackWidgetModelTransfer::FromVariant(index.data(Qt::DisplayRole));
    pPainter->save();

    const QRect& rect = option.rect;
    // Both conditions are needed; a selected cell whose option does not ask for the decoration is
    // painted like an unselected one.
    if (option.showDecorationSelected && (option.state & QStyle::State_Selected)) {
        const QPen pen = pPainter->pen();
        const QBrush brush = pPainter->brush();
        const Outline look = SelectedLook(record.State);
        pPainter->setPen(QPen(look.pen));
        pPainter->setBrush(QBrush(look.brush, Qt::SolidPattern));
        // A one-pixel outline reaches one pixel beyond the rectangle's size. For a cell from 0 to
        // 99 the box spans 0 to 98, and its right edge is drawn at 99, still inside the cell.
        pPainter->drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
        pPainter->setPen(pen);
        pPainter->setBrush(brush);
    } else {
        const QPointF origin = pPainter->brushOrigin();
        // A patterned brush would otherwise start at the painter's old origin instead of this
        // cell's corner.
        pPainter->setBrushOrigin(rect.topLeft());
        pPainter->fillRect(rect, qvariant_cast<QBrush>(index.data(Qt::BackgroundRole)));
        pPainter->setBrushOrigin(origin);
    }

    pPainter->setFont(m_Font);
    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    if (!record.Zoomed) {
        // Passing both values in one call keeps a "%2" inside the well type from being taken as a
        // placeholder.
        pPainter->drawText(rect, Qt::AlignCenter, QStringLiteral("%1\n%2").arg(record.WellType, record.Volume));
    } else {
        // Integer halves: a height of 41 gives 20, so the lines cover rows 0 to 19 and 20 to 39
        // and the last row stays free.
        const int hh = rect.height() / 2;
        const int hw = rect.width() / 2;
        pPainter->setFont(m_BoldFont);
        pPainter->drawText(QRect(QPoint(L + 5, T), QPoint(L + 44, T + hh - 1)), Qt::AlignCenter, record.WellType);
        // An untyped well still carries a state, valid by default, so without this test empty
        // positions would show a state text.
        const QString state = record.WellType.isEmpty() ? QString() : StateText(record.State);
        // The state may run past its half of the cell ("unprocessed" in bold is
        // wider than a 74-pixel half) rather than being cut off.
        pPainter->drawText(QRect(QPoint(L + 5, T + hh), QPoint(L + hw - 1, T + 2 * hh - 1)),
                           Qt::AlignLeft | Qt::TextDontClip, state);
        // The id is elided by the metrics of this font, so it must be active again before the id
        // is drawn; in bold the shortened text could overrun its box.
        pPainter->setFont(m_Font);
        const QRect idBox(QPoint(L + 45, T), QPoint(R - 5, T + hh - 1));
        pPainter->drawText(idBox, Qt::AlignLeft, m_FontMetrics.elidedText(record.Id, Qt::ElideMiddle, idBox.width()));
        // Skipped when empty so that the unit does not stand alone.
        if (!record.Volume.isEmpty())
            pPainter->drawText(QRect(QPoint(L + hw, T + hh), QPoint(L + 2 * hw - 11, T + 2 * hh - 1)), Qt::AlignRight,
                               QStringLiteral("%1 \u00B5l").arg(record.Volume));
    }
    if (record.IdEdited) {
        // A small triangle in the top right corner, 5 pixels wide, with a stroke running down from
        // its tip.
        const QPolygon mark({QPoint(R - 4, T + 2), QPoint(R - 6, T + 5), QPoint(R - 2, T + 5), QPoint(R - 4, T + 2),
                             QPoint(R - 4, T + 4)});
        pPainter->drawPolygon(mark, Qt::OddEvenFill);
    }
    pPainter->restore();
}

QSize CRectRackWidgetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return option.rect.size();
}

#include "moc_CRectRackWidgetDelegate.cpp"
