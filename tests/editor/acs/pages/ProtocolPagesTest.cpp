// The protocol page and the elution volume page over protocol folders the tests write.
#include "AcsPagesFolder.h"

#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CThirdDialog.h"
#include "editor/acs/pages/ProtocolTableModel.h"
#include "editor/frame/ProcessPageContext.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELCheckBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

namespace
{
using namespace AcsPagesTesting;
using AcsEditor::CSecondDialog;
using AcsEditor::CThirdDialog;
using AcsEditor::IPage;

using ProtocolPage = CAcsPagesFolder;
using ElutionVolumePage = CAcsPagesFolder;

TEST_F(ProtocolPage, ListsTheProtocolsWithTheSymbolAndStoresTheClickedOne)
{
    // The two protocols have the same volumes and differ in the last flag, which is what the IC
    // column shows.
    Open({{QStringLiteral("Viral_Protocol"), {QStringLiteral("60")}, true},
          {QStringLiteral("Plain_Protocol"), {QStringLiteral("60")}, false}});
    // The page is created with the frame as its parent, so Qt deletes it with the frame and the
    // test does not.
    auto* page = new CSecondDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    page->Populate(IPage::PopulateShow);
    auto* table = Child<QTableView>(*page, "ProtocolTableView");
    ASSERT_NE(table, nullptr);
    table->resize(400, 200);
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("File Name"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("IC"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().family(), QStringLiteral("Arial"));
    // The set names no protocol yet: no row is selected (-1) and the page is not valid, but the
    // warning stays hidden because there are protocols to choose from.
    EXPECT_EQ(SelectedRow(*table), -1);
    EXPECT_TRUE(Child<CErrorButton>(*page, "WarningButton")->isHidden());
    EXPECT_FALSE(page->IsValid());

    // The symbol column: a flag per protocol, drawn centred by the column's own delegate.
    EXPECT_NE(dynamic_cast<CSecondDialog::ProtocolTableModel::CCenteredIconDelegate*>(table->itemDelegateForColumn(1)),
              nullptr);
    // The viewport is drawn into an image, so the check covers what the delegate paints and not
    // just the flag in the model.
    const QImage shot = table->viewport()->grab().toImage();
    for (int row = 0; row < 2; ++row) {
        // The order of the rows is not assumed: each row's own name decides which flag it must
        // show.
        const bool ic = model->index(row, 0).data().toString() == QLatin1String("Viral_Protocol");
        EXPECT_EQ(model->index(row, 1).data(Qt::DecorationRole), QVariant(ic));
        const QRect cell = table->visualRect(model->index(row, 1));
        // The tube's glass sits two pixels left of the cell's middle; a plain cell keeps its face there.
        const QColor middle = shot.pixelColor(cell.center() + QPoint(-2, 1));
        // Two truth values are compared: the middle pixel has the background's colour exactly when
        // the protocol has no symbol. For Viral_Protocol the right side is false, so the colours
        // must differ; for Plain_Protocol they must be equal.
        EXPECT_EQ(middle == model->index(row, 1).data(Qt::BackgroundRole).value<QBrush>().color(), !ic)
            << row << " " << qPrintable(middle.name());
    }

    // A click chooses the protocol; the new set takes its name with blanks.
    const int viral = model->index(0, 0).data().toString() == QLatin1String("Viral_Protocol") ? 0 : 1;
    ClickRow(*table, viral);
    EXPECT_EQ(EditedSet().GetScriptName(), QStringLiteral("Viral_Protocol"));
    EXPECT_EQ(EditedSet().GetAssayControlSetName(), QStringLiteral("Viral Protocol"));
    EXPECT_TRUE(Edited().GetProtocolHasInternalControl());
    EXPECT_TRUE(page->IsValid());
    // One click gives one call to the host; the Populate before it gave none.
    EXPECT_EQ(m_host.m_calls, QStringList{QStringLiteral("Populate 1")});

    // Shown again, the page selects the row of the set's protocol.
    table->clearSelection();
    // The selection was cleared just before, so the row found afterwards can only come from this
    // Populate reading the set again.
    page->Populate(IPage::PopulateShow);
    EXPECT_EQ(SelectedRow(*table), viral);
    EXPECT_EQ(table->rowHeight(0), 18);
    EXPECT_TRUE(m_boxes.IsEmpty());
}

TEST_F(ProtocolPage, AnEmptyFolderShowsTheWarningAndKeepsNextDisabled)
{
    Open({});
    auto* page = new CSecondDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    page->Populate(IPage::PopulateShow);
    EXPECT_EQ(Child<QTableView>(*page, "ProtocolTableView")->model()->rowCount(), 0);
    auto* warning = Child<CErrorButton>(*page, "WarningButton");
    // isHidden reads the button's own state, so it answers correctly even when the frame around it
    // is not on the screen.
    EXPECT_FALSE(warning->isHidden());
    EXPECT_TRUE(warning->isEnabled());
    EXPECT_FALSE(page->IsValid());
    warning->click();
    // This has to stop the test on failure, because the lines below read the first box without
    // asking again whether there is one.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("No Protocol Scripts"));
    EXPECT_EQ(m_boxes.Boxes()[0].text, CAssayControlSetEDT::GetNoProtocolsMessage());
    // The message box belongs to the frame and not to the page that asked for it.
    EXPECT_EQ(m_boxes.Boxes()[0].pParent, &m_frame);
    EXPECT_EQ(m_boxes.Boxes()[0].buttons.size(), 1);
}

// The table's last column reaches its right edge.
bool FillsItsWidth(const QTableView& table)
{
    const QHeaderView* header = table.horizontalHeader();
    // The last column is looked up by its visual position, as the logical number of a section
    // differs from it once columns are moved.
    const int last = header->logicalIndex(header->count() - 1);
    // Start and width of the last section are added in viewport coordinates. A section at 250 that
    // is 150 wide ends at 400 and fills a viewport of 400; one that ends at 390 leaves a gap and
    // gives false. A table wider than its viewport counts as filled too.
    return header->sectionViewportPosition(last) + header->sectionSize(last) >= table.viewport()->width();
}

TEST_F(ProtocolPage, TheProtocolAndVolumeTablesFillTheirWidthAtEveryFill)
{
    Open({{QStringLiteral("A_rather_long_protocol_name"), {QStringLiteral("60"), QStringLiteral("100")}, true},
          {QStringLiteral("P"), {QStringLiteral("60")}, false}});
    // The frame is given a size and shown because the header's widths only mean something once the
    // widgets are laid out.
    m_frame.resize(700, 500);
    m_frame.show();
    auto* protocols = new CSecondDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    auto* volumes = new CThirdDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    const std::pair<QWidget*, const char*> pages[] = {{protocols, "ProtocolTableView"},
                                                      {volumes, "ElutionVolumeTableView"}};
    for (const auto& [widget, tableName] : pages) {
        widget->resize(600, 400);
        widget->show();
        // Long, short and long again: the widths must be right after the content shrinks and after
        // it grows back, not just at the first fill.
        for (const char* protocol : {"A_rather_long_protocol_name", "P", "A_rather_long_protocol_name"}) {
            SCOPED_TRACE(protocol);
            // The protocol is set at the manager before the fill, since the volume page lists the
            // volumes of the manager's protocol: two rows for the long name, one for P.
            m_manager->SetProtocol(QLatin1String(protocol));
            // The array holds plain widgets, and IPage is another base of the same object, so the
            // cast goes across the classes at run time.
            dynamic_cast<IPage*>(widget)->Populate(IPage::PopulateShow);
            // Layout and resize events wait in the queue; they must have run before the header is
            // measured.
            QApplication::processEvents();
            // The form is built at the first fill.
            auto* table = Child<QTableView>(*widget, tableName);
            ASSERT_NE(table, nullptr);
            EXPECT_TRUE(FillsItsWidth(*table)) << tableName;
        }
    }
}

// The volume page over a protocol, with the set's volume before the page is shown.
struct SVolumeCase
{
    // Printed by SCOPED_TRACE with a failure, to tell which case of the loop it belongs to.
    const char* name;
    // Also picks the protocol: an empty list selects None, any other list Three.
    QStringList volumes;
    // The volume the set holds before the fill; 0 means that none is chosen.
    double volume;
    const char* rows; // the shown texts, joined by '|'
    // The row expected to be selected, or -1 for none.
    int selected;
    bool valid;
    bool warning;
};

// One page goes through all the cases, so each fill must also drop what the last one left: after
// 100 was selected, the new set must show no selection, and the protocol without volumes must
// empty the rows.
TEST_F(ElutionVolumePage, ShowsTheProtocolsVolumesWithTheSetsOneSelected)
{
    const SVolumeCase cases[] = {
        {"three, 100 chosen", {"60", "100", "200"}, 100.0, "60 \u00B5l  |100 \u00B5l  |200 \u00B5l  ", 1, true, false},
        {"a new set", {"60", "100", "200"}, 0.0, "60 \u00B5l  |100 \u00B5l  |200 \u00B5l  ", -1, false, false},
        {"no volumes", {}, 0.0, "", -1, false, true},
    };
    Open({{QStringLiteral("Three"), {"60", "100", "200"}}, {QStringLiteral("None"), {}}});
    auto* page = new CThirdDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    for (const SVolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager->SetProtocol(c.volumes.isEmpty() ? QStringLiteral("None") : QStringLiteral("Three"));
        // The volume is set after the protocol and before the fill, so the page sees the pair of
        // this case.
        Edited().SetElutionVolume(c.volume);
        page->Populate(IPage::PopulateShow);
        auto* table = Child<QTableView>(*page, "ElutionVolumeTableView");
        QStringList rows;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            rows << table->model()->index(row, 0).data().toString();
        // The shown texts hold a micro sign and two trailing blanks, so the expected ones are read
        // as UTF-8 and compared without trimming.
        EXPECT_EQ(rows.join(QLatin1Char('|')), QString::fromUtf8(c.rows));
        EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Volume"));
        EXPECT_EQ(SelectedRow(*table), c.selected);
        EXPECT_EQ(page->IsValid(), c.valid);
        EXPECT_EQ(Child<CErrorButton>(*page, "WarningButton")->isHidden(), !c.warning);
    }
    // This relies on the order of the table: its last case has no volumes and leaves the warning
    // shown.
    Child<CErrorButton>(*page, "WarningButton")->click();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList{QStringLiteral("No Elution Volumes|Select an elution volume.")});
    // Unlike the box of the protocol page, this one is opened without a parent.
    EXPECT_EQ(m_boxes.Boxes()[0].pParent, nullptr);
    // Neither the three fills nor the warning count as a change by the user.
    EXPECT_TRUE(m_host.m_calls.isEmpty());
}

TEST_F(ElutionVolumePage, StoresTheClickedVolumeAndTheCheckBox)
{
    Open({{QStringLiteral("Three"), {"60", "100", "200"}}, {QStringLiteral("Odd"), {"60", "abc"}}});
    m_manager->SetProtocol(QStringLiteral("Three"));
    Edited().SetCanOverwriteElutionVolume(false);
    auto* page = new CThirdDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    page->Populate(IPage::PopulateShow);
    auto* table = Child<QTableView>(*page, "ElutionVolumeTableView");
    auto* check = Child<CZELCheckBox>(*page, "CanOverwriteElutionVolumeCheckBox");
    table->resize(300, 200);
    EXPECT_FALSE(check->isChecked());
    // The help names the check box as it reads, between a pair of quotes.
    EXPECT_TRUE(page->GetHelpText().contains(QLatin1Char('"') + check->text().trimmed() + QLatin1Char('"')));
    // Exactly two quotes means one quoted name, so the check box is the only thing the help puts
    // in quotes.
    EXPECT_EQ(page->GetHelpText().count(QLatin1Char('"')), 2);

    // The check box alone: no row, so the volume is 0 and the page stays invalid.
    check->click();
    EXPECT_TRUE(EditedSet().CanOverWriteEluateVolume());
    EXPECT_EQ(EditedSet().GetEluateVolume(), 0.0);
    EXPECT_FALSE(page->IsValid());

    // Row 2 is the third volume, 200. The click adds the volume and must leave the flag set by the
    // check box as it is.
    ClickRow(*table, 2);
    EXPECT_EQ(EditedSet().GetEluateVolume(), 200.0);
    EXPECT_TRUE(EditedSet().CanOverWriteEluateVolume());
    EXPECT_TRUE(page->IsValid());
    // One call came from the check box and one from the clicked row.
    EXPECT_EQ(m_host.m_calls, (QStringList{QStringLiteral("Populate 1"), QStringLiteral("Populate 1")}));

    // A volume text that is not a number stores 0.
    m_manager->SetProtocol(QStringLiteral("Odd"));
    // The table still shows the volumes of Three until the page is filled again for the new
    // protocol.
    page->Populate(IPage::PopulateShow);
    ClickRow(*table, 0);
    EXPECT_EQ(EditedSet().GetEluateVolume(), 60.0);
    // Row 1 is "abc". The 60 stored by the click before must not survive it: the set goes to 0,
    // which counts as no volume, and the page turns invalid.
    ClickRow(*table, 1);
    EXPECT_EQ(EditedSet().GetEluateVolume(), 0.0);
    EXPECT_FALSE(page->IsValid());
}
} // namespace
