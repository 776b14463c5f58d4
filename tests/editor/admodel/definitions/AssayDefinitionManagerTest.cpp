/*
 * Runs the assay definition manager over a folder that each test fills with definitions and, where
 * needed, spoils. Files have to be in place before Init or ReloadAssayDefinitions reads them;
 * after that the tests ask for definitions by name. A file that cannot be used does not make the
 * reload fail: it comes back as an event in the list, with the reason nested in one of its
 * parameters, so the tests unpack the events level by level. Later tests cover document types with
 * very many names, links, a missing folder, the entry in the component registry and a second
 * thread that reads during reloads.
 */
#include "DefinitionFixtures.h"
#include "tests/support/HostileXml.h"
#include "tests/support/StandardErrorCapture.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/managers/files/DefinitionFileCodes.h"
#include "editor/model/common/DefinitionCodes.h"
#include "services/registry/CComponentService.h"
#include "xml/common/XmlCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace AssayDefinitionManagerTests
{
using namespace DefinitionFixtures;
using namespace DefinitionFileCodes;
using AcsEditor::CAssayDefinitionManager;

// One definition file of the check's table: how it is made and what the check answers.
struct SCheckCase
{
    const char* file;
    // A function and not a finished definition: each use builds its own, so nothing a test does to
    // one reaches the next.
    std::function<CAssayDefinition()> make;
    // Handed to Write, which then takes the split volume out of the file. The writer adds it for
    // each definition with an internal control, so a file without it cannot be had in any other
    // way here.
    bool dropSplitVolume;
    int code; // 0: the definition passes
};

// Works on its own copy. Giving the block a script item version is what makes the written file
// carry a split volume although there is no internal control.
CAssayDefinition WithSplitVolume(CAssayDefinition definition)
{
    definition.GetMasterMix().m_pipettingInfoSplitVolumeMMX.m_nScriptItemVersion = 1;
    return definition;
}

// Replaces the whole dye list and takes the names as they come, empty or repeated, since those are
// what the check has to find.
CAssayDefinition WithDyes(CAssayDefinition definition, const QStringList& names)
{
    QList<CDye> dyes;
    for (const QString& name : names) {
        CDye dye;
        dye.SetName(name);
        dyes << dye;
    }
    definition.GetMasterMix().m_dyeList.SetDyes(dyes);
    return definition;
}

// Built once, at the first call, and shared by the tests. The order matters: one test takes the
// inconsistent definition by its index, 4.
const std::vector<SCheckCase>& CheckCases()
{
    // The first three entries have the same content, an internal control without a split volume,
    // under three schema versions: 2 and 3 pass, 1 is refused. The fourth is the reverse, a split
    // volume without an internal control.
    static const std::vector<SCheckCase> cases = {
        {"schema2_ic.xml", [] { return WithInternalControl(CleanDefinition(QStringLiteral("Schema 2 IC"), 2)); }, true,
         0},
        {"schema3_ic.xml", [] { return WithInternalControl(CleanDefinition(QStringLiteral("Schema 3 IC"), 3)); }, true,
         0},
        {"schema1_ic.xml", [] { return WithInternalControl(CleanDefinition(QStringLiteral("Schema 1 IC"), 1)); }, true,
         DefinitionCodes::INTERNAL_CONTROL_WITHOUT_SPLIT_VOLUME},
        {"split_no_ic.xml", [] { return WithSplitVolume(CleanDefinition(QStringLiteral("Split without IC"))); }, false,
         DefinitionCodes::SPLIT_VOLUME_WITHOUT_INTERNAL_CONTROL},
        {"inconsistent.xml",
         [] {
             CAssayDefinition definition = CleanDefinition(QStringLiteral("Inconsistent"));
             // Two values are out of range at once, 0 sample replicates and 51 positive control
             // replicates, so the check has to report both and not stop at the first.
             definition.GetSampleOptions().SetDefaultNumberOfReplicates(0);
             definition.GetExternalControlList().m_nDefaultNumberOfReplicatesPositive = 51;
             return definition;
         },
         false, DefinitionCodes::ASSAY_DEFINITION_INCONSISTENT},
        {"dye_unnamed.xml", [] { return WithDyes(CleanDefinition(QStringLiteral("Dye unnamed")), {QString()}); }, false,
         DefinitionCodes::DYE_NAME_EMPTY},
        {"dye_twice.xml",
         [] {
             return WithDyes(CleanDefinition(QStringLiteral("Dye twice")),
                             {QStringLiteral("FAM"), QStringLiteral("FAM")});
         },
         false, DefinitionCodes::DYE_NAME_DUPLICATE},
        {"clean.xml", [] { return CleanDefinition(QStringLiteral("Clean")); }, false, 0},
    };
    return cases;
}

// Gives each test an empty definition folder of its own and a way to make managers over it.
class AssayDefinitionManager : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    // Leaves Init to the test, since some tests need the manager before it has read anything.
    std::unique_ptr<CFolderManager> MakeManager()
    {
        return std::make_unique<CFolderManager>(m_files.Directory(), m_files.SchemaDirectory());
    }

    CDefinitionFiles m_files;
};

