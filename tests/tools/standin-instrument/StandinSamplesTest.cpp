// The sample folder of the run command: the protocols of its local root are those the editor's
// catalogue reads, and its assay control sets are signed sets that the editor's reader takes.
#include "RunSamples.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/acs/core/CBioScriptManager.h"
#include "editor/model/acs/CAssayControlSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The sample program runs once for the suite and the tests of this fixture share its folder, from
// which they only read. A test that changes samples needs a folder of its own, as the
// StandinSamplesFolder test makes one, or its changes would show up in whichever test runs next.
class StandinSamples : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Deleting this object in TearDownTestSuite also removes the folder from the disk, with
        // the samples in it.
        s_dir = new QTemporaryDir;
        ASSERT_TRUE(s_dir->isValid());
        QProcess program;
        EndWithTest(program);
        program.start(TestPaths::BuildDir() + QStringLiteral("/bin/standin-samples"),
                      {s_dir->filePath(QStringLiteral("samples"))});
        // waitForFinished gives false after 60 seconds and also when the program could not be
        // started, so the exit code below is asked only of a process that ran to its end.
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString Local(const QString& path) { return s_dir->filePath(QStringLiteral("samples/local/") + path); }
    static QString Read(const QString& path)
    {
        // A file that cannot be opened gives a null string. The test of the control sets therefore
        // asserts that the text is not empty before it checks anything else.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QTemporaryDir* s_dir;
};

QTemporaryDir* StandinSamples::s_dir = nullptr;

