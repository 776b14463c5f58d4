/*
 * Tests complete labware files, in which a header, a definition and a footer stand under one
 * LabwareType root. WriteFile writes the text, signed unless told otherwise, and LabwareXml::Load
 * reads it into a CLabwareType, whose kind tells which of its definitions counts. The tests cover
 * each kind, the defaults for missing values, repeated entries, and files that must not load
 * because their content or their signature is wrong.
 */
#include "tests/editor/labware/support/LabwareTestFiles.h"
#include "tests/support/TraceCapture.h"

#include "editor/labware/types/CLabwareType.h"

#include <gtest/gtest.h>

using namespace LabwareTestFiles;

namespace
{
// Signs by default because a labware file without a signature does not load, as one of the failure
// cases shows. The path is returned even when writing failed; the load that follows then fails
// too.
QString WriteFile(const QString& name, const QString& root, bool sign = true)
{
    const QString path = MakeTestFolder(QStringLiteral("labwaretypes")) + QLatin1Char('/') + name;
    EXPECT_TRUE(sign ? LabwareXml::WriteSigned(path, root) : LabwareXml::WriteUnsigned(path, root));
    return path;
}

// Contains duplicates that a test relies on: the container type Tube appears twice, with the
// offsets 4 and 9, and the rack type R appears twice.
QString TubeInsert(const QString& id)
{
    return Object(QStringLiteral("TubeInsertType"),
                  Items({{"Identification", id},
                         {"Description", QStringLiteral("Insert")},
                         {"Diameter", QStringLiteral("12")},
                         {"DefaultContainerTypeId", QStringLiteral("Tube")}})
                      + Object(QStringLiteral("AssociatedContainerTypeList"),
                               QStringList{Object(QStringLiteral("AssociatedContainerType"),
                                                  Items({{"ContainerTypeId", QStringLiteral("Tube")},
                                                         {"DisplacementOffsetZ", QStringLiteral("4")}})),
                                           Object(QStringLiteral("AssociatedContainerType"),
                                                  Items({{"ContainerTypeId", QStringLiteral("Tube")},
                                                         {"DisplacementOffsetZ", QStringLiteral("9")}}))})
                      + Object(QStringLiteral("AssociatedRackTypeList"),
                               Item(QStringLiteral("RackTypeId"), QStringLiteral("R"))
                                   + Item(QStringLiteral("RackTypeId"), QStringLiteral("R"))));
}
} // namespace

// The last row has no definition at all. It still loads, and its kind is the tube insert with an
// empty identification, so that kind alone does not prove that an insert was read.
TEST(LabwareTypeFileTest, EveryKindLoads)
{
    struct
    {
        const char* what;
        QString definition;
        ELabwareKind kind;
        // The two flags tell which getter must return an object; the other one has to return null.
        bool rack;
        bool container;
        const char* id;
    } const cases[] = {
        {"rectangular rack",
         RectangularRackType(QStringLiteral("R"), 2, 3, LiquidContainerType(QStringLiteral("Tube"))), eLabwareKindRack,
         true, false, "R"},
        {"heterogeneous rack", HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("A"), 1, 1)}),
         eLabwareKindRack, true, false, "H"},
        {"liquid container", LiquidContainerType(QStringLiteral("Tube")), eLabwareKindContainer, false, true, "Tube"},
        {"tip container", TipContainerType(QStringLiteral("Tip"), 200), eLabwareKindContainer, false, true, "Tip"},
        {"tube insert", TubeInsert(QStringLiteral("Insert")), eLabwareKindTubeInsert, false, false, "Insert"},
        {"nothing", QString(), eLabwareKindTubeInsert, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Passes version 7 explicitly, which differs from the version 3 that a file gets when
        // LabwareFile is called without one.
        const QString path = WriteFile(QStringLiteral("kind.xml"), LabwareFile(c.definition, 7));
        CLabwareType file;
        ASSERT_TRUE(LabwareXml::Load(path, "LabwareType", &file));
        EXPECT_EQ(file.GetKind(), c.kind);
        EXPECT_EQ(file.GetLabwareVersion(), 7);
        EXPECT_EQ(file.GetRackType() != nullptr, c.rack);
        EXPECT_EQ(file.GetContainerType() != nullptr, c.container);
        // The getters return null for the other kinds, so the identification is read only where
        // the row promises an object.
        if (c.rack) {
            EXPECT_EQ(file.GetRackType()->GetIdentification(), QLatin1String(c.id));
        }
        if (c.container) {
            EXPECT_EQ(file.GetContainerType()->GetIdentification(), QLatin1String(c.id));
        }
        if (c.kind == eLabwareKindTubeInsert) {
            EXPECT_EQ(file.GetTubeInsertType().GetIdentification(), QLatin1String(c.id));
        }
        EXPECT_EQ(file.GetHeader().GetAuthor(), QStringLiteral("Lab"));
        EXPECT_TRUE(file.GetHeader().IsEditable());
        // A fatal check, because calling first() on an empty list is not allowed.
        ASSERT_EQ(file.GetFooter().GetModifications().size(), 1);
        EXPECT_EQ(file.GetFooter().GetModifications().first().GetModificationVersion(), 101);
        EXPECT_EQ(file.GetFooter().GetModifications().first().GetModificationDate(), QStringLiteral("2011-03-04"));
    }
}

