// Saving the edited set into a real folder: the file as the component reads it back, signed
// and without byte-order mark, the older version in the backup folder, the editor log's lines,
// a save refused by version, and faults that leave every file as it was.

#include "ApsEditFilesFixture.h"

#include "services/registry/CComponentService.h"
#include "tests/support/CWithoutPermissionOverride.h"

#include <QFile>

namespace
{
using namespace ApsEditFiles;

// Gives the date in the form, such as 05.03.2024, that file entries and backup names carry. The
// clock is read at each call, so a save and the check of its date have to fall on the same day.
QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// A signature tool that cannot sign.
class CFailingSignature : public CXMLChecksumSignature
{
public:
    // Answers false and leaves the event and the text untouched, so the save has nothing but this
    // result to tell it that signing failed.
    bool Sign(IProcEvent&, QString&, int) override { return false; }
};

class ApsEditSaveTest : public CApsEditFilesTest
{
protected:
    // The folder with version 1 of "My Set" saved by the manager and the set edited further.
    void SaveFirstVersion()
    {
        // The folder comes first: without a set folder a save is refused, as
        // WithoutSetFolderNothingIsWritten shows.
        OpenFolder();
        NewEditedSet(QStringLiteral("My Set"));
        // On failure ASSERT_TRUE leaves only this helper; the calling test goes on, with the
        // comment below not set.
        ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));
        // The one change after the save, so the history lists just "Comment" and the next save
        // makes version 2.
        m_manager->SetComment(QStringLiteral("second version"));
    }
};

TEST_F(ApsEditSaveTest, NewSetIsWrittenSignedWithoutByteOrderMarkAndReadBackByTheComponent)
{
    OpenFolder();
    CAssayParameterSetEDT& set = NewEditedSet(QStringLiteral("My Set"));
    set.SetGUICategory(QStringLiteral("Others"));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));

    // Only the file itself: no temporary file is left.
    EXPECT_EQ(QDir(SetDir()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"APS_My_Set.xml"});
    QFile file(SetPath(QStringLiteral("APS_My_Set.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A byte-order mark would put EF BB BF before the declaration; on failure the first eight
    // bytes are shown in hex.
    EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(8).toHex().constData();
    // An object of the test's own, so the check rests on the file's text alone and not on the tool
    // the manager signed with.
    CXMLChecksumSignature signature;
    CProcEvent event;
    EXPECT_TRUE(signature.Verify(event, QString::fromUtf8(bytes)));
    EXPECT_TRUE(bytes.trimmed().endsWith("-->"));

    // The component reads it like any set file; "Others" is stored as no category.
    CComponentService::Instance().SetAssayDefinitionManager(&m_model.Definitions());
    // A second manager that reads the folder itself, so the values below come from the disk and
    // not from the edited set in memory.
    AcsEditor::CAssayParameterSetManager component;
    component.SetDirectory(SetDir());
    ASSERT_TRUE(component.Init());
    CAssayParameterSet read;
    // EXPECT and not ASSERT: the test must go on to the next line even if the set is not found.
    EXPECT_TRUE(component.GetAssayParameterSet(QStringLiteral("My Set"), read));
    // The service is a singleton holding the address of this test's definitions, so it is cleared
    // before the fixture goes away.
    CComponentService::Instance().SetAssayDefinitionManager(nullptr);
    EXPECT_EQ(read.GetGUICategory(), QString());
    // The category is empty but still named in the file, so its absence is not why an empty text
    // was read.
    EXPECT_TRUE(bytes.contains("GUICategory"));
    EXPECT_EQ(read.GetAuthor(), QStringLiteral("Tester"));

    EXPECT_EQ(NewLogLines(), QStringList{"INFO  APSEditor: Assay Parameter Set: My Set Version 1 saved \n"});
    ASSERT_EQ(m_manager->GetFileEntries().size(), 1);
    EXPECT_EQ(m_manager->GetFileEntries().front().version, 1);
    EXPECT_EQ(m_manager->GetFileEntries().front().date, Today());
    EXPECT_FALSE(m_manager->HasChanges());
}

TEST_F(ApsEditSaveTest, ChangedSetMovesTheOlderVersionToTheBackupFolder)
{
    SaveFirstVersion();
    const QByteArray first = ReadAll(SetPath(QStringLiteral("APS_My_Set.xml")));
    // Taken before the save, because afterwards the set counts as unchanged, while the log line
    // has to carry this text.
    const QString history = m_manager->GetHistoryText(false);
    ASSERT_EQ(history, QStringLiteral("Changed items:\nComment"));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));

    // The older file's stem, date and version make up the name: APS_My_Set.xml of version 1
    // becomes, for example, APS_My_Set_05.03.2024_V1.xml.
    const QString backup = BackupDir() + QStringLiteral("/APS_My_Set_") + Today() + QStringLiteral("_V1.xml");
    EXPECT_EQ(m_manager->GetBackupFileName(
                  {SetPath(QStringLiteral("APS_My_Set.xml")), QStringLiteral("My Set"), {}, 1, false, Today()}),
              QFileInfo(backup).absoluteFilePath());
    // Byte for byte the same, so the backup keeps the signature it was saved with.
    EXPECT_EQ(ReadAll(backup), first);
    EXPECT_NE(ReadAll(SetPath(QStringLiteral("APS_My_Set.xml"))), first);
    // Both saves are listed, since this test does not move m_logStart between them.
    EXPECT_EQ(NewLogLines(), (QStringList{"INFO  APSEditor: Assay Parameter Set: My Set Version 1 saved \n",
                                          "INFO  APSEditor: Assay Parameter Set: My Set Version 2 changed by user "
                                          "Tester"
                                              + CEditorLog::Printable(history) + "\n"}));
    // The backup does not count as a second entry. ASSERT keeps front() from being called on an
    // empty list.
    ASSERT_EQ(m_manager->GetFileEntries().size(), 1);
    EXPECT_EQ(m_manager->GetFileEntries().front().version, 2);
}

