/*
 * Checks how the pipetting and mix options data maps are read from XML and written back. A test
 * builds a document from small element helpers, the fixture puts it in a file under the root name
 * the map itself gives, and the map is filled from that file. The map is then written to a second
 * file, which is parsed again with libxml2 and queried by XPath, so the result is judged apart
 * from the reading code under test. Refusals are checked through the result of the read and, for
 * bad versions and duplicate volumes, through the captured error trace. The signature test has to
 * load its unsigned sources before it switches signatures on, since unsigned files are refused
 * afterwards.
 */
#include "tests/editor/model/documents/DefinitionXml.h"
#include "tests/editor/model/documents/DocumentFiles.h"
#include "tests/support/TraceCapture.h"

#include "editor/admodel/definitions/CMixOptionsDataMap.h"
#include "editor/admodel/definitions/CPipettingDataMap.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <gtest/gtest.h>

#include <memory>

namespace DataMapsTests
{
using AcsEditor::CMixOptionsDataMap;
using AcsEditor::CPipettingDataMap;
using DefinitionXml::Element;
using DefinitionXml::Object;

// The nodes that an XPath expression selects in a written file: their names, or their texts.
class CXPathFile
{
public:
    // A file that is missing or not well-formed leaves m_doc null, which IsValid reports.
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    explicit CXPathFile(const QString& path)
        : m_doc(xmlReadFile(QFile::encodeName(path).constData(), nullptr, XML_PARSE_NONET), xmlFreeDoc)
    {}
    bool IsValid() const { return m_doc != nullptr; }
    QStringList Names(const char* xpath) const { return Select(xpath, false); }
    QStringList Texts(const char* xpath) const { return Select(xpath, true); }

private:
    // Gives an empty list for an unparsed document, a failed expression and a path without matches
    // alike. A comparison with a non-empty list therefore fails without a crash, but a test that
    // expects no nodes has to ask IsValid first.
    QStringList Select(const char* xpath, bool texts) const
    {
        QStringList found;
        if (!m_doc)
            return found;
        // The context only borrows the document, so it must be freed before m_doc; as a local it
        // is. The result below is declared later and is therefore destroyed first.
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(m_doc.get()),
                                                                                 xmlXPathFreeContext);
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath), context.get()), xmlXPathFreeObject);
        // The node set is null when the expression yields a string, number or boolean, and it can
        // be null when nothing matches.
        if (!result || !result->nodesetval)
            return found;
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNodePtr node = result->nodesetval->nodeTab[i];
            if (!texts) {
                found << QString::fromUtf8(reinterpret_cast<const char*>(node->name));
                continue;
            }
            // libxml2 returns a newly allocated string here, the joined text of the node and its
            // descendants. It has to be released with xmlFree once QString has copied it.
            xmlChar* content = xmlNodeGetContent(node);
            found << QString::fromUtf8(reinterpret_cast<const char*>(content));
            xmlFree(content);
        }
        return found;
    }

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> m_doc;
};

// A negative version gives no bytes at all, so the element is left out of the document. Zero is
// still written, because a version of 0 is one of the refused cases.
QByteArray Version(const char* element, int version)
{
    return version < 0 ? QByteArray() : Element("Int", element, QByteArray::number(version));
}

// Only the name and the context follow the version; the parameter groups are left out, and the
// maps under test accept such an entry.
QByteArray PipettingEntry(const char* name, const char* context, int version = 2)
{
    return Object("PipettingDataMapEntry", "PipettingDataMapEntry",
                  Version("PipettingDataMapEntryVersion", version) + Element("String", "LiquidGroupName", name)
                      + Element("String", "PipettingContext", context));
}

// The volume is passed as text, so a test decides its spelling: "10.0" goes in and "10" is
// expected back.
QByteArray MixParameters(const char* volume)
{
    return Object("MixParameters", "MixParameters", Element("Double", "MaxContainerVolume", volume));
}

