// The assay control set editor end to end, as a user walks it in the console: the guided tour as
// administrator, Edit from the file transfer page onto the quick page and a second version with
// its backup, Cancel answered No, and the operator's copy of a maker-standard set: one test whose
// steps build on each other, on one console.
#include "AcsWalkRig.h"

#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/model/acs/CAssayControlSet.h"

#include <QDate>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace AcsWalkRig;

namespace
{
// File names the editor derives from the set's name: "ACS_", the name with blanks as underscores,
// then ".xml". "My Protocol B" thus gives ACS_My_Protocol_B.xml.
const QString kSetFile = QStringLiteral("ACS_My_Protocol.xml");
const QString kCopyFile = QStringLiteral("ACS_My_Protocol_B.xml");

// A protocol as the catalogue reads it: the second "ScriptVersion" is the script's version.
QByteArray ProtocolXml(bool twoVersions)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n";
    text += " <Header><ScriptVersion>1</ScriptVersion></Header>\n";
    // Without this second element the catalogue leaves the protocol out of its list and logs that
    // it could not load it; the walk checks both effects.
    if (twoVersions)
        text += " <ScriptVersion>2</ScriptVersion>\n";
    // The two EluateVolume values are the rows 60 and 100 of the tour's volume page, and the AddIC
    // step gives the protocol the internal control that the tour then fills in.
    text += " <DisplayEluateVolumeOnScreen>MinElutionVol</DisplayEluateVolumeOnScreen>\n"
            " <Step><EluateVolume>60</EluateVolume><MinElutionVol>0</MinElutionVol></Step>\n"
            " <Step><EluateVolume>100</EluateVolume><MinElutionVol>0</MinElutionVol></Step>\n"
            " <Step><AddIC/></Step>\n</BioScript>\n";
    return text;
}

// Fixture of the walk. It inherits CEditorView so that the steps can call Control, Click and Type
// directly, and shares one console, started once for the suite, through static members. SetUp
// binds the view to that console, the steps drive the pages, and ReadSet and EditorLog then check
// what reached the disk, independently of what the pages show.
class AcsWalk : public ::testing::Test, protected CEditorView
{
protected:
    static void SetUpTestSuite()
    {
        s_console = new CConsole;
        QString error;
        // Start calls this back once the local tree exists and before the plug-ins load, so the
        // editor finds the protocols from its first read on. A false result makes Start fail with
        // an error text.
        s_ready = s_console->Start(
            [](const QDir& root) {
                return WriteAll(root.filePath(QStringLiteral("data/BioScripts/My_Protocol.xml")), ProtocolXml(true))
                       && WriteAll(root.filePath(QStringLiteral("data/BioScripts/One_Version.xml")), ProtocolXml(false))
                       && root.mkpath(QStringLiteral("data/AssayControlSets"));
            },
            error);
        s_error = error;
    }
    static void TearDownTestSuite()
    {
        delete s_console;
        s_console = nullptr;
    }
    void SetUp() override
    {
        // A failed start may leave the console without a window, which Bind would dereference
        // through Page. The fatal failure returns before that, and GoogleTest then skips the test
        // body.
        ASSERT_TRUE(s_ready) << qPrintable(s_error);
        Bind(s_console);
    }

