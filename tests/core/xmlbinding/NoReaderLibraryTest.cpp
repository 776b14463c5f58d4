/*
 * Runs the binder and the language package loader in a program that has no reader library beside
 * it. Each call has to answer false and leave its results empty, and the binder has to trace the
 * reason.
 */
#include "core/paths/CApplicationPath.h"
#include "core/translation/CLanguageMetaInformation.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "tests/support/TraceCapture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// This program's directory holds no reader library at all.

TEST(NoReaderLibrary, BinderTracesThatTheLibraryCannotBeFound)
{
    CTraceCapture traces;
    CLoaderPlugIn binder;
    EXPECT_FALSE(binder.Load());
    EXPECT_FALSE(binder.CreateLoader(false));
    EXPECT_EQ(binder.GetLoader(), nullptr);
    // One entry comes from Load and one from CreateLoader, which looks for the library again after
    // the first failure. GetLoader adds none.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Error: Cannot find XML Loader PlugIn")), 2);
    // A library that is not found must not also be traced as one that could not be opened.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("Error opening XML Loader PlugIn")));
}

TEST(NoReaderLibrary, LanguagePackagesCannotBeScannedOrRead)
{
    // A package that would be valid with a reader library.
    const QString translation = GetApplicationPath(PATH_TRANSLATION);
    // The folder name is appended without a separator, so the application path has to end with
    // one.
    ASSERT_TRUE(QDir().mkpath(translation + QStringLiteral("en")));
    QFile meta(translation + QStringLiteral("en/LanguageMetaInformation.xml"));
    ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
    meta.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<LanguageMetaInformation Type=\"Object\" Class =\"LanguageMetaInformation\">\n"
               " <Language Type=\"String\">en</Language>\n"
               "</LanguageMetaInformation>\n");
    // Closing puts the whole package on disk before the scan, so that a half-written file cannot
    // be the cause of the failures below.
    meta.close();

    CLanguagePackageLoader loader;
    EXPECT_FALSE(loader.ScanLanguagePackages());
    EXPECT_TRUE(loader.GetAvailableLanguages().isEmpty());
    CLanguageMetaInformation info;
    EXPECT_FALSE(loader.LoadMetaInformation(meta.fileName(), &info));
    EXPECT_TRUE(info.GetLanguage().isEmpty());
}