// The parameters are ready-made elements placed last in the entry: an empty array for none, or
// several MixParameters results joined with +.
QByteArray MixEntry(const char* name, const char* context, const QByteArray& parameters, int version = 2)
{
    return Object("MixOptionsDataMapEntry", "MixOptionsDataMapEntry",
                  Version("MixOptionsDataMapEntryVersion", version) + Element("String", "LiquidGroupName", name)
                      + Element("String", "MixOptionsContext", context) + parameters);
}

// Lists "name/context" in the iteration order of the map, so one comparison covers content and
// order. The context getter differs between the two entry types, and if constexpr keeps the branch
// for the other type from being instantiated.
template<typename TMap>
QStringList NamesAndContexts(const TMap& map)
{
    QStringList found;
    for (const auto& [name, entry] : map.GetEntries()) {
        if constexpr (std::is_same_v<TMap, CPipettingDataMap>)
            found << name + QLatin1Char('/') + entry.GetPipettingContext();
        else
            found << name + QLatin1Char('/') + entry.GetMixOptionsContext();
    }
    return found;
}

class DataMaps : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its files.
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    template<typename TMap>
    bool ReadDocument(const QString& file, const QByteArray& children, TMap& map)
    {
        // The name is held in a local array because Read takes a raw pointer into it. The same
        // name serves for writing the document and for reading it, so the two can't differ.
        const QByteArray root = map.GetClassName();
        m_files.WriteDocument(file, root, children);
        return m_files.Read(file, root.constData(), &map);
    }
    template<typename TMap>
    bool Write(const QString& file, TMap& map)
    {
        return m_files.Write(file, map.GetClassName(), &map);
    }

    // GoogleTest builds a new fixture for each test, so no test works on the m_files object of
    // another.
    CDocumentFiles m_files;
};

TEST_F(DataMaps, WriteTheirElementsInOrder)
{
    CPipettingDataMap pipetting;
    ASSERT_TRUE(ReadDocument(QStringLiteral("p.xml"),
                             Version("PipettingDataMapVersion", 2) + PipettingEntry("Serum", "Aspirate"), pipetting));
    ASSERT_TRUE(Write(QStringLiteral("p-out.xml"), pipetting));
    const CXPathFile written(m_files.Path(QStringLiteral("p-out.xml")));
    ASSERT_TRUE(written.IsValid());
    EXPECT_EQ(written.Names("/PipettingDataMap/*"),
              QString::fromLatin1("PipettingDataMapVersion PipettingDataMapEntry").split(QLatin1Char(' ')));
    // The entry was read with a name and a context only, yet the four parameter elements are
    // expected in the output too.
    EXPECT_EQ(written.Names("/PipettingDataMap/PipettingDataMapEntry/*"),
              QString::fromLatin1("PipettingDataMapEntryVersion LiquidGroupName PipettingContext PipetParameters "
                                  "TipUsageParameters AspirateParameters DispenseParameters")
                  .split(QLatin1Char(' ')));
    EXPECT_EQ(written.Texts("/PipettingDataMap/PipettingDataMapEntry/PipettingContext"), QStringList{"Aspirate"});

    CMixOptionsDataMap mix;
    ASSERT_TRUE(ReadDocument(QStringLiteral("m.xml"),
                             Version("MixOptionsDataMapVersion", 2)
                                 + MixEntry("Serum", "Mix", MixParameters("10.0") + MixParameters("200.0")),
                             mix));
    ASSERT_TRUE(Write(QStringLiteral("m-out.xml"), mix));
    const CXPathFile mixWritten(m_files.Path(QStringLiteral("m-out.xml")));
    EXPECT_EQ(mixWritten.Names("/MixOptionsDataMap/*"),
              QString::fromLatin1("MixOptionsDataMapVersion MixOptionsDataMapEntry").split(QLatin1Char(' ')));
    // Both parameter sets are written directly under the entry, as repeated elements without a
    // list element around them.
    EXPECT_EQ(mixWritten.Names("/MixOptionsDataMap/MixOptionsDataMapEntry/*"),
              QString::fromLatin1("MixOptionsDataMapEntryVersion LiquidGroupName MixOptionsContext MixParameters "
                                  "MixParameters")
                  .split(QLatin1Char(' ')));
    // The volumes come back as numbers, not as the original text: "10.0" is written as "10" and
    // "200.0" as "200".
    EXPECT_EQ(mixWritten.Texts("/MixOptionsDataMap/MixOptionsDataMapEntry/MixParameters/MaxContainerVolume"),
              (QStringList{"10", "200"}));
}

