// The run data of the run command as the editor meets it: every schema the editor validates against
// is shipped in the build's data folder, every definition of the run data passes it with xmllint,
// and the schemas refuse what the readers refuse. So do the schemas the build ships for the other
// documents of the run data (sets, labware and lists), each named after its documents' root. The definitions, sets and lists are signed and
// read by the suite's reader, the labware by the labware catalog.
#include "RunSamples.h"

#include "tests/csvconverter/XmlLint.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace
{
// Takes the full file name with its extension, as the editor's manager classes hold it; SchemaOf
// takes a bare root name instead and adds ".xsd".
QString Schema(const char* fileName)
{
    return TestPaths::BuildDir() + QStringLiteral("/data/schema/AS/") + QLatin1String(fileName);
}

// A schema the editor opens and the run data folder whose documents it checks.
struct SSchemaCase
{
    // File name within the build's schema folder, resolved by Schema().
    const char* schema;
    // Relative to the local root of the samples, since XmlFiles passes it through Local().
    const char* folder;
    // Used to build the changes of the refusal test and to label its traces; it plays no part in
    // finding the schema.
    const char* root;
};
// The file names come from the editor's own constants, so a schema renamed there without being
// shipped under the new name fails the exists check.
const SSchemaCase kSchemaCases[] = {
    {AcsEditor::CAssayDefinitionManager::kSchemaFileName, "data/AssayDefinitions", "AssayDefinition"},
    {AcsEditor::CNormalizationDefinitionManager::kSchemaFileName, "data/NormalizationDefinitions",
     "NormalizationDefinition"},
};

// The schemas of the other documents of the run data: each is named after the root element of its
// documents. "count" is the number of documents of the run data under that root (sample folder and
// installation).
struct SDocumentCase
{
    const char* root;
    // Compared for equality, so a sample document added or removed under this root needs a new
    // number here.
    int count;
};
// The tests look up documents by these roots alone. A new kind of document in the run data is
// gathered by DocumentsByRoot but goes unchecked until it gets a row here.
const SDocumentCase kDocumentCases[] = {
    {"AssayDefinition", 3},     {"NormalizationDefinition", 2}, {"AssayControlSet", 4},
    {"AssayParameterSet", 2},   {"OutputRackFormatList", 1},    {"LabwareType", 7},
    {"DilutionLabwareList", 1}, {"ReagentLabwareList", 1},      {"LabwareVersionTable", 1},
    {"ProtocolLabwareMap", 1},
};

QString SchemaOf(const QString& root)
{
    return TestPaths::BuildDir() + QStringLiteral("/data/schema/AS/") + root + QStringLiteral(".xsd");
}

// The name of the document's root element, "" when it is no XML document.
QString RootName(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader reader(&file);
    // Stops at the first start element, so a declaration or comments before the root are skipped
    // and the rest of the document is not parsed. atEnd() also turns true on a parse error, which
    // ends the loop for a file that is not XML.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    return QString();
}

// The text with the root element renamed, or with an unknown member before its first one.
QString RenamedRoot(QString text, const QString& root)
{
    // Renames opening and closing tags alike, so the text stays well-formed and the complaint has
    // to come from the schema. The lookahead wants a space or ">" after the name: with root
    // LabwareType, "<LabwareType " becomes "<Other ", while a longer name that merely starts with
    // LabwareType is kept.
    return text.replace(QRegularExpression(QStringLiteral("(</?)%1(?=[\\s>])").arg(root)), QStringLiteral("\\1Other"));
}
QString UnknownFirstMember(QString text, const QString& root)
{
    // Finds the root's opening tag and then the ">" that closes it, so attributes of the root are
    // stepped over. When either is missing the text comes back unchanged, which the caller's
    // ASSERT_NE reports.
    const qsizetype start = text.indexOf(QLatin1Char('<') + root);
    const qsizetype end = start < 0 ? -1 : text.indexOf(QLatin1Char('>'), start);
    return end < 0 ? text : text.insert(end + 1, QStringLiteral("\n <Unknown Type=\"Int\">1</Unknown>"));
}
// The text with every value of the element replaced.
QString WrongValue(QString text, const char* element, const char* value)
{
    // Keeps the opening tag, with or without attributes, and swaps the text up to the next "<".
    // "Version" matches neither "<VersionNumber>" nor a name that ends in Version. The inner group
    // does not capture, so there is one capture in all: for the value "0" the replacement reads
    // "\10", which Qt takes as capture 1 followed by a 0 because there is no capture 10.
    return text.replace(QRegularExpression(QStringLiteral("(<%1(?: [^>]*)?>)[^<]*").arg(QLatin1String(element))),
                        QStringLiteral("\\1") + QLatin1String(value));
}

// Makes the samples once and shares them among the tests of the suite. The tests must leave that
// folder as it is; changed documents go to a scratch folder of their own.
class StandinRunData : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        const QString failure = RunSamples::Make(s_dir->filePath(QStringLiteral("samples")));
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }
    // Destroying the QTemporaryDir deletes the samples from disk when the suite ends, not at
    // program exit.
    static void TearDownTestSuite() { s_dir.reset(); }

    static QString Local(const QString& path) { return s_dir->filePath(QStringLiteral("samples/local/") + path); }
    static QStringList XmlFiles(const QString& folder)
    {
        QStringList paths;
        // Looks at the folder itself without its subfolders, sorted by name as QDir does by
        // default, so front() picks the same file on each run. A missing folder gives an empty
        // list, which callers have to check for.
        for (const QFileInfo& file : QDir(Local(folder)).entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
            paths << file.absoluteFilePath();
        return paths;
    }
    // The text of the file, verified against its signature and read by the reader library.
    static void ExpectSignedAndReadable(const QString& path, const char* root, ISerializedClass* object)
    {
        SCOPED_TRACE(qPrintable(path));
        const QString text = QString::fromUtf8(RunSamples::Read(path));
        // A fatal failure here leaves this helper only; the calling test goes on with the object
        // as it was passed in, and its later comparisons then fail too.
        ASSERT_FALSE(text.isEmpty());
        CXMLChecksumSignature signature;
        CProcEvent verified;
        // The signature is checked on the same text that is read below, so both results speak of
        // the same content.
        EXPECT_TRUE(signature.Verify(verified, text)) << verified.GetCode();
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        EXPECT_TRUE(libraries.Read(text, root, object));
    }

    // Every XML document of the run data below the sample folder and of the installation, by the name
    // of its root element.
    static QMap<QString, QStringList> DocumentsByRoot()
    {
        QMap<QString, QStringList> documents;
        // The iterator promises no order, so the first document of a root with several, such as
        // the three of AssayDefinition, can be any of them. Changes made to "the first document"
        // must therefore work on each one.
        QDirIterator files(s_dir->filePath(QStringLiteral("samples")), {QStringLiteral("*.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // A file without a readable root lands under an empty name and so shows up as one
            // document too few for its kind.
            documents[RootName(path)] << path;
        }
        // This list belongs to the installation and lies outside the sample folder, so the search
        // above does not reach it and it is added by hand.
        const QString formats = TestPaths::BuildDir() + QStringLiteral("/data/AssayParameterSupport/")
                                + QLatin1String(COutPutRackFormatList::FILE_NAME);
        documents[RootName(formats)] << formats;
        return documents;
    }
    static void WriteText(const QString& path, const QString& text)
    {
        QFile file(path);
        // Tests write one scratch file again and again, so the old text must go first. The
        // assertion leaves just this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is flushed and closed when it goes out of scope, so xmllint, run after the
        // return, sees the whole text.
        file.write(text.toUtf8());
    }

    // A pointer, because QTemporaryDir creates its folder on construction; a plain static object
    // would do so at program start, even when no test of this suite runs.
    static inline std::unique_ptr<QTemporaryDir> s_dir;
};

TEST_F(StandinRunData, EveryDefinitionPassesTheShippedSchemaTheEditorReadsItAgainst)
{
    for (const SSchemaCase& item : kSchemaCases) {
        SCOPED_TRACE(item.schema);
        ASSERT_TRUE(QFileInfo::exists(Schema(item.schema)));
        const QStringList files = XmlFiles(QLatin1String(item.folder));
        // Keeps the loop below from passing on an empty or missing folder.
        EXPECT_GE(files.size(), 2);
        for (const QString& file : files)
            EXPECT_EQ(XmlLintComplaints(file, Schema(item.schema)), QString()) << qPrintable(file);
    }
}

TEST_F(StandinRunData, TheSchemasRefuseWhatTheReadersRefuse)
{
    // Each case changes a good document of the run data the way a reader refuses it.
    struct SChange
    {
        const char* label;
        std::function<QString(QString, const QString&)> change;
    };
    // Each change keeps the XML well-formed, since xmllint would also complain about broken markup
    // and the test would then say nothing about the schema. "another root" replaces the name
    // wherever it occurs, so AssayDefinitionVersion becomes OtherVersion as well.
    const SChange changes[] = {
        {"another root", [](QString text, const QString& root) { return text.replace(root, QStringLiteral("Other")); }},
        {"an unknown member",
         [](QString text, const QString&) {
             return text.replace(QStringLiteral("<Header "),
                                 QStringLiteral("<Unknown Type=\"Int\">1</Unknown>\n <Header "));
         }},
        {"a version that is no number",
         [](QString text, const QString& root) {
             // Turns the digits of, say, AssayDefinitionVersion into "one". The pattern needs the
             // tag written exactly with Type="Int".
             return text.replace(QRegularExpression(QStringLiteral("(<%1Version Type=\"Int\">)\\d+").arg(root)),
                                 QStringLiteral("\\1one"));
         }},
        {"no header",
         [](QString text, const QString&) {
             // The header spans several lines, so the dot must match line breaks too; the lazy
             // ".*?" stops at the first closing tag.
             return text.remove(QRegularExpression(QStringLiteral("<Header .*?</Header>"),
                                                   QRegularExpression::DotMatchesEverythingOption));
         }},
    };
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const SSchemaCase& item : kSchemaCases) {
        const QStringList files = XmlFiles(QLatin1String(item.folder));
        ASSERT_FALSE(files.isEmpty()) << item.folder;
        const QString good = QString::fromUtf8(RunSamples::Read(files.front()));
        for (const SChange& change : changes) {
            SCOPED_TRACE(std::string(item.root) + ": " + change.label);
            const QString text = change.change(good, QLatin1String(item.root));
            // Proves that the change hit something. A pattern that no longer fits the samples
            // would leave a good document, and the missing complaint would wrongly be blamed on
            // the schema.
            ASSERT_NE(text, good);
            const QString path = scratch.filePath(QStringLiteral("changed.xml"));
            ASSERT_NO_FATAL_FAILURE(WriteText(path, text));
            EXPECT_NE(XmlLintComplaints(path, Schema(item.schema)), QString());
        }
    }
}

TEST_F(StandinRunData, EveryDocumentOfTheRunDataPassesTheShippedSchemaOfItsRoot)
{
    const QMap<QString, QStringList> documents = DocumentsByRoot();
    for (const SDocumentCase& item : kDocumentCases) {
        const QString root = QLatin1String(item.root);
        SCOPED_TRACE(item.root);
        ASSERT_TRUE(QFileInfo::exists(SchemaOf(root)));
        // Without the count, a root with no documents would pass, as value() then returns an empty
        // list and the loop does nothing.
        EXPECT_EQ(documents.value(root).size(), item.count);
        for (const QString& path : documents.value(root))
            EXPECT_EQ(XmlLintComplaints(path, SchemaOf(root)), QString()) << qPrintable(path);
    }
}

TEST_F(StandinRunData, EveryShippedSchemaRefusesAnotherRootAndAnUnknownMember)
{
    const QMap<QString, QStringList> documents = DocumentsByRoot();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("changed.xml"));
    for (const SDocumentCase& item : kDocumentCases) {
        const QString root = QLatin1String(item.root);
        ASSERT_FALSE(documents.value(root).isEmpty()) << item.root;
        const QString good = QString::fromUtf8(RunSamples::Read(documents.value(root).front()));
        // Both texts are made from the same good document before the loop starts, so the second
        // change does not build on the first.
        for (const auto& [label, text] : {std::pair{"another root", RenamedRoot(good, root)},
                                          std::pair{"an unknown member", UnknownFirstMember(good, root)}}) {
            SCOPED_TRACE(std::string(item.root) + ": " + label);
            ASSERT_NE(text, good);
            ASSERT_NO_FATAL_FAILURE(WriteText(path, text));
            EXPECT_NE(XmlLintComplaints(path, SchemaOf(root)), QString());
        }
    }
}

