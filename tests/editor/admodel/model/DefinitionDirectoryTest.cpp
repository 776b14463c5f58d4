// The definition folder of the editor model: when it is read again, the records of its files,
// the package names and the categories of the loaded definitions.
#include "ModelFixtures.h"
#include "tests/support/FifoExchange.h"
#include "tests/support/HostileNames.h"
#include "tests/support/TraceCapture.h"

#include "editor/managers/log/CEditorLog.h"
#include "services/filemanager/FileTypeNumbers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <list>

namespace
{
using AcsEditor::CAssayDefinitionFileInfo;
using AcsEditor::CAssayDefinitionManagerEDT;
using ModelFixtures::CEditorModel;
using ModelFixtures::CModelFolder;
using ModelFixtures::Packaged;

// Gives each test a definition folder and an editor model that has not read it yet. Tests write
// files first and then set the directory, which makes the model read them. The folder is declared
// before the model and so outlives it.
class DefinitionDirectory : public ::testing::Test
{
protected:
    // The schema folder has to be known before the first definition is read, since definitions are
    // validated against it. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.IsReady());
        ASSERT_TRUE(m_model.SetSchemaDirectory(m_folder.SchemaDirectory()));
    }

    // Changes the disk only. The model learns of the file when the directory is set again, when it
    // is told to reload, or by the file manager's notice.
    bool Write(const QString& fileName, const CAssayDefinition& definition)
    {
        return m_folder.Files().Write(fileName, definition);
    }

    // True means that the folder was read. A blank path, an unchanged folder and a missing one all
    // give false. The events are dropped, so tests that need them call the model directly.
    bool SetDirectory(const QString& directory)
    {
        std::list<CProcEvent> events;
        return m_model.SetAssayDefinitionDirectory(directory, events);
    }

    // Takes the names from the file records, not from the loaded definitions. The two can differ:
    // a file that was refused or could not be read has a record but adds nothing to GetNames.
    QStringList RecordedNames() const
    {
        QStringList names;
        for (const CAssayDefinitionFileInfo& info : m_model.GetDefinitionFileInfos())
            names << info.m_strName;
        return names;
    }

    CModelFolder m_folder;
    CEditorModel m_model;
};

// Whether a reading took place is seen from the count of "Reloading" traces, since the lists alone
// would look the same after a needless second reading.
TEST_F(DefinitionDirectory, ReadsAFolderOnlyWhenItOrItsFilesChanged)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    const CTraceCapture traces({"AssayDefinitionManager"});
    ASSERT_TRUE(traces.IsReady());

    // A path of blanks is refused before anything is read, and it does not become the current
    // folder.
    EXPECT_FALSE(SetDirectory(QStringLiteral("   ")));
    EXPECT_TRUE(m_model.GetAssayDefinitionDirectory().isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral("Reloading")), 0);

    // One reading fills the definitions, the file records, the package names and the backup path
    // together.
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    EXPECT_EQ(m_model.GetNames(), QStringList{QStringLiteral("Alpha")});
    EXPECT_EQ(RecordedNames(), QStringList{QStringLiteral("Alpha")});
    EXPECT_EQ(m_model.GetADPackageNames(), QStringList{QStringLiteral("P1")});
    EXPECT_EQ(m_model.GetBackupDirectory().path(), m_folder.Directory() + QStringLiteral("_backup"));
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral("Reloading")), 1);

    // The same folder with the same files is not read again.
    EXPECT_FALSE(SetDirectory(m_folder.Directory()));
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral("Reloading")), 1);

    // A file more is.
    ASSERT_TRUE(Write(QStringLiteral("b.xml"), Packaged(QStringLiteral("Beta"), QStringLiteral("P2"))));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    EXPECT_EQ(RecordedNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(m_model.GetADPackageNames(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral("Reloading")), 2);
}

// Folder paths are compared with their letter case. The copy holds the same file, so only the
// recorded path can tell which folder was read.
TEST_F(DefinitionDirectory, AFolderInOtherLettersIsAnotherFolder)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    const QString other = m_folder.CopyTo(QStringLiteral("assaydefinitions"));
    // Both conditions are needed for the test to mean anything: the paths differ, and they differ
    // in letter case only.
    ASSERT_NE(other, m_folder.Directory());
    ASSERT_EQ(other.toLower(), m_folder.Directory().toLower());

    ASSERT_TRUE(SetDirectory(other));
    EXPECT_EQ(m_model.GetAssayDefinitionDirectory(), other);
    ASSERT_EQ(m_model.GetDefinitionFileInfos().size(), 1);
    // The record points into the copy, so the records were made anew and not kept from the first
    // folder.
    EXPECT_EQ(m_model.GetDefinitionFileInfos().first().m_strFilePath, other + QStringLiteral("/a.xml"));
}