// One version of the version table, put into one of the four version elements at a time.
struct SVersionCase
{
    int version; // -1: no version element
    bool read;
    // Null for a version that is accepted; the test also uses this to tell the two kinds of case
    // apart. The text starts with a space because the element name is put directly before it.
    const char* trace; // the error trace of a refused version, after the element name
};

// Runs five versions at four places, twenty cases in all. A missing version is accepted just like
// 1 and 2.
TEST_F(DataMaps, ReadVersionsOneAndTwoAndRefuseOthers)
{
    const SVersionCase cases[] = {
        {-1, true, nullptr},
        {1, true, nullptr},
        {2, true, nullptr},
        {0, false, " version 0, while lowest loadable version is: 1"},
        {3, false, " version 3, while sw has version 2"},
    };
    // The element whose version is varied: map or entry, of each kind.
    enum class EWhere
    {
        PipettingMap,
        PipettingEntry,
        MixMap,
        MixEntry
    };
    for (const SVersionCase& item : cases) {
        for (EWhere where : {EWhere::PipettingMap, EWhere::PipettingEntry, EWhere::MixMap, EWhere::MixEntry}) {
            SCOPED_TRACE(QStringLiteral("version %1 at %2").arg(item.version).arg(int(where)).toStdString());
            // Created before the read, whose error trace is looked up in it further down.
            CTraceCapture capture;
            ASSERT_TRUE(capture.IsReady());
            // Only the element under test gets the version of the case, while the other level
            // stays at 2. For version 3 at MixEntry the map has 2 and the entry has 3, so a
            // refusal can only come from the entry.
            const int mapVersion = where == EWhere::PipettingMap || where == EWhere::MixMap ? item.version : 2;
            const int entryVersion = where == EWhere::PipettingEntry || where == EWhere::MixEntry ? item.version : 2;
            const bool pipetting = where == EWhere::PipettingMap || where == EWhere::PipettingEntry;
            // The trace names the map or entry itself, not its version element, hence no "Version"
            // at the end.
            const char* element = where == EWhere::PipettingMap     ? "PipettingDataMap"
                                  : where == EWhere::PipettingEntry ? "PipettingDataMapEntry"
                                  : where == EWhere::MixMap         ? "MixOptionsDataMap"
                                                                    : "MixOptionsDataMapEntry";
            bool read = false;
            // A file of its own per case: a refused file of unchanged size and time is read again
            // without a trace, and two cases can follow within one tick of the file clock.
            const QString in = QStringLiteral("in-%1-%2.xml").arg(item.version).arg(int(where));
            // Shared by all cases and written only after a successful read. The refused cases
            // leave the loop pass before this file is looked at.
            QString out = QStringLiteral("out.xml");
            if (pipetting) {
                CPipettingDataMap map;
                read = ReadDocument(in,
                                    Version("PipettingDataMapVersion", mapVersion)
                                        + PipettingEntry("Serum", "Aspirate", entryVersion),
                                    map);
                if (read) {
                    EXPECT_EQ(map.GetEntries().size(), 1u);
                    ASSERT_TRUE(Write(out, map));
                }
            } else {
                CMixOptionsDataMap map;
                read = ReadDocument(in,
                                    Version("MixOptionsDataMapVersion", mapVersion)
                                        + MixEntry("Serum", "Mix", MixParameters("10.0"), entryVersion),
                                    map);
                if (read) {
                    EXPECT_EQ(map.GetEntries().size(), 1u);
                    ASSERT_TRUE(Write(out, map));
                }
            }
            // Not fatal, so that a wrong result still lets the trace be checked and the remaining
            // cases run.
            EXPECT_EQ(read, item.read);
            if (item.trace) {
                // For version 3 at MixEntry the text sought is "Try to load MixOptionsDataMapEntry
                // version 3, while sw has version 2".
                EXPECT_TRUE(capture.Contains(QStringLiteral("ERROR"), QStringLiteral("Try to load ")
                                                                          + QLatin1String(element)
                                                                          + QLatin1String(item.trace)))
                    << capture.Lines().join(QLatin1Char('\n')).toStdString();
                continue;
            }
            // Whatever was read, version 2 is written at both levels.
            const CXPathFile written(m_files.Path(out));
            // Selected by position so that one path serves both maps: the first child of the root
            // is the map version, and the first child of the second child is the entry version.
            // This relies on the element order that WriteTheirElementsInOrder checks.
            EXPECT_EQ(written.Texts("/*/*[1]"), QStringList{"2"});
            EXPECT_EQ(written.Texts("/*/*[2]/*[1]"), QStringList{"2"});
        }
    }
}

