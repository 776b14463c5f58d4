// The rack view over the catalog: geometry, labels, texts, zoom and selection.
#include "RackSceneItems.h"
#include "RackViewFixture.h"

#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CContainerPositionGraphicsItem.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"
#include "editor/pageshared/CRectRackGraphicsItem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QSignalSpy>

#include <cmath>
#include <numbers>

namespace
{
using AcsEditor::CContainerPositionGraphicsItem;
using AcsEditor::CRackGraphicsScene;
using AcsEditor::CRackPositionData;
using AcsEditor::CRackPositionMap;
using AcsEditor::CRackVisualizationCtrl;
using AcsEditor::CRectRackGraphicsItem;
using RackSceneItems::MessageText;
using RackViewFixture::GridNames;
using RackViewFixture::Positions;

// Expected places and sizes contain thirds and square roots, so they are compared within a
// hundredth of a scene unit.
constexpr double kTolerance = 0.01;

// Collects the circles in stacking order, lowest first. Outline, labels and message are left out
// by the cast.
QList<CContainerPositionGraphicsItem*> PositionItems(const CRackGraphicsScene& scene)
{
    QList<CContainerPositionGraphicsItem*> positions;
    const QList<QGraphicsItem*> all = scene.items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all)
        if (auto* position = qgraphicsitem_cast<CContainerPositionGraphicsItem*>(item))
            positions << position;
    return positions;
}

// Returns null when the scene has no circle of that name. The pointer belongs to the scene; look
// the item up again after a redraw rather than keeping it.
CContainerPositionGraphicsItem* PositionItem(const CRackGraphicsScene& scene, const QString& name)
{
    for (CContainerPositionGraphicsItem* item : PositionItems(scene))
        if (item->GetPositionName() == name)
            return item;
    return nullptr;
}

// Returns the first outline found, or null when no rack is drawn.
CRectRackGraphicsItem* Outline(const CRackGraphicsScene& scene)
{
    const QList<QGraphicsItem*> all = scene.items();
    for (QGraphicsItem* item : all)
        if (auto* outline = qgraphicsitem_cast<CRectRackGraphicsItem*>(item))
            return outline;
    return nullptr;
}

// Label text to the centre of its bounding rectangle.
QMap<QString, QPointF> Labels(const CRackGraphicsScene& scene)
{
    // Keyed by text, so two labels with the same text would collapse into one entry, and keys()
    // comes back sorted.
    QMap<QString, QPointF> labels;
    const QList<QGraphicsItem*> all = scene.items();
    for (QGraphicsItem* item : all)
        if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            labels.insert(label->text(), label->pos() + label->boundingRect().center());
    return labels;
}

// Gives each test a fresh, shown view with the shared catalog set. The catalog has to be set
// before the first SetRack, or the view shows the text for an unknown rack.
class RackViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RackViewFixture::LoadCatalog(); }

    void SetUp() override
    {
        m_view.SetCatalog(RackViewFixture::Catalog());
        // The zoom tests depend on this size: a scene of 300 x 200 fits it at min(360 / 300, 200 /
        // 200) = 1, which is 100 per cent.
        m_view.resize(360, 200);
        m_view.show();
    }

    CRackGraphicsScene& Scene() { return *m_view.GetScene(); }

    CRackVisualizationCtrl m_view;
};

// ---- Geometry ----

struct SGeometryCase
{
    const char* rack;
    const char* position;
    // Three labware units make one scene unit, so a position at (30, 60) in the labware file is
    // expected at (10, 20).
    QPointF centre;  // scene units
    double diameter; // scene units
};

// Joins the view fixture with a table of cases, so each row runs as a test of its own with its own
// view.
class RackGeometry : public RackViewTest, public ::testing::WithParamInterface<SGeometryCase>
{};

// The offset to the next position down is (0, 90). Three units come off both parts, giving 3 and
// 87 in size; sqrt(7578) is about 87.05 units, a third of which is 29.02.
const double kGridDiameter = std::sqrt(87.0 * 87.0 + 3.0 * 3.0) / 3.0; // about 29.02
// From capacity = pi * r * r * height: 1500 / (200 * pi) is about 2.387, its root 1.545, so the
// diameter is 3.09. Times 40 and divided by 3 this gives about 41.2 scene units.
const double kContainerDiameter = 2.0 * std::sqrt(1500.0 / (200.0 * std::numbers::pi)) * 40.0 / 3.0;
const double kLooseDiameter = 40.0 / 3.0;

