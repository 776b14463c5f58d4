// The table control with its natural order and text wrapping, the Jov table
// and the up-down control.
#include "instrumentwidgets/buttons/CListButton.h"
#include "instrumentwidgets/labels/CBaseLabel.h"
#include "instrumentwidgets/tables/CJovTable.h"
#include "instrumentwidgets/tables/CJovUpDownControl.h"
#include "instrumentwidgets/tables/CTableCtrl.h"
#include "instrumentwidgets/tables/CTableWidget.h"
#include "instrumentwidgets/tables/TextWrapping.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace TablesTests
{
// Reads the column from top to bottom as it stands now. Each row must have an item in that column,
// since the item is dereferenced without a check.
QStringList Column(const CTableCtrl& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.GetTableWidget()->rowCount(); ++row)
        texts << table.GetTableWidget()->item(row, column)->text();
    return texts;
}

// Gives one entry for each list button, with "-" for a hidden one, so positions stay visible in
// the result. isVisibleTo asks whether the button would show if the control did, which works for a
// control that was never put on screen.
QStringList Shown(const CJovUpDownControl& control)
{
    QStringList texts;
    for (CListButton* pButton : control.GetListButtons())
        texts << (pButton->isVisibleTo(&const_cast<CJovUpDownControl&>(control)) ? pButton->text()
                                                                                 : QStringLiteral("-"));
    return texts;
}

// Returns row numbers of the whole table and not positions on the page, so page two of five rows
// reads 5 to 9.
QList<int> ShownRows(const CJovTable& table)
{
    const auto* pTable = table.findChild<QTableWidget*>(QStringLiteral("tblWidget"));
    QList<int> rows;
    for (int row = 0; row < pTable->rowCount(); ++row) {
        if (!pTable->isRowHidden(row))
            rows << row;
    }
    return rows;
}

TEST(TableCtrl, SortsByHeaderClicksAscendingAndDescendingInTurn)
{
    CTableCtrl table;
    EXPECT_EQ(table.objectName(), QStringLiteral("CTableCtrlClass"));
    EXPECT_EQ(table.GetTracerCategory(), std::string("GUI.Table"));
    // No column has been set up yet, so this must be harmless: it neither sorts nor creates an
    // item.
    table.SortTableBy(0);
    EXPECT_EQ(table.GetTableWidget()->item(0, 0), nullptr) << "a column without a direction is not sorted";

    table.SetColumnCount(2);
    table.SetRowCount(0);
    // A ten-digit run sorts by its number too, beyond the range of an int.
    const QStringList names = {QStringLiteral("x10"), QStringLiteral("x9"), QStringLiteral("x1005"),
                               QStringLiteral("x4294967296"), QStringLiteral("x106")};
    // The second column records the order in which the rows were added, which later lets the test
    // sort back to it.
    for (const QString& name : names)
        table.AddRow({name, QString::number(names.indexOf(name))});
    QHeaderView* pHeader = table.GetTableWidget()->horizontalHeader();
    // The header's signal is emitted directly, so no mouse position has to be worked out and the
    // table need not be shown.
    emit pHeader->sectionClicked(0);
    // The digits are compared as a number: 9, 10, 106, 1005. Compared character by character,
    // "x10" would come first and "x9" last.
    EXPECT_EQ(Column(table, 0), QStringList({"x9", "x10", "x106", "x1005", "x4294967296"}));
    emit pHeader->sectionClicked(0);
    EXPECT_EQ(Column(table, 0), QStringList({"x4294967296", "x1005", "x106", "x10", "x9"}));
    // Column 0 was left descending, but the direction doesn't carry over. The result is the order
    // of adding again.
    emit pHeader->sectionClicked(1);
    EXPECT_EQ(Column(table, 1), QStringList({"0", "1", "2", "3", "4"})) << "another column starts ascending";

    table.SetSortingDisabled();
    EXPECT_FALSE(pHeader->sectionsClickable());
}

