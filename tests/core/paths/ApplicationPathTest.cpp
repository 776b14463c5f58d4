// The application path table, its root and the running-on-instrument test.

#include "core/paths/CApplicationPath.h"

#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace ApplicationPathTests
{
// Gives each test its own temporary tree with Suite/bin/plugins, so the search for the root works
// on real folders and not on the folder the tests run from.
class ApplicationPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // with a missing folder.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Suite/bin/plugins")));
        // Taken as an absolute path because the tests compare paths as plain text.
        m_root = QDir(m_dir.path() + QStringLiteral("/Suite")).absolutePath();
    }

    // Owns the tree on disk and removes it when the test ends; m_root names a folder inside it.
    QTemporaryDir m_dir;
    QString m_root;
};

TEST_F(ApplicationPath, TableOnThePc)
{
    // No system name is given here, and the expected paths show that SP is then used.
    const CApplicationPath table(m_root + QStringLiteral("/bin"));
    // Paths are expected as root, slash, entry, slash, joined without tidying: the entry "." gives
    // "/./" and an entry that itself starts with a slash gives "//mnt/". With useReference set, an
    // id that has a reference directory answers from data_ref; PATH_BACKUP gives the same path
    // either way. Unknown ids such as 99 and -1 give the root with a slash and are no error, so a
    // caller cannot tell a wrong id without comparing.
    const struct
    {
        int id;
        bool useReference;
        const char* path;
    } cases[] = {
        {PATH_TRANSLATION, false, "/data/translation/"},
        {PATH_LABWARE_SYSTEM, true, "/data_ref/Labware/SP/"},
        {PATH_LABWARE_SYSTEM, false, "/data/Labware/SP/"},
        {PATH_BACKUP, false, "/data/backup/"},
        {PATH_BACKUP, true, "/data/backup/"},
        {PATH_ROOT, false, "/./"},
        {PATH_MOUNT, false, "//mnt/"},
        {99, false, "/"},
        {99, true, "/"},
        {-1, false, "/"},
        {PATH_ASSAY_CONTROL_SETS, true, "/data_ref/AssayControlSets/"},
        {PATH_ASSAY_PARAMETER_SETS, true, "/data_ref/AssayParameterSets/"},
        {PATH_NORMALIZATION_DEFINITIONS, true, "/data_ref/NormalizationDefinitions/"},
        {PATH_SERVICE_SCRIPTS_SERVICE, true, "/data_ref/ServiceScripts/SP/service/"},
        {PATH_CONFIG, false, "/data/config/"},
        {PATH_LOG, false, "/log/"},
        {PATH_TRANSLATION_TEMP, false, "/data/translation/temp/"},
        {PATH_TRANSLATION_EN, false, "/data/translation/en/"},
        // The instrument's directories keep their name on the PC ...
        {PATH_LABWARE_AS, false, "/data/Labware/AS/"},
        {PATH_SERVICE_SCRIPTS_AS_DEVELOPER, false, "/data/ServiceScripts/AS/developer/"},
        {PATH_SERVICE_SCRIPTS_AS_OPERATOR, false, "/data/ServiceScripts/AS/operator/"},
        {PATH_SERVICE_SCRIPTS_AS_SERVICE, false, "/data/ServiceScripts/AS/service/"},
        {PATH_SERVICE_SCRIPTS_AS_MAINTENANCE, false, "/data/ServiceScripts/AS/maintenance/"},
        {PATH_RESULTS_AS, false, "/log/Results/AS/"},
        {PATH_RECORD_AS, false, "/log/Record/AS/"},
        {PATH_DURATION_AS, false, "/data/Duration/AS/"},
        // ... and the system's own ones name the PC.
        {PATH_SERVICE_SCRIPTS_SYSTEM, false, "/data/ServiceScripts/SP/"},
        {PATH_RESULTS_SYSTEM, false, "/log/Results/SP/"},
        {PATH_START_BATCH_CONFIRMATION_SYSTEM, false, "/log/StartBatchConfirmation/SP/"},
        {PATH_SCHEMA_SYSTEM, false, "/data/schema/SP/"},
        {PATH_SERVICE_SCRIPTS_DEVELOPER, false, "/data/ServiceScripts/SP/developer/"},
        {PATH_SERVICE_SCRIPTS_OPERATOR, false, "/data/ServiceScripts/SP/operator/"},
        {PATH_SERVICE_SCRIPTS_SERVICE, false, "/data/ServiceScripts/SP/service/"},
        {PATH_SERVICE_SCRIPTS_MAINTENANCE, false, "/data/ServiceScripts/SP/maintenance/"},
        {PATH_SOURCE_SYSTEM, false, "/SP/source/"},
        {PATH_RECORD_SYSTEM, false, "/log/Record/SP/"},
        {PATH_DURATION_SYSTEM, false, "/data/Duration/SP/"},
        {PATH_XSL_SYSTEM, false, "/data/XSL/SP/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.GetPath(c.id, c.useReference), m_root + QLatin1String(c.path)) << c.id;
}

TEST_F(ApplicationPath, EveryIdOfTheTableIsKnown)
{
    const CApplicationPath table(m_root + QStringLiteral("/bin"), QStringLiteral("SP"));
    // Relies on the ids being numbered without gaps between these two. An unknown id answers the
    // bare root, so a path that differs from it proves that the id has an entry.
    for (int id = PATH_ASSAY_CONTROL_SETS; id <= PATH_TRANSLATION_EN; ++id) {
        const QString path = table.GetPath(id);
        EXPECT_NE(path, m_root + QLatin1Char('/')) << id;
        EXPECT_TRUE(path.endsWith(QLatin1Char('/'))) << id;
    }
    // The first number behind the table must be unknown. A new id with an entry placed here makes
    // this fail, and the loop's upper end then has to move to the new last id.
    EXPECT_EQ(table.GetPath(PATH_TRANSLATION_EN + 1), m_root + QLatin1Char('/'));
}

TEST_F(ApplicationPath, InstrumentTableNamesItsSystem)
{
    // The second argument names the system. The same ids that gave SP in the PC table now give AS,
    // both at the end of a path and at its start, as in /AS/source/.
    const CApplicationPath table(m_root + QStringLiteral("/bin"), QStringLiteral("AS"));
    EXPECT_EQ(table.GetPath(PATH_LABWARE_SYSTEM, true), m_root + QStringLiteral("/data_ref/Labware/AS/"));
    EXPECT_EQ(table.GetPath(PATH_SOURCE_SYSTEM), m_root + QStringLiteral("/AS/source/"));
}

TEST_F(ApplicationPath, InstrumentConfigurationFileName)
{
    // The build series of a PC program is 2 ("serie").
    EXPECT_EQ(CApplicationPath(m_root + QStringLiteral("/bin"), QStringLiteral("SP")).GetInstrumentConfigName(),
              QStringLiteral("InstrumentConfig-SP-serie.xml"));
    EXPECT_EQ(CApplicationPath(m_root + QStringLiteral("/bin"), QStringLiteral("AS")).GetInstrumentConfigName(),
              QStringLiteral("InstrumentConfig-AS-serie.xml"));
    // Without a system name its dash goes too, leaving one dash before "serie" and not two.
    EXPECT_EQ(CApplicationPath(m_root + QStringLiteral("/bin"), QString()).GetInstrumentConfigName(),
              QStringLiteral("InstrumentConfig-serie.xml"));
    EXPECT_EQ(CApplicationPath::GetProtocolLabwareMappingFileName(), QStringLiteral("ProtocolLabwareMapping.xml"));
}

TEST_F(ApplicationPath, RootIsTheParentOfTheBinFolder)
{
    // The folder is written BIN to show that the search for the bin folder ignores case, and x/y
    // that it climbs more than one level.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Other/BIN/x/y")));
    const struct
    {
        // The root is the parent of the nearest bin folder at or above the start. From
        // Suite/bin/plugins that is Suite. Starting at Suite itself, the bin folder below it does
        // not count and the search ends at "/"; this case needs a temporary directory that has no
        // bin folder above it.
        QString start;
        QString root;
    } cases[] = {
        {m_root + QStringLiteral("/bin"), m_root},
        {m_root + QStringLiteral("/bin/plugins"), m_root},
        {m_dir.path() + QStringLiteral("/Other/BIN/x/y"), QDir(m_dir.path() + QStringLiteral("/Other")).absolutePath()},
        {m_root, QStringLiteral("/")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CApplicationPath(c.start).GetRoot(), c.root) << c.start.toStdString();
}

TEST_F(ApplicationPath, RelativeDirectories)
{
    const CApplicationPath table(m_root + QStringLiteral("/bin"), QStringLiteral("SP"));
    // Relative paths carry neither the root nor a slash at the end, unlike those of GetPath.
    EXPECT_EQ(table.GetRelativePath(PATH_LABWARE_SYSTEM), QStringLiteral("data/Labware/SP"));
    EXPECT_EQ(table.GetRelativePath(PATH_ROOT), QStringLiteral("."));
    // An unknown id gives an empty text here, whereas GetPath answers the root.
    EXPECT_EQ(table.GetRelativePath(99), QString());
    EXPECT_EQ(GetRelativeApplicationPath(PATH_TRANSLATION), QStringLiteral("data/translation"));
}

TEST_F(ApplicationPath, SetPathReplacesEntries)
{
    CApplicationPath table(m_root + QStringLiteral("/bin"));
    table.SetPath(PATH_LABWARE_SYSTEM, QStringLiteral("mine"));
    // Given one directory, SetPath replaces the reference directory as well; otherwise this would
    // still be a path below data_ref.
    EXPECT_EQ(table.GetPath(PATH_LABWARE_SYSTEM, true), m_root + QStringLiteral("/mine/"));
    // An id outside the built-in range is accepted and gets an entry of its own. With two
    // directories given, the second is the reference one.
    table.SetPath(200, QStringLiteral("rel"), QStringLiteral("ref"));
    EXPECT_EQ(table.GetPath(200, false), m_root + QStringLiteral("/rel/"));
    EXPECT_EQ(table.GetPath(200, true), m_root + QStringLiteral("/ref/"));
}

TEST(ApplicationPathInstance, RootIsTheBuildFolderAndCreatedOnce)
{
    // Sized before the threads start and not changed in size later. Each thread writes only its
    // own element, so no lock is needed.
    std::vector<CApplicationPath*> seen(8, nullptr);
    std::vector<std::unique_ptr<QThread>> threads;
    // The index is captured by value because it changes with the loop, while seen is captured by
    // reference and must outlive the threads.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back(QThread::create([&seen, i] { seen[i] = CApplicationPath::GetInstance(); }));
    // Starting the threads only after all of them exist brings their first calls to GetInstance
    // close together, where a second instance could arise.
    for (auto& t : threads)
        t->start();
    // Waiting must come before seen is read, and before the QThread objects are destroyed, which
    // is not allowed while they run.
    for (auto& t : threads)
        t->wait();
    for (CApplicationPath* p : seen)
        EXPECT_EQ(p, CApplicationPath::GetInstance());

    // Holds only if the test program lies in a folder directly below the build directory.
    const QString root = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    // Canonical paths resolve symbolic links, so two spellings of the same folder compare equal.
    // The checks below use the absolute form instead, as that is what the table builds its paths
    // from.
    EXPECT_EQ(QDir(root).canonicalPath(), QDir(TestPaths::BuildDir()).canonicalPath());
    EXPECT_EQ(GetApplicationPath(PATH_TRANSLATION), root + QStringLiteral("/data/translation/"));
    EXPECT_EQ(GetApplicationPath(PATH_LABWARE_SYSTEM), root + QStringLiteral("/data/Labware/SP/"));
}

TEST(SystemProperty, RunningOnInstrumentTest)
{
    // Property 302 answers 1 for an instrument program and 0 otherwise, 303 answers 3 or 2, and
    // another number such as 7 gives 0. The end of the program name decides, and case matters:
    // WuvApp.exe counts, wuvapp.exe does not. One character other than a line break may stand
    // before "exe", so ASxexe matches while "AS\nexe" does not. Nothing may follow, neither ".bak"
    // nor a newline, and S.exe alone is too short.
    const struct
    {
        const char* program;
        int property;
        int answer;
    } cases[] = {
        {"C:/x/WuvApp.exe", 302, 1}, {"C:/x/WuvApp.exe", 303, 3}, {"C:/x/MyAS.exe", 302, 1},
        {"C:/x/MyAS.exe", 303, 3},   {"/opt/RS.exe", 302, 1},     {"C:/x/wuvapp.exe", 302, 0},
        {"C:/x/wuvapp.exe", 303, 2}, {"C:/x/AS.exe.bak", 302, 0}, {"C:/x/ASxexe", 302, 1},
        {"/opt/kClient", 302, 0},    {"C:/x/WuvApp.exe", 7, 0},   {"C:/x/AS.exe\n", 302, 0},
        {"C:/x/AS\nexe", 302, 0},    {"S.exe", 302, 0},           {"RS.exe", 303, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSystemProperty(c.property, QString::fromLatin1(c.program)), c.answer)
            << c.program << " " << c.property;

    // Called without a program name, the function judges the running program.
    EXPECT_EQ(GetSystemProperty(302), 0) << "this test program is not the instrument's";
    EXPECT_EQ(GetSystemProperty(303), 2);
    EXPECT_EQ(GetSystemProperty(7), 0);
}

TEST(SystemProperty, TypeNames)
{
    // Only 1 and 2 have names. Numbers on either side of them, negative ones included, give a
    // printable text and not a null pointer.
    EXPECT_STREQ(GetSystemTypeName(1), "SP");
    EXPECT_STREQ(GetSystemTypeName(2), "AS");
    EXPECT_STREQ(GetSystemTypeName(0), "undefined");
    EXPECT_STREQ(GetSystemTypeName(3), "undefined");
    EXPECT_STREQ(GetSystemTypeName(-1), "undefined");
}
}