TEST_F(AssayDefinitionManager, ChecksEveryDefinitionAndReportsTheRefusedOnesInTheReload)
{
    for (const SCheckCase& item : CheckCases())
        ASSERT_TRUE(m_files.Write(QLatin1String(item.file), item.make(), item.dropSplitVolume)) << item.file;
    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());

    // Init has read the folder already; the events looked at here are those of this second
    // reading.
    std::list<CProcEvent> events;
    ASSERT_TRUE(manager->ReloadAssayDefinitions(events));
    for (const SCheckCase& item : CheckCases()) {
        SCOPED_TRACE(item.file);
        CAssayDefinition read;
        // The definition is read back from its file and not made again, so that the direct check
        // sees what the manager saw, including a split volume that was taken out.
        ASSERT_TRUE(m_files.Read(QLatin1String(item.file), read));
        const QString name = read.GetHeader().GetScriptName();
        // The writer writes the split volume for an internal control; the fixture took it out where asked.
        const bool splitCase = item.code == DefinitionCodes::SPLIT_VOLUME_WITHOUT_INTERNAL_CONTROL;
        // For schema2_ic.xml the split volume was dropped, so none is expected. For
        // split_no_ic.xml nothing was dropped and the case itself brings one. For clean.xml there
        // is neither an internal control nor the special case, so none again.
        EXPECT_EQ(read.HasSplitVolumePipettingInfo(),
                  !item.dropSplitVolume && (read.UsesInternalControl() || splitCase));

        CProcEvent event;
        // The same definition goes through the check directly, and its event is then compared with
        // the one the reload has wrapped.
        EXPECT_EQ(manager->CheckAssayDefinition(read, event), item.code == 0);
        EXPECT_EQ(event.GetCode(), item.code);
        CAssayDefinition loaded;
        // A refused definition must not be reachable by its name, not even as an invalid one.
        EXPECT_EQ(manager->GetAssayDefinitionByName(name, loaded), item.code == 0);
        // A definition that passes has no event to look for; the count after the loop makes sure
        // that none was reported.
        if (item.code == 0)
            continue;
        EXPECT_EQ(event.GetType(), ERROR);

        // The reload's event of the file: 200302 lowered to a warning, carrying 200305 with the check's event.
        const auto found = std::find_if(events.cbegin(), events.cend(), [&](const CProcEvent& candidate) {
            // Parameter 2 of a refused file is its name, so the event is found whatever its place
            // in the list.
            return candidate.GetParameter(2).toString() == QLatin1String(item.file);
        });
        // Stops here if there is no such event, because the lines below read through the iterator.
        ASSERT_NE(found, events.cend());
        EXPECT_EQ(found->GetCode(), FileRefused);
        EXPECT_EQ(found->GetType(), WARNING);
        EXPECT_EQ(found->GetParameter(0).toString(), QStringLiteral("assay definition"));
        EXPECT_EQ(found->GetParameter(1).toString(), name);
        // The reason lies two levels down: parameter 3 of the refused file holds the invalid
        // object, and parameter 2 of that holds the event of the check.
        const CProcEvent invalid = Nested(*found, 3);
        EXPECT_EQ(invalid.GetCode(), ObjectInvalid);
        EXPECT_EQ(invalid.GetParameter(1).toString(), name);
        const CProcEvent check = Nested(invalid, 2);
        EXPECT_EQ(check.GetCode(), item.code);
        EXPECT_EQ(check.GetParameter(0).toString(), event.GetParameter(0).toString());
    }
    // Of the eight entries in the table three pass, schema2_ic, schema3_ic and clean, which leaves
    // five events.
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(AssayDefinitionManager, AnInconsistentDefinitionCarriesItsFindingsAsCodeAndText)
{
    // The texts of the codes come from the English catalogue.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm")));
    // Installed for the whole application, so it is taken out again at the end and later tests get
    // their texts as before.
    QCoreApplication::installTranslator(&catalogue);
    // Index 4 is inconsistent.xml. An entry put in ahead of it in the table would make this test
    // look at another definition.
    const SCheckCase& item = CheckCases()[4];
    CProcEvent event;
    auto manager = MakeManager();
    // The manager has not been initialised: the check works on the definition it is given and
    // needs nothing from the folder.
    ASSERT_FALSE(manager->CheckAssayDefinition(item.make(), event));
    EXPECT_EQ(event.GetCode(), DefinitionCodes::ASSAY_DEFINITION_INCONSISTENT);
    // The findings travel as one text in parameter 0, not as further parameters or nested events.
    EXPECT_FALSE(event.GetParameter(1).isValid());
    EXPECT_TRUE(event.GetContainers().isEmpty());
    // Two findings: no sample replicates, too many positive control replicates.
    const QString findings = event.GetParameter(0).toString();
    // No part of the pattern may contain a comma, so the one comma in it separates exactly two
    // findings and a third would not match. The second finding must name the value 51 and after it
    // the limit 50.
    static const QRegularExpression pattern(
        QStringLiteral("^120017: [^,]*Inconsistent[^,]*, 120019: [^,]*Inconsistent[^,]*51[^,]*50[^,]*$"));
    EXPECT_TRUE(pattern.match(findings).hasMatch()) << findings.toStdString();
    // The message of 120013 names them.
    EXPECT_EQ(event.GetMessageText(0), QStringLiteral("The assay definition is not consistent: ") + findings);
    QCoreApplication::removeTranslator(&catalogue);
}

