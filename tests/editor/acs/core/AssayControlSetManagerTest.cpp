// The assay control set manager over a real set folder: the summary of the folder (packages,
// known internal controls, records), the directory setting, loading with the signature check,
// the session's right on a loaded maker-standard set, and the name, file-name, protocol and
// internal control questions.

#include "AcsManagerFixture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/model/common/BoundedXmlFile.h"
#include "tests/support/FifoExchange.h"
#include "tests/support/HostileXml.h"
#include "tests/support/StandardErrorCapture.h"
#include "tests/support/TraceCapture.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace
{
using namespace AcsManagerTesting;

class AssayControlSetManagerTest : public CAcsManagerTest
{};

TEST_F(AssayControlSetManagerTest, FolderSummaryReadsEveryFileWithoutSignatureCheck)
{
    WriteSet(QStringLiteral("ACS_A.xml"), SSetFile(QStringLiteral("A"), 2).WithCategory(QStringLiteral("Viral")));
    // Unsigned and tampered files count in the summary; only opening them checks.
    WriteSet(QStringLiteral("ACS_B.xml"), SSetFile(QStringLiteral("B")).WithCategory(QStringLiteral("Bacteria")),
             false);
    ASSERT_TRUE(WriteAll(AcsPath(QStringLiteral("broken.xml")), "<AssayControlSet"));
    // A link is not read: it is named once, saying what it is.
    ASSERT_TRUE(QFile::link(AcsPath(QStringLiteral("ACS_A.xml")), AcsPath(QStringLiteral("link.xml"))));
    MarkLog();

    OpenFolder();

    const QList<AcsEditor::ExistingACSInfo> infos = m_manager->GetExistingACSInfo();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos[0].filePath, AcsPath(QStringLiteral("ACS_A.xml")));
    EXPECT_EQ(infos[0].acsName, QStringLiteral("A"));
    EXPECT_EQ(infos[0].version, 2);
    EXPECT_EQ(infos[0].date, QStringLiteral("01.02.2024"));
    EXPECT_EQ(infos[0].category, QStringLiteral("Viral"));
    EXPECT_EQ(infos[1].acsName, QStringLiteral("B"));
    EXPECT_EQ(m_manager->GetCategoryList(), (QStringList{"Bacteria", "Viral"}));
    // The unreadable file is logged once for the manager's lifetime, not again on the next scans.
    const QStringList once{"ERROR ACSEditor: Could not load assay control set from file "
                               + AcsPath(QStringLiteral("broken.xml")) + "\n",
                           "ERROR ACSEditor: Could not load assay control set from file "
                               + AcsPath(QStringLiteral("link.xml")) + ": it is a symbolic link, which is not read\n"};
    EXPECT_EQ(NewLogLines(), once);
    m_manager->LoadExistingACSInfo();
    EXPECT_EQ(NewLogLines(), once);
}

// Another account exchanges its set in a shared set folder with its FIFO again and again while the
// folder's summary is read 1,000 times: the FIFO is named once in the editor log, saying what it
// is, and the set is never logged as unreadable.
TEST_F(AssayControlSetManagerTest, AFifoExchangedForASetDuring1000ReadingsIsNamedOnce)
{
    WriteSet(QStringLiteral("ACS_A.xml"), SSetFile(QStringLiteral("A")));
    WriteSet(QStringLiteral("ACS_B.xml"), SSetFile(QStringLiteral("B")));
    OpenFolder();
    MarkLog();
    CFifoExchange other(AcsDir(), QStringLiteral("ACS_B.xml"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());

    int withoutB = 0;
    for (int reading = 0; reading < 1000; ++reading) {
        const QList<AcsEditor::ExistingACSInfo> infos = m_manager->GetExistingACSInfo();
        if (infos.size() < 2)
            ++withoutB;
    }
    other.Stop();

    ASSERT_GT(withoutB, 0) << "the FIFO was never met";
    EXPECT_EQ(NewLogLines(),
              QStringList{"ERROR ACSEditor: Could not load assay control set from file "
                          + AcsPath(QStringLiteral("ACS_B.xml")) + ": it is a FIFO, which is not read\n"});
    EXPECT_EQ(m_manager->GetExistingACSInfo().size(), 2);
}

// A folder flooded with junk writes one line per unreadable file, not one per folder read, and
// one more line when a file changes.
TEST_F(AssayControlSetManagerTest, TenThousandJunkFilesAreLoggedOncePerChange)
{
    constexpr int kJunkFiles = 10000;
    for (int i = 0; i < kJunkFiles; ++i)
        ASSERT_TRUE(WriteAll(AcsPath(QStringLiteral("junk%1.xml").arg(i, 5, 10, QLatin1Char('0'))), "junk"));
    WriteSet(QStringLiteral("ACS_A.xml"), SSetFile(QStringLiteral("A")));

    OpenFolder();
    EXPECT_EQ(NewLogLines().size(), kJunkFiles);
    EXPECT_EQ(m_manager->GetExistingACSInfo().size(), 1);

    MarkLog();
    m_manager->LoadExistingACSInfo();
    m_manager->LoadExistingACSInfo();
    EXPECT_TRUE(NewLogLines().isEmpty());

    ASSERT_TRUE(WriteAll(AcsPath(QStringLiteral("junk00007.xml")), "other junk"));
    m_manager->LoadExistingACSInfo();
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR ACSEditor: Could not load assay control set from file "
                                         + AcsPath(QStringLiteral("junk00007.xml")) + "\n"});
}