// After a failed reading the model names the new folder while its lists still come from the last
// one that was read. Code that combines the two has to look at the returned value.
TEST_F(DefinitionDirectory, AMissingFolderKeepsItsTextAndTheLists)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    const QString missing = m_folder.Directory() + QStringLiteral("/missing");

    std::list<CProcEvent> events;
    EXPECT_FALSE(m_model.SetAssayDefinitionDirectory(missing, events));
    // The reason for the failure is in the events; the returned false alone does not set it apart
    // from an unchanged folder.
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(m_model.GetAssayDefinitionDirectory(), missing);
    EXPECT_EQ(RecordedNames(), QStringList{QStringLiteral("Alpha")});
    EXPECT_EQ(m_model.GetADPackageNames(), QStringList{QStringLiteral("P1")});
}

// One unreadable file does not make the reading fail: it gets a record and a log line, and the
// other definitions are loaded.
TEST_F(DefinitionDirectory, RecordsUnreadableDefinitionFilesButReadsNoOtherFiles)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    // Three files with the same useless content. Only notes.xml has the ending that is looked for;
    // notes.txt and upper.XML are passed over, the latter because the ending is compared with its
    // letter case.
    m_folder.WritePlain(QStringLiteral("notes.xml"), "just some notes\n");
    m_folder.WritePlain(QStringLiteral("notes.txt"), "just some notes\n");
    m_folder.WritePlain(QStringLiteral("upper.XML"), "just some notes\n");

    std::list<CProcEvent> events;
    ASSERT_TRUE(m_model.SetAssayDefinitionDirectory(m_folder.Directory(), events));
    EXPECT_EQ(m_model.GetNames(), QStringList{QStringLiteral("Alpha")});

    const QList<CAssayDefinitionFileInfo> infos = m_model.GetDefinitionFileInfos();
    // The records are those of a.xml and notes.xml, in this order.
    ASSERT_EQ(infos.size(), 2);
    const CAssayDefinitionFileInfo& notes = infos.at(1);
    const QString notesPath = QDir(m_folder.Directory()).absoluteFilePath(QStringLiteral("notes.xml"));
    EXPECT_EQ(notes.m_strFilePath, notesPath);
    EXPECT_TRUE(notes.m_strName.isEmpty());
    EXPECT_TRUE(notes.m_strPackage.isEmpty());
    // Without a readable definition the record keeps its defaults: version 1, not authentic, and
    // empty name, package and date.
    EXPECT_EQ(notes.m_nVersion, 1);
    EXPECT_FALSE(notes.m_bAuthentic);
    EXPECT_TRUE(notes.m_strDate.isEmpty());

    const QStringList lines = m_folder.LogLines();
    // The files that were passed over leave no line in the log.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(" ERROR ADEditor: Could not load assay definition from file ")
                                       + notesPath))
        << lines.first().toStdString();
}

// Another account exchanges a definition file of a shared definition folder with its FIFO again
// and again while the folder is read 1,000 times: the editor's error log names the FIFO once,
// saying what it is, and never logs the definition as unreadable.
TEST_F(DefinitionDirectory, AFifoExchangedForADefinitionDuring1000ReadingsIsNamedOnce)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(Write(QStringLiteral("b.xml"), Packaged(QStringLiteral("Beta"), QStringLiteral("P2"))));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    // Lines already in the log are counted first, so that only those from the readings below are
    // judged.
    const qsizetype before = m_folder.LogLines().size();
    CFifoExchange other(m_folder.Directory(), QStringLiteral("b.xml"));
    // Where the exchange cannot be set up the test is skipped, not failed.
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());

    for (int reading = 0; reading < 1000; ++reading) {
        std::list<CProcEvent> events;
        // A reload reads the folder each time, without asking first whether anything changed.
        // Setting the same directory again would not do that.
        m_model.ReloadAssayDefinitions(events);
    }
    // The exchange ends before the log is judged, so nothing is moving in the folder any more.
    other.Stop();

    const QStringList lines = m_folder.LogLines().mid(before);
    // One line for 1,000 readings means that the same refusal is not logged again each time it is
    // met.
    ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral(" ERROR ADEditor: Could not load assay definition from file ")
                                       + QDir(m_folder.Directory()).absoluteFilePath(QStringLiteral("b.xml"))
                                       + QStringLiteral(": it is a FIFO, which is not read")))
        << qPrintable(lines.front());
}

