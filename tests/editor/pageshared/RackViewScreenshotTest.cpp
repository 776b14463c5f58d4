// The rack view as users see it: a 96-position output rack preview with the direction pad and the
// legend, and the heterogeneous rack zoomed in (a real X server with the xvfb variant).
#include "RackViewFixture.h"

#include "tests/support/TestPaths.h"

#include "editor/pageshared/CAPSDirectionCtrl.h"
#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CPatternParameterLegend.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QTableWidget>

namespace
{
using AcsEditor::CAPSDirectionCtrl;
using AcsEditor::CColorPickerByLiquidType;
using AcsEditor::CPatternParameterLegend;
using AcsEditor::CRackPositionData;
using AcsEditor::CRackPositionMap;
using AcsEditor::CRackVisualizationCtrl;

// Loads the shared catalog and prepares the output folder. The tests build their widgets, check a
// few facts about them and store a picture through Save.
class RackViewScreenshots : public ::testing::Test
{
protected:
    // LoadCatalog returns at once when Grid90 is already known, so running beside other suites in
    // one process does not load the files again.
    static void SetUpTestSuite() { RackViewFixture::LoadCatalog(); }

    void SetUp() override
    {
        // mkpath also succeeds when the folder exists. If it fails, the fatal assertion in SetUp
        // keeps the test body from running.
        m_folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    void Save(QWidget& widget, const char* file)
    {
        // Pending layout and paint events are handled first, so the grabbed picture shows the
        // final state. The image format follows from the file name's suffix.
        QApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(m_folder + QLatin1Char('/') + QLatin1String(file)));
    }

    QString m_folder;
};

// What a preview of 20 eluates with one replicate, two standards, an assay control, two NTC and a
// reserved position shows on a 96-well rack: first the pattern, then the eluates down the columns.
CRackPositionMap PreviewPositions()
{
    // The names run down the columns: index 0 to 7 is A:1 to H:1, and index 8 is A:2.
    const QStringList names = RackViewFixture::GridNames(8, 12);
    // Six entries take A:1 to F:1; the last has no content and state 15.
    const QList<std::pair<const char*, int>> pattern{{"Std", 0}, {"Std", 0}, {"AC", 0},
                                                     {"NTC", 0}, {"NTC", 0}, {"", 15}};
    CRackPositionMap positions;
    int index = 0;
    for (const auto& [content, state] : pattern) {
        // The name is both the key and part of the record, so the two have to come from the same
        // index.
        positions[names.at(index)] = CRackPositionData(names.at(index), QString::fromLatin1(content), state);
        ++index;
    }
    // The index runs on from 6, so the 20 eluates take G:1, H:1, columns 2 and 3, then A:4 and
    // B:4. That makes 26 entries; the other 70 positions are missing from the map and appear grey.
    for (int eluate = 0; eluate < 20; ++eluate, ++index)
        positions[names.at(index)] = CRackPositionData(names.at(index), QStringLiteral("S"), 0);
    return positions;
}

TEST_F(RackViewScreenshots, APreviewOfNinetySixPositionsWithPadAndLegend)
{
    // The page is the parent of the layout, view, pad and legend, and deletes them when it goes
    // out of scope.
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color: rgb(243, 247, 252);"));
    auto* layout = new QGridLayout(&page);
    auto* view = new CRackVisualizationCtrl(&page);
    view->SetCatalog(RackViewFixture::Catalog());
    view->setFixedSize(480, 330);
    view->SetColorPicker(new CColorPickerByLiquidType());
    view->SetShowContentNames(true);
    auto* pad = new CAPSDirectionCtrl(&page);
    auto* legend = new CPatternParameterLegend(&page);
    legend->setFixedSize(480, 70);
    layout->addWidget(view, 0, 0);
    layout->addWidget(pad, 0, 1, Qt::AlignTop);
    layout->addWidget(legend, 1, 0, 1, 2);
    page.show();

    // Rack first, then pad and selection: SelectFirstPosition picks from the map that SetRack
    // hands over.
    view->SetRack(QStringLiteral("Sbs96"), PreviewPositions());
    pad->SetRackVisualizationCtrl(view);
    view->SelectFirstPosition();
    legend->PopulateLegend({"S", "Std", "AC", "NTC", "Empty"});
    QApplication::processEvents();

    EXPECT_EQ(view->GetSelectedPosition(), QStringLiteral("A:1"));
    EXPECT_EQ(legend->GetTable()->rowCount(), 2);
    // isVisible is true for a child only when its parents are shown too, so this relies on the
    // page.show() above.
    EXPECT_TRUE(pad->findChild<QWidget*>(QStringLiteral("BtnUp"))->isVisible());
    EXPECT_TRUE(pad->findChild<QWidget*>(QStringLiteral("BtnUp"))->isEnabled());
    Save(page, "rackview_preview96.png");
}

TEST_F(RackViewScreenshots, TheHeterogeneousRackZoomedIn)
{
    CRackVisualizationCtrl view;
    view.SetCatalog(RackViewFixture::Catalog());
    view.resize(360, 200);
    view.show();
    view.SetShowPositionNames(true);
    // P2 is left out of the map on purpose, so the picture also has a grey position beside the
    // selectable ones.
    view.SetRack(QStringLiteral("Free"), RackViewFixture::Positions({"P1", "P3", "P4"}));
    view.OnContainerPositionSelectedFromExternal(QStringLiteral("P4"));
    // Read after SetRack, because the scale is fitted to the drawn rack and differs from rack to
    // rack.
    const int fitted = view.GetZoomPercent();
    view.ZoomIn();
    view.ZoomIn();
    // Two steps of 1.2 give a factor of 1.44. The bound of 1.4 leaves room for the rounding to
    // whole per cent.
    EXPECT_GT(view.GetZoomPercent(), fitted * 1.4);
    Save(view, "rackview_heterogeneous_zoomed.png");

    // The same view takes a second rack while zoomed in, so the picture also shows that changing
    // racks works from there.
    view.SetRack(QStringLiteral("HetRack"), RackViewFixture::Positions({"A", "B"}));
    view.ZoomIn();
    EXPECT_FALSE(view.IsRectangularRack());
    Save(view, "rackview_hetrack_zoomed.png");
}
} // namespace