TEST_F(AssayDefinitionManager, RefusesUnsignedAndDuplicateFilesAndForeignNames)
{
    // Two files with one name: the one read first, a.xml, keeps it, and b.xml is reported.
    ASSERT_TRUE(m_files.Write(QStringLiteral("a.xml"), CleanDefinition(QStringLiteral("Alpha"))));
    ASSERT_TRUE(m_files.Write(QStringLiteral("b.xml"), CleanDefinition(QStringLiteral("Alpha"))));
    // The third argument keeps the split volume handling off; the fourth, also false, leaves the
    // file without a signature.
    ASSERT_TRUE(m_files.Write(QStringLiteral("c.xml"), CleanDefinition(QStringLiteral("Unsigned")), false, false));
    ASSERT_TRUE(m_files.Write(QStringLiteral("d.XML"), CleanDefinition(QStringLiteral("Upper case"))));
    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());

    std::list<CProcEvent> events;
    ASSERT_TRUE(manager->ReloadAssayDefinitions(events));
    // The folder's listing takes names of either case; the file manager refuses the one whose
    // case differs, and the reload reports it.
    ASSERT_EQ(events.size(), 3u) << CProcEventListToStringList(events, 0).join(QLatin1Char('\n')).toStdString();
    // The events are taken one after the other in the order of the file names: b.xml, c.xml,
    // d.XML.
    auto next = events.cbegin();
    const CProcEvent& duplicate = *next++;
    EXPECT_EQ(duplicate.GetCode(), FileRefused);
    EXPECT_EQ(duplicate.GetParameter(2).toString(), QStringLiteral("b.xml"));
    const CProcEvent loadedAlready = Nested(duplicate, 3);
    // In the place where a failed check has ObjectInvalid, a repeated name has its own code, and
    // its parameter 1 is the file that holds the name already.
    EXPECT_EQ(loadedAlready.GetCode(), NameLoadedAlready);
    EXPECT_EQ(loadedAlready.GetParameter(1).toString(), QStringLiteral("a.xml"));
    const CProcEvent& unsigned_ = *next++;
    EXPECT_EQ(unsigned_.GetCode(), FileUnreadable);
    EXPECT_EQ(unsigned_.GetType(), WARNING);
    // An unreadable file has its name in parameter 1, not in parameter 2 as a refused one does,
    // because no definition name is known for it.
    EXPECT_EQ(unsigned_.GetParameter(1).toString(), QStringLiteral("c.xml"));
    EXPECT_EQ(next->GetCode(), FileNameRefused);
    EXPECT_EQ(next->GetType(), WARNING);
    EXPECT_EQ(next->GetParameter(1).toString(), QStringLiteral("d.XML"));
    EXPECT_EQ(manager->GetNames(), QStringList{QStringLiteral("Alpha")});
    EXPECT_EQ(manager->GetFileNameForObject(QStringLiteral("Alpha")), QStringLiteral("a.xml"));

    CProcEvent refused;
    // Adding the file singly meets the same rule as the reload, and the event also gives the
    // filter the name did not match.
    EXPECT_FALSE(manager->AddFile(QStringLiteral("d.XML"), refused));
    EXPECT_EQ(refused.GetCode(), FileNameRefused);
    EXPECT_EQ(refused.GetParameter(1).toString(), QStringLiteral("d.XML"));
    EXPECT_EQ(refused.GetParameter(2).toString(), QStringLiteral("*.xml"));
    EXPECT_FALSE(manager->HasObject(QStringLiteral("Upper case")));
}

