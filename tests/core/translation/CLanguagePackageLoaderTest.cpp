/*
 * Exercises CLanguagePackageLoader on language packages that the tests assemble on disk from
 * ready-made .qm catalogues. The fixture first points the shared path table and the user settings
 * into a fresh temporary folder; packages, configuration and the application name have to be in
 * place before the loader scans or loads. The application name is an input too: it selects the
 * mandatory catalogues and the place where the configured language is read. Results are checked
 * through the loader's getters, through captured trace messages and through
 * QCoreApplication::translate, which asks the translators the loader installed on the application.
 */
#include "core/translation/CLanguagePackageLoader.h"
#include "core/paths/CApplicationPath.h"
#include "core/translation/CLanguageMetaInformation.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace CLanguagePackageLoaderTests
{
const QString kConsole = QStringLiteral("Ondrivo Desk Suite");
const QString kInstrument = QStringLiteral("Instrument Software");
// The order counts: the loader lists and installs a package's catalogues in this sequence, and Qt
// asks the translator installed last first. JOV_ZEL therefore answers a text that several
// catalogues share.
const QStringList kConsoleCatalogues{QStringLiteral("JOV_BasicTexts"), QStringLiteral("JOV"), QStringLiteral("qt"),
                                     QStringLiteral("JOV_ZEL")};
// Holds four catalogues that the console set lacks and leaves out JOV_ZEL, so a package built from
// the console set is incomplete here. JOV_lua comes last and wins for shared texts.
const QStringList kInstrumentCatalogues{
    QStringLiteral("JOV_BasicTexts"), QStringLiteral("JOV"),           QStringLiteral("qt"),
    QStringLiteral("JOV_Gui"),        QStringLiteral("JOV_HelpTexts"), QStringLiteral("JOV_SampleTrackingResult"),
    QStringLiteral("JOV_lua")};

QString Translate(const char* source)
{
    // Qt returns the source text itself when no installed translator knows it. "JOV" thus becomes
    // "JOV:de" with the German catalogue installed and stays "JOV" with none, which lets a test
    // tell the two apart.
    return QCoreApplication::translate("Probe", source);
}

// Redirects the translation directories of the path table into a folder of
// the build tree, and the settings into it as well.
class CLanguagePackageLoaderTest : public ::testing::Test
{
protected:
    // Runs before each test body. The directories must be redirected before TranslationDir is
    // used, and the old application names must be saved before they are overwritten.
    void SetUp() override
    {
        const QString outputDir = TestPaths::BuildDir() + QStringLiteral("/test-output");
        ASSERT_TRUE(QDir().mkpath(outputDir));
        // Qt replaces the XXXXXX with a unique suffix, so tests do not see one another's packages.
        // The object is created here rather than as a plain member because its parent folder has
        // to exist first.
        m_dir = std::make_unique<QTemporaryDir>(outputDir + QStringLiteral("/translation-XXXXXX"));
        ASSERT_TRUE(m_dir->isValid());
        // The table is given paths relative to the application root, like the defaults TearDown
        // puts back. With root /b/bin and folder /b/test-output/translation-abc the prefix becomes
        // ../test-output/translation-abc.
        const QString relative = QDir(CApplicationPath::GetInstance()->GetRoot()).relativeFilePath(m_dir->path());
        CApplicationPath::GetInstance()->SetPath(PATH_TRANSLATION, relative + QStringLiteral("/data/translation"));
        CApplicationPath::GetInstance()->SetPath(PATH_TRANSLATION_EN,
                                                 relative + QStringLiteral("/data/translation/en"));
        ASSERT_TRUE(QDir().mkpath(TranslationDir()));

        // Affects only QSettings objects constructed afterwards, so it has to precede
        // ConfigureConsoleLanguage and the loader.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("settings")));
        m_applicationName = QCoreApplication::applicationName();
        m_organizationName = QCoreApplication::organizationName();
        // Organization and application name together select the settings file, so both are fixed
        // before a language is stored. Tests start as the console; those for the instrument change
        // the application name themselves.
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(kConsole);
    }

    // The path table and the application names outlive the fixture, so they are put back by hand.
    // The temporary folder goes later, with m_dir, when nothing in the table points to it any
    // more.
    void TearDown() override
    {
        CApplicationPath::GetInstance()->SetPath(PATH_TRANSLATION, QStringLiteral("data/translation"));
        CApplicationPath::GetInstance()->SetPath(PATH_TRANSLATION_EN, QStringLiteral("data/translation/en"));
        QCoreApplication::setApplicationName(m_applicationName);
        QCoreApplication::setOrganizationName(m_organizationName);
    }

    // Callers append folder and file names without a separator, so they rely on the returned path
    // ending in one. It reads the table at each call and therefore follows the redirection made in
    // SetUp.
    static QString TranslationDir() { return GetApplicationPath(PATH_TRANSLATION); }

    // Uses the names in force at the time of the call, so it belongs before any switch to the
    // instrument's name. The value is written out at the latest when the local QSettings object is
    // destroyed, which is before the loader runs.
    static void ConfigureConsoleLanguage(const QString& language)
    {
        QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        settings.setValue(QStringLiteral("Language"), language);
    }

    // A package folder with the catalogues and a meta-information file naming metaLanguage.
    static void MakePackage(const QString& folder, const QStringList& catalogues,
                            const QString& metaLanguage = QString(),
                            const QString& displayName = QStringLiteral("Language"))
    {
        // The folder name doubles as the language suffix of the catalogues. A failed assertion
        // below leaves only this helper, and the calling test carries on with an incomplete
        // package.
        const QString packageDir = TranslationDir() + folder;
        ASSERT_TRUE(QDir().mkpath(packageDir));
        for (const QString& catalogue : catalogues) {
            // For folder "de" the catalogue "JOV" gives "JOV_de.qm", a name that must also exist
            // in the catalogue source directory.
            const QString name = catalogue + QLatin1Char('_') + folder + QStringLiteral(".qm");
            // QFile::copy does not overwrite, so making the same package twice in one test fails
            // here.
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(TEST_CATALOGUE_DIR "/") + name, packageDir + QLatin1Char('/') + name))
                << qPrintable(name);
        }
        QFile meta(packageDir + QStringLiteral("/LanguageMetaInformation.xml"));
        ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
        // The UTF-8 byte order mark, so the loader has to cope with a file that does not begin
        // directly with the XML declaration.
        meta.write("\xEF\xBB\xBF");
        // An empty metaLanguage means the folder's own name, which gives a consistent package;
        // passing another language produces the mismatch that the loader rejects. Both
        // placeholders are filled by one arg call, so a percent sequence inside the first value is
        // not replaced by the second. The file is flushed and closed when meta goes out of scope.
        meta.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<LanguageMetaInformation Type=\"Object\" Class =\"LanguageMetaInformation\">\n"
                                  " <Language Type=\"String\">%1</Language>\n"
                                  " <DisplayName Type=\"String\">%2</DisplayName>\n"
                                  " <SoftwareVersion Type=\"String\">4.1.0.33</SoftwareVersion>\n"
                                  " <LanguagePackageVersion Type=\"String\">1.0</LanguagePackageVersion>\n"
                                  "</LanguageMetaInformation>\n")
                       .arg(metaLanguage.isEmpty() ? folder : metaLanguage, displayName)
                       .toUtf8());
    }

    static void WriteFile(const QString& path, const QByteArray& content)
    {
        // WriteOnly truncates an existing file, which lets a test replace a copied catalogue with
        // damaged content. Without the Text flag the bytes are written unchanged, so "\r\n" stays
        // as given on every platform.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Owns the folder on disk and removes it on destruction, after TearDown has run.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The names found at SetUp, kept for TearDown.
    QString m_applicationName;
    QString m_organizationName;
};

