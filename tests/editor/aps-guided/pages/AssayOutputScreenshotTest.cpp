// The assay output page as users see it, in the frame inside the console's main window (a real X
// server with the xvfb variant): with the plain dyes and the preview of a custom pattern, with the
// ABI dye editor; and the output pattern editor in a host page of its own.
#include "AssayOutputRig.h"

#include "tests/editor/aps-guided/shared/PatternEditorHost.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>
#include <QLineEdit>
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
    void NewShownSet(const QString& cycler)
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
        auto* pTree = host.findChild<QTreeView*>(QStringLiteral("treePatternParamView"));
        ASSERT_NE(pTree, nullptr);
        EXPECT_TRUE(pTree->isVisible());
        EXPECT_EQ(pTree->model()->rowCount(), 4);
        EXPECT_TRUE(console.Grab().save(folder + QStringLiteral("/aps_pattern_editor.png")));
    }
    host.Editor()->SetPatternParameters(nullptr);
}
} // namespace