TEST_F(ApsEditSaveTest, SetSavedUnderANewNameIsLoggedAsCopied)
{
    SaveFirstVersion();
    // With an empty file name the default one is formed from the name, here APS_Copy_Set.xml.
    m_manager->SetNameAndFileName(QStringLiteral("Copy Set"), QString());
    const QString history = m_manager->GetHistoryText(false);
    ASSERT_TRUE(history.startsWith(QStringLiteral("Copied from: My Set Version: 1\n")));

    ASSERT_TRUE(m_manager->SaveAssayParameterSet(false));

    // Entry 0 belongs to the first save. value(1) gives an empty string if there is no second
    // line, so the comparison fails instead of reading past the end.
    EXPECT_EQ(NewLogLines().value(1),
              QStringLiteral("INFO  APSEditor: Assay Parameter Set: Copy Set Version 1 copied by user Tester")
                  + CEditorLog::Printable(history) + QStringLiteral("\n"));
    // The original stays where it was; nothing of another name is backed up.
    EXPECT_TRUE(QFileInfo::exists(SetPath(QStringLiteral("APS_My_Set.xml"))));
    EXPECT_TRUE(QFileInfo::exists(SetPath(QStringLiteral("APS_Copy_Set.xml"))));
    EXPECT_FALSE(QFileInfo::exists(BackupDir()));
}

TEST_F(ApsEditSaveTest, SaveOverAFileOfAHigherVersionIsRefusedWithoutLogLine)
{
    // The file has the default name of the set edited below but holds a set called "Other", so the
    // refusal rests on the file name and on version 3 against the new set's 1.
    WriteSet(QStringLiteral("APS_My_Set.xml"), StoredSet(QStringLiteral("Other")), 3);
    OpenFolder();
    NewEditedSet(QStringLiteral("My Set"));
    // Taken from Root() and not only from the set folder, so a stray backup would show as well.
    const auto before = FolderState(Root());
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_EQ(m_manager->GetFileNameWarning(), QStringLiteral("File with higher version is available"));
    EXPECT_EQ(NewLogLines(), QStringList());
    EXPECT_EQ(FolderState(Root()), before);
}

TEST_F(ApsEditSaveTest, WithoutSetFolderNothingIsWritten)
{
    NewEditedSet(QStringLiteral("My Set"));
    // Checked to be absent before the save, so that its absence afterwards says something about
    // this save.
    const QString path = m_manager->GetAbsoluteFileName();
    ASSERT_FALSE(QFileInfo::exists(path));

    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));

    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(m_manager->GetSaveFailureText(), QStringLiteral("No folder for Assay Parameter Sets is set."));
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Cannot save AssayParameterSet " + path
                                         + ": No folder for Assay Parameter Sets is set.\n"});
}

// The faults of a save: each leaves every file (backups included) and the edited set as they
// were, answers false and writes the log line.
struct SFault
{
    // Names the case and also picks the fault: the test body compares it with three texts and
    // otherwise sets fileName.
    const char* name;
    // The file name of the edited set; empty: its default name.
    QString fileName;
    // The path in the log line, relative to the set folder unless absolute.
    QString loggedPath;
    // True where the file name itself is refused; the file name warning is then expected, and
    // otherwise an empty one.
    bool invalidName;
    // What the reason given to the user says of the cause.
    const char* cause;
};

class ApsEditSaveFaultTest : public ApsEditSaveTest, public ::testing::WithParamInterface<SFault>
{};

