/*
 * Tests the component that reads a folder of assay parameter set files and answers questions about
 * lists, panels, categories, UIDs and compatibility. Each test writes its sets as files, calls
 * Init to read them and then questions the manager, while a fake definition manager in the
 * process-wide registry decides which definitions exist and fit together. A file written after
 * Init is seen only once a notification or a reload makes the manager read again. The later tests
 * cover that path, an empty registry slot, a set added in memory only, and remote calls that
 * arrive during reloads.
 */
#include "ApsTestSupport.h"
#include "tests/editor/model/documents/DocumentFiles.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/aps/ApsManagerCodes.h"
#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "editor/managers/files/DefinitionFileCodes.h"

#include "core/broker/CInetAddress.h"
#include "core/broker/CKey.h"
#include "core/broker/CRequest.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "platform/process/CMiddlewareSettings.h"
#include "services/orb/COrb.h"
#include "services/registry/CComponentService.h"

#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <thread>
#include <vector>

namespace ApsManagerTests
{
using namespace AcsEditor;
using namespace ApsTestSupport;

// Gives the set an eluate pattern size of 1 instead of 0. The replicate test below depends on
// this: with a pattern, unset counts default to 0, without one to 1.
void ApplyTestPattern(CAssayParameterSet& set)
{
    CPatternParameters pattern;
    pattern.SetEluatePatternSize(1);
    set.SetPatternParameters(pattern);
}

// The component over a folder of signed sets written by the test, with the test's assay
// definitions D1, D2 (compatible with D1) and D3 (compatible with none), and the fixture catalog.
class AssayParameterSetManager : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the tests share one loaded catalog.
    static void SetUpTestSuite() { LoadFixtureCatalog(QStringLiteral("aps-manager")); }

    // Prepares definitions and folder but reads nothing through Init; each test does that itself
    // after writing its files.
    void SetUp() override
    {
        ASSERT_TRUE(m_files.IsReady());
        m_files.UseSignatures(true);
        for (const char* name : {"D1", "D2", "D3"})
            m_definitions.Add(Definition(QLatin1String(name)));
        m_definitions.SetCompatible(QStringLiteral("D1"), QStringLiteral("D2"));
        // The registry gets a plain pointer to a member of this fixture, so TearDown has to take
        // it out again before the member is destroyed.
        CComponentService::Instance().SetAssayDefinitionManager(&m_definitions);
        m_manager.SetDirectory(m_files.Path(QString()));
    }
    void TearDown() override
    {
        CComponentService::Instance().SetAssayDefinitionManager(nullptr);
        m_files.UseSignatures(false);
    }

    // The file name comes from the set name: set "B" lands in APS_B.xml, the name the notification
    // test passes later. A failing ASSERT_TRUE leaves only this helper, so the calling test goes
    // on without the file.
    void Write(CAssayParameterSet set)
    {
        ASSERT_TRUE(m_files.Write(QStringLiteral("APS_") + set.GetAssayParameterSetName() + QStringLiteral(".xml"),
                                  "AssayParameterSet", &set));
    }
    // Works on its own copy and returns it, so calls can be nested inside Write. Without a
    // category argument the set gets a null string as its category.
    static CAssayParameterSet InPanels(CAssayParameterSet set, const QStringList& panels,
                                       const QString& category = QString())
    {
        set.SetPanels(panels);
        set.SetGUICategory(category);
        return set;
    }

