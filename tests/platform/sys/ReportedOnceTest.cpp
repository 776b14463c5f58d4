// What was reported is not reported again: a file until it changes, a cause while it lasts, a
// cause of a file once for the file as it is.

#include "platform/sys/CFileReports.h"
#include "platform/sys/CReportedOnce.h"
#include "platform/sys/FileStatus.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::CReportedOnce;

namespace
{
QByteArray StampOf(const QString& path)
{
    platform::SFileStatus status;
    return platform::ReadFileStatus(path, status) ? platform::ChangeStamp(status) : QByteArray();
}

bool WriteReported(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

// A file is reported once until it changes (its size, its contents' time, or another file of the
// name), and again once forgotten.
TEST(ReportedOnce, UntilItChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("junk"));
    ASSERT_TRUE(WriteReported(path, "one"));
    CReportedOnce reported(CReportedOnce::EPolicy::UntilItChanges);
    EXPECT_FALSE(reported.Holds(QFile::encodeName(path)));
    EXPECT_TRUE(reported.Note(path, StampOf(path)));
    EXPECT_TRUE(reported.Holds(path.toUtf8()));
    EXPECT_FALSE(reported.Note(path, StampOf(path)));
    EXPECT_TRUE(reported.Knows(path, StampOf(path)));
    ASSERT_TRUE(WriteReported(path, "longer"));
    EXPECT_FALSE(reported.Knows(path, StampOf(path)));
    EXPECT_TRUE(reported.Note(path, StampOf(path)));
    EXPECT_FALSE(reported.Note(path, StampOf(path)));
    // Another file of the name.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(WriteReported(dir.filePath(QStringLiteral("other")), "longer"));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("other")), path));
    EXPECT_TRUE(reported.Note(path, StampOf(path)));
    reported.Forget(path);
    EXPECT_FALSE(reported.Holds(path.toUtf8()));
    EXPECT_TRUE(reported.Note(path, StampOf(path)));
    // Looks do not forget what this policy remembers.
    reported.Begin();
    reported.End();
    EXPECT_FALSE(reported.Note(path, StampOf(path)));
    EXPECT_EQ(reported.Count(), 1);
}

// A cause is reported in the first look that finds it, not in the looks after while it lasts;
// once a look no longer finds it, it is reported again when it comes back. Several notes in one
// look report it once.
TEST(ReportedOnce, WhileItLasts)
{
    CReportedOnce reported(CReportedOnce::EPolicy::WhileItLasts);
    const QString link = QStringLiteral("foreign link: /base/Ondrivo-1");
    const QString key = QStringLiteral("key not readable");
    struct Look
    {
        bool withLink;
        bool withKey;
        bool linkReported;
        bool keyReported;
    };
    const Look looks[] = {
        {true, false, true, false},  {true, true, false, true}, {true, true, false, false},
        {false, true, false, false}, {true, true, true, false}, {true, false, false, false},
        {true, true, false, true},
    };
    int index = 0;
    for (const Look& look : looks) {
        SCOPED_TRACE(index++);
        reported.Begin();
        EXPECT_EQ(look.withLink && reported.Note(link), look.linkReported);
        EXPECT_EQ(look.withKey && reported.Note(key), look.keyReported);
        if (look.withLink) {
            EXPECT_FALSE(reported.Note(link));
        }
        reported.End();
        EXPECT_EQ(reported.Knows(link), look.withLink);
        EXPECT_EQ(reported.Knows(key), look.withKey);
    }
}

// The memory has a bound: beyond it, it starts anew.
TEST(ReportedOnce, RemembersAtMostItsBound)
{
    CReportedOnce reported(CReportedOnce::EPolicy::UntilItChanges);
    for (qsizetype i = 0; i < CReportedOnce::MaxSubjects; ++i)
        reported.Note(QByteArray::number(i));
    EXPECT_EQ(reported.Count(), CReportedOnce::MaxSubjects);
    EXPECT_FALSE(reported.Note(QByteArray::number(0)));
    EXPECT_TRUE(reported.Note(QByteArrayLiteral("one more")));
    EXPECT_EQ(reported.Count(), 1);
    EXPECT_TRUE(reported.Note(QByteArray::number(0)));
}

// A cause of a file is reported once for the file as it is, whatever name it is read by and
// however often; again once it changes or another file takes its name; another cause, or another
// file, is reported for itself. Bytes of no file are reported every time.
TEST(FileReports, OncePerFileAsItIsWhateverItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("configuration.xml"));
    const QString link = dir.filePath(QStringLiteral("by another name.xml"));
    ASSERT_TRUE(WriteReported(path, "one"));
    ASSERT_TRUE(QFile::link(path, link));
    platform::CFileReports reports;
    const auto noteOpen = [&](const QString& name, const QByteArray& cause) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) && reports.Note(file, cause);
    };
    EXPECT_TRUE(noteOpen(path, "overruled"));
    EXPECT_FALSE(noteOpen(path, "overruled"));
    EXPECT_FALSE(noteOpen(link, "overruled"));
    EXPECT_FALSE(reports.Note(path, "overruled"));
    EXPECT_TRUE(noteOpen(path, "another cause"));
    ASSERT_TRUE(WriteReported(path, "changed"));
    EXPECT_TRUE(noteOpen(link, "overruled"));
    EXPECT_FALSE(noteOpen(path, "overruled"));
    // Another file at the name, of the same size.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(WriteReported(dir.filePath(QStringLiteral("kept")), "keeps the old number"));
    ASSERT_TRUE(WriteReported(path, "changed"));
    EXPECT_TRUE(reports.Note(path, "overruled"));
    EXPECT_FALSE(noteOpen(path, "overruled"));
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    ASSERT_TRUE(WriteReported(other, "changed"));
    EXPECT_TRUE(noteOpen(other, "overruled"));
    // No file: every time.
    EXPECT_TRUE(reports.Note(QString(), "overruled"));
    EXPECT_TRUE(reports.Note(QString(), "overruled"));
    EXPECT_TRUE(reports.Note(dir.filePath(QStringLiteral("none.xml")), "overruled"));
    EXPECT_TRUE(reports.Note(dir.filePath(QStringLiteral("none.xml")), "overruled"));
}
