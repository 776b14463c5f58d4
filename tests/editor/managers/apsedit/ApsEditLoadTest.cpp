// Loading a set file for editing, the file entries of the set folder and what setting the folder
// reads again.

#include "ApsEditFilesFixture.h"

#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/managers/files/DefinitionFileCodes.h"

#include <QDateTime>
#include <QFile>

namespace
{
using namespace ApsEditFiles;

class ApsEditLoadTest : public CApsEditFilesTest
{};

TEST_F(ApsEditLoadTest, AuthenticSetLoadedWithoutTheRightLosesFlagAndAuthor)
{
    CAssayParameterSet stored = StoredSet(QStringLiteral("Maker Set"));
    stored.SetAuthentic(true);
    WriteSet(QStringLiteral("APS_Maker_Set.xml"), stored, 4);
    OpenFolder();
    const QByteArray before = ReadAll(SetPath(QStringLiteral("APS_Maker_Set.xml")));
    CProcEvent event;

    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Maker_Set.xml")), event));

    const CAssayParameterSetEDT& set = *m_manager->GetEditedAssayParameterSet();
    EXPECT_EQ(set.GetAssayParameterSetName(), QStringLiteral("Maker Set"));
    EXPECT_FALSE(set.IsAuthentic());
    EXPECT_EQ(set.GetAuthor(), QString());
    EXPECT_TRUE(set.IsStored());
    EXPECT_EQ(set.GetFileName(), QStringLiteral("APS_Maker_Set.xml"));
    EXPECT_EQ(m_manager->GetSnapshot().GetAssayParameterSetName(), QStringLiteral("Maker Set"));
    EXPECT_EQ(ReadAll(SetPath(QStringLiteral("APS_Maker_Set.xml"))), before);
    EXPECT_EQ(NewLogLines(), QStringList());
}

// The Author the load empties is no unsaved change: an unchanged set asks nothing, nor does one
// with its stored Author typed again; another Author, or any other value, is a change.
TEST_F(ApsEditLoadTest, AnAuthenticSetOpenedUnchangedHasNothingUnsaved)
{
    CAssayParameterSet stored = StoredSet(QStringLiteral("Maker Set"));
    stored.SetAuthentic(true);
    stored.SetAuthor(QStringLiteral("admin"));
    WriteSet(QStringLiteral("APS_Maker_Set.xml"), stored, 4);
    OpenFolder();
    CProcEvent event;
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Maker_Set.xml")), event));
    ASSERT_EQ(m_manager->GetAuthor(), QString());
    // The change description still tells the Author apart (it is the history's).
    EXPECT_TRUE(m_manager->HasChanges());

    const struct
    {
        const char* author;
        bool unsaved;
    } cases[] = {{"", false}, {"admin", false}, {"Tester", true}, {"", false}};
    for (const auto& c : cases) {
        m_manager->SetAuthor(QLatin1String(c.author));
        EXPECT_EQ(m_manager->HasUnsavedChanges(), c.unsaved) << c.author;
    }
    m_manager->SetComment(QStringLiteral("Next"));
    EXPECT_TRUE(m_manager->HasUnsavedChanges());
    m_manager->SetComment(stored.GetComment());
    m_manager->SetSampleReplicateCount(stored.GetSampleReplicateCount() + 1);
    EXPECT_TRUE(m_manager->HasUnsavedChanges());
    m_manager->SetSampleReplicateCount(stored.GetSampleReplicateCount());
    EXPECT_FALSE(m_manager->HasUnsavedChanges());

    // A set that keeps its Author: clearing it is a change.
    WriteSet(QStringLiteral("APS_Own.xml"), StoredSet(QStringLiteral("Own")));
    OpenFolder();
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Own.xml")), event));
    EXPECT_FALSE(m_manager->HasUnsavedChanges());
    ASSERT_FALSE(m_manager->GetAuthor().isEmpty());
    m_manager->SetAuthor(QString());
    EXPECT_TRUE(m_manager->HasUnsavedChanges());
}

TEST_F(ApsEditLoadTest, SetFailingTheChecksIsKeptInTheListAndLogged)
{
    WriteSet(QStringLiteral("APS_Good.xml"), StoredSet(QStringLiteral("Good")));
    CAssayParameterSet bad = StoredSet(QStringLiteral("Bad"));
    bad.SetAssayDefinitionName(QStringLiteral("Unknown"));
    WriteSet(QStringLiteral("APS_Bad.xml"), bad);
    OpenFolder();
    // Listed twice: once failing the checks, once marked valid (no set is named "Unknown").
    QStringList names = m_manager->GetNames();
    names.sort();
    ASSERT_EQ(names, (QStringList{"Bad", "Bad", "Good"}));
    NewEditedSet(QStringLiteral("Before"));
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();
    CProcEvent event;

    EXPECT_FALSE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Bad.xml")), event));

    EXPECT_NE(event.GetCode(), 0);
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetAssayParameterSetName(), QStringLiteral("Bad"));
    EXPECT_EQ(m_manager->GetSnapshot().GetAssayParameterSetName(), QStringLiteral("Before"));
    QStringList after = m_manager->GetNames();
    after.sort();
    EXPECT_EQ(after, names);
    const QStringList lines = NewLogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              "ERROR APSEditor: Cannot load AssayParameterSet " + SetPath(QStringLiteral("APS_Bad.xml")) + "\n");
    EXPECT_EQ(lines[1], "ERROR APSEditor: The following errors occurred: "
                            + CEditorLog::Printable(event.GetLogText(false, 0)) + "\n\n");
}

