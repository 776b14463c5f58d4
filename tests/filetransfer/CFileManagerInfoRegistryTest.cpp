/*
 * Exercises a registry that gives each file type a path id and a set of actions, together with the
 * table of right ids behind those actions. Tests fill a registry of their own or use the
 * process-wide one. Rights questions reach the session manager through CComponentService, so
 * CRegistryTest publishes a recording fake there before each test and removes it afterwards. The
 * fake decides what is granted, and its record shows which right ids were asked and in what order.
 */
#include "filetransfer/shared/filetypes/CFileManagerInfoRegistry.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filetypes/FileTypeRights.h"
#include "filetransfer/shared/filetypes/ISessionManager.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace CFileManagerInfoRegistryTests
{
// Grants the listed right ids and records every question.
class CFakeSessionManager : public ISessionManager
{
public:
    bool HasRight(const QString& sessionId, int rightId) override
    {
        // The question is recorded before it is answered, so refused rights appear in the list as
        // well, in order and with repeats.
        m_asked.emplace_back(sessionId, rightId);
        return m_granted.count(rightId) == 1 || m_grantAll;
    }

    std::set<int> m_granted;
    // When set, it overrides m_granted.
    bool m_grantAll = false;
    // Grows over the whole test; clear it before checking the questions of a single call.
    std::vector<std::pair<QString, int>> m_asked;
};

// Publishes the fake for one test and clears the slot afterwards.
class CRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { CComponentService::GetInstance().SetSessionManager(&m_sessionManager); }
    // The fake is a member of the fixture and is destroyed with it, so its address must leave the
    // process-wide slot first.
    void TearDown() override { CComponentService::GetInstance().SetSessionManager(nullptr); }

    CFakeSessionManager m_sessionManager;
};

const QString kSession = QStringLiteral("0123456789abcdef");

TEST(FileManagerInfoRegistry, BuiltInTypesAndTheirPathIds)
{
    CFileManagerInfoRegistry registry;
    RegisterBuiltInFileTypes(registry, false);
    CProcEvent event;
    int pathId = -1;
    EXPECT_TRUE(registry.GetPathId(FT_LOG, pathId, event));
    EXPECT_EQ(pathId, PATH_LOG);
    EXPECT_FALSE(registry.GetPathId(FT_LABWARE_AS, pathId, event)) << "assay-setup types only when asked";
    EXPECT_EQ(event.GetCode(), 200000);

    // The assay-setup group goes into the same registry that already holds the first group.
    RegisterBuiltInFileTypes(registry, true);
    // The event still carries 200000 from the failed lookup, which would defeat the IsSet() check
    // below.
    event.Reset();
    EXPECT_TRUE(registry.GetPathId(FT_LABWARE_AS, pathId, event));
    EXPECT_EQ(pathId, PATH_LABWARE_AS);
    EXPECT_FALSE(event.IsSet());

    // The program's own registry holds both groups.
    EXPECT_TRUE(CFileManagerInfoRegistry::GetInstance()->GetPathId(FT_DURATIONFILE_AS, pathId, event));
    EXPECT_EQ(pathId, PATH_DURATION_AS);
    EXPECT_EQ(CFileManagerInfoRegistry::GetInstance(), CFileManagerInfoRegistry::GetInstance());
}

TEST(FileManagerInfoRegistry, UnregisteredTypesReportTheirText)
{
    struct Case
    {
        int value;
        const char* text;
    };
    CFileManagerInfoRegistry* registry = CFileManagerInfoRegistry::GetInstance();
    // 15 and 27 have a name but no entry in the registry, while 37 and -1 have no name either. All
    // four fail with the same code and differ only in the text parameter.
    for (const Case& c : {Case{15, "BACKUP"}, Case{27, "PROTOCOL_NOT_FINISHED"}, Case{37, "<unknown file type>"},
                          Case{-1, "<unknown file type>"}}) {
        CProcEvent event;
        // A marker value that shows a failed lookup leaves the output alone.
        int pathId = 4711;
        EXPECT_FALSE(registry->GetPathId(EFileType(c.value), pathId, event)) << c.value;
        EXPECT_EQ(pathId, 4711);
        EXPECT_EQ(event.GetCode(), 200000);
        EXPECT_EQ(event.GetType(), int(ERROR));
        EXPECT_EQ(event.GetParameter(0).toString(), QString::fromLatin1(c.text));
    }
}

