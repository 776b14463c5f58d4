// The set folder's check: a file rewritten with the same size so soon after a listing that its
// times do not change is still seen as changed, by its content.

#include "editor/managers/apsedit/CApsEditFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using AcsEditor::CApsEditFiles;

class ApsEditFolderCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("APS_A.xml"));
        ASSERT_TRUE(Write("<Set>Maker</Set>"));
    }

    bool Write(const QByteArray& bytes) const
    {
        QFile file(m_path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    CApsEditFiles::SListedFile Listed(qint64 now, const CApsEditFiles::SListedFile* previous = nullptr) const
    {
        return CApsEditFiles::ListedFile(QFileInfo(m_path), now, previous);
    }

    // The moment the file's times were last set, as the listing reads them.
    qint64 FileTime() const
    {
        const QFileInfo info(m_path);
        return std::max(info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch());
    }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(ApsEditFolderCheckTest, FileChangedCloseToTheListingIsListedWithItsContent)
{
    const qint64 changed = FileTime();
    struct SCase
    {
        qint64 now;
        bool digest;
    } const cases[] = {
        {changed, true},                                         // listed in the same tick
        {changed + CApsEditFiles::kUnsureTimesMs - 1, true},     // within the clock's resolution
        {changed - 60'000, true},                                // times ahead of the listing
        {changed + CApsEditFiles::kUnsureTimesMs + 1000, false}, // long after: the times tell
    };
    for (const SCase& c : cases)
        EXPECT_EQ(!Listed(c.now).digest.isEmpty(), c.digest) << c.now - changed;
}

TEST_F(ApsEditFolderCheckTest, SameSizeRewriteWithUnchangedTimesIsSeenByItsContent)
{
    const qint64 listedAt = FileTime();
    const CApsEditFiles::SListedFile before = Listed(listedAt);
    ASSERT_FALSE(before.digest.isEmpty());

    // Rewritten within the same tick of the file system's clock: the same size, and the times the
    // earlier listing saw (the record of that listing is given the file's present times).
    ASSERT_TRUE(Write("<Set>Other</Set>"));
    CApsEditFiles::SListedFile sameTimes = before;
    const CApsEditFiles::SListedFile present = Listed(listedAt + 60'000);
    sameTimes.modified = present.modified;
    sameTimes.changed = present.changed;
    ASSERT_EQ(present.size, before.size);
    // Long after, the times alone would pass it; the earlier digest makes the content decide.
    const CApsEditFiles::SListedFile seen = Listed(listedAt + 60'000, &sameTimes);
    EXPECT_FALSE(seen.digest.isEmpty());
    EXPECT_NE(seen, sameTimes);

    // The same content again: the records are equal.
    const CApsEditFiles::SListedFile other = Listed(listedAt);
    CApsEditFiles::SListedFile unchanged = other;
    EXPECT_EQ(Listed(listedAt + 60'000, &unchanged), unchanged);
}

TEST_F(ApsEditFolderCheckTest, FolderCheckOfAnUntouchedFolderReportsNoChange)
{
    CApsEditFiles files;
    const QString folder = m_dir.path();
    // The first check of a folder other than the current one reports a change; the next, with
    // nothing touched, none, even though the file was written within the clock's resolution.
    EXPECT_TRUE(files.IsDirectoryChanged(folder, QString(), QDir::Files));
    EXPECT_FALSE(files.IsDirectoryChanged(folder, folder, QDir::Files));
    ASSERT_TRUE(Write("<Set>Other</Set>"));
    EXPECT_TRUE(files.IsDirectoryChanged(folder, folder, QDir::Files));
}
} // namespace
