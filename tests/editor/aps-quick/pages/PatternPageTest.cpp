// The output pattern page over a set of "NTC IC" on a 96-well plate: the largest eluate count and
// the preview, the selected position's fields, zoom, legend, help, and OK and Cancel of the
// update mode that the output page's Modify starts.
#include "PatternPageRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/WidgetOverlaps.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "editor/aps-guided/pages/CAPSAssayOutput.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/pageshared/CPatternParameterLegend.h"

#include <QAbstractButton>
#include <QDir>
#include <QTableWidget>
#include <QTreeView>

using namespace AcsEditor;
using namespace PatternPageRig;

namespace
{
using PatternPageTest = CPatternPageTest;

TEST_F(PatternPageTest, TheLargestCountBoundsTheEluatesThatArePreviewed)
{
    const struct
    {
        const char* name;
        SPattern pattern;
        const char* typed; // typed over the count 1, key by key
        int largest;
        const char* shown;
        int stored;
        bool error;
        int previewed; // eluates in the preview afterwards
        bool valid;
    } cases[] = {
        // Without an eluate block nothing is previewed and the pattern is incomplete.
        {"block 0", TwoTwoOneTwo(0), nullptr, 1, "1", 1, false, 0, false},
        // (96 - 2 - 2) / (2 + 1 + 8) blocks of 8.
        {"largest count", TwoTwoOneTwo(8), "64", 64, "64", 64, false, 64, true},
        // 65 is stored and marked; the preview of the 6 typed on the way stays.
        {"above the largest", TwoTwoOneTwo(8), "65", 64, "65", 65, true, 6, true},
        // Letters read as 0, which the refresh writes back; a count of 0 gives no preview.
        {"letters", TwoTwoOneTwo(8), "abc", 64, "0", 0, true, 0, true},
        // (96 - 2 - 2) / (0 + 1 + 8) blocks of 8: the last eluates and the final entries still fit.
        {"2/0/1/2", TwoZeroOneTwo(8), "80", 80, "80", 80, false, 80, true},
        {"2/0/1/2 above", TwoZeroOneTwo(8), "81", 80, "81", 81, true, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager->SetNumberOfEluatesForPreview(1);
        SetPattern(c.pattern);
        Open();
        if (c.typed)
            TypeEluateCount(QLatin1String(c.typed));

        EXPECT_EQ(W<QLabel>("lblEluatesForPreviewLimit")->text(), QStringLiteral("(1..%1)").arg(c.largest));
        EXPECT_EQ(Text("txtEluatesForPreview"), QLatin1String(c.shown));
        EXPECT_EQ(m_manager->GetNumberOfEluatesForPreview(), c.stored);
        EXPECT_EQ(Shown("btnWarnEluatesForPreview"), c.error);
        EXPECT_EQ(m_host.m_calls.filter(QStringLiteral("SetWidgetValidity")).last(),
                  QStringLiteral("SetWidgetValidity txtEluatesForPreview %1").arg(!c.error));
        EXPECT_EQ(Previewed(QStringLiteral("S")), c.previewed);
        EXPECT_EQ(m_page->IsValid(), c.valid);

        m_boxes.Clear();
        W<QAbstractButton>("btnWarnEluatesForPreview")->click();
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes().front().title, QStringLiteral("Eluates for preview"));
        EXPECT_EQ(m_boxes.Boxes().front().text, QStringLiteral("Enter value between (1, %1).").arg(c.largest));
        m_host.m_calls.clear();
        m_page->Reset();
    }
}

TEST_F(PatternPageTest, TheLargestCountPreviewsTheWholePattern)
{
    SetPattern(TwoTwoOneTwo(8));
    m_manager->SetNumberOfEluatesForPreview(64);
    Open();
    // 2 initial, 8 blocks of 8 eluates each between 2 and 1 reserved positions, 2 final.
    EXPECT_EQ(Previewed(QStringLiteral("S")), 64);
    EXPECT_EQ(Previewed(QStringLiteral("NTC")), 2);
    EXPECT_EQ(Rack()->GetScene()->GetPositionMap().size(), 2u + 8u * (2u + 8u + 1u) + 2u);
}

TEST_F(PatternPageTest, APositionPickedByClickOrArrowShowsItsNameTypeAndLiquid)
{
    SetPattern({{NtcWithIC(), NtcWithoutIC(), Reserved()}, {}, {}, {}, 8});
    m_manager->SetNumberOfEluatesForPreview(3);
    m_frame.show();
    Open();
    const struct
    {
        const char* click;  // a position clicked, or
        const char* button; // a key of the arrow pad pressed
        const char* position;
        const char* type;
        const char* name;
    } steps[] = {
        {"A:1", nullptr, "A:1", "NTC", "NC+IC"},  {nullptr, "BtnDown", "B:1", "NTC", "NC-IC"},
        {nullptr, "BtnDown", "C:1", "", ""},      {nullptr, "BtnDown", "D:1", "S", "Eluate_0"},
        {"F:1", nullptr, "F:1", "S", "Eluate_2"}, {nullptr, "BtnUp", "E:1", "S", "Eluate_1"},
        {"B:1", nullptr, "B:1", "NTC", "NC-IC"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.position);
        if (step.click)
            ClickPosition(QLatin1String(step.click));
        else
            QTest::mouseClick(W<QAbstractButton>(step.button), Qt::LeftButton);
        EXPECT_EQ(Text("txtPosition"), QLatin1String(step.position));
        EXPECT_EQ(Text("txtType"), QLatin1String(step.type));
        EXPECT_EQ(Text("txtName"), QLatin1String(step.name));
    }
    // A refresh empties the three fields.
    m_page->Populate(IPage::PopulateRefresh);
    for (const char* field : {"txtPosition", "txtType", "txtName"})
        EXPECT_TRUE(Text(field).isEmpty()) << field;
}

TEST_F(PatternPageTest, TheZoomButtonsAreDisabledAtTheRackViewsLimits)
{
    SetPattern(TwoZeroOneTwo(8));
    m_frame.show();
    Open();
    auto* zoomIn = W<QAbstractButton>("btnZoomIn");
    auto* zoomOut = W<QAbstractButton>("btnZoomOut");
    ASSERT_TRUE(zoomIn->isEnabled());
    const struct
    {
        QAbstractButton* button;
        QAbstractButton* other;
        bool larger;
    } directions[] = {{zoomIn, zoomOut, true}, {zoomOut, zoomIn, false}};
    for (const auto& direction : directions) {
        SCOPED_TRACE(direction.larger ? "in" : "out");
        int clicks = 0;
        int percent = Rack()->GetZoomPercent();
        while (direction.button->isEnabled() && clicks < 20) {
            direction.button->click();
            ++clicks;
            EXPECT_EQ(Rack()->GetZoomPercent() > percent, direction.larger);
            percent = Rack()->GetZoomPercent();
        }
        EXPECT_GT(clicks, 0);
        EXPECT_LT(clicks, 20);
        EXPECT_FALSE(direction.button->isEnabled());
        EXPECT_TRUE(direction.other->isEnabled());
    }
    // A refresh with the same preview keeps the zoom; a changed preview is fitted anew.
    zoomIn->click();
    const int zoomed = Rack()->GetZoomPercent();
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_EQ(Rack()->GetZoomPercent(), zoomed);
    TypeEluateCount(QStringLiteral("9"));
    EXPECT_NE(Rack()->GetZoomPercent(), zoomed);
    EXPECT_EQ(Previewed(QStringLiteral("S")), 9);
}

TEST_F(PatternPageTest, TheLegendListsItsFiveLiquidsInOrder)
{
    EXPECT_EQ(CAPSPatternParametersEdit::GetLegendLiquidTypes(), (QStringList{"S", "Std", "NTC", "AC", "Empty"}));
    Open();
    QTableWidget* table = W<CPatternParameterLegend>("PatternParameterLegendClass")->GetTable();
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 3);
    QStringList shown;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            if (const QTableWidgetItem* item = table->item(row, column))
                shown << item->text();
    EXPECT_EQ(shown, (QStringList{"S", "Std", "NTC", "AC", "Empty"}));
}

