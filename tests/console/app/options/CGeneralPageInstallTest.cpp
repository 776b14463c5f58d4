/*
 * Drives the installation of language packages through the options page: a path goes into the
 * package field, the install button is clicked, and the recorded message box and the files on disk
 * are checked. The fixture points the application's translation paths below a temporary root
 * before it creates the page. Archives are built in a second temporary directory, which stands for
 * the user's own folder. Refusals are proved by comparing snapshots of the root taken before and
 * after the attempt. The path table is shared by the whole process, so the teardown has to write
 * its entries back.
 */
#include "OptionsTestSupport.h"
#include "tests/console/installer/LanguagePackageArchive.h"

#include "console/app/options/CGeneralPage.h"
#include "console/common/ConsoleCodes.h"
#include "core/paths/CApplicationPath.h"
#include "platform/sys/CFileVersion.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LanguagePackageTest;
using namespace OptionsTest;

namespace CGeneralPageInstallTests
{
struct SMessage
{
    QMessageBox::Icon icon;
    QString text;
};

// The process's translation directories moved below a temporary application
// root (the page, the installer and the language loader all use them); the
// message boxes answered and recorded.
class GeneralPageInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_source.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));
        CApplicationPath* table = CApplicationPath::GetInstance();
        // Table entries are relative to the table's root, so the temporary directory is reached by
        // climbing: with a root of /opt/app and a directory /tmp/t1, this gives ../../tmp/t1.
        const QString relative = QDir(table->GetRoot()).relativeFilePath(m_root.path());
        table->SetPath(PATH_TRANSLATION, relative + QStringLiteral("/data/translation"));
        table->SetPath(PATH_TRANSLATION_TEMP, relative + QStringLiteral("/data/translation/temp"));
        table->SetPath(PATH_TRANSLATION_EN, relative + QStringLiteral("/data/translation/en"));
        ASSERT_TRUE(QDir().mkpath(TranslationDir()));
        // Created only after the paths are redirected, so that nothing the page reads while it is
        // built comes from the usual directories.
        m_page = std::make_unique<CGeneralPage>(&m_option, nullptr);
    }

    void TearDown() override
    {
        // The page goes while the redirected paths still hold. The table outlives the fixture, so
        // without the entries below later tests would keep pointing into a deleted directory.
        m_page.reset();
        CApplicationPath* table = CApplicationPath::GetInstance();
        table->SetPath(PATH_TRANSLATION, QStringLiteral("data/translation"));
        table->SetPath(PATH_TRANSLATION_TEMP, QStringLiteral("data/translation/temp"));
        table->SetPath(PATH_TRANSLATION_EN, QStringLiteral("data/translation/en"));
    }

    static QString TranslationDir() { return GetApplicationPath(PATH_TRANSLATION); }
    static QString TempDir() { return GetApplicationPath(PATH_TRANSLATION_TEMP); }
    // The path functions return a trailing slash, which cleanPath drops; the result is
    // data/translation/temp.
    QString RelativeTempDir() const { return QDir(m_root.path()).relativeFilePath(QDir::cleanPath(TempDir())); }
    static QString Version() { return CFileVersion().GetText(); }

    // An archive in the user's folder, outside the application.
    QString Package(const QString& name, const QList<SEntry>& entries) const
    {
        const QString path = m_source.filePath(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(WriteZip(path, entries));
        return path;
    }

    // Install with the path in the package field; the one message shown.
    SMessage Install(const QString& path)
    {
        m_boxes.Clear();
        m_page->findChild<QLineEdit*>(QStringLiteral("m_txtLanguagePackage"))->setText(path);
        // The field has to be filled first: click() does nothing on a disabled button, and the
        // text is what enables this one. The click runs synchronously, so the box is already
        // recorded when it returns.
        m_page->findChild<QPushButton*>(QStringLiteral("m_btnInstall"))->click();
        EXPECT_EQ(m_boxes.Boxes().size(), 1u);
        // The expectation above does not end the function, so an empty list must be caught before
        // it is indexed. The empty text returned then fails ShowsCode, as it has no code at its
        // end.
        if (m_boxes.IsEmpty())
            return SMessage{QMessageBox::NoIcon, QString()};
        return SMessage{m_boxes.Boxes()[0].icon, m_boxes.Boxes()[0].text};
    }

    QStringList Languages() const
    {
        QStringList items;
        const auto* combo = m_page->findChild<QComboBox*>(QStringLiteral("m_cmbLanguage"));
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    QTemporaryDir m_root;
    QTemporaryDir m_source;
    CFakeOption m_option;
    // Built with the address of m_option, which is declared earlier and therefore destroyed later.
    std::unique_ptr<CGeneralPage> m_page;
    // Ok to every box.
    CMessageBoxRecorder m_boxes;
};

::testing::AssertionResult ShowsCode(const SMessage& message, int code, QMessageBox::Icon icon)
{
    // Only the end of the text counts, not its wording: for code 500009 it must be " (500009)".
    // The space and the brackets keep a longer number with the same last digits from matching.
    if (!message.text.endsWith(QStringLiteral(" (%1)").arg(code)))
        return ::testing::AssertionFailure() << "message " << message.text.toStdString();
    if (message.icon != icon)
        return ::testing::AssertionFailure() << "icon " << message.icon << " for " << message.text.toStdString();
    return ::testing::AssertionSuccess();
}

TEST_F(GeneralPageInstallTest, InstalledPackageIsListedAndTheTemporaryFolderRemoved)
{
    const QString package = Package(QStringLiteral("ZEL_SingleLanguagePackage_de.zip"),
                                    PackageEntries(QStringLiteral("de"), Version()));
    EXPECT_TRUE(ShowsCode(Install(package), PackageInstallCode::Installed, QMessageBox::Information));
    EXPECT_EQ(m_page->GetProcEvent().GetCode(), PackageInstallCode::Installed);
    EXPECT_EQ(Languages(), QStringList{QStringLiteral("Deutsch")});
    EXPECT_TRUE(QFileInfo::exists(TranslationDir() + QStringLiteral("de/JOV_ZEL_de.qm")));
    EXPECT_FALSE(QFileInfo::exists(TempDir()));
    EXPECT_TRUE(QFileInfo::exists(package)) << "the user's archive stays where it was";
    // Looks only at files lying directly in the translation directory, so a copy of the archive
    // left behind would show up here, while the language's own folder does not.
    EXPECT_EQ(QDir(TranslationDir()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A second language joins the first.
    EXPECT_TRUE(ShowsCode(Install(Package(QStringLiteral("ZEL_SingleLanguagePackage_fr.ZIP"),
                                          PackageEntries(QStringLiteral("fr"), Version(), QStringLiteral("fr"),
                                                         QStringLiteral("Français")))),
                          PackageInstallCode::Installed, QMessageBox::Information));
    // The upper-case ZIP ending is accepted as well. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Languages(), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Français")}));
}

TEST_F(GeneralPageInstallTest, RefusedPackagesAreReportedAndChangeNothing)
{
    QList<SEntry> escaping = PackageEntries(QStringLiteral("de"), Version());
    // An otherwise valid package with one entry that leaves the unpacking folder: from
    // data/translation/temp, two steps up lead to data/escaped.txt, the path checked at the end of
    // the test.
    escaping.append({QStringLiteral("../../escaped.txt"), "x"});
    // All archives are written while this table is initialised, each under its own name, and the
    // missing one is only named. The named codes are expected with a warning, the numeric ones
    // with the critical icon.
    const struct
    {
        const char* label;
        QString package;
        int code;
        QMessageBox::Icon icon;
    } cases[]{
        {"not a zip archive", m_source.filePath(QStringLiteral("ZEL_SingleLanguagePackage_de.7z")),
         PackageInstallCode::NoZipFile, QMessageBox::Warning},
        {"missing archive", m_source.filePath(QStringLiteral("ZEL_SingleLanguagePackage_de.zip")),
         PackageInstallCode::FileMissing, QMessageBox::Warning},
        {"another software version",
         Package(QStringLiteral("ZEL_SingleLanguagePackage_de_old.zip"),
                 PackageEntries(QStringLiteral("de"), QStringLiteral("1.0.0.0"))),
         500009, QMessageBox::Critical},
        {"archive without package name",
         Package(QStringLiteral("de.zip"), PackageEntries(QStringLiteral("de"), Version())), 500006,
         QMessageBox::Critical},
        {"language climbing out",
         Package(QStringLiteral("ZEL_SingleLanguagePackage_x.zip"), PackageEntries(QStringLiteral("../x"), Version())),
         500012, QMessageBox::Critical},
        {"language with shell characters",
         Package(QStringLiteral("ZEL_SingleLanguagePackage_y.zip"),
                 PackageEntries(QStringLiteral("de;rm -rf ~"), Version())),
         500012, QMessageBox::Critical},
        {"entry climbing out", Package(QStringLiteral("ZEL_SingleLanguagePackage_z.zip"), escaping), 500008,
         QMessageBox::Critical},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // Taken anew for each case, because all cases share one page and one root, and a change
        // must be blamed on the package that made it.
        const QMap<QString, qint64> before = Snapshot(m_root.path(), RelativeTempDir());
        EXPECT_TRUE(ShowsCode(Install(test.package), test.code, test.icon));
        EXPECT_EQ(Snapshot(m_root.path(), RelativeTempDir()), before);
        EXPECT_EQ(Languages(), QStringList());
        EXPECT_NE(m_page->GetProcEvent().GetCode(), PackageInstallCode::Installed);
    }
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath(QStringLiteral("data/escaped.txt"))));
}

TEST_F(GeneralPageInstallTest, LeftoverTemporaryFolderIsRemovedBeforeAnythingElse)
{
    // The subfolder makes the leftover non-empty, so a plain rmdir would not be enough to remove
    // it.
    ASSERT_TRUE(QDir().mkpath(TempDir() + QStringLiteral("de")));
    EXPECT_TRUE(ShowsCode(Install(m_source.filePath(QStringLiteral("missing.ZIP"))), PackageInstallCode::FileMissing,
                          QMessageBox::Warning));
    // The installation ended at the missing archive, yet the folder is gone, so the cleanup does
    // not depend on a usable package.
    EXPECT_FALSE(QFileInfo::exists(TempDir()));
}

TEST_F(GeneralPageInstallTest, LeftoverTemporaryFolderThatCannotBeRemovedStopsTheInstallation)
{
    // A folder nobody can empty, not even root: the kernel's own listing of open files.
    const QString stuck = QStringLiteral("/proc/self/fdinfo");
    if (!QFileInfo(stuck).isDir())
        GTEST_SKIP() << "no /proc";
    CApplicationPath* table = CApplicationPath::GetInstance();
    table->SetPath(PATH_TRANSLATION_TEMP, QDir(table->GetRoot()).relativeFilePath(stuck));
    // Must hold before anything is installed, since the page will try to delete whatever this path
    // resolves to.
    ASSERT_EQ(QDir::cleanPath(TempDir()), stuck);

    const QString package = Package(QStringLiteral("ZEL_SingleLanguagePackage_de.zip"),
                                    PackageEntries(QStringLiteral("de"), Version()));
    const QMap<QString, qint64> before = Snapshot(m_root.path(), QString());
    EXPECT_TRUE(ShowsCode(Install(package), PackageInstallCode::InstallationFailed, QMessageBox::Warning));
    EXPECT_EQ(Snapshot(m_root.path(), QString()), before) << "the package was neither copied nor unpacked";
    EXPECT_EQ(Languages(), QStringList());
    EXPECT_NE(m_page->GetProcEvent().GetCode(), PackageInstallCode::Installed);
}

TEST_F(GeneralPageInstallTest, PackageThatCannotBeCopiedNamesTheReason)
{
    // The translation directory cannot be made: a file stands in its place.
    ASSERT_TRUE(QDir(TranslationDir()).removeRecursively());
    // The trailing slash has to go, because a path ending in one names a directory and could not
    // be opened as a file.
    QFile blocker(QDir::cleanPath(TranslationDir()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const SMessage message = Install(
        Package(QStringLiteral("ZEL_SingleLanguagePackage_de.zip"), PackageEntries(QStringLiteral("de"), Version())));
    EXPECT_TRUE(ShowsCode(message, PackageInstallCode::NotCopied, QMessageBox::Warning));
    EXPECT_TRUE(QFileInfo(QDir::cleanPath(TranslationDir())).isFile());
}
}