// Entries with the same name must not replace each other, and names that differ only in case stay
// separate.
TEST_F(DataMaps, KeepEveryEntryOrderedByNameAndThenByReading)
{
    CPipettingDataMap pipetting;
    ASSERT_TRUE(ReadDocument(QStringLiteral("p.xml"),
                             Version("PipettingDataMapVersion", 2) + PipettingEntry("b", "first")
                                 + PipettingEntry("A", "x") + PipettingEntry("a", "y") + PipettingEntry("b", "second"),
                             pipetting));
    // The file holds b, A, a, b. Sorting moves the first b behind A and a, and the two b entries
    // keep their reading order, "first" before "second".
    const QStringList expected{"A/x", "a/y", "b/first", "b/second"};
    EXPECT_EQ(NamesAndContexts(pipetting), expected);
    ASSERT_TRUE(Write(QStringLiteral("p-out.xml"), pipetting));
    const CXPathFile written(m_files.Path(QStringLiteral("p-out.xml")));
    // The output follows the order of the map, not that of the file that was read.
    EXPECT_EQ(written.Texts("/PipettingDataMap/PipettingDataMapEntry/LiquidGroupName"),
              (QStringList{"A", "a", "b", "b"}));
    EXPECT_EQ(written.Texts("/PipettingDataMap/PipettingDataMapEntry/PipettingContext"),
              (QStringList{"x", "y", "first", "second"}));

    CMixOptionsDataMap mix;
    // This document has no map version, and three of its entries have no parameter set; neither
    // prevents the read.
    ASSERT_TRUE(ReadDocument(QStringLiteral("m.xml"),
                             MixEntry("b", "first", MixParameters("10")) + MixEntry("A", "x", {})
                                 + MixEntry("a", "y", {}) + MixEntry("b", "second", {}),
                             mix));
    EXPECT_EQ(NamesAndContexts(mix), expected);
}

TEST_F(DataMaps, RefuseAnEntryWithTwoSetsForOneVolume)
{
    CTraceCapture capture;
    ASSERT_TRUE(capture.IsReady());
    CMixOptionsDataMap refused;
    EXPECT_FALSE(ReadDocument(QStringLiteral("near.xml"),
                              MixEntry("Serum", "Mix", MixParameters("10.0") + MixParameters("10.1")), refused));
    // The refused entry must not be left behind in the map.
    EXPECT_TRUE(refused.GetEntries().empty());
    // The trace names the second volume of the pair, printed with six decimals.
    EXPECT_TRUE(capture.Contains(QStringLiteral("ERROR"),
                                 QStringLiteral("Duplicate volume 10.100000 in MixingParameters found")))
        << capture.Lines().join(QLatin1Char('\n')).toStdString();

    CMixOptionsDataMap kept;
    ASSERT_TRUE(ReadDocument(QStringLiteral("apart.xml"),
                             MixEntry("Serum", "Mix", MixParameters("10.0") + MixParameters("10.15")), kept));
    ASSERT_EQ(kept.GetEntries().size(), 1u);
    // A reference into the map, so kept has to outlive its use.
    const auto& sets = kept.GetEntries().begin()->second.GetMixingParameters();
    ASSERT_EQ(sets.size(), 2);
    // An exact comparison of doubles: the text of the file must give the same value as the
    // literal, and the sets stay in reading order.
    EXPECT_EQ(sets[0].m_dMaxContainerVolume, 10.0);
    EXPECT_EQ(sets[1].m_dMaxContainerVolume, 10.15);
}

