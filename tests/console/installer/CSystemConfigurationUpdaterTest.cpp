/*
 * Checks the installation of language packages: an archive in the translation directory is
 * unpacked into a temporary folder, examined and moved to a folder named after its language. The
 * updater is a singleton, so the fixture lends it the path table of a temporary application root
 * and takes it back after each test. Refusals are checked by their code and often by snapshots of
 * the whole root, which reveal any change in it. Other tests cover the removal of language folders
 * and the calls that need services absent from the console.
 */
#include "LanguagePackageArchive.h"

#include "console/common/ConsoleCodes.h"
#include "console/installer/CSystemConfigurationUpdater.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace LanguagePackageTest;

namespace CSystemConfigurationUpdaterTests
{
const QString kConsole = QStringLiteral("Ondrivo Desk Suite");
// Must agree with the version in a package down to the last part; the test for another version
// uses 4.1.0.32.
const QString kVersion = QStringLiteral("4.1.0.33");
// The language is taken from the content of the package and not from this name: a test below packs
// other languages under the same file name, and they are the ones examined.
const QString kArchive = QStringLiteral("ZEL_SingleLanguagePackage_de.zip");

// Lists hidden files too, but no subfolders. A folder that does not exist gives an empty list, on
// which the test of a failed move relies.
QStringList FilesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Creates missing parent folders first. If that fails, opening the file fails too and the result
// is false; a write that stops short is caught by comparing the number of bytes.
bool WriteText(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// An application root of its own (a temporary folder with "bin") whose path
// table the updater is handed; the console's application name.
class SystemConfigurationUpdaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("bin"))));
        // The table is given the "bin" folder and takes the folder above it as the root. The
        // assertion below makes sure that this is the temporary folder before a test writes or
        // deletes anything.
        m_table = std::make_unique<CApplicationPath>(m_root.filePath(QStringLiteral("bin")), QStringLiteral("SP"));
        ASSERT_EQ(m_table->GetRoot(), QDir(m_root.path()).absolutePath());
        m_applicationName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(kConsole);
        // The updater receives a raw pointer, so the table has to live until TearDown has replaced
        // it with null.
        Updater()->SetApplicationPath(m_table.get());
        // The path comes from the table, so this folder can be made only once the table exists.
        ASSERT_TRUE(QDir().mkpath(TranslationDir()));
    }

    void TearDown() override
    {
        // Comes before the fixture's members are destroyed, as the singleton would otherwise keep
        // a pointer to a deleted table.
        Updater()->SetApplicationPath(nullptr);
        QCoreApplication::setApplicationName(m_applicationName);
    }

    static CSystemConfigurationUpdater* Updater() { return CSystemConfigurationUpdater::GetInstance(); }
    // This path and the one of the temporary folder end in a separator, so names are appended to
    // them directly.
    QString TranslationDir() const { return m_table->GetPath(PATH_TRANSLATION); }
    QString TempDir() const { return m_table->GetPath(PATH_TRANSLATION_TEMP); }
    // The form in which Snapshot is told what to leave out: relative to the root and without the
    // separator at the end.
    QString RelativeTempDir() const { return QDir(m_root.path()).relativeFilePath(QDir::cleanPath(TempDir())); }

    // A failed assertion ends only this helper and not the test that called it; the test is still
    // marked as failed.
    void AddArchive(const QString& name, const QList<SEntry>& entries) const
    {
        ASSERT_TRUE(WriteZip(TranslationDir() + name, entries)) << qPrintable(name);
    }

    bool Install(CProcEvent& event) const
    {
        return Updater()->ManageLanguagePackageInstallation(kConsole, kVersion, event);
    }

    QTemporaryDir m_root;
    std::unique_ptr<CApplicationPath> m_table;
    QString m_applicationName;
};

