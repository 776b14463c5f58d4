// The history dialog: the edited set's history entries, read-only, oldest first.
#include "AcsPageFixture.h"

#include "editor/acs/pages/CHistoryDialog.h"
#include "tests/support/HistoryEntries.h"

#include <QHeaderView>
#include <QTableView>

namespace
{
using HistoryEntries::Entry;
using namespace AcsPageTesting;
using AcsEditor::CHistoryDialog;

TEST(HistoryDialog, ANewSetShowsTheHeadersOnly)
{
    CAssayControlSetEDT set;
    CHistoryDialog dialog(&set, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ACS History"));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("HistoryTableView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 0);
    ASSERT_EQ(model->columnCount(), 4);
    const char* const headers[] = {"Version", "Author", "Date", "Comment"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), QLatin1String(headers[column]));
    // Column 4 is one past the last, and the model answers with an empty text.
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QString());
    // The dialog is never shown here, so isVisible would be false for both headers. isVisibleTo
    // tells whether they would appear once the dialog did.
    EXPECT_TRUE(view->horizontalHeader()->isVisibleTo(&dialog));
    EXPECT_FALSE(view->verticalHeader()->isVisibleTo(&dialog));
}

TEST(HistoryDialog, ThreeEntriesOldestFirstNothingSelectable)
{
    CAssayControlSetEDT set;
    // The entries go in before the dialog is made, as it takes its rows at construction, and they
    // appear in the order they were added.
    set.GetAssayControlSet().AddHistoryItem(Entry(1, QStringLiteral("admin"), QStringLiteral("01.02.2024"), QString()));
    set.GetAssayControlSet().AddHistoryItem(Entry(2, QStringLiteral("operator"), QStringLiteral("03.04.2024"),
                                                  QStringLiteral(" Changed items: ElutionVolume")));
    set.GetAssayControlSet().AddHistoryItem(
        Entry(3, QStringLiteral("admin"), QStringLiteral("05.06.2025"), QStringLiteral("Checked")));
    CHistoryDialog dialog(&set, nullptr);
    // A snapshot: later entries do not reach the open dialog.
    set.GetAssayControlSet().AddHistoryItem(Entry(4, QStringLiteral("late"), QString(), QString()));
    dialog.show();
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("HistoryTableView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0, 0)), QVariant(1));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("operator"));
    EXPECT_EQ(model->data(model->index(1, 2)).toString(), QStringLiteral("03.04.2024"));
    EXPECT_EQ(model->data(model->index(2, 3)).toString(), QStringLiteral("Checked"));
    // The text is given for display only. The edit role gets nothing, in keeping with a read-only
    // table.
    EXPECT_FALSE(model->data(model->index(2, 3), Qt::EditRole).isValid());
    // Row 3 is where the late entry would stand. It is past the end, so there is no valid index
    // and no data.
    EXPECT_FALSE(model->data(model->index(3, 0)).isValid());
    // A cell has no rows or columns below it: the model is a flat table, and a view must not find
    // children in it.
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    EXPECT_EQ(model->columnCount(model->index(0, 0)), 0);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::NoSelection);
    // Even an explicit request to select everything has to leave the selection empty.
    view->selectAll();
    EXPECT_FALSE(view->selectionModel()->hasSelection());
    EXPECT_EQ(view->rowHeight(1), 18);
}

TEST(HistoryDialog, TheCommentColumnTakesTheRestOfTheWidth)
{
    CAssayControlSetEDT set;
    CHistoryDialog dialog(&set, nullptr);
    // Showing the dialog lays it out; before that the widths below would not be settled.
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(464, 474));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("HistoryTableView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->width(), 444);
    EXPECT_EQ(view->columnWidth(0), 40);
    EXPECT_EQ(view->columnWidth(1), 85);
    EXPECT_EQ(view->columnWidth(2), 85);
    // The rest of the view's width: 444 - (40 + 85 + 85) = 234.
    EXPECT_EQ(view->columnWidth(3), 234);
    dialog.resize(600, 474);
    // Lets the layout work that the new size causes finish before the column is read.
    QApplication::processEvents();
    // 210 is the sum of the three fixed columns, 40 + 85 + 85, which keep their widths. With a
    // view 580 wide, for example, the comment column would get 370.
    EXPECT_EQ(view->columnWidth(3), view->width() - 210);
}
} // namespace