// Unreadable files with hostile names: one printable line each, without a C0 or C1 control.
TEST_F(DefinitionDirectory, RecordsAnUnreadableFileOnOnePrintableLine)
{
    const QStringList names = HostileNames(QStringLiteral("2024-01-01 10:00:00 ERROR ADEditor: forged"),
                                           QStringLiteral(".xml"));
    // The expected lines hold the names in the form CEditorLog::Printable gives them, because the
    // log writes that form and not the raw name.
    QStringList expected;
    for (const QString& name : names) {
        m_folder.WritePlain(name, "just some notes\n");
        expected << QStringLiteral(" ERROR ADEditor: Could not load assay definition from file ")
                        + CEditorLog::Printable(QDir(m_folder.Directory()).absoluteFilePath(name));
    }
    // A name that is no UTF-8 is in no listing: it is named in its printable form, with the reason.
    const CUndecodableFile undecodable(m_folder.Directory(), "just some notes\n");
    // Without this file on the disk the count below would be off by one.
    ASSERT_TRUE(undecodable.IsWritten());
    expected << QStringLiteral(" ERROR ADEditor: Could not load assay definition from file ")
                    + CEditorLog::Printable(QDir(m_folder.Directory()).absolutePath() + QLatin1Char('/'))
                    + kUndecodablePrintable + QStringLiteral(": the name is no UTF-8 text");
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_model.SetAssayDefinitionDirectory(m_folder.Directory(), events));

    QStringList lines = m_folder.LogLines();
    // One line for each hostile name and one for the file whose name cannot be decoded. A name
    // that broke its line would raise the count.
    ASSERT_EQ(lines.size(), names.size() + 1) << lines.join(QLatin1Char('|')).toStdString();
    for (QString& line : lines) {
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
        line = line.mid(19); // the time stamp
    }
    // The order in which the files are reported is not part of this test, so both lists are sorted
    // before they are compared.
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
}

TEST_F(DefinitionDirectory, RecordsAFileTheManagerRefusedFromTheFileItself)
{
    // The second file holds a definition of a name loaded already: the manager refuses it, and its
    // record still tells what the file holds.
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(Write(QStringLiteral("b.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P2"))));
    ASSERT_TRUE(Write(QStringLiteral("c.xml"), Packaged(QStringLiteral("Gamma"), QStringLiteral("P3"))));
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_model.SetAssayDefinitionDirectory(m_folder.Directory(), events));
    // Of two definitions with the same name the first one read stays: Alpha comes from a.xml, and
    // b.xml is refused.
    EXPECT_EQ(m_model.GetNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));

    const QList<CAssayDefinitionFileInfo> infos = m_model.GetDefinitionFileInfos();
    // Checked before the loop, which reads three records by index.
    ASSERT_EQ(infos.size(), 3);
    const struct
    {
        const char* file;
        const char* name;
        const char* package;
    } expected[] = {{"a.xml", "Alpha", "P1"}, {"b.xml", "Alpha", "P2"}, {"c.xml", "Gamma", "P3"}};
    // The record of b.xml shows package P2, which can come only from b.xml itself, as the loaded
    // Alpha belongs to P1.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].file);
        EXPECT_EQ(infos.at(i).m_strFilePath, QDir(m_folder.Directory()).absoluteFilePath(expected[i].file));
        EXPECT_EQ(infos.at(i).m_strName, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(infos.at(i).m_strPackage, QString::fromLatin1(expected[i].package));
    }
    // A refused file was readable, so unlike an unreadable one it leaves no line in the error log.
    EXPECT_TRUE(m_folder.LogLines().isEmpty());
}

