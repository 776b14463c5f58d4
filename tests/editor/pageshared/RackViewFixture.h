#pragma once

#include "tests/editor/labware/support/CatalogFixture.h"
#include "tests/editor/managers/batch/PlanningFixture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CHeterogenousRackType.h"
#include "editor/pageshared/CRackPositionData.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <list>
#include <memory>

// The catalog of the rack view tests, loaded once per process: the labware tests' complete
// fixture (among others "Rack96", 8 x 12, and the heterogeneous "HetRack"), the planning tests'
// 96-well output rack "Plate96" (category "PCR96", adapter "Adapter96") and racks of our own:
//   Grid90   3 x 4, positions 90 units apart both ways, first at (30, 60), 450 x 360 units
//   Single   1 x 1, its position at (30, 60)
//   Free     no grid: P1 of its own "Inner" (height 200, capacity 1500), P2 of its own "Flat"
//            (height 0), P3 of an unknown type, P4 of the catalog's "Tube2" (height 200, capacity
//            1500), all on y 150 and 300 units apart from x 300
//   Sbs96    8 x 12 of a standard plate: 90 units apart, first at (144, 112), 1278 x 855 units
//   Frame300 no grid: one position "Z" at (450, 300) of no type on a rack of 891 x 591 units,
//            so that the scene covers exactly 300 x 200 units
namespace RackViewFixture
{
using namespace LabwareTestFiles;

using CatalogFixture::GridRack;
using CatalogFixture::WithDimensions;

// A heterogeneous rack read and resolved here and added without the catalog's checks (its own
// container type "Flat" has no height, which a labware file may not say).
inline void AddLooseRack(const QString& folder, const QString& id, const QStringList& positions,
                         const QStringList& containerTypes, int dimensionX, int dimensionY)
{
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(
        path, WithDimensions(HeterogenousRackType(id, positions, {}, containerTypes), dimensionX, dimensionY)));
    auto rack = std::make_unique<CHeterogenousRackType>();
    ASSERT_TRUE(LabwareXml::Load(path, "HeterogenousRackType", rack.get()));
    QString errors;
    ASSERT_TRUE(rack->ResolveContainerTypes(errors)) << qPrintable(errors);
    // The check makes the legacy data of the container types their version 1; "Flat" fails it.
    rack->Check(errors);
    std::unique_ptr<CRackType> owned = std::move(rack);
    ASSERT_TRUE(CLabwareManager::GetInstance().AddRackType(owned));
}

inline void AddGridRack(const QString& folder, const QString& id, int rows, int columns, int pitch,
                        const QPoint& first = QPoint(30, 60), const QSize& dimensions = QSize(450, 360))
{
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(path, GridRack(id, rows, columns, pitch, first, dimensions)));
    auto rack = std::make_unique<CRectangularRackType>();
    ASSERT_TRUE(LabwareXml::Load(path, "RectangularRackType", rack.get()));
    std::unique_ptr<CRackType> owned = std::move(rack);
    ASSERT_TRUE(CLabwareManager::GetInstance().AddRackType(owned));
}

inline void LoadCatalog()
{
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    if (catalog.HasRackType(QStringLiteral("Grid90")))
        return;
    catalog.Clear();
    const CatalogFixture::SFolders folders = CatalogFixture::WriteCompleteFolder(QStringLiteral("rackview"));
    std::list<CProcEvent> events;
    ASSERT_TRUE(catalog.Initialize(folders.labware, folders.versionTable, events));
    const QString folder = MakeTestFolder(QStringLiteral("rackview-racks"));
    PlanningFixture::AddRack(folder, QStringLiteral("Plate96"), 8, 12, QStringLiteral("PCR96"),
                             QStringLiteral("Adapter96"));
    AddGridRack(folder, QStringLiteral("Grid90"), 3, 4, 90);
    AddGridRack(folder, QStringLiteral("Single"), 1, 1, 90);
    AddGridRack(folder, QStringLiteral("Sbs96"), 8, 12, 90, QPoint(144, 112), QSize(1278, 855));
    const QString flat = LiquidContainerType(QStringLiteral("Flat"))
                             .replace(QStringLiteral("<Height>200</Height>"), QStringLiteral("<Height>0</Height>"));
    AddLooseRack(folder, QStringLiteral("Free"),
                 {Position(QStringLiteral("P1"), 300, 150, QStringLiteral("Inner")),
                  Position(QStringLiteral("P2"), 600, 150, QStringLiteral("Flat")),
                  Position(QStringLiteral("P3"), 900, 150, QString(),
                           CatalogFixture::CompatibleList({QStringLiteral("Nowhere")})),
                  Position(QStringLiteral("P4"), 1200, 150, QString(),
                           CatalogFixture::CompatibleList({QString(), QStringLiteral("Tube2")}))},
                 {LiquidContainerType(QStringLiteral("Inner")), flat}, 1500, 300);
    AddLooseRack(folder, QStringLiteral("Frame300"), {Position(QStringLiteral("Z"), 450, 300)}, {}, 891, 591);
}

// The catalog the tests hand the views and the calculator.
inline const ILabwareCatalog& Catalog()
{
    return CLabwareManager::GetInstance();
}

// A map of the positions, each of content "S" and state 0.
inline AcsEditor::CRackPositionMap Positions(const QStringList& names, const QString& content = QStringLiteral("S"),
                                             int state = 0)
{
    AcsEditor::CRackPositionMap map;
    for (const QString& name : names)
        map[name] = AcsEditor::CRackPositionData(name, content, state);
    return map;
}

// Every position name of a grid of rows x columns, down each column.
inline QStringList GridNames(int rows, int columns)
{
    QStringList names;
    for (int column = 1; column <= columns; ++column)
        for (int row = 0; row < rows; ++row)
            names << QStringLiteral("%1:%2").arg(QChar(u'A' + row)).arg(column);
    return names;
}
} // namespace RackViewFixture