// A reload before Init has no reader yet: each file is reported as unreadable, with the reason
// inside the event as every other unreadable file has it.
TEST_F(AssayDefinitionManager, AReloadBeforeInitReportsUnreadableFilesWithTheReason)
{
    ASSERT_TRUE(m_files.Write(QStringLiteral("a.xml"), CleanDefinition(QStringLiteral("Alpha"))));
    auto manager = MakeManager();
    std::list<CProcEvent> events;
    // The reload answers true although nothing could be loaded: the folder itself was listed, and
    // what went wrong with a file is told in the events.
    EXPECT_TRUE(manager->ReloadAssayDefinitions(events));
    ASSERT_EQ(events.size(), 1u) << CProcEventListToStringList(events, 0).join(QLatin1Char('\n')).toStdString();
    const CProcEvent& unread = events.front();
    EXPECT_EQ(unread.GetCode(), FileUnreadable);
    EXPECT_EQ(unread.GetParameter(1).toString(), QStringLiteral("a.xml"));
    // For an unreadable file the reason is nested in parameter 2; for a refused one it is in
    // parameter 3.
    const CProcEvent reason = Nested(unread, 2);
    EXPECT_EQ(reason.GetCode(), ReaderNotCreated);
    EXPECT_EQ(reason.GetType(), ERROR);
    EXPECT_TRUE(manager->GetNames().isEmpty());
}

