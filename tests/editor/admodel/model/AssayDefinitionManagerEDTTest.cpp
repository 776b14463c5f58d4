/*
 * Checks the editor's model of assay definitions piece by piece: its limits, folders, change
 * detection, name lookups and the answers it gives the file manager. Most tests make a CTestModel
 * of their own, which opens up inherited members, so a test can put the model into a state without
 * loading real definitions. Where files matter, WriteFile and SetModifiedIn prepare them in a
 * temporary folder. Only the first test uses the model shared by the process.
 */
#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include "editor/managers/log/CEditorLog.h"
#include "services/filemanager/FileTypeNumbers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CAssayDefinitionFileInfo;
using AcsEditor::CAssayDefinitionManagerEDT;

// A model of its own for each test, with the members that the loading code fills at hand.
class CTestModel : public CAssayDefinitionManagerEDT
{
public:
    using CAssayDefinitionManagerEDT::m_existingInfos;
    using CAssayDefinitionManagerEDT::m_packageNames;
    using CAssayDefinitionManagerEDT::m_strEditedFileName;
    using CAssayDefinitionManagerEDT::m_strEditedFilePath;
    using CAssayDefinitionManagerEDT::SetDefinitionDirectoryPath;
};

// The content is a bare root element, enough for tests that look at names and times only. An
// existing file is overwritten. A failed assertion leaves this helper but does not stop the test
// that called it.
void WriteFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<AssayDefinition/>");
}

// Sets the file's last modification the given seconds away from now.
void SetModifiedIn(const QString& path, int seconds)
{
    QFile file(path);
    // Append opens the file for writing without emptying it; the time can be set only on an open
    // file.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

// The other tests stay away from this shared object, so nothing they set can leak from one to the
// next through it.
TEST(AssayDefinitionManagerEDT, OneModelPerProcess)
{
    CAssayDefinitionManagerEDT* model = CAssayDefinitionManagerEDT::GetInstance();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(CAssayDefinitionManagerEDT::GetInstance(), model);
}

// Both calls give the same pointer, so a change made through it is seen by everyone who asks the
// model later.
TEST(AssayDefinitionManagerEDT, MakesItsDefinitionOnceOnFirstRequest)
{
    CTestModel model;
    CAssayDefinition* definition = model.GetAssayDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(model.GetAssayDefinition(), definition);
}

TEST(AssayDefinitionManagerEDT, MakesItsWriterWithoutALogLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The log directory must be set before the model is made. Without a directory an error line
    // would be lost, and the check below would pass whatever the constructor did.
    ASSERT_TRUE(CEditorLog::Instance().SetLogDirectory(folder.path()));
    const CTestModel model;
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("ADEditor.log"))));
}

// Whole-number and decimal limits share one table as double. The whole numbers here convert
// without loss, so one comparison serves both kinds.
TEST(AssayDefinitionManagerEDT, SetsTheLimitsOfItsChecks)
{
    const CTestModel model;
    const AcsEditor::CAssayDefinitionLimits& limits = model.GetLimits();
    struct SCase
    {
        const char* label;
        double value;
        double expected;
    };
    // Each row pins one end of a range. Changing a limit in the model means changing its row here,
    // and definitions that passed the check before may then fail it, or the other way round.
    const SCase cases[] = {
        {"time frame from", double(limits.m_nTimeFrameMin), 0},
        {"time frame to", double(limits.m_nTimeFrameMax), 720},
        {"target temperature from", double(limits.m_nTargetTemperatureMin), 1},
        {"target temperature to", double(limits.m_nTargetTemperatureMax), 10},
        {"target cooling from", double(limits.m_nTargetCoolingTemperatureMin), 1},
        {"target cooling to", double(limits.m_nTargetCoolingTemperatureMax), 10},
        {"reagent cooling from", double(limits.m_nReagentCoolingTemperatureMin), 1},
        {"reagent cooling to", double(limits.m_nReagentCoolingTemperatureMax), 10},
        {"replicates from", double(limits.m_nReplicatesMin), 1},
        {"replicates to", double(limits.m_nReplicatesMax), 50},
        {"NTC with IC from", double(limits.m_nNtcReplicatesWithIcMin), 1},
        {"NTC with IC to", double(limits.m_nNtcReplicatesWithIcMax), 50},
        {"NTC without IC from", double(limits.m_nNtcReplicatesWithoutIcMin), 1},
        {"NTC without IC to", double(limits.m_nNtcReplicatesWithoutIcMax), 50},
        {"sample volume from", limits.m_dSampleVolumeMin, 1.0},
        {"sample volume to", limits.m_dSampleVolumeMax, 50.0},
        {"standard volume to", limits.m_dStandardVolumeMax, 50.0},
        {"assay control volume from", limits.m_dAssayControlVolumeMin, 1.0},
        {"extra volume from", double(limits.m_nExtraVolumeMin), 1},
        {"extra volume to", double(limits.m_nExtraVolumeMax), 100},
        {"master mix volume per sample from", limits.m_dMasterMixVolumeSampleMin, 1.0},
        {"master mix extra volume from", double(limits.m_nMasterMixExtraVolumeMin), 1},
        {"master mix extra volume to", double(limits.m_nMasterMixExtraVolumeMax), 100},
        {"reagent volume from", limits.m_dReagentVolumeMin, 0.01},
        {"reagent volume to", limits.m_dReagentVolumeMax, 100.0},
        {"internal control volume from", limits.m_dInternalControlVolumeMin, 0.0},
        {"cLLD z shift to", double(limits.m_nClldZShiftMax), 50},
        {"name length to", double(limits.m_nNameLengthMax), 57},
    };
    for (const SCase& item : cases)
        EXPECT_DOUBLE_EQ(item.value, item.expected) << item.label;
}

