// File names, versions on disk, backup names, the report folder and signing in place.

#include "ApsEditFilesFixture.h"
#include "tests/support/FilesAtSaveName.h"

#include <QDir>
#include <QFile>

namespace
{
using namespace ApsEditFiles;

// Drives the editing manager over the real temporary folders the fixture makes for each test, and
// checks its answers against what is on disk. One parameterised test judges an edited set's file
// name against four prepared files; the plain tests cover version checks, path building, moving a
// file to the backup folder, the report folder and signing. Where set files matter they are
// written first, then OpenFolder reads the folder, and only then is a set loaded or created,
// because the manager answers from the entries of the folder it opened.
class ApsEditFileNamesTest : public CApsEditFilesTest
{};

// ValidateFileName against the files of the set folder: "APS_Other.xml" holds the set "Other"
// (version 3), "APS_Mine.xml" the set "Mine" (version 1), "APS_Plain.xml" an unsigned text of no
// set, "APS_Signed.xml" a signed document of no set.
struct SFileNameCase
{
    // Not only a label: the test compares it with "loaded set, next version" to decide whether the
    // set is loaded from its file or made new, so rewording that row changes what it tests.
    const char* name;
    // Used only for a newly made set; the loaded set takes its name from its file.
    const char* setName;
    const char* fileName;
    bool valid;
    // The whole expected text, compared exactly; empty where the name is valid.
    const char* warning;
};

class ApsEditValidateFileNameTest : public CApsEditFilesTest, public ::testing::WithParamInterface<SFileNameCase>
{};

// Each row runs on a fresh fixture, so the four files are written anew and no row sees the edits
// of another.
TEST_P(ApsEditValidateFileNameTest, DecidesByTheFilesOfTheSetFolder)
{
    const SFileNameCase& c = GetParam();
    WriteSet(QStringLiteral("APS_Other.xml"), StoredSet(QStringLiteral("Other")), 3);
    WriteSet(QStringLiteral("APS_Mine.xml"), StoredSet(QStringLiteral("Mine")), 1);
    ASSERT_TRUE(WriteAll(SetPath(QStringLiteral("APS_Plain.xml")), FilesAtSaveName::Junk(false)));
    ASSERT_TRUE(WriteAll(SetPath(QStringLiteral("APS_Signed.xml")), FilesAtSaveName::Junk(true)));
    OpenFolder();
    // A file in the working folder plays no role.
    const QString workingFile = QDir::current().absoluteFilePath(QString::fromLatin1(c.fileName));
    // True only when the test itself made the file: one that was there before is neither
    // overwritten here nor removed below.
    const bool inWorkingFolder = !QFileInfo::exists(workingFile) && WriteAll(workingFile, "x");
    if (QString::fromLatin1(c.name) == QLatin1String("loaded set, next version")) {
        CProcEvent event;
        ASSERT_TRUE(m_manager->LoadAssayParameterSet(SetPath(QStringLiteral("APS_Mine.xml")), event));
    } else {
        NewEditedSet(QString::fromLatin1(c.setName));
        // Replaces the default name NewEditedSet derived from the set's name, so a row can pair
        // the set "New" with "APS_Other.xml".
        m_manager->GetEditedAssayParameterSet()->SetFileName(QString::fromLatin1(c.fileName));
    }

    const bool valid = m_manager->ValidateFileName();
    if (inWorkingFolder)
        QFile::remove(workingFile);

    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(m_manager->GetFileNameWarning(), QString::fromUtf8(c.warning));
}

// The two "Mine" rows share set name and file name and differ only in where the set came from:
// loaded from APS_Mine.xml it may be saved there again as the next version, while a new set of
// that name is refused, although the file holds only version 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApsEditValidateFileNameTest,
    ::testing::Values(SFileNameCase{"new file", "New", "APS_New.xml", true, ""},
                      SFileNameCase{"file of another set", "New", "APS_Other.xml", false,
                                    "File with higher version is available"},
                      SFileNameCase{"loaded set, next version", "Mine", "APS_Mine.xml", true, ""},
                      SFileNameCase{"new set of an existing name", "Mine", "APS_Mine.xml", false,
                                    "File with higher version is available"},
                      // A file that holds no set is no higher version: the warning says what it is.
                      SFileNameCase{"unsigned file of no set", "New", "APS_Plain.xml", false,
                                    "The file APS_Plain.xml is not a signed Assay Parameter Set; it is not replaced."},
                      SFileNameCase{"signed file of no set", "New", "APS_Signed.xml", false,
                                    "The file APS_Signed.xml cannot be read as an Assay Parameter Set; it is not "
                                    "replaced."},
                      SFileNameCase{"no xml extension", "New", "APS_New.txt", false,
                                    "Enter a valid file name with the following characters: a-z A-Z 0-9 "
                                    "-+_.@$#%^*~`!\"'()][{}\n\nNote: The file name must have the extension .xml."},
                      SFileNameCase{"folder part", "New", "sub/APS_New.xml", false,
                                    "Enter a valid file name with the following characters: a-z A-Z 0-9 "
                                    "-+_.@$#%^*~`!\"'()][{}\n\nNote: The file name must have the extension .xml."}));

TEST_F(ApsEditFileNamesTest, CheckFileVersionWithoutEntryAnswersFalseWithoutWarning)
{
    OpenFolder();
    NewEditedSet(QStringLiteral("New"));

    // The folder is empty, so no entry matches the path; the answer is false, and the warning must
    // stay empty because there is no file to warn about.
    EXPECT_FALSE(m_manager->CheckFileVersion(SetPath(QStringLiteral("APS_New.xml"))));
    EXPECT_EQ(m_manager->GetFileNameWarning(), QString());
}