// Duplicates are treated differently in the two lists: container types are kept once per id, while
// rack types are kept as often as they are listed.
TEST(LabwareTypeFileTest, TubeInsertTypes)
{
    const QString path = WriteFile(QStringLiteral("insert.xml"), LabwareFile(TubeInsert(QStringLiteral("Insert"))));
    CLabwareType file;
    ASSERT_TRUE(LabwareXml::Load(path, "LabwareType", &file));
    const CTubeInsertType& insert = file.GetTubeInsertType();
    EXPECT_EQ(insert.GetDiameter(), 12);
    EXPECT_EQ(insert.GetAssociatedContainerTypeIds(), QStringList{QStringLiteral("Tube")});
    CTubeInsertType::CAssociatedContainerType tube;
    ASSERT_TRUE(insert.GetAssociatedContainerTypes().GetAssociatedContainerType(QStringLiteral("Tube"), tube));
    EXPECT_EQ(tube.GetDisplacementOffsetZ(), 4); // the first entry of an id stays
    EXPECT_EQ(insert.GetAssociatedRackTypeIds(), (QStringList{QStringLiteral("R"), QStringLiteral("R")}));
    QString errors;
    EXPECT_TRUE(insert.Check(errors));
}

// The file holds two racks and a container. The second rack, H, replaces the first. The container
// stands last in the file and yet the kind remains rack, so the place in the file alone does not
// decide.
TEST(LabwareTypeFileTest, TheDefinitionReadLastWins)
{
    const QString path = WriteFile(
        QStringLiteral("two.xml"),
        LabwareFile(RectangularRackType(QStringLiteral("R"), 1, 1, QString())
                    + HeterogenousRackType(QStringLiteral("H"), {Position(QStringLiteral("A"), 1, 1)})
                    + LiquidContainerType(QStringLiteral("Tube"))));
    // Created before the load, because the messages checked below are written while the file is
    // read.
    CTraceCapture traces;
    CLabwareType file;
    ASSERT_TRUE(LabwareXml::Load(path, "LabwareType", &file));
    EXPECT_EQ(file.GetKind(), eLabwareKindRack);
    EXPECT_EQ(file.GetRackType()->GetIdentification(), QStringLiteral("H"));
    // The message for R shows that the first rack was really read before H took its place, and not
    // skipped.
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"),
                                QStringLiteral("Loading LabwareType-file for type 'R'; file version is 3.")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"),
                                QStringLiteral("Loading LabwareType-file for type 'H'; file version is 3.")));
}

