// A file put in place without replacing anything: the name is free, taken by other octets, by
// the same octets (the file itself or a time-stamped copy), or by a link leading elsewhere.

#include "platform/sys/StoreWithoutReplacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace StoreWithoutReplacingTests
{
using platform::EStored;

// True only when the file opened and took every octet; a short write counts as a failure. The file
// is closed on return, so the next step sees its content.
bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The marker keeps a file that cannot be opened apart from an empty one, and shows up in the
// message of a failed comparison.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(StoreWithoutReplacing, TimeStampedNamesKeepTheLastSuffixAndCountUpWhenTaken)
{
    QTemporaryDir dir;
    // A fixed time makes the stamp predictable: 4 March 2008, 5:06:07 gives 20080304050607, each
    // part padded with zeros.
    const QDateTime at(QDate(2008, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(platform::TimeStampedPath(dir.path(), QStringLiteral("Results.xml"), at),
              dir.filePath(QStringLiteral("Results_20080304050607.xml")));
    // The leading dot of a hidden file starts no suffix, so the stamp goes to the end.
    EXPECT_EQ(platform::TimeStampedPath(dir.path(), QStringLiteral(".hidden"), at),
              dir.filePath(QStringLiteral(".hidden_20080304050607")));
    // This file does not take the name wanted next: just ".gz" counts as the suffix, so the stamp
    // follows "a.tar", not "a".
    ASSERT_TRUE(Write(dir.filePath(QStringLiteral("a_20080304050607.tar.gz")), "x"));
    EXPECT_EQ(platform::TimeStampedPath(dir.path(), QStringLiteral("a.tar.gz"), at),
              dir.filePath(QStringLiteral("a.tar_20080304050607.gz")));
    // Now the stamped name itself is taken, and the count begins with _2.
    ASSERT_TRUE(Write(dir.filePath(QStringLiteral("a.tar_20080304050607.gz")), "x"));
    EXPECT_EQ(platform::TimeStampedPath(dir.path(), QStringLiteral("a.tar.gz"), at),
              dir.filePath(QStringLiteral("a.tar_20080304050607_2.gz")));
}

TEST(StoreWithoutReplacing, WhatHasTheNameStaysAndTheNewOctetsAreKeptOrFoundThere)
{
    const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5));
    struct Case
    {
        const char* what;
        // What has the name "existing.bin" before (nullptr: nothing; "->" a link to outside.bin).
        const char* existing;
        // A time-stamped copy there before (nullptr: none).
        const char* copy;
        EStored how;
        const char* storedAs;
    };
    for (const Case& c : {
             // The incoming file holds "new data" in every case. The earlier copy bears a stamp of
             // 2025, not that of this call, so SameThere can be reached only by comparing the
             // content of copies already there, not by their names.
             Case{"a free name", nullptr, nullptr, EStored::AsNamed, "existing.bin"},
             Case{"other octets", "local data", nullptr, EStored::Beside, "existing_20260102030405.bin"},
             Case{"the same octets", "new data", nullptr, EStored::SameThere, "existing.bin"},
             Case{"a copy with the same octets", "local data", "new data", EStored::SameThere,
                  "existing_20250101000000.bin"},
             Case{"a copy with other octets", "local data", "older data", EStored::Beside,
                  "existing_20260102030405.bin"},
             Case{"a link leading out", "->", nullptr, EStored::Beside, "existing_20260102030405.bin"},
         }) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that a file stored by one case cannot take a name in the
        // next.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("folder"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/existing.bin");
        // Lies outside the folder, so anything written through the link would show up here.
        const QString outside = dir.filePath(QStringLiteral("outside.bin"));
        ASSERT_TRUE(Write(outside, "outside"));
        if (c.existing && QByteArray(c.existing) == "->") {
            ASSERT_TRUE(QFile::link(outside, target));
        } else if (c.existing) {
            ASSERT_TRUE(Write(target, c.existing));
        }
        if (c.copy) {
            ASSERT_TRUE(Write(folder + QStringLiteral("/existing_20250101000000.bin"), c.copy));
        }
        // In the same folder as the target and so on the same file system, which a rename or a
        // hard link needs.
        const QString incoming = folder + QStringLiteral("/.incoming");
        ASSERT_TRUE(Write(incoming, "new data"));

        const platform::SStored stored = platform::StoreWithoutReplacing(incoming, target, at);
        EXPECT_EQ(stored.how, c.how) << qPrintable(stored.error);
        EXPECT_EQ(stored.path, folder + QLatin1Char('/') + QLatin1String(c.storedAs));
        // Holds for all three outcomes: whatever was done, the returned path leads to the new
        // octets.
        EXPECT_EQ(Read(stored.path), QByteArray("new data"));
        // The incoming name is gone even when the same octets were found and nothing was added, so
        // a caller must not use it afterwards.
        EXPECT_FALSE(QFileInfo::exists(incoming));
        EXPECT_EQ(Read(outside), QByteArray("outside"));
        if (c.existing && QByteArray(c.existing) == "->") {
            // The content of outside.bin alone would not show that the link had been replaced by a
            // file, so the link is checked as well.
            EXPECT_TRUE(QFileInfo(target).isSymLink());
        } else if (c.existing) {
            EXPECT_EQ(Read(target), QByteArray(c.existing));
        }
        if (c.copy) {
            EXPECT_EQ(Read(folder + QStringLiteral("/existing_20250101000000.bin")), QByteArray(c.copy));
        }
    }
}
}