TEST_F(SystemConfigurationUpdaterTest, InstallsThePackageAsAFolderNamedAfterItsLanguage)
{
    AddArchive(kArchive, PackageEntries(QStringLiteral("de"), kVersion));

    CProcEvent event;
    EXPECT_TRUE(Install(event));
    EXPECT_EQ(event.GetCode(), 0);

    // The folder must hold the catalogues and the description and nothing else. The expected list
    // is sorted because FilesOf returns its names in order.
    QStringList expected = ConsoleCatalogues(QStringLiteral("de")) << QStringLiteral("LanguageMetaInformation.xml");
    expected.sort();
    EXPECT_EQ(FilesOf(TranslationDir() + QStringLiteral("de")), expected);
    for (const QString& catalogue : ConsoleCatalogues(QStringLiteral("de")))
        EXPECT_EQ(ReadFile(TranslationDir() + QStringLiteral("de/") + catalogue),
                  ReadFile(CatalogueDir() + QLatin1Char('/') + catalogue))
            << qPrintable(catalogue);
    // A successful installation removes both the temporary folder and the archive it came from.
    EXPECT_FALSE(QFileInfo::exists(TempDir()));
    EXPECT_FALSE(QFileInfo::exists(TranslationDir() + kArchive));
    EXPECT_EQ(CComponentService::Instance().GetSystemConfigurationUpdater(), Updater());
}