TEST_F(ApsEditLoadTest, TextFileInTheFolderGivesAnErrorLineAndAnEmptyEntry)
{
    CAssayParameterSet set = StoredSet(QStringLiteral("Good"));
    set.SetGUICategory(QStringLiteral("Virology"));
    WriteSet(QStringLiteral("APS_Good.xml"), set, 2);
    ASSERT_TRUE(WriteAll(SetPath(QStringLiteral("notes.txt")), "not a set\n"));

    OpenFolder();

    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Could not load assay ParameterSet from file "
                                         + SetPath(QStringLiteral("notes.txt")) + "\n"});
    const auto& entries = m_manager->GetFileEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].path, SetPath(QStringLiteral("APS_Good.xml")));
    EXPECT_EQ(entries[0].name, QStringLiteral("Good"));
    EXPECT_EQ(entries[0].category, QStringLiteral("Virology"));
    EXPECT_EQ(entries[0].version, 2);
    EXPECT_EQ(entries[0].date, QStringLiteral("01.02.2024"));
    EXPECT_EQ(entries[1].path, SetPath(QStringLiteral("notes.txt")));
    EXPECT_EQ(entries[1].name, QString());
    EXPECT_EQ(entries[1].category, QString());
    EXPECT_EQ(entries[1].version, 0);
    EXPECT_FALSE(entries[1].authentic);
    EXPECT_EQ(entries[1].date, QString());
    EXPECT_EQ(m_manager->GetCategoryList(), QStringList{"Virology"});
}

// A folder flooded with junk writes one line per unreadable file, not one per folder read, and
// one more line when a file changes.
TEST_F(ApsEditLoadTest, TenThousandJunkFilesAreLoggedOncePerChange)
{
    constexpr int kJunkFiles = 10000;
    for (int i = 0; i < kJunkFiles; ++i)
        ASSERT_TRUE(WriteAll(SetPath(QStringLiteral("junk%1.xml").arg(i, 5, 10, QLatin1Char('0'))), "junk"));
    OpenFolder();
    EXPECT_EQ(NewLogLines().size(), kJunkFiles);

    // A new set changes the folder: it is read again, the junk is not logged again.
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();
    WriteSet(QStringLiteral("APS_Good.xml"), StoredSet(QStringLiteral("Good")), 1);
    OpenFolder();
    EXPECT_TRUE(m_manager->GetNames().contains(QStringLiteral("Good")));
    EXPECT_TRUE(NewLogLines().isEmpty());

    ASSERT_TRUE(WriteAll(SetPath(QStringLiteral("junk00007.xml")), "other junk"));
    OpenFolder();
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Could not load assay ParameterSet from file "
                                         + SetPath(QStringLiteral("junk00007.xml")) + "\n"});
}

// Setting the folder again: a reload shows in the component's list, from which the test took
// the set "A" out beforehand.
struct SFolderCase
{
    const char* name;
    bool reloads;
};

class ApsEditFolderTest : public CApsEditFilesTest, public ::testing::WithParamInterface<SFolderCase>
{};

