/*
 * Arranges cells into rows and rows into a table, measuring with Layout first and painting with
 * Draw afterwards. Layout hands widths down to the cells and brings heights back up. Draw moves
 * one y position down through title, rows and footer; it travels by reference, so a page change
 * made by a text cell carries on into the rows below.
 */
#include "CReportTable.h"

#include "CReportCells.h"
#include "CReportPainter.h"
#include "ReportDrawing.h"
#include "ReportLayout.h"

#include <algorithm>

using namespace ReportLayout;

CReportRow::CReportRow(const CReportRow& other) : height(other.height)
{
    m_cells.reserve(other.m_cells.size());
    for (const auto& pCell : other.m_cells)
        m_cells.emplace_back(pCell->Clone());
}

CReportRow& CReportRow::operator=(const CReportRow& other)
{
    if (this != &other) {
        // Cloning into a separate row first leaves this one unchanged if a clone throws.
        CReportRow copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CReportRow::~CReportRow() = default;

void CReportRow::AddCell(const CCell& cell)
{
    m_cells.emplace_back(cell.Clone());
}

int CReportRow::ColumnWidth(int index, int cellCount, int total, bool reportFlag)
{
    if (cellCount == 0)
        return 0;
    if (cellCount == 1)
        return total;
    // An equal share drops the remainder: 500 pixels for three cells give 166 each.
    if (!reportFlag)
        return total / cellCount;
    if (index == 0)
        return kFirstColumnWidth;
    const int rest = total - kFirstColumnWidth;
    // With four cells and 605 pixels beside the first column, the others get 201, 201 and 201 + 2
    // = 203, so the row fills its width.
    const int column = rest / (cellCount - 1);
    return index == cellCount - 1 ? column + rest % (cellCount - 1) : column;
}

int CReportRow::Layout(QPainter& painter, int width, bool reportFlag)
{
    const int count = CellCount();
    for (int i = 0; i < count; ++i)
        height = std::max(height,
                          m_cells[static_cast<size_t>(i)]->Layout(painter, ColumnWidth(i, count, width, reportFlag)));
    return height;
}

void CReportRow::Draw(CReportPainter& painter, int x, int& y)
{
    for (const auto& pCell : m_cells) {
        // Lower cells are stretched to the row's height, so their boxes end on one line and the
        // text cells all test the page end with the same height.
        pCell->height = height;
        pCell->Draw(painter, x, y);
        x += pCell->width;
    }
}

void CReportRow::Clear()
{
    for (const auto& pCell : m_cells)
        pCell->Clear();
    m_cells.clear();
}

CReportTable::CReportTable(bool reportFlag) : m_bReportFlag(reportFlag) {}

bool CReportTable::AddRow(const CReportRow& row)
{
    m_rows.append(row);
    return true;
}

int CReportTable::Layout(QPainter& painter, int tableWidth)
{
    width = tableWidth;
    if (!title.isEmpty())
        height += kTitleBarHeight;
    for (CReportRow& row : m_rows)
        height += row.Layout(painter, tableWidth, m_bReportFlag);
    return height;
}

void CReportTable::Draw(CReportPainter& painter, int x, int& y)
{
    if (!title.isEmpty()) {
        DrawTitle(painter, x, y);
        y += kTitleBarHeight;
    }
    for (CReportRow& row : m_rows) {
        row.Draw(painter, x, y);
        // Added to the y the row left behind, which is the top of a new page if a cell moved
        // there.
        y += row.height;
    }
    if (m_bReportFlag)
        ReportDrawing::DrawReportFooter(painter, y);
}

void CReportTable::DrawTitle(CReportPainter& painter, int x, int y) const
{
    ReportDrawing::DrawCellBox(painter, x, y, width, kTitleBarHeight,
                               QBrush(QColor(kTitleRed, kTitleGreen, kTitleBlue), Qt::SolidPattern), true);
    ReportDrawing::DrawTitleText(painter, QPoint(x + kTitleTextX, y + kTitleTextY), title, true);
}

void CReportTable::Clear()
{
    for (CReportRow& row : m_rows)
        row.Clear();
    m_rows.clear();
}