    // Sets over the three definitions:
    //   A (D1), B (D2), C (D3): panel P holds A and B; panel Q holds A and C (incompatible)
    //   E (D1) belongs to the assay control set "ACS1"
    //   S (D1) lists its own name as a panel, and P
    //   X (unknown definition) is refused
    void WriteFolder()
    {
        Write(InPanels(Set(QStringLiteral("A"), QStringLiteral("D1")), {QStringLiteral("P"), QStringLiteral("Q")},
                       QStringLiteral("Cat1")));
        Write(InPanels(Set(QStringLiteral("B"), QStringLiteral("D2")), {QStringLiteral("P")}, QStringLiteral("Cat1")));
        Write(InPanels(Set(QStringLiteral("C"), QStringLiteral("D3")), {QStringLiteral("Q")}, QStringLiteral("Cat2")));
        // E is in no panel. Its assay control set name keeps it out of the filtered list unless
        // that list is asked for in assay control set mode.
        CAssayParameterSet e = Set(QStringLiteral("E"), QStringLiteral("D1"));
        e.SetAssayControlSetName(QStringLiteral("ACS1"));
        Write(e);
        Write(InPanels(Set(QStringLiteral("S"), QStringLiteral("D1")), {QStringLiteral("S"), QStringLiteral("P")}));
        Write(Set(QStringLiteral("X"), QStringLiteral("Missing")));
    }

    CDocumentFiles m_files;
    CFakeAssayDefinitionManager m_definitions;
    CAssayParameterSetManager m_manager;
};

TEST_F(AssayParameterSetManager, ListsPanelsAndLookups)
{
    WriteFolder();
    // Init succeeds although X is refused: a bad file costs its own entry, and the other five sets
    // are listed.
    ASSERT_TRUE(m_manager.Init());
    EXPECT_EQ(m_manager.GetAssayParameterSetList(), (QStringList{"A", "B", "C", "E", "S"}));

    // Q is incompatible with itself; S is no member of the panel S.
    EXPECT_EQ(m_manager.GetPanelNames(), QStringList{"P"});
    EXPECT_EQ(m_manager.GetDiscardedPanelNames(), QStringList{"Q"});
    EXPECT_EQ(m_manager.GetAssayParameterSetsInPanel(QStringLiteral("P")), (QStringList{"A", "B", "S"}));
    // A discarded panel answers with an empty list even though A and C both name it.
    EXPECT_EQ(m_manager.GetAssayParameterSetsInPanel(QStringLiteral("Q")), QStringList());
    EXPECT_EQ(m_manager.GetAssayParameterSetsInPanel(QStringLiteral("S")), QStringList());
    // C uses D3, which fits neither D1 nor D2, so P is not offered. E uses D1, which fits A and S
    // (D1) and B (D2), so P is.
    EXPECT_EQ(m_manager.GetCompatiblePanelNames({QStringLiteral("C")}), QStringList());
    EXPECT_EQ(m_manager.GetCompatiblePanelNames({QStringLiteral("E")}), QStringList{"P"});
    // With all the members of P passed as the second argument, P is no longer offered, although E
    // still fits them.
    EXPECT_EQ(m_manager.GetCompatiblePanelNames({QStringLiteral("E")}, {"A", "B", "S"}), QStringList());

    // One question to the filtered list. The result leaves out the selected sets themselves and
    // those incompatible with them, and the mode chooses between sets without and with an assay
    // control set name. For {"A"} and false, C drops out because D3 does not fit D1, and E because
    // it has "ACS1", which leaves B and S.
    struct Filter
    {
        QStringList selected;
        bool assayControlSetMode;
        QStringList expected;
    };
    const Filter filters[] = {
        {{}, false, {"A", "B", "C", "S"}},
        {{"A"}, false, {"B", "S"}},
        {{"A", "C"}, false, {}},
        {{"A"}, true, {"E"}},
        {{"C"}, true, {}},
    };
    for (const Filter& f : filters) {
        SCOPED_TRACE(qPrintable(f.selected.join(',') + (f.assayControlSetMode ? " acs" : "")));
        EXPECT_EQ(m_manager.GetAssayParameterSetListFiltered(f.selected, f.assayControlSetMode), f.expected);
    }

    // A repeated name does not spoil the answer, and an empty list counts as compatible. One
    // misfit is enough for false: C does not go with A or B.
    EXPECT_TRUE(m_manager.AreAssayParameterSetsCompatible({"A", "A", "B"}));
    EXPECT_FALSE(m_manager.AreAssayParameterSetsCompatible({"A", "B", "C"}));
    EXPECT_TRUE(m_manager.AreAssayParameterSetsCompatible({}));
    // Asked as a pair, A does not go with itself here, unlike the repeated A in the list above. X
    // was refused on reading, so the question about it answers false.
    EXPECT_FALSE(m_manager.IsAssayParameterSetCompatible(QStringLiteral("A"), QStringLiteral("A"), false));
    EXPECT_FALSE(m_manager.IsAssayParameterSetCompatible(QStringLiteral("A"), QStringLiteral("X"), true));

    // The second "A" and the name "Unknown" leave no trace in the result. E has no category and is
    // found under the empty key, which QMap sorts before "Cat1" and "Cat2".
    const QMap<QString, QStringList> categories = m_manager.GetAssayParameterSetGuiCategories(
        {"C", "A", "Unknown", "B", "A", "E"});
    EXPECT_EQ(categories.keys(), (QStringList{QString(), "Cat1", "Cat2"}));
    EXPECT_EQ(categories.value(QString()), QStringList{"E"});
    EXPECT_EQ(categories.value(QStringLiteral("Cat1")), (QStringList{"A", "B"}));
    EXPECT_EQ(m_manager.GetAssayControlSetNameToAssayParameterSetName(QStringLiteral("E")), QStringLiteral("ACS1"));
    EXPECT_EQ(m_manager.GetAssayControlSetNameToAssayParameterSetName(QStringLiteral("Nobody")), QString());

    CAssayParameterSet found;
    EXPECT_TRUE(m_manager.GetAssayParameterSetByUID(QStringLiteral("UID-B"), found));
    EXPECT_EQ(found.GetAssayParameterSetName(), QStringLiteral("B"));
    CAssayParameterSet untouched;
    untouched.SetAssayParameterSetName(QStringLiteral("kept"));
    // None of these is the UID of a listed set: a set name, a panel name, a UID in the style of
    // the refused X, and a text nobody uses. A failed lookup must leave the caller's set as it
    // was, which the name "kept" shows.
    for (const char* uid : {"A", "P", "UID-X", "none"}) {
        SCOPED_TRACE(uid);
        EXPECT_FALSE(m_manager.GetAssayParameterSetByUID(QLatin1String(uid), untouched));
        EXPECT_EQ(untouched.GetAssayParameterSetName(), QStringLiteral("kept"));
    }
    EXPECT_FALSE(m_manager.GetAssayParameterSet(QStringLiteral("X"), untouched));
    EXPECT_TRUE(m_manager.GetAssayParameterSet(QStringLiteral("A"), found));
    EXPECT_EQ(found.GetGUICategory(), QStringLiteral("Cat1"));
}

