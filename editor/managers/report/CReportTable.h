#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class CCell;
class CReportPainter;
class QPainter;

// A row of owned cells. Cells are added as clones.
class CReportRow
{
public:
    CReportRow() = default;
    CReportRow(const CReportRow& other);
    CReportRow& operator=(const CReportRow& other);
    CReportRow(CReportRow&&) noexcept = default;
    CReportRow& operator=(CReportRow&&) noexcept = default;
    ~CReportRow();

    void AddCell(const CCell& cell);
    int CellCount() const { return static_cast<int>(m_cells.size()); }
    CCell& Cell(int index) const { return *m_cells.at(static_cast<size_t>(index)); }

    // Lays each cell out in its column; the row height becomes the largest
    // cell height and never shrinks.
    int Layout(QPainter& painter, int width, bool reportFlag);
    void Draw(CReportPainter& painter, int x, int& y);
    void Clear();

    // Width of column i of n cells in a row of the total width: the outer
    // report's first column is fixed, the last takes the remainder.
    static int ColumnWidth(int index, int cellCount, int total, bool reportFlag);

    int height = 0;

private:
    std::vector<std::unique_ptr<CCell>> m_cells;
};

// A table of rows under an optional title bar. The outer report table (flag
// set) has a fixed first column and ends with the footer image; a nested one
// shares its width equally.
class CReportTable
{
public:
    explicit CReportTable(bool reportFlag = false);

    bool AddRow(const CReportRow& row);
    const QList<CReportRow>& Rows() const { return m_rows; }
    bool IsReport() const { return m_bReportFlag; }

    // Run once on a fresh copy: the height counter only grows.
    int Layout(QPainter& painter, int width);
    void Draw(CReportPainter& painter, int x, int& y);
    void Clear();

    QString title;
    int width = 0;
    int height = 30;

private:
    void DrawTitle(CReportPainter& painter, int x, int y) const;

    QList<CReportRow> m_rows;
    bool m_bReportFlag = false;
};
