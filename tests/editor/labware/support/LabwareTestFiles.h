/*
 * Supplies labware definitions as XML strings with fixed, known values, and folders to write them
 * to. RackTypeBase and ExampleVersionItems hold the common items; the rack and container functions
 * put their own around them, and LabwareFile wraps the finished definition between header and
 * footer. Nothing is written to disk here except the folders themselves, so a caller passes the
 * resulting string to a writer. The values are fixed text that other fixtures search for and
 * replace, so a changed default can alter their documents as well.
 */
#pragma once

#include "LabwareXml.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

// Labware definitions in the form of the instrument's labware files, for the
// tests of the labware types, the catalog and the deck.
namespace LabwareTestFiles
{
using LabwareXml::Item;
using LabwareXml::Items;
using LabwareXml::Object;

// A fresh folder of the build tree that the test owns. Tests run in processes
// of their own at the same time: each process writes below a folder of its
// own, removed when the process ends.
inline QString MakeTestFolder(const QString& name)
{
    // Worked out once per process. The path has to exist before the temporary folder is made,
    // because QTemporaryDir creates only its own last directory and not the parents.
    static const QString root = [] {
        const QString base = TestPaths::BuildDir() + QStringLiteral("/test-output/labware");
        QDir().mkpath(base);
        return base;
    }();
    // Static, so every call in the process shares this one run folder and its destructor runs at
    // normal process exit. Qt replaces the six X with characters that make the name unique.
    static QTemporaryDir processFolder(root + QStringLiteral("/run-XXXXXX"));
    const QString path = processFolder.path() + QLatin1Char('/') + name;
    // Drops what an earlier call with the same name left behind. A test that needs two folders
    // side by side must give them different names.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    // Has no closing separator, so callers add one before a file name.
    return path;
}

// The items every rack type of the tests has; further items are appended.
inline QString RackTypeBase(const QString& id, const QString& shape = QStringLiteral("TubeCartridge"),
                            const QString& extra = QString())
{
    // The height of 500 is also the text that WithDimensions in CatalogFixture looks for to place
    // the outline dimensions. The extra items are appended as raw XML, so they must already be
    // complete elements.
    return Items({{"Identification", id},
                  {"Description", QStringLiteral("Rack ") + id},
                  {"Height", QStringLiteral("500")},
                  {"RestHeight", QStringLiteral("450")},
                  {"RackTypeIdentificationType", QStringLiteral("Barcode")},
                  {"ShapeIdentRackType", shape}})
           + extra;
}

// The data of one version of a liquid container type: the example curve of
// the volume-height function (0, 1500), (100, 700), (170, 0).
inline QString ExampleVersionItems(int maxImmersionZ = 170, const QString& extra = QString())
{
    // Only the MaxImmersionZ item follows the argument; the curve below ends at 170 whatever is
    // passed, so a test can set a limit that differs from the end of the curve. The volume of 1500
    // at height 0 equals the LiquidCapacity. LiquidVersionItems in CatalogFixture replaces the
    // single CLLD mode by its exact text.
    return Items({{"Height", QStringLiteral("200")},
                  {"LiquidCapacity", QStringLiteral("1500")},
                  {"StackableLiquidCapacity", QStringLiteral("1000")},
                  {"TravelHeight", QStringLiteral("-10")},
                  {"LldStartZ", QStringLiteral("40")},
                  {"MaxImmersionZ", QString::number(maxImmersionZ)},
                  {"NofTipsAccess", QStringLiteral("2")},
                  {"MaxDx", QStringLiteral("5")},
                  {"MaxDy", QStringLiteral("7")}})
           + Object(QStringLiteral("VolumeAtZ"),
                    QStringList{Object(QStringLiteral("PointVZ"),
                                       Item(QStringLiteral("HeightZ"), 0) + Item(QStringLiteral("VolumeV"), 1500)),
                                Object(QStringLiteral("PointVZ"),
                                       Item(QStringLiteral("HeightZ"), 100) + Item(QStringLiteral("VolumeV"), 700)),
                                Object(QStringLiteral("PointVZ"),
                                       Item(QStringLiteral("HeightZ"), 170) + Item(QStringLiteral("VolumeV"), 0))})
           + Object(QStringLiteral("AspirationModes"), Item(QStringLiteral("AspirationMode"), QStringLiteral("CLLD")))
           + Object(QStringLiteral("ApplicableTipTypes"),
                    Item(QStringLiteral("TipType"), 1500) + Item(QStringLiteral("TipType"), 200))
           + extra;
}

// A legacy liquid container type: one set of data directly in the element.
inline QString LiquidContainerType(const QString& id, const QString& versionItems = ExampleVersionItems())
{
    // The version data follow the id and description directly, with no element around them. A
    // caller can pass its own data in place of the example, as the fixture does for Tube2.
    return Object(QStringLiteral("LiquidContainerType"),
                  Items({{"Identification", id}, {"Description", QStringLiteral("Tube ") + id}}) + versionItems);
}

// The maximum capacity is derived as the capacity plus 100, so a tip of 1500 gets 1600 and one of
// 200 gets 300, and the two values can never be mistaken for each other. The element name is a
// parameter, so the same items can be written under another one.
inline QString TipContainerType(const QString& id, int capacity,
                                const QString& element = QStringLiteral("TipContainerType"))
{
    return Object(element, Items({{"Identification", id},
                                  {"Description", QStringLiteral("Tip ") + id},
                                  {"Height", QStringLiteral("95")},
                                  {"LiquidCapacity", QString::number(capacity)},
                                  {"TravelHeight", QStringLiteral("-5")},
                                  {"AdapterOffset", QStringLiteral("12")},
                                  {"FilterTip", QStringLiteral("1")},
                                  {"MaxLiquidCapacity", QString::number(capacity + 100)},
                                  {"PickDepth", QStringLiteral("8")}}));
}

// A rectangular rack type of rows x columns, "ALPHABETIC" rows and "NUMERIC"
// columns unless said otherwise; the container element is the rack's own.
inline QString RectangularRackType(const QString& id, int rows, int columns, const QString& container,
                                   const QString& shape = QStringLiteral("TubeCartridge"),
                                   const QString& rowLabeling = QStringLiteral("ALPHABETIC"),
                                   const QString& colLabeling = QStringLiteral("NUMERIC"),
                                   const QString& extra = QString())
{
    // The output category contains the id, so each rack starts in a category of its own until a
    // caller replaces that text. The container is inserted as it is: an empty string gives a rack
    // without one. First position and distances are fixed, with 9 between rows and 11 between
    // columns, so a mix-up of the two axes shows in the computed positions.
    return Object(QStringLiteral("RectangularRackType"),
                  RackTypeBase(id, shape)
                      + Items({{"StackHeight", QStringLiteral("60")},
                               {"StackHeightOnDiffType", QStringLiteral("70")},
                               {"CartridgeHandlerPosOffsetX", QStringLiteral("3")},
                               {"CartridgeHandlerPosOffsetY", QStringLiteral("4")},
                               {"CartridgeHandlerPosOffsetZ", QStringLiteral("5")},
                               {"CartridgeHandlerGripDepth", QStringLiteral("20")},
                               {"LabwareCategoryOutput", QStringLiteral("Output-") + id},
                               {"LabwareCategoryInput", QStringLiteral("Input")},
                               {"ContainerBaseHeight", QStringLiteral("15")}})
                      + container
                      + Items({{"Pos1OffsetX", QStringLiteral("10")},
                               {"Pos1OffsetY", QStringLiteral("20")},
                               {"NumberOfRows", QString::number(rows)},
                               {"NumberOfCols", QString::number(columns)},
                               {"RowDistance", QStringLiteral("9")},
                               {"ColDistance", QStringLiteral("11")},
                               {"RowLabeling", rowLabeling},
                               {"ColLabeling", colLabeling}})
                      + extra);
}

// A single position of a heterogeneous rack type.
inline QString Position(const QString& name, int x, int y, const QString& containerTypeId = QString(),
                        const QString& extra = QString())
{
    QString items = Items({{"OffsetX", QString::number(x)},
                           {"OffsetY", QString::number(y)},
                           {"OffsetZ", QStringLiteral("3")},
                           {"PositionName", name}});
    // An empty type leaves the element out rather than writing an empty one, so the position has
    // no container type of its own. The caller can then name compatible types through the extra
    // content.
    if (!containerTypeId.isEmpty())
        items += Item(QStringLiteral("ContainerTypeId"), containerTypeId);
    return Object(QStringLiteral("ContainerPosOnRackType"), items + extra);
}

inline QString HeterogenousRackType(const QString& id, const QStringList& positions,
                                    const QStringList& groups = QStringList(),
                                    const QStringList& containerTypes = QStringList(),
                                    const QString& shape = QStringLiteral("AtlBuffer"))
{
    // The position list is written even when it has no entries, unlike the two lists below, which
    // are left out when empty.
    QString children = RackTypeBase(id, shape) + Object(QStringLiteral("ContainerPosOnRackTypeList"), positions);
    if (!groups.isEmpty())
        children += Object(QStringLiteral("ContainerPosGroupOnRackTypeList"), groups);
    // These are container types defined inside the rack. A position refers to one by its id, as
    // position A of the fixture's HetRack does with Inner.
    if (!containerTypes.isEmpty())
        children += Object(QStringLiteral("LiquidContainerTypeList"), containerTypes);
    return Object(QStringLiteral("HeterogenousRackType"), children);
}

// A labware type file around a definition.
inline QString LabwareFile(const QString& definition, int labwareVersion = 3)
{
    // The definition goes in unchanged between header and footer and must be a complete element.
    // The version given here is the one of the file, apart from the ModificationVersion of 101 in
    // the footer, which stays the same for every file.
    return Object(
        QStringLiteral("LabwareType"),
        Item(QStringLiteral("LabwareVersion"), labwareVersion)
            + Object(QStringLiteral("Header"),
                     Items({{"Author", QStringLiteral("Lab")}, {"ReleaseState", QStringLiteral("released")}}))
            + definition
            + Object(QStringLiteral("Footer"), Object(QStringLiteral("modification"),
                                                      Items({{"ModificationVersion", QStringLiteral("101")},
                                                             {"Author", QStringLiteral("Lab")},
                                                             {"ModificationDate", QStringLiteral("2011-03-04")}}))));
}
} // namespace LabwareTestFiles
