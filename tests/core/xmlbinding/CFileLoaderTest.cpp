/*
 * Reads persisted objects from files on disk and checks the three things a caller gets back: the
 * result, the event and the trace entries. The fixture creates the reader object first. The tests
 * then wrap the binder's loader in a CFileLoader and read a file from the temporary folder into a
 * CNameItem. A trace capture has to exist before the read whose entries it is to hold. The later
 * tests read the same bad files repeatedly to pin when a failure is traced again, and try names
 * that are links, FIFOs, devices and folders.
 */
#include "core/xmlbinding/CFileLoader.h"
#include "NameItem.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"
#include "tests/support/HostileNames.h"
#include "tests/support/TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace CFileLoaderTests
{
class CFileLoaderTest : public ::testing::Test
{
protected:
    // The loader handed to CFileLoader exists only after CreateLoader has succeeded, so a failure
    // here stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(m_binder.CreateLoader(false)); }

    // Every call writes the same item.xml and truncates it, so a test has one such document at a
    // time. The file is closed when the function returns, which puts the bytes on disk before the
    // caller reads them. The open is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString Write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("item.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;
    CLoaderPlugIn m_binder;
};

TEST_F(CFileLoaderTest, ReadsAUtf8FileWithByteOrderMark)
{
    CTraceCapture traces;
    // The literal is cut after \x9F because the e that follows is a hex digit and would otherwise
    // be taken into the escape. The three bytes in front are the UTF-8 byte order mark, which must
    // not count as content before the declaration.
    const QString path = Write("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Item Type=\"Object\" Class =\"Item\">\n <Name Type=\"String\">Gr\xC3\xBC\xC3\x9F"
                               "e</Name>\n"
                               "</Item>\n");
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    CProcEvent event;
    ASSERT_TRUE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "Item", &item, event));
    EXPECT_EQ(item.m_name, QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                             "e"));
    EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"), QStringLiteral("Reading file %1 -> ok").arg(path)));
}

TEST_F(CFileLoaderTest, AMissingFileGivesCode240000WithThePath)
{
    CTraceCapture traces;
    const QString path = m_dir.filePath(QStringLiteral("missing.xml"));
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    CProcEvent event;
    EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "Item", &item, event));
    EXPECT_EQ(event.GetCode(), 240000);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetParameter(0).toString(), path);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Cannot open file %1").arg(path)));
}

TEST_F(CFileLoaderTest, NullPathOrRootNameAnswersFalseAndLeavesTheEvent)
{
    const QString path = Write("<Item Type=\"Object\" Class =\"Item\"/>");
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    // The event starts with a code and a type of its own, so that a reset or an overwrite by
    // either refused call would show below.
    CProcEvent event(4711, WARNING);
    EXPECT_FALSE(loader.LoadFileWithEvent(nullptr, "Item", &item, event));
    EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), nullptr, &item, event));
    EXPECT_EQ(event.GetCode(), 4711);
    EXPECT_EQ(event.GetType(), WARNING);
}

TEST_F(CFileLoaderTest, AFailedReadIsTracedAsFailed)
{
    CTraceCapture traces;
    // The document is well formed and the file opens, but its root is Other while Item is asked
    // for. This gives the WARN entry of a failed read, not the ERROR entry of a file that cannot
    // be opened.
    const QString path = Write("<?xml version=\"1.0\"?>\n<Other Type=\"Object\" Class =\"Other\"/>\n");
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    EXPECT_FALSE(loader.LoadFile(QFile::encodeName(path).constData(), "Item", &item));
    EXPECT_TRUE(traces.Contains(QStringLiteral("WARN"), QStringLiteral("Reading file %1 -> failed").arg(path)));
}

