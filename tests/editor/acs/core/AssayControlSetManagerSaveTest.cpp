// Saving assay control sets into a real folder: the new version with the older versions in the
// backup folder, the file as it lands (signed, without byte-order mark, well-formed), the log
// lines, a refused overwrite, and the faults that leave every file and the edited set as they
// were.

#include "AcsManagerFixture.h"

#include "tests/checksum/TestKey.h"
#include "tests/csvconverter/XmlLint.h"
#include "tests/support/CWithoutPermissionOverride.h"
#include "xml/common/XmlCodes.h"

#include <QDate>

namespace
{
using namespace AcsManagerTesting;

QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

class AssayControlSetManagerSaveTest : public CAcsManagerTest
{
protected:
    // Versions 2 and 3 of "Kit" in the folder, version 3 opened and its elution volume changed.
    void OpenVersion3()
    {
        WriteSet(QStringLiteral("ACS_Kit_old.xml"),
                 SSetFile(QStringLiteral("Kit"), 2).WithCategory(QStringLiteral("Others")));
        WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit"), 3)
                                                    .WithCategory(QStringLiteral("Others"))
                                                    .WithDate(QStringLiteral("03.04.2024")));
        OpenFolder();
        ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
        m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
    }

    // A new set "Viral Kit" of the viral protocol with its default file name.
    CAssayControlSetEDT* NewSet()
    {
        CAssayControlSetEDT* edited = m_manager->NewAssayControlSet();
        m_manager->SetProtocol(QStringLiteral("Viral_Protocol"));
        edited->SetNameAndFileName(QStringLiteral("Viral Kit"), QString());
        edited->SetElutionVolume(50.0);
        edited->GetAssayControlSet().SetInternalControl(IC(QStringLiteral("IC1"), QStringLiteral("ID1")));
        return edited;
    }

    // The saved file: no byte-order mark, the signature comment at its end, a valid signature,
    // well-formed for xmllint.
    static void ExpectSignedFile(const QString& path)
    {
        const QByteArray bytes = ReadAll(path);
        EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(8).toHex().constData();
        const qsizetype comment = bytes.lastIndexOf("\n<!-- Ondrivo_CHECKSUM ");
        EXPECT_GT(comment, 0);
        EXPECT_TRUE(bytes.endsWith("-->"));
        EXPECT_EQ(bytes.indexOf('\n', comment + 1), -1) << "the comment is the last line";
        CXMLChecksumSignature signature;
        CProcEvent event;
        EXPECT_TRUE(signature.Verify(event, QString::fromUtf8(bytes))) << event.GetCode();
        EXPECT_EQ(XmlLintComplaints(path), QString());
    }
};

