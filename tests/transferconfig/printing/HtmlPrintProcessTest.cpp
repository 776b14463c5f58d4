// The printing child's outcome: only a fault signal the child raises between the start and the
// end of the layout it tells of is the text's doing (CRASHED); an end from outside, one before the
// layout or after it, and an exit code the child never gives are failures to be tried again.
// Stand-in children (shell scripts) tell the stages as the real child does, and begin their PDF
// file (the descriptor they are given) as the real one does; what a child that did not print left
// of it goes, and a printed one is put in place under its name.

#include "transferconfig/printing/CHtmlPrintProcess.h"

#include "platform/sys/CFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace
{
QString WriteChild(const QTemporaryDir& folder, const QByteArray& body)
{
    const QString path = folder.filePath(QStringLiteral("child"));
    QFile file(path);
    // The PDF file's descriptor is the last argument.
    const QByteArray begin =
        "#!/bin/sh\ncat >/dev/null\nfor argument; do pdf=$argument; done\nprintf '%%PDF-' >&$pdf\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(begin + body + '\n') < 0)
        return QString();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    return path;
}

// A request to print into out.pdf in the folder opened.
CHtmlPrintProcess::SRequest PdfRequest(const platform::CFolder& folder)
{
    CHtmlPrintProcess::SRequest request;
    request.html = QStringLiteral("<p>text</p>");
    request.pdfFolder = &folder;
    request.pdfName = QStringLiteral("out.pdf");
    return request;
}

// The partial PDF files left in the folder.
QStringList Partials(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList({QStringLiteral("*.part*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}
} // namespace

TEST(HtmlPrintProcess, OnlyAFaultOfTheChildsOwnDuringTheLayoutIsTheTextsDoing)
{
    struct Case
    {
        const char* what;
        QByteArray body;
        int outsideSignal; // sent to the child once it tells that it lays the text out; 0: none
        CHtmlPrintProcess::EOutcome outcome;
        const char* error;
    };
    const Case cases[] = {
        {"SIGSEGV in the layout", "echo 'laying out'; kill -s SEGV $$", 0, CHtmlPrintProcess::CRASHED,
         "signal 11, SIGSEGV"},
        {"SIGABRT in the layout", "echo 'laying out'; kill -s ABRT $$", 0, CHtmlPrintProcess::CRASHED,
         "signal 6, SIGABRT"},
        {"SIGBUS in the layout", "echo 'laying out'; kill -s BUS $$", 0, CHtmlPrintProcess::CRASHED,
         "signal 7, SIGBUS"},
        {"SIGFPE in the layout", "echo 'laying out'; kill -s FPE $$", 0, CHtmlPrintProcess::CRASHED,
         "signal 8, SIGFPE"},
        {"SIGILL in the layout", "echo 'laying out'; kill -s ILL $$", 0, CHtmlPrintProcess::CRASHED,
         "signal 4, SIGILL"},
        {"SIGSEGV after the layout", "printf 'laying out\\nlaid out\\n'; kill -s SEGV $$", 0, CHtmlPrintProcess::FAILED,
         "The printing program crashed (signal 11, SIGSEGV) after it had laid out the text."},
        {"SIGSEGV before the layout", "kill -s SEGV $$", 0, CHtmlPrintProcess::FAILED,
         "The printing program crashed (signal 11, SIGSEGV) before it laid out the text."},
        {"SIGKILL from outside in the layout", "echo 'laying out'; exec sleep 60", SIGKILL, CHtmlPrintProcess::FAILED,
         "The printing program was ended from outside (signal 9) while it laid out the text."},
        {"SIGTERM from outside in the layout", "echo 'laying out'; exec sleep 60", SIGTERM, CHtmlPrintProcess::FAILED,
         "The printing program was ended from outside (signal 15) while it laid out the text."},
        {"SIGINT from outside in the layout", "echo 'laying out'; exec sleep 60", SIGINT, CHtmlPrintProcess::FAILED,
         "The printing program was ended from outside (signal 2) while it laid out the text."},
        {"an exit code the child never gives", "echo 'laying out'; exit 3", 0, CHtmlPrintProcess::FAILED,
         "The printing program ended abnormally with code 3."},
        {"a failure it tells", "echo 'laying out'; echo 'print error: no paper' >&2; exit 1", 0,
         CHtmlPrintProcess::FAILED, "no paper"},
        // Its memory bound, reached: the text's doing while it is laid out, and only then.
        {"out of memory in the layout",
         "echo 'laying out'; echo 'print error: the printing program ran out of memory' >&2; exit 12", 0,
         CHtmlPrintProcess::OUT_OF_MEMORY, "1024 MB"},
        {"out of memory before the layout", "exit 12", 0, CHtmlPrintProcess::FAILED,
         "The printing program ran out of its memory of 1024 MB before it laid out the text."},
        {"out of memory after the layout", "printf 'laying out\\nlaid out\\n'; exit 12", 0, CHtmlPrintProcess::FAILED,
         "The printing program ran out of its memory of 1024 MB after it had laid out the text."},
        {"printed", "printf 'laying out\\nlaid out\\npages 4\\n'", 0, CHtmlPrintProcess::PRINTED, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString child = WriteChild(folder, c.body);
        ASSERT_FALSE(child.isEmpty());
        CHtmlPrintProcess printer(child);
        printer.SetTimeLimitMs(30000);
        qint64 told = 0;
        printer.SetLayoutObserver([&](qint64 pid) {
            told = pid;
            if (c.outsideSignal != 0)
                ::kill(pid_t(pid), c.outsideSignal);
        });
        const platform::CFolder pdfFolder = platform::CFolder::Open(folder.path());
        const CHtmlPrintProcess::SRequest request = PdfRequest(pdfFolder);
        EXPECT_EQ(printer.Print(request), c.outcome) << qPrintable(printer.GetLastError());
        EXPECT_EQ(printer.GetLastError(), QString::fromLatin1(c.error));
        if (c.outsideSignal != 0) {
            EXPECT_GT(told, 0);
        }
        if (c.outcome == CHtmlPrintProcess::PRINTED) {
            EXPECT_EQ(printer.GetPageCount(), 4);
            EXPECT_EQ(printer.GetPdfFile(), folder.filePath(QStringLiteral("out.pdf")));
            QFile pdf(folder.filePath(QStringLiteral("out.pdf")));
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-"));
        } else {
            EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
            EXPECT_TRUE(printer.GetPdfFile().isEmpty());
        }
        EXPECT_EQ(Partials(folder), QStringList());
    }
}

// The page count the child tells is kept within 0 and the largest int, however it reads.
TEST(HtmlPrintProcess, ThePageCountToldIsNeverNegativeAndNeverWraps)
{
    const struct
    {
        const char* told;
        int pages;
    } cases[] = {
        {"4", 4},   {"-29878", 0}, {"2147483647", 2147483647}, {"99999999999", 2147483647}, {"-99999999999", 0},
        {"many", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        QTemporaryDir folder;
        const QString child = WriteChild(folder,
                                         "printf 'laying out\\nlaid out\\npages " + QByteArray(c.told) + "\\n'");
        ASSERT_FALSE(child.isEmpty());
        CHtmlPrintProcess printer(child);
        const platform::CFolder pdfFolder = platform::CFolder::Open(folder.path());
        const CHtmlPrintProcess::SRequest request = PdfRequest(pdfFolder);
        ASSERT_EQ(printer.Print(request), CHtmlPrintProcess::PRINTED) << qPrintable(printer.GetLastError());
        EXPECT_EQ(printer.GetPageCount(), c.pages);
    }
}

// The child runs with its data memory bound as asked (the default when not asked), set before it
// starts; an address-sanitizer build, whose shadow memory counts as data, sets none.
TEST(HtmlPrintProcess, TheChildRunsWithItsMemoryBound)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-sanitizer build bounds no child";
#endif
    const struct
    {
        qint64 asked;
        QByteArray kilobytes;
    } cases[] = {{0, "1048576"}, {qint64(256) * 1024 * 1024, "262144"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        QTemporaryDir folder;
        const QString noted = folder.filePath(QStringLiteral("noted"));
        const QString child = WriteChild(folder, "ulimit -d > '" + QFile::encodeName(noted) + "'; ulimit -H -d >> '"
                                                     + QFile::encodeName(noted)
                                                     + "'; printf 'laying out\\nlaid out\\n'");
        ASSERT_FALSE(child.isEmpty());
        CHtmlPrintProcess printer(child);
        printer.SetMemoryLimit(c.asked);
        const platform::CFolder pdfFolder = platform::CFolder::Open(folder.path());
        const CHtmlPrintProcess::SRequest request = PdfRequest(pdfFolder);
        ASSERT_EQ(printer.Print(request), CHtmlPrintProcess::PRINTED) << qPrintable(printer.GetLastError());
        QFile file(noted);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.kilobytes + '\n' + c.kilobytes + '\n');
    }
}

// A child that cannot start (its program cannot be run, or the system's loader cannot load it and
// ends it with code 127) has not seen the text: NOT_STARTED, with the child's own first line of
// error output, or the system's reason, as the cause. Code 127 once the layout has begun is a
// failure like any other.
TEST(HtmlPrintProcess, AChildThatCannotStartIsToldWithItsCause)
{
    const QByteArray loaderLine = "child: error while loading shared libraries: libQt6Gui.so.6: failed to map segment "
                                  "from shared object";
    const struct
    {
        const char* what;
        QByteArray body; // the child's script; none: no program at the path
        bool executable;
        CHtmlPrintProcess::EOutcome outcome;
        QString error; // the error told, or a part of it for the system's reasons
        bool exact;
    } cases[] = {
        {"no program at the path", {}, false, CHtmlPrintProcess::NOT_STARTED, QStringLiteral("No such file"), false},
        {"a program that may not be run", "printf 'laying out\\nlaid out\\n'", false, CHtmlPrintProcess::NOT_STARTED,
         QStringLiteral("Permission denied"), false},
        {"the loader cannot load it", "echo '" + loaderLine + "' >&2; echo 'second line' >&2; exit 127", true,
         CHtmlPrintProcess::NOT_STARTED, QString::fromLatin1(loaderLine), true},
        {"code 127 without a word", "exit 127", true, CHtmlPrintProcess::NOT_STARTED,
         QStringLiteral("The printing program ended with code 127 before it ran."), true},
        {"code 127 in the layout", "echo 'laying out'; exit 127", true, CHtmlPrintProcess::FAILED,
         QStringLiteral("The printing program ended abnormally with code 127."), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QString child = folder.filePath(QStringLiteral("missing"));
        if (!c.body.isEmpty()) {
            child = WriteChild(folder, c.body);
            ASSERT_FALSE(child.isEmpty());
            if (!c.executable) {
                ASSERT_TRUE(QFile::setPermissions(child, QFile::ReadOwner));
            }
        }
        CHtmlPrintProcess printer(child);
        const platform::CFolder pdfFolder = platform::CFolder::Open(folder.path());
        const CHtmlPrintProcess::SRequest request = PdfRequest(pdfFolder);
        EXPECT_EQ(printer.Print(request), c.outcome) << qPrintable(printer.GetLastError());
        if (c.exact) {
            EXPECT_EQ(printer.GetLastError(), c.error);
        } else {
            EXPECT_TRUE(printer.GetLastError().contains(c.error)) << qPrintable(printer.GetLastError());
        }
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
        EXPECT_EQ(Partials(folder), QStringList());
    }
}
