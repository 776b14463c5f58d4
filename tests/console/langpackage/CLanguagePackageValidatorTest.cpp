/*
 * Runs the language package validator on small folders written to a temporary directory and checks
 * its result together with the event it fills in. A table drives the main test: each row describes
 * a folder, and the row's code and parameter say what the event must hold afterwards. Some
 * failures leave the event untouched, so a false result with code 0 is a legitimate outcome. A
 * separate test shows that such a failure is still reported through the traces.
 */
#include "console/langpackage/CLanguagePackageValidator.h"
#include "PackageFolder.h"
#include "core/procevent/CProcEvent.h"
#include "tests/support/TraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CLanguagePackageValidatorTests
{
const QString kVersion = QStringLiteral("4.1.0.33");
const QString kMeta = QStringLiteral("LanguageMetaInformation.xml");

struct SPackageCase
{
    const char* name;
    const char* folder;
    QStringList xmlFiles;
    const char* language;
    const char* softwareVersion;
    bool valid;
    int code;              // 0: the event is left untouched
    const char* parameter; // first event parameter
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SPackageCase; otherwise failures would print the raw bytes of the row.
void PrintTo(const SPackageCase& package, std::ostream* out)
{
    *out << package.name;
}

class LanguagePackageValidator : public ::testing::TestWithParam<SPackageCase>
{};

TEST_P(LanguagePackageValidator, ChecksTheFolder)
{
    const SPackageCase& package = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QLatin1String(package.folder));
    ASSERT_TRUE(MakePackageFolder(folder, package.xmlFiles, QLatin1String(package.language),
                                  QString::fromUtf8(package.softwareVersion)));

    CLanguagePackageValidator validator;
    CProcEvent event;
    EXPECT_EQ(validator.ValidatePackage(QFileInfo(folder), kVersion, event), package.valid);
    EXPECT_EQ(event.GetCode(), package.code);
    // Rows with code 0 cover both the valid package and the silent failures, so there is no
    // parameter to compare.
    if (package.code != 0) {
        EXPECT_EQ(event.GetType(), ERROR);
        EXPECT_EQ(event.GetParameter(0).toString(), QLatin1String(package.parameter));
        EXPECT_TRUE(event.GetParameter(1).toString().isEmpty());
        EXPECT_TRUE(event.GetContainers().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Packages, LanguagePackageValidator,
    ::testing::Values(
        SPackageCase{"Valid", "de", {kMeta}, "de", "4.1.0.33", true, 0, ""},
        SPackageCase{"MetaFileInOtherLetterCase",
                     "de",
                     {QStringLiteral("languagemetainformation.xml")},
                     "de",
                     "4.1.0.33",
                     false,
                     500002,
                     "languagemetainformation.xml"},
        SPackageCase{"UnreadableMetaFile", "de", {kMeta}, "de", "4.1.0.33<", false, 500003, "de"},
        SPackageCase{"FolderNamedInCapitals", "DE", {kMeta}, "de", "4.1.0.33", false, 500004, "DE"},
        SPackageCase{"VersionWithTrailingBlank", "de", {kMeta}, "de", "4.1.0.33 ", false, 500005, "de"},
        SPackageCase{"OtherVersion", "fr", {kMeta}, "fr", "4.1.0.32", false, 500005, "fr"},
        SPackageCase{"SecondXmlFile", "de", {kMeta, QStringLiteral("Extra.xml")}, "de", "4.1.0.33", false, 0, ""},
        SPackageCase{"NoXmlFile", "de", {}, "de", "4.1.0.33", false, 0, ""}),
    [](const ::testing::TestParamInfo<SPackageCase>& info) { return std::string(info.param.name); });

TEST(LanguagePackageValidatorTraces, ATwoXmlFolderIsTracedWithoutAnEvent)
{
    // Created before the validator runs, so that the trace written during validation is captured.
    CTraceCapture traces;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("de"));
    ASSERT_TRUE(MakePackageFolder(folder, {kMeta, QStringLiteral("Extra.xml")}, QStringLiteral("de"), kVersion));
    CLanguagePackageValidator validator;
    CProcEvent event;
    EXPECT_FALSE(validator.ValidatePackage(QFileInfo(folder), kVersion, event));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("LanguageMetaInformation.xml file not found in language package")));
}
}