// In Single the missing neighbour counts as (0, 0), so the offset from (30, 60) is (-30, -60);
// less 3 in both parts it gives 33 and 63 in size, about 23.7 scene units. H:12 of Rack96 lies 11
// columns of 11 units and 7 rows of 9 units from A:1, at about (43.67, 27.67). P4 takes its size
// from the catalog's Tube2, whose height and capacity equal those of P1's type.
INSTANTIATE_TEST_SUITE_P(Racks, RackGeometry,
                         ::testing::Values(
                             // Positions 90 units apart: the base diameter sqrt(87^2 + 3^2), 30 scene units apart.
                             SGeometryCase{"Grid90", "A:1", {10, 20}, kGridDiameter},
                             SGeometryCase{"Grid90", "B:1", {10, 50}, kGridDiameter},
                             SGeometryCase{"Grid90", "A:2", {40, 20}, kGridDiameter},
                             SGeometryCase{"Grid90", "C:4", {100, 80}, kGridDiameter},
                             // One position: the second counts at offsets 0.
                             SGeometryCase{"Single", "A:1", {10, 20}, std::sqrt(33.0 * 33.0 + 63.0 * 63.0) / 3.0},
                             // Without a grid: the container's cross-section, or 40 units when the container type has
                             // no height, cannot be resolved, or is a compatible type of the catalog.
                             SGeometryCase{"Free", "P1", {100, 50}, kContainerDiameter},
                             SGeometryCase{"Free", "P2", {200, 50}, kLooseDiameter},
                             SGeometryCase{"Free", "P3", {300, 50}, kLooseDiameter},
                             SGeometryCase{"Free", "P4", {400, 50}, kContainerDiameter},
                             // The labware tests' racks.
                             SGeometryCase{"Rack96",
                                           "H:12",
                                           {(10 + 11 * 11) / 3.0, (20 + 7 * 9) / 3.0},
                                           std::sqrt(3.0 * 3.0 + 6.0 * 6.0) / 3.0},
                             SGeometryCase{"HetRack", "A", {10 / 3.0, 5 / 3.0}, kContainerDiameter}));

TEST_P(RackGeometry, PlacesAndSizesEachPosition)
{
    const SGeometryCase& c = GetParam();
    // An empty map still draws the rack's positions, all grey. Place and size come from the rack
    // type and not from the map.
    m_view.SetRack(QString::fromLatin1(c.rack), CRackPositionMap());
    const CContainerPositionGraphicsItem* item = PositionItem(Scene(), QString::fromLatin1(c.position));
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->pos().x(), c.centre.x(), kTolerance);
    EXPECT_NEAR(item->pos().y(), c.centre.y(), kTolerance);
    EXPECT_NEAR(item->GetDiameter(), c.diameter, kTolerance);
    // Compared with the class's own fitting function, so a change to the fitting rule does not
    // break this table.
    EXPECT_EQ(item->GetFontSize(), CContainerPositionGraphicsItem::FitFontSize(item->GetDiameter()));
    // Half a scene unit is added on each side of the circle: a diameter of 29 gives a rectangle 30
    // wide, centred on the item's origin.
    EXPECT_EQ(item->boundingRect(),
              QRectF(-c.diameter / 2 - 0.5, -c.diameter / 2 - 0.5, c.diameter + 1, c.diameter + 1));
}

