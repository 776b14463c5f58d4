#pragma once

#include <QBrush>
#include <QIcon>
#include <QString>

#include <memory>

class CReportPainter;
class CReportTable;
class QPainter;

// A cell of a report row: text (CTextCell) or a nested table (CTableCell).
// Layout gives a cell its width and answers its height; Draw paints it at a
// place that may move to the next page.
class CCell
{
public:
    CCell() = default;
    CCell(const CCell&) = default;
    CCell& operator=(const CCell&) = default;
    virtual ~CCell() = default;

    virtual void Draw(CReportPainter& painter, int x, int& y) = 0;
    // A new heap copy of the same concrete cell; the caller owns it.
    virtual CCell* Clone() const = 0;
    // Takes the column width (unless the cell's own width is fixed) and
    // answers the cell's height.
    virtual int Layout(QPainter& painter, int width) = 0;
    virtual void Clear() = 0;

    int height = 25;
    int marginX = 5;
    int marginY = 10;
    // -1: the column decides.
    int width = -1;
};

class CTextCell : public CCell
{
public:
    CTextCell(const QString& text, int alignment, int width);

    void Draw(CReportPainter& painter, int x, int& y) override;
    CCell* Clone() const override;
    int Layout(QPainter& painter, int width) override;
    void Clear() override;

    // Lines the text takes in a line of the given width: each paragraph's
    // estimated wrapped width plus the icon's, divided by the width, plus one.
    int CountLines(int lineWidth) const;

    // Paragraphs separated by "\n".
    QString text;
    // 75 draws bold, anything else normal.
    int weight = 50;
    // Fills the cell's box; none by default.
    QBrush brush;
    QIcon icon;
    int iconWidth = 0;
    int alignment = 0;
};

class CTableCell : public CCell
{
public:
    CTableCell();
    CTableCell(const CTableCell& other);
    CTableCell& operator=(const CTableCell& other);
    ~CTableCell() override;

    void Draw(CReportPainter& painter, int x, int& y) override;
    CCell* Clone() const override;
    int Layout(QPainter& painter, int width) override;
    void Clear() override;

    // Holds a deep copy of the table (the previous one is released).
    void SetTable(const CReportTable& table);
    const CReportTable* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<CReportTable> m_pTable;
};