TEST_F(AssayControlSetManagerSaveTest, Version3SavedUnderItsNameMovesBothOlderVersionsToTheBackupFolder)
{
    OpenVersion3();
    const QByteArray v2 = ReadAll(AcsPath(QStringLiteral("ACS_Kit_old.xml")));
    const QByteArray v3 = ReadAll(AcsPath(QStringLiteral("ACS_Kit.xml")));
    MarkLog();

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(QDir(BackupDir()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"ACS_Kit_03.04.2024_V3.xml", "ACS_Kit_old_01.02.2024_V2.xml"}));
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/ACS_Kit_old_01.02.2024_V2.xml")), v2);
    EXPECT_EQ(ReadAll(BackupDir() + QStringLiteral("/ACS_Kit_03.04.2024_V3.xml")), v3);
    // Only the new file is left, no temporary one.
    EXPECT_EQ(QDir(AcsDir()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"ACS_Kit.xml"});
    ExpectSignedFile(AcsPath(QStringLiteral("ACS_Kit.xml")));
    const CAssayControlSet saved = ReadSet(AcsPath(QStringLiteral("ACS_Kit.xml")));
    EXPECT_EQ(saved.GetLastHistoryItem().GetVersion(), 4);
    EXPECT_EQ(saved.GetHistoryItems().size(), 4);
    EXPECT_EQ(saved.GetLastHistoryItem().GetAuthor(), QStringLiteral("Maker"));
    EXPECT_EQ(saved.GetLastHistoryItem().GetModificationDate(), Today());
    EXPECT_EQ(saved.GetLastHistoryItem().GetComment(), QString());
    EXPECT_EQ(saved.GetEluateVolume(), 100.0);
    // "Others" is saved as no package, and the edited set keeps it so.
    EXPECT_EQ(saved.GetCategory(), QString());
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetProcessCategory(), QString());

    EXPECT_EQ(NewLogLines(), QStringList{"INFO  ACSEditor: Assay Control Set: Kit Version 4 changed by user Maker \n"});
    // The saved state is the loaded one; the file name stays.
    CAssayControlSetEDT* edited = m_manager->GetAssayControlSetEDT();
    EXPECT_FALSE(edited->IsModified());
    EXPECT_EQ(edited->GetFileName(), QStringLiteral("ACS_Kit.xml"));
    const QList<AcsEditor::ExistingACSInfo> infos = m_manager->GetExistingACSInfo();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].version, 4);
    EXPECT_EQ(infos[0].date, Today());
    // The saved file opens again.
    EXPECT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit.xml"))));
}

// A set file in an 8-bit encoding its declaration names opens with its letters, its signature
// checked over them, and is saved with them (in UTF-8, as every save); the older version moves to
// the backup folder as it was. So does a set in UTF-8 under the name of an 8-bit encoding (a
// template's declaration), read as UTF-8, and one under ICU's name of an IBM PC code page.
// ISO-8859-1 bytes without a declaration are no UTF-8, and under US-ASCII no US-ASCII: the file is
// refused with the line of the first of them and that cause, not as a signature that does not
// hold; a set in UTF-7 throughout (its signature's markup too) is refused by the encoding's name;
// nothing is written.
TEST_F(AssayControlSetManagerSaveTest, ASetInAnEightBitEncodingOpensWithItsLettersOrIsRefusedWithTheLine)
{
    const struct
    {
        const char* file;
        const char* declared;
        const char* written;
        QString name;
        QString refusal; // "<line>: <cause>", %1 the line of the first letter; empty when read
    } cases[] = {
        {"ACS_latin1.xml", "ISO-8859-1", "ISO-8859-1", QStringLiteral("Caf\u00E9 1"), {}},
        {"ACS_cp1252.xml", "windows-1252", "windows-1252", QStringLiteral("Caf\u00E9 \u20AC"), {}},
        {"ACS_utf8_latin1.xml", "ISO-8859-1", "UTF-8", QStringLiteral("Caf\u00E9 8"), {}},
        {"ACS_utf8_cp1252.xml", "windows-1252", "UTF-8", QStringLiteral("Caf\u00E9 \u20AC 9"), {}},
        {"ACS_ibm850.xml", "ibm-850", "ibm-850", QStringLiteral("Caf\u00E9 5"), {}},
        {"ACS_undeclared.xml", nullptr, "ISO-8859-1", QStringLiteral("Caf\u00E9 3"),
         QStringLiteral("%1: bytes that are not UTF-8")},
        {"ACS_ascii.xml", "US-ASCII", "ISO-8859-1", QStringLiteral("Caf\u00E9 6"),
         QStringLiteral("%1: bytes that are not US-ASCII")},
        {"ACS_utf7.xml", "UTF-7", "UTF-7 throughout", QStringLiteral("Caf\u00E9 7"),
         QStringLiteral("1: document out of bounds: a document in encoding UTF-7 that is not read (what a byte "
                        "reads as depends on the bytes before it)")},
    };
    QStringList read;
    for (const auto& c : cases) {
        WriteSetIn(QLatin1String(c.file), SSetFile(c.name).WithDate(QStringLiteral("03.04.2024")), c.declared,
                   c.written);
        if (c.refusal.isEmpty())
            read << c.name;
    }
    OpenFolder();
    QStringList names;
    for (const AcsEditor::ExistingACSInfo& info : m_manager->GetExistingACSInfo())
        names << info.acsName;
    names.sort();
    read.sort();
    EXPECT_EQ(names, read);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = AcsPath(QLatin1String(c.file));
        const QByteArray original = ReadAll(path);
        CProcEvent event;
        const bool loaded = m_manager->LoadAssayControlSet(path, event);
        if (!c.refusal.isEmpty()) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(event.GetCode(), XmlCode::NotValid);
            const int line = int(original.left(original.indexOf("Caf\xE9")).count('\n')) + 1;
            EXPECT_EQ(event.GetParameter(0).toString(),
                      c.refusal.contains(QLatin1String("%1")) ? c.refusal.arg(line) : c.refusal);
            EXPECT_EQ(ReadAll(path), original);
            continue;
        }
        ASSERT_TRUE(loaded) << event.GetCode();
        EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetAssayControlSetName(), c.name);
        m_manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
        ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << qPrintable(m_manager->GetSaveFailureText());
        const QByteArray saved = ReadAll(path);
        EXPECT_TRUE(saved.contains(c.name.toUtf8())) << saved.constData();
        EXPECT_FALSE(saved.contains("\xEF\xBF\xBD"));
        ExpectSignedFile(path);
        EXPECT_EQ(ReadSet(path).GetAssayControlSetName(), c.name);
        const QStringList backups = QDir(BackupDir()).entryList({QFileInfo(path).completeBaseName() + "_*"});
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(ReadAll(BackupDir() + QLatin1Char('/') + backups[0]), original);
    }
}