TEST(AssayDefinitionManagerEDT, AnswersTheFileManagerAsTheDefinitionManager)
{
    CTestModel model;
    EXPECT_EQ(model.GetTypeName(), QStringLiteral("assay definition"));
    // The number is pinned beside the constant, so renumbering the constant fails here even though
    // the model would still agree with it.
    EXPECT_EQ(model.GetFileType(), 13);
    EXPECT_EQ(model.GetFileType(), FT_ASSAYDEFINITION_AS);
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(QStringLiteral("HIV-1 Quant"));
    // The name comes from the script name in the definition's header, not from a file name.
    EXPECT_EQ(model.GetObjectName(definition), QStringLiteral("HIV-1 Quant"));
}

TEST(AssayDefinitionManagerEDT, TakesASchemaFolderOnlyWhenItDiffers)
{
    struct SCase
    {
        const char* label;
        QString first;
        QString second;
        QString expected;
    };
    // Paths are compared as folders: a closing slash makes no difference, and the text set first
    // is kept. Letter case does make a difference, and an empty path is passed over without
    // clearing the folder.
    const SCase cases[] = {
        {"a new folder is taken", QStringLiteral("/data/schema"), QStringLiteral("/data/other"),
         QStringLiteral("/data/other")},
        {"an empty path changes nothing", QStringLiteral("/data/schema"), QString(), QStringLiteral("/data/schema")},
        {"the same folder changes nothing", QStringLiteral("/data/schema"), QStringLiteral("/data/schema/"),
         QStringLiteral("/data/schema")},
        {"letter case makes another folder", QStringLiteral("/data/schema"), QStringLiteral("/data/SCHEMA"),
         QStringLiteral("/data/SCHEMA")},
    };
    for (const SCase& item : cases) {
        CTestModel model;
        EXPECT_TRUE(model.SetSchemaDirectory(item.first)) << item.label;
        // The answer is true even when the folder stays as it was, so it does not tell a caller
        // whether anything changed.
        EXPECT_TRUE(model.SetSchemaDirectory(item.second)) << item.label;
        EXPECT_EQ(model.GetSchemaDirectory(), item.expected) << item.label;
    }
}

// The backup path is the definition folder's path with "_backup" added, which makes it a neighbour
// of that folder and not a part of it. The definition folder must be set first, because the backup
// path is derived from it.
TEST(AssayDefinitionManagerEDT, KeepsTheBackupBesideTheDefinitionFolder)
{
    CTestModel model;
    model.SetDefinitionDirectoryPath(QStringLiteral("/data/defs"));
    model.SetBackupDirectory();
    EXPECT_EQ(model.GetBackupDirectory().path(), QStringLiteral("/data/defs_backup"));
    EXPECT_EQ(model.GetAssayDefinitionDirectory(), QStringLiteral("/data/defs"));
    EXPECT_EQ(model.GetDirectory(), QStringLiteral("/data/defs"));
}

// Each look compares the folder with what the model remembers from the look before, and a
// difference is reported once. The steps build on each other and cannot be reordered.
TEST(AssayDefinitionManagerEDT, SeesFilesComeGoAndChange)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path();
    WriteFile(path + QStringLiteral("/a.xml"));
    // A time one minute back leaves a clear gap to the time one minute ahead that is set further
    // down, so the test does not depend on how finely the file system keeps times.
    SetModifiedIn(path + QStringLiteral("/a.xml"), -60);

    CTestModel model;
    // This model has no current folder yet, so the path given counts as another one.
    EXPECT_TRUE(model.HasDirectoryChanged(path)) << "another folder than the current one";

    CTestModel fresh;
    fresh.SetDefinitionDirectoryPath(path);
    // The first look at the current folder has nothing to compare with: it only takes note of the
    // files and reports no change.
    EXPECT_FALSE(fresh.HasDirectoryChanged(path)) << "first look at the current folder";
    EXPECT_FALSE(fresh.HasDirectoryChanged(path)) << "nothing moved";

    WriteFile(path + QStringLiteral("/b.xml"));
    SetModifiedIn(path + QStringLiteral("/b.xml"), -60);
    EXPECT_TRUE(fresh.HasDirectoryChanged(path)) << "a file more";
    // The look before has already taken note of the new file.
    EXPECT_FALSE(fresh.HasDirectoryChanged(path)) << "seen once";

    ASSERT_TRUE(QFile::remove(path + QStringLiteral("/b.xml")));
    EXPECT_TRUE(fresh.HasDirectoryChanged(path)) << "a file less";
    EXPECT_FALSE(fresh.HasDirectoryChanged(path)) << "seen once";

    // The number of files stays the same here, so only the modification time can give the change
    // away.
    SetModifiedIn(path + QStringLiteral("/a.xml"), 60);
    EXPECT_TRUE(fresh.HasDirectoryChanged(path)) << "a file changed";
    EXPECT_FALSE(fresh.HasDirectoryChanged(path)) << "seen once";

    EXPECT_TRUE(fresh.HasDirectoryChanged(path.toUpper())) << "letter case makes another folder";
}