TEST_F(SystemConfigurationUpdaterTest, ReplacesTheInstalledPackageOfTheSameLanguageOnly)
{
    // This file is not part of the new package. It has to disappear, because the language folder
    // is replaced as a whole and not merged with the new files.
    ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("de/JOV_old_de.qm"), "old"));
    ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("fr/JOV_fr.qm"), "french"));
    AddArchive(kArchive, PackageEntries(QStringLiteral("de"), kVersion));

    CProcEvent event;
    EXPECT_TRUE(Install(event));

    EXPECT_FALSE(QFileInfo::exists(TranslationDir() + QStringLiteral("de/JOV_old_de.qm")));
    EXPECT_TRUE(QFileInfo::exists(TranslationDir() + QStringLiteral("de/JOV_ZEL_de.qm")));
    EXPECT_EQ(ReadFile(TranslationDir() + QStringLiteral("fr/JOV_fr.qm")), QByteArray("french"));
    // The listing includes hidden entries, so a forgotten temporary folder, archive or backup
    // would show up beside the two language folders.
    EXPECT_EQ(QDir(TranslationDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
}

TEST_F(SystemConfigurationUpdaterTest, PackageForAnotherVersionIsNotInstalled)
{
    // Differs from the expected version in the last part only, 32 instead of 33, which is enough
    // for a refusal.
    AddArchive(kArchive, PackageEntries(QStringLiteral("de"), QStringLiteral("4.1.0.32")));

    CProcEvent event;
    EXPECT_FALSE(Install(event));
    EXPECT_EQ(event.GetCode(), LanguagePackageCode::NoValidPackage);
    // The event's first parameter names the archive that was refused.
    EXPECT_EQ(event.GetParameter(0).toString(), kArchive);
    EXPECT_FALSE(QFileInfo::exists(TranslationDir() + QStringLiteral("de")));
    EXPECT_TRUE(QFileInfo::exists(TempDir())) << "left for the next installation";

    // The next installation starts by removing what this one left.
    AddArchive(QStringLiteral("ZEL_SingleLanguagePackage_fr.zip"),
               PackageEntries(QStringLiteral("fr"), kVersion, QStringLiteral("fr"), QStringLiteral("Français")));
    CProcEvent next;
    EXPECT_TRUE(Install(next));
    EXPECT_TRUE(QFileInfo::exists(TranslationDir() + QStringLiteral("fr/JOV_ZEL_fr.qm")));
    // The refused package was still in the temporary folder when this installation began. No
    // folder "de" may appear, so its remains must not be taken for part of the new package.
    EXPECT_FALSE(QFileInfo::exists(TranslationDir() + QStringLiteral("de")));
    EXPECT_FALSE(QFileInfo::exists(TempDir()));
}

// A single archive with a foreign name stops the whole installation, even beside a valid package.
// The names a.zip and zz.ZIP sort before and after the package, so the outcome must not depend on
// which is met first. The second also shows that the ending is recognised in capitals.
TEST_F(SystemConfigurationUpdaterTest, NameCheckReportsForeignArchivesAndLeavesOtherFilesAlone)
{
    struct SCase
    {
        const char* label;
        QStringList invalidArchives; // beside the valid package (none: the package alone)
        QStringList otherFiles;      // files of the translation directory that are no archives
        bool withPackage;
        bool installed;
    };
    const QList<SCase> cases{
        {"archive without package name alone", {QStringLiteral("de.zip")}, {}, false, false},
        {"foreign archive listed before the package", {QStringLiteral("a.zip")}, {}, true, false},
        {"foreign archive listed after the package", {QStringLiteral("zz.ZIP")}, {}, true, false},
        {"language configuration", {}, {QStringLiteral("LangConfig")}, true, true},
        {"other files",
         {},
         {QStringLiteral("readme.txt"), QStringLiteral("ZEL_SingleLanguagePackage.txt")},
         true,
         true},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.label);
        // Each case starts with an empty directory, since an archive or folder left by the one
        // before would change the result.
        ASSERT_TRUE(QDir(TranslationDir()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(TranslationDir()));
        if (test.withPackage)
            AddArchive(kArchive, PackageEntries(QStringLiteral("de"), kVersion));
        // These archives contain a valid package, so their name is the only possible reason for
        // the refusal.
        for (const QString& name : test.invalidArchives)
            AddArchive(name, PackageEntries(QStringLiteral("de"), kVersion));
        for (const QString& name : test.otherFiles)
            ASSERT_TRUE(WriteText(TranslationDir() + name, "de"));

        CProcEvent event;
        EXPECT_EQ(Install(event), test.installed);
        EXPECT_EQ(QFileInfo::exists(TranslationDir() + QStringLiteral("de")), test.installed);
        if (!test.invalidArchives.isEmpty()) {
            // The refused archive is named in the event and deleted, so it does not block the next
            // installation.
            EXPECT_EQ(event.GetCode(), LanguagePackageCode::InvalidArchiveName);
            EXPECT_EQ(event.GetParameter(0).toString(), test.invalidArchives.first());
            EXPECT_FALSE(QFileInfo::exists(TranslationDir() + test.invalidArchives.first()));
        }
        // A file without the archive ending stays as it is, even if its name begins like that of a
        // package.
        for (const QString& name : test.otherFiles)
            EXPECT_EQ(ReadFile(TranslationDir() + name), QByteArray("de")) << qPrintable(name);
    }
}

TEST_F(SystemConfigurationUpdaterTest, LanguageThatIsNoPlainCodeIsRefusedBeforeAnyFolderIsBuilt)
{
    ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("LangConfig"), "de"));
    ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("en/JOV_en.qm"), "english"));
    // The language becomes the name of a folder, so texts with path steps, separators, blanks or
    // shell characters are refused, as are an empty text and the name "temp". The last one has 36
    // characters, one more than the longest code accepted in the test of plain codes.
    const QStringList languages{
        QStringLiteral("../x"),
        QStringLiteral("../../x"),
        QStringLiteral("../../../x"),
        QStringLiteral(".."),
        QStringLiteral("de/../../x"),
        QStringLiteral("/tmp/x"),
        QStringLiteral("de;touch pwned"),
        QStringLiteral("$(touch pwned)"),
        QStringLiteral("de`id`"),
        QStringLiteral("de de"),
        QStringLiteral("de\"x"),
        QStringLiteral("de|x"),
        QStringLiteral(""),
        QStringLiteral("temp"),
        QString(36, QLatin1Char('a')),
    };
    // Taken before any archive is added, and compared after each refusal. The state can match only
    // if the refused archive has been removed as well, so each language starts from the same
    // directory.
    const QMap<QString, qint64> before = Snapshot(m_root.path());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        AddArchive(kArchive, PackageEntries(language, kVersion));

        CProcEvent event;
        EXPECT_FALSE(Install(event));
        EXPECT_EQ(event.GetCode(), LanguagePackageCode::PackageFolderNotBuilt);
        // Apart from the installation's own temporary folder nothing changed.
        EXPECT_EQ(Snapshot(m_root.path(), RelativeTempDir()), before);
        // Unpacked files may remain in the temporary folder, but no folder for the language may
        // have been built there.
        EXPECT_TRUE(QDir(TempDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QDir(m_root.path()).filePath(QStringLiteral("../pwned"))));
    }
}