// The work flow's folders with documents that cost a parser far more than their size suggests (one
// element with tens or hundreds of thousands of attributes, millions of sibling elements, namespaces
// declared over many levels, markup hidden in UTF-7, a text entity referenced many times), each
// shape at two sizes: each is refused after one look at its text and logged once, nothing is thrown,
// and the readable sets and protocols are listed.
TEST_F(AssayControlSetManagerTest, FilesOfTooManyAttributesOrElementsAreLeftOutQuickly)
{
    const QString scripts = m_root.filePath(QStringLiteral("scripts/"));
    // By file name: each shape as a set and as a protocol.
    struct SHostile
    {
        QByteArray name;
        QByteArray set;
        QByteArray protocol;
    };
    std::vector<SHostile> hostile{
        {"long.xml", HostileXml::Siblings("AssayControlSet", 3000000), HostileXml::Siblings("BioScript", 3000000)},
        {"wide.xml", HostileXml::WideElement("AssayControlSet", 40000), HostileXml::WideElement("BioScript", 40000)},
        {"wider.xml", HostileXml::WideElement("AssayControlSet", 200000), HostileXml::WideElement("BioScript", 200000)},
    };
    const auto sets = HostileXml::ReaderWorkShapes("AssayControlSet");
    const auto protocols = HostileXml::ReaderWorkShapes("BioScript");
    for (std::size_t i = 0; i < sets.size(); ++i)
        hostile.push_back({sets[i].first, sets[i].second, protocols[i].second});
    std::sort(hostile.begin(), hostile.end(), [](const SHostile& a, const SHostile& b) { return a.name < b.name; });
    QStringList expected;
    for (const auto& file : hostile) {
        ASSERT_TRUE(WriteAll(AcsPath(QLatin1String(file.name)), file.set));
        ASSERT_TRUE(WriteAll(scripts + QLatin1String(file.name), file.protocol));
        expected << "ERROR ACSEditor: Could not load assay control set from file " + AcsPath(QLatin1String(file.name))
                        + "\n";
    }
    // The protocol catalogue's lines name the bound.
    for (const auto& file : hostile) {
        QString text;
        QString why;
        EXPECT_FALSE(DecodeBoundedXml(file.protocol, text, {}, &why));
        expected << "ERROR ACSEditor: Could not load script set from file " + QLatin1String(file.name) + ": " + why
                        + "\n";
    }
    WriteSet(QStringLiteral("ACS_A.xml"), SSetFile(QStringLiteral("A")));
    MarkLog();

    QElapsedTimer timer;
    timer.start();
    EXPECT_NO_THROW(OpenFolder());
    EXPECT_NO_THROW(m_manager->GetBioScriptManager().Rescan());
    // Before, one wide file held the reading for half a minute, the wider one for more than ten.
    EXPECT_LT(timer.elapsed(), 20000);

    ASSERT_EQ(m_manager->GetExistingACSInfo().size(), 1);
    EXPECT_EQ(m_manager->GetExistingACSInfo()[0].acsName, QStringLiteral("A"));
    EXPECT_EQ(m_manager->GetScriptNames(), (QStringList{"Plain_Protocol", "Viral_Protocol"}));
    EXPECT_EQ(NewLogLines(), expected);
}

