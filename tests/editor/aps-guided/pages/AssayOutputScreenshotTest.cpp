// The assay output page as users see it, in the frame inside the console's main window (a real X
// server with the xvfb variant): with the plain dyes and the preview of a custom pattern, with the
// ABI dye editor; and the output pattern editor in a host page of its own.
#include "AssayOutputRig.h"

#include "editor/managers/apsedit/SDyeTable.h"

#include "tests/editor/pageshared/PatternEditorHost.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WidgetOverlaps.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

namespace
{
using namespace AssayOutputRig;

class AssayOutputScreenshots : public CAssayOutputTest
{
protected:
    void SetUp() override
    {
        CAssayOutputTest::SetUp();
        m_folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    // The frame with the page in the console; nothing cut off, no empty pane, saved.
    void Shoot(QWidget* pWidget, const char* file, const QStringList& panes)
    {
        SCOPED_TRACE(file);
        CConsoleHost console;
        console.Show(pWidget);
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(WidgetOverlaps::Find(m_pPage).isEmpty()) << qPrintable(WidgetOverlaps::Find(m_pPage).join(", "));
        // The panes of the output page: the frame's other pages may use the same names.
        for (const QString& pane : panes) {
            auto* pPane = m_pPage->findChild<QWidget*>(pane);
            ASSERT_NE(pPane, nullptr) << qPrintable(pane);
            EXPECT_TRUE(pPane->isVisible()) << qPrintable(pane);
            EXPECT_GT(pPane->width(), 20) << qPrintable(pane);
            EXPECT_GE(pPane->height(), 19) << qPrintable(pane);
        }
        EXPECT_TRUE(console.Grab().save(m_folder + QLatin1Char('/') + QLatin1String(file)));
    }

    // A set of the dye definition with a custom pattern and a dye of the user's, its output rack a
    // 96-well plate of the standard 9 mm pitch (the catalog fixture's "Rack96" packs its wells far
    // closer than any real plate, too close for a preview users could read).
    void NewShownSet(const QString& cycler, bool customPattern = true)
    {
        WriteRackFormats({QStringLiteral("ABI"), QStringLiteral("Cyclix Q"), QStringLiteral("X")});
        static const CatalogFixture::SFolders catalog = [] {
            const CatalogFixture::SFolders folders = CatalogFixture::WriteCompleteFolder(
                QStringLiteral("aps-output-screenshots"));
            CatalogFixture::WriteStandardPlate(folders.labware, QStringLiteral("Plate96"), QStringLiteral("PCR"));
            return folders;
        }();
        ASSERT_TRUE(m_pManager->InitLabwareCatalog(catalog.labware, catalog.versionTable));
        NewSet(kDyeMix, QStringLiteral("Plate96"), cycler);
        if (customPattern)
            SetCompletePattern(8);
        m_pManager->GetDyeTable().dyes.AddDye(CDye(QStringLiteral("ROX")));
        m_pManager->GetDyeTable().checked << true;
        m_pManager->GetDyeTable().initial << true;
        m_pManager->GetDyeTable().dyes.AddDye(ABIDye(QStringLiteral("TAMRA"), QStringLiteral("R-TAMRA"), "own"));
        m_pManager->GetDyeTable().checked << true;
        m_pManager->GetDyeTable().initial << true;
        Show(Editing);
    }

    QString m_folder;
};

TEST_F(AssayOutputScreenshots, ThePageWithAPreviewAndThePlainDyes)
{
    NewShownSet(QStringLiteral("X"));
    EXPECT_EQ(PageName(), QStringLiteral("PlaneDyePage"));
    Shoot(m_pRig->widget.get(), "aps_assay_output_plain_dyes.png",
          {"OutputGroupBox", "OutputPatternGroupBox", "RackVisualizationCtrl", "tblDyes"});
}

TEST_F(AssayOutputScreenshots, ThePageWithTheABIDyeEditor)
{
    NewShownSet(QStringLiteral("ABI"));
    EXPECT_EQ(PageName(), QStringLiteral("ABIDyePage"));
    Shoot(m_pRig->widget.get(), "aps_assay_output_abi_dyes.png",
          {"OutputGroupBox", "OutputPatternGroupBox", "tblABIDyes", "txtSequence"});
}

TEST_F(AssayOutputScreenshots, WithoutACustomPatternTheOutputFillsTheWidth)
{
    NewShownSet(QStringLiteral("X"), false);
    Shoot(m_pRig->widget.get(), "aps_assay_output_no_pattern.png", {"OutputGroupBox", "DyesGroupBox", "tblDyes"});
    EXPECT_FALSE(m_pPage->findChild<QWidget*>(QStringLiteral("OutputPatternGroupBox"))->isVisible());
    // No empty half beside the output formats: they reach as far right as the dyes below them.
    const QWidget* pOutput = m_pPage->findChild<QWidget*>(QStringLiteral("OutputGroupBox"));
    const QWidget* pDyes = m_pPage->findChild<QWidget*>(QStringLiteral("DyesGroupBox"));
    EXPECT_EQ(pOutput->geometry().right(), pDyes->geometry().right());

    // An added plain dye's row is as high as the others.
    auto* pTable = m_pPage->findChild<QTableView*>(QStringLiteral("tblDyes"));
    const int rowHeight = pTable->rowHeight(0);
    m_pPage->findChild<QLineEdit*>(QStringLiteral("txtDyes"))->setText(QStringLiteral("HEX"));
    auto* pAdd = m_pPage->findChild<QAbstractButton*>(QStringLiteral("btnAddDye"));
    ASSERT_TRUE(pAdd->isEnabled());
    pAdd->click();
    QApplication::processEvents();
    for (int row = 0; row < pTable->model()->rowCount(); ++row)
        EXPECT_EQ(pTable->rowHeight(row), rowHeight) << row;
}

TEST_F(AssayOutputScreenshots, AnAddedDyeTakesTheRowHeightAndTheCheckColumnOfTheOthers)
{
    NewShownSet(QStringLiteral("ABI"));
    CConsoleHost console;
    console.Show(m_pRig->widget.get());
    QApplication::processEvents();
    auto* pTable = m_pPage->findChild<QTableView*>(QStringLiteral("tblABIDyes"));
    ASSERT_NE(pTable, nullptr);
    const auto columns = [pTable] {
        QList<int> widths;
        for (int column = 0; column < pTable->model()->columnCount() - 1; ++column)
            widths << pTable->columnWidth(column);
        return widths;
    };
    const QList<int> before = columns();
    const int rowHeight = pTable->rowHeight(0);
    for (const auto& [field, text] : {std::pair{"txtDetector", "CY5"}, std::pair{"txtReporter", "R-CY5"}})
        m_pPage->findChild<QLineEdit*>(QLatin1String(field))->setText(QLatin1String(text));
    auto* pAdd = m_pPage->findChild<QAbstractButton*>(QStringLiteral("btnAddABIDye"));
    ASSERT_TRUE(pAdd->isEnabled());
    pAdd->click();
    QApplication::processEvents();
    const int rows = pTable->model()->rowCount();
    ASSERT_GE(rows, 2);
    EXPECT_EQ(pTable->rowHeight(rows - 1), rowHeight);
    // The check column keeps the width of the first fill: the check boxes stay whole.
    EXPECT_EQ(columns().value(0), before.value(0));
    EXPECT_GE(columns().value(0), pTable->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4);
    EXPECT_TRUE(WidgetOverlaps::Find(m_pPage).isEmpty()) << qPrintable(WidgetOverlaps::Find(m_pPage).join(", "));
    EXPECT_TRUE(console.Grab().save(m_folder + QStringLiteral("/aps_assay_output_abi_added.png")));
}

// The output pattern editor over an edited set of its own.
TEST(PatternEditorScreenshots, ThePatternEditorInItsHost)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    PatternEditorHost::CEditedSet set;
    PatternEditorHost::CHost host;
    CPatternParameters& pattern = host.Pattern();
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("S1"), CAssayPosition::TYPE_STANDARD));
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
    pattern.BeforeEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("empty"), CAssayPosition::TYPE_RESERVED));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITH_IC));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("NC"), CAssayPosition::TYPE_NTC_WITHOUT_IC));
    // Bound anew, so that the tree shows the entries.
    CPatternParameters shown = pattern;
    host.Editor()->SetPatternParameters(&shown);
    host.findChild<QLineEdit*>(QStringLiteral("txtLengthOfEluateBlock"))->setText(QStringLiteral("8"));
    {
        CConsoleHost console;
        console.Show(&host);
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        // The tree and the legend lie inside their group boxes.
        EXPECT_TRUE(WidgetOverlaps::Find(&host).isEmpty()) << qPrintable(WidgetOverlaps::Find(&host).join(", "));
        auto* pTree = host.findChild<QTreeView*>(QStringLiteral("treePatternParamView"));
        ASSERT_NE(pTree, nullptr);
        EXPECT_TRUE(pTree->isVisible());
        EXPECT_EQ(pTree->model()->rowCount(), 4);
        EXPECT_TRUE(console.Grab().save(folder + QStringLiteral("/aps_pattern_editor.png")));
    }
    host.Editor()->SetPatternParameters(nullptr);
}
} // namespace
