// The rack view and its scene over a catalog double: the rack types drawn, and the ones asked for,
// are the catalog's that the view is given.
#include "RackSceneItems.h"
#include "RackViewFixture.h"

#include "tests/editor/labware/support/LabwareCatalogDouble.h"

#include "editor/labware/types/CRectangularRackType.h"
#include "editor/pageshared/CColorPickerByState.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <gtest/gtest.h>

namespace RackViewOverACatalogDoubleTests
{
using AcsEditor::CRackGraphicsScene;
using AcsEditor::CRackVisualizationCtrl;
using RackSceneItems::DrawnPositions;
using RackSceneItems::MessageText;
using RackViewFixture::Positions;

// A grid rack type of rows x columns read from a labware file the test writes.
std::unique_ptr<CRackType> GridRackType(const QString& id, int rows, int columns)
{
    // The pitch is fixed at 90 units; the tests tell racks apart by their rows and columns. The
    // type id also names the file.
    const QString path = LabwareTestFiles::MakeTestFolder(QStringLiteral("rack-doubles")) + QLatin1Char('/') + id
                         + QStringLiteral(".xml");
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
    // this one returns the rack.
    EXPECT_TRUE(LabwareXml::WriteUnsigned(path, CatalogFixture::GridRack(id, rows, columns, 90)));
    auto rack = std::make_unique<CRectangularRackType>();
    EXPECT_TRUE(LabwareXml::Load(path, "RectangularRackType", rack.get()));
    // The derived pointer converts to the base one by a move, so the caller owns the rack.
    return rack;
}

TEST(RackViewOverACatalogDouble, DrawsTheRackTypesOfTheCatalogItIsGiven)
{
    // Declared before the view, so that the catalog is destroyed after the view that was handed
    // it.
    CLabwareCatalogDouble catalog;
    catalog.AddRackType(QStringLiteral("Grid23"), GridRackType(QStringLiteral("Grid23"), 2, 3));
    CRackVisualizationCtrl view;
    view.SetCatalog(catalog);
    view.resize(360, 200);
    view.show();

    // The rack has 2 x 3 = 6 positions and the map names two of them. Six circles are expected,
    // and a position outside the map, such as A:2, is drawn but not selectable.
    view.SetRack(QStringLiteral("Grid23"), Positions({"A:1", "B:3"}));
    const CRackGraphicsScene& scene = *view.GetScene();
    // value(0) yields an empty string for an empty list, so a view that asks for nothing fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(catalog.m_rackTypesAskedFor.value(0), QStringLiteral("Grid23"));
    const std::map<QString, bool> drawn = DrawnPositions(scene);
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_TRUE(drawn.at(QStringLiteral("A:1")));
    EXPECT_TRUE(drawn.at(QStringLiteral("B:3")));
    EXPECT_FALSE(drawn.at(QStringLiteral("A:2")));
    EXPECT_TRUE(view.IsRectangularRack());

    // A rack type the catalog does not know is no rack type at all.
    catalog.m_rackTypesAskedFor.clear();
    // Rack96 belongs to the shared test catalog, but this double was given Grid23 alone. The view
    // must ask the double, clear the drawn rack and show the text instead. The scene reference
    // taken above is used again, so the view has to keep its scene object.
    view.SetRack(QStringLiteral("Rack96"), Positions({"A:1"}));
    EXPECT_EQ(catalog.m_rackTypesAskedFor.value(0), QStringLiteral("Rack96"));
    EXPECT_TRUE(DrawnPositions(scene).empty());
    EXPECT_EQ(MessageText(scene), QStringLiteral("unknown Rack Type: 'Rack96'"));
}

TEST(RackViewOverACatalogDouble, AScenesCatalogIsTheOneItWasLastGiven)
{
    // Both doubles know a type named Grid, with 1 x 2 and 3 x 4 positions. The number of circles,
    // 2 or 12, therefore tells which catalog was used for the drawing.
    CLabwareCatalogDouble small;
    small.AddRackType(QStringLiteral("Grid"), GridRackType(QStringLiteral("Grid"), 1, 2));
    CLabwareCatalogDouble large;
    large.AddRackType(QStringLiteral("Grid"), GridRackType(QStringLiteral("Grid"), 3, 4));
    AcsEditor::CColorPickerByState picker;
    CRackGraphicsScene scene(&picker);

    scene.SetRack(QStringLiteral("Grid"), Positions({"A:1"}));
    EXPECT_TRUE(DrawnPositions(scene).empty()) << "no catalog yet";
    // The rack name and map set before are kept; giving a catalog and then updating is enough to
    // draw them.
    scene.SetCatalog(&small);
    scene.UpdateScene();
    EXPECT_EQ(DrawnPositions(scene).size(), 2u);
    scene.SetCatalog(&large);
    scene.UpdateScene();
    EXPECT_EQ(DrawnPositions(scene).size(), 12u);
    EXPECT_TRUE(small.m_rackTypesAskedFor.contains(QStringLiteral("Grid")));
    EXPECT_TRUE(large.m_rackTypesAskedFor.contains(QStringLiteral("Grid")));
}
TEST(RackViewOverACatalogDouble, TheDrawingCheckFailsWhereTheViewShowsNoRackOfItsMap)
{
    CLabwareCatalogDouble catalog;
    catalog.AddRackType(QStringLiteral("Grid23"), GridRackType(QStringLiteral("Grid23"), 2, 3));
    // The false rows fail for different reasons: a message is shown in the second and third, C:1
    // has no circle because the rack ends at row B, and an empty map is refused although the rack
    // itself is drawn.
    const struct
    {
        const char* pszName;
        bool bCatalog;
        const char* pszRack;
        QStringList positions;
        bool bDrawn;
    } cases[] = {
        {"the catalog's rack", true, "Grid23", {"A:1", "B:3"}, true},
        {"without a catalog", false, "Grid23", {"A:1", "B:3"}, false},
        {"a rack the catalog does not know", true, "Rack96", {"A:1"}, false},
        {"a position the rack does not have", true, "Grid23", {"A:1", "C:1"}, false},
        {"no position", true, "Grid23", {}, false},
    };
    for (const auto& c : cases) {
        // A new view per row, so that neither a catalog nor a drawn rack carries over from the row
        // before.
        CRackVisualizationCtrl view;
        if (c.bCatalog)
            view.SetCatalog(catalog);
        view.SetRack(QLatin1String(c.pszRack), Positions(c.positions));
        EXPECT_EQ(RackSceneItems::DrawsTheRackOfItsMap(*view.GetScene()), c.bDrawn) << c.pszName;
    }
}
} // namespace RackViewOverACatalogDoubleTests