TEST_F(PatternPageTest, TitleButtonsAndHelpFollowTheWorkFlow)
{
    const QString sentence = QStringLiteral(
        " The length of an eluate block can be adjusted in the \"Length of eluate block\" field.");
    const QString after = QStringLiteral("wells after each eluate block.");
    const struct
    {
        bool guidedTour;
        bool editing;
        bool sentence;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guidedTour << c.editing);
        m_host.m_bGuidedTour = c.guidedTour;
        m_host.m_bEditingExisting = c.editing;
        EXPECT_EQ(m_page->GetTitle(), QStringLiteral("Output Pattern"));
        EXPECT_EQ(ShownButtons(*m_page), QStringLiteral("NBFS"));
        EXPECT_FALSE(m_page->IsButtonShown(4));
        const QString help = m_page->GetHelpText();
        EXPECT_TRUE(help.startsWith(QStringLiteral("<html><b>Initial pattern</b><br>Select \"Initial pattern\"")));
        EXPECT_TRUE(help.endsWith(QStringLiteral("after all of the eluate blocks.</html>")));
        EXPECT_EQ(help.contains(after + sentence + QStringLiteral("<br><br><b>Final pattern</b>")), c.sentence);
        EXPECT_EQ(help.contains(after + QStringLiteral("<br><br><b>Final pattern</b>")), !c.sentence);
    }
    EXPECT_TRUE(m_page->IsInitialized());
    EXPECT_TRUE(m_page->GetExtraText().isEmpty());
}