TEST_F(AssayControlSetManagerSaveTest, NewSetIsSavedAsVersion1AndKeepsItsFileName)
{
    OpenFolder();
    struct Case
    {
        const char* fileName; // empty: the default file name
        const char* written;
    };
    for (const Case c : {Case{"", "ACS_Viral_Kit.xml"}, Case{"Custom.xml", "Custom.xml"}}) {
        NewSet()->SetFileName(QLatin1String(c.fileName));
        MarkLog();

        ASSERT_TRUE(m_manager->SaveAssayControlSet(false)) << c.written;

        ExpectSignedFile(AcsPath(QLatin1String(c.written)));
        const CAssayControlSet saved = ReadSet(AcsPath(QLatin1String(c.written)));
        EXPECT_EQ(saved.GetAssayControlSetName(), QStringLiteral("Viral Kit"));
        EXPECT_EQ(saved.GetLastHistoryItem().GetVersion(), 1);
        EXPECT_EQ(saved.GetLastHistoryItem().GetAuthor(), QStringLiteral("admin"));
        EXPECT_TRUE(saved.IsAuthentic());
        EXPECT_EQ(saved.GetInternalControl(), IC(QStringLiteral("IC1"), QStringLiteral("ID1")));
        EXPECT_EQ(NewLogLines(),
                  QStringList{"INFO  ACSEditor: Assay Control Set: Viral Kit Version 1 saved by user admin\n"});
        EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetFileName(), QLatin1String(c.written));
        EXPECT_TRUE(m_manager->GetAssayControlSetEDT()->IsLoaded());
        EXPECT_FALSE(QFileInfo::exists(BackupDir()));
    }
    EXPECT_EQ(m_manager->GetKnownICNames(), (QStringList{"IC1"}));
}

