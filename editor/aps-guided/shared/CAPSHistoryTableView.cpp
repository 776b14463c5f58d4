#include "CAPSHistoryTableView.h"

namespace AcsEditor
{
namespace
{
// Widths of the version, author and date columns; the comment column takes the rest.
constexpr int kFixedColumnWidths[] = {40, 85, 85};
constexpr int kFixedColumnsWidth = 40 + 85 + 85;
constexpr int kCommentColumn = 3;
} // namespace

CAPSHistoryTableView::CAPSHistoryTableView(QWidget* parent) : QTableView(parent) {}

void CAPSHistoryTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    for (int column = 0; column < kCommentColumn; ++column)
        setColumnWidth(column, kFixedColumnWidths[column]);
    setColumnWidth(kCommentColumn, width() - kFixedColumnsWidth);
    resizeRowsToContents();
}
} // namespace AcsEditor
