/*
 * Measures and paints the two kinds of report cell, wrapped text and a nested table. Layout must
 * run before Draw, since it settles the width and height used for painting. Between the two, the
 * row sets each cell's height to its own, so Draw works with the row's height and not the measured
 * one.
 */
#include "CReportCells.h"

#include "CReportPainter.h"
#include "CReportTable.h"
#include "ReportDrawing.h"
#include "ReportLayout.h"

CTextCell::CTextCell(const QString& text, int alignment, int width) : text(text), alignment(alignment)
{
    this->width = width;
}

void CTextCell::Draw(CReportPainter& painter, int x, int& y)
{
    // y is the row's own position, passed by reference: after a page change the cells to the right
    // are drawn at the new top too.
    if (y + height > painter.PageHeight()) {
        painter.NewPage();
        y = ReportLayout::kNewPageTop;
    }
    ReportDrawing::STextBlock block;
    block.x = x;
    block.y = y;
    block.width = width;
    block.height = height;
    block.marginX = marginX;
    block.marginY = marginY;
    block.weight = weight;
    block.alignment = alignment;
    block.brush = brush;
    block.icon = icon;
    block.iconWidth = iconWidth;
    ReportDrawing::DrawTextBlock(painter, block, text.split(QLatin1Char('\n')));
}

CCell* CTextCell::Clone() const
{
    return new CTextCell(*this);
}

int CTextCell::Layout(QPainter& painter, int columnWidth)
{
    // The first layout replaces -1 for good; a later one with another column width keeps the first
    // width.
    if (width == -1)
        width = columnWidth;
    const int lines = CountLines(width - 2 * marginX);
    const int lineHeight = ReportDrawing::LineHeight(painter);
    height = (lines < 2 ? lineHeight : lines * lineHeight) + marginY;
    return height;
}

void CTextCell::Clear()
{
    text.clear();
}

int CTextCell::CountLines(int lineWidth) const
{
    if (lineWidth == 0 || text.isEmpty())
        return 1;
    int lines = 0;
    // With a line of 200 pixels, an estimate of 450 and no icon, a paragraph takes 450 / 200 + 1 =
    // 3 lines.
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines += (ReportDrawing::EstimateWrappedWidth(paragraph, lineWidth, weight) + iconWidth) / lineWidth + 1;
    return lines;
}

CTableCell::CTableCell()
{
    height = 0;
}

CTableCell::CTableCell(const CTableCell& other)
    : CCell(other), m_pTable(other.m_pTable ? std::make_unique<CReportTable>(*other.m_pTable) : nullptr)
{}

CTableCell& CTableCell::operator=(const CTableCell& other)
{
    if (this != &other) {
        CCell::operator=(other);
        m_pTable = other.m_pTable ? std::make_unique<CReportTable>(*other.m_pTable) : nullptr;
    }
    return *this;
}

// Defined here because destroying the table needs its complete type, which the header only
// forward-declares.
CTableCell::~CTableCell() = default;

void CTableCell::Draw(CReportPainter& painter, int x, int& y)
{
    ReportDrawing::DrawCellBox(painter, x, y, width, height, QBrush(), false);
    if (m_pTable) {
        int tableY = y + marginY;
        m_pTable->Draw(painter, x + marginX, tableY);
    }
}

CCell* CTableCell::Clone() const
{
    return new CTableCell(*this);
}

int CTableCell::Layout(QPainter& painter, int columnWidth)
{
    width = columnWidth;
    if (m_pTable)
        height = m_pTable->Layout(painter, columnWidth - 2 * marginX);
    return m_pTable ? height : 0;
}

void CTableCell::Clear()
{
    if (m_pTable)
        m_pTable->Clear();
}

void CTableCell::SetTable(const CReportTable& table)
{
    m_pTable = std::make_unique<CReportTable>(table);
}
