/*
 * Checks that StoredArrayIndices returns the zero-based positions of the array entries a settings
 * file really holds. Each case's bytes go into a temporary ini file, which QSettings opens with a
 * group already entered, and the result is compared with the expected list.
 */
#include "core/settings/StoredArray.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace StoredArrayTests
{
struct Case
{
    const char* name;
    QByteArray file;
    QList<int> indices;
};

class StoredArray : public ::testing::TestWithParam<Case>
{};

TEST_P(StoredArray, WalksOnlyTheEntriesTheFileHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kClient.ini"));
    {
        // The inner scope closes the file, and so flushes it, before QSettings reads the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().file);
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Outer")); // the caller's own group is kept
    EXPECT_EQ(StoredArrayIndices(settings, QStringLiteral("List")), GetParam().indices);
    EXPECT_EQ(settings.group(), QStringLiteral("Outer"));
}

// With this size and just two entries, a walk that counted up to the size would take over two
// billion steps.
const QByteArray kMaxInt = QByteArray::number(std::numeric_limits<int>::max());

// Keys in the file count from 1, so List\2 and List\9 give 1 and 8. A key counts only as a plain
// decimal number from 1 to the size: "0", "07", "x", "-1" and " 5" are dropped, while 4 gives 3.
// The Garbage bytes need an explicit length because they begin with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredArray,
    ::testing::Values(
        Case{"Whole", "[Outer]\nList\\size=3\nList\\1\\v=a\nList\\2\\v=b\nList\\3\\v=c\n", {0, 1, 2}},
        Case{"HugeSizeFewEntries", "[Outer]\nList\\size=" + kMaxInt + "\nList\\2\\v=b\nList\\9\\v=c\n", {1, 8}},
        Case{"EntriesBeyondTheSize", "[Outer]\nList\\size=2\nList\\1\\v=a\nList\\3\\v=c\n", {0}},
        Case{"NoSize", "[Outer]\nList\\1\\v=a\n", {}},
        Case{"NegativeSize", "[Outer]\nList\\size=-4\nList\\1\\v=a\n", {}},
        Case{"OtherSpellings",
             "[Outer]\nList\\size=99\nList\\0\\v=a\nList\\07\\v=b\nList\\x\\v=c\nList\\-1\\v=d\n"
             "List\\ 5\\v=e\nList\\4\\v=f\n",
             {3}},
        Case{"NotAGroup", "[Outer]\nList=3\n", {}}, Case{"Garbage", QByteArray("\x00\xff[[\n=\\\\size=7\n", 16), {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });
}