    // ---- what lies on disk ----
    static QString SetDir() { return s_console->Root() + QStringLiteral("/data/AssayControlSets"); }
    static QString EditorLog()
    {
        // The log is searched for in the whole root, so the walk does not depend on its folder.
        // With no log the result is empty, and the checks for a line fail.
        QDirIterator files(s_console->Root(), {QStringLiteral("ACS_APSEditor.log")}, QDir::Files,
                           QDirIterator::Subdirectories);
        return files.hasNext() ? QString::fromLatin1(ReadAll(files.next())) : QString();
    }
    // The signed set read back; false when its signature does not hold.
    static bool ReadSet(const QString& fileName, CAssayControlSet& set)
    {
        const QByteArray bytes = ReadAll(SetDir() + QLatin1Char('/') + fileName);
        // ReadAll returns nothing for a missing file, so missing and empty files are refused
        // alike. A UTF-8 byte order mark is refused too: the editor has to write its sets without
        // one.
        if (bytes.isEmpty() || bytes.startsWith("\xEF\xBB\xBF"))
            return false;
        const QString text = QString::fromUtf8(bytes);
        CXMLChecksumSignature signature;
        CProcEvent event;
        CPersistenceLibraries libraries;
        // The order matters: the text is parsed only after its signature holds, so the set stays
        // untouched when verification fails.
        return signature.Verify(event, text) && libraries.IsReady() && libraries.Read(text, "AssayControlSet", &set);
    }
    static bool PassesXmllint(const QString& path)
    {
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            return true; // the well-formedness is then left to the reader above
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), path});
        // A timeout, a crash and a non-zero exit code all count as failure; the exit code means
        // something only after a normal exit.
        return lint.waitForFinished(30000) && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
    }

    // Static because SetUpTestSuite runs without a fixture object; s_error carries the reason of a
    // failed start over to SetUp.
    static CConsole* s_console;
    static bool s_ready;
    static QString s_error;

public:
    // The walk's steps.
    void GuidedTourAsAdminWritesTheFirstVersion();
    void EditFromTheFileTransferSavesTheSecondVersionWithABackup();
    void CancelAnsweredNoKeepsEverything();
    void OperatorSavesAStandardSetUnderANewNameAsACopy();
};

CConsole* AcsWalk::s_console = nullptr;
bool AcsWalk::s_ready = false;
QString AcsWalk::s_error;

