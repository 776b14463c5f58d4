// The legend of the output rack preview and its circle icons.
#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CPatternParameterLegend.h"
#include "editor/pageshared/CTableLegendIcon.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableWidget>

namespace
{
using AcsEditor::CColorPickerByLiquidType;
using AcsEditor::CPatternParameterLegend;
using AcsEditor::CTableLegendIcon;

// The colours along the middle row of a cell's icon.
QSet<QRgb> MiddleRow(const QTableWidgetItem* item)
{
    // The canvas has the 19 by 19 size that the legend sets for its icons, so the pixels can be
    // read at fixed coordinates.
    QImage image(19, 19, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item->icon().paint(&painter, QRect(0, 0, 19, 19));
    // Painting is ended before the image is read, so everything drawn has reached the pixels.
    painter.end();
    QSet<QRgb> colours;
    // Row 9 is the middle of rows 0 to 18. Columns 3 to 15 leave out three pixels on each side,
    // which keeps the rim of the icon out of the set.
    for (int x = 3; x < 16; ++x)
        colours.insert(image.pixel(x, 9));
    return colours;
}

TEST(PatternParameterLegend, IsATableWithoutDecoration)
{
    CPatternParameterLegend legend;
    QTableWidget* table = legend.GetTable();
    EXPECT_EQ(legend.objectName(), QStringLiteral("PatternParameterLegendClass"));
    EXPECT_EQ(table->objectName(), QStringLiteral("tableWidget"));
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    EXPECT_FALSE(table->showGrid());
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(table->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(PatternParameterLegend, LaysOutTheTextsRowByRowInAtMostThreeColumns)
{
    const QStringList all{"S", "NTC", "AC", "Std", "Empty", "IC", "EC+"};
    // The columns are the count limited to three; the rows are the count divided by the columns,
    // rounded up. So 4 texts need 2 rows of 3 and 7 texts need 3 rows of 3, while no texts give a
    // table of 0 by 0.
    const struct
    {
        int count;
        int rows;
        int columns;
    } cases[] = {{0, 0, 0}, {2, 1, 2}, {3, 1, 3}, {4, 2, 3}, {7, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        CPatternParameterLegend legend;
        // The widget is not shown, so it gets an explicit size before it is filled; the column
        // widths are checked against the table's width further down.
        legend.resize(529, 190);
        const QStringList texts = all.mid(0, c.count);
        legend.PopulateLegend(texts);
        QTableWidget* table = legend.GetTable();
        // A wrong size ends the test here, because the loops below use the expected rows and
        // columns to address the cells.
        ASSERT_EQ(table->rowCount(), c.rows);
        ASSERT_EQ(table->columnCount(), c.columns);
        int filled = 0;
        for (int row = 0; row < c.rows; ++row)
            for (int column = 0; column < c.columns; ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                // Texts run along a row before the next row starts: with three columns, row 1
                // column 0 holds index 3, which is "Std".
                const int index = row * c.columns + column;
                if (index >= c.count) {
                    // QTableWidget::item() answers null for a cell that has no item. With 4 texts
                    // these are columns 1 and 2 of row 1.
                    EXPECT_EQ(item, nullptr);
                    continue;
                }
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), texts.at(index));
                ++filled;
            }
        EXPECT_EQ(filled, c.count);
        // The division is an integer one, so with three columns up to two pixels of the width stay
        // unused.
        for (int column = 0; column < c.columns; ++column)
            EXPECT_EQ(table->columnWidth(column), table->width() / c.columns);
        // Without texts the size is compared with itself, so the case of 0 texts sets no rule for
        // it.
        EXPECT_EQ(table->iconSize(), c.count ? QSize(19, 19) : table->iconSize());
    }
}

TEST(PatternParameterLegend, GivesEachTextItsCircleAndTooltip)
{
    CPatternParameterLegend legend;
    // Four texts in three columns: the first three fill row 0 and "R" starts row 1, hence item(1,
    // 0) for it below.
    legend.PopulateLegend({"S", "Empty", "NTC", "R"});
    QTableWidget* table = legend.GetTable();
    const CColorPickerByLiquidType picker;

    EXPECT_TRUE(MiddleRow(table->item(0, 0)).contains(picker.GetColor(0, QStringLiteral("S")).fill.rgb()));
    EXPECT_TRUE(MiddleRow(table->item(1, 0)).contains(picker.GetColor(0, QStringLiteral("R")).fill.rgb()));
    EXPECT_TRUE(MiddleRow(table->item(0, 2)).contains(QColor(255, 255, 255).rgb()));
    EXPECT_EQ(table->item(0, 0)->toolTip(), QStringLiteral("Eluate"));

    // "Empty" shows the word beside a hatched circle without text.
    const QSet<QRgb> empty = MiddleRow(table->item(0, 1));
    // Both greys must occur in the same row of pixels: the hatch lines and the fill between them.
    EXPECT_TRUE(empty.contains(QColor(39, 39, 39).rgb()));
    EXPECT_TRUE(empty.contains(QColor(179, 179, 179).rgb()));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Empty"));
    EXPECT_EQ(table->item(0, 1)->toolTip(), QStringLiteral("Empty"));
    EXPECT_EQ(table->item(1, 0)->toolTip(), QStringLiteral("Empty")); // "R" has no tooltip of its own

    // This is the text drawn inside the circle. It is empty for "Empty", and also for an index
    // past the end or below zero, so a caller needs no range check.
    EXPECT_EQ(CPatternParameterLegend::GetLegendText({"S", "Empty"}, 0), QStringLiteral("S"));
    EXPECT_EQ(CPatternParameterLegend::GetLegendText({"S", "Empty"}, 1), QString());
    EXPECT_EQ(CPatternParameterLegend::GetLegendText({"S", "Empty"}, 2), QString());
    EXPECT_EQ(CPatternParameterLegend::GetLegendText({"S", "Empty"}, -1), QString());
}

TEST(PatternParameterLegend, TooltipTable)
{
    // The comparison is by exact case: "S" is the eluate, but "s" falls through to "Empty", as do
    // the empty string and "R".
    const std::pair<const char*, const char*> cases[] = {
        {"S", "Eluate"},
        {"NTC", "Negative Control (NTC)"},
        {"AC", "Pos Control (AC)"},
        {"Std", "Standard (Std)"},
        {"EC+", "Ext. Control Pos (EC+)"},
        {"EC-", "Ext. Control Neg (EC-)"},
        {"IC", "Internal Control (IC)"},
        {"R", "Empty"},
        {"s", "Empty"},
        {"", "Empty"},
        {"Empty", "Empty"},
    };
    for (const auto& [liquid, toolTip] : cases)
        EXPECT_EQ(CPatternParameterLegend::GetLegendToolTip(QString::fromLatin1(liquid)), QString::fromLatin1(toolTip))
            << liquid;
}

QImage Paint(const CTableLegendIcon& engine)
{
    QImage image(19, 19, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // QIconEngine::paint() is not const, so a const engine can be drawn only through a copy.
    CTableLegendIcon copy(engine);
    copy.paint(&painter, QRect(0, 0, 19, 19), QIcon::Normal, QIcon::Off);
    return image;
}

TEST(TableLegendIcon, PaintsAFilledCircleOrAHatchedOneWithoutText)
{
    const CColorPickerByLiquidType picker;
    const CTableLegendIcon eluate(picker.GetColor(0, QStringLiteral("S")), QStringLiteral("S"));
    const QImage filled = Paint(eluate);
    EXPECT_EQ(filled.pixel(4, 9), QColor(0, 77, 159).rgb()); // the blue fill beside the letter
    EXPECT_EQ(filled.pixel(0, 0), QColor(Qt::white).rgb());  // outside the circle

    const CTableLegendIcon empty(picker.GetColor(0, QStringLiteral("Empty")), QString());
    const QImage hatched = Paint(empty);
    QSet<QRgb> colours;
    // A single pixel could hit either a line or a gap of the hatching, so eleven neighbouring
    // pixels are collected.
    for (int x = 4; x < 15; ++x)
        colours.insert(hatched.pixel(x, 9));
    EXPECT_TRUE(colours.contains(QColor(39, 39, 39).rgb()));    // hatch lines in the text colour
    EXPECT_TRUE(colours.contains(QColor(179, 179, 179).rgb())); // over the fill

    // The icon keeps painting through its own copies.
    std::unique_ptr<QIconEngine> clone(empty.clone());
    const auto* copy = dynamic_cast<CTableLegendIcon*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColors(), empty.GetColors());
    EXPECT_EQ(copy->GetText(), empty.GetText());
    // An icon of the engine draws the hatched circle into its pixmaps.
    const QImage pixmap = QIcon(empty.clone()).pixmap(19, 19).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(pixmap.size(), QSize(19, 19));
    // Unlike the white canvas in Paint(), the pixmap starts transparent. An opaque centre shows
    // that something was drawn, and a corner with alpha 0 that nothing was drawn outside the
    // circle.
    EXPECT_NE(qAlpha(pixmap.pixel(9, 9)), 0);
    EXPECT_EQ(qAlpha(pixmap.pixel(0, 0)), 0);
}
} // namespace
