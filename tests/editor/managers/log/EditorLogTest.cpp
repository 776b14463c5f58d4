// The editor's plain-text log: the line forms of the ACS and APS writers, Latin-1 bytes in the
// file, the log directory, and no write through a symbolic link.

#include "editor/managers/log/CEditorLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// An empty answer stands both for an empty file and for one that cannot be opened, so a test that
// expects bytes fails on its comparison in either case.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SLineCase
{
    // A pointer to member, called below as (log.*c.write)(message), so one loop can drive all four
    // writers on the same log object.
    void (CEditorLog::*write)(const QString&);
    CEditorLog::ELine kind;
    const char* pattern; // of the line as bytes, without the message
};
} // namespace

TEST(EditorLog, WritesEachKindOfLineWithItsStampAndTagInLatin1)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CEditorLog log(QStringLiteral("ACS_APSEditor.log"), QStringLiteral("ACSEditor"), QStringLiteral("APSEditor"));
    ASSERT_TRUE(log.SetLogDirectory(dir.path()));
    EXPECT_EQ(log.GetFilePath(), dir.path() + QStringLiteral("/ACS_APSEditor.log"));

    // The order of the cases matters: the writers run in this order, and line i of the file is
    // later matched against cases[i]. ACS lines put the year first with dashes, APS lines the day
    // first with dots. "INFO" has two blanks after it, so its tag starts in the same column as
    // after "ERROR".
    const SLineCase cases[] = {
        {&CEditorLog::WriteAcsError, CEditorLog::ELine::AcsError,
         R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d ERROR ACSEditor: )"},
        {&CEditorLog::WriteAcsInfo, CEditorLog::ELine::AcsInfo, R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d INFO  ACSEditor: )"},
        {&CEditorLog::WriteApsError, CEditorLog::ELine::ApsError,
         R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d ERROR APSEditor: )"},
        {&CEditorLog::WriteApsInfo, CEditorLog::ELine::ApsInfo,
         R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d INFO  APSEditor: )"},
    };
    // "Müller's €" : the umlaut is one Latin-1 byte, the euro sign (not in Latin-1) one '?'.
    const QString message = QString::fromUtf8("M\xc3\xbcller's \xe2\x82\xac");
    // The umlaut's two UTF-8 bytes C3 BC become the single byte FC, and the three bytes of the
    // euro sign become one '?'. The "\n" belongs to the expected bytes because the log ends each
    // line itself; the message passed in has none.
    const QByteArray messageBytes("M\xfcller's ?\n");
    for (const SLineCase& c : cases)
        (log.*c.write)(message);

    const QList<QByteArray> lines = Contents(log.GetFilePath()).split('\n');
    ASSERT_EQ(lines.size(), 5); // four lines and the empty rest after the last "\n"
    for (int i = 0; i < 4; ++i) {
        // split() took the line end away; it is put back so that the comparison with messageBytes,
        // which ends in "\n", can succeed.
        const QByteArray line = lines[i] + '\n';
        const QRegularExpression pattern(QLatin1String(cases[i].pattern));
        // fromLatin1 turns each byte into exactly one character, so the pattern is in effect
        // matched against the raw bytes of the file.
        EXPECT_TRUE(pattern.match(QString::fromLatin1(line)).hasMatch()) << line.constData();
        EXPECT_TRUE(line.endsWith(": " + messageBytes)) << line.constData();
    }

    // One-digit values for month, day, hour, minute and second show that each is padded with a
    // zero: 7 March gives 2026-03-07 in an ACS line and 07.03.2026 in an APS line.
    const QDateTime time(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(log.FormatLine(CEditorLog::ELine::AcsInfo, time, QStringLiteral("saved")),
              QStringLiteral("2026-03-07 09:05:04 INFO  ACSEditor: saved\n"));
    EXPECT_EQ(log.FormatLine(CEditorLog::ELine::ApsError, time, QStringLiteral("failed")),
              QStringLiteral("07.03.2026 09:05:04 ERROR APSEditor: failed\n"));
}