TEST(FileManagerInfoRegistry, RegisteringTwiceKeepsTheFirstEntry)
{
    CFileManagerInfoRegistry registry;
    EXPECT_TRUE(registry.RegisterFileType(FT_SCRIPT, PATH_BIO_SCRIPTS, ACTION_ALL));
    // Path and actions differ from the first call, so the lookup below tells which entry survived.
    EXPECT_FALSE(registry.RegisterFileType(FT_SCRIPT, PATH_LOG, ACTION_DOWNLOAD));
    CProcEvent event;
    int pathId = 0;
    ASSERT_TRUE(registry.GetPathId(FT_SCRIPT, pathId, event));
    EXPECT_EQ(pathId, PATH_BIO_SCRIPTS);

    EXPECT_TRUE(registry.UnregisterFileType(FT_SCRIPT));
    // Removing an entry that is already gone reports false, and the lookup then fails as for an
    // unregistered type.
    EXPECT_FALSE(registry.UnregisterFileType(FT_SCRIPT));
    EXPECT_FALSE(registry.GetPathId(FT_SCRIPT, pathId, event));
}

TEST_F(CRegistryTest, AllowedActionsAreTheRegisteredOnesTheSessionHoldsRightsFor)
{
    CFileManagerInfoRegistry registry;
    RegisterBuiltInFileTypes(registry, true);
    // With every right granted, the answer is the registered action mask itself, so the numbers
    // below are what the built-in registration allows.
    m_sessionManager.m_grantAll = true;
    struct Case
    {
        EFileType type;
        int expected;
    };
    for (const Case& c :
         {Case{FT_SAMPLETRACK, 6}, Case{FT_RESULT_AS, 6}, Case{FT_SCRIPT, 15}, Case{FT_LANGUAGEPACKAGE, 15}}) {
        CProcEvent event;
        EActionType actions = ACTION_NONE;
        ASSERT_TRUE(registry.GetAllowedActions(c.type, actions, kSession, event));
        EXPECT_EQ(int(actions), c.expected) << FileTypeToText(c.type).toStdString();
        EXPECT_FALSE(event.IsSet());
    }

    // Rights asked in the order download, upload, update, remove; the session passes unchanged.
    m_sessionManager.m_grantAll = false;
    // One id can open two actions: 40 is refused, 41 is granted for upload and again for update,
    // and 42 is refused, which leaves upload and update.
    m_sessionManager.m_granted = {41};
    // Drops the questions recorded by the loop above.
    m_sessionManager.m_asked.clear();
    CProcEvent event;
    EActionType actions = ACTION_NONE;
    ASSERT_TRUE(registry.GetAllowedActions(FT_SCRIPT, actions, kSession, event));
    EXPECT_EQ(int(actions), ACTION_UPLOAD | ACTION_UPDATE);
    // Upload and update share id 41, yet it is asked once for each of them.
    const std::vector<std::pair<QString, int>> expectedQuestions = {{kSession, 40},
                                                                    {kSession, 41},
                                                                    {kSession, 41},
                                                                    {kSession, 42}};
    EXPECT_EQ(m_sessionManager.m_asked, expectedQuestions);

    // Gaps of the rights table are asked with right id 0.
    struct GapCase
    {
        EFileType type;
        std::vector<int> asked;
    };
    // The language package has no download or remove right, so 0 stands in the first and last
    // place; the concentration import file lacks only download.
    for (const GapCase& c :
         {GapCase{FT_LANGUAGEPACKAGE, {0, 165, 165, 0}}, GapCase{FT_CONCENTRATIONIMPORTFILE_AS, {0, 162, 162, 163}}}) {
        m_sessionManager.m_asked.clear();
        // None of these ids is granted here, yet the call succeeds: the result tells that the type
        // is registered, not that an action is allowed.
        ASSERT_TRUE(registry.GetAllowedActions(c.type, actions, kSession, event));
        std::vector<int> asked;
        for (const auto& question : m_sessionManager.m_asked)
            asked.push_back(question.second);
        EXPECT_EQ(asked, c.asked);
    }

    event.Reset();
    // A marker, since a type without an entry must leave the caller's actions unchanged.
    actions = ACTION_UPDATE;
    EXPECT_FALSE(registry.GetAllowedActions(FT_BACKUP, actions, kSession, event));
    EXPECT_EQ(actions, ACTION_UPDATE);
    EXPECT_EQ(event.GetCode(), 200000);
}

TEST_F(CRegistryTest, AllowedFileTypesReplaceTheListInAscendingOrder)
{
    CFileManagerInfoRegistry registry;
    RegisterBuiltInFileTypes(registry, true);
    m_sessionManager.m_grantAll = true;
    // Old entries, of a type that cannot appear in the answer, show that the list is replaced and
    // not extended.
    std::vector<EFileType> types = {FT_BACKUP, FT_BACKUP};
    CProcEvent event;
    ASSERT_TRUE(registry.GetAllowedFileTypes(types, kSession, event));
    std::vector<EFileType> expected;
    // Each value below FILE_TYPE_COUNT except these two is expected, so a new enumerator also
    // needs a built-in registration and rights, or an exception here.
    for (int value = 0; value < FILE_TYPE_COUNT; ++value) {
        if (value != FT_BACKUP && value != FT_PROTOCOL_NOT_FINISHED)
            expected.push_back(EFileType(value));
    }
    EXPECT_EQ(types, expected);
    EXPECT_FALSE(event.IsSet());

    // Only the types with a granted right remain: the download right of LOG (28) and the
    // shared right of the two labware types (49).
    m_sessionManager.m_grantAll = false;
    // One granted right is enough to list a type: LOG appears through its download right alone.
    // The list still holds the long result of the first call, which must vanish.
    m_sessionManager.m_granted = {28, 49};
    ASSERT_TRUE(registry.GetAllowedFileTypes(types, kSession, event));
    EXPECT_EQ(types, (std::vector<EFileType>{FT_LABWARE, FT_LOG, FT_LABWARE_AS}));
}