TEST_P(ApsEditFolderTest, SettingTheFolderAgainReloadsOnlyWhenItsFilesChanged)
{
    const QString name = QString::fromLatin1(GetParam().name);
    WriteSet(QStringLiteral("APS_A.xml"), StoredSet(QStringLiteral("A")));
    WriteSet(QStringLiteral("APS_B.xml"), StoredSet(QStringLiteral("B")));
    OpenFolder();
    CProcEvent removed;
    m_manager->remove(QStringLiteral("A"), removed);
    ASSERT_FALSE(m_manager->HasObject(QStringLiteral("A")));

    QString directory = SetDir();
    if (name == QLatin1String("file added")) {
        WriteSet(QStringLiteral("APS_C.xml"), StoredSet(QStringLiteral("C")));
    } else if (name == QLatin1String("file replaced by an older one")) {
        // Same name and size, an older time stamp.
        const QString path = SetPath(QStringLiteral("APS_B.xml"));
        const QDateTime older = QFileInfo(path).lastModified().addDays(-30);
        WriteSet(QStringLiteral("APS_B.xml.new"), StoredSet(QStringLiteral("B")));
        QFile replacement(path + QStringLiteral(".new"));
        ASSERT_TRUE(replacement.open(QIODevice::ReadWrite));
        ASSERT_TRUE(replacement.setFileTime(older, QFileDevice::FileModificationTime));
        replacement.close();
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
    } else if (name == QLatin1String("trailing separator")) {
        directory += QLatin1Char('/');
    }

    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager->SetAssayParameterSetDir(directory, events));

    EXPECT_EQ(m_manager->HasObject(QStringLiteral("A")), GetParam().reloads);
    EXPECT_TRUE(events.empty());
    // A second call sees no change.
    EXPECT_FALSE(m_manager->IsDirectoryChanged(directory));
}

INSTANTIATE_TEST_SUITE_P(Cases, ApsEditFolderTest,
                         ::testing::Values(SFolderCase{"unchanged", false}, SFolderCase{"file added", true},
                                           SFolderCase{"file replaced by an older one", true},
                                           SFolderCase{"trailing separator", true}));

TEST_F(ApsEditLoadTest, FolderSpelledInAnotherCaseIsAnotherFolder)
{
    WriteSet(QStringLiteral("APS_A.xml"), StoredSet(QStringLiteral("A")));
    OpenFolder();
    std::list<CProcEvent> events;

    EXPECT_FALSE(m_manager->SetAssayParameterSetDir(Root() + QStringLiteral("/SETS"), events));

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().GetCode(), DefinitionFileCodes::DirectoryMissing);
    EXPECT_TRUE(m_manager->SetAssayParameterSetDir(QString(), events));
}

TEST_F(ApsEditLoadTest, FailedLoadOfAFileThatTurnedUnreadableLeavesTheListAsTheFolderHasIt)
{
    WriteSet(QStringLiteral("APS_A.xml"), StoredSet(QStringLiteral("A")));
    WriteSet(QStringLiteral("APS_B.xml"), StoredSet(QStringLiteral("B")));
    OpenFolder();
    // The file changes after the folder was read, within moments and with the same size: its
    // signature no longer fits.
    QByteArray bytes = ReadAll(SetPath(QStringLiteral("APS_A.xml")));
    bytes.replace("Maker", "Other");
    ASSERT_TRUE(WriteAll(SetPath(QStringLiteral("APS_A.xml")), bytes));
    CProcEvent event;

    EXPECT_FALSE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_A.xml")), event));

    // The load read the folder first: the other set stays, the unreadable file is no set.
    EXPECT_TRUE(m_manager->HasObject(QStringLiteral("B")));
    EXPECT_EQ(m_manager->GetFileNameForObject(QStringLiteral("B")), QStringLiteral("APS_B.xml"));
    EXPECT_FALSE(m_manager->HasObject(QStringLiteral("A")));
    const QStringList lines = NewLogLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "ERROR APSEditor: Could not load assay ParameterSet from file "
                            + SetPath(QStringLiteral("APS_A.xml")) + "\n");
    EXPECT_EQ(lines[1],
              "ERROR APSEditor: Cannot load AssayParameterSet " + SetPath(QStringLiteral("APS_A.xml")) + "\n");
}
} // namespace