TEST_F(RackViewTest, AGridRackGetsItsOutlineAndLabelsAroundIt)
{
    // Twelve circles, 3 rows by 4 columns, although the map is empty.
    m_view.SetRack(QStringLiteral("Grid90"), CRackPositionMap());
    EXPECT_EQ(PositionItems(Scene()).size(), 12);
    EXPECT_TRUE(m_view.IsRectangularRack());
    EXPECT_NEAR(kGridDiameter, 29.02, kTolerance);

    // The outline of 450 x 360 units centred on the positions (10..100, 20..80).
    const CRectRackGraphicsItem* outline = Outline(Scene());
    ASSERT_NE(outline, nullptr);
    // A third of 450 x 360 units. The centre (55, 50) is the middle of the outermost positions:
    // (10 + 100) / 2 and (20 + 80) / 2.
    EXPECT_EQ(outline->GetSize(), QSizeF(150, 120));
    EXPECT_EQ(outline->pos(), QPointF(55, 50));
    // Below the default value 0, so the outline is painted behind items that keep the default.
    EXPECT_EQ(outline->zValue(), -1);
    // The bounding rectangle reaches 1.5 beyond the outline's size, which puts the corner at
    // (-21.5, -11.5). The labels are measured from this corner: rows are centred at x = -31.5,
    // columns at y = -21.5.
    const QPointF corner = outline->pos() + outline->boundingRect().topLeft();
    EXPECT_EQ(corner, QPointF(55 - 75 - 1.5, 50 - 60 - 1.5));

    const QMap<QString, QPointF> labels = Labels(Scene());
    // The map sorts its keys, digits before letters. Comparing the whole list also rules out extra
    // labels.
    EXPECT_EQ(labels.keys(), (QStringList{"1", "2", "3", "4", "A", "B", "C"}));
    const QList<std::pair<const char*, QPointF>> expected{{"A", {corner.x() - 10, 20}}, {"B", {corner.x() - 10, 50}},
                                                          {"C", {corner.x() - 10, 80}}, {"1", {10, corner.y() - 10}},
                                                          {"2", {40, corner.y() - 10}}, {"4", {100, corner.y() - 10}}};
    for (const auto& [text, centre] : expected) {
        SCOPED_TRACE(text);
        // value() gives (0, 0) for a missing label, so an absent text fails here and does not
        // crash.
        EXPECT_NEAR(labels.value(QString::fromLatin1(text)).x(), centre.x(), kTolerance);
        EXPECT_NEAR(labels.value(QString::fromLatin1(text)).y(), centre.y(), kTolerance);
    }
    // The scene rectangle has to be tight around the items, because the fitted scale depends on
    // the extent shown.
    EXPECT_EQ(Scene().sceneRect(), Scene().itemsBoundingRect());
    EXPECT_EQ(Scene().backgroundBrush().color(), QColor(211, 215, 218));
}

TEST_F(RackViewTest, ARackWithoutAGridHasNoLabels)
{
    m_view.SetRack(QStringLiteral("Free"), CRackPositionMap());
    EXPECT_FALSE(m_view.IsRectangularRack());
    EXPECT_EQ(PositionItems(Scene()).size(), 4);
    EXPECT_TRUE(Labels(Scene()).isEmpty());
    ASSERT_NE(Outline(Scene()), nullptr);
    // The outline is a third of the 1500 x 300 units of the rack, with or without a grid.
    EXPECT_EQ(Outline(Scene())->GetSize(), QSizeF(500, 100));
}

