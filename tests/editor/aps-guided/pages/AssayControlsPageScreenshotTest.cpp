// The assay controls page as users see it: in the console's main window, with the console's style
// and font.
#include "AssayControlsPageRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/WidgetOverlaps.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>
#include <QHeaderView>

namespace AssayControlsPageScreenshotTests
{
using namespace AssayControlsPageRig;

class AssayControlsPageScreenshots : public CAssayControlsPageTest
{};

TEST_F(AssayControlsPageScreenshots, NTCRowsSelectedDeselectedAndUserControls)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    NewSet(kFull);
    ASSERT_TRUE(Manager()->RemoveSelectedAssayControl(CAssayControl(QStringLiteral("Full PC2"), 0.0, true)));
    CAdditionalAssayControl user(QStringLiteral("User A"), 2.5, true);
    user.SetUnit(QStringLiteral("IU/ml"));
    ASSERT_TRUE(Manager()->AddAdditionalAssayControl(user));
    ShowPage();

    CConsoleHost console;
    console.Show(m_frame->widget.get());
    // The tables take their column widths from their size in the window.
    ShowPage();
    ClickSelected(QStringLiteral("User A"));
    QApplication::processEvents();

    EXPECT_TRUE(console.ClippedWidgets().isEmpty()) << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    // The transfer buttons beside the tables, the tables and the fields lie side by side.
    EXPECT_TRUE(WidgetOverlaps::Find(m_page).isEmpty()) << qPrintable(WidgetOverlaps::Find(m_page).join(", "));
    EXPECT_EQ(SelectedRows(),
              QStringList({"Full NTC with IC", "Full NTC without IC", "Full PC", "Full PC3", "User A"}));
    EXPECT_EQ(AvailableRows(), QStringList({"Full PC2"}));
    // No pane is empty: every group shows, and both tables show their rows within their height.
    for (const char* group : {"AssayControlsGroupBox", "ListGroupBox", "EditGroupBox"})
        EXPECT_TRUE(Find(group)->isVisible()) << group;
    const std::pair<QTableView*, int> tables[] = {{SelectedTable(), CSelectedAssayControlSet::ColumnName},
                                                  {AvailableTable(), CAvailableAssayControlSet::ColumnName}};
    for (const auto& [table, nameColumn] : tables) {
        EXPECT_GE(table->height(), 113);
        EXPECT_GT(table->rowViewportPosition(0), -1);
        EXPECT_GT(table->columnWidth(nameColumn), 60);
        // Every name shows whole at the window's default size (the name column takes the room
        // the table has), and each carries its tooltip.
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex name = table->model()->index(row, nameColumn);
            const QString text = name.data().toString();
            if (text.isEmpty())
                continue;
            EXPECT_LE(table->fontMetrics().horizontalAdvance(text) + 6, table->columnWidth(nameColumn))
                << qPrintable(text);
            EXPECT_EQ(name.data(Qt::ToolTipRole).toString(), text);
        }
        EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(nameColumn), QHeaderView::Stretch);
    }
    EXPECT_TRUE(console.Grab().save(folder + QStringLiteral("/aps_assay_controls.png")));
}
} // namespace AssayControlsPageScreenshotTests