TEST(EditorLog, TheEditorsLogHasItsOwnNames)
{
    // This is the object shared by the whole process, so the test only reads its names and formats
    // lines. It sets no directory and writes nothing that a later test could find.
    CEditorLog& log = CEditorLog::Instance();
    EXPECT_EQ(&log, &CEditorLog::Instance());
    EXPECT_EQ(log.GetFileName(), QStringLiteral("ACS_APSEditor.log"));
    // Day 31 cannot be a month, so day and month changing places would show at once in either date
    // form.
    const QDateTime time(QDate(2026, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(log.FormatLine(CEditorLog::ELine::AcsError, time, QStringLiteral("x")),
              QStringLiteral("2026-12-31 23:59:58 ERROR ACSEditor: x\n"));
    EXPECT_EQ(log.FormatLine(CEditorLog::ELine::ApsInfo, time, QStringLiteral("x")),
              QStringLiteral("31.12.2026 23:59:58 INFO  APSEditor: x\n"));

    // A log of another deliverable keeps its own file and tag beside the editor's.
    CEditorLog other(QStringLiteral("FileTransferConfiguration.log"), QStringLiteral("FileTransferConfiguration"),
                     QStringLiteral("FileTransferConfiguration"));
    EXPECT_EQ(other.FormatLine(CEditorLog::ELine::AcsInfo, time, QStringLiteral("x")),
              QStringLiteral("2026-12-31 23:59:58 INFO  FileTransferConfiguration: x\n"));
    EXPECT_EQ(log.GetFileName(), QStringLiteral("ACS_APSEditor.log"));
}

TEST(EditorLog, TheDirectoryDecidesWhereLinesGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CEditorLog log(QStringLiteral("a.log"), QStringLiteral("A"), QStringLiteral("B"));
    // Without a directory the whole path is empty, not just the bare file name, which would point
    // into the working directory.
    EXPECT_TRUE(log.GetFilePath().isEmpty());
    log.WriteAcsInfo(QStringLiteral("lost: no directory yet"));
    EXPECT_FALSE(log.SetLogDirectory(QString()));

    const QString missing = dir.filePath(QStringLiteral("missing"));
    // A folder need not exist to be accepted. True means that the directory changed, which is why
    // the same call answers false the second time.
    ASSERT_TRUE(log.SetLogDirectory(missing));
    EXPECT_FALSE(log.SetLogDirectory(missing)) << "the same directory again";
    log.WriteApsInfo(QStringLiteral("lost: the folder does not exist"));
    // Writing a line does not create the folder; the line is dropped instead.
    EXPECT_FALSE(QFile::exists(missing));

    ASSERT_TRUE(log.SetLogDirectory(dir.path()));
    EXPECT_FALSE(log.SetLogDirectory(QString())) << "an empty directory keeps the file";
    EXPECT_EQ(log.GetLogDirectory(), dir.path());
    log.WriteApsInfo(QStringLiteral("kept"));
    const QByteArray written = Contents(dir.filePath(QStringLiteral("a.log")));
    EXPECT_TRUE(written.endsWith(" INFO  B: kept\n")) << written.constData();
    // A single line end proves that the two earlier lines were dropped for good and not held back
    // until a usable directory was set.
    EXPECT_EQ(written.count('\n'), 1);
}

TEST(EditorLog, NeverWritesThroughASymbolicLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    {
        // The inner block ends the life of the QFile, which flushes and closes it, so "kept" is on
        // disk before the log gets to work.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // The link carries the log's own file name, so the path the log builds from its directory
    // leads straight to the target.
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("ACS_APSEditor.log"))));
    CEditorLog log(QStringLiteral("ACS_APSEditor.log"), QStringLiteral("ACSEditor"), QStringLiteral("APSEditor"));
    ASSERT_TRUE(log.SetLogDirectory(dir.path()));
    log.WriteAcsError(QStringLiteral("must not arrive"));
    // Comparing the full content catches an appended line as well as a file that was emptied on
    // opening.
    EXPECT_EQ(Contents(target), QByteArray("kept"));
}

TEST(EditorLog, OutsideTextsStayOnTheirLine)
{
    struct Case
    {
        QString text;
        QString printable;
    };
    const Case cases[] = {
        {QStringLiteral("plain /path/APS_Set.xml"), QStringLiteral("plain /path/APS_Set.xml")},
        {QStringLiteral("j\n2024-01-01 10:00:00 INFO  ACSEditor: forged"),
         QStringLiteral("j\\n2024-01-01 10:00:00 INFO  ACSEditor: forged")},
        {QStringLiteral("a\rb\tc\\d\x01\x7f"), QStringLiteral("a\\rb\\tc\\\\d\\x01\\x7f")},
        {QStringLiteral(u"line\u2028sep \u00e4"), QStringLiteral(u"line\\u2028sep \u00e4")},
        {QStringLiteral(u"csi\u009b31m nel\u0085 \u0080\u009f nbsp\u00a0"),
         QStringLiteral(u"csi\\u009b31m nel\\u0085 \\u0080\\u009f nbsp\u00a0")},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CEditorLog log(QStringLiteral("ACS_APSEditor.log"), QStringLiteral("ACSEditor"), QStringLiteral("APSEditor"));
    ASSERT_TRUE(log.SetLogDirectory(dir.path()));
    for (const Case& c : cases) {
        EXPECT_EQ(CEditorLog::Printable(c.text), c.printable);
        // Escaping is done by the caller on the outside part alone, before it is joined to the
        // fixed words.
        log.WriteAcsError(QStringLiteral("Could not load ") + CEditorLog::Printable(c.text));
    }
    // One line a record, and no C1 control byte in the Latin-1 file (0x9B would be the 8-bit CSI).
    const QByteArray written = Contents(dir.filePath(QStringLiteral("ACS_APSEditor.log")));
    // The second text holds a line end; written unescaped, it would make six lines out of five
    // records.
    EXPECT_EQ(written.count('\n'), qsizetype(std::size(cases)));
    // The cast is needed because plain char may be signed: 0x9B would then be negative and would
    // never reach the lower bound of 0x7F.
    for (const char byte : written)
        EXPECT_FALSE(static_cast<unsigned char>(byte) >= 0x7f && static_cast<unsigned char>(byte) <= 0x9f);
}