TEST_F(StandinRunData, TheSchemasRefuseValuesTheReadersRefuse)
{
    // A value of the run data's document changed to one its reader refuses.
    struct SValueCase
    {
        const char* root;
        const char* element;
        const char* value;
    };
    // Each element must occur in whichever document of its root comes first, with another value
    // than the one given here. WrongValue changes every occurrence, and one refused value is
    // enough for a complaint.
    const SValueCase cases[] = {
        {"AssayControlSet", "EluateVolume", "-5"},
        {"AssayControlSet", "Version", "0"},
        {"AssayControlSet", "Authentic", "yes"},
        {"AssayParameterSet", "ChangeDate", "yesterday"},
        {"AssayParameterSet", "SampleReplicateCount", "-1"},
        {"OutputRackFormatList", "OutputRackFormatVersion", "one"},
        {"LabwareType", "LabwareVersion", "three"},
        {"LabwareVersionTable", "VersionNumber", "0"},
        {"LabwareVersionTable", "Identification", ""},
        {"ProtocolLabwareMap", "LabwareVersion", "1.5"},
    };
    const QMap<QString, QStringList> documents = DocumentsByRoot();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("changed.xml"));
    for (const SValueCase& item : cases) {
        SCOPED_TRACE(std::string(item.root) + ": " + item.element + " " + item.value);
        const QString root = QLatin1String(item.root);
        ASSERT_FALSE(documents.value(root).isEmpty());
        const QString good = QString::fromUtf8(RunSamples::Read(documents.value(root).front()));
        const QString text = WrongValue(good, item.element, item.value);
        ASSERT_NE(text, good);
        ASSERT_NO_FATAL_FAILURE(WriteText(path, text));
        EXPECT_NE(XmlLintComplaints(path, SchemaOf(root)), QString());
    }
}

