/*
 * Keeps a table's columns exactly as wide as its viewport. On each resize the other columns keep
 * their widths, one column takes the rest, and the rows are then fitted to their contents if
 * automatic height is on. The constructor fixes the header sections and turns selection, focus and
 * built-in sorting off.
 */
#include "CTableWidget.h"

#include "editor/sampleinfo/NaturalOrder.h"

#include <QHeaderView>
#include <QScrollBar>

CSmartSortableTableWidgetItem::CSmartSortableTableWidgetItem(const QIcon& icon, const QString& text)
    : QTableWidgetItem(icon, text, QTableWidgetItem::Type)
{}

bool CSmartSortableTableWidgetItem::operator<(const QTableWidgetItem& other) const
{
    return NaturalLessThan(text(), other.text());
}

CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(35);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setFixedWidth(39);
    setSortingEnabled(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
}

void CTableWidget::SetColumnToFill(int column)
{
    m_ColumnToFill = column;
}

int CTableWidget::GetDefaultResizeColumn() const
{
    return columnCount() - 1;
}

int CTableWidget::GetTableWidth() const
{
    return viewport()->width();
}

void CTableWidget::SetAutoRowHeightEnabled(bool enabled)
{
    // Rows are refitted only when the setting goes from off to on; switching it on again does no
    // work.
    if (enabled && !m_AutoRowHeight)
        resizeRowsToContents();
    m_AutoRowHeight = enabled;
}

bool CTableWidget::IsAutoRowHeightEnabled() const
{
    return m_AutoRowHeight;
}

void CTableWidget::SetWordWrapEnabled(bool /*enabled*/, int /*column*/) {}

void CTableWidget::ResizeColumnToFill(int column)
{
    if (column >= columnCount())
        return;
    int others = 0;
    for (int c = 0; c < columnCount(); ++c) {
        if (c != column)
            others += columnWidth(c);
    }
    // A viewport of 500 with other columns of 320 leaves 180; if the others already exceed the
    // viewport, the column keeps its width.
    const int rest = GetTableWidth() - others;
    if (rest >= 0 && column >= 0)
        setColumnWidth(column, rest);
}

void CTableWidget::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Widths are settled before heights, because a row's height can depend on its column widths.
    ResizeColumnToFill(m_ColumnToFill < 0 ? GetDefaultResizeColumn() : m_ColumnToFill);
    if (m_AutoRowHeight)
        resizeRowsToContents();
}

#include "moc_CTableWidget.cpp"