TEST_F(StandinSamples, TheCatalogueReadsEveryLocalProtocolOneWithAnInternalControl)
{
    AcsEditor::CBioScriptManager catalogue;
    ASSERT_TRUE(catalogue.SetDirectory(Local(QStringLiteral("data/BioScripts"))));
    EXPECT_EQ(catalogue.GetScriptNames(),
              QStringList({QStringLiteral("Cleanup_Protocol"), QStringLiteral("DNA_Protocol"),
                           QStringLiteral("Viral_Protocol")}));
    // The flags go by position with the names above: the third, true, belongs to Viral_Protocol.
    EXPECT_EQ(catalogue.GetScriptICFlags(), QList<bool>({false, false, true}));
    EXPECT_EQ(catalogue.GetScriptVersion(QStringLiteral("Viral_Protocol")), 2);
    EXPECT_EQ(catalogue.GetElutionVolumes(QStringLiteral("Viral_Protocol")),
              QStringList({QStringLiteral("60"), QStringLiteral("100")}));
    EXPECT_EQ(catalogue.GetElutionVolumes(QStringLiteral("DNA_Protocol")),
              QStringList({QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200")}));
}

TEST_F(StandinSamples, TheAssayControlSetsAreSignedAndReadable)
{
    CPersistenceLibraries libraries;
    ASSERT_TRUE(libraries.IsReady());
    struct SCase
    {
        const char* file;
        const char* name;
        const char* protocol;
        double volume;
        const char* icName;
        int versions;
        bool authentic;
    };
    // Influenza has an internal control, two history items and is authentic; Hepatitis has no
    // control name, one item and is not authentic. The signature has to verify for both, so a
    // valid checksum alone does not make a set authentic.
    for (const SCase& sample : {SCase{"ACS_Influenza.xml", "Influenza", "Viral_Protocol", 60.0, "IC-Flu", 2, true},
                                SCase{"ACS_Hepatitis.xml", "Hepatitis", "DNA_Protocol", 100.0, "", 1, false}}) {
        SCOPED_TRACE(sample.file);
        const QString text = Read(Local(QStringLiteral("data/AssayControlSets/") + QLatin1String(sample.file)));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.startsWith(QChar(0xFEFF)));
        CXMLChecksumSignature signature;
        CProcEvent verified;
        EXPECT_TRUE(signature.Verify(verified, text)) << verified.GetCode();
        CAssayControlSet set;
        ASSERT_TRUE(libraries.Read(text, "AssayControlSet", &set));
        EXPECT_EQ(set.GetAssayControlSetName(), QLatin1String(sample.name));
        EXPECT_EQ(set.GetCategory(), QStringLiteral("Viral"));
        EXPECT_EQ(set.GetScriptName(), QLatin1String(sample.protocol));
        // The exact comparison of doubles holds because 60 and 100 have exact binary values; a
        // fractional volume might need a tolerance.
        EXPECT_EQ(set.GetEluateVolume(), sample.volume);
        EXPECT_EQ(set.GetInternalControl().GetName(), QLatin1String(sample.icName));
        EXPECT_EQ(set.GetHistoryItems().size(), sample.versions);
        EXPECT_EQ(set.IsAuthentic(), sample.authentic);
        // The instrument holds the same set.
        EXPECT_EQ(Read(s_dir->filePath(QStringLiteral("samples/instrument/ASSAYSET/") + QLatin1String(sample.file))),
                  text);
    }
}
// Every file below the folder, by its path relative to it, with its content.
QMap<QString, QByteArray> FilesBelow(const QString& folder)
{
    // The map is sorted by path, so the key lists of two snapshots can be compared directly,
    // whatever order the iterator found the files in.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), RunSamples::Read(path));
    }
    return files;
}

// A folder made by an earlier run, with files of every kind gone since (protocols, sets, CSV
// files, definitions, labware, the instrument's files) and one changed by the user: a new run puts
// each missing file back as a fresh folder has it and keeps the changed one.
TEST(StandinSamplesFolder, AnOlderFolderRegainsEveryMissingFileAndKeepsTheChangedOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("samples"));
    ASSERT_EQ(RunSamples::Make(folder), QString());
    // The snapshot is taken before anything is changed and serves as the picture of a fresh folder
    // for the rest of the test.
    const QMap<QString, QByteArray> made = FilesBelow(folder);
    const QString changed = QStringLiteral("local/data/AssayControlSets/ACS_Influenza.xml");
    const QString config = QStringLiteral("standin-instrument.json");
    ASSERT_TRUE(made.contains(changed) && made.contains(config));
    // Each kind must have at least one file, or removing and restoring it below would prove
    // nothing for that kind.
    for (const char* kind : {"local/data/BioScripts/", "local/data/Worklists/", "local/data/RackFiles/",
                             "local/data/AssayDefinitions/", "local/data/Labware/AS/", "instrument/LOG/"})
        EXPECT_TRUE(std::any_of(made.keyBegin(), made.keyEnd(), [kind](const QString& path) {
            return path.startsWith(QLatin1String(kind));
        })) << kind;

    {
        // The inner block closes the file, so the user's text is on the disk before the second run
        // looks at it.
        QFile edited(QDir(folder).filePath(changed));
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_GT(edited.write("changed by the user"), 0);
    }
    // The changed set and the configuration stay in place; the second run finds these two and
    // misses all the others.
    for (const QString& path : made.keys()) {
        if (path != changed && path != config) {
            ASSERT_TRUE(QFile::remove(QDir(folder).filePath(path))) << qPrintable(path);
        }
    }

    ASSERT_EQ(RunSamples::Make(folder), QString());
    const QMap<QString, QByteArray> again = FilesBelow(folder);
    // Equal key lists mean that no file is still missing and that none was added; this covers the
    // archives too, whose content is not compared below.
    EXPECT_EQ(again.keys(), made.keys());
    EXPECT_EQ(again.value(changed), QByteArray("changed by the user"));
    for (const QString& path : made.keys()) {
        // An archive carries the time it was made; every other file is as a fresh folder has it.
        if (path != changed && !path.endsWith(QLatin1String(".zip"))) {
            EXPECT_EQ(again.value(path), made.value(path)) << qPrintable(path);
        }
    }
}

} // namespace
