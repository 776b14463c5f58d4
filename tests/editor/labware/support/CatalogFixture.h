/*
 * Builds a complete labware catalog on disk as XML text and returns where it lies. Small functions
 * each give one element as a string, and larger ones nest those strings into whole root elements.
 * WriteCompleteFolder takes a fresh test folder, hands the roots to Write for signing and saving,
 * and returns the two paths a catalog is initialized with. Several functions adapt a default
 * document by replacing exact text in it, so they depend on the literal values in
 * LabwareTestFiles. GridRack and WriteStandardPlate make further racks with a chosen grid and
 * outline.
 */
#pragma once

#include "LabwareTestFiles.h"

#include "editor/labware/catalog/CLabwareManager.h"

#include <QFile>
#include <QPoint>
#include <QSize>
#include <QString>

// A labware folder of every kind of file the catalog reads, written and
// signed by the test under the build tree:
//   Rack96      rectangular 8 x 12, fixed liquid container type "Well", shape TubeCartridge
//   RackTubes   rectangular 2 x 3 taking "Tube1" or "Tube2", shape RodcoverCartridge, custom slots
//   TipRack1500 rectangular 4 x 6 of "Tip1500" tips; TipRack200 the same with "Tip200"
//   HetRack     heterogeneous: single positions A (own type "Inner") and B (compatible "Tube2")
//   Tube1, Tube2, Well   liquid container types (Tube2 only "ABSOLUTELL")
//   InsertA     tube insert type in two files (Tube1, Tube2; then Well)
//   the mapping, reagent and dilution lists, the version table in its own folder,
//   and files the scan skips.
namespace CatalogFixture
{
using namespace LabwareTestFiles;

// Both paths keep their closing separator because Write joins folder and file name by plain
// concatenation. Without it the file would land beside the folder under a merged name.
struct SFolders
{
    QString labware;      // ends with "/"
    QString versionTable; // ends with "/"
};

inline QString Structure(const QString& adapter)
{
    return Object(QStringLiteral("StructureInformation"), Item(QStringLiteral("AdapterName"), adapter));
}

// Serves as extra content both of a whole rack and of a single position in a heterogeneous rack.
// An empty list still gives the outer element, with nothing in it.
inline QString CompatibleList(const QStringList& ids)
{
    QStringList entries;
    for (const QString& id : ids)
        entries << Object(QStringLiteral("CompatibleContainerType"), Item(QStringLiteral("ContainerTypeId"), id));
    return Object(QStringLiteral("CompatibleContainerTypeList"), entries);
}

// Takes the example version data and swaps its one aspiration mode for the given one. The search
// is for the exact text of the default item: if ExampleVersionItems came to write a mode other
// than CLLD, nothing would match and the default would go through unnoticed.
inline QString LiquidVersionItems(const QString& mode)
{
    return ExampleVersionItems().replace(QStringLiteral("<AspirationMode>CLLD</AspirationMode>"),
                                         Item(QStringLiteral("AspirationMode"), mode));
}

// The default type is written as given and not added to containerTypes, so a caller who wants it
// associated as well lists it in both.
inline QString TubeInsertFile(const QString& id, const QString& description, const QString& defaultType,
                              const QStringList& containerTypes, const QStringList& rackTypes)
{
    QStringList associated;
    for (const QString& type : containerTypes)
        associated << Object(QStringLiteral("AssociatedContainerType"), Item(QStringLiteral("ContainerTypeId"), type));
    // Rack types go in as bare items directly in their list, while each container type above gets
    // a nested object of its own, so the two loops build different shapes.
    QString racks;
    for (const QString& rack : rackTypes)
        racks += Item(QStringLiteral("RackTypeId"), rack);
    return LabwareFile(
        Object(QStringLiteral("TubeInsertType"),
               Items({{"Identification", id}, {"Description", description}, {"DefaultContainerTypeId", defaultType}})
                   + Object(QStringLiteral("AssociatedContainerTypeList"), associated)
                   + Object(QStringLiteral("AssociatedRackTypeList"), racks)));
}

// Every slot gets the same IsHanging of 1 and OffsetZ of 12; only the address varies. An address
// joins module name and slot number, as in ConsumableDrawer$#3, which names a module and slot that
// DeckFixture builds.
inline QString AssignmentFile(const QString& rackTypeId, const QStringList& slotList)
{
    QStringList entries;
    for (const QString& slot : slotList)
        entries << Object(
            QStringLiteral("AssignedSlot"),
            Items({{"SlotAddr", slot}, {"IsHanging", QStringLiteral("1")}, {"OffsetZ", QStringLiteral("12")}}));
    return Object(QStringLiteral("CustomRackToSlotAssignments"),
                  Item(QStringLiteral("RackTypeId"), rackTypeId)
                      + Object(QStringLiteral("AssignedSlotsList"), entries));
}

// All values are strings, so a test can pass text that is no number, such as the MinVolume "none"
// used below. An empty string still writes its element, empty, rather than leaving it out.
inline QString LabwareEntry(const QString& id, const QString& input, const QString& inputColor, const QString& output,
                            const QString& outputColor, const QString& minVolume)
{
    return Object(QStringLiteral("LabwareEntry"), Items({{"LabwareId", id},
                                                         {"InputRecommendation", input},
                                                         {"InputRecommendationColor", inputColor},
                                                         {"OutputRecommendation", output},
                                                         {"OutputRecommendationColor", outputColor},
                                                         {"MinVolume", minVolume}}));
}

// The entries are joined directly between header and footer with no list element around them, so
// each must already be a complete element, as MappingEntry returns it.
inline QString MappingFile(const QStringList& entries)
{
    return Object(QStringLiteral("ProtocolLabwareMap"),
                  Item(QStringLiteral("LabwareVersion"), 1)
                      + Object(QStringLiteral("Header"), Item(QStringLiteral("Author"), QStringLiteral("Lab")))
                      + entries.join(QString()) + Object(QStringLiteral("Footer")));
}

inline QString MappingEntry(const QString& category, const QStringList& labware)
{
    return Object(QStringLiteral("ProtocolLabwareMapEntry"),
                  Item(QStringLiteral("ProtocolCategory"), category) + labware.join(QString()));
}

// The outer and the repeated element name are both parameters, which lets the reagent and dilution
// lists share this code. Duplicates are kept: the ids a, b, a give three items.
inline QString IdList(const QString& root, const QString& item, const QStringList& ids)
{
    QString items;
    for (const QString& id : ids)
        items += Item(item, id);
    return Object(root, items);
}

inline QString VersionTable()
{
    const auto entry = [](const char* id, const char* ident, const char* counter, int version) {
        return Object(QStringLiteral("LabwareVersion"), Items({{"Identification", QLatin1String(id)},
                                                               {"IdentNumber", QLatin1String(ident)},
                                                               {"Counter", QLatin1String(counter)},
                                                               {"VersionNumber", QString::number(version)}}));
    };
    // The three rows share id and ident number. Counter 1 stands twice, with versions 1 and 5, and
    // counter 7 once, with version 2, so a search for counter 1 meets two candidates that are not
    // next to each other.
    return Object(QStringLiteral("LabwareVersionTable"),
                  entry("Tube1", "100", "1", 1) + entry("Tube1", "100", "7", 2) + entry("Tube1", "100", "1", 5));
}

// Writes a file of the folder, signed unless told otherwise.
inline void Write(const QString& folder, const QString& name, const QString& root, bool sign = true)
{
    const QString path = folder + name;
    const bool written = sign ? LabwareXml::WriteSigned(path, root) : LabwareXml::WriteUnsigned(path, root);
    // A fixture file that cannot be written ends the process at once, so the failure shows with
    // its path here and not as a puzzling result in a later check.
    if (!written)
        qFatal("cannot write %s", qPrintable(path));
}

// The complete fixture under test-output/labware/<name>.
inline SFolders WriteCompleteFolder(const QString& name)
{
    // MakeTestFolder empties a folder of the same name first, so a second call with one name in
    // the same process replaces the files of the first.
    const QString base = MakeTestFolder(name);
    // The version table gets a folder beside the labware tree, outside what lies under Labware.
    // Neither folder needs creating here, since WriteText makes missing directories for each file.
    const SFolders folders{base + QStringLiteral("/Labware/AS/"), base + QStringLiteral("/ReagentDefinitions/")};
    const QString& f = folders.labware;
    // RectangularRackType sets the output category to "Output-" plus the id. Replacing that text
    // here and for RackTubes puts both racks into the one category PCR, with the different
    // adapters Adapter96 and AdapterT. The closing 5 is the file's LabwareVersion; the other
    // labware type files here keep the default 3.
    Write(f, QStringLiteral("Rack96.xml"),
          LabwareFile(RectangularRackType(QStringLiteral("Rack96"), 8, 12, LiquidContainerType(QStringLiteral("Well")),
                                          QStringLiteral("TubeCartridge"), QStringLiteral("ALPHABETIC"),
                                          QStringLiteral("NUMERIC"), Structure(QStringLiteral("Adapter96")))
                          .replace(QStringLiteral("Output-Rack96"), QStringLiteral("PCR")),
                      5));
    // The file name is in lower case while the id is RackTubes, so the id has to come from the
    // content. The empty container argument leaves the rack without a container type of its own;
    // the extra items name Tube1 and Tube2 as compatible and Tube1 as the default.
    Write(f, QStringLiteral("racktubes.xml"),
          LabwareFile(RectangularRackType(QStringLiteral("RackTubes"), 2, 3, QString(),
                                          QStringLiteral("RodcoverCartridge"), QStringLiteral("ALPHABETIC"),
                                          QStringLiteral("NUMERIC"),
                                          Structure(QStringLiteral("AdapterT"))
                                              + CompatibleList({QStringLiteral("Tube1"), QStringLiteral("Tube2")})
                                              + Item(QStringLiteral("DefaultContainerTypeId"), QStringLiteral("Tube1")))
                          .replace(QStringLiteral("Output-RackTubes"), QStringLiteral("PCR"))));
    Write(f, QStringLiteral("TipRack1500.xml"),
          LabwareFile(RectangularRackType(QStringLiteral("TipRack1500"), 4, 6,
                                          TipContainerType(QStringLiteral("Tip1500"), 1500),
                                          QStringLiteral("TipRack1500"))));
    // TransportModuleCompatible is written only for this rack, as 0. The other racks have no such
    // item, so the catalog holds both the explicit and the absent case.
    Write(f, QStringLiteral("TipRack200.xml"),
          LabwareFile(RectangularRackType(QStringLiteral("TipRack200"), 4, 6,
                                          TipContainerType(QStringLiteral("Tip200"), 200), QStringLiteral("TipRack200"),
                                          QStringLiteral("ALPHABETIC"), QStringLiteral("NUMERIC"),
                                          Item(QStringLiteral("TransportModuleCompatible"), QStringLiteral("0")))));
    // Position A refers to Inner, which is defined in this rack's own list and has no file of its
    // own. Position B passes an empty type, so its ContainerTypeId is left out and Tube2, defined
    // in another file, is offered through the compatible list. The empty groups argument drops the
    // group list altogether.
    Write(f, QStringLiteral("HetRack.xml"),
          LabwareFile(HeterogenousRackType(
              QStringLiteral("HetRack"),
              {Position(QStringLiteral("A"), 10, 5, QStringLiteral("Inner")),
               Position(QStringLiteral("B"), 20, 5, QString(), CompatibleList({QStringLiteral("Tube2")}))},
              {}, {LiquidContainerType(QStringLiteral("Inner"))})));
    Write(f, QStringLiteral("Tube1.xml"), LabwareFile(LiquidContainerType(QStringLiteral("Tube1"))));
    Write(f, QStringLiteral("Tube2.xml"),
          LabwareFile(LiquidContainerType(QStringLiteral("Tube2"), LiquidVersionItems(QStringLiteral("ABSOLUTELL")))));
    Write(f, QStringLiteral("Well.xml"), LabwareFile(LiquidContainerType(QStringLiteral("Well"))));
    // This file and the next carry the same id and description but different defaults, Tube1 here
    // and Well there. Only together do they name all three container types, so a reader has to
    // deal with one id spread over two files.
    Write(f, QStringLiteral("InsertA.xml"),
          TubeInsertFile(QStringLiteral("InsertA"), QStringLiteral("Insert A"), QStringLiteral("Tube1"),
                         {QStringLiteral("Tube1"), QStringLiteral("Tube2")}, {QStringLiteral("RackTubes")}));
    Write(f, QStringLiteral("InsertA-more.xml"),
          TubeInsertFile(QStringLiteral("InsertA"), QStringLiteral("Insert A"), QStringLiteral("Well"),
                         {QStringLiteral("Well")}, {QStringLiteral("RackTubes")}));
    Write(f, QStringLiteral("Assign.xml"),
          AssignmentFile(QStringLiteral("RackTubes"),
                         {QStringLiteral("SampleDrawer$#1"), QStringLiteral("ConsumableDrawer$#3")}));
    // Rack96 stands under both DNA and RNA with different recommendations. The values vary in
    // form: colours as green, Yellow, RED and Green, empty input recommendations, and a MinVolume
    // of 50.5, 10 or the non-numeric none.
    Write(f, QStringLiteral("ProtocolLabwareMapping.xml"),
          MappingFile(
              {MappingEntry(QStringLiteral("DNA"),
                            {LabwareEntry(QStringLiteral("Rack96"), QString(), QString(), QStringLiteral("best"),
                                          QStringLiteral("green"), QStringLiteral("50.5")),
                             LabwareEntry(QStringLiteral("RackTubes"), QStringLiteral("fine"), QStringLiteral("Yellow"),
                                          QStringLiteral("poor"), QStringLiteral("RED"), QStringLiteral("none"))}),
               MappingEntry(QStringLiteral("RNA"),
                            {LabwareEntry(QStringLiteral("Rack96"), QString(), QString(), QStringLiteral("good"),
                                          QStringLiteral("Green"), QStringLiteral("10"))})}));
    // This list and the dilution list are written without a signature, unlike the files above and
    // the version table below.
    Write(f, QStringLiteral("ReagentLabwareList.xml"),
          IdList(QStringLiteral("ReagentLabwareList"), QStringLiteral("ReagentLabware"),
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}),
          false);
    Write(f, QStringLiteral("DilutionLabwareList.xml"),
          IdList(QStringLiteral("DilutionLabwareList"), QStringLiteral("DilutionLabware"), {QStringLiteral("Rack96")}),
          false);
    Write(folders.versionTable, QStringLiteral("LabwareVersionTable.xml"), VersionTable());
    // Skipped by the scan: a fixed name, texts that are no xml file.
    LabwareXml::WriteText(f + QStringLiteral("LabwareMapping.xml"), QStringLiteral("not labware"));
    LabwareXml::WriteText(f + QStringLiteral("readme.txt"), QStringLiteral("<LabwareType"));
    // The extension differs from that of the other files only in case. The content is no XML, so
    // it could not pass for labware if it were read by mistake.
    LabwareXml::WriteText(f + QStringLiteral("UPPER.XML"), QStringLiteral("not read"));
    return folders;
}