TEST_F(DefinitionDirectory, AnnouncesThePackageListOnEverySuccess)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    auto* packages = m_model.GetProperty<QString>(QStringLiteral("ADPackageList"));
    ASSERT_NE(packages, nullptr);
    // The spy has to listen before the first reading, or that announcement would be missed.
    QSignalSpy spy(packages, &IPropertyChangedNotification::PropertyChanged);

    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the name of the property, not its new value.
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("ADPackageList"));
    // Nothing read: nothing announced.
    EXPECT_FALSE(SetDirectory(m_folder.Directory()));
    EXPECT_FALSE(SetDirectory(m_folder.Directory() + QStringLiteral("/missing")));
    EXPECT_EQ(spy.count(), 1);
    // The same packages again are announced again.
    ASSERT_TRUE(SetDirectory(m_folder.CopyTo(QStringLiteral("copy"))));
    EXPECT_EQ(m_model.GetADPackageNames(), QStringList{QStringLiteral("P1")});
    EXPECT_EQ(spy.count(), 2);
}

// The record is made by a static function from a path and a definition, so no folder, file or
// model is needed.
TEST(DefinitionFileInfo, TakesVersionAndDateByTheirRules)
{
    struct SCase
    {
        const char* label;
        QList<std::pair<int, QString>> history; // version, modification date
        QString scriptVersion;
        int version;
        QString date;
    };
    // The last history item decides when there is one: versions 3 and 4 with script version 9 give
    // 4 and the date of item 4. Without history the script version counts if it is a whole number,
    // so 7 gives 7, while 7.5 or nothing gives 1. A date is kept only in the form dd.MM.yyyy;
    // 2024-02-01 and 1.2.2024 become empty, but the version beside them stays.
    const SCase cases[] = {
        {"last history item",
         {{3, QStringLiteral("02.03.2023")}, {4, QStringLiteral("01.02.2024")}},
         QStringLiteral("9"),
         4,
         QStringLiteral("01.02.2024")},
        {"integer script version", {}, QStringLiteral("7"), 7, QString()},
        {"decimal script version", {}, QStringLiteral("7.5"), 1, QString()},
        {"no script version", {}, QString(), 1, QString()},
        {"date of another form", {{2, QStringLiteral("2024-02-01")}}, QString(), 2, QString()},
        {"date without leading zeros", {{2, QStringLiteral("1.2.2024")}}, QString(), 2, QString()},
        {"no date", {{5, QString()}}, QString(), 5, QString()},
    };
    for (const SCase& item : cases) {
        CAssayDefinition definition;
        definition.GetHeader().SetScriptName(QStringLiteral("Name"));
        definition.GetHeader().SetApplication(QStringLiteral("Package"));
        definition.GetHeader().SetScriptVersion(item.scriptVersion);
        definition.GetHeader().SetAuthentic(true);
        // The items are added in the order of the table, which makes the table's last entry the
        // last history item.
        for (const auto& [version, date] : item.history) {
            CHistoryItem entry;
            entry.SetVersion(version);
            entry.SetModificationDate(date);
            definition.AddHistoryItem(entry);
        }
        const CAssayDefinitionFileInfo info = CAssayDefinitionManagerEDT::MakeDefinitionFileInfo(
            QStringLiteral("/defs/a.xml"), definition);
        EXPECT_EQ(info.m_strFilePath, QStringLiteral("/defs/a.xml")) << item.label;
        EXPECT_EQ(info.m_strName, QStringLiteral("Name")) << item.label;
        EXPECT_EQ(info.m_strPackage, QStringLiteral("Package")) << item.label;
        EXPECT_TRUE(info.m_bAuthentic) << item.label;
        EXPECT_EQ(info.m_nVersion, item.version) << item.label;
        EXPECT_EQ(info.m_strDate, item.date) << item.label;
    }
}