// Sets whose document type gives very many names in one declaration (one enumeration, one
// NOTATION type, one content model of 20,000, 40,000 and 209,000 names; before, the largest
// enumeration held the folder's opening for minutes) or holds 10,000 declarations of about 100
// bytes, or gives 128 defaults to an element that occurs 7,800 times: each is left out and logged once, the reader traces the bound it passes, the readable set
// is listed, and nothing libxml2 says reaches standard error.
TEST_F(AssayControlSetManagerTest, SetsOfManyDeclaredNamesAreLeftOutWithTheBound)
{
    WriteSet(QStringLiteral("ACS_A.xml"), SSetFile(QStringLiteral("A")));
    auto hostile = HostileXml::DeclaredNameShapes(ReadAll(AcsPath(QStringLiteral("ACS_A.xml"))));
    std::sort(hostile.begin(), hostile.end());
    QStringList expected;
    std::map<QString, int> refusals;
    for (const auto& [name, text] : hostile) {
        ASSERT_TRUE(WriteAll(AcsPath(QLatin1String(name)), text));
        expected << "ERROR ACSEditor: Could not load assay control set from file " + AcsPath(QLatin1String(name))
                        + "\n";
        ++refusals[QStringLiteral("document out of bounds: ") + QLatin1String(HostileXml::DeclaredNamesBound(name))];
    }
    MarkLog();
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    CStandardErrorCapture standardError;
    ASSERT_TRUE(standardError.IsCapturing());
    EXPECT_NO_THROW(OpenFolder());
    standardError.Stop();

    EXPECT_EQ(standardError.Text().toStdString(), "");
    ASSERT_EQ(m_manager->GetExistingACSInfo().size(), 1);
    EXPECT_EQ(m_manager->GetExistingACSInfo()[0].acsName, QStringLiteral("A"));
    EXPECT_EQ(NewLogLines(), expected);
    for (const auto& [refusal, count] : refusals)
        EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), refusal), count) << refusal.toStdString();
}

// Sets under the document types people write (22, 100 and 500 element declarations, enumerations
// of 100 and 1,000 tokens, 100 notations, a choice of 128 names) are listed, each under its name.
TEST_F(AssayControlSetManagerTest, SetsOfTheDocumentTypesPeopleWriteAreListed)
{
    WriteSet(QStringLiteral("ACS_0.xml"), SSetFile(QStringLiteral("S0")));
    const std::size_t count = HostileXml::SmallDocumentTypes(ReadAll(AcsPath(QStringLiteral("ACS_0.xml")))).size();
    QStringList names;
    for (std::size_t i = 0; i < count; ++i) {
        const QString set = QStringLiteral("S%1").arg(i);
        WriteSet(QStringLiteral("ACS_%1.xml").arg(i), SSetFile(set));
        const auto [name,
                    text] = HostileXml::SmallDocumentTypes(ReadAll(AcsPath(QStringLiteral("ACS_%1.xml").arg(i))))[i];
        ASSERT_TRUE(QFile::remove(AcsPath(QStringLiteral("ACS_%1.xml").arg(i))));
        ASSERT_TRUE(WriteAll(AcsPath(QLatin1String(name)), text));
        names << set;
    }
    OpenFolder();
    QStringList listed;
    for (const auto& info : m_manager->GetExistingACSInfo())
        listed << info.acsName;
    listed.sort();
    names.sort();
    EXPECT_EQ(listed, names);
}