TEST(FileManagerInfoRegistry, WithoutSessionManagerTheRightsQueryThrowsAndLeavesTheListEmpty)
{
    // This test has no fixture, so it empties the slot itself instead of relying on what ran
    // before.
    CComponentService::GetInstance().SetSessionManager(nullptr);
    CFileManagerInfoRegistry registry;
    RegisterBuiltInFileTypes(registry, false);
    // Starts filled, so the check after the exception proves that the list was cleared before the
    // throw.
    std::vector<EFileType> types = {FT_LOG};
    CProcEvent event;
    try {
        registry.GetAllowedFileTypes(types, kSession, event);
        FAIL() << "no exception";
    } catch (const CEmergencyException& exception) {
        EXPECT_EQ(exception.GetMessage(), QStringLiteral("ISessionManager interface is not (yet) provided."));
    }
    EXPECT_TRUE(types.empty());
    // The mutex was released on the way out: the registry still answers.
    EXPECT_TRUE(registry.RegisterFileType(FT_BACKUP, PATH_BACKUP, ACTION_DOWNLOAD));
    // The query locks and throws again in the same way, so the first exception left the registry
    // usable.
    EXPECT_THROW(registry.GetAllowedFileTypes(types, kSession, event), CEmergencyException);
}

TEST(FileManagerInfoRegistry, RightTableGivesTriplesAndItsGaps)
{
    const CFileTypeRightTable table = MakeFileTypeRightTable();
    EXPECT_EQ(table.count(FT_BACKUP), 0u);
    EXPECT_EQ(table.count(FT_PROTOCOL_NOT_FINISHED), 0u);
    // The two types without rights have no key at all, not an empty entry.
    EXPECT_EQ(table.size(), std::size_t(FILE_TYPE_COUNT - 2));
    for (const auto& [type, rights] : table) {
        // These two lack some actions, and at() would throw for a key that is absent.
        if (type == FT_CONCENTRATIONIMPORTFILE_AS || type == FT_LANGUAGEPACKAGE)
            continue;
        // The download id fixes the others: a type starting at 40 has 41 for upload and update and
        // 42 for remove, as the questions for FT_SCRIPT show.
        const int n = rights.at(ACTION_DOWNLOAD);
        EXPECT_EQ(rights.at(ACTION_UPLOAD), n + 1) << type;
        EXPECT_EQ(rights.at(ACTION_UPDATE), n + 1) << type;
        EXPECT_EQ(rights.at(ACTION_REMOVE), n + 2) << type;
    }
    // Types that share their rights.
    for (const auto& [a, b] :
         std::vector<std::pair<EFileType, EFileType>>{{FT_SAMPLETRACK, FT_STARTBATCHCONFIRMATION},
                                                      {FT_SAMPLETRACK, FT_RESULT_AS},
                                                      {FT_LABWARE, FT_LABWARE_AS},
                                                      {FT_SERVICESCRIPT_OPERATOR, FT_SERVICESCRIPT_OPERATOR_AS},
                                                      {FT_SERVICESCRIPT_DEVELOP, FT_SERVICESCRIPT_DEVELOP_AS},
                                                      {FT_SERVICESCRIPT_SERVICE, FT_SERVICESCRIPT_SERVICE_AS},
                                                      {FT_SERVICESCRIPT_MAINTENANCE, FT_SERVICESCRIPT_MAINTENANCE_AS},
                                                      {FT_DATARECORDINGFILE, FT_DATARECORDINGFILE_AS},
                                                      {FT_DURATIONFILE, FT_DURATIONFILE_AS}})
        EXPECT_EQ(table.at(a), table.at(b)) << a << " " << b;
    // Comparing whole maps also proves that no entry exists for the actions left out, which are
    // the ones asked with id 0.
    EXPECT_EQ(table.at(FT_LANGUAGEPACKAGE), (std::map<EActionType, int>{{ACTION_UPLOAD, 165}, {ACTION_UPDATE, 165}}));
    EXPECT_EQ(table.at(FT_CONCENTRATIONIMPORTFILE_AS),
              (std::map<EActionType, int>{{ACTION_UPLOAD, 162}, {ACTION_UPDATE, 162}, {ACTION_REMOVE, 163}}));
}
}
