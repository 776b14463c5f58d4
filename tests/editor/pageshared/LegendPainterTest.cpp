#include "editor/pageshared/CAssayContolSetTableLegendPainter.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>

namespace AcsEditor
{
namespace
{
constexpr int Rows = 4;
const QColor Swatch(0, 112, 69);
const QColor RowBackground(234, 231, 214);

// A table of four rows and two columns: column 0 carries a colour as decoration value in rows 0 and 2,
// a text in row 1 and nothing in row 3; column 1 is the marker column with its row background.
class LegendPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.setRowCount(Rows);
        m_model.setColumnCount(2);
        for (int row = 0; row < Rows; ++row) {
            m_model.setData(m_model.index(row, 1), RowBackground, Qt::BackgroundRole);
            m_model.setData(m_model.index(row, 1), QString(), Qt::DisplayRole);
        }
        m_model.setData(m_model.index(0, 0), Swatch, Qt::DecorationRole);
        m_model.setData(m_model.index(2, 0), Swatch, Qt::DecorationRole);
        m_model.setData(m_model.index(1, 0), QStringLiteral("not a colour"), Qt::DecorationRole);
        m_model.setData(m_model.index(0, 1), Swatch, Qt::DecorationRole);
        m_view.setModel(&m_model);
        m_view.resize(300, 200);
        m_view.setColumnWidth(0, 40);
        m_view.setColumnWidth(1, 60);
    }

    QImage Grab()
    {
        m_view.viewport()->update();
        return m_view.viewport()->grab().toImage();
    }

    QRect Cell(int row, int column) const { return m_view.visualRect(m_model.index(row, column)); }

    // Number of pixels of the cell's 16 x 16 tick square (3 units right of its top-left corner) that
    // differ from the colour.
    static int TickPixels(const QImage& shot, const QRect& cell, const QColor& around)
    {
        int count = 0;
        for (int y = 0; y < 16 && y < cell.height(); ++y)
            for (int x = 0; x < 16; ++x)
                if (shot.pixelColor(cell.topLeft() + QPoint(3 + x, y)) != around)
                    ++count;
        return count;
    }

    QStandardItemModel m_model;
    QTableView m_view;
};

TEST_F(LegendPainterTest, TheSwatchSitsInsideTheColourColumnOnly)
{
    m_view.setItemDelegate(new CTableLegendPainter(&m_view, 0));
    const QImage shot = Grab();
    const QRect cell = Cell(0, 0);
    // Inset by 2 on the left and 1 elsewhere, on white.
    EXPECT_EQ(shot.pixelColor(cell.topLeft() + QPoint(1, cell.height() / 2)), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(cell.topLeft() + QPoint(2, cell.height() / 2)), Swatch);
    EXPECT_EQ(shot.pixelColor(cell.center()), Swatch);
    EXPECT_EQ(shot.pixelColor(Cell(2, 0).center()), Swatch);
    // A decoration that is no colour, no decoration at all, and the colour in another column: no swatch.
    EXPECT_NE(shot.pixelColor(Cell(1, 0).center()), Swatch);
    EXPECT_NE(shot.pixelColor(Cell(3, 0).center()), Swatch);
    EXPECT_NE(shot.pixelColor(Cell(0, 1).center() + QPoint(20, 0)), Swatch);
}

TEST_F(LegendPainterTest, WithoutMarkerColumnTheControlPainterPaintsLikeTheLegendPainter)
{
    m_view.setItemDelegate(new CTableLegendPainter(&m_view, 0));
    const QImage plain = Grab();
    auto* painter = new CAssayContolSetTableLegendPainter(&m_view, 0);
    painter->SetMarkedRows({0, 1, 2, 3});
    painter->SetTickedRows({0, 1, 2, 3});
    m_view.setItemDelegate(painter);
    EXPECT_EQ(Grab(), plain);
}

TEST_F(LegendPainterTest, MarkedRowsGetTheirBackgroundAndTickedOnesTheTick)
{
    auto* painter = new CAssayContolSetTableLegendPainter(&m_view, 0);
    painter->SetMarkerColumn(1);
    painter->SetMarkedRows({0, 1});
    painter->SetTickedRows({1, 2});
    m_view.setItemDelegate(painter);
    m_view.selectionModel()->select(m_model.index(0, 1), QItemSelectionModel::Select);
    const QImage shot = Grab();
    const QColor fill = QColor::fromRgb(CAssayContolSetTableLegendPainter::SelectionFill);

    // Row 0: marked and selected, not ticked: the selection fill and no tick.
    EXPECT_EQ(shot.pixelColor(Cell(0, 1).center() + QPoint(20, 0)), fill);
    EXPECT_EQ(TickPixels(shot, Cell(0, 1), fill), 0);
    // Row 1: marked and ticked: the row background with the tick on it.
    EXPECT_EQ(shot.pixelColor(Cell(1, 1).center() + QPoint(20, 0)), RowBackground);
    EXPECT_GT(TickPixels(shot, Cell(1, 1), RowBackground), 10);
    // Row 2: ticked but not marked: no tick.
    const QColor unmarked = shot.pixelColor(Cell(2, 1).topLeft() + QPoint(1, 1));
    EXPECT_EQ(TickPixels(shot, Cell(2, 1), unmarked), 0);
}

TEST_F(LegendPainterTest, ASelectedTickedRowShowsTheTickOverTheSelectionFill)
{
    auto* painter = new CAssayContolSetTableLegendPainter(&m_view, 0);
    painter->SetMarkerColumn(1);
    painter->SetMarkedRows({1});
    painter->SetTickedRows({1});
    m_view.setItemDelegate(painter);
    m_view.selectionModel()->select(m_model.index(1, 1), QItemSelectionModel::Select);
    const QImage shot = Grab();
    const QColor fill = QColor::fromRgb(CAssayContolSetTableLegendPainter::SelectionFill);
    EXPECT_EQ(shot.pixelColor(Cell(1, 1).center() + QPoint(20, 0)), fill);
    EXPECT_GT(TickPixels(shot, Cell(1, 1), fill), 10);
}
} // namespace
} // namespace AcsEditor