TEST_F(RackViewTest, NoRackAndUnknownRackShowTheirTextsAndReportNothing)
{
    // The signal has a text form and a record form, so the overload has to be named.
    QSignalSpy reports(&m_view, qOverload<const QString&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    // An empty rack name has its own text, different from the one for a name the catalog does not
    // know.
    m_view.SetRack(QString(), Positions({"A:1"}));
    EXPECT_EQ(MessageText(Scene()), QStringLiteral("No rack defined."));
    EXPECT_TRUE(PositionItems(Scene()).isEmpty());
    EXPECT_TRUE(m_view.IsRectangularRack());
    EXPECT_EQ(Scene().sceneRect(), Scene().itemsBoundingRect());

    // A rack without a grid is drawn first to make IsRectangularRack false, so the next call has
    // to set it back to true.
    m_view.SetRack(QStringLiteral("Free"), CRackPositionMap());
    ASSERT_FALSE(m_view.IsRectangularRack());
    // Drops what drawing Free reported; the count at the end covers just the unknown rack.
    reports.clear();
    // The angle brackets check that the name is shown as plain text. Read as markup, <Rack> would
    // vanish from the message.
    m_view.SetRack(QStringLiteral("NoSuch<Rack>"), Positions({"A:1"}));
    EXPECT_EQ(MessageText(Scene()), QStringLiteral("unknown Rack Type: 'NoSuch<Rack>'"));
    EXPECT_TRUE(m_view.IsRectangularRack());
    EXPECT_EQ(reports.count(), 0);
}

TEST_F(RackViewTest, WithoutACatalogTheRackIsUnknownAndNothingIsThrown)
{
    // A separate view, since SetUp has already given m_view its catalog. Grid90 is in the shared
    // catalog, so the text for an unknown rack shows that the view does not reach for that catalog
    // by itself.
    CRackVisualizationCtrl bare;
    bare.resize(360, 200);
    bare.show();
    EXPECT_NO_THROW(bare.SetRack(QStringLiteral("Grid90"), Positions({"A:1"})));
    // Grabbing forces a paint, so drawing the message is covered as well as setting the rack.
    EXPECT_NO_THROW(bare.grab());
    EXPECT_EQ(MessageText(*bare.GetScene()), QStringLiteral("unknown Rack Type: 'Grid90'"));
    EXPECT_TRUE(PositionItems(*bare.GetScene()).isEmpty());
}

TEST_F(RackViewTest, TheFormHoldsOneFramelessViewWithoutScrollBars)
{
    // A new view, because SetUp has resized, shown and equipped m_view, and the defaults are what
    // is checked here.
    CRackVisualizationCtrl fresh;
    EXPECT_EQ(fresh.objectName(), QStringLiteral("RackVisualizationCtrlClass"));
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("RackVisualizationCtrl"));
    EXPECT_EQ(fresh.size(), QSize(360, 200));
    EXPECT_EQ(fresh.sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QGraphicsView* view = fresh.GetGraphicsView();
    EXPECT_EQ(view->objectName(), QStringLiteral("m_pGraphicsView"));
    EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->scene(), fresh.GetScene());
    // An empty grey scene until the first redraw, at the plain scale.
    EXPECT_TRUE(fresh.GetScene()->items().isEmpty());
    EXPECT_EQ(fresh.GetZoomPercent(), 100);

    // One call sets the policy of both scroll bars.
    fresh.SetScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    fresh.SetBackgroundColor(QColor(10, 20, 30));
    EXPECT_EQ(view->backgroundBrush(), QBrush(QColor(10, 20, 30)));
}

// ---- Zoom ----

TEST_F(RackViewTest, ZoomStepsFromAFittedHundredPerCentWithinTheLimits)
{
    // The spies exist before the first rack is set, so a signal sent while drawing and fitting
    // would be counted.
    QSignalSpy canIn(&m_view, &CRackVisualizationCtrl::CanZoomIn);
    QSignalSpy canOut(&m_view, &CRackVisualizationCtrl::CanZoomOut);
    // A third of 891 x 591 units is 297 x 197, and the outline's margin of 1.5 on each side makes
    // 300 x 200. In a view of 360 x 200 the height decides, giving exactly 100 per cent.
    m_view.SetRack(QStringLiteral("Frame300"), CRackPositionMap());
    ASSERT_EQ(Scene().itemsBoundingRect(), QRectF(0, 0, 300, 200));
    ASSERT_EQ(m_view.GetZoomPercent(), 100);
    EXPECT_TRUE(m_view.CanZoomInNow());
    EXPECT_TRUE(m_view.CanZoomOutNow());
    EXPECT_EQ(canIn.count() + canOut.count(), 0); // no change, no signal

    QList<int> steps;
    // Each step multiplies by 1.2. A third step would reach 172.8 per cent and is refused, so the
    // value stays at 144 and further calls change nothing.
    for (int i = 0; i < 4; ++i) {
        m_view.ZoomIn();
        steps << m_view.GetZoomPercent();
    }
    EXPECT_EQ(steps, (QList<int>{120, 144, 144, 144}));
    // Sent when the answer changes and not on each step: four calls, one signal, with false.
    ASSERT_EQ(canIn.count(), 1);
    EXPECT_FALSE(canIn.at(0).at(0).toBool());
    EXPECT_EQ(canOut.count(), 0);

    // Back to the fitted 100 per cent, where zooming in is possible again, hence the second signal
    // with true. It also gives the steps below their starting value.
    m_view.ResetTransformation();
    ASSERT_EQ(canIn.count(), 2);
    EXPECT_TRUE(canIn.at(1).at(0).toBool());
    steps.clear();
    // Each step multiplies by 0.8: 80, 64, then 51.2, shown as 51. A fourth step would give 40.96
    // and is refused.
    for (int i = 0; i < 5; ++i) {
        m_view.ZoomOut();
        steps << m_view.GetZoomPercent();
    }
    EXPECT_EQ(steps, (QList<int>{80, 64, 51, 51, 51}));
    ASSERT_EQ(canOut.count(), 1);
    EXPECT_FALSE(canOut.at(0).at(0).toBool());
    // Going down from 100 per cent leaves zooming in possible, so that signal is not sent again.
    EXPECT_EQ(canIn.count(), 2);
}