TEST_F(CLanguagePackageLoaderTest, ConsoleInstallsTheConfiguredLanguageAfterTheErrorCodes)
{
    MakePackage(QStringLiteral("en"), kConsoleCatalogues, QString(), QStringLiteral("English"));
    MakePackage(QStringLiteral("de"), kConsoleCatalogues, QString(), QStringLiteral("Deutsch"));
    ConfigureConsoleLanguage(QStringLiteral("de"));

    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance());

    EXPECT_FALSE(loader.HasFailed());
    EXPECT_EQ(loader.GetCurrentLanguage(), QStringLiteral("de"));
    // Maps the language to the display name from the meta-information. QMap compares by content in
    // key order, so the order in which the folders were made has no influence.
    const QMap<QString, QString> expected{{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                          {QStringLiteral("en"), QStringLiteral("English")}};
    EXPECT_EQ(loader.GetAvailableLanguages(), expected);
    // Each catalogue translates its own base name, so "JOV_BasicTexts:de" proves that this very
    // file is installed. For "JOV" it also proves precedence: the English JOV catalogue is
    // installed earlier for the error codes, yet the German one answers.
    for (const QString& catalogue : kConsoleCatalogues) {
        const QByteArray source = catalogue.toUtf8();
        EXPECT_EQ(Translate(source.constData()), catalogue + QStringLiteral(":de"));
    }
    // The package's last catalogue was installed last and is asked first.
    EXPECT_EQ(Translate("Catalogue"), QStringLiteral("JOV_ZEL:de"));
}