TEST(TableCtrl, GrowsRowsOnlyAndFillsTheLastColumn)
{
    CTableCtrl table;
    table.SetColumnCount(4);
    table.SetRowCount(2);
    // Row 5 of a two-row table makes it grow to six rows, the index plus one.
    table.SetText(5, 0, QStringLiteral("r5"), Qt::AlignCenter);
    EXPECT_EQ(table.GetTableWidget()->rowCount(), 6);
    // Columns don't grow. Column 4 lies outside 0 to 3, so the call adds neither a column nor a
    // row.
    table.SetText(0, 4, QStringLiteral("beyond"), Qt::AlignCenter);
    EXPECT_EQ(table.GetTableWidget()->columnCount(), 4);
    EXPECT_EQ(table.GetTableWidget()->rowCount(), 6);
    // Three texts for four columns: the new row is appended at index 6 and its fourth cell gets no
    // item at all, so code that reads cells must expect null.
    table.AddRow({"a", "b", "c"});
    ASSERT_EQ(table.GetTableWidget()->rowCount(), 7);
    EXPECT_EQ(table.GetTableWidget()->item(6, 2)->text(), QStringLiteral("c"));
    EXPECT_EQ(table.GetTableWidget()->item(6, 0)->textAlignment(), 129);
    // Enabled is the only flag, so a cell can be neither selected nor edited by the user.
    EXPECT_EQ(table.GetTableWidget()->item(6, 0)->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(table.GetTableWidget()->item(6, 3), nullptr);
    table.SetItemColor(20, 0, Qt::red);
    EXPECT_EQ(table.GetTableWidget()->rowCount(), 7) << "colours add no rows";

    table.SetColumnCount(3);
    table.SetColumnWidths({100, 100, 100});
    table.resize(400 + 39 + 8, 300);
    // The table must be shown and its events handled before widths are read, because the layout
    // sizes the inner table only then.
    table.show();
    QCoreApplication::processEvents();
    const int viewport = table.GetTableWidget()->GetTableWidth();
    // The first two columns keep their 100 each and the last one takes what is left of the
    // viewport.
    EXPECT_EQ(table.GetTableWidget()->columnWidth(2), viewport - 200);
    table.SetColumnWidths({300, 300, 77});
    // One more pixel is enough to cause a new resize, which is when the last column would be
    // fitted. Two columns of 300 already exceed the table's width, so nothing is left to hand out.
    table.resize(table.width() + 1, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(table.GetTableWidget()->columnWidth(2), 77) << "wider than the viewport: the width stays";
}

TEST(TableCtrl, WrapsTextsToTheirColumn)
{
    // The same font goes to the metrics and to the wrapping, and the limits are measured from it,
    // so the cases hold whichever font the machine really supplies.
    const QFont font(QStringLiteral("Arial"), 10);
    const QFontMetrics metrics(font);
    struct WrapCase
    {
        QString text;
        int limit;
        QString expected;
    };
    const QString two = QStringLiteral("ab cd");
    const int twoWide = metrics.horizontalAdvance(two) + 1;
    // A break at a space swallows the space, so "ab cd ef" becomes "ab cd" and "ef". A line takes
    // at least one character even when the limit is 1 or 0, which keeps the wrapping from running
    // forever, and a space split off this way gets its own line. A single character gains no
    // trailing line break.
    const WrapCase cases[] = {
        {QStringLiteral("short"), 500, QStringLiteral("short")},
        {QStringLiteral("ab cd ef"), twoWide, QStringLiteral("ab cd\nef")},
        {QStringLiteral("abcdef"), 1, QStringLiteral("a\nb\nc\nd\ne\nf")},
        {QStringLiteral("ab cd"), 0, QStringLiteral("a\nb\n \nc\nd")},
        {QStringLiteral("a"), 0, QStringLiteral("a")},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(GUIControls::WrapTextToWidth(c.text, c.limit, font), c.expected) << qPrintable(c.text);

    const QString word = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
    // A third of the word's width forces breaks inside a word without spaces. The pieces must fit
    // the limit, and joined again they must give the word with nothing lost or added.
    const int limit = metrics.horizontalAdvance(word) / 3;
    const QString wrapped = GUIControls::WrapTextToWidth(word, limit, font);
    EXPECT_EQ(QString(wrapped).remove(QLatin1Char('\n')), word) << "every character kept";
    for (const QString& line : wrapped.split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), limit);

    CTableCtrl table;
    table.SetColumnCount(1);
    table.GetTableWidget()->setFont(font);
    // Font and column width are set before the text, because the line breaks are stored in the
    // item's text when it is set. The column is 6 pixels wider than the limit used above and gives
    // the same break.
    table.GetTableWidget()->setColumnWidth(0, twoWide + 6);
    table.SetTextWrappedToFit(0, 0, QStringLiteral("ab cd ef"), Qt::AlignLeft);
    EXPECT_EQ(table.GetTableWidget()->item(0, 0)->text(), QStringLiteral("ab cd\nef"));
}

TEST(JovTable, PagesThroughWholePages)
{
    CJovTable table;
    EXPECT_EQ(table.objectName(), QStringLiteral("CJovTableClass"));
    table.setVisibleRowCount(5);
    // The row count is rounded up to whole pages: 12 rows at 5 a page become 15, so the last page
    // is as full as the others.
    table.setRowCount(12);
    EXPECT_EQ(table.rowCount(), 15);
    EXPECT_EQ(ShownRows(table), QList<int>({0, 1, 2, 3, 4}));
    EXPECT_FALSE(table.GetUpButton()->isEnabled());
    EXPECT_TRUE(table.GetDownButton()->isEnabled());
    table.GetDownButton()->click();
    EXPECT_EQ(ShownRows(table), QList<int>({5, 6, 7, 8, 9}));
    table.GetDownButton()->click();
    EXPECT_EQ(ShownRows(table), QList<int>({10, 11, 12, 13, 14}));
    EXPECT_FALSE(table.GetDownButton()->isEnabled());
    table.GetUpButton()->click();
    EXPECT_EQ(ShownRows(table), QList<int>({5, 6, 7, 8, 9}));

    table.setVisibleRowCount(0);
    EXPECT_EQ(table.visibleRowCount(), 5) << "a page of no rows is refused";
    // An exact multiple of the page size isn't rounded any further.
    table.setRowCount(10);
    EXPECT_EQ(table.rowCount(), 10);

    table.setColumnCount(2);
    for (int row = 0; row < 10; ++row)
        table.setItem(row, 0, QStringLiteral("r%1").arg(row));
    // Seven is rounded up to ten, so rows 7 to 9 remain as filler. Row 6 keeps its text, while row
    // 8 loses its text but keeps an item with a background colour.
    table.setRowCount(7);
    EXPECT_EQ(table.rowCount(), 10);
    const auto* pTable = table.findChild<QTableWidget*>(QStringLiteral("tblWidget"));
    EXPECT_EQ(pTable->item(6, 0)->text(), QStringLiteral("r6"));
    EXPECT_TRUE(pTable->item(8, 0)->text().isEmpty());
    EXPECT_EQ(pTable->item(8, 0)->background().color(), QColor(129, 202, 205));
    // Writing beyond the end makes the table grow, again by whole pages: index 20 needs 21 rows
    // and gets 25.
    table.setItem(20, 0, QStringLiteral("far"));
    EXPECT_EQ(table.rowCount(), 25);
    EXPECT_EQ(pTable->rowHeight(table.firstVisibleRow()), 14);
}

TEST(JovTable, HeightsWidthsColoursAndDump)
{
    CJovTable table;
    const auto* pTable = table.findChild<QTableWidget*>(QStringLiteral("tblWidget"));
    EXPECT_EQ(pTable->height(), 12);
    EXPECT_EQ(table.height(), 116);
    // The inner table and the whole control both grow by 60, so the part around the rows stays at
    // 104. Hiding the buttons then takes 66 off the control.
    table.setVisibleRowCount(5);
    EXPECT_EQ(pTable->height(), 72);
    EXPECT_EQ(table.height(), 176);
    table.setButtonsVisible(false);
    EXPECT_EQ(table.height(), 110);
    table.setButtonsVisible(true);

    table.setColumnCount(3);
    // Collects the widths anew at each call from the widgets inside the header frame, so it can be
    // used before and after a change.
    const auto labelWidths = [&] {
        QList<int> widths;
        for (QWidget* pLabel : table.findChild<QFrame*>(QStringLiteral("frameHeader"))->findChildren<QWidget*>())
            widths << pLabel->width();
        return widths;
    };
    EXPECT_EQ(labelWidths(), QList<int>({209, 209, 212}));
    EXPECT_EQ(table.columnWidth(0), 210);
    EXPECT_EQ(table.columnWidth(2), 210);
    // The width given is that of the header label, and the column reports one more: 100 gives 101.
    // The last label absorbs the difference so that the labels still add up to 630: 630 - 100 -
    // 209 = 321.
    table.setColumnWidth(0, 100);
    EXPECT_EQ(labelWidths(), QList<int>({100, 209, 321}));
    EXPECT_EQ(table.columnWidth(0), 101);
    EXPECT_EQ(table.columnWidth(2), 322);

    // The cell needs an item before its background can be read through the table.
    table.setItem(0, 0, QStringLiteral("a"));
    table.setRowState(0, static_cast<BatchInformation::EBatchState>(8));
    QColor expected(225, 127, 0);
    expected.setAlpha(64);
    EXPECT_EQ(pTable->item(0, 0)->background().color(), expected);
    // State 3 has no tint of its own here: the cell returns to the colour that filler rows have in
    // the paging test.
    table.setRowState(0, static_cast<BatchInformation::EBatchState>(3));
    EXPECT_EQ(pTable->item(0, 0)->background().color(), QColor(129, 202, 205));

    table.setColumnCount(2);
    table.setHeaderText(0, QStringLiteral("A"));
    table.setHeaderText(1, QStringLiteral("B"));
    // Column 5 doesn't exist in a table of two, and the header line of the dump below shows that
    // nothing was added for it.
    table.setHeaderText(5, QStringLiteral("ignored"));
    table.setRowCount(1);
    // Clears the cells left from the steps above. The headers survive it, as the first dump line
    // shows.
    table.clearContents();
    table.setItem(0, 0, QStringLiteral("a"));
    table.setItem(0, 1, QStringLiteral("b"));
    QStringList dump = table.DumpTable();
    ASSERT_GE(dump.size(), 2);
    EXPECT_EQ(dump.at(0), QStringLiteral("A   |   B   |   "));
    EXPECT_EQ(dump.at(1), QStringLiteral("1: |'a'|'b'"));
    // A cell that was never filled prints nothing between its bars, not even quotes, so 'b' can
    // still be read as the second column. Row numbers in the dump start at 1.
    table.clearContents();
    table.setItem(0, 1, QStringLiteral("b"));
    EXPECT_EQ(table.DumpTable().at(1), QStringLiteral("1: ||'b'"));

    table.signalRowError();
    auto* pHeader = table.findChild<QFrame*>(QStringLiteral("frameHeader"));
    // A row error is shown on the header labels, and the first of them stands for the rest here.
    EXPECT_EQ(qobject_cast<CBaseLabel*>(pHeader->findChildren<QWidget*>().first())->color(), QColor(255, 242, 198));
}

TEST(JovUpDownControl, PagesItsItems)
{
    CJovUpDownControl control;
    // Follows the sum used at the end of this test: 50 for each of the six labels, 35 for each of
    // two buttons and 4 more, which makes 374.
    EXPECT_EQ(control.height(), 374);
    EXPECT_EQ(Shown(control), QStringList({"-", "-", "-", "-", "-", "-"}));
    control.SetItemList(QList<QString>({"A", "B", "C", "D", "E", "F", "G", "H"}));
    EXPECT_EQ(control.GetPageCount(), 2);
    EXPECT_EQ(Shown(control), QStringList({"A", "B", "C", "D", "E", "F"}));
    EXPECT_FALSE(control.GetUpButton()->isEnabled());
    EXPECT_TRUE(control.GetDownButton()->isEnabled());
    // Eight items fill one page of six and leave two. The unused labels on the second page are
    // hidden and not filled up with earlier items.
    control.GetDownButton()->click();
    EXPECT_EQ(Shown(control), QStringList({"G", "H", "-", "-", "-", "-"}));
    EXPECT_FALSE(control.GetDownButton()->isEnabled());

    // A new list replaces the old one and starts from the first page, although the second was
    // showing. Exactly six items make one page with no empty one after it.
    control.SetItemList(QList<QString>({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(control.GetPageCount(), 1);
    EXPECT_FALSE(control.GetUpButton()->isEnabled());
    EXPECT_FALSE(control.GetDownButton()->isEnabled());

    control.SetDisabledItemList({"2"});
    EXPECT_FALSE(control.GetListButtons().at(1)->isEnabled());
    control.SetEnabledItemList({"1", "2", "3", "4", "5", "6"});
    EXPECT_TRUE(control.GetListButtons().at(1)->isEnabled());

    control.SetNumberOfLabels(0);
    EXPECT_EQ(control.GetNumberOfLabels(), 6) << "no page without labels";
    // Fewer labels mean shorter pages: six items at four a page give two pages, and the control
    // shrinks to 274.
    control.SetNumberOfLabels(4);
    EXPECT_EQ(control.GetListButtons().size(), 4);
    EXPECT_EQ(Shown(control), QStringList({"1", "2", "3", "4"})) << "paged again for the new count";
    EXPECT_EQ(control.GetPageCount(), 2);
    EXPECT_EQ(control.height(), 50 * 4 + 35 * 2 + 4);
}

TEST(JovUpDownControl, GroupsExpandOneAtATime)
{
    CJovUpDownControl control;
    // B is added before A, yet the list shows A first. Groups come in order of name and start
    // collapsed, with ungrouped items after them.
    control.SetItemList(QList<QString>({"b1", "b2"}), QStringLiteral("B"));
    control.SetItemList(QList<QString>({"a1"}), QStringLiteral("A"));
    control.AddListItem(QStringLiteral("x"));
    EXPECT_EQ(Shown(control).mid(0, 3), QStringList({"A", "B", "x"}));
    control.GetListButtons().at(0)->click();
    EXPECT_EQ(control.GetExpandedGroup(), QStringLiteral("A"));
    EXPECT_EQ(Shown(control).mid(0, 4), QStringList({"A", "a1", "B", "x"}));
    // The same header button closes the group it opened. Opening puts the items below the header
    // and moves later entries down, so a button's index means something else afterwards.
    control.GetListButtons().at(0)->click();
    EXPECT_EQ(Shown(control).mid(0, 3), QStringList({"A", "B", "x"}));

    // Items given with an empty group name are filed under GROUP_POOL rather than left ungrouped,
    // which is what AddListItem does with a name alone.
    control.SetItemList(QList<QString>({"p"}), QString());
    EXPECT_TRUE(control.GetItemList().contains(CJovUpDownControl::GROUP_POOL));

    QSignalSpy pressed(&control, &CJovUpDownControl::PressedLabelText);
    // Selecting by name acts like a touch: it opens the item's group so that the item can be seen,
    // and signals once.
    EXPECT_TRUE(control.SelectItem(QStringLiteral("b2")));
    EXPECT_EQ(control.GetExpandedGroup(), QStringLiteral("B"));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toString(), QStringLiteral("b2"));
    EXPECT_EQ(control.GetSelectedItem(), QStringLiteral("b2"));
    EXPECT_TRUE(control.SelectItem(QStringLiteral("x")));
    EXPECT_TRUE(control.GetExpandedGroup().isEmpty()) << "an ungrouped item collapses the group";
    EXPECT_EQ(pressed.count(), 2);
    pressed.clear();
    EXPECT_TRUE(control.SelectItem(QStringLiteral("B")));
    EXPECT_EQ(pressed.count(), 0) << "a group name only moves to its page";
    // Unknown and empty names are refused with false, while a group name above counts as found.
    EXPECT_FALSE(control.SelectItem(QStringLiteral("nowhere")));
    EXPECT_FALSE(control.SelectItem(QString()));

    control.clear();
    EXPECT_TRUE(control.IsEmpty());
}

TEST(JovUpDownControl, ExpandingALaterGroupStartsItsPage)
{
    CJovUpDownControl control;
    for (char group = 'A'; group <= 'H'; ++group)
        control.SetItemList(QList<QString>({QStringLiteral("%1-item").arg(QLatin1Char(group))}),
                            QString(QLatin1Char(group)));
    // H is entry 7 counted from 0, and its expansion starts a page there so that header and item
    // show together. Going up six entries reaches entry 1, which is why one more step up is
    // possible. That step stops at entry 0 instead of going below it.
    control.ExpandGroup(QStringLiteral("H"));
    EXPECT_EQ(control.GetCurrentPage(), 2);
    EXPECT_EQ(Shown(control).mid(0, 2), QStringList({"H", "H-item"}));
    control.GetUpButton()->click();
    EXPECT_EQ(control.GetCurrentPage(), 1);
    EXPECT_TRUE(control.GetUpButton()->isEnabled()) << "page 1 lies one entry below the true top";
    control.GetUpButton()->click();
    EXPECT_EQ(Shown(control).at(0), QStringLiteral("A"));
    EXPECT_FALSE(control.GetUpButton()->isEnabled());

    control.RemoveEmptyGroup(QStringLiteral("H"));
    control.clear();
    control.SetItemList(QList<QString>({"only"}), QStringLiteral("G"));
    // G still holds an item at this point, and both the item and the header are gone afterwards.
    control.RemoveEmptyGroup(QStringLiteral("G"));
    EXPECT_TRUE(control.IsEmpty()) << "the last group's header does not stay behind";
}

TEST(JovUpDownControl, ShowsTwoLinesAndReportsOneAndHonoursSelectable)
{
    CJovUpDownControl selectable;
    selectable.SetItemList(QList<QString>({"Sample Prep run"}));
    // The button's text carries a line break that the item doesn't have, so it must not be used to
    // look the item up. The signal delivers the item as it was given.
    EXPECT_EQ(selectable.GetListButtons().at(0)->text(), QStringLiteral("Sample\nPrep run"));
    QSignalSpy pressed(&selectable, &CJovUpDownControl::PressedLabelText);
    selectable.GetListButtons().at(0)->click();
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toString(), QStringLiteral("Sample Prep run"));
    EXPECT_EQ(selectable.GetListButtons().at(0)->GetState(), ListStateItemSelected);

    // With both flags off the buttons can't be checked and a touch leaves no selection, but the
    // touch is still reported.
    CJovUpDownControl plain(nullptr, false, false);
    plain.SetItemList(QList<QString>({"one"}));
    EXPECT_FALSE(plain.GetListButtons().at(0)->isCheckable());
    QSignalSpy plainPressed(&plain, &CJovUpDownControl::PressedLabelText);
    plain.GetListButtons().at(0)->click();
    EXPECT_EQ(plainPressed.count(), 1);
    EXPECT_TRUE(plain.GetSelectedItem().isEmpty());
}
}