TEST_F(RackViewTest, AResizeRefits)
{
    m_view.SetRack(QStringLiteral("Frame300"), CRackPositionMap());
    // Made after the rack is set, so it records the effect of the resize alone.
    QSignalSpy canIn(&m_view, &CRackVisualizationCtrl::CanZoomIn);
    m_view.resize(720, 400);
    QApplication::processEvents();
    EXPECT_EQ(m_view.GetGraphicsView()->size(), QSize(720, 400));
    // min(720 / 300, 400 / 200) = 2. Fitting may go beyond the 144 per cent at which zooming by
    // steps stops; from there no further step in is possible, hence the one signal with false.
    EXPECT_EQ(m_view.GetZoomPercent(), 200);
    ASSERT_EQ(canIn.count(), 1);
    EXPECT_FALSE(canIn.at(0).at(0).toBool());
    // The rack fills the view's height and stands in the middle.
    const QRect shown = m_view.GetGraphicsView()->mapFromScene(QRectF(0, 0, 300, 200)).boundingRect();
    // At 200 per cent the rack is 600 pixels wide in a view of 720, so it is centred at 360. Two
    // pixels are allowed for rounding to whole pixels.
    EXPECT_NEAR(shown.center().x(), 360, 2);
    EXPECT_NEAR(shown.height(), 400, 2);
}

// ---- Selection ----

class RackSelectionTest : public RackViewTest
{
protected:
    // The base class comes first, because SetRack needs the catalog it sets. The selection tests
    // then start with A:1 at (10, 20) and B:2 at (40, 50) selectable.
    void SetUp() override
    {
        RackViewTest::SetUp();
        m_view.SetRack(QStringLiteral("Grid90"), Positions({"A:1", "B:2"}));
    }

    // Sends a left press straight to the scene in scene coordinates, so the view's scale does not
    // matter. sendEvent returns after the event is handled, so the selection can be checked at
    // once.
    void Press(const QPointF& scenePoint)
    {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(scenePoint);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        QApplication::sendEvent(&Scene(), &press);
    }
};

TEST_F(RackSelectionTest, APressSelectsTheNearestSelectablePositionCloserThanTheLimit)
{
    // With a single selectable position, the distance limit alone decides the outcome.
    m_view.SetRack(QStringLiteral("Grid90"), Positions({"A:1"}));
    const QPointF a1(10, 20);
    // Distances are compared squared and the limit is exclusive: (100, 90) gives 10000 + 8100 =
    // 18100 and selects, while (-100, -100) gives exactly 20000 and does not.
    const struct
    {
        QPointF offset;
        const char* selected;
    } cases[] = {
        {{0, 0}, "A:1"},    {{3, -4}, "A:1"}, {{100, 90}, "A:1"}, // 18100 < 20000
        {{-100, -100}, ""},                                       // 20000 exactly
        {{-150, 0}, ""},                                          // 22500
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // A:1 is selected before each press, so an empty result shows that a press too far away
        // clears the selection and does not just leave it alone.
        m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("A:1"));
        Press(a1 + c.offset);
        EXPECT_EQ(m_view.GetSelectedPosition(), QString::fromLatin1(c.selected));
    }

    m_view.SetRack(QStringLiteral("Grid90"), Positions({"A:1", "B:2"}));
    // From A:1 it is 18 both ways, 324 + 324 = 648; from B:2 it is 12 both ways, 144 + 144 = 288.
    Press(QPointF(28, 38)); // 648 from A:1, 288 from B:2
    EXPECT_EQ(m_view.GetSelectedPosition(), QStringLiteral("B:2"));
    // The grey A:2 at (40, 20) is no candidate: the press goes to A:1 (676) before B:2 (916).
    Press(QPointF(36, 20));
    EXPECT_EQ(m_view.GetSelectedPosition(), QStringLiteral("A:1"));
}