// No "fr" folder is made. The failed flag stays set although English loads, so callers can tell a
// fallback from a language that was really configured.
TEST_F(CLanguagePackageLoaderTest, AMissingConfiguredPackageFallsBackToEnglishWithTheFailedFlag)
{
    CTraceCapture traces;
    MakePackage(QStringLiteral("en"), kConsoleCatalogues);
    ConfigureConsoleLanguage(QStringLiteral("fr"));

    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance());

    EXPECT_TRUE(loader.HasFailed());
    EXPECT_EQ(loader.GetCurrentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(Translate("JOV_ZEL"), QStringLiteral("JOV_ZEL:en"));
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("Unable to load the selected language package 'fr'")),
              2);
    // Under the loader's own category, spelt as its class is.
    EXPECT_EQ(
        traces.Count(QStringLiteral("WARN"), QStringLiteral("|LanguagePackageLoader|Unable to load the selected")), 2);
    // The missing message shows that only the selected package failed and the fallback itself
    // succeeded.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Unable to load the default language package")));
}

TEST_F(CLanguagePackageLoaderTest, EnglishInstallsTheErrorCodesOnceAndThreePackageCatalogues)
{
    CTraceCapture traces;
    MakePackage(QStringLiteral("en"), kConsoleCatalogues);

    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance()); // no language configured

    EXPECT_FALSE(loader.HasFailed());
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("WARN"),
                        QStringLiteral("Unable to read the selected language, default language package to be loaded")));
    // Four loads in total: JOV_en.qm for the error codes, then JOV_BasicTexts, qt and JOV_ZEL from
    // the package.
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral("loaded successfully")), 4);
    // JOV_en.qm already serves the error codes, so loading the English package must not install it
    // again; a second load would make this count two.
    EXPECT_EQ(traces.Count(QStringLiteral("INFO"), QStringLiteral("Translation file 'JOV_en.qm'")), 1);
    EXPECT_EQ(Translate("JOV"), QStringLiteral("JOV:en"));
    EXPECT_EQ(Translate("Catalogue"), QStringLiteral("JOV_ZEL:en"));
}

TEST_F(CLanguagePackageLoaderTest, DestroyingTheLoaderWithdrawsItsTranslations)
{
    MakePackage(QStringLiteral("en"), kConsoleCatalogues);
    {
        CLanguagePackageLoader loader;
        loader.LoadLanguage(QCoreApplication::instance());
        // Asserted first, because the checks after the scope would also pass if nothing had ever
        // been installed.
        ASSERT_EQ(Translate("JOV_ZEL"), QStringLiteral("JOV_ZEL:en"));
    }
    EXPECT_EQ(Translate("JOV_ZEL"), QStringLiteral("JOV_ZEL"));
    // JOV was installed with the error codes rather than with the package, so it is checked
    // separately from JOV_ZEL.
    EXPECT_EQ(Translate("JOV"), QStringLiteral("JOV"));
}