TEST_F(AssayParameterSetManager, ANormalizationRackTypeOnOneSideOnlyIsIncompatible)
{
    // N1 differs from the other two sets by these parameters. Its definition D1 is known, so it is
    // the normalization that gets it refused.
    CNormalizationParameters normalization;
    normalization.SetNormalizationDefinitionName(QStringLiteral("Norm"));
    normalization.SetNormalizationRackType(QStringLiteral("Rack96"));
    CAssayParameterSet withRack = Set(QStringLiteral("N1"), QStringLiteral("D1"));
    withRack.SetNormalizationParameters(normalization);
    // The checks need the normalization definition manager: without one the set is refused.
    Write(withRack);
    // N2 and N3 carry no normalization and their definitions D1 and D2 fit together, so both are
    // listed and compatible.
    Write(Set(QStringLiteral("N2"), QStringLiteral("D1")));
    Write(Set(QStringLiteral("N3"), QStringLiteral("D2")));
    ASSERT_TRUE(m_manager.Init());
    EXPECT_EQ(m_manager.GetAssayParameterSetList(), (QStringList{"N2", "N3"}));
    EXPECT_TRUE(m_manager.IsAssayParameterSetCompatible(QStringLiteral("N2"), QStringLiteral("N3"), false));
}

TEST_F(AssayParameterSetManager, ReplicateCountsAFileLeavesOutGetTheirDefaults)
{
    // A definition whose master mix has an internal control: the NTC with IC is counted.
    CAssayDefinition withIC = Definition(QStringLiteral("DIC"));
    CReagent internalControl;
    internalControl.m_bIsInternalControl = true;
    withIC.GetMasterMix().m_reagentList.m_reagents << internalControl;
    m_definitions.Add(withIC);
    CAssayParameterSet plain = Set(QStringLiteral("Plain"), QStringLiteral("DIC"));
    // COUNT_NOT_SET marks a count as left out. The three counts marked here are the ones the
    // defaults have to fill.
    plain.SetACReplicateCount(CAssayParameterSet::COUNT_NOT_SET);
    plain.SetStandardReplicateCount(CAssayParameterSet::COUNT_NOT_SET);
    plain.SetNTCReplicateCountWithIC(CAssayParameterSet::COUNT_NOT_SET);
    // Copied after the counts were unset, so both sets start with the same gaps and differ only in
    // name and pattern.
    CAssayParameterSet withPattern = plain;
    withPattern.SetAssayParameterSetName(QStringLiteral("Pattern"));
    ApplyTestPattern(withPattern);

    for (CAssayParameterSet* pSet : {&plain, &withPattern}) {
        // The defaults go into a copy. The original stays unset, both for the comparison at the
        // end of the loop and for the file written below, where reading has to fill the counts.
        CAssayParameterSet set = *pSet;
        CAssayParameterSetManager::ApplyReplicateDefaults(set);
        // "Plain" has pattern size 0 and expects 1; "Pattern" has size 1 and expects 0.
        const unsigned int expected = set.GetPatternParameters().GetEluatePatternSize() == 0 ? 1u : 0u;
        EXPECT_EQ(set.GetACReplicateCount(), expected);
        EXPECT_EQ(set.GetStandardReplicateCount(), expected);
        EXPECT_EQ(set.GetNTCReplicateCountWithIC(), expected);
        EXPECT_EQ(set.GetPosECReplicateCount(), 1u);
        // This count was not unset by the test, so it must come through unchanged.
        EXPECT_EQ(set.GetNTCReplicateCountWithoutIC(), pSet->GetNTCReplicateCountWithoutIC());
    }
    Write(plain);
    ASSERT_TRUE(m_manager.Init());
    // The file was written with the counts unset, so the values of 1 show that Init applies the
    // same defaults while reading.
    CAssayParameterSet read;
    ASSERT_TRUE(m_manager.GetAssayParameterSet(QStringLiteral("Plain"), read));
    EXPECT_EQ(read.GetACReplicateCount(), 1u);
    EXPECT_EQ(read.GetStandardReplicateCount(), 1u);
    EXPECT_EQ(read.GetNTCReplicateCountWithIC(), 1u);
}