namespace
{
using namespace ApsEditFiles;

TEST_F(ApsEditLoadTest, PanelDiscardedAsIncompatibleStaysKnownByName)
{
    m_model.Definitions().Add(ApsTestSupport::Definition(QStringLiteral("Def2")));
    CAssayParameterSet first = StoredSet(QStringLiteral("First"));
    first.SetPanels({QStringLiteral("Mixed")});
    CAssayParameterSet second = StoredSet(QStringLiteral("Second"));
    second.SetAssayDefinitionName(QStringLiteral("Def2"));
    second.SetPanels({QStringLiteral("Mixed")});
    WriteSet(QStringLiteral("APS_First.xml"), first);
    WriteSet(QStringLiteral("APS_Second.xml"), second);

    OpenFolder();

    EXPECT_EQ(m_manager->GetDiscardedPanelNames(), QStringList{"Mixed"});
    EXPECT_TRUE(m_manager->GetPanelNames().contains(QStringLiteral("Mixed")));
    EXPECT_EQ(m_manager->GetAssayParameterSetsInPanel(QStringLiteral("Mixed")), QStringList());
}
// ---- Counts the definition does not allow ----

class ApsEditLoadCountsTest : public ApsEditLoadTest
{
protected:
    void SetUp() override
    {
        ApsEditLoadTest::SetUp();
        // "NoNtc": the definition "Def" without its no-template control.
        CAssayDefinition definition = ApsTestSupport::Definition(QStringLiteral("NoNtc"));
        auto& controls = definition.GetExternalControlList().m_controls;
        controls.erase(std::remove_if(controls.begin(), controls.end(),
                                      [](const CExternalControl& control) { return !control.m_bIsPositive; }),
                       controls.end());
        m_model.Definitions().Add(definition);
    }
    // A set as quick mode wrote it before: both no-template control counts 1, whatever the
    // definition holds.
    static CAssayParameterSet OldQuickSet(const QString& name, const QString& definition)
    {
        CAssayParameterSet set = StoredSet(name);
        set.SetAssayDefinitionName(definition);
        set.SetNTCReplicateCountWithIC(1);
        set.SetNTCReplicateCountWithoutIC(1);
        return set;
    }
};

TEST_F(ApsEditLoadCountsTest, AnOldQuickSetOpensWithTheCountsPutRightAndSaysSo)
{
    WriteSet(QStringLiteral("APS_Old_Quick.xml"), OldQuickSet(QStringLiteral("Old Quick"), QStringLiteral("NoNtc")));
    OpenFolder();
    const QByteArray before = ReadAll(SetPath(QStringLiteral("APS_Old_Quick.xml")));
    CProcEvent event;

    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Old_Quick.xml")), event))
        << qPrintable(event.GetLogText(false, 0));

    const CAssayParameterSetEDT& set = *m_manager->GetEditedAssayParameterSet();
    EXPECT_EQ(set.GetNTCReplicateCountWithIC(), 0u);
    EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), 0u);
    // Each count put right is named with the value it had, the one it has now and the finding
    // that a load refused it with before; the user reads the count by the label the pages show.
    const AcsEditor::FindingsList corrections = m_manager->GetLoadCorrections();
    ASSERT_EQ(corrections.size(), 2u);
    const struct
    {
        const CProcEvent& finding;
        const char* element;
        const char* label;
    } named[] = {
        {corrections.front(), "NTCReplicateCountWithIC", "Assay controls: Number of NTC with IC replicates"},
        {corrections.back(), "NTCReplicateCountWithoutIC", "Assay controls: Number of NTC without IC replicates"},
    };
    for (const auto& [finding, element, label] : named) {
        EXPECT_EQ(finding.GetCode(), ApsManagerCodes::CountPutRight);
        EXPECT_EQ(finding.GetType(), WARNING);
        EXPECT_EQ(finding.GetParameter(0).toString(), QLatin1String(label));
        EXPECT_EQ(finding.GetParameter(1).toUInt(), 1u);
        EXPECT_EQ(finding.GetParameter(2).toUInt(), 0u);
        EXPECT_EQ(finding.GetParameter(3).toString(), CProcEvent(ApsManagerCodes::NtcCountWithoutNtc, WARNING,
                                                                 QStringLiteral("Old Quick"), QLatin1String(label))
                                                          .GetMessageText(1));
        EXPECT_FALSE(finding.GetParameter(3).toString().contains(QLatin1String(element)));
    }
    // The file is left as it was; the set shows the corrections as a change to save.
    EXPECT_EQ(ReadAll(SetPath(QStringLiteral("APS_Old_Quick.xml"))), before);
    EXPECT_TRUE(m_manager->HasContentChanges());
    EXPECT_TRUE(m_manager->GetChangeDescription(false).contains(QStringLiteral("Without IC")))
        << qPrintable(m_manager->GetChangeDescription(false));
    const QStringList log = NewLogLines();
    ASSERT_EQ(log.size(), 1) << qPrintable(log.join(QString()));
    EXPECT_TRUE(log[0].contains(QStringLiteral("counts put right"))) << qPrintable(log[0]);

    // Saved, it opens as it is: nothing is put right any more.
    m_manager->SetAuthor(QStringLiteral("Tester"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << qPrintable(m_manager->GetSaveFailureText());
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Old_Quick.xml")), event));
    EXPECT_TRUE(m_manager->GetLoadCorrections().empty());
    EXPECT_FALSE(m_manager->HasContentChanges());
}

TEST_F(ApsEditLoadCountsTest, ACountWithInternalControlOfAMasterMixWithoutOneIsPutRight)
{
    // "Def" has a no-template control but no internal control: only the count without IC stays.
    WriteSet(QStringLiteral("APS_Old_Def.xml"), OldQuickSet(QStringLiteral("Old Def"), QStringLiteral("Def")));
    OpenFolder();
    CProcEvent event;

    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Old_Def.xml")), event))
        << qPrintable(event.GetLogText(false, 0));

    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetNTCReplicateCountWithIC(), 0u);
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetNTCReplicateCountWithoutIC(), 1u);
    const AcsEditor::FindingsList corrections = m_manager->GetLoadCorrections();
    ASSERT_EQ(corrections.size(), 1u);
    EXPECT_EQ(corrections.front().GetCode(), ApsManagerCodes::CountPutRight);
    EXPECT_EQ(corrections.front().GetParameter(0).toString(),
              QStringLiteral("Assay controls: Number of NTC with IC replicates"));
    EXPECT_EQ(corrections.front().GetParameter(3).toString(),
              CProcEvent(ApsManagerCodes::NtcWithIcCountWithoutIc, WARNING, QStringLiteral("Old Def"),
                         QStringLiteral("Assay controls: Number of NTC with IC replicates"))
                  .GetMessageText(1));
}