TEST_F(ApsEditFileNamesTest, PathsAndBackupNames)
{
    OpenFolder();
    NewEditedSet(QStringLiteral("My Set"));
    using Entry = Manager::SFileEntry;

    // A bare file name is resolved against the opened set folder, while a path that is already
    // absolute comes back unchanged.
    EXPECT_EQ(m_manager->GetAbsolutePath(QStringLiteral("APS_X.xml")), SetPath(QStringLiteral("APS_X.xml")));
    EXPECT_EQ(m_manager->GetAbsolutePath(QStringLiteral("/elsewhere/APS_X.xml")),
              QStringLiteral("/elsewhere/APS_X.xml"));
    // The default file name comes from the set's name: "My Set" gives APS_My_Set.xml, with the
    // blank turned into an underscore.
    EXPECT_EQ(m_manager->GetAbsoluteFileName(), SetPath(QStringLiteral("APS_My_Set.xml")));
    m_manager->SetFileNameFromPath(SetPath(QStringLiteral("APS_Y.xml")));
    EXPECT_EQ(m_manager->GetCurrentFileName(), QStringLiteral("APS_Y.xml"));

    EXPECT_EQ(m_manager->GetBackupDirectory(), BackupDir());
    // The backup name is built from the entry's fields alone, so no file is needed: base name,
    // date, then "V" and the version, here APS_X, 01.02.2024 and 3.
    EXPECT_EQ(m_manager->GetBackupFileName(Entry{SetPath(QStringLiteral("APS_X.xml")),
                                                 QStringLiteral("X"),
                                                 {},
                                                 3,
                                                 false,
                                                 QStringLiteral("01.02.2024")}),
              BackupDir() + QStringLiteral("/APS_X_01.02.2024_V3.xml"));
    // Only an .xml ending is cut off, so "notes.txt" stays whole; the empty date leaves two
    // underscores side by side, and version 0 gives "V0".
    EXPECT_EQ(
        m_manager->GetBackupFileName(Entry{SetPath(QStringLiteral("notes.txt")), QString(), {}, 0, false, QString()}),
        BackupDir() + QStringLiteral("/notes.txt__V0.xml"));
}

TEST_F(ApsEditFileNamesTest, MoveToBackupKeepsAnEarlierBackupOfTheSameName)
{
    WriteSet(QStringLiteral("APS_X.xml"), StoredSet(QStringLiteral("X")), 3);
    OpenFolder();
    // Read before the move, since afterwards the file is gone from the set folder.
    const QByteArray content = ReadAll(SetPath(QStringLiteral("APS_X.xml")));
    ASSERT_TRUE(QDir().mkpath(BackupDir()));
    // Occupies the very name the move would choose for version 3 of 01.02.2024, which forces the
    // numbered name checked below.
    ASSERT_TRUE(WriteAll(BackupDir() + QStringLiteral("/APS_X_01.02.2024_V3.xml"), "earlier"));
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(m_manager->GetFileEntries().size(), 1);

    EXPECT_TRUE(m_manager->MoveToBackup(m_manager->GetFileEntries().front()));

    EXPECT_FALSE(QFileInfo::exists(SetPath(QStringLiteral("APS_X.xml"))));
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/APS_X_01.02.2024_V3.xml")), "earlier");
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/APS_X_01.02.2024_V3_2.xml")), content);
}

TEST_F(ApsEditFileNamesTest, ReportDirectoryIsMadeOrLeftEmpty)
{
    // Neither "reports" nor "pdf" exists yet, so the missing parent has to be made as well.
    m_manager->SetReportDirectory(Root() + QStringLiteral("/reports/pdf"));
    EXPECT_EQ(m_manager->GetReportDirectory(), Root() + QStringLiteral("/reports/pdf"));
    EXPECT_TRUE(QFileInfo(Root() + QStringLiteral("/reports/pdf")).isDir());

    // A plain file stands where a parent folder would be needed, so the folder cannot be made; the
    // directory then reads as empty and does not keep the earlier valid one.
    ASSERT_TRUE(WriteAll(Root() + QStringLiteral("/plain"), "x"));
    m_manager->SetReportDirectory(Root() + QStringLiteral("/plain/reports"));
    EXPECT_EQ(m_manager->GetReportDirectory(), QString());
}

TEST_F(ApsEditFileNamesTest, SignFileDropsTheByteOrderMarkAndSignsInPlace)
{
    const QString path = SetPath(QStringLiteral("doc.xml"));
    // The two bytes C3 A4 are one UTF-8 letter outside ASCII, so a change of encoding while
    // signing would show in the comparison below.
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Doc>\xC3\xA4</Doc>\n";
    ASSERT_TRUE(WriteAll(path, QByteArray("\xEF\xBB\xBF") + body));

    ASSERT_TRUE(m_manager->signFile(path));

    const QByteArray bytes = ReadAll(path);
    // Holds only if the three mark bytes are gone and the signature was added after the body,
    // leaving the body's bytes unchanged.
    EXPECT_TRUE(bytes.startsWith(body));
    CXMLChecksumSignature signature;
    CProcEvent event;
    EXPECT_TRUE(signature.Verify(event, QString::fromUtf8(bytes)));
    // Signing a missing file must fail without creating it.
    EXPECT_FALSE(m_manager->signFile(SetPath(QStringLiteral("missing.xml"))));
    EXPECT_FALSE(QFileInfo::exists(SetPath(QStringLiteral("missing.xml"))));
}
} // namespace
