#include "CAPSHistoryTableView.h"

#include <QHeaderView>

namespace AcsEditor
{
namespace
{
// Widths of the version, author and date columns; the comment column takes the rest. The
// version column grows to its header's width where the desktop's font needs more.
constexpr int kFixedColumnWidths[] = {40, 85, 85};
constexpr int kCommentColumn = 3;
} // namespace

CAPSHistoryTableView::CAPSHistoryTableView(QWidget* parent) : QTableView(parent) {}

void CAPSHistoryTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    int fixed = 0;
    for (int column = 0; column < kCommentColumn; ++column) {
        const int columnWidth = column == 0 ? qMax(kFixedColumnWidths[0], horizontalHeader()->sectionSizeHint(0))
                                            : kFixedColumnWidths[column];
        setColumnWidth(column, columnWidth);
        fixed += columnWidth;
    }
    setColumnWidth(kCommentColumn, width() - fixed);
    resizeRowsToContents();
}
} // namespace AcsEditor

#include "moc_CAPSHistoryTableView.cpp"