TEST_F(AssayControlSetManagerTest, PackagesThatDifferInCaseLeaveTheOneReadLast)
{
    WriteSet(QStringLiteral("a.xml"), SSetFile(QStringLiteral("A")).WithCategory(QStringLiteral("Viral")));
    WriteSet(QStringLiteral("B.xml"), SSetFile(QStringLiteral("B")).WithCategory(QStringLiteral("viral")));
    WriteSet(QStringLiteral("c.xml"), SSetFile(QStringLiteral("C")).WithCategory(QStringLiteral("Bacteria")));
    WriteSet(QStringLiteral("D.xml"), SSetFile(QStringLiteral("D")).WithCategory(QStringLiteral("Viral")));
    WriteSet(QStringLiteral("e.xml"), SSetFile(QStringLiteral("E")));

    OpenFolder();

    // "Viral" (a), "viral" (B), "Viral" again is already present (D): "viral" was read last.
    EXPECT_EQ(m_manager->GetCategoryList(), (QStringList{"Bacteria", "viral"}));
    m_manager->GetAssayControlSetEDT()->SetProcessCategory(QStringLiteral("viral"));
    EXPECT_EQ(m_manager->GetCategoryIndex(), 1);
    m_manager->GetAssayControlSetEDT()->SetProcessCategory(QStringLiteral("Viral"));
    EXPECT_EQ(m_manager->GetCategoryIndex(), -1);
    EXPECT_EQ(m_manager->GetProcessKind(), 0);
}

TEST_F(AssayControlSetManagerTest, KnownInternalControlsAreTheDistinctNamedPairsInFileOrder)
{
    WriteSet(QStringLiteral("1.xml"),
             SSetFile(QStringLiteral("S1")).WithIC(IC(QStringLiteral("IC1"), QStringLiteral("ID1"))));
    WriteSet(QStringLiteral("2.xml"), SSetFile(QStringLiteral("S2")).WithIC(IC(QString(), QStringLiteral("ID9"))));
    WriteSet(QStringLiteral("3.xml"),
             SSetFile(QStringLiteral("S3")).WithIC(IC(QStringLiteral("IC1"), QStringLiteral("ID1"))));
    WriteSet(QStringLiteral("4.xml"),
             SSetFile(QStringLiteral("S4")).WithIC(IC(QStringLiteral("IC2"), QStringLiteral("ID2"))));
    WriteSet(QStringLiteral("5.xml"), SSetFile(QStringLiteral("S5")).WithIC(IC(QStringLiteral("IC3"), QString())));

    OpenFolder();

    EXPECT_EQ(m_manager->GetKnownICNames(), (QStringList{"IC1", "IC2", "IC3"}));
    const struct
    {
        int n;
        const char* id;
    } positions[] = {{-1, ""}, {0, ""}, {1, "ID1"}, {2, "ID2"}, {3, ""}, {4, ""}};
    for (const auto& p : positions)
        EXPECT_EQ(m_manager->GetKnownICIDAt(p.n), QLatin1String(p.id)) << p.n;
    EXPECT_TRUE(m_manager->IsICIDInUse(QStringLiteral("ID2")));
    EXPECT_FALSE(m_manager->IsICIDInUse(QStringLiteral("ID9")));
    EXPECT_FALSE(m_manager->IsICIDInUse(QString()));
    EXPECT_TRUE(m_manager->IsICNameInUse(QStringLiteral("IC3")));
    EXPECT_FALSE(m_manager->IsICNameInUse(QStringLiteral("IC9")));

    const struct
    {
        const char* name;
        const char* id;
        bool valid;
    } combinations[] = {
        {"IC1", "ID1", true}, {"IC1", "ID2", false}, {"IC9", "ID1", false}, {"IC9", "ID9", true},
        {"IC1", "", true},    {"IC3", "ID3", false}, {"", "ID2", false},
    };
    for (const auto& c : combinations) {
        EXPECT_EQ(m_manager->IsInternalControlCombinationValid(IC(QLatin1String(c.name), QLatin1String(c.id))), c.valid)
            << c.name << " " << c.id;
    }

    m_manager->NewAssayControlSet()->GetAssayControlSet().SetInternalControl(
        IC(QStringLiteral("IC2"), QStringLiteral("ID2")));
    EXPECT_EQ(m_manager->IndexOfInternalControl(), 1);
}

TEST_F(AssayControlSetManagerTest, DirectoriesAreComparedLetterForLetter)
{
    OpenFolder();
    EXPECT_FALSE(m_manager->SetAssayControlSetDirectory(AcsDir()));
    EXPECT_FALSE(m_manager->SetAssayControlSetDirectory(QString()));
    EXPECT_EQ(m_manager->GetBackupDirectory(), BackupDir());

    // Another letter case is another directory: taken and read (here: it does not exist).
    WriteSet(QStringLiteral("ACS_A.xml"), SSetFile(QStringLiteral("A")));
    const QString otherCase = Root() + QStringLiteral("/ACS");
    EXPECT_TRUE(m_manager->SetAssayControlSetDirectory(otherCase));
    EXPECT_EQ(m_manager->GetBackupDirectory(), otherCase + QStringLiteral("_backup"));
    EXPECT_TRUE(m_manager->GetExistingACSInfo().isEmpty());
    EXPECT_TRUE(m_manager->SetAssayControlSetDirectory(AcsDir()));
    EXPECT_EQ(m_manager->GetExistingACSInfo().size(), 1);
}