TEST_F(DefinitionDirectory, FilesTheLoadedDefinitionsUnderTheirPackagesInLoadOrder)
{
    CAssayDefinition diluted = Packaged(QStringLiteral("Gamma"), QStringLiteral("P1"));
    // Only Gamma gets dilution parameters. They serve as a mark to show that a category entry
    // holds the definition that belongs to its name.
    diluted.GetStandardList().SetDilutionParameters(CDilutionParameters());
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(Write(QStringLiteral("b.xml"), Packaged(QStringLiteral("Beta"), QStringLiteral("P0"))));
    ASSERT_TRUE(Write(QStringLiteral("c.xml"), diluted));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));

    const QList<CAssayDefinitionCategory> categories = m_model.GetAssayDefinitionCategoryList().GetCategoryList();
    // The files give the packages P1, P0, P1 in turn. A category is opened when its package first
    // appears, so P1 comes before P0 without sorting, and Gamma joins Alpha under P1.
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories.at(0).GetName(), QStringLiteral("P1"));
    EXPECT_EQ(categories.at(0).GetNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    const QList<SAssayDefinitionCategoryEntry> entries = categories.at(0).GetEntries();
    ASSERT_EQ(entries.size(), 2);
    // The entries stand in the same order as the names: the first is Alpha without the mark, the
    // second Gamma with it.
    EXPECT_FALSE(entries.at(0).definition.GetStandardList().HasDilutionParameters());
    EXPECT_TRUE(entries.at(1).definition.GetStandardList().HasDilutionParameters());
    EXPECT_EQ(categories.at(1).GetName(), QStringLiteral("P0"));
    EXPECT_EQ(categories.at(1).GetNames(), QStringList{QStringLiteral("Beta")});
    EXPECT_EQ(m_model.GetADPackageNames(), (QStringList{QStringLiteral("P1"), QStringLiteral("P0")}));
}

// There are two more ways to a new reading besides setting the directory: a direct reload and the
// file manager's notice. Both must refresh the file records and the package names along with the
// definitions.
TEST_F(DefinitionDirectory, EveryReloadRebuildsTheRecordsAndPackages)
{
    ASSERT_TRUE(Write(QStringLiteral("a.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));

    ASSERT_TRUE(Write(QStringLiteral("b.xml"), Packaged(QStringLiteral("Beta"), QStringLiteral("P2"))));
    std::list<CProcEvent> events;
    // The reload takes no path; it works on the folder set before.
    ASSERT_TRUE(m_model.ReloadAssayDefinitions(events));
    EXPECT_EQ(RecordedNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(m_model.GetADPackageNames(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));

    // The file manager's notice of an updated definition folder.
    ASSERT_TRUE(Write(QStringLiteral("c.xml"), Packaged(QStringLiteral("Gamma"), QStringLiteral("P3"))));
    CProcEvent event;
    // The notice is given with the file type of assay definitions, the same one the model reports
    // as its own.
    ASSERT_TRUE(m_model.OnNotifyAfterUpdate(FT_ASSAYDEFINITION_AS, QString(), event));
    EXPECT_EQ(RecordedNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(m_model.GetADPackageNames().size(), 3);
}

// The file is called alpha_file.xml and the definition Alpha, so the file name can be found only
// through the records of the folder.
TEST_F(DefinitionDirectory, EditingADefinitionRecordsItsNameAndFile)
{
    ASSERT_TRUE(Write(QStringLiteral("alpha_file.xml"), Packaged(QStringLiteral("Alpha"), QStringLiteral("P1"))));
    ASSERT_TRUE(SetDirectory(m_folder.Directory()));
    // The name must stand in the model's definition before editing starts, because SetADEdit takes
    // it from there and looks up the file that belongs to it.
    m_model.GetAssayDefinition()->GetHeader().SetScriptName(QStringLiteral("Alpha"));

    m_model.SetADEdit(true);
    EXPECT_EQ(m_model.GetEditedDefinitionName(), QStringLiteral("Alpha"));
    EXPECT_EQ(m_model.m_strEditedFileName, QStringLiteral("alpha_file.xml"));
    EXPECT_TRUE(m_model.IsEditedFileName(QStringLiteral("ALPHA_FILE.xml")));
    // Its own file does not count as another file of the name.
    EXPECT_FALSE(m_model.IsOtherFileNamed(QStringLiteral("alpha_file.xml")));

    // Leaving the edit mode clears the name, the file name and the path together. With no edited
    // file to leave out, alpha_file.xml counts as another file again.
    m_model.SetADEdit(false);
    EXPECT_TRUE(m_model.GetEditedDefinitionName().isEmpty());
    EXPECT_TRUE(m_model.m_strEditedFileName.isEmpty());
    EXPECT_TRUE(m_model.m_strEditedFilePath.isEmpty());
    EXPECT_TRUE(m_model.IsOtherFileNamed(QStringLiteral("alpha_file.xml")));
}
} // namespace