// Signed definitions whose document type gives very many names in one declaration (one
// enumeration, one NOTATION type, one content model of 20,000, 40,000 and 209,000 names) or holds
// 10,000 declarations of about 100 bytes, or gives 128 defaults to an element that occurs 7,800 times: each is reported unreadable with the bound it passes as
// the reason, the readable one is loaded, and nothing libxml2 says reaches standard error, also
// when another thread reloads the folder.
TEST_F(AssayDefinitionManager, DefinitionsOfManyDeclaredNamesAreRefusedWithTheBound)
{
    ASSERT_TRUE(m_files.Write(QStringLiteral("clean.xml"), CleanDefinition(QStringLiteral("Clean"))));
    // The shapes are built around the text of a good definition, so it is the document type that
    // makes them unreadable and not the content.
    const auto hostile = HostileXml::DeclaredNameShapes(
        m_files.Documents().Content(QStringLiteral("AssayDefinitions/clean.xml")));
    for (const auto& [name, text] : hostile) {
        QString signedText = QString::fromUtf8(text);
        CXMLChecksumSignature tool;
        CProcEvent event;
        // Signed again after the change, in place. With the old signature the files could be
        // turned away for that and would never reach the bound under test.
        ASSERT_TRUE(tool.Sign(event, signedText));
        m_files.Documents().SetContent(QStringLiteral("AssayDefinitions/") + QLatin1String(name), signedText.toUtf8());
    }
    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());
    // Starts after Init, so the captured text belongs to the two reloads below.
    CStandardErrorCapture standardError;
    ASSERT_TRUE(standardError.IsCapturing());
    // One list and one flag for each reload. The other thread writes just the second of each and
    // is joined before they are read, so no lock is needed.
    std::list<CProcEvent> events[2];
    bool reloaded[2] = {};
    reloaded[0] = manager->ReloadAssayDefinitions(events[0]);
    // libxml2 keeps its error handlers per thread, so silence on the first thread proves nothing
    // for another one. The reloads follow each other and do not overlap.
    std::thread other([&] { reloaded[1] = manager->ReloadAssayDefinitions(events[1]); });
    other.join();
    standardError.Stop();

    EXPECT_EQ(standardError.Text().toStdString(), "");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(reloaded[round]);
        // One event for each spoiled file and none for clean.xml.
        ASSERT_EQ(events[round].size(), hostile.size())
            << CProcEventListToStringList(events[round], 0).join(QLatin1Char('\n')).toStdString();
        for (const CProcEvent& event : events[round]) {
            // The file name serves twice: it marks a failure, and it is the key under which the
            // expected bound is looked up.
            const QByteArray file = event.GetParameter(1).toString().toLatin1();
            EXPECT_EQ(event.GetCode(), FileUnreadable) << file.constData();
            const CProcEvent reason = Nested(event, 2);
            EXPECT_EQ(reason.GetCode(), XmlCode::NotValid) << file.constData();
            EXPECT_TRUE(reason.GetParameter(0).toString().endsWith(
                QStringLiteral(": document out of bounds: ") + QLatin1String(HostileXml::DeclaredNamesBound(file))))
                << file.constData() << ": " << qPrintable(reason.GetParameter(0).toString());
        }
    }
    EXPECT_EQ(manager->GetNames(), QStringList{QStringLiteral("Clean")});
}