TEST_F(CLanguagePackageLoaderTest, AFolderWhoseMetaInformationNamesAnotherLanguageIsRejected)
{
    CTraceCapture traces;
    MakePackage(QStringLiteral("en"), kConsoleCatalogues);
    // The German catalogues are complete; the folder is rejected only because its meta-information
    // says "en".
    MakePackage(QStringLiteral("de"), kConsoleCatalogues, QStringLiteral("en"));

    CLanguagePackageLoader loader;
    // One valid package is enough for the scan to succeed, so rejecting "de" shows in the list and
    // the trace, not in the return value.
    EXPECT_TRUE(loader.ScanLanguagePackages());
    EXPECT_EQ(loader.GetAvailableLanguages().keys(), QStringList{QStringLiteral("en")});
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Language package 'de' is invalid because the "
                                                                       "language meta-information file "
                                                                       "'LanguageMetaInformation.xml' present in the "
                                                                       "directory '%1'is invalid")
                                                            .arg(TranslationDir())));
}

TEST_F(CLanguagePackageLoaderTest, ConsolePackageIsIncompleteForTheInstrumentApplication)
{
    MakePackage(QStringLiteral("de"), kConsoleCatalogues);
    {
        CLanguagePackageLoader loader;
        EXPECT_TRUE(loader.ScanLanguagePackages());
        // Asserted before the lookup, since indexing a missing key would not report that the
        // package is absent.
        ASSERT_TRUE(loader.GetPackages().contains(QStringLiteral("de")));
        const CLanguageMetaInformation& info = loader.GetPackages()[QStringLiteral("de")];
        // The file names must come in catalogue order, as they determine the order of
        // installation.
        EXPECT_EQ(info.GetTranslationFiles(),
                  QStringList({QStringLiteral("JOV_BasicTexts_de.qm"), QStringLiteral("JOV_de.qm"),
                               QStringLiteral("qt_de.qm"), QStringLiteral("JOV_ZEL_de.qm")}));
        EXPECT_EQ(info.GetFolder(), QDir(TranslationDir() + QStringLiteral("de")).absolutePath());
    }

    // The same folder is scanned again under the other name. It lacks JOV_Gui, JOV_HelpTexts,
    // JOV_SampleTrackingResult and JOV_lua, and as it is the only package the scan returns false.
    QCoreApplication::setApplicationName(kInstrument);
    CTraceCapture traces;
    CLanguagePackageLoader loader;
    EXPECT_FALSE(loader.ScanLanguagePackages());
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"),
                                QStringLiteral("Language package 'de' present in folder '%1' is invalid as it doesn't "
                                               "contain all the mandatory translation files")
                                    .arg(TranslationDir())));
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("No language package loaded from folder")));
}

TEST_F(CLanguagePackageLoaderTest, InstrumentLanguageFileIsTrimmedBeforeItIsCompared)
{
    QCoreApplication::setApplicationName(kInstrument);
    MakePackage(QStringLiteral("en"), kInstrumentCatalogues);
    MakePackage(QStringLiteral("de"), kInstrumentCatalogues);
    // The instrument takes its language from this file instead of the settings. Untrimmed,
    // "de\r\n" would not equal the package name "de"; the English package is there too, so a
    // fallback would show as ":en" below.
    WriteFile(TranslationDir() + QStringLiteral("LangConfig"), "de\r\n");

    CLanguagePackageLoader loader;
    EXPECT_EQ(loader.GetConfiguredLanguage(), QStringLiteral("de"));
    loader.LoadLanguage(QCoreApplication::instance());
    EXPECT_FALSE(loader.HasFailed());
    EXPECT_EQ(Translate("Catalogue"), QStringLiteral("JOV_lua:de"));
    EXPECT_EQ(Translate("JOV_Gui"), QStringLiteral("JOV_Gui:de"));
}