// Covers the edges of the rule: a single letter and 35 characters are accepted, while a digit or
// hyphen in front, a dot and an accented letter are not. The trailing line break needs its own
// case, because a "$" in a regular expression also matches just before it.
TEST(SystemConfigurationUpdaterCodes, PlainLanguageCodesAreAccepted)
{
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("en_US"), QStringLiteral("zh-Hans-CN"),
                                    QStringLiteral("x"), QString(35, QLatin1Char('a'))})
        EXPECT_TRUE(CSystemConfigurationUpdater::IsValidLanguageCode(language)) << qPrintable(language);
    for (const QString& language : {QStringLiteral("1de"), QStringLiteral("-de"), QStringLiteral("de.x"),
                                    QStringLiteral("de\n"), QStringLiteral("dé")})
        EXPECT_FALSE(CSystemConfigurationUpdater::IsValidLanguageCode(language)) << qPrintable(language);
}

TEST_F(SystemConfigurationUpdaterTest, ArchiveWithEntriesOutsideTheFolderIsRefused)
{
    for (const QString& entry :
         {QStringLiteral("../escaped.txt"), QStringLiteral("../../escaped.txt"), QStringLiteral("/tmp/escaped.txt")}) {
        SCOPED_TRACE(entry.toStdString());
        // Leaves out the temporary folder, which still holds the remains of the previous pass.
        const QMap<QString, qint64> before = Snapshot(m_root.path(), RelativeTempDir());
        // The package is complete and valid apart from the added entry. One entry that points
        // outside is enough to refuse the whole archive, so not even its proper files are
        // installed.
        QList<SEntry> entries = PackageEntries(QStringLiteral("de"), kVersion);
        entries.append({entry, "escaped"});
        AddArchive(kArchive, entries);

        CProcEvent event;
        EXPECT_FALSE(Install(event));
        EXPECT_EQ(event.GetCode(), LanguagePackageCode::ArchivesNotUnpacked);
        EXPECT_EQ(event.GetParameter(0).toString(), kArchive);
        // The snapshot was taken before the archive was added, so equality also means that the
        // refused archive is gone.
        EXPECT_EQ(Snapshot(m_root.path(), RelativeTempDir()), before);
        EXPECT_FALSE(QFileInfo::exists(TranslationDir() + QStringLiteral("escaped.txt")));
        EXPECT_FALSE(QFileInfo::exists(TranslationDir() + QStringLiteral("de")));
    }
}

TEST_F(SystemConfigurationUpdaterTest, PackageThatCannotBeMovedIsReportedAndTheInstalledOneKept)
{
    // A temporary folder on another file system: no folder can be renamed
    // between it and the translation directory.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/options-updater-XXXXXX"));
    // If both folders were on one file system the move would succeed and the failure could not be
    // provoked, so the test is skipped.
    if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()).rootPath() == QStorageInfo(m_root.path()).rootPath()) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    // The table holds paths relative to the root, so the folder elsewhere is expressed by steps up
    // from the root. TempDir and the updater follow the new entry, as they read the same table.
    m_table->SetPath(PATH_TRANSLATION_TEMP,
                     QDir(m_root.path()).relativeFilePath(elsewhere.filePath(QStringLiteral("temp"))));

    // The first pass runs without an installed package and must leave no folder behind; the second
    // adds an old one, whose single file must still be there after the failure.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "replacing a package" : "first package");
        if (installed) {
            ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("de/JOV_old_de.qm"), "old"));
        }
        AddArchive(kArchive, PackageEntries(QStringLiteral("de"), kVersion));

        CProcEvent event;
        EXPECT_FALSE(Install(event));
        EXPECT_EQ(event.GetCode(), LanguagePackageCode::ArchiveNotMoved);
        // Here the parameter is the language, not the archive name that the other refusals report.
        EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("de"));
        EXPECT_EQ(FilesOf(TranslationDir() + QStringLiteral("de")),
                  installed ? QStringList{QStringLiteral("JOV_old_de.qm")} : QStringList());
    }
}

