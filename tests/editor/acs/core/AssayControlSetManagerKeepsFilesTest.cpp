// Saves of assay control sets that keep every file they find: an earlier backup of the same
// name, a link as the named set file, and another program's file at the save's name, with and
// without force. Where a save is refused the folders stay byte for byte as they were and the
// reason is given.

#include "AcsManagerFixture.h"

#include "tests/support/FilesAtSaveName.h"

namespace
{
using namespace AcsManagerTesting;

class AcsKeepsFilesTest : public CAcsManagerTest
{
protected:
    // A new set "Kit" of the viral protocol with its default file name ACS_Kit.xml.
    void NewKit()
    {
        CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
        m_manager->SetProtocol(QStringLiteral("Viral_Protocol"));
        edited->SetNameAndFileName(QStringLiteral("Kit"), QString());
        edited->SetElutionVolume(50.0);
    }
};

// ---- An earlier backup of the same name ----

class AcsTakenBackupTest : public AcsKeepsFilesTest, public ::testing::WithParamInterface<int>
{};

TEST_P(AcsTakenBackupTest, TheOlderVersionTakesTheNextFreeName)
{
    const int taken = GetParam();
    WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 1));
    const QByteArray version1 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));
    // Earlier sets of the same name and date, backed up before.
    const QString stem = QStringLiteral("ACS_Kit_01.02.2024_V1");
    const QMap<QString, QByteArray> earlier = FilesAtSaveName::WriteEarlierBackups(BackupDir(), stem, taken);
    ASSERT_EQ(earlier.size(), taken);
    OpenFolder();
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml"))).GetLastHistoryItem().GetVersion(), 2);
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
        EXPECT_EQ(ReadAll(BackupDir() + QLatin1Char('/') + it.key()), it.value()) << qPrintable(it.key());
    const QString kept = FilesAtSaveName::BackupName(stem, taken + 1);
    EXPECT_EQ(ReadAll(BackupDir() + QLatin1Char('/') + kept), version1);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files).size(), taken + 1);
}

INSTANTIATE_TEST_SUITE_P(Taken, AcsTakenBackupTest, ::testing::Values(0, 1, 3));

// ---- A link as the named set file ----

TEST_F(AcsKeepsFilesTest, LinkInTheSetFolderIsNeitherLoadedNorSavedThrough)
{
    // A signed set outside the folder, and a link to it in the folder.
    ASSERT_TRUE(QDir(Root()).mkdir(QStringLiteral("outside")));
    WriteSet(QStringLiteral("../outside/ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 1));
    ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/outside/ACS_Kit.xml"), AcsPath(QStringLiteral("ACS_Kit.xml"))));
    OpenFolder();
    EXPECT_TRUE(m_manager->GetExistingACSInfo().isEmpty());
    const auto before = FolderState(Root());

    EXPECT_FALSE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    EXPECT_NE(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName(), QStringLiteral("Kit"));

    // A set saved under the link's name leaves the link and the file outside alone, and says why.
    NewKit();
    for (const bool force : {false, true}) {
        EXPECT_FALSE(m_manager->SaveAssayControlSet(force));
        EXPECT_EQ(FolderState(Root()), before);
        EXPECT_TRUE(m_manager->GetSaveFailureText().contains(QStringLiteral("ACS_Kit.xml is a link")))
            << qPrintable(m_manager->GetSaveFailureText());
    }
}

// ---- Another program's file at the save's name ----

class AcsFileAtNameTest : public AcsKeepsFilesTest, public ::testing::WithParamInterface<FilesAtSaveName::SCase>
{};

TEST_P(AcsFileAtNameTest, IsKeptAsABackupOrTheSaveIsRefusedWithItsReason)
{
    using FilesAtSaveName::EFile;
    const FilesAtSaveName::SCase& c = GetParam();
    const QString path = AcsPath(QStringLiteral("ACS_Kit.xml"));
    switch (c.file) {
    case EFile::OtherSet: WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Other"))); break;
    case EFile::UnsignedOtherSet:
        WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Other")), false);
        break;
    case EFile::UnsignedJunk:
    case EFile::SignedJunk: ASSERT_TRUE(WriteAll(path, FilesAtSaveName::Junk(c.file == EFile::SignedJunk))); break;
    }
    const QByteArray there = ReadAll(path);
    OpenFolder();
    NewKit();
    const auto before = FolderState(Root());
    MarkLog();

    const bool saved = m_manager->SaveAssayControlSet(c.overwrite);

    EXPECT_EQ(saved, c.acsSaves) << qPrintable(m_manager->GetSaveFailureText());
    if (c.acsSaves) {
        EXPECT_EQ(ReadSet(path).GetAssayControlSetName(), QStringLiteral("Kit"));
        EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/ACS_Kit_01.02.2024_V1.xml")), there);
        return;
    }
    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(ReadAll(path), there);
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(reason.contains(QLatin1String(c.acsReason))) << qPrintable(reason);
    EXPECT_TRUE(reason.contains(QStringLiteral("ACS_Kit.xml"))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Table, AcsFileAtNameTest, ::testing::ValuesIn(FilesAtSaveName::kCases),
                         [](const auto& info) { return FilesAtSaveName::CaseName(info.param); });
} // namespace