// Modify on the output page, edits on this page, then the frame's OK or Cancel: OK keeps the
// pattern and the count in the set, Cancel restores both from the output page's backup; both
// leave the page unbound.
TEST_F(PatternPageTest, OkKeepsTheEditsAndCancelRestoresPatternAndEluateCount)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        SetPattern(TwoZeroOneTwo(8));
        m_manager->SetNumberOfEluatesForPreview(5);
        const CPatternParameters before = m_manager->GetEditedAssayParameterSet()->GetPatternParameters();
        auto* output = new CAPSAssayOutput(AcsEditor::ProcessPageContext(m_host), &m_frame);
        m_host.m_calls.clear();
        output->findChild<QAbstractButton*>(QStringLiteral("btnModify"))->click();
        EXPECT_EQ(m_host.m_calls, (QStringList{"SetMode 1", "ShowAPSPatternParametersEditDlg"}));
        Open();
        EXPECT_EQ(Text("txtLengthOfEluateBlock"), QStringLiteral("8"));

        TypeEluateCount(QStringLiteral("7"));
        auto* length = W<QLineEdit>("txtLengthOfEluateBlock");
        length->selectAll();
        QTest::keyClicks(length, QStringLiteral("4"));
        EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetPatternParameters().GetEluatePatternSize(), 4u);
        EXPECT_EQ(m_manager->GetNumberOfEluatesForPreview(), 7);
        EXPECT_EQ(W<QLabel>("lblEluatesForPreviewLimit")->text(), QStringLiteral("(1..72)"));

        // What the frame does on the footer's buttons.
        m_page->Reset();
        if (cancel)
            output->RestoreDataFromBackup();
        const CPatternParameters stored = m_manager->GetEditedAssayParameterSet()->GetPatternParameters();
        EXPECT_EQ(stored == before, cancel);
        EXPECT_EQ(stored.GetEluatePatternSize(), cancel ? 8u : 4u);
        EXPECT_EQ(m_manager->GetNumberOfEluatesForPreview(), cancel ? 5 : 7);
        EXPECT_EQ(W<QTreeView>("treePatternParamView")->model()->rowCount(), 0);
        length->setText(QStringLiteral("2"));
        EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetPatternParameters(), stored)
            << "an unbound page writes nothing";
        delete output;
    }
}
// The page as users see it in the console's window, on the plate with 3 eluates: the pattern
// tree, the legend, the preview with a selected position and the eluate count with its range.
TEST_F(PatternPageTest, Screenshot)
{
    SetPattern({{NtcWithIC(), NtcWithoutIC(), Reserved()}, {}, {Reserved()}, {Reserved(), Reserved()}, 8});
    m_manager->SetNumberOfEluatesForPreview(20);
    CConsoleHost console;
    console.Show(m_page);
    Open();
    ClickPosition(QStringLiteral("B:1"));
    QApplication::processEvents();
    EXPECT_TRUE(console.ClippedWidgets().isEmpty()) << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    // The tree and the legend lie inside their group boxes, nothing on top of another.
    EXPECT_TRUE(WidgetOverlaps::Find(m_page).isEmpty()) << qPrintable(WidgetOverlaps::Find(m_page).join(", "));
    EXPECT_EQ(Text("txtName"), QStringLiteral("NC-IC"));
    EXPECT_EQ(Previewed(QStringLiteral("S")), 20);
    for (const char* name : {"PatternParamWidget", "PatternParameterLegendClass", "RackVisualizationCtrl",
                             "DirectionCntrl", "txtEluatesForPreview", "btnZoomIn", "btnZoomOut"})
        EXPECT_TRUE(W(name)->isVisible()) << name;
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage image = console.Grab();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(folder + QStringLiteral("/aps_output_pattern.png")));
}
} // namespace