TEST_F(SystemConfigurationUpdaterTest, RemovesOnlyFoldersOfTheInstallation)
{
    const QString outside = m_root.filePath(QStringLiteral("data/config"));
    ASSERT_TRUE(WriteText(outside + QStringLiteral("/keep.xml"), "keep"));
    ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("LangConfig"), "de"));
    ASSERT_TRUE(WriteText(TranslationDir() + QStringLiteral("de/JOV_de.qm"), "de"));
    ASSERT_TRUE(WriteText(TempDir() + QStringLiteral("x/y.qm"), "y"));
    // A link to a folder outside the translation directory. Removing it must delete the link and
    // not follow it, which the content of keep.xml shows afterwards.
    ASSERT_TRUE(QFile::link(outside, TranslationDir() + QStringLiteral("fr")));

    // The translation directory itself is refused, as is a plain file in it. Two rows begin with a
    // permitted folder and leave it through "..", so comparing the start of the path would not be
    // enough. The subfolder "x" comes before the temporary folder, whose removal would take it
    // along.
    const struct
    {
        QString folder;
        bool removed;
    } cases[]{
        {outside, false},
        {m_root.filePath(QStringLiteral("data")), false},
        {TranslationDir(), false},
        {TranslationDir() + QStringLiteral("LangConfig"), false},
        {TranslationDir() + QStringLiteral("../config"), false},
        {TempDir() + QStringLiteral("../../config"), false},
        {QString(), false},
        {TranslationDir() + QStringLiteral("fr"), true}, // the link alone
        {TranslationDir() + QStringLiteral("de"), true},
        {TempDir() + QStringLiteral("x"), true},
        {TempDir(), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.folder.toStdString());
        EXPECT_EQ(Updater()->CleanupLanguagePackages(test.folder), test.removed);
    }
    EXPECT_EQ(ReadFile(outside + QStringLiteral("/keep.xml")), QByteArray("keep"));
    EXPECT_EQ(ReadFile(TranslationDir() + QStringLiteral("LangConfig")), QByteArray("de"));
    // Asks for the link itself, because exists() follows a link and would answer for its target.
    EXPECT_FALSE(QFileInfo(TranslationDir() + QStringLiteral("fr")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(TranslationDir() + QStringLiteral("de")));
    EXPECT_FALSE(QFileInfo::exists(TempDir()));
}

TEST_F(SystemConfigurationUpdaterTest, OtherTargetsChangeNothing)
{
    // For the console this file name would be refused and the archive deleted, as the name check
    // shows. Success with an unchanged snapshot therefore means that for another target the
    // directory is left alone.
    AddArchive(QStringLiteral("de.zip"), PackageEntries(QStringLiteral("de"), kVersion));
    const QMap<QString, qint64> before = Snapshot(m_root.path());
    CProcEvent event;
    EXPECT_TRUE(Updater()->ManageLanguagePackageInstallation(QStringLiteral("Ondrivo Desk"), kVersion, event));
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_EQ(Snapshot(m_root.path()), before);
}

TEST_F(SystemConfigurationUpdaterTest, InstrumentServicesAreMissingInTheConsole)
{
    const QString expected = QStringLiteral("ISystemConfigurationManager interface is not (yet) provided.");
    // Init needs a configuration manager from the component service. None is registered in the
    // console, so the call must end in the exception; the failure line is reached only if it
    // returns.
    try {
        Updater()->Init();
        ADD_FAILURE() << "Init returned";
    } catch (const CEmergencyException& exception) {
        EXPECT_EQ(exception.GetMessage(), expected);
    }
    CProcEvent event;
    try {
        // The notification after an upload of a language package asks for the same manager and
        // fails in the same way.
        Updater()->OnNotifyAfterUpload(CSystemConfigurationUpdater::kLanguagePackageFileType, QString(), event);
        ADD_FAILURE() << "the notification returned";
    } catch (const CEmergencyException& exception) {
        EXPECT_EQ(exception.GetMessage(), expected);
    }
    // The notification after an update needs no manager and succeeds. NotifyAfter gives the same
    // answer for KindUpdate, while the kind 3 is answered with false and no exception.
    EXPECT_TRUE(Updater()->OnNotifyAfterUpdate(35, QString(), event));
    EXPECT_TRUE(Updater()->NotifyAfter(35, IFileManagerObserver::KindUpdate, QString(), event));
    EXPECT_FALSE(Updater()->NotifyAfter(35, 3, QString(), event));
}
}