// A missing Editable element means editable. If it is present, only 1 counts as true: 0 and also 2
// give false. A missing labware version becomes 0 and a missing modification version 100.
TEST(LabwareTypeFileTest, HeaderAndModificationDefaults)
{
    struct
    {
        const char* editable;
        bool value;
    } const cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}};
    for (const auto& c : cases) {
        // A null pointer leaves the element out completely, which is not the same as writing it
        // empty.
        const QString header = c.editable ? Item(QStringLiteral("Editable"), QLatin1String(c.editable)) : QString();
        // The root is put together by hand, since LabwareFile would supply the very values whose
        // absence is tested.
        const QString path = WriteFile(
            QStringLiteral("header.xml"),
            Object(
                QStringLiteral("LabwareType"),
                Object(QStringLiteral("Header"), header)
                    + Object(QStringLiteral("Footer"), Object(QStringLiteral("modification"),
                                                              Item(QStringLiteral("Comment"), QStringLiteral("c"))))));
        CLabwareType file;
        ASSERT_TRUE(LabwareXml::Load(path, "LabwareType", &file));
        EXPECT_EQ(file.GetHeader().IsEditable(), c.value);
        EXPECT_EQ(file.GetLabwareVersion(), 0);
        ASSERT_EQ(file.GetFooter().GetModifications().size(), 1);
        EXPECT_EQ(file.GetFooter().GetModifications().first().GetModificationVersion(), 100);
    }
}

// Each row has one defect in an otherwise plain file. The defects are made by replacing text such
// as <NumberOfRows>1, so they depend on the exact output of the builders. If a builder's number or
// spelling changes, the replacement finds nothing, the file stays valid and the test fails because
// the load succeeds.
TEST(LabwareTypeFileTest, FilesThatFailToRead)
{
    struct
    {
        const char* what;
        QString root;
        // False for the one row whose content is good and whose only defect is the missing
        // signature.
        bool sign;
    } const cases[] = {
        {"true where a number is expected",
         Object(QStringLiteral("LabwareType"),
                Object(QStringLiteral("Header"), Item(QStringLiteral("Editable"), QStringLiteral("true")))),
         true},
        {"a word in a rack's number",
         LabwareFile(RectangularRackType(QStringLiteral("R"), 1, 1, QString())
                         .replace(QStringLiteral("<NumberOfRows>1"), QStringLiteral("<NumberOfRows>one"))),
         true},
        {"a word in a curve point",
         LabwareFile(LiquidContainerType(QStringLiteral("Tube"))
                         .replace(QStringLiteral("<VolumeV>700"), QStringLiteral("<VolumeV>much"))),
         true},
        {"a nested object without its type attribute",
         LabwareFile(QStringLiteral("<TubeInsertType><Identification>I</Identification></TubeInsertType>")), true},
        {"no signature", LabwareFile(LiquidContainerType(QStringLiteral("Tube"))), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteFile(QStringLiteral("broken.xml"), c.root, c.sign);
        CTraceCapture traces;
        CLabwareType file;
        EXPECT_FALSE(LabwareXml::Load(path, "LabwareType", &file));
        // The fatal trace about a node belongs to errors in the content, so it is expected only
        // for the signed files.
        if (c.sign) {
            EXPECT_TRUE(traces.Contains(QStringLiteral("FATAL"), QStringLiteral("Error reading labware file Node:")));
        }
    }
}

// The file is signed with a height of 200 and then changed to 300. The new value is just as
// readable as the old one, so only the signature can make the load fail.
TEST(LabwareTypeFileTest, ATamperedFileFailsItsSignature)
{
    const QString path = WriteFile(QStringLiteral("tampered.xml"),
                                   LabwareFile(LiquidContainerType(QStringLiteral("Tube"))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Closed before WriteText writes to the same path.
    file.close();
    // Relies on the builder writing exactly <Height>200; without a match the text would stay as
    // signed and the load would succeed.
    text.replace(QStringLiteral("<Height>200"), QStringLiteral("<Height>300"));
    // Writes the changed text as it is, so the old signature stays in the file and no longer fits
    // the content.
    ASSERT_TRUE(LabwareXml::WriteText(path, text));
    CLabwareType labwareType;
    EXPECT_FALSE(LabwareXml::Load(path, "LabwareType", &labwareType));
}
