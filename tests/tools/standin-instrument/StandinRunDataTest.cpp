// The run data of the run command as the editor meets it: every schema the editor validates against
// is shipped in the build's data folder, every definition of the run data passes it with xmllint,
// and the schemas refuse what the readers refuse. The definitions, sets and lists are signed and
// read by the suite's reader, the labware by the labware catalog.
#include "RunSamples.h"

#include "tests/csvconverter/XmlLint.h"
#include "tests/support/TestPaths.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
QString Schema(const char* fileName)
{
    return TestPaths::BuildDir() + QStringLiteral("/data/schema/AS/") + QLatin1String(fileName);
}

// A schema the editor opens and the run data folder whose documents it checks.
struct SSchemaCase
{
    const char* schema;
    const char* folder;
    const char* root;
};
const SSchemaCase kSchemaCases[] = {
    {AcsEditor::CAssayDefinitionManager::kSchemaFileName, "data/AssayDefinitions", "AssayDefinition"},
    {AcsEditor::CNormalizationDefinitionManager::kSchemaFileName, "data/NormalizationDefinitions",
     "NormalizationDefinition"},
};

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
    static void TearDownTestSuite() { s_dir.reset(); }

    static QString Local(const QString& path) { return s_dir->filePath(QStringLiteral("samples/local/") + path); }
    static QStringList XmlFiles(const QString& folder)
    {
        QStringList paths;
        for (const QFileInfo& file : QDir(Local(folder)).entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
            paths << file.absoluteFilePath();
        return paths;
    }
    // The text of the file, verified against its signature and read by the reader library.
    static void ExpectSignedAndReadable(const QString& path, const char* root, ISerializedClass* object)
    {
        SCOPED_TRACE(qPrintable(path));
        const QString text = QString::fromUtf8(RunSamples::Read(path));
        ASSERT_FALSE(text.isEmpty());
        CXMLChecksumSignature signature;
        CProcEvent verified;
        EXPECT_TRUE(signature.Verify(verified, text)) << verified.GetCode();
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        EXPECT_TRUE(libraries.Read(text, root, object));
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
};

TEST_F(StandinRunData, EveryDefinitionPassesTheShippedSchemaTheEditorReadsItAgainst)
{
    for (const SSchemaCase& item : kSchemaCases) {
        SCOPED_TRACE(item.schema);
        ASSERT_TRUE(QFileInfo::exists(Schema(item.schema)));
        const QStringList files = XmlFiles(QLatin1String(item.folder));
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
    const SChange changes[] = {
        {"another root", [](QString text, const QString& root) { return text.replace(root, QStringLiteral("Other")); }},
        {"an unknown member",
         [](QString text, const QString&) {
             return text.replace(QStringLiteral("<Header "),
                                 QStringLiteral("<Unknown Type=\"Int\">1</Unknown>\n <Header "));
         }},
        {"a version that is no number",
         [](QString text, const QString& root) {
             return text.replace(QRegularExpression(QStringLiteral("(<%1Version Type=\"Int\">)\\d+").arg(root)),
                                 QStringLiteral("\\1one"));
         }},
        {"no header",
         [](QString text, const QString&) {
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
            ASSERT_NE(text, good);
            const QString path = scratch.filePath(QStringLiteral("changed.xml"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
            file.close();
            EXPECT_NE(XmlLintComplaints(path, Schema(item.schema)), QString());
        }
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
    EXPECT_EQ(set.GetAssayDefinitionName(), QStringLiteral("HBV Quant"));
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("Influenza"));
    EXPECT_EQ(set.GetCyclerFileFormat(), QStringLiteral("Cycler A"));

    // The installation's list, beside the program.
    COutPutRackFormatList formats;
    ExpectSignedAndReadable(TestPaths::BuildDir() + QStringLiteral("/data/AssayParameterSupport/")
                                + QLatin1String(COutPutRackFormatList::FILE_NAME),
                            "OutputRackFormatList", &formats);
    ASSERT_NE(formats.FindOutputRackFormat(QStringLiteral("PCR")), nullptr);
    EXPECT_NE(formats.FindOutputRackFormat(QStringLiteral("CyclixDisc")), nullptr);
}

TEST_F(StandinRunData, TheLabwareCatalogReadsTheOutputPlatesAndTheDilutionLabware)
{
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    catalog.Clear();
    catalog.InitializeCatalog(Local(QStringLiteral("data/Labware/AS/")),
                              Local(QStringLiteral("data/ReagentDefinitions/")));
    QStringList racks = catalog.GetRackTypeIds();
    racks.sort();
    EXPECT_EQ(racks, (QStringList{"Plate96", "Rack96", "SampleRack24"}));
    EXPECT_EQ(catalog.GetDilutionLabwareList(), (QStringList{"Rack96", "SampleRack24"}));
    for (const char* output : {"Plate96", "Rack96"}) {
        const CRackType* rack = catalog.FindRackType(QLatin1String(output));
        ASSERT_NE(rack, nullptr) << output;
        EXPECT_EQ(rack->GetLabwareCategoryOutput(), QStringLiteral("PCR")) << output;
    }
    catalog.Clear();
}
} // namespace