TEST_F(RackSelectionTest, PositionsMissingFromTheMapAreGreyAndCannotBeSelected)
{
    // C:3 exists in the 3 x 4 grid but not in the map, so it has a circle without content.
    CContainerPositionGraphicsItem* grey = PositionItem(Scene(), QStringLiteral("C:3"));
    ASSERT_NE(grey, nullptr);
    EXPECT_FALSE(grey->IsSelectable());
    EXPECT_EQ(grey->GetFillBrush().color(), QColor(89, 89, 89));
    EXPECT_EQ(grey->GetOutlinePen().color(), QColor(89, 89, 89));
    EXPECT_EQ(grey->GetTextPen().color(), QColor(140, 144, 147));
    EXPECT_TRUE(grey->GetContentName().isEmpty());
    // Selecting by name obeys the same rule as a press: a grey position is refused and the
    // selection stays empty.
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("C:3"));
    EXPECT_TRUE(m_view.GetSelectedPosition().isEmpty());

    CContainerPositionGraphicsItem* coloured = PositionItem(Scene(), QStringLiteral("B:2"));
    ASSERT_NE(coloured, nullptr);
    EXPECT_TRUE(coloured->IsSelectable());
    EXPECT_EQ(coloured->GetContentName(), QStringLiteral("S"));
    EXPECT_EQ(coloured->GetFillBrush().color(), QColor(92, 182, 57)); // state 0 of the state picker
}

TEST_F(RackSelectionTest, SelectionByNameIsReportedInBothForms)
{
    QSignalSpy names(&m_view, qOverload<const QString&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    QSignalSpy records(&m_view,
                       qOverload<const CRackPositionData&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("B:2"));
    EXPECT_EQ(m_view.GetSelectedPosition(), QStringLiteral("B:2"));
    // The text form may be sent more than once per selection, so its last value is what counts.
    // The record form is sent exactly once.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), QStringLiteral("B:2"));
    ASSERT_EQ(records.count(), 1);
    EXPECT_EQ(records.at(0).at(0).value<CRackPositionData>(), CRackPositionData("B:2", "S", 0));

    // A name that is not a position of the rack leaves the selection empty.
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("Z:9"));
    EXPECT_TRUE(m_view.GetSelectedPosition().isEmpty());
    // The text form also reports that nothing is selected, as an empty string.
    EXPECT_EQ(names.last().at(0).toString(), QString());
}

TEST_F(RackSelectionTest, ARedrawReportsTheEmptySelectionInTextFormOnly)
{
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("A:1"));
    // The spies are made after the selection, so they see what the redraw sends.
    QSignalSpy names(&m_view, qOverload<const QString&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    QSignalSpy records(&m_view,
                       qOverload<const CRackPositionData&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    // Changing what the circles show redraws the scene, and the selection is lost with it. There
    // is no record for an empty selection, so just the text form is sent.
    m_view.SetShowContentNames(true);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), QString());
    EXPECT_EQ(records.count(), 0);
    EXPECT_TRUE(m_view.GetSelectedPosition().isEmpty());
    // The item is looked up after the redraw. Content names and position names are switched
    // independently of each other.
    EXPECT_TRUE(PositionItem(Scene(), QStringLiteral("A:1"))->IsShowContentName());
    EXPECT_FALSE(PositionItem(Scene(), QStringLiteral("A:1"))->IsShowPositionName());
}