// Signed definitions under the document types people write (22, 100 and 500 element
// declarations, enumerations of 100 and 1,000 tokens, 100 notations, a choice of 128 names) are
// loaded, each under its name, and nothing is reported.
TEST_F(AssayDefinitionManager, DefinitionsOfTheDocumentTypesPeopleWriteAreLoaded)
{
    ASSERT_TRUE(m_files.Write(QStringLiteral("d.xml"), CleanDefinition(QStringLiteral("D0"))));
    // This first pass with D0 only finds out how many shapes there are; its texts are not used.
    const std::size_t count =
        HostileXml::SmallDocumentTypes(m_files.Documents().Content(QStringLiteral("AssayDefinitions/d.xml"))).size();
    QStringList names;
    for (std::size_t i = 0; i < count; ++i) {
        const QString definition = QStringLiteral("D%1").arg(i);
        ASSERT_TRUE(m_files.Write(QStringLiteral("d.xml"), CleanDefinition(definition)));
        // The shapes are built again in each round from the d.xml just written, and only the one
        // at i is kept. That way the files carry the names D0, D1, D2 and so on; built from one
        // text they would share a name, and all but the first would be refused.
        const auto [name, text] = HostileXml::SmallDocumentTypes(
            m_files.Documents().Content(QStringLiteral("AssayDefinitions/d.xml")))[i];
        QString signedText = QString::fromUtf8(text);
        CXMLChecksumSignature tool;
        CProcEvent event;
        ASSERT_TRUE(tool.Sign(event, signedText));
        m_files.Documents().SetContent(QStringLiteral("AssayDefinitions/") + QLatin1String(name), signedText.toUtf8());
        names << definition;
    }
    // After the loop d.xml still holds the last definition's name. Left in the folder it would
    // clash with the file made from it and bring an event.
    ASSERT_TRUE(QFile::remove(m_files.Documents().Path(QStringLiteral("AssayDefinitions/d.xml"))));
    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());
    std::list<CProcEvent> events;
    EXPECT_TRUE(manager->ReloadAssayDefinitions(events));
    EXPECT_TRUE(events.empty()) << CProcEventListToStringList(events, 0).join(QLatin1Char('\n')).toStdString();
    QStringList loaded = manager->GetNames();
    // The manager lists names in an order of its own, so both lists are sorted the same way before
    // they are compared. Sorting as text puts D10 ahead of D2, which does no harm as it does so in
    // both.
    loaded.sort();
    names.sort();
    EXPECT_EQ(loaded, names);
}

// A signed definition without a name (its header gone) is refused, never loaded under an empty
// name.
TEST_F(AssayDefinitionManager, ADefinitionWithoutANameIsRefused)
{
    ASSERT_TRUE(m_files.Write(QStringLiteral("a.xml"), CleanDefinition(QStringLiteral("Alpha"))));
    // Unlike an unsigned file, this one can be read and is turned down for its content, hence
    // FileRefused with ObjectInvalid inside.
    ASSERT_TRUE(m_files.Write(QStringLiteral("b.xml"), CleanDefinition(QString())));
    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());
    std::list<CProcEvent> events;
    ASSERT_TRUE(manager->ReloadAssayDefinitions(events));
    ASSERT_EQ(events.size(), 1u) << CProcEventListToStringList(events, 0).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(events.front().GetCode(), FileRefused);
    // A reload reports a refused file as a warning.
    EXPECT_EQ(events.front().GetType(), WARNING);
    EXPECT_EQ(events.front().GetParameter(2).toString(), QStringLiteral("b.xml"));
    EXPECT_EQ(Nested(events.front(), 3).GetCode(), ObjectInvalid);
    EXPECT_EQ(manager->GetNames(), QStringList{QStringLiteral("Alpha")});
    EXPECT_FALSE(manager->HasObject(QString()));
}

// A link in the folder may lead to a signed definition elsewhere that nobody put into the folder:
// it is left out of the reload and of a single file's update, as every listing of the editor
// leaves links out.
TEST_F(AssayDefinitionManager, ALinkToADefinitionElsewhereIsLeftOut)
{
    ASSERT_TRUE(m_files.Write(QStringLiteral("clean.xml"), CleanDefinition(QStringLiteral("Clean"))));
    // Write puts files into the definition folder, so the file is made there and then moved one
    // level up, out of the manager's reach.
    ASSERT_TRUE(m_files.Write(QStringLiteral("elsewhere.xml"), CleanDefinition(QStringLiteral("Elsewhere"))));
    const QDir folder(m_files.Directory());
    const QString outside = folder.absoluteFilePath(QStringLiteral("../elsewhere.xml"));
    ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("elsewhere.xml")), outside));
    // The link's own name matches the filter *.xml and its target is a good definition, so being a
    // link is the one reason left to pass it over.
    ASSERT_TRUE(QFile::link(outside, folder.filePath(QStringLiteral("linked.xml"))));

    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());
    EXPECT_EQ(manager->GetNames(), QStringList{QStringLiteral("Clean")});

    CProcEvent event;
    // Besides the reload there are two ways to bring in a single file, by adding it and by the
    // notification after an update. Both must refuse the link and leave the list of names
    // unchanged.
    EXPECT_FALSE(manager->AddFile(QStringLiteral("linked.xml"), event));
    EXPECT_FALSE(manager->OnNotifyAfterUpdate(manager->GetFileType(), QStringLiteral("linked.xml"), event));
    EXPECT_FALSE(manager->HasObject(QStringLiteral("Elsewhere")));
    EXPECT_EQ(manager->GetNames(), QStringList{QStringLiteral("Clean")});
}