TEST_F(AssayParameterSetManager, NotificationsWithAutomaticUpdateOnAndOff)
{
    Write(Set(QStringLiteral("A"), QStringLiteral("D1")));
    ASSERT_TRUE(m_manager.Init());
    Write(Set(QStringLiteral("B"), QStringLiteral("D2")));
    // Sends one notification and returns the list as it stands afterwards. The notification has to
    // answer true even where it changes nothing, as several calls below show.
    const auto updated = [this](int fileType, const QString& fileName) {
        CProcEvent event;
        EXPECT_TRUE(m_manager.NotifyAfter(fileType, 8, fileName, event)) << event.GetCode();
        return m_manager.GetAssayParameterSetList();
    };
    // Automatic update is on from the start.
    EXPECT_EQ(updated(17, QStringLiteral("APS_B.xml")), QStringList{"A"});
    EXPECT_EQ(updated(34, QStringLiteral("APS_B.xml")), (QStringList{"A", "B"}));

    CProcEvent event;
    ASSERT_TRUE(m_manager.SetAutomaticAPSUpdate(false, event));
    // The file disappears without the manager being told. While automatic update is off, A must
    // stay listed through all three notifications, the one without a file name included.
    ASSERT_TRUE(QFile::remove(m_files.Path(QStringLiteral("APS_A.xml"))));
    EXPECT_EQ(updated(13, QString()), (QStringList{"A", "B"}));
    EXPECT_EQ(updated(34, QStringLiteral("APS_A.xml")), (QStringList{"A", "B"}));
    EXPECT_EQ(updated(34, QString()), (QStringList{"A", "B"}));

    // Switching it on reads the folder again; a changed assay definition does too.
    EXPECT_TRUE(m_manager.SetAutomaticAPSUpdate(true, event));
    EXPECT_EQ(m_manager.GetAssayParameterSetList(), QStringList{"B"});
    Write(Set(QStringLiteral("C"), QStringLiteral("D1")));
    // The same type 13 left the list alone while automatic update was off; now it brings in C.
    EXPECT_EQ(updated(13, QStringLiteral("AD.xml")), (QStringList{"B", "C"}));

    // Uploads and removals are followed regardless; a name with a folder part is refused.
    ASSERT_TRUE(m_manager.SetAutomaticAPSUpdate(false, event));
    // B leaves the list on the notification before the change, while the test has not removed its
    // file.
    EXPECT_TRUE(m_manager.NotifyBefore(34, 4, QStringLiteral("APS_B.xml"), event));
    EXPECT_EQ(m_manager.GetAssayParameterSetList(), QStringList{"C"});
    // A fresh event, so the code checked below can only come from the refused call.
    CProcEvent refused;
    EXPECT_FALSE(m_manager.NotifyAfter(34, 1, QStringLiteral("../APS_B.xml"), refused));
    EXPECT_EQ(refused.GetCode(), DefinitionFileCodes::FileNameRefused);
    EXPECT_EQ(m_manager.GetAssayParameterSetList(), QStringList{"C"});
}