TEST_F(RackSelectionTest, ANewMapOnTheDrawnRackChangesItsPositionsInPlace)
{
    // Starts from content and state that differ from the second map, so leftovers from the old map
    // would be noticed.
    m_view.SetRack(QStringLiteral("Grid90"), Positions({"A:1", "B:2"}, QStringLiteral("NTC"), 15));
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("A:1"));
    // Holds item pointers, so the comparison below tests identity: a redraw with new items would
    // fail even if it looked the same.
    const QList<QGraphicsItem*> before = Scene().items();
    const QRectF sceneRect = Scene().sceneRect();
    QSignalSpy names(&m_view, qOverload<const QString&>(&CRackVisualizationCtrl::ContainerPositionSelected));

    m_view.SetRack(QStringLiteral("Grid90"), Positions({"B:2", "C:3"}, QStringLiteral("Std"), 2));
    // The same items, outline and labels; only the map's entries differ, as a new drawing shows them.
    EXPECT_EQ(Scene().items(), before);
    EXPECT_EQ(Scene().sceneRect(), sceneRect);
    // The selection does not survive a new map, even when the items stay in place.
    EXPECT_TRUE(m_view.GetSelectedPosition().isEmpty());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), QString());
    // One row per kind of change: A:1 leaves the map and has to lose its NTC and state 15, B:2
    // gets new values, C:3 becomes selectable, and A:2 stays grey.
    const struct
    {
        const char* name;
        bool selectable;
        const char* content;
        int state;
    } cases[] = {{"A:1", false, "", 0}, {"B:2", true, "Std", 2}, {"C:3", true, "Std", 2}, {"A:2", false, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CContainerPositionGraphicsItem* item = PositionItem(Scene(), QString::fromLatin1(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsSelectable(), c.selectable);
        EXPECT_EQ(item->GetContentName(), QString::fromLatin1(c.content));
        EXPECT_EQ(item->GetState(), c.state);
    }
    // A position that has just become selectable can be selected without a new drawing.
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("C:3"));
    EXPECT_EQ(m_view.GetSelectedPosition(), QStringLiteral("C:3"));

    // Another rack is drawn anew.
    m_view.SetRack(QStringLiteral("Free"), Positions({"P1"}));
    EXPECT_EQ(PositionItems(Scene()).size(), 4);
    EXPECT_TRUE(PositionItem(Scene(), QStringLiteral("P1"))->IsSelectable());
}

TEST_F(RackSelectionTest, SelectFirstPositionReportsInBothForms)
{
    // Grid90 ends at column 4, so B:10 is in the map but has no circle. GetPositionNames still
    // lists it, as the names come from the map. Plain text order would put B:10 before B:2.
    m_view.SetRack(QStringLiteral("Grid90"), Positions({"B:10", "B:2", "A:3"}));
    QStringList names;
    m_view.GetPositionNames(names);
    EXPECT_EQ(names, (QStringList{"A:3", "B:2", "B:10"})); // natural order; B:10 is no position

    QSignalSpy texts(&m_view, qOverload<const QString&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    QSignalSpy records(&m_view,
                       qOverload<const CRackPositionData&>(&CRackVisualizationCtrl::ContainerPositionSelected));
    m_view.SelectFirstPosition();
    EXPECT_EQ(m_view.GetSelectedPosition(), QStringLiteral("A:3"));
    // The last two texts both have to name A:3; earlier ones are left open, since their number is
    // not fixed.
    ASSERT_GE(texts.count(), 2);
    EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("A:3"));
    EXPECT_EQ(texts.at(texts.count() - 2).at(0).toString(), QStringLiteral("A:3"));
    // Two records, where a selection by name sends one: a listener on either form has to cope with
    // hearing of the first position twice.
    ASSERT_EQ(records.count(), 2);
    EXPECT_EQ(records.at(1).at(0).value<CRackPositionData>().GetPositionName(), QStringLiteral("A:3"));

    // An empty map does nothing.
    m_view.SetRack(QStringLiteral("Grid90"), CRackPositionMap());
    // Setting the map reports an empty selection itself, so the spy is cleared after it and before
    // the call being checked.
    texts.clear();
    m_view.SelectFirstPosition();
    EXPECT_EQ(texts.count(), 0);
}

TEST_F(RackSelectionTest, ANewPickerRedrawsWithItsColours)
{
    // The default picker colours by state, so NTC with state 0 has the same green as any other
    // content in state 0.
    m_view.SetRack(QStringLiteral("Grid90"), Positions({"A:1"}, QStringLiteral("NTC")));
    EXPECT_EQ(PositionItem(Scene(), QStringLiteral("A:1"))->GetFillBrush().color(), QColor(92, 182, 57));
    // Setting the picker is enough to redraw; the rack and its map are kept. By liquid type, NTC
    // is white.
    m_view.SetColorPicker(new AcsEditor::CColorPickerByLiquidType());
    EXPECT_EQ(PositionItem(Scene(), QStringLiteral("A:1"))->GetFillBrush().color(), QColor(255, 255, 255));
    m_view.OnContainerPositionSelectedFromExternal(QStringLiteral("A:1"));
    // Selecting changes the fill colour of the item, so a selected position no longer shows the
    // colour of its content.
    EXPECT_EQ(PositionItem(Scene(), QStringLiteral("A:1"))->GetFillBrush().color(), QColor(254, 254, 173));
    EXPECT_NO_THROW(m_view.grab());
}
} // namespace