TEST_F(AssayControlSetManagerSaveTest, CopyUnderANewNameLeavesTheOriginal)
{
    OpenVersion3();
    m_manager->GetAssayControlSetEDT()->SetNameAndFileName(QStringLiteral("Kit copy"), QString());
    MarkLog();

    ASSERT_TRUE(m_manager->SaveAssayControlSet(false));

    EXPECT_TRUE(QFileInfo::exists(AcsPath(QStringLiteral("ACS_Kit.xml"))));
    EXPECT_TRUE(QFileInfo::exists(AcsPath(QStringLiteral("ACS_Kit_old.xml"))));
    EXPECT_FALSE(QFileInfo::exists(BackupDir()));
    const CAssayControlSet saved = ReadSet(AcsPath(QStringLiteral("ACS_Kit_copy.xml")));
    ASSERT_EQ(saved.GetHistoryItems().size(), 1);
    EXPECT_EQ(saved.GetLastHistoryItem().GetComment(), QStringLiteral(" Copied from: Kit Version: 3"));
    EXPECT_EQ(NewLogLines(), QStringList{"INFO  ACSEditor: Assay Control Set: Kit copy Version 1 copied by user Maker  "
                                         "Copied from: Kit Version: 3\n"});
}

TEST_F(AssayControlSetManagerSaveTest, OverwriteOfAnotherSetIsRefusedUnlessForced)
{
    WriteSet(QStringLiteral("ACS_Viral_Kit.xml"), SSetFile(QStringLiteral("Other")));
    OpenFolder();
    NewSet();
    const auto before = FolderState(Root());
    MarkLog();

    EXPECT_FALSE(m_manager->SaveAssayControlSet(false));

    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(NewLogLines(), QStringList());
    EXPECT_FALSE(m_manager->GetAssayControlSetEDT()->GetAssayControlSet().HasHistory());

    EXPECT_TRUE(m_manager->SaveAssayControlSet(true));
    EXPECT_EQ(ReadSet(AcsPath(QStringLiteral("ACS_Viral_Kit.xml"))).GetAssayControlSetName(),
              QStringLiteral("Viral Kit"));
}