// A set of a definition without standards, controls or series ("Disc Screen" of the run data) as
// quick mode wrote it before: every count the save's check refuses is put right, the standards'
// count too, and what a save writes opens without a word.
TEST_F(ApsEditLoadCountsTest, EveryCountTheSaveRefusesIsPutRight)
{
    CAssayDefinition bare = ApsTestSupport::Definition(QStringLiteral("Bare"));
    bare.GetStandardList().m_standards.clear();
    bare.GetExternalControlList().m_controls.clear();
    m_model.Definitions().Add(bare);
    CAssayParameterSet old = OldQuickSet(QStringLiteral("Old Bare"), QStringLiteral("Bare"));
    old.ClearQuantificationStandards();
    old.ClearAssayControls();
    old.SetStandardReplicateCount(1);
    old.SetSampleReplicateCount(0);
    WriteSet(QStringLiteral("APS_Old_Bare.xml"), old);
    OpenFolder();
    CProcEvent event;

    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Old_Bare.xml")), event))
        << qPrintable(event.GetLogText(false, 0));

    const CAssayParameterSetEDT& set = *m_manager->GetEditedAssayParameterSet();
    EXPECT_EQ(set.GetStandardReplicateCount(), 0u);
    EXPECT_EQ(set.GetSampleReplicateCount(), 1u);
    EXPECT_EQ(set.GetNTCReplicateCountWithIC(), 0u);
    EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), 0u);
    QStringList named;
    for (const CProcEvent& correction : m_manager->GetLoadCorrections())
        named << QStringLiteral("%1 %2>%3")
                     .arg(correction.GetParameter(0).toString(), correction.GetParameter(1).toString(),
                          correction.GetParameter(2).toString());
    EXPECT_EQ(named,
              (QStringList{"Samples: Number of replicates 0>1", "Assay controls: Number of NTC with IC replicates 1>0",
                           "Assay controls: Number of NTC without IC replicates 1>0",
                           "Assay standards: Number of replicates 1>0"}))
        << qPrintable(named.join(QLatin1Char(',')));
    // Each is a change: the change description names them against the file.
    const QString changes = m_manager->GetChangeDescription(false);
    for (const char* label : {"Sample Replicate Count", "Standard Replicate Count", "With IC", "Without IC"})
        EXPECT_TRUE(changes.contains(QLatin1String(label))) << label << ": " << qPrintable(changes);

    m_manager->SetAuthor(QStringLiteral("Tester"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << qPrintable(m_manager->GetSaveFailureText());
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Old_Bare.xml")), event));
    EXPECT_TRUE(m_manager->GetLoadCorrections().empty());
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetStandardReplicateCount(), 0u);
}

TEST_F(ApsEditLoadCountsTest, ASetThatALoadWouldRefuseIsNotWritten)
{
    OpenFolder();
    CAssayParameterSetEDT& set = NewEditedSet(QStringLiteral("Refused"));
    set.SetAssayDefinitionName(QStringLiteral("NoNtc"));
    set.SetNTCReplicateCountWithoutIC(1);

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    // Nothing is left in the folder, and the reason is the load's.
    EXPECT_EQ(QDir(SetDir()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    EXPECT_TRUE(m_manager->GetSaveFailureText().contains(QStringLiteral("(320019)")))
        << qPrintable(m_manager->GetSaveFailureText());
    EXPECT_FALSE(set.IsStored());
}
} // namespace