TEST_F(AssayDefinitionManager, AMissingFolderLeavesItEmpty)
{
    // A good definition lies one level above the missing folder, so an empty result also shows
    // that the manager does not fall back to the parent.
    ASSERT_TRUE(m_files.Write(QStringLiteral("a.xml"), CleanDefinition(QStringLiteral("Alpha"))));
    CFolderManager manager(m_files.Directory() + QStringLiteral("/missing"), m_files.SchemaDirectory());
    {
        // The inner block ends the capture before the reload, so the traces looked at are those of
        // Init.
        CTraceCapture capture({"AssayDefinitionManager"});
        ASSERT_TRUE(capture.IsReady());
        EXPECT_FALSE(manager.Init());
        EXPECT_TRUE(capture.Mentions(QStringLiteral("CGenericFileManager<class CAssayDefinition>::Init")));
        EXPECT_TRUE(capture.Contains(QStringLiteral("ERROR"), QStringLiteral("Init failed")));
    }
    std::list<CProcEvent> events;
    // A bad file leaves the reload's answer true, but a folder that is not there makes it false,
    // with a single event that keeps the type ERROR.
    EXPECT_FALSE(manager.ReloadAssayDefinitions(events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().GetCode(), DirectoryMissing);
    EXPECT_EQ(events.front().GetType(), ERROR);
    EXPECT_EQ(events.front().GetParameter(0).toString(), QStringLiteral("assay definition"));
    EXPECT_TRUE(manager.GetNames().isEmpty());
}

TEST_F(AssayDefinitionManager, AnswersTheTemplateAsAssayDefinitions)
{
    auto manager = MakeManager();
    EXPECT_EQ(manager->GetTypeName(), QStringLiteral("assay definition"));
    EXPECT_EQ(manager->GetFileType(), FT_ASSAYDEFINITION_AS);
    EXPECT_EQ(manager->GetFileFilters(), QStringList{QStringLiteral("*.xml")});
    // Wrapped on both sides so that the characters are compared and not the two pointers.
    EXPECT_EQ(QLatin1String(manager->GetRootElementName()), QLatin1String("AssayDefinition"));
    EXPECT_EQ(manager->GetSchemaFile(), QDir(m_files.SchemaDirectory()).absoluteFilePath("AssayDefinition.xsd"));
    EXPECT_FALSE(manager->KeepsInvalidObjects());
    EXPECT_EQ(QLatin1String(manager->GetTracerCategory()), QLatin1String("AssayDefinitionManager"));
    // Without a folder of its own it reads the application's folders.
    CAssayDefinitionManager plain;
    // Only the end of the path is compared, as its beginning depends on where the application
    // lies.
    EXPECT_TRUE(plain.GetDirectory().endsWith(QStringLiteral("data/AssayDefinitions/")))
        << plain.GetDirectory().toStdString();
    EXPECT_TRUE(plain.GetSchemaDirectory().contains(QStringLiteral("data/schema/")));
}

TEST_F(AssayDefinitionManager, PublishesItselfInTheRegistryAndWithdrawsOnlyItself)
{
    CTraceCapture capture({"Core.ComponentService"});
    ASSERT_TRUE(capture.IsReady());
    CComponentService& registry = CComponentService::Instance();
    auto first = MakeManager();
    // The registry is filled by the constructor alone; Init has not been called. The cast gives
    // the address of the interface, which is what the registry hands out.
    EXPECT_EQ(registry.FindAssayDefinitionManager(), static_cast<AcsEditor::IAssayDefinitionManager*>(first.get()));
    // The registry has one place for this manager, so the second one takes it over from the first.
    auto second = MakeManager();
    EXPECT_EQ(registry.FindAssayDefinitionManager(), static_cast<AcsEditor::IAssayDefinitionManager*>(second.get()));
    // The first manager goes while the second is registered. It must see that the entry is no
    // longer its own and leave it, or the second would vanish from the registry while still alive.
    first.reset();
    EXPECT_EQ(registry.FindAssayDefinitionManager(), static_cast<AcsEditor::IAssayDefinitionManager*>(second.get()));
    EXPECT_EQ(capture.Count(QStringLiteral("Set AssayDefinitionManager component interface to NULL")), 0);
    second.reset();
    EXPECT_EQ(registry.FindAssayDefinitionManager(), nullptr);
    EXPECT_EQ(capture.Count(QStringLiteral("Set AssayDefinitionManager component interface to NULL")), 1);
    // The shorter text is also part of the longer one: two entries were set and one was withdrawn,
    // which makes three.
    EXPECT_EQ(capture.Count(QStringLiteral("Set AssayDefinitionManager component interface")), 3);
}

TEST_F(AssayDefinitionManager, AnotherThreadFetchesDefinitionsWhileTheFolderIsReloaded)
{
    constexpr int kDefinitions = 20;
    // The file numbers are padded to two digits, d00.xml to d19.xml, while the definition names
    // are not, "Definition 0" to "Definition 19".
    for (int i = 0; i < kDefinitions; ++i)
        ASSERT_TRUE(m_files.Write(QStringLiteral("d%1.xml").arg(i, 2, 10, QLatin1Char('0')),
                                  CleanDefinition(QStringLiteral("Definition %1").arg(i))));
    auto manager = MakeManager();
    ASSERT_TRUE(manager->Init());

    // The three values are shared between the threads and therefore atomic. The second thread only
    // counts, and the expectations are left to this one.
    std::atomic<bool> reloading{true};
    std::atomic<int> fetched{0};
    std::atomic<int> wrong{0};
    std::thread reader([&] {
        // Runs as long as the reloads do, but for at least 50 rounds, so each of the 20 names is
        // asked for two or three times even if the reloads finish first.
        for (int round = 0; reloading.load() || round < 50; ++round) {
            CAssayDefinition definition;
            const QString name = QStringLiteral("Definition %1").arg(round % kDefinitions);
            // A lookup that finds nothing is passed over and merely not counted; what counts as
            // wrong is a definition that arrives under another name.
            if (!manager->GetAssayDefinitionByName(name, definition))
                continue;
            ++fetched;
            if (definition.GetHeader().GetScriptName() != name)
                ++wrong;
            // The definitions differ in name alone, so any two of them must fit. A false here
            // means that a reload got in the way of the comparison.
            if (!manager->AreAssayDefinitionsCompatible(name, QStringLiteral("Definition 0")))
                ++wrong;
        }
    });
    for (int i = 0; i < 5; ++i) {
        std::list<CProcEvent> events;
        EXPECT_TRUE(manager->ReloadAssayDefinitions(events));
        EXPECT_TRUE(events.empty());
    }
    // The flag is lowered before the join, as the reader would otherwise never leave its loop. The
    // counters are read after it, when they no longer change.
    reloading = false;
    reader.join();
    // If nothing had been fetched, a count of zero wrong ones would prove nothing.
    EXPECT_GT(fetched.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(manager->GetNames().size(), kDefinitions);
}
} // namespace AssayDefinitionManagerTests