// No settings value stands in for the missing file: the language comes back empty, with a warning.
TEST_F(CLanguagePackageLoaderTest, InstrumentWithoutLanguageFileReadsNoLanguage)
{
    CTraceCapture traces;
    QCoreApplication::setApplicationName(kInstrument);
    CLanguagePackageLoader loader;
    EXPECT_TRUE(loader.GetConfiguredLanguage().isEmpty());
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"),
                                QStringLiteral("Language configuration file 'LangConfig' not present in folder")));
}

TEST_F(CLanguagePackageLoaderTest, ACatalogueThatFailsHalfWayTakesTheEarlierOnesBackOut)
{
    CTraceCapture traces;
    MakePackage(QStringLiteral("en"), kConsoleCatalogues);
    MakePackage(QStringLiteral("de"), kConsoleCatalogues);
    // Overwrites the second catalogue of the list. The file still exists, so the package gets past
    // the scan and fails only during installation, when JOV_BasicTexts_de.qm has already been
    // loaded.
    WriteFile(TranslationDir() + QStringLiteral("de/JOV_de.qm"), "not a catalogue");
    ConfigureConsoleLanguage(QStringLiteral("de"));

    CLanguagePackageLoader loader;
    loader.LoadLanguage(QCoreApplication::instance());

    EXPECT_TRUE(loader.HasFailed());
    // This catalogue had loaded in German before the failure, so the English answer shows that the
    // partly loaded package no longer takes effect.
    EXPECT_EQ(Translate("JOV_BasicTexts"), QStringLiteral("JOV_BasicTexts:en"));
    EXPECT_EQ(Translate("Catalogue"), QStringLiteral("JOV_ZEL:en"));
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Could not load translation file 'JOV_de.qm'")));
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("Unable to load the selected language package 'de'")),
              2);
}

// SetUp creates the directory but no package in it. Both the scan and the separate loading of the
// error codes must report failure by return value and by trace.
TEST_F(CLanguagePackageLoaderTest, AnEmptyTranslationDirectoryHoldsNoPackage)
{
    CTraceCapture traces;
    CLanguagePackageLoader loader;
    EXPECT_FALSE(loader.ScanLanguagePackages());
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"),
                                QStringLiteral("No language package loaded from folder '%1'").arg(TranslationDir())));
    EXPECT_FALSE(loader.LoadDefaultErrorCodes(QCoreApplication::instance()));
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Could not locate and load the default error "
                                                                       "codes translation file 'JOV_en.qm'")));
}

TEST_F(CLanguagePackageLoaderTest, MetaInformationIsReadThroughTheReaderLibrary)
{
    MakePackage(QStringLiteral("de"), kConsoleCatalogues, QString(), QStringLiteral("Deutsch"));
    CLanguagePackageLoader loader;
    CLanguageMetaInformation info;
    ASSERT_TRUE(loader.LoadMetaInformation(TranslationDir() + QStringLiteral("de/LanguageMetaInformation.xml"), &info));
    EXPECT_EQ(info.GetLanguage(), QStringLiteral("de"));
    EXPECT_EQ(info.GetDisplayName(), QStringLiteral("Deutsch"));
    EXPECT_EQ(info.GetSoftwareVersion(), QStringLiteral("4.1.0.33"));
    EXPECT_EQ(info.GetLanguagePackageVersion(), QStringLiteral("1.0"));

    CLanguageMetaInformation copy(info);
    // Only the copy gets a folder, so finding it in assigned shows that assignment carries it
    // over; the display name has passed through both the copy constructor and the assignment.
    copy.SetFolder(QStringLiteral("/x"));
    CLanguageMetaInformation assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetFolder(), QStringLiteral("/x"));
    EXPECT_EQ(assigned.GetDisplayName(), QStringLiteral("Deutsch"));
    EXPECT_FALSE(loader.LoadMetaInformation(TranslationDir() + QStringLiteral("de/missing.xml"), &info));
}
}
