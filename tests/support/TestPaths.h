#pragma once

#include <QString>
#include <QtGlobal>

// Folders the tests may use: the source tree (fixtures) and the build tree
// (everything a test writes, screenshots included).
namespace TestPaths
{
inline QString SourceDir()
{
    return qEnvironmentVariable("DS_SOURCE_DIR", QStringLiteral(DS_TEST_SOURCE_DIR));
}
inline QString BuildDir()
{
    return qEnvironmentVariable("DS_BUILD_DIR", QStringLiteral(DS_TEST_BUILD_DIR));
}
inline QString Fixtures()
{
    return SourceDir() + QStringLiteral("/tests/fixtures");
}
inline QString Screenshots()
{
    return BuildDir() + QStringLiteral("/screenshots");
}
}