TEST(AssayDefinitionManagerEDT, FindsOtherFilesOfTheName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteFile(folder.filePath(QStringLiteral("Alpha.xml")));
    WriteFile(folder.filePath(QStringLiteral("beta.xml")));
    // A folder with the name of a definition file, to show that only files count.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("gamma.xml")));

    struct SCase
    {
        const char* label;
        bool edit;
        QString editedPath;
        QString name;
        bool expected;
    };
    const QString alphaPath = folder.filePath(QStringLiteral("Alpha.xml"));
    // The name asked for is trimmed and compared without regard to letter case, so "  ALPHA.XML "
    // finds Alpha.xml. While editing, the edited file is left out of the search: alpha.xml is then
    // free for Alpha.xml itself, but Beta.xml is still taken by beta.xml. With no edited path
    // nothing is left out.
    const SCase cases[] = {
        {"new, no such file", false, QString(), QStringLiteral("delta.xml"), false},
        {"new, file of the name", false, QString(), QStringLiteral("Alpha.xml"), true},
        {"new, letter case and blanks ignored", false, QString(), QStringLiteral("  ALPHA.XML "), true},
        {"new, a folder is no file", false, QString(), QStringLiteral("gamma.xml"), false},
        {"edit, the edited file itself", true, alphaPath, QStringLiteral("alpha.xml"), false},
        {"edit, another file", true, alphaPath, QStringLiteral("Beta.xml"), true},
        {"edit, nothing edited yet", true, QString(), QStringLiteral("Alpha.xml"), true},
        {"edit, no such file", true, alphaPath, QStringLiteral("delta.xml"), false},
    };
    for (const SCase& item : cases) {
        CTestModel model;
        model.SetDefinitionDirectoryPath(folder.path());
        model.SetADEdit(item.edit);
        // Set after SetADEdit, because switching the edit mode sets or clears the edited path
        // itself.
        model.m_strEditedFilePath = item.editedPath;
        EXPECT_EQ(model.IsOtherFileNamed(item.name), item.expected) << item.label;
    }
}

TEST(AssayDefinitionManagerEDT, KnowsTheEditedFileNameAndTheExistingDefinitions)
{
    CTestModel model;
    // File names are compared trimmed and without regard to letter case, unlike the definition
    // names further down.
    model.m_strEditedFileName = QStringLiteral("Alpha.xml");
    EXPECT_TRUE(model.IsEditedFileName(QStringLiteral(" alpha.XML ")));
    EXPECT_FALSE(model.IsEditedFileName(QStringLiteral("beta.xml")));

    model.m_packageNames = {QStringLiteral("Virology"), QStringLiteral("Blood")};
    EXPECT_EQ(model.GetADPackageNames(), (QStringList{QStringLiteral("Virology"), QStringLiteral("Blood")}));
    // The list for choosing a package is the names plus a closing entry "New"; the plain names do
    // not have it.
    EXPECT_EQ(model.GetADPackageList(),
              (QStringList{QStringLiteral("Virology"), QStringLiteral("Blood"), QStringLiteral("New")}));
    EXPECT_EQ(CAssayDefinitionManagerEDT::GetHistoryDateFormat(), QStringLiteral("dd.MM.yyyy"));

    // The fields are file path, name, package, version, authentic and date. Two records share the
    // name HBV, so the search has to choose between them.
    model.m_existingInfos = {
        {QStringLiteral("/d/a.xml"), QStringLiteral("HIV"), QStringLiteral("Virology"), 1, true,
         QStringLiteral("01.02.2026")},
        {QStringLiteral("/d/b.xml"), QStringLiteral("HBV"), QStringLiteral("Virology"), 2, false,
         QStringLiteral("03.04.2026")},
        {QStringLiteral("/d/c.xml"), QStringLiteral("HBV"), QStringLiteral("Blood"), 3, false,
         QStringLiteral("05.06.2026")},
    };
    const auto found = model.FindAssayDefinitionInfo(QStringLiteral("HBV"));
    // Must hold before the iterator is used: the end iterator may not be dereferenced.
    ASSERT_NE(found, model.AssayDefinitionInfoEnd());
    // The first record of the name wins, b.xml before c.xml.
    EXPECT_EQ(found->m_strFilePath, QStringLiteral("/d/b.xml"));
    // Definition names are matched with their letter case, so hbv finds nothing.
    EXPECT_EQ(model.FindAssayDefinitionInfo(QStringLiteral("hbv")), model.AssayDefinitionInfoEnd());
}
} // namespace
