// The history dialog of an assay parameter set: its entries read-only in four columns, the
// comment column taking the rest of the width, long comments in taller rows.
#include "editor/pageshared/CAPSHistoryDialog.h"
#include "editor/pageshared/CAPSHistoryTableView.h"

#include "editor/model/aps/CAssayParameterSet.h"
#include "tests/support/HistoryEntries.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CAPSHistoryDialog;
using AcsEditor::CAPSHistoryTableView;
using HistoryEntries::Entry;

// The lookup matches type and object name together, so the name "APSHistoryTableView" is fixed
// here too. findChild returns null when nothing matches, which the first test asserts against
// before it reads the view.
CAPSHistoryTableView* View(CAPSHistoryDialog& dialog)
{
    return dialog.findChild<CAPSHistoryTableView*>(QStringLiteral("APSHistoryTableView"));
}

TEST(APSHistoryDialog, NoHistoryGivesTheFourHeadersAndNoRows)
{
    CAssayParameterSet set;
    CAPSHistoryDialog dialog(&set, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("APSHistoryDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("APS History"));
    // The dialog has not been shown yet, so this is the size its construction gives it, untouched
    // by a window manager.
    EXPECT_EQ(dialog.size(), QSize(464, 474));
    EXPECT_TRUE(dialog.styleSheet().isEmpty());
    ASSERT_NE(dialog.layout(), nullptr);
    EXPECT_EQ(dialog.layout()->objectName(), QStringLiteral("vboxLayout"));
    EXPECT_EQ(dialog.layout()->spacing(), 0);
    EXPECT_EQ(dialog.layout()->contentsMargins(), QMargins(10, 10, 10, 10));

    CAPSHistoryTableView* view = View(dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(view->alternatingRowColors());
    QAbstractItemModel* model = view->model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 0);
    ASSERT_EQ(model->columnCount(), 4);
    const char* const headers[] = {"Version", "Author", "Date", "Comment"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), QLatin1String(headers[column]));
    // Section 4 is one past the last column. An invalid variant also converts to an empty string,
    // so either answer passes.
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QString());
    // Other orientations and roles are the base model's.
    EXPECT_EQ(model->headerData(0, Qt::Vertical), QVariant(1));
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    // isVisibleTo tells whether a header would show once the dialog does. Plain isVisible would be
    // false for both headers here, as the dialog is never shown.
    EXPECT_TRUE(view->horizontalHeader()->isVisibleTo(&dialog));
    EXPECT_FALSE(view->verticalHeader()->isVisibleTo(&dialog));

    // No set at all shows no entry either.
    CAPSHistoryDialog none(nullptr, nullptr);
    // A null set has to be accepted by the constructor and treated like a set without history.
    EXPECT_EQ(View(none)->model()->rowCount(), 0);
}

TEST(APSHistoryDialog, EntriesInTheSetsOrderAsASnapshot)
{
    CAssayParameterSet set;
    // The versions skip from 1 to 3 so that a model which numbered its rows itself would fail: row
    // 1 must report 3, not 2.
    set.SetHistoryItems({Entry(1, QStringLiteral("admin"), QStringLiteral("01.02.2024"), QStringLiteral("Created APS")),
                         Entry(3, QStringLiteral("operator"), QStringLiteral("03.04.2025"), QString())});
    CAPSHistoryDialog dialog(&set, nullptr);
    // Emptying the set after the dialog is built must not touch the rows, which shows that the
    // entries are taken over at construction rather than read from the set later.
    set.SetHistoryItems({});
    QAbstractItemModel* model = View(dialog)->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(0, 0)), QVariant(1));
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("admin"));
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QStringLiteral("01.02.2024"));
    EXPECT_EQ(model->data(model->index(0, 3)).toString(), QStringLiteral("Created APS"));
    EXPECT_EQ(model->data(model->index(1, 0)), QVariant(3));
    // Only the display role answers.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::EditRole).isValid());
    // The model offers no background, so the alternating row colours are the view's own work.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model->data(QModelIndex()).isValid());
}

TEST(APSHistoryDialog, CommentTakesTheRestOfTheWidthAndLongCommentsGrowTheirRows)
{
    // 15 characters plus 12 times 22 make 279, far more than one line of the comment column holds,
    // with a space after each comma where the text can wrap.
    const QString longComment = QStringLiteral("Changed items: ")
                                + QStringLiteral("SampleReplicateCount, ").repeated(12);
    CAssayParameterSet set;
    set.SetHistoryItems({Entry(1, QStringLiteral("admin"), QStringLiteral("01.02.2024"), QStringLiteral("short")),
                         Entry(2, QStringLiteral("admin"), QStringLiteral("02.02.2024"), longComment)});
    CAPSHistoryDialog dialog(&set, nullptr);
    dialog.show();
    CAPSHistoryTableView* view = View(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // Resizing the view itself instead of the dialog gives it an exact width that does not depend
    // on the layout's margins.
    view->resize(400, 300);
    QApplication::processEvents();
    // The version column is 40 wide, or as wide as its header needs in the desktop's font.
    const int version = std::max(40, view->horizontalHeader()->sectionSizeHint(0));
    EXPECT_EQ(view->columnWidth(0), version);
    EXPECT_EQ(view->columnWidth(1), 85);
    EXPECT_EQ(view->columnWidth(2), 85);
    // 170 is the two fixed columns of 85. With a version column of 40 the comment gets 400 - 40 -
    // 170 = 190, counted from the view's full width.
    EXPECT_EQ(view->columnWidth(3), 400 - version - 170);
    const int shortRow = view->rowHeight(0);
    const int narrowLongRow = view->rowHeight(1);
    // Heights are compared with each other, not with pixel numbers, because they depend on the
    // desktop's font.
    EXPECT_GT(narrowLongRow, 2 * shortRow);

    // Wider: fewer lines, and the rows follow at once.
    view->resize(1000, 300);
    QApplication::processEvents();
    // With a version column of 40 this is 790, about four times the earlier 190, so the same
    // comment needs fewer lines.
    EXPECT_EQ(view->columnWidth(3), 1000 - version - 170);
    EXPECT_LT(view->rowHeight(1), narrowLongRow);
    // Even at this width the long comment must still wrap, so its row stays taller than a one-line
    // row.
    EXPECT_GT(view->rowHeight(1), shortRow);
}

TEST(APSHistoryDialog, NothingCanBeSelectedOrEdited)
{
    CAssayParameterSet set;
    set.SetHistoryItems({Entry(1, QStringLiteral("admin"), QStringLiteral("01.02.2024"), QStringLiteral("Created"))});
    CAPSHistoryDialog dialog(&set, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CAPSHistoryTableView* view = View(dialog);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::NoSelection);
    for (int column = 0; column < 4; ++column) {
        const QModelIndex cell = view->model()->index(0, column);
        EXPECT_FALSE(view->model()->flags(cell) & Qt::ItemIsEditable);
        // Item views take mouse events on their viewport, and visualRect is in viewport
        // coordinates, so the centre can be passed on unchanged.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        // F2 is the usual key to start editing, so each cell gets a click, a double click and the
        // key before the checks below.
        QTest::keyClick(view->viewport(), Qt::Key_F2);
    }
    EXPECT_FALSE(view->selectionModel()->hasSelection());
    // No editor opened on a cell.
    EXPECT_EQ(view->findChildren<QLineEdit*>().size(), 0);
    EXPECT_EQ(view->model()->data(view->model()->index(0, 3)).toString(), QStringLiteral("Created"));
}
} // namespace