TEST_P(ApsEditSaveFaultTest, LeavesEveryFileAsItWas)
{
    const SFault& fault = GetParam();
    SaveFirstVersion();
    // Declared out here so that it can be taken just before the save, and is given back even when
    // the test ends early.
    std::unique_ptr<CWithoutPermissionOverride> withoutOverride;
    const QString name = QString::fromLatin1(fault.name);
    // Reading and entering stay allowed, so the folder can still be listed and only writing fails.
    if (name == QLatin1String("read-only folder")) {
        ASSERT_TRUE(QFile::setPermissions(SetDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    } else if (name == QLatin1String("failing signature")) {
        // Swapped only now, since the first version had to be signed by a working tool.
        m_manager->SetSignatureTool(std::make_unique<CFailingSignature>());
    } else if (name == QLatin1String("link at the target")) {
        ASSERT_TRUE(WriteAll(Root() + QStringLiteral("/outside.xml"), "outside"));
        ASSERT_TRUE(QFile::remove(SetPath(QStringLiteral("APS_My_Set.xml"))));
        // The link replaces the saved file, which had to be removed first because QFile::link does
        // not overwrite. A save that followed the link would change outside.xml, which the folder
        // state shows.
        ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/outside.xml"), SetPath(QStringLiteral("APS_My_Set.xml"))));
    } else {
        m_manager->GetEditedAssayParameterSet()->SetFileName(fault.fileName);
    }
    // Taken after the fault is set up, so that the set-up's own changes are not counted against
    // the save.
    const auto before = FolderState(Root());
    // This path lies outside Root(). Comparing before with after also allows for a file that was
    // already there.
    const bool outsideBefore = QFileInfo::exists(QStringLiteral("/tmp/x.xml"));
    const int historyBefore = m_manager->GetEditedAssayParameterSet()->GetHistoryItems().size();
    m_logStart = QFileInfo(CEditorLog::Instance().GetFilePath()).size();

    bool saved = true;
    {
        if (name == QLatin1String("read-only folder")) {
            withoutOverride = std::make_unique<CWithoutPermissionOverride>();
            // Permission bits do not stop every process, a privileged one for instance, so a trial
            // file shows whether the folder is really closed to writing.
            QFile probe(SetPath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                // GTEST_SKIP returns at once and never reaches the restore below, so the
                // permissions are given back here.
                QFile::setPermissions(SetDir(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                GTEST_SKIP() << "this process writes into folders without write permission";
            }
        }
        saved = m_manager->SaveAssayParameterSet(true);
        withoutOverride.reset();
    }
    QFile::setPermissions(SetDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(saved);
    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/tmp/x.xml")), outsideBefore);
    // A refused save must not leave a history item for a version that was never written.
    EXPECT_EQ(m_manager->GetEditedAssayParameterSet()->GetHistoryItems().size(), historyBefore);
    // The path is logged unresolved: "../x.xml" appears as the set folder followed by /../x.xml,
    // while "/tmp/x.xml" appears as it is.
    const QString logged = fault.loggedPath.startsWith(QLatin1Char('/'))
                               ? fault.loggedPath
                               : SetDir() + QLatin1Char('/') + fault.loggedPath;
    // Every refusal says why, to the user and in the log.
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(reason.contains(QLatin1String(fault.cause))) << qPrintable(reason);
    EXPECT_EQ(NewLogLines(), QStringList{"ERROR APSEditor: Cannot save AssayParameterSet " + logged + ": "
                                         + CEditorLog::Printable(reason) + "\n"});
    EXPECT_EQ(m_manager->GetFileNameWarning(), fault.invalidName ? QStringLiteral("Invalid file name") : QString());
}

// The first three names have to match the comparisons in the test body letter for letter; a
// misspelt one would reach the last branch and only set an empty file name.
INSTANTIATE_TEST_SUITE_P(
    Faults, ApsEditSaveFaultTest,
    ::testing::Values(
        SFault{"read-only folder",
               {},
               "APS_My_Set.xml",
               false,
               "could not be written and signed as APS_My_Set.xml: no rights"},
        SFault{"failing signature",
               {},
               "APS_My_Set.xml",
               false,
               "could not be written and signed as APS_My_Set.xml: the "
               "signature could not be made"},
        SFault{"link at the target", {}, "APS_My_Set.xml", false, "APS_My_Set.xml is a link or not a plain file"},
        SFault{"parent folder", "../x.xml", "../x.xml", true, "Invalid file name"},
        SFault{"absolute path", "/tmp/x.xml", "/tmp/x.xml", true, "Invalid file name"},
        SFault{"sub-folder", "sub/x.xml", "sub/x.xml", true, "Invalid file name"}));
} // namespace