// Maps that were never filled can be written, and the output still carries the version element.
TEST_F(DataMaps, WriteAnEmptyMapAsItsVersionAlone)
{
    CPipettingDataMap pipetting;
    CMixOptionsDataMap mix;
    ASSERT_TRUE(Write(QStringLiteral("p.xml"), pipetting));
    ASSERT_TRUE(Write(QStringLiteral("m.xml"), mix));
    EXPECT_EQ(CXPathFile(m_files.Path(QStringLiteral("p.xml"))).Names("/PipettingDataMap/*"),
              QStringList{"PipettingDataMapVersion"});
    EXPECT_EQ(CXPathFile(m_files.Path(QStringLiteral("m.xml"))).Names("/MixOptionsDataMap/*"),
              QStringList{"MixOptionsDataMapVersion"});
}

TEST_F(DataMaps, SignOnlyTheRoot)
{
    CPipettingDataMap source;
    // Read while signatures are still off. The same file is refused at the end of the test, which
    // shows that the setting decides and not the content.
    ASSERT_TRUE(ReadDocument(QStringLiteral("p.xml"), PipettingEntry("A", "x") + PipettingEntry("B", "y"), source));
    CMixOptionsDataMap mixSource;
    ASSERT_TRUE(ReadDocument(QStringLiteral("m.xml"), MixEntry("A", "x", MixParameters("5")), mixSource));

    // Affects both directions: later writes add a checksum, and later reads demand one.
    m_files.UseSignatures(true);
    ASSERT_TRUE(Write(QStringLiteral("p-signed.xml"), source));
    ASSERT_TRUE(Write(QStringLiteral("m-signed.xml"), mixSource));
    for (const QString& file : {QStringLiteral("p-signed.xml"), QStringLiteral("m-signed.xml")}) {
        const QByteArray content = m_files.Content(file);
        // The pipetting map has two entries, so a signature on entries as well would raise the
        // count above one.
        EXPECT_EQ(content.count("CHECKSUM"), 1) << file.toStdString();
        // The last closing tag in the file is taken as the end of the root, and the checksum has
        // to come after it.
        const qsizetype rootEnd = content.lastIndexOf("</");
        EXPECT_GT(content.indexOf("CHECKSUM"), rootEnd) << file.toStdString();
    }
    CPipettingDataMap read;
    EXPECT_TRUE(m_files.Read(QStringLiteral("p-signed.xml"), "PipettingDataMap", &read));
    EXPECT_EQ(NamesAndContexts(read), (QStringList{"A/x", "B/y"}));
    // The reader with the signature tool refuses a map without one.
    CPipettingDataMap unsigned_;
    EXPECT_FALSE(m_files.Read(QStringLiteral("p.xml"), "PipettingDataMap", &unsigned_));
    CMixOptionsDataMap mixRead;
    EXPECT_TRUE(m_files.Read(QStringLiteral("m-signed.xml"), "MixOptionsDataMap", &mixRead));
    // The map already holds the entries of the signed file here, so only the result of the read is
    // checked.
    EXPECT_FALSE(m_files.Read(QStringLiteral("m.xml"), "MixOptionsDataMap", &mixRead));
}
} // namespace DataMapsTests