TEST_F(AssayControlSetManagerTest, OnlyFilesWithAValidSignatureAreOpened)
{
    WriteSet(QStringLiteral("good.xml"), SSetFile(QStringLiteral("Good"), 3));
    WriteSet(QStringLiteral("unsigned.xml"), SSetFile(QStringLiteral("Unsigned")), false);
    WriteSet(QStringLiteral("tampered.xml"), SSetFile(QStringLiteral("Tampered")));
    QByteArray tampered = ReadAll(AcsPath(QStringLiteral("tampered.xml")));
    tampered.replace("Tampered", "Tempered");
    ASSERT_TRUE(WriteAll(AcsPath(QStringLiteral("tampered.xml")), tampered));
    OpenFolder();

    EXPECT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("good.xml"))));
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName(),
              QStringLiteral("Good"));
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetVersion(), 3);
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetFileName(), QStringLiteral("good.xml"));

    // Each refusal says why: no signature, a signature that does not hold, no file.
    const std::pair<const char*, int> refused[] = {{"unsigned.xml", 250000},
                                                   {"tampered.xml", 250001},
                                                   {"missing.xml", 240000}};
    for (const auto& [name, code] : refused) {
        MarkLog();
        const QString path = AcsPath(QLatin1String(name));
        CProcEvent event;
        EXPECT_FALSE(m_manager->LoadAssayControlSet(path, event)) << name;
        EXPECT_EQ(event.GetCode(), code) << name;
        // Nothing of the file was taken: the edited set is the new one of the load.
        EXPECT_FALSE(m_manager->GetAssayControlSetEDT()->IsLoaded()) << name;
        EXPECT_TRUE(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName().isEmpty());
        EXPECT_EQ(NewLogLines(),
                  QStringList{"ERROR ACSEditor: Could not load AssayControlSet from File " + path + "\n"});
    }
}

// One rule with the parameter sets: a set opened unchanged has nothing unsaved, also when the
// load emptied its author; each value a save writes is a change once it differs.
TEST_F(AssayControlSetManagerTest, ASetOpenedUnchangedHasNothingUnsaved)
{
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 2).Authentic());
    OpenFolder();
    Login(QStringLiteral("admin"));
    const struct
    {
        const char* what;
        std::function<void(CAssayControlSetEDT&)> change;
        bool unsaved;
    } cases[] = {
        {"nothing", [](CAssayControlSetEDT&) {}, false},
        {"the stored author typed again", [](CAssayControlSetEDT& e) { e.SetAuthor(QStringLiteral("Maker")); }, false},
        {"another author", [](CAssayControlSetEDT& e) { e.SetAuthor(QStringLiteral("Tester")); }, true},
        {"a comment", [](CAssayControlSetEDT& e) { e.SetComment(QStringLiteral("Next")); }, true},
        {"the independent run",
         [](CAssayControlSetEDT& e) {
             CAssayControlSet& set = e.GetAssayControlSet();
             set.SetIndependentRunAllowed(!set.IsIndependentRunAllowed());
         },
         true},
        {"the file name", [](CAssayControlSetEDT& e) { e.SetFileName(QStringLiteral("ACS_Other.xml")); }, true},
        {"the elution volume",
         [](CAssayControlSetEDT& e) { e.SetElutionVolume(e.GetAssayControlSet().GetEluateVolume() + 10.0); }, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
        CAssayControlSetEDT& edited = *m_manager->GetAssayControlSetEDT();
        ASSERT_EQ(edited.GetAuthor(), QString());
        c.change(edited);
        EXPECT_EQ(edited.HasUnsavedChanges(), c.unsaved) << c.what;
    }
}

