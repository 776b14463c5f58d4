// Saves that keep every file they find: an earlier backup of the same name, a link as the named
// set file, and another program's file at the save's name, with and without overwrite. Where a
// save is refused the folders stay byte for byte as they were and the reason is given.

#include "ApsEditFilesFixture.h"

#include "editor/managers/files/DefinitionFileCodes.h"
#include "tests/support/FilesAtSaveName.h"

#include <QDate>
#include <QFile>

namespace
{
using namespace ApsEditFiles;

class ApsEditKeepsFilesTest : public CApsEditFilesTest
{};

// ---- An earlier backup of the same name ----

class ApsEditTakenBackupTest : public ApsEditKeepsFilesTest, public ::testing::WithParamInterface<int>
{};

TEST_P(ApsEditTakenBackupTest, TheOlderVersionTakesTheNextFreeName)
{
    const int taken = GetParam();
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("My Set")), 1);
    const QByteArray version1 = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));
    // Earlier sets of the same name and date, backed up before.
    const QString stem = QStringLiteral("APS_My_Set_01.02.2024_V1");
    const QMap<QString, QByteArray> earlier = FilesAtSaveName::WriteEarlierBackups(BackupDir(), stem, taken);
    ASSERT_EQ(earlier.size(), taken);
    OpenFolder();
    CProcEvent event;
    ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_My_Set.xml")), event));
    m_manager->SetComment(QStringLiteral("mine"));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false)) << qPrintable(m_manager->GetSaveFailureText());

    EXPECT_EQ(ReadSet(SetPath(QStringLiteral("APS_My_Set.xml"))).GetLastHistoryVersion(), 2);
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
        EXPECT_EQ(ReadAll(BackupDir() + QLatin1Char('/') + it.key()), it.value()) << qPrintable(it.key());
    const QString kept = FilesAtSaveName::BackupName(stem, taken + 1);
    EXPECT_EQ(ReadAll(BackupDir() + QLatin1Char('/') + kept), version1);
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files).size(), taken + 1);

    // The next save keeps version 2 the same way.
    m_manager->SetComment(QStringLiteral("again"));
    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
    EXPECT_TRUE(QFileInfo::exists(
        BackupDir()
        + QStringLiteral("/APS_My_Set_%1_V2.xml").arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))));
    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files).size(), taken + 2);
}

INSTANTIATE_TEST_SUITE_P(Taken, ApsEditTakenBackupTest, ::testing::Values(0, 1, 3));

// ---- A link as the named set file ----

TEST_F(ApsEditKeepsFilesTest, LinkInTheSetFolderIsNeitherLoadedNorSavedThrough)
{
    // A signed set outside the folder, and a link to it in the folder.
    ASSERT_TRUE(QDir(Root()).mkdir(QStringLiteral("outside")));
    WriteSet(QStringLiteral("../outside/APS_Far.xml"), StoredSet(QStringLiteral("Far")), 1);
    const QString outside = Root() + QStringLiteral("/outside/APS_Far.xml");
    ASSERT_TRUE(QFile::link(outside, SetPath(QStringLiteral("APS_Far.xml"))));
    OpenFolder();
    EXPECT_TRUE(m_manager->GetFileEntries().isEmpty());
    const auto before = FolderState(Root());

    CProcEvent event;
    EXPECT_FALSE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Far.xml")), event));
    EXPECT_EQ(event.GetCode(), DefinitionFileCodes::FileUnreadable);
    EXPECT_NE(m_manager->GetEditedAssayParameterSet()->GetAssayParameterSetName(), QStringLiteral("Far"));

    // A set saved under the link's name leaves the link and the file outside alone, and says why.
    CAssayParameterSetEDT& set = NewEditedSet(QStringLiteral("Far"));
    set.SetFileName(QStringLiteral("APS_Far.xml"));
    for (const bool overwrite : {false, true}) {
        EXPECT_FALSE(m_manager->SaveAssayParameterSet(overwrite));
        EXPECT_EQ(FolderState(Root()), before);
        EXPECT_TRUE(m_manager->GetSaveFailureText().contains(QStringLiteral("APS_Far.xml is a link")))
            << qPrintable(m_manager->GetSaveFailureText());
    }
}

// ---- Another program's file at the save's name ----

class ApsEditFileAtNameTest : public ApsEditKeepsFilesTest, public ::testing::WithParamInterface<FilesAtSaveName::SCase>
{};

TEST_P(ApsEditFileAtNameTest, IsKeptAsABackupOrTheSaveIsRefusedWithItsReason)
{
    using FilesAtSaveName::EFile;
    const FilesAtSaveName::SCase& c = GetParam();
    const QString path = SetPath(QStringLiteral("APS_My_Set.xml"));
    switch (c.file) {
    case EFile::OtherSet: WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("Other")), 1); break;
    case EFile::UnsignedOtherSet:
        WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("Other")), 1, false);
        break;
    case EFile::UnsignedJunk:
    case EFile::SignedJunk: ASSERT_TRUE(WriteAll(path, FilesAtSaveName::Junk(c.file == EFile::SignedJunk))); break;
    }
    const QByteArray there = ReadAll(path);
    OpenFolder();
    NewEditedSet(QStringLiteral("My Set"));
    const auto before = FolderState(Root());
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    const bool saved = m_manager->SaveAssayParameterSet(c.overwrite);

    EXPECT_EQ(saved, c.apsSaves) << qPrintable(m_manager->GetSaveFailureText());
    if (c.apsSaves) {
        EXPECT_EQ(ReadSet(path).GetAssayParameterSetName(), QStringLiteral("My Set"));
        EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/APS_My_Set_01.02.2024_V1.xml")), there);
        return;
    }
    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(ReadAll(path), there);
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(reason.contains(QLatin1String(c.apsReason))) << qPrintable(reason);
    EXPECT_TRUE(reason.contains(QStringLiteral("APS_My_Set.xml"))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(), QStringList());
    // The pages' warning: another set's file is a higher version for the version check; a file
    // that holds no set gets the refusal's own reason there too.
    if (!c.overwrite) {
        EXPECT_EQ(m_manager->GetFileNameWarning(), c.file == FilesAtSaveName::EFile::OtherSet
                                                       ? QStringLiteral("File with higher version is available")
                                                       : reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ApsEditFileAtNameTest, ::testing::ValuesIn(FilesAtSaveName::kCases),
                         [](const auto& info) { return FilesAtSaveName::CaseName(info.param); });
} // namespace
