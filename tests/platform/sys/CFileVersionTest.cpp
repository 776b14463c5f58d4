/*
 * Checks where a version's four numbers come from: the project version for a default object, a
 * module's own version, or a parsed text. The cases read them back both by index and as text, so
 * the two views must agree. Parsing is all or nothing, and an index outside the four parts reads
 * as 0.
 */
#include "platform/sys/CFileVersion.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

// Declared by hand, so a change to the function's signature must be repeated here.
CFileVersion ModuleOwnVersion();

TEST(FileVersion, AProgramsOwnVersionIsTheProjectVersion)
{
    const CFileVersion own;
    const QStringList parts = QStringLiteral(DS_PROJECT_VERSION).split(QLatin1Char('.'));
    // Stops the test before the loop could index past the end of the list.
    ASSERT_EQ(parts.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(own.GetPart(i), parts.at(i).toInt()) << i;
    EXPECT_EQ(own.GetText(), QStringLiteral(DS_PROJECT_VERSION));
    EXPECT_EQ(CFileVersion::GetBuildVersionText(), QStringLiteral(DS_PROJECT_VERSION));
    EXPECT_EQ(GetVersionPart(GetOwnVersion(), 3), own.GetPart(3));
}

TEST(FileVersion, AModuleWithAVersionOfItsOwnReportsIt)
{
    const CFileVersion module = ModuleOwnVersion();
    EXPECT_EQ(module.GetText(), QStringLiteral("1.21.0.3"));
    EXPECT_EQ(module.GetPart(1), 21);
}

TEST(FileVersion, PartsOfAVersionText)
{
    struct Case
    {
        const char* text;
        int parts[4];
    };
    const Case cases[] = {
        {"4.1.0.33", {4, 1, 0, 33}}, {"65535.0.7.1", {65535, 0, 7, 1}}, {"1.2.3", {0, 0, 0, 0}},
        {"1.2.3.4.5", {0, 0, 0, 0}}, {"1.2.3.65536", {0, 0, 0, 0}},     {"1.2.-3.4", {0, 0, 0, 0}},
        {"1.2.+3.4", {0, 0, 0, 0}},  {"a.b.c.d", {0, 0, 0, 0}},         {"", {0, 0, 0, 0}},
        {" 4.1.0.33", {0, 0, 0, 0}}, {"4..0.33", {0, 0, 0, 0}},         {"4.1.x.33", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CFileVersion version{QString::fromLatin1(c.text)};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(version.GetPart(i), c.parts[i]) << i;
        EXPECT_EQ(version.GetText(),
                  QStringLiteral("%1.%2.%3.%4").arg(c.parts[0]).arg(c.parts[1]).arg(c.parts[2]).arg(c.parts[3]));
        EXPECT_EQ(version.GetPart(4), 0);
        EXPECT_EQ(version.GetPart(-1), 0);
        EXPECT_EQ(GetVersionPart(version, 4), 0);
    }
}

TEST(FileVersion, TheModulePathIsTheProgramsFile)
{
    // Qt knows this path only once a QCoreApplication exists, so one must be created before the
    // tests run.
    EXPECT_EQ(CFileVersion::GetModulePath(), QCoreApplication::applicationFilePath());
}