TEST_F(AssayControlSetManagerTest, MakerStandardSetOpenedWithoutTheRightBecomesAnEditableCopy)
{
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 2).Authentic());
    WriteSet(QStringLiteral("ACS_Own.xml"), SSetFile(QStringLiteral("Own"), 2));
    OpenFolder();
    struct Case
    {
        const char* user;
        const char* file;
        bool authentic; // of the edited set after the load
        const char* author;
        int checkName; // while the name is unchanged
    };
    const Case cases[] = {
        {"operator", "ACS_Kit.xml", false, "", 6},
        {"admin", "ACS_Kit.xml", true, "", 0},
        {"operator", "ACS_Own.xml", false, "Maker", 0},
        {"admin", "ACS_Own.xml", true, "Maker", 0},
    };
    for (const Case& c : cases) {
        Login(QLatin1String(c.user));
        ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QLatin1String(c.file))));
        CAssayControlSetEDT* edited = m_manager->GetAssayControlSetEDT();
        EXPECT_EQ(edited->GetAssayControlSet().IsAuthentic(), c.authentic) << c.user << c.file;
        EXPECT_EQ(edited->GetAuthor(), QLatin1String(c.author)) << c.user << c.file;
        EXPECT_EQ(m_manager->CheckName(), c.checkName) << c.user << c.file;
        EXPECT_EQ(m_manager->HasSavePermission(), c.checkName == 0) << c.user << c.file;
    }

    // Under another name the operator's set is a copy that may be saved.
    Login(QStringLiteral("operator"));
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    CAssayControlSetEDT* edited = m_manager->GetAssayControlSetEDT();
    edited->SetNameAndFileName(QStringLiteral("Kit copy"), QString());
    EXPECT_TRUE(edited->IsCopy());
    EXPECT_EQ(edited->GetNewVersion(), 1);
    EXPECT_EQ(m_manager->CheckName(), 0);
    EXPECT_TRUE(m_manager->IsNameValid());
    // The name of another set is in use.
    edited->SetNameAndFileName(QStringLiteral("Own"), QString());
    EXPECT_EQ(m_manager->CheckName(), 7);
}

TEST_F(AssayControlSetManagerTest, NameIsJudgedTrimmed)
{
    OpenFolder();
    CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {{"", false},
                 {"   ", false},
                 {"Kit", true},
                 {" Kit ", true},
                 {"K\xc3\xbc"
                  "t",
                  false}};
    for (const auto& c : cases) {
        edited->GetAssayControlSet().SetAssayControlSetName(QString::fromUtf8(c.name));
        EXPECT_EQ(m_manager->IsNameValid(), c.valid) << c.name;
    }
}

TEST_F(AssayControlSetManagerTest, FileNameIsUsableWhenFreeOrAnOlderVersionOfTheSameSet)
{
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 2));
    WriteSet(QStringLiteral("ACS_Other.xml"), SSetFile(QStringLiteral("Other")));
    ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/nowhere.xml"), AcsPath(QStringLiteral("ACS_Link.xml"))));
    OpenFolder();
    CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
    edited->GetAssayControlSet().SetAssayControlSetName(QStringLiteral("Kit"));
    const struct
    {
        const char* fileName;
        bool valid; // the pattern of the edited set
        bool usable;
    } cases[] = {
        {"ACS_New.xml", true, true},      // nothing has the name
        {"ACS_Kit.xml", true, false},     // version 2 of Kit: a new set would get version 1
        {"ACS_Other.xml", true, false},   // another set
        {"ACS_Link.xml", true, false},    // a dangling link counts as taken
        {"../ACS_New.xml", false, false}, // not the pattern
        {"ACS New.xml", false, false},    // a blank
    };
    for (const auto& c : cases) {
        edited->SetFileName(QLatin1String(c.fileName));
        EXPECT_EQ(edited->IsFileNameValid(), c.valid) << c.fileName;
        EXPECT_EQ(m_manager->IsFileNameUsable(), c.usable) << c.fileName;
        EXPECT_EQ(m_manager->HasUsableFileName(), c.usable ? 1 : 0) << c.fileName;
    }

    // Opened, version 2 of Kit is an older version of the set that the next save writes.
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    EXPECT_TRUE(m_manager->IsOlderVersionOfSameACS(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    EXPECT_TRUE(m_manager->IsFileNameUsable());
    EXPECT_FALSE(m_manager->IsOlderVersionOfSameACS(AcsPath(QStringLiteral("ACS_Other.xml"))));
    EXPECT_FALSE(m_manager->IsOlderVersionOfSameACS(AcsPath(QStringLiteral("ACS_None.xml"))));
}

TEST_F(AssayControlSetManagerTest, HigherVersionsOfTheSameSetAreFound)
{
    WriteSet(QStringLiteral("ACS_Kit_2.xml"), SSetFile(QStringLiteral("Kit"), 2));
    WriteSet(QStringLiteral("ACS_Kit_5.xml"), SSetFile(QStringLiteral("Kit"), 5));
    WriteSet(QStringLiteral("ACS_Other.xml"), SSetFile(QStringLiteral("Other"), 9));
    OpenFolder();

    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit_2.xml"))));
    EXPECT_EQ(m_manager->GetHighestACSVersionNumber(), 5);
    EXPECT_TRUE(m_manager->IsHigherVersionAvailable());
    QList<AcsEditor::ExistingACSInfo> kits;
    m_manager->GetExistingACSInfoForName(kits);
    EXPECT_EQ(kits.size(), 2);
    m_manager->SetHighestACSVersionNumber();
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetNewVersion(), 6);

    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit_5.xml"))));
    EXPECT_FALSE(m_manager->IsHigherVersionAvailable());
}