// The session's right is asked again before a set is written as maker-standard.
TEST_F(AssayControlSetManagerSaveTest, AuthenticIsWrittenOnlyWhileTheRightHolds)
{
    OpenFolder();
    struct Case
    {
        const char* what;
        const char* updatedAs; // the user of the last UpdateSessionInfo
        const char* sessionAs; // the user of the session at the save
        bool written;
    };
    const Case cases[] = {
        {"admin", "admin", "admin", true},
        {"operator", "operator", "operator", false},
        {"admin's session replaced by operator's", "admin", "operator", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        Login(QLatin1String(c.updatedAs));
        CAssayControlSetEDT* edited = NewSet();
        edited->SetFileName(QStringLiteral("ACS_%1.xml").arg(++index));
        // A page cannot set the flag; the document is made authentic directly.
        edited->GetAssayControlSet().SetAuthentic(true);
        m_options.SetOption(ConsoleOption::SessionId, CInProcessStandin::Login(QLatin1String(c.sessionAs)));

        ASSERT_TRUE(m_manager->SaveAssayControlSet(true)) << c.what;

        EXPECT_EQ(ReadSet(m_manager->GetFilePath()).IsAuthentic(), c.written) << c.what;
        EXPECT_EQ(edited->GetAssayControlSet().IsAuthentic(), c.written) << c.what;
    }
}

// The faults of a save: each answers false with the error line and leaves every file (backups
// included), the history, the package and the log otherwise as they were.
struct SFault
{
    const char* name;
    QString fileName; // of the edited set; empty: its own
    // What the reason given to the user says of the cause.
    const char* cause;
};

class AssayControlSetManagerSaveFaultTest : public AssayControlSetManagerSaveTest,
                                            public ::testing::WithParamInterface<SFault>
{};

TEST_P(AssayControlSetManagerSaveFaultTest, LeavesEveryFileAndTheEditedSetAsTheyWere)
{
    const SFault& fault = GetParam();
    const QString name = QLatin1String(fault.name);
    OpenVersion3();
    CAssayControlSetEDT* edited = m_manager->GetAssayControlSetEDT();
    if (!fault.fileName.isEmpty())
        edited->SetFileName(fault.fileName);
    ASSERT_TRUE(QDir(Root()).mkdir(QStringLiteral("elsewhere")));
    std::unique_ptr<CTestKey> key;
    if (name == QLatin1String("unusable key file"))
        key = std::make_unique<CTestKey>("no key");
    else if (name == QLatin1String("backup folder is a link to nothing"))
        ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/elsewhere/gone"), BackupDir()));
    else if (name == QLatin1String("link at the name")) {
        ASSERT_TRUE(QFile::remove(AcsPath(QStringLiteral("ACS_Kit.xml"))));
        ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/elsewhere/x.xml"), AcsPath(QStringLiteral("ACS_Kit.xml"))));
    } else if (name == QLatin1String("read-only folder")) {
        ASSERT_TRUE(QFile::setPermissions(AcsDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const auto before = FolderState(Root());
    const bool outsideBefore = QFileInfo::exists(QStringLiteral("/tmp/x.xml"));
    const QList<CHistoryItem> historyBefore = edited->GetAssayControlSet().GetHistoryItems();
    const QString path = m_manager->GetFilePath();
    MarkLog();

    bool saved = true;
    {
        std::unique_ptr<CWithoutPermissionOverride> withoutOverride;
        if (name == QLatin1String("read-only folder")) {
            withoutOverride = std::make_unique<CWithoutPermissionOverride>();
            QFile probe(AcsPath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                withoutOverride.reset();
                QFile::setPermissions(AcsDir(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                GTEST_SKIP() << "this process writes into folders without write permission";
            }
        }
        saved = m_manager->SaveAssayControlSet(true);
    }
    QFile::setPermissions(AcsDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(saved);
    EXPECT_EQ(FolderState(Root()), before);
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/tmp/x.xml")), outsideBefore);
    EXPECT_EQ(edited->GetAssayControlSet().GetHistoryItems(), historyBefore);
    EXPECT_EQ(edited->GetProcessCategory(), QStringLiteral("Others"));
    // The path as the log shows outside texts (a backslash doubled).
    // Every refusal says why, to the user and in the log.
    const QString reason = m_manager->GetSaveFailureText();
    EXPECT_TRUE(reason.contains(QLatin1String(fault.cause))) << qPrintable(reason);
    QStringList lines;
    // The save reads the folder first: a link there is named once, saying what it is.
    if (name == QLatin1String("link at the name"))
        lines << "ERROR ACSEditor: Could not load assay control set from file " + CEditorLog::Printable(path)
                     + ": it is a symbolic link, which is not read\n";
    lines << "ERROR ACSEditor: Could not save AssayControlSet to file " + CEditorLog::Printable(path) + ": "
                 + CEditorLog::Printable(reason) + "\n";
    EXPECT_EQ(NewLogLines(), lines);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AssayControlSetManagerSaveFaultTest,
    ::testing::Values(SFault{"read-only folder", {}, "could not be written and signed as ACS_Kit.xml: no rights"},
                      SFault{"unusable key file", {}, "ACS_Kit.xml: the signature could not be made"},
                      SFault{"backup folder is a link to nothing", {}, "gone, which does not exist"},
                      SFault{"link at the name", {}, "ACS_Kit.xml is a link or not a plain file"},
                      SFault{"parent folder", "../x.xml", "The file name of the Assay Control Set is not valid."},
                      SFault{"absolute path", "/tmp/x.xml", "The file name of the Assay Control Set is not valid."},
                      SFault{"sub-folder", "sub/x.xml", "The file name of the Assay Control Set is not valid."},
                      SFault{"backslash", "sub\\x.xml", "The file name of the Assay Control Set is not valid."},
                      SFault{"two dots", "x..xml", "The file name of the Assay Control Set is not valid."}));
} // namespace