// Empty registry slots never throw out of the component: the sets are refused with the checks'
// own answers and compatibility questions answer false.
TEST_F(AssayParameterSetManager, WithoutPartnersNothingThrows)
{
    Write(Set(QStringLiteral("A"), QStringLiteral("D1")));
    // SetUp has filled the slot, so it is emptied here, before Init reads the file and looks for
    // the definition.
    CComponentService::Instance().SetAssayDefinitionManager(nullptr);
    ASSERT_TRUE(m_manager.Init());
    EXPECT_EQ(m_manager.GetAssayParameterSetList(), QStringList());
    EXPECT_FALSE(m_manager.AreAssayParameterSetsCompatible({"A", "B"}));
    EXPECT_EQ(m_manager.GetNormalizationDefinitionManager(), nullptr);

    std::list<CProcEvent> findings;
    // Reload succeeds too. The refusal of the one file is reported as one finding of type WARNING,
    // not as a failure of the whole read.
    EXPECT_TRUE(m_manager.Reload(findings));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().GetCode(), DefinitionFileCodes::FileRefused);
    EXPECT_EQ(findings.front().GetType(), WARNING);
}
// A set appended without the checks (as the editing manager adds a new one) is seen by the
// lookups all the same.
TEST_F(AssayParameterSetManager, ASetAppendedWithoutChecksIsKnownToTheLookups)
{
    Write(Set(QStringLiteral("A"), QStringLiteral("D1")));
    ASSERT_TRUE(m_manager.Init());
    CAssayParameterSet added = Set(QStringLiteral("New"), QStringLiteral("D2"), QStringLiteral("U-New"));
    added.SetPanels({QStringLiteral("NP")});
    // Puts the set into the list with no file behind it and no further read, so the lookups below
    // have to take it from the list itself.
    m_manager._AddObject(added);
    EXPECT_TRUE(m_manager.IsUIDUsed(QStringLiteral("U-New")));
    EXPECT_TRUE(m_manager.IsPanelNameUsed(QStringLiteral("NP")));
    EXPECT_TRUE(m_manager.IsAssayParameterSetCompatible(QStringLiteral("A"), QStringLiteral("New"), false));
    FindingsList findings;
    // The UID asked about is "New", the name of the set just added, whose own UID is "U-New". A
    // UID equal to a listed set's name is refused.
    EXPECT_FALSE(
        m_manager.CheckUID(Set(QStringLiteral("Other"), QStringLiteral("D1"), QStringLiteral("New")), findings));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().GetCode(), ApsManagerCodes::UidIsSetName);
}

