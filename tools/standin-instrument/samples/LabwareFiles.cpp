/*
 * Generates the labware files of the sample folder as XML text held in memory. CLabwareDocument
 * writes elements in the order of the calls, and nested function bodies become nested elements.
 * LabwareTypeFile puts the common header and footer around a definition, which RackFile and
 * ContainerFile supply; the id lists, the protocol map and the version table build their documents
 * directly. The files refer to one another by identification, so an id changed in one place must
 * change in all of them.
 */
#include "LabwareFiles.h"

#include <QList>
#include <QXmlStreamWriter>

#include <functional>
#include <utility>

namespace StandinSamples
{
namespace
{
using Values = QList<std::pair<const char*, QString>>;

// One labware document written element by element.
class CLabwareDocument
{
public:
    // The writer appends to m_text through a pointer, so text and writer stay together for the
    // life of the object.
    CLabwareDocument() : m_writer(&m_text)
    {
        m_writer.setAutoFormatting(true);
        m_writer.setAutoFormattingIndent(1);
        m_writer.writeStartDocument();
    }

    // An object element around what the body writes.
    CLabwareDocument& Object(const char* name, const std::function<void()>& body = {})
    {
        m_writer.writeStartElement(QLatin1String(name));
        m_writer.writeAttribute(QStringLiteral("Type"), QStringLiteral("Object"));
        // Calling an empty std::function would throw. Without a body the element has just its Type
        // attribute, as the protocol map's footer does.
        if (body)
            body();
        // The body has returned by now and closed its own elements, so this ends the element
        // started above. Because the body runs inside the call, lambdas may capture the caller's
        // locals by reference.
        m_writer.writeEndElement();
        return *this;
    }
    CLabwareDocument& Items(const Values& values)
    {
        // Values is a list rather than a map: the order is kept and a name may repeat, as TipType
        // does. An empty value still writes its element.
        for (const auto& [name, value] : values)
            m_writer.writeTextElement(QLatin1String(name), value);
        return *this;
    }
    QString Text()
    {
        // Closes the document, so this is the last call on the object; nothing may be written
        // after it.
        m_writer.writeEndDocument();
        return m_text;
    }

private:
    // Must be declared before m_writer, which is constructed with its address and is destroyed
    // before it.
    QString m_text;
    QXmlStreamWriter m_writer;
};

// A labware type file: version, header, the definition, footer.
QString LabwareTypeFile(const std::function<void(CLabwareDocument&)>& definition)
{
    CLabwareDocument document;
    document.Object("LabwareType", [&document, &definition] {
        document.Items({{"LabwareVersion", QStringLiteral("3")}});
        document.Object("Header", [&document] {
            document.Items({{"Author", QStringLiteral("Stand-in")}, {"ReleaseState", QStringLiteral("released")}});
        });
        // The definition writes straight into the open LabwareType element, which places it
        // between header and footer.
        definition(document);
        document.Object("Footer", [&document] {
            document.Object("modification", [&document] {
                document.Items({{"ModificationVersion", QStringLiteral("101")},
                                {"Author", QStringLiteral("Stand-in")},
                                {"ModificationDate", QStringLiteral("2024-03-01")}});
            });
        });
    });
    return document.Text();
}

// A liquid container type of 1500 µl, 200 high, with its volume curve.
void LiquidContainer(CLabwareDocument& document, const QString& id, const QString& description)
{
    document.Object("LiquidContainerType", [&] {
        // Identification and description are the only values that vary; every container, tube or
        // well, gets the same geometry.
        document.Items({{"Identification", id},
                        {"Description", description},
                        {"Height", QStringLiteral("200")},
                        {"LiquidCapacity", QStringLiteral("1500")},
                        {"StackableLiquidCapacity", QStringLiteral("1000")},
                        {"TravelHeight", QStringLiteral("-10")},
                        {"LldStartZ", QStringLiteral("40")},
                        {"MaxImmersionZ", QStringLiteral("170")},
                        {"NofTipsAccess", QStringLiteral("2")},
                        {"MaxDx", QStringLiteral("5")},
                        {"MaxDy", QStringLiteral("7")}});
        document.Object("VolumeAtZ", [&] {
            // The volume falls as the height value grows: 1500 at 0, 700 at 100, 0 at 170. The
            // first point repeats LiquidCapacity and the last one MaxImmersionZ, so these must
            // change together.
            for (const auto& [height, volume] : {std::pair{0, 1500}, std::pair{100, 700}, std::pair{170, 0}})
                document.Object("PointVZ", [&] {
                    document.Items({{"HeightZ", QString::number(height)}, {"VolumeV", QString::number(volume)}});
                });
        });
        document.Object("AspirationModes", [&] { document.Items({{"AspirationMode", QStringLiteral("CLLD")}}); });
        document.Object("ApplicableTipTypes", [&] {
            document.Items({{"TipType", QStringLiteral("1500")}, {"TipType", QStringLiteral("200")}});
        });
    });
}

// Filled by position in LabwareFolderFiles. Several neighbouring fields share a type, so swapped
// values, such as rows and columns, would still compile.
struct SRack
{
    QString id;
    QString description;
    int rows;
    int columns;
    int pitch;              // row and column distance
    QString outputCategory; // empty: no output rack
    QString shape;          // one rack type at most per shape the instrument identifies
    QString adapter;        // the adapter the rack stands on
};

// A rectangular rack type; its containers are the rack's own "Well" (fixedWell) or the tubes it
// takes.
QString RackFile(const SRack& rack, bool fixedWell)
{
    return LabwareTypeFile([&rack, fixedWell](CLabwareDocument& document) {
        document.Object("RectangularRackType", [&] {
            // The outer size is the grid plus the offset of the first position on both sides. For
            // 8 rows and 12 columns at pitch 90, X is 12 * 90 + 2 * 144 = 1368 and Y is 8 * 90 + 2
            // * 112 = 944.
            document.Items({{"Identification", rack.id},
                            {"Description", rack.description},
                            {"DimensionX", QString::number(rack.columns * rack.pitch + 2 * 144)},
                            {"DimensionY", QString::number(rack.rows * rack.pitch + 2 * 112)},
                            {"Height", QStringLiteral("500")},
                            {"RestHeight", QStringLiteral("450")},
                            {"RackTypeIdentificationType", QStringLiteral("Barcode")},
                            {"ShapeIdentRackType", rack.shape},
                            {"StackHeight", QStringLiteral("60")},
                            {"StackHeightOnDiffType", QStringLiteral("70")},
                            {"CartridgeHandlerPosOffsetX", QStringLiteral("3")},
                            {"CartridgeHandlerPosOffsetY", QStringLiteral("4")},
                            {"CartridgeHandlerPosOffsetZ", QStringLiteral("5")},
                            {"CartridgeHandlerGripDepth", QStringLiteral("20")},
                            {"LabwareCategoryOutput", rack.outputCategory},
                            {"LabwareCategoryInput", QStringLiteral("Input")},
                            {"ContainerBaseHeight", QStringLiteral("15")}});
            document.Object("StructureInformation", [&] { document.Items({{"AdapterName", rack.adapter}}); });
            // A fixed well is defined in full inside the rack file. Tubes are only named here by
            // id, and their definitions are in Tube1.xml and Tube2.xml.
            if (fixedWell) {
                LiquidContainer(document, QStringLiteral("Well"), QStringLiteral("Well"));
            } else {
                document.Object("CompatibleContainerTypeList", [&] {
                    for (const char* tube : {"Tube1", "Tube2"})
                        document.Object("CompatibleContainerType", [&] {
                            document.Items({{"ContainerTypeId", QLatin1String(tube)}});
                        });
                });
                // The default has to be one of the tubes in the list above.
                document.Items({{"DefaultContainerTypeId", QStringLiteral("Tube1")}});
            }
            // These offsets are the 144 and 112 used for DimensionX and DimensionY; change both
            // places together, or the margins no longer match. One pitch serves as row and column
            // distance.
            document.Items({{"Pos1OffsetX", QStringLiteral("144")},
                            {"Pos1OffsetY", QStringLiteral("112")},
                            {"NumberOfRows", QString::number(rack.rows)},
                            {"NumberOfCols", QString::number(rack.columns)},
                            {"RowDistance", QString::number(rack.pitch)},
                            {"ColDistance", QString::number(rack.pitch)},
                            {"RowLabeling", QStringLiteral("ALPHABETIC")},
                            {"ColLabeling", QStringLiteral("NUMERIC")}});
        });
    });
}

QString ContainerFile(const QString& id, const QString& description)
{
    return LabwareTypeFile(
        [&id, &description](CLabwareDocument& document) { LiquidContainer(document, id, description); });
}

QString IdList(const char* root, const char* item, const QStringList& ids)
{
    CLabwareDocument document;
    // The ids are written in the given order, without a check that a labware file exists for them;
    // an empty list leaves just the root element.
    document.Object(root, [&] {
        for (const QString& id : ids)
            document.Items({{item, id}});
    });
    return document.Text();
}

QString ProtocolLabwareMap()
{
    // Does not go through LabwareTypeFile, because this document has its own version, a shorter
    // header and an empty footer.
    CLabwareDocument document;
    document.Object("ProtocolLabwareMap", [&] {
        document.Items({{"LabwareVersion", QStringLiteral("1")}});
        document.Object("Header", [&] { document.Items({{"Author", QStringLiteral("Stand-in")}}); });
        document.Object("ProtocolLabwareMapEntry", [&] {
            document.Items({{"ProtocolCategory", QStringLiteral("DNA")}});
            document.Object("LabwareEntry", [&] {
                // Plate96 is the identification of the rack defined in Plate96.xml. The input
                // recommendations are written as empty elements rather than left out.
                document.Items({{"LabwareId", QStringLiteral("Plate96")},
                                {"InputRecommendation", QString()},
                                {"InputRecommendationColor", QString()},
                                {"OutputRecommendation", QStringLiteral("best")},
                                {"OutputRecommendationColor", QStringLiteral("green")},
                                {"MinVolume", QStringLiteral("10")}});
            });
        });
        document.Object("Footer");
    });
    return document.Text();
}
} // namespace

QList<SLabwareFile> LabwareFolderFiles()
{
    // The output racks are told apart by their barcodes, not by their shape; the sample rack is
    // the instrument's tube cartridge.
    const QString byBarcode = QStringLiteral("NotShapeIdentifiable");
    // 8 rows of 12 give the 96 positions of the name; Plate96 has the same grid and differs in id,
    // description and adapter.
    const SRack rack96{
        QStringLiteral("Rack96"),        QStringLiteral("PCR rack 96"), 8, 12, 90, QStringLiteral("PCR"), byBarcode,
        QStringLiteral("Adapter Rack96")};
    const SRack plate96{
        QStringLiteral("Plate96"),        QStringLiteral("PCR plate 96"), 8, 12, 90, QStringLiteral("PCR"), byBarcode,
        QStringLiteral("Adapter Plate96")};
    // 6 rows of 12 make 72 positions, so only DimensionY differs from the 96 racks: 6 * 90 + 224 =
    // 764.
    const SRack disc{QStringLiteral("Disc72"),
                     QStringLiteral("Cycler disc 72"),
                     6,
                     12,
                     90,
                     QStringLiteral("CyclixDisc"),
                     byBarcode,
                     QStringLiteral("CyclixDiscAdapter")};
    // 4 rows of 6 at twice the pitch give the same outer size as the 96 racks, 1368 by 944. The
    // empty output category marks it as no output rack.
    const SRack samples{QStringLiteral("SampleRack24"),  QStringLiteral("Sample rack 24"),      4, 6, 180, QString(),
                        QStringLiteral("TubeCartridge"), QStringLiteral("Adapter SampleRack24")};
    // Each labware type file is named by its identification plus ".xml". The flag of RackFile is
    // false just for the sample rack, which takes tubes. Well.xml comes from the same function as
    // the wells inside the racks, so the definitions agree.
    return {
        {"Rack96.xml", RackFile(rack96, true)},
        {"Plate96.xml", RackFile(plate96, true)},
        {"Disc72.xml", RackFile(disc, true)},
        {"SampleRack24.xml", RackFile(samples, false)},
        {"Tube1.xml", ContainerFile(QStringLiteral("Tube1"), QStringLiteral("Tube 2 ml"))},
        {"Tube2.xml", ContainerFile(QStringLiteral("Tube2"), QStringLiteral("Tube 1.5 ml"))},
        {"Well.xml", ContainerFile(QStringLiteral("Well"), QStringLiteral("Well"))},
        {"DilutionLabwareList.xml",
         IdList("DilutionLabwareList", "DilutionLabware", {QStringLiteral("Rack96"), QStringLiteral("SampleRack24")})},
        {"ReagentLabwareList.xml", IdList("ReagentLabwareList", "ReagentLabware", {QStringLiteral("Tube1")})},
        {"ProtocolLabwareMapping.xml", ProtocolLabwareMap()},
    };
}

QString LabwareVersionTable()
{
    CLabwareDocument document;
    document.Object("LabwareVersionTable", [&] {
        // Covers the container types, not the racks. The ids are those given to ContainerFile
        // above, so a new container type needs an entry here as well.
        for (const char* id : {"Tube1", "Tube2", "Well"})
            document.Object("LabwareVersion", [&] {
                document.Items({{"Identification", QLatin1String(id)},
                                {"IdentNumber", QStringLiteral("100")},
                                {"Counter", QStringLiteral("1")},
                                {"VersionNumber", QStringLiteral("1")}});
            });
    });
    return document.Text();
}
} // namespace StandinSamples
