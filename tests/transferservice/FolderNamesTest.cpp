// Every name the service reads from an upload or printing folder is the very bytes of its file:
// a byte-order mark that begins a name, marks that reorder or hide text and separators in it take
// nothing away, so that such a file is sent or printed like any other. A name that is no UTF-8
// text is named once, in printable form, whatever takes it; no log line holds a control.

#include "TransferAgentFixture.h"

#include "tests/support/HostileNames.h"

#include "platform/klog/CKTracer.h"
#include "platform/sys/CFolder.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/agent/CFileTransferAgent.h"

#include <QScopeGuard>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace TransferAgentTests
{
namespace
{
// The names of a folder as the file system holds them, in byte order.
QList<QByteArray> NativeNames(const QString& folder)
{
    QList<QByteArray> names;
    for (const platform::SFolderEntry& entry :
         platform::CFolder::Open(folder, nullptr, platform::CTrustedOwners::Anyone())
             .List(platform::ENameOrder::AsStored))
        names << entry.native;
    std::sort(names.begin(), names.end());
    return names;
}

// Removes what the folder holds by the names' bytes, which Qt's listings do not all give back.
void EmptyNatively(const QString& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error))
        std::filesystem::remove_all(entry.path(), error);
}
} // namespace

TEST_F(TransferAgent, EveryNameOfAnUploadOrPrintingFolderIsTheFileItNames)
{
    QTranslator catalogue;
    ASSERT_TRUE(InstallCatalogue(catalogue));
    Install(Configuration({Directory(QStringLiteral("export/Worklists"), FT_WORKLIST, true, QStringLiteral("*.xml")),
                           Directory(QStringLiteral("import/Results"), FT_RESULT_AS, false, QStringLiteral("*.zip"),
                                     false, false, true)}));
    QTemporaryDir pdf;
    ASSERT_TRUE(pdf.isValid());
    const auto removeAll = qScopeGuard([&] {
        EmptyNatively(m_root.path());
        EmptyNatively(pdf.path());
        EmptyNatively(Remote(QStringLiteral("WORKLIST")));
    });
    const QString worklists = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("export/Worklists"));
    const QString results = Local(QStringLiteral("Ondrivo-1"), QStringLiteral("import/Results"));
    // A name that begins with a byte-order mark (dropped by Qt's decoding of names), two marks, a
    // right-to-left override, a line separator, an isolate and a zero-width space.
    // (QString::fromUtf16 drops a mark that begins the text: the marks are put in as characters.)
    const QString bom(QChar(0xfeff));
    const QStringList stems = {bom + QStringLiteral("bom"),         bom + bom + QStringLiteral("two"),
                               QString::fromUtf16(u"rlo\u202eLMX"), QString::fromUtf16(u"ls\u2028WARN 310008"),
                               QString::fromUtf16(u"lri\u2066x"),   QString::fromUtf16(u"zw\u200bsp")};
    struct SFolder
    {
        QString path;
        QString suffix;
        QByteArray content;
    };
    const SFolder folders[] = {{worklists, QStringLiteral(".xml"), "<worklist/>"},
                               {results, QStringLiteral(".html"), PagedHtml(1)}};
    QList<QByteArray> expectedSent;
    QList<QByteArray> expectedPdf;
    QStringList fifos;
    for (const SFolder& folder : folders) {
        for (const QString& stem : stems) {
            const QString file = folder.path + QLatin1Char('/') + stem + folder.suffix;
            ASSERT_TRUE(WriteFile(file, folder.content + QFile::encodeName(stem)));
            Age(file);
            const QString fifo = folder.path + QStringLiteral("/fifo") + stem + folder.suffix;
            ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            fifos << fifo;
        }
        ASSERT_EQ(
            ::mkfifo((QFile::encodeName(folder.path) + "/fifo\xff" + QFile::encodeName(folder.suffix)).constData(),
                     0600),
            0);
    }
    for (const QString& stem : stems) {
        expectedSent << QFile::encodeName(stem + QStringLiteral(".xml"));
        expectedPdf << QFile::encodeName(stem + QStringLiteral(".pdf"));
    }
    std::sort(expectedSent.begin(), expectedSent.end());
    std::sort(expectedPdf.begin(), expectedPdf.end());
    const CUndecodableFile undecodableWorklist(worklists, "<worklist/>", "wl\xff.xml");
    const CUndecodableFile undecodablePage(results, PagedHtml(1), "page\xe9.html");
    ASSERT_TRUE(undecodableWorklist.IsWritten());
    ASSERT_TRUE(undecodablePage.IsWritten());

    CFileTransferAgent agent(ConfigurationPath());
    agent.SetPdfOutputDirectory(pdf.path());
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(agent.Execute());
        ASSERT_TRUE(agent.WaitForPrinting(90000));
    }

    // Every plain file of a name that is text was sent under its very name, with its content,
    // and moved into the sent folder; every page was printed and moved.
    const QString remote = Remote(QStringLiteral("WORKLIST"));
    EXPECT_EQ(NativeNames(remote), expectedSent);
    for (const QString& stem : stems) {
        EXPECT_EQ(ReadFile(remote + QLatin1Char('/') + stem + QStringLiteral(".xml")),
                  "<worklist/>" + QFile::encodeName(stem));
    }
    EXPECT_EQ(NativeNames(Local(QStringLiteral("Ondrivo-1"), QStringLiteral("sent"))).size(), stems.size());
    EXPECT_EQ(NativeNames(pdf.path()), expectedPdf);
    QList<QByteArray> printed;
    for (const QString& stem : stems)
        printed << QFile::encodeName(stem + QStringLiteral(".html"));
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(NativeNames(results + QStringLiteral("/printed")), printed);
    EXPECT_EQ(Logged(TransferServiceEvents::PRINT_FAILED), 0);
    EXPECT_EQ(Logged(TransferServiceEvents::UPLOAD_RETRY), 0);

    // Every FIFO stays and is reported once, by a name that stays on its line.
    for (const QString& fifo : fifos) {
        SCOPED_TRACE(CKTracer::Printable(fifo).constData());
        EXPECT_EQ(KindAt(fifo), mode_t(S_IFIFO));
        EXPECT_EQ(LinesWith(EventLog(), QString::fromUtf8(CKTracer::Printable(fifo))).size(), 1);
    }
    EXPECT_EQ(Logged(TransferServiceEvents::LEFT_OUT), fifos.size() + 2);
    // The names that are no text are traced once each, their bytes escaped.
    EXPECT_EQ(Traced(QStringLiteral("File 'wl\\xff.xml' in directory '") + worklists
                     + QStringLiteral("' cannot be transferred: its name is no UTF-8 text"))
                  .size(),
              1);
    EXPECT_EQ(Traced(QStringLiteral("File 'page\\xe9.html' in directory '") + results
                     + QStringLiteral("' cannot be printed: its name is no UTF-8 text"))
                  .size(),
              1);
    for (const QString& suffix : {QStringLiteral(".xml"), QStringLiteral(".html")})
        EXPECT_EQ(Traced(QStringLiteral("'fifo\\xff") + suffix + QStringLiteral("' in directory '")).size(), 1);
    EXPECT_EQ(Traced(QStringLiteral("is a FIFO whose name is no UTF-8 text")).size(), 2);
    const QStringList lines = QString::fromUtf8(ReadFile(TraceLog()).mid(m_traceOffset) + '\n'
                                                + ReadFile(EventLog()).mid(m_logOffset))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        EXPECT_TRUE(HoldsNoControl(line)) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QStringLiteral("WARN 310008"))) << line.toStdString();
    }
    EXPECT_FALSE(lines.filter(QStringLiteral("\\ufeffbom")).isEmpty());
    QCoreApplication::removeTranslator(&catalogue);
}
} // namespace TransferAgentTests