// Remote calls from the broker's threads while the directory is read again and again: every
// reply shows the whole folder, never a list or panel half rebuilt.
TEST_F(AssayParameterSetManager, RemoteCallsRaceReloads)
{
    WriteFolder();
    ASSERT_TRUE(m_manager.Init());
    // Registered after Init and before the broker starts, so the first remote call already meets a
    // complete list.
    CComponentService::Instance().SetAssayParameterSetManager(&m_manager);
    CProcEvent started;
    // Port 0 lets the system choose a free port, so the address can be read only after the start.
    ASSERT_TRUE(COrb::Instance().Start(CInetAddress("127.0.0.1", 0), started)) << started.GetCode();
    CMiddlewareSettings::GetInstance().SetReadTimeout(10000);
    const CInetAddress address = COrb::Instance().GetListeningAddress();

    // Shared between the client threads and the test. The clients only count; the expectations on
    // the totals run in the test's own thread after the join.
    std::atomic<bool> reloading{true};
    std::atomic<int> answered{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> clients;
    for (int client = 0; client < 3; ++client) {
        // The client number is captured by value because the loop variable changes while the
        // threads run. The other captures outlive the threads, which are joined below.
        clients.emplace_back([&, client] {
            // At least a few calls each, then as many as the reloads leave time for (bounded).
            for (int i = 0; i < 400 && (i < 10 || reloading); ++i) {
                // Spreads the three operations over the clients: in round 0 client 0 asks for
                // panels, client 1 for the filtered list and client 2 for the full list, and each
                // moves on by one per round.
                const bool panels = (i + client) % 3 == 0;
                const bool filtered = (i + client) % 3 == 1;
                CRequest request(address, CKey(10),
                                 panels     ? "GetPanelNames"
                                 : filtered ? "GetAssayParameterSetListFiltered"
                                            : "GetAssayParameterSetList");
                CProcEvent().Marshal(request.GetEncoder());
                if (filtered) {
                    request.GetEncoder()->WriteStringList({QStringLiteral("A")});
                    request.WriteBoolean(false);
                }
                CProcEvent event;
                // A failed call and a remote exception both count as wrong. Neither carries the
                // results read below, so the round ends here.
                if (!request.Invoke(event) || request.IsException()) {
                    ++wrong;
                    continue;
                }
                // The reply is read in the order it was written: event, answer, then names.
                // CheckReply comes last, once the results are out of the buffer.
                CProcEvent replied;
                replied.Unmarshal(request.GetDecoder());
                const bool answer = request.ReadBoolean();
                const QStringList names = request.GetDecoder()->ReadStringList();
                const QStringList expected = panels     ? QStringList{"P"}
                                             : filtered ? QStringList{"B", "S"}
                                                        : QStringList{"A", "B", "C", "E", "S"};
                if (answer && names == expected && request.CheckReply(event))
                    ++answered;
                else
                    ++wrong;
            }
        });
    }
    for (int i = 0; i < 30; ++i) {
        std::list<CProcEvent> findings;
        EXPECT_TRUE(m_manager.Reload(findings));
    }
    // Must come before the join; otherwise each client would run on to its bound of 400 calls.
    reloading = false;
    for (std::thread& client : clients)
        client.join();
    // The broker stops before the manager leaves the registry, so no remote call meets an empty
    // slot.
    COrb::Instance().Stop();
    CComponentService::Instance().SetAssayParameterSetManager(nullptr);
    EXPECT_EQ(wrong, 0);
    // Three clients with at least 10 calls each make 30, however quickly the reloads finish.
    EXPECT_GE(answered, 30);
}
} // namespace ApsManagerTests