// The rack type element with its outline dimensions.
inline QString WithDimensions(QString rack, int x, int y)
{
    // The plain rack types have no outline dimensions, so the two items are put in ahead of the
    // height. The text must match the height of 500 from RackTypeBase exactly; a rack with another
    // height would come back without dimensions. The default container heights, 200 for liquid and
    // 95 for tips, do not match and stay as they are.
    return rack.replace(QStringLiteral("<Height>500</Height>"), Item(QStringLiteral("DimensionX"), x)
                                                                    + Item(QStringLiteral("DimensionY"), y)
                                                                    + QStringLiteral("<Height>500</Height>"));
}

// One pitch serves as both row and column distance. Each replacement looks for a default literal
// of RectangularRackType, such as the Pos1OffsetX of 10. If a default changes there, its
// replacement no longer matches and the rack silently keeps that default.
inline QString GridRack(const QString& id, int rows, int columns, int pitch, const QPoint& first = QPoint(30, 60),
                        const QSize& dimensions = QSize(450, 360))
{
    return WithDimensions(
        RectangularRackType(id, rows, columns, LiquidContainerType(QStringLiteral("Well")))
            .replace(QStringLiteral("<Pos1OffsetX>10</Pos1OffsetX>"), Item(QStringLiteral("Pos1OffsetX"), first.x()))
            .replace(QStringLiteral("<Pos1OffsetY>20</Pos1OffsetY>"), Item(QStringLiteral("Pos1OffsetY"), first.y()))
            .replace(QStringLiteral("<RowDistance>9</RowDistance>"), Item(QStringLiteral("RowDistance"), pitch))
            .replace(QStringLiteral("<ColDistance>11</ColDistance>"), Item(QStringLiteral("ColDistance"), pitch)),
        dimensions.width(), dimensions.height());
}

// Writes the signed labware file of a 96-well plate of the standard 9 mm pitch into a catalog's
// labware folder (ending with its separator), listed under that output rack category.
inline void WriteStandardPlate(const QString& labwareFolder, const QString& id, const QString& outputCategory)
{
    // The pitch of 9 mm is given as 90, so lengths are in tenths of a millimetre. Across the 12
    // columns the margins are equal: 144 + 11 x 90 + 144 = 1278. Down the 8 rows the last well
    // lies at 112 + 7 x 90 = 742, which leaves 113 of the 855.
    Write(labwareFolder, id + QStringLiteral(".xml"),
          LabwareFile(GridRack(id, 8, 12, 90, QPoint(144, 112), QSize(1278, 855))
                          .replace(QStringLiteral("Output-") + id, outputCategory)));
}

} // namespace CatalogFixture