// Walks the wizard page by page. Control searches just the page on show, so the widgets of a page
// are fetched after the Click that leads to it; fetched earlier they would be null. Click fails on
// a missing, hidden or disabled button, which shows that a page has accepted its input.
void AcsWalk::GuidedTourAsAdminWritesTheFirstVersion()
{
    ASSERT_TRUE(s_console->Login(QStringLiteral("admin")));
    ASSERT_TRUE(s_console->Activate(kEditorId));
    EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
    // Emptied here so that the check at the end covers the whole tour: no message box may appear.
    s_console->Boxes().Clear();
    auto* pAcs = Control<QAbstractButton>("btnACSProcess");
    ASSERT_NE(pAcs, nullptr);
    pAcs->click();
    Deliver();

    // Step 0: a new package "Viral".
    auto* pNewPackage = Control<QAbstractButton>("NewPackageRadio");
    auto* pPackage = Control<QLineEdit>("NewPackageLineEdit");
    ASSERT_TRUE(pNewPackage && pPackage)
        << "the page lacks NewPackageRadio and NewPackageLineEdit on the package page (step 0)";
    pNewPackage->click();
    Type(pPackage, QStringLiteral("Viral"));
    ASSERT_TRUE(Click("NextButton")) << "package page";

    // Step 1: the protocol "My_Protocol"; the one with a single script version is not listed.
    auto* pProtocols = Control<QAbstractItemView>("ProtocolTableView");
    ASSERT_TRUE(pProtocols) << "the page lacks ProtocolTableView on the protocol page (step 1)";
    ASSERT_EQ(pProtocols->model()->rowCount(), 1);
    ASSERT_TRUE(ClickRow(pProtocols, QStringLiteral("My_Protocol")));
    ASSERT_TRUE(Click("NextButton")) << "protocol page";

    // Step 2: 60 of 60 and 100.
    auto* pVolumes = Control<QAbstractItemView>("ElutionVolumeTableView");
    ASSERT_TRUE(pVolumes) << "the page lacks ElutionVolumeTableView on the elution volume page (step 2)";
    ASSERT_EQ(pVolumes->model()->rowCount(), 2);
    // ClickRow accepts the bare number or the number followed by a blank, so "60" matches an entry
    // with a unit but would not match "600".
    ASSERT_TRUE(ClickRow(pVolumes, QStringLiteral("60")));
    ASSERT_TRUE(Click("NextButton")) << "elution volume page";

    // Step 3: a new internal control.
    auto* pIcName = Control<QLineEdit>("m_dfICName");
    auto* pIcId = Control<QLineEdit>("m_dfICID");
    ASSERT_TRUE(pIcName && pIcId) << "the page lacks m_dfICName and m_dfICID on the internal control page (step 3)";
    Type(pIcName, QStringLiteral("IC-A"));
    Type(pIcId, QStringLiteral("IC0001"));
    ASSERT_TRUE(Click("NextButton")) << "internal control page";

    // Step 4: the overview shows what was chosen.
    auto* pProtocol = Control<QComboBox>("m_cmProtocol");
    ASSERT_TRUE(pProtocol) << "the page lacks m_cmProtocol on the overview page (step 4)";
    EXPECT_EQ(pProtocol->currentText(), QStringLiteral("My_Protocol"));
    ASSERT_TRUE(Click("NextButton")) << "overview page";

    // Step 5: the name follows the protocol, the file name the name.
    auto* pName = Control<QLineEdit>("ACSNameEdit");
    auto* pFile = Control<QLineEdit>("FileNameEdit");
    auto* pAuthor = Control<QLineEdit>("AuthorEdit");
    ASSERT_TRUE(pName && pFile && pAuthor)
        << "the page lacks ACSNameEdit, FileNameEdit and AuthorEdit on the basic information page";
    // The protocol's underscore becomes a blank in the proposed name and returns as an underscore
    // in the file name. The author is prefilled with the user logged in.
    EXPECT_EQ(pName->text(), QStringLiteral("My Protocol"));
    EXPECT_EQ(pFile->text(), kSetFile);
    EXPECT_EQ(pAuthor->text(), QStringLiteral("admin"));
    ASSERT_TRUE(Click("FinishButton")) << qPrintable(s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')));

    // The file, signed and authentic, and the log line; the editor is back on its start.
    CAssayControlSet set;
    ASSERT_TRUE(ReadSet(kSetFile, set));
    EXPECT_TRUE(PassesXmllint(SetDir() + QLatin1Char('/') + kSetFile));
    // The administrator's set counts as authentic, which is what later bars the operator from
    // saving under its name.
    EXPECT_TRUE(set.IsAuthentic());
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("My Protocol"));
    EXPECT_EQ(set.GetCategory(), QStringLiteral("Viral"));
    EXPECT_EQ(set.GetEluateVolume(), 60.0);
    EXPECT_EQ(set.GetInternalControl().GetName(), QStringLiteral("IC-A"));
    EXPECT_EQ(set.GetInternalControl().GetInternalControlID(), QStringLiteral("IC0001"));
    EXPECT_EQ(set.GetLastHistoryItem().GetVersion(), 1);
    EXPECT_TRUE(EditorLog().contains(QStringLiteral("Assay Control Set: My Protocol Version 1 saved by user admin")));
    EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
    EXPECT_TRUE(s_console->Boxes().IsEmpty()) << qPrintable(s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')));
}

// Needs the file of the tour. EditFromFileTransfer selects it on the transfer page and presses
// Edit, and succeeds only if the editor is then the current page. The quick page stays open after
// the save, and the next step starts from there.
void AcsWalk::EditFromTheFileTransferSavesTheSecondVersionWithABackup()
{
    s_console->Boxes().Clear();
    ASSERT_TRUE(EditFromFileTransfer(kSetFile));
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Control Set"));
    ASSERT_EQ(CurrentPageClass(), QStringLiteral("AcsEditor::CQuickDialog"));
    auto* pAuthor = Control<QLineEdit>("AuthorEdit");
    auto* pVolume = Control<QComboBox>("m_cmEluate");
    auto* pHistory = Control<QAbstractButton>("m_btnHistory");
    ASSERT_TRUE(pAuthor && pVolume && pHistory)
        << "the page lacks AuthorEdit, m_cmEluate and m_btnHistory on the quick page";
    // One row for the one version saved. The dialog is modal and would block the click, so
    // HistoryRows queues a timer first that counts the rows and closes it; -1 would mean that
    // nothing was counted.
    EXPECT_EQ(HistoryRows(), 1);

    // An authentic set opens without author.
    EXPECT_TRUE(pAuthor->text().isEmpty());
    Type(pAuthor, QStringLiteral("admin"));
    ASSERT_TRUE(Choose(pVolume, QStringLiteral("100")));
    ASSERT_TRUE(Click("SaveButton")) << qPrintable(s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')));

    CAssayControlSet set;
    ASSERT_TRUE(ReadSet(kSetFile, set));
    EXPECT_EQ(set.GetLastHistoryItem().GetVersion(), 2);
    EXPECT_EQ(set.GetEluateVolume(), 100.0);
    // The suffix is added to the folder name itself, so the backup lies in AssayControlSets_backup
    // beside the set folder. Its name carries the current day and the version that was replaced,
    // V1, not the new one.
    EXPECT_TRUE(QFileInfo::exists(SetDir() + QStringLiteral("_backup/ACS_My_Protocol_")
                                  + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                                  + QStringLiteral("_V1.xml")));
    EXPECT_TRUE(EditorLog().contains(QStringLiteral("Assay Control Set: My Protocol Version 2 changed by user admin")));
    // The page was not reopened, so its history must have taken up the new version on saving.
    EXPECT_EQ(HistoryRows(), 2);
    EXPECT_TRUE(s_console->Boxes().IsEmpty()) << qPrintable(s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')));
}

void AcsWalk::CancelAnsweredNoKeepsEverything()
{
    ASSERT_EQ(CurrentPageClass(), QStringLiteral("AcsEditor::CQuickDialog"));
    auto* pComment = Control<QTextEdit>("CommentEdit");
    ASSERT_TRUE(pComment) << "the page lacks CommentEdit on the quick page";
    // An unsaved change, so that the cancel has something to lose.
    pComment->setPlainText(QStringLiteral("Kept"));
    Deliver();
    // The bytes on disk before the cancel; they must be the same after No and after Yes.
    const QByteArray file = ReadAll(SetDir() + QLatin1Char('/') + kSetFile);
    s_console->Boxes().Clear();
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click runs. Otherwise the recorder gives its default, Ok.
    s_console->Boxes().AnswerNext({QMessageBox::No});
    ASSERT_TRUE(Click("CancelButton"));
    ASSERT_EQ(s_console->Boxes().Questions(),
              QStringList(QStringLiteral("Cancel Button|Cancel Button pressed. All inputs and changes to the current "
                                         "ACS will be removed. Do you want to continue?")));
    EXPECT_EQ(CurrentPageClass(), QStringLiteral("AcsEditor::CQuickDialog"));
    EXPECT_EQ(pComment->toPlainText(), QStringLiteral("Kept"));
    EXPECT_EQ(ReadAll(SetDir() + QLatin1Char('/') + kSetFile), file);

    // Yes ends the edit and returns to the file transfer page that opened it.
    s_console->Boxes().AnswerNext({QMessageBox::Yes});
    ASSERT_TRUE(Click("CancelButton"));
    EXPECT_EQ(s_console->CurrentPage(), m_pTransfer);
    EXPECT_EQ(ReadAll(SetDir() + QLatin1Char('/') + kSetFile), file);
}

// Starts from version 2 on disk and a closed edit. The rig leaves the operator the file transfer
// right alone: enough to open the set from the transfer page, but not to change a standard set.
void AcsWalk::OperatorSavesAStandardSetUnderANewNameAsACopy()
{
    s_console->Logout();
    s_console->Boxes().Clear();
    ASSERT_TRUE(s_console->Login(QStringLiteral("operator")))
        << qPrintable(s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')));
    s_console->Boxes().Clear();
    ASSERT_TRUE(EditFromFileTransfer(kSetFile));
    ASSERT_EQ(CurrentPageClass(), QStringLiteral("AcsEditor::CQuickDialog"));
    auto* pAuthor = Control<QLineEdit>("AuthorEdit");
    auto* pName = Control<QLineEdit>("ACSNameEdit");
    auto* pFile = Control<QLineEdit>("FileNameEdit");
    auto* pNameWarning = Control<QAbstractButton>("WarningButtonACSName");
    ASSERT_TRUE(pAuthor && pName && pFile && pNameWarning)
        << "the page lacks AuthorEdit, ACSNameEdit, FileNameEdit and WarningButtonACSName on the quick page";
    Type(pAuthor, QStringLiteral("operator"));

    // The maker-standard set's own name is refused.
    EXPECT_TRUE(pNameWarning->isVisibleTo(m_pEditor));
    // IsOffered is false for a hidden as well as a disabled button, so either way of withholding
    // the save passes.
    EXPECT_FALSE(IsOffered("SaveButton"));
    s_console->Boxes().Clear();
    pNameWarning->click();
    Deliver();
    // Fatal, since front() below needs at least one recorded box.
    ASSERT_EQ(s_console->Boxes().Boxes().size(), 1u);
    EXPECT_EQ(s_console->Boxes().Boxes().front().title, QStringLiteral("Invalid ACS Name"));
    EXPECT_TRUE(s_console->Boxes().Boxes().front().text.startsWith(
        QStringLiteral("You are not allowed to change a standard KELMORA Assay Control Set.")));

    // Under a new name it is the operator's copy.
    Type(pName, QStringLiteral("My Protocol B"));
    // The file name follows the typed name, which keeps the copy from landing on the original's
    // file.
    EXPECT_EQ(pFile->text(), kCopyFile);
    s_console->Boxes().Clear();
    ASSERT_TRUE(Click("FinishButton")) << qPrintable(s_console->Boxes().TitlesAndTexts().join(QLatin1Char('|')));
    CAssayControlSet copy;
    ASSERT_TRUE(ReadSet(kCopyFile, copy));
    EXPECT_EQ(copy.GetAssayControlSetName(), QStringLiteral("My Protocol B"));
    // The copy begins its own history at 1 instead of continuing with 3; its origin, version 2,
    // survives in the comment. Just the end of the comment is compared, whatever stands before it.
    EXPECT_EQ(copy.GetLastHistoryItem().GetVersion(), 1);
    EXPECT_TRUE(copy.GetLastHistoryItem().GetComment().endsWith(QStringLiteral(" Copied from: My Protocol Version: 2")))
        << qPrintable(copy.GetLastHistoryItem().GetComment());
    // ReadSet has already verified the copy's signature, so a valid signature alone does not make
    // a set authentic.
    EXPECT_FALSE(copy.IsAuthentic());
    EXPECT_TRUE(
        EditorLog().contains(QStringLiteral("Assay Control Set: My Protocol B Version 1 copied by user operator")));
    // The standard set is as the administrator left it.
    CAssayControlSet original;
    ASSERT_TRUE(ReadSet(kSetFile, original));
    EXPECT_EQ(original.GetLastHistoryItem().GetVersion(), 2);
    EXPECT_EQ(s_console->CurrentPage(), m_pTransfer);
}

// The steps in order on one console: each builds on the files and the state the one before left.
TEST_F(AcsWalk, AdminTourEditAndSaveThenOperatorCopy)
{
    using Step = void (AcsWalk::*)();
    // TEST_F derives a class from the fixture, and C++ does not let a derived class form
    // &AcsWalk::member for a protected member; the steps are public for this reason.
    const std::pair<const char*, Step> steps[] = {
        {"guided tour as admin", &AcsWalk::GuidedTourAsAdminWritesTheFirstVersion},
        {"edit from the file transfer", &AcsWalk::EditFromTheFileTransferSavesTheSecondVersionWithABackup},
        {"cancel answered No", &AcsWalk::CancelAnsweredNoKeepsEverything},
        {"operator's copy", &AcsWalk::OperatorSavesAStandardSetUnderANewNameAsACopy},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        (this->*step)();
        // A failed ASSERT leaves only the step it stands in, so the loop has to stop the walk
        // itself; later steps would work on files and pages that were never made. Failed EXPECTs
        // let the walk go on.
        if (HasFatalFailure())
            return;
    }
    // The catalogue read the folder at every start and open: the protocol with one script
    // version was reported once.
    EXPECT_EQ(EditorLog().count(QStringLiteral("Could not load script set from file One_Version.xml")), 1)
        << qPrintable(EditorLog());
}
} // namespace
