// Drawing a 384-position rack (16 x 24) of the view's catalog in the rack view anew and fitting it
// into the view, painted once, against a bare graphics scene of 384 circles with their texts,
// fitted into a view of the same size and painted once. The benchmark stops with an error unless
// the view shows the rack with every position of its map.
// The target ratio is stated in bench/README.md.

#include "tests/editor/labware/support/LabwareTestFiles.h"
#include "tests/editor/pageshared/RackSceneItems.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRectangularRackType.h"
#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CRackGraphicsScene.h"
#include "editor/pageshared/CRackPositionData.h"
#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Times the editor's rack view against a plain Qt scene, both painted into an image of the same
// size. AddRack writes a rack type to a file, loads it and hands it to the shared catalog, where
// the view finds it by name. The view is then set up once, and each round only redraws, fits and
// paints it. The checks on the scene stand before and after the loop, so they add nothing to the
// measured time. The plain side builds and destroys its whole scene in each round.
constexpr int ROWS = 16;
constexpr int COLUMNS = 24;
constexpr int POSITIONS = ROWS * COLUMNS;
const QSize VIEW_SIZE(480, 330);
const QString RACK = QStringLiteral("Bench384");

// The rack type, added to the catalog once.
bool AddRack()
{
    // The library may call the benchmark function several times while it settles the number of
    // rounds. The static result keeps the type from being added again, and a failure is remembered
    // too.
    static const bool added = [] {
        using namespace LabwareTestFiles;
        const QString path = MakeTestFolder(QStringLiteral("rackview-bench")) + QStringLiteral("/Bench384.xml");
        // The replaced texts must match the helper's output exactly, since replace changes nothing
        // when it finds no match. At a distance of 54, the centres span 23 * 54 = 1242 by 15 * 54
        // = 810, which fits within 1290 by 870.
        const QString rack = RectangularRackType(RACK, ROWS, COLUMNS, LiquidContainerType(QStringLiteral("Well")))
                                 .replace(QStringLiteral("<Height>500</Height>"),
                                          QStringLiteral("<DimensionX>1290</DimensionX><DimensionY>870</DimensionY>"
                                                         "<Height>500</Height>"))
                                 .replace(QStringLiteral("<RowDistance>9</RowDistance>"),
                                          QStringLiteral("<RowDistance>54</RowDistance>"))
                                 .replace(QStringLiteral("<ColDistance>11</ColDistance>"),
                                          QStringLiteral("<ColDistance>54</ColDistance>"));
        if (!LabwareXml::WriteUnsigned(path, rack))
            return false;
        auto type = std::make_unique<CRectangularRackType>();
        if (!LabwareXml::Load(path, "RectangularRackType", type.get()))
            return false;
        // Loading works on the concrete type, while the catalog is given a base class pointer, so
        // ownership moves over here first.
        std::unique_ptr<CRackType> owned = std::move(type);
        return CLabwareManager::GetInstance().AddRackType(owned);
    }();
    return added;
}

void Paint(QWidget& widget)
{
    QImage image(VIEW_SIZE, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image so that it is destroyed first; a paint device must outlive its
    // painter.
    QPainter painter(&image);
    widget.render(&painter);
}

void BM_RackViewDrawsAndFits384Positions(benchmark::State& state)
{
    if (!AddRack()) {
        state.SkipWithError("adding the rack type failed");
        return;
    }
    AcsEditor::CRackPositionMap positions;
    const QStringList contents{"S", "S", "S", "NTC", "AC", "Std"};
    for (int column = 1; column <= COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            // Rows count from 0 and columns from 1, so the names run from A:1 to P:24.
            const QString name = QStringLiteral("%1:%2").arg(QChar(u'A' + row)).arg(column);
            // The index shifts by one with each row and column. Any six neighbours in a row cover
            // the whole list, so half of the 384 positions get S.
            positions[name] = AcsEditor::CRackPositionData(name, contents.at((row + column) % contents.size()), 0);
        }
    AcsEditor::CRackVisualizationCtrl view;
    view.setFixedSize(VIEW_SIZE);
    view.SetCatalog(CLabwareManager::GetInstance());
    view.SetColorPicker(new AcsEditor::CColorPickerByLiquidType());
    view.SetShowContentNames(true);
    view.SetRack(RACK, positions);
    AcsEditor::CRackGraphicsScene& scene = *view.GetScene();
    if (!RackSceneItems::DrawsTheRackOfItsMap(scene)
        || int(RackSceneItems::DrawnPositions(scene).size()) != POSITIONS) {
        // The view's own message goes into the error text. The temporary string lives until the
        // end of this statement, and the library keeps a copy.
        state.SkipWithError(
            qPrintable(QStringLiteral("the view does not show the rack: ") + RackSceneItems::MessageText(scene)));
        return;
    }
    for (auto _ : state) {
        // The scene is redrawn before the view is fitted to it, and the painting comes last so
        // that it shows both.
        scene.UpdateScene();
        view.ResetTransformation();
        Paint(view);
    }
    if (!RackSceneItems::DrawsTheRackOfItsMap(scene))
        state.SkipWithError("the view lost the rack");
}
BENCHMARK(BM_RackViewDrawsAndFits384Positions)->Unit(benchmark::kMillisecond);

void BM_BareSceneOf384Circles(benchmark::State& state)
{
    QGraphicsView view;
    view.setFixedSize(VIEW_SIZE);
    // Without scroll bars the viewport keeps its full size, so fitting cannot be changed by bars
    // that come and go.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(8);
    for (auto _ : state) {
        // A local of the round: it owns the circles, and destroying them counts towards the
        // measured time.
        QGraphicsScene scene;
        for (int column = 0; column < COLUMNS; ++column)
            for (int row = 0; row < ROWS; ++row) {
                // Circles 17 wide at a step of 18 leave a gap of 1. The item itself stays at the
                // origin; only its rectangle is offset.
                auto* circle = scene.addEllipse(column * 18.0, row * 18.0, 17.0, 17.0, QPen(Qt::darkGray),
                                                QBrush(QColor(0, 77, 159)));
                auto* text = new QGraphicsSimpleTextItem(QStringLiteral("S"), circle);
                text->setFont(font);
                // As the parent circle sits at the origin, the text needs the full scene offset.
                // In column 2 the centre is 36 + 8.5 = 44.5, and a text 6 wide starts at 41.5.
                text->setPos(column * 18.0 + 8.5 - text->boundingRect().width() / 2,
                             row * 18.0 + 8.5 - text->boundingRect().height() / 2);
            }
        view.setScene(&scene);
        view.fitInView(scene.itemsBoundingRect(), Qt::KeepAspectRatio);
        Paint(view);
        // Detaches the view before the scene goes out of scope at the end of the round.
        view.setScene(nullptr);
    }
}
BENCHMARK(BM_BareSceneOf384Circles)->Unit(benchmark::kMillisecond);
} // namespace