// Every line of the capture is one entry in the printable form: it starts with its level and holds
// no control character.
void ExpectPrintableEntries(const CTraceCapture& traces)
{
    // A fragment split off by a raw line feed passes the first check if it starts with a level and
    // a bar itself. The test that calls this therefore also compares the number of lines.
    for (const QString& line : traces.Lines()) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("INFO|")) || line.startsWith(QStringLiteral("WARN|"))
                    || line.startsWith(QStringLiteral("ERROR|")) || line.startsWith(QStringLiteral("DEBUG|"))
                    || line.startsWith(QStringLiteral("TRACE|")))
            << line.toStdString();
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
    }
}

// Junk files with hostile names in a folder read again and again: each failure is one printable
// entry of the loader and one of the reader, written on the first read only; a file that changed
// is traced once more, and so is one that was read in between; the event of every read is set.
TEST_F(CFileLoaderTest, AnUnreadableFileIsTracedOncePrintableUntilItChanges)
{
    const QStringList names = HostileNames(QStringLiteral("WARN|FileLoader|Reading file ACS_Forged.xml -> ok"));
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    CFileLoader loader(m_binder.GetLoader());
    QStringList paths;
    for (const QString& name : names) {
        paths << m_dir.filePath(name);
        // The file closes at the end of each pass, so its bytes are on disk before the first round
        // of reads.
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("not a document");
    }
    // Each read gets a fresh event, so a code other than 0 was set by that very read, even in the
    // rounds that add no trace entry.
    const auto readAll = [&] {
        for (const QString& path : paths) {
            CNameItem item;
            CProcEvent event;
            EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "Item", &item, event));
            EXPECT_NE(event.GetCode(), 0);
        }
    };
    // The path goes through the same Printable conversion as in the trace; the raw path of a
    // hostile name would not be found.
    const auto failures = [&](const QString& path) {
        return traces.Count(
            QStringLiteral("WARN"),
            QStringLiteral("Reading file %1 -> failed").arg(QString::fromUtf8(CKTracer::Printable(path))));
    };

    readAll();
    const int firstRead = static_cast<int>(traces.Lines().size());
    // Two entries for each name, one of the loader and one of the reader: four names would give
    // eight lines. A name that broke its entry in two would raise the number.
    EXPECT_EQ(firstRead, 2 * int(names.size())) << traces.Lines().join(QLatin1Char('\n')).toStdString();
    for (const QString& path : paths)
        EXPECT_EQ(failures(path), 1) << path.toStdString();
    EXPECT_FALSE(traces.Has(QStringLiteral("WARN|FileLoader|Reading file ACS_Forged.xml -> ok")));
    ExpectPrintableEntries(traces);

    readAll();
    readAll();
    // The total is compared, not only the loader's entries, so a repeated entry of the reader
    // would be noticed too.
    EXPECT_EQ(traces.Lines().size(), firstRead);

    // Changed, and read in between: each is traced once more.
    {
        // Appending makes the file grow from 14 to 23 bytes, so the change shows in the size and
        // does not depend on how fine the file times are.
        QFile file(paths[1]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(" and more");
    }
    {
        // This file becomes a valid document, is read with success and then gets its old 14 bytes
        // back. Its size ends as it began, unlike that of the appended file.
        QFile file(paths[3]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Item Type=\"Object\" Class =\"Item\"/>");
    }
    CNameItem item;
    EXPECT_TRUE(loader.LoadFile(QFile::encodeName(paths[3]).constData(), "Item", &item));
    {
        QFile file(paths[3]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a document");
    }
    readAll();
    readAll();
    EXPECT_EQ(failures(paths[0]), 1);
    EXPECT_EQ(failures(paths[1]), 2);
    EXPECT_EQ(failures(paths[3]), 2);
    // One line is the successful read of paths[3]; two each come from the new failures of paths[1]
    // and paths[3], loader and reader. The second of the two rounds before this adds nothing.
    EXPECT_EQ(traces.Lines().size(), firstRead + 1 + 2 + 2);
    ExpectPrintableEntries(traces);
}

// A FIFO, a link to one or a device where a document is read is refused at once with the event of
// a file that cannot be opened (no writer is waited for, no device read), and a link to a plain
// file reads that file, naming the link in what the reader traces.
TEST_F(CFileLoaderTest, OnlyAPlainFileOrALinkToOneIsRead)
{
    const QString document = Write("<Item Type=\"Object\" Class =\"Item\">\n <Name Type=\"String\">linked</Name>\n"
                                   "</Item>\n");
    const auto path = [&](const char* name) { return m_dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(QFile::link(document, path("link.xml")));
    // Nothing opens this FIFO for writing, so an ordinary blocking open for reading would wait
    // forever. If the refusal breaks, the test hangs instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.xml")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("fifo.xml"), path("fifo-link.xml")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("device-link.xml")));

    struct Case
    {
        QString path;
        bool read;
    };
    for (const Case& c :
         {Case{path("link.xml"), true}, Case{path("fifo.xml"), false}, Case{path("fifo-link.xml"), false},
          Case{path("device-link.xml"), false}, Case{QStringLiteral("/dev/zero"), false}}) {
        SCOPED_TRACE(qPrintable(c.path));
        // The capture, the loader and the event are new for each case, so an entry or a code left
        // by an earlier path cannot satisfy the checks of a later one.
        CTraceCapture traces;
        CFileLoader loader(m_binder.GetLoader());
        CNameItem item;
        CProcEvent event;
        EXPECT_EQ(loader.LoadFileWithEvent(QFile::encodeName(c.path).constData(), "Item", &item, event), c.read);
        if (c.read) {
            EXPECT_EQ(item.m_name, QStringLiteral("linked"));
            EXPECT_TRUE(traces.Contains(QStringLiteral("INFO"), QStringLiteral("Reading file %1 -> ok").arg(c.path)));
        } else {
            EXPECT_EQ(event.GetCode(), 240000);
            EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Cannot open file %1").arg(c.path)));
        }
    }

    // What the reader refuses in the file read through the link names the link.
    QFile broken(path("broken.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text ends inside the start tag of Name, so the file opens and it is the reader that
    // refuses it.
    broken.write("<Item Type=\"Object\" Class =\"Item\">\n<Name");
    // The object stays in scope until the end of the test, so without this close the bytes could
    // still be in its buffer when the file is read.
    broken.close();
    ASSERT_TRUE(QFile::link(broken.fileName(), path("broken-link.xml")));
    CTraceCapture traces;
    CFileLoader loader(m_binder.GetLoader());
    CNameItem item;
    CProcEvent event;
    EXPECT_FALSE(
        loader.LoadFileWithEvent(QFile::encodeName(path("broken-link.xml")).constData(), "Item", &item, event));
    EXPECT_FALSE(traces.Lines().filter(QStringLiteral(", file '%1'").arg(path("broken-link.xml"))).isEmpty())
        << qPrintable(traces.Lines().join(QLatin1Char('\n')));
}

// A name that cannot be opened (a folder) is traced once as well, printable, with its event each time.
TEST_F(CFileLoaderTest, AFileThatCannotBeOpenedIsTracedOncePrintable)
{
    // The folder's name has a line feed followed by text shaped like an ERROR entry. Written raw,
    // it would add a second, forged line to the trace.
    const QString path = m_dir.filePath(QStringLiteral("j\nERROR|FileLoader|forged.xml"));
    ASSERT_TRUE(QDir().mkpath(path));
    CTraceCapture traces;
    CFileLoader loader(m_binder.GetLoader());
    for (int read = 0; read < 3; ++read) {
        CNameItem item;
        CProcEvent event;
        EXPECT_FALSE(loader.LoadFileWithEvent(QFile::encodeName(path).constData(), "Item", &item, event));
        EXPECT_EQ(event.GetCode(), 240000);
    }
    // The whole list is compared, so this one line also rules out an entry from the second and
    // third read, an entry of the reader and a split name.
    EXPECT_EQ(
        traces.Lines(),
        QStringList{
            QStringLiteral("ERROR|FileLoader|Cannot open file %1").arg(QString::fromUtf8(CKTracer::Printable(path)))});
}
}