TEST_F(StandinRunData, DefinitionsSetsAndListsAreSignedAndReadByTheReader)
{
    QStringList definitionNames;
    for (const QString& path : XmlFiles(QStringLiteral("data/AssayDefinitions"))) {
        CAssayDefinition definition;
        ExpectSignedAndReadable(path, "AssayDefinition", &definition);
        definitionNames << definition.GetHeader().GetScriptName();
    }
    // Files come in the order of their file names, not of the script names inside them, so the
    // names are sorted before they are compared.
    definitionNames.sort();
    EXPECT_EQ(definitionNames, (QStringList{"CMV Quant", "Disc Screen", "HBV Quant"}));

    QStringList normalizationNames;
    for (const QString& path : XmlFiles(QStringLiteral("data/NormalizationDefinitions"))) {
        CNormalizationDefinition definition;
        ExpectSignedAndReadable(path, "NormalizationDefinition", &definition);
        normalizationNames << definition.GetHeader().GetScriptName();
    }
    normalizationNames.sort();
    EXPECT_EQ(normalizationNames, (QStringList{"Norm DNA", "Norm RNA"}));

    CAssayParameterSet set;
    ExpectSignedAndReadable(Local(QStringLiteral("data/AssayParameterSets/APS_HBV_Routine.xml")), "AssayParameterSet",
                            &set);
    // These values show that the reader filled the members and did not just accept the text. "HBV
    // Quant" is also one of the definition names checked above.
    EXPECT_EQ(set.GetAssayDefinitionName(), QStringLiteral("HBV Quant"));
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("Influenza"));
    EXPECT_EQ(set.GetCyclerFileFormat(), QStringLiteral("Cycler A"));

    // The installation's list, beside the program.
    COutPutRackFormatList formats;
    ExpectSignedAndReadable(TestPaths::BuildDir() + QStringLiteral("/data/AssayParameterSupport/")
                                + QLatin1String(COutPutRackFormatList::FILE_NAME),
                            "OutputRackFormatList", &formats);
    // PCR and CyclixDisc are the categories that the catalog test expects of the output racks; a
    // format renamed on one side has to be renamed on the other.
    ASSERT_NE(formats.FindOutputRackFormat(QStringLiteral("PCR")), nullptr);
    EXPECT_NE(formats.FindOutputRackFormat(QStringLiteral("CyclixDisc")), nullptr);
}