TEST_F(AssayControlSetManagerTest, ProtocolQuestionsAreAnsweredByTheCatalogue)
{
    OpenFolder();
    CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
    EXPECT_EQ(m_manager->GetScriptNames(), (QStringList{"Plain_Protocol", "Viral_Protocol"}));
    EXPECT_EQ(m_manager->GetScriptICFlags(), (QList<bool>{false, true}));

    m_manager->SetProtocol(QStringLiteral("Viral_Protocol"));
    EXPECT_EQ(edited->GetAssayControlSet().GetScriptName(), QStringLiteral("Viral_Protocol"));
    EXPECT_EQ(edited->GetAssayControlSet().GetRequiredScriptVersion(), 2);
    EXPECT_TRUE(edited->GetProtocolHasInternalControl());
    EXPECT_TRUE(m_manager->ProtocolHasInternalControl());
    EXPECT_EQ(m_manager->IndexOfScriptName(), 1);
    EXPECT_EQ(m_manager->GetElutionVolumes(), (QStringList{"50", "100"}));
    edited->SetElutionVolume(100.0);
    EXPECT_EQ(m_manager->IndexOfElutionVolume(), 1);
    edited->SetElutionVolume(60.0);
    EXPECT_EQ(m_manager->IndexOfElutionVolume(), -1);

    // An unknown protocol is not cleared by an empty selection.
    edited->GetAssayControlSet().SetScriptName(QStringLiteral("Gone"));
    EXPECT_TRUE(m_manager->IsScriptNameUnknown());
    EXPECT_EQ(m_manager->IndexOfScriptName(), -1);
    m_manager->SetProtocol(QString());
    EXPECT_EQ(edited->GetAssayControlSet().GetScriptName(), QStringLiteral("Gone"));
    m_manager->SetProtocol(QStringLiteral("Plain_Protocol"));
    EXPECT_FALSE(m_manager->ProtocolHasInternalControl());
    EXPECT_FALSE(m_manager->IsScriptNameUnknown());
}

TEST_F(AssayControlSetManagerTest, SessionGivesAuthorAndRight)
{
    Login(QStringLiteral("operator"));
    CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
    EXPECT_EQ(edited->GetAuthor(), QStringLiteral("operator"));
    EXPECT_FALSE(edited->GetAssayControlSet().IsAuthentic());
    EXPECT_TRUE(m_manager->IsAuthorValid());

    Login(QStringLiteral("admin"));
    EXPECT_EQ(edited->GetAuthor(), QStringLiteral("admin"));
    EXPECT_TRUE(edited->GetAssayControlSet().IsAuthentic());

    m_manager->UpdateSessionInfo(nullptr);
    EXPECT_FALSE(m_manager->IsAuthorValid());
    EXPECT_FALSE(edited->GetAssayControlSet().IsAuthentic());
    EXPECT_EQ(m_manager->GetProcess(), edited);
}
} // namespace