TEST_F(StandinRunData, TheLabwareCatalogReadsTheOutputPlatesAndTheDilutionLabware)
{
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    // The catalog is one object for the whole program, so it is emptied before use as well as
    // after: a failed ASSERT skips the Clear at the end of a test.
    catalog.Clear();
    catalog.InitializeCatalog(Local(QStringLiteral("data/Labware/AS/")),
                              Local(QStringLiteral("data/ReagentDefinitions/")));
    QStringList racks = catalog.GetRackTypeIds();
    racks.sort();
    EXPECT_EQ(racks, (QStringList{"Disc72", "Plate96", "Rack96", "SampleRack24"}));
    // Compared without sorting, unlike the rack types above, so the order of the dilution labware
    // counts here.
    EXPECT_EQ(catalog.GetDilutionLabwareList(), (QStringList{"Rack96", "SampleRack24"}));
    // An output rack of every category the output rack format list names.
    for (const auto& [output, category] : {std::pair{"Plate96", "PCR"}, {"Rack96", "PCR"}, {"Disc72", "CyclixDisc"}}) {
        const CRackType* rack = catalog.FindRackType(QLatin1String(output));
        ASSERT_NE(rack, nullptr) << output;
        EXPECT_EQ(rack->GetLabwareCategoryOutput(), QLatin1String(category)) << output;
    }
    catalog.Clear();
}

TEST_F(StandinRunData, TheLabwarePassesEveryCheckOfTheCatalog)
{
    // Set up before the catalog is initialized, so that errors traced while it loads are caught.
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    catalog.Clear();
    std::list<CProcEvent> events;
    // Unlike InitializeCatalog in the test above, this call hands back its findings. The test asks
    // for three signs of success: the result, an empty event list and no ERROR trace, so a problem
    // that is merely traced fails it too.
    EXPECT_TRUE(catalog.Initialize(Local(QStringLiteral("data/Labware/AS/")),
                                   Local(QStringLiteral("data/ReagentDefinitions/")), events));
    EXPECT_TRUE(events.empty()) << qPrintable(CProcEventListToStringList(events, 0).join(QLatin1Char('\n')));
    // One rack type of each shape the instrument identifies.
    EXPECT_EQ(catalog.GetTubeCartridgeRackTypeId(), QStringLiteral("SampleRack24"));
    const QStringList errors = traces.Find(QStringLiteral("ERROR"), QString());
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    catalog.Clear();
}
} // namespace
