// Printing HTML with the page footer, into PDF files that pdftotext reads back.

#include "transferconfig/printing/CHtmlPrinter.h"
#include "transferconfig/printing/COfflineTextDocument.h"

#include "tests/support/TestPaths.h"

#include "platform/process/CStopRequest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Runs pdftotext with "-" as the output file, so the text comes back on standard output; -layout
// keeps what stands on one line of the page on one line of text. A failure gives an empty string,
// which would also satisfy a check that some text is absent, so the tests pair each such check
// with one for text that must be there.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started or still runs after 30
    // seconds; the exit code is looked at only after a finished run.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Builds a document that prints as the given number of pages, each with its own "Section n". The
// break follows every paragraph but the last: with 3 pages, sections 1 and 2 carry it and section
// 3 does not, as a break after it could add an empty fourth page.
QString PagedHtml(int pages)
{
    QString html = QStringLiteral("<html><body>");
    for (int page = 1; page <= pages; ++page)
        html += QStringLiteral("<p%1>Section %2</p>")
                    .arg(page < pages ? QStringLiteral(" style=\"page-break-after: always\"") : QString())
                    .arg(page);
    return html + QStringLiteral("</body></html>");
}

// The sizes (width x height) of the images in a PDF file as pdfimages lists them.
QStringList PdfImageSizes(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // A failed run must not look like a PDF without images, which is what most callers' cases
    // expect. The text returned is no size, so it matches no expected list.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("pdfimages failed")};
    QStringList sizes;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The listing begins with two heading lines, which mid(2) skips. simplified() reduces the
    // padding between columns to single blanks, so that width and height are at index 3 and 4
    // whatever the padding. The empty string after the last line break has too few columns and is
    // dropped.
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 4)
            sizes << columns[3] + QLatin1Char('x') + columns[4];
    }
    return sizes;
}

// Encodes a square of one colour as PNG in memory. The side length is what the callers later
// recognise in the PDF's image list, so images that must be told apart need different sizes.
QByteArray Png(int size, Qt::GlobalColor color)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// loadResource is protected in QTextDocument; the using declaration only makes it callable from a
// test, so the class's own behaviour is what gets tested.
class TestDocument : public COfflineTextDocument
{
public:
    using COfflineTextDocument::loadResource;
};
} // namespace

TEST(HtmlPrinter, MarginAndFooterText)
{
    // The margin is given in centimetres and cut down to whole pixels: 1.5 / 2.54 * 96 is 56.69,
    // which gives 56 and not 57, and at 300 dots per inch 177.17 gives 177.
    EXPECT_EQ(CHtmlPrinter::MarginPixels(1.5, 96), 56);
    EXPECT_EQ(CHtmlPrinter::MarginPixels(1.5, 300), 177);
    const QDateTime at(QDate(2008, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(CHtmlPrinter::FooterText(at, 2, QStringLiteral("/data/r.html")),
              QStringLiteral("Ondrivo printing service (") + at.toString(Qt::TextDate)
                  + QStringLiteral("), /data/r.html page 2"));
    // An empty title leaves two blanks before the word page; a title holding %1 stays as it is.
    EXPECT_TRUE(CHtmlPrinter::FooterText(at, 1, QString()).endsWith(QStringLiteral("),  page 1")));
    // This fails if the title is put in first and the page number by a later arg() call, since
    // that call would then take the title's own %1 for its placeholder.
    EXPECT_TRUE(CHtmlPrinter::FooterText(at, 1, QStringLiteral("a%1b")).endsWith(QStringLiteral("a%1b page 1")));
}

TEST(HtmlPrinter, EveryPageGetsItsFooterWithTheSameTime)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    CHtmlPrinter printer;
    ASSERT_TRUE(printer.PrintToPdfFile(file, PagedHtml(3), QStringLiteral("/lab/report.html")))
        << qPrintable(printer.GetLastError());
    // No partial file may stay beside a PDF that was printed successfully.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    // Kept for a look at the pages.
    QDir().mkpath(TestPaths::Screenshots());
    // QFile::copy does not overwrite, so the copy from an earlier run has to go first or it would
    // be kept in place of the new one.
    QFile::remove(TestPaths::Screenshots() + QStringLiteral("/htmlprinter-3-pages.pdf"));
    QFile::copy(file, TestPaths::Screenshots() + QStringLiteral("/htmlprinter-3-pages.pdf"));
    const QString text = PdfText(file);
    // The dot does not match a line break, so each match is one footer on one line. The first
    // group is the time, the second the page number, a single digit, which is enough for these
    // three pages.
    const QRegularExpression footer(QStringLiteral("Ondrivo printing service \\((.+)\\), /lab/report.html page (\\d)"));
    QStringList times;
    QStringList pages;
    for (auto match = footer.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        times << found.captured(1);
        pages << found.captured(2);
    }
    EXPECT_EQ(pages, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})) << qPrintable(text);
    // An assertion that ends the test, because front() in the next check needs a list that is not
    // empty.
    ASSERT_EQ(times.size(), 3);
    // All three footers carry the first one's time. A time taken anew for each page would differ
    // as soon as a second passes between pages.
    EXPECT_EQ(times.count(times.front()), 3);
    for (int section = 1; section <= 3; ++section)
        EXPECT_TRUE(text.contains(QStringLiteral("Section %1").arg(section)));
}

// Checks that a title too long for the footer loses its middle: its beginning, its end and the
// page number behind it must all still be readable in the PDF.
TEST(HtmlPrinter, ALongTitleIsShortenedSoThatThePageNumberStaysOnThePaper)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.pdf"));
    // 317 characters in all. The runs at both ends are distinctive, so the checks below can tell
    // which parts of the title were kept.
    const QString title = QStringLiteral("/lab/") + QString(300, QLatin1Char('x')) + QStringLiteral("/report.html");
    CHtmlPrinter printer;
    printer.m_nOrientation = CHtmlPrinter::PORTRAIT;
    ASSERT_TRUE(printer.PrintToPdfFile(file, PagedHtml(1), title)) << qPrintable(printer.GetLastError());
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("/report.html page 1"))) << qPrintable(text);
    // Either form of the footer will do, with the time before the title or without it; both show
    // that the title's beginning was kept.
    EXPECT_TRUE(text.contains(QStringLiteral("Ondrivo printing service (/lab/"))
                || text.contains(QStringLiteral("), /lab/")));
    EXPECT_FALSE(text.contains(title));
}

TEST(HtmlPrinter, APrinterThatDoesNotExistFailsBeforeAnythingIsSpooled)
{
    CHtmlPrinter printer;
    EXPECT_FALSE(printer.PrintOnPrinter(QStringLiteral("No Such Printer 42"), PagedHtml(1), QStringLiteral("t")));
    EXPECT_EQ(printer.GetLastError(),
              QStringLiteral("The specified printer 'No Such Printer 42' could not be opened. Check that it exists."));
    // A PDF file in a folder that does not exist cannot be opened either.
    EXPECT_FALSE(printer.PrintToPdfFile(QStringLiteral("/no/such/folder/out.pdf"), PagedHtml(1), QString()));
    // Both ways of printing report a target that cannot be opened with the same message, so only
    // its beginning is compared here.
    EXPECT_TRUE(printer.GetLastError().startsWith(QStringLiteral("The specified printer '")));
}

TEST(HtmlPrinter, TheLayoutIsToldOfOnlyOnceThePrinterIsReadyAndEndsBeforeTheHandOver)
{
    QTemporaryDir dir;
    std::vector<CHtmlPrinter::ELayoutStage> stages;
    CHtmlPrinter printer;
    // The observer is called from inside the print call and holds the printer and the list by
    // reference, so both must live as long as printing can call it. It may ask the printer for its
    // page count at each stage.
    printer.m_layoutObserver = [&](CHtmlPrinter::ELayoutStage stage) {
        stages.push_back(stage);
        // The text is laid out after the first stage, and the job handed over after the second.
        if (stage == CHtmlPrinter::LAYOUT_BEGINS)
            EXPECT_EQ(printer.GetPageCount(), 0);
        else
            EXPECT_EQ(printer.GetPageCount(), 3);
    };
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(printer.PrintToPdfFile(file, PagedHtml(3), QStringLiteral("t"))) << qPrintable(printer.GetLastError());
    // Comparing the whole list proves the order and also that each stage was told exactly once.
    EXPECT_EQ(stages, (std::vector{CHtmlPrinter::LAYOUT_BEGINS, CHtmlPrinter::LAYOUT_ENDED}));

    // A printer that cannot print is found before the text is touched.
    stages.clear();
    EXPECT_FALSE(printer.PrintOnPrinter(QStringLiteral("No Such Printer 42"), PagedHtml(1), QStringLiteral("t")));
    EXPECT_FALSE(printer.PrintToPdfFile(QStringLiteral("/no/such/folder/out.pdf"), PagedHtml(1), QString()));
    // The observer is still set from above, so an empty list means that neither failed call
    // reached the layout.
    EXPECT_TRUE(stages.empty());
}

TEST(HtmlPrinter, TheDocumentLoadsNothingFromOutside)
{
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString local = dir.filePath(QStringLiteral("red.png"));
    // The image must really exist and be readable; otherwise the refusal below would prove nothing
    // more than a missing file.
    ASSERT_TRUE(image.save(local));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    TestDocument document;
    // An invalid QVariant is how the document says that it has no such resource.
    EXPECT_FALSE(document.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(local)).isValid());
    EXPECT_FALSE(document.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:9/x.png")))
                     .isValid());
    EXPECT_FALSE(
        document.loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("qrc:/style.css"))).isValid());
    const QUrl inline_(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    // Data held in the address itself is the one source that is served here: the base64 text is
    // decoded back to the very bytes of the PNG.
    EXPECT_EQ(document.loadResource(QTextDocument::ImageResource, inline_).toByteArray(), png);

    // A document naming a local image prints without it.
    CHtmlPrinter printer;
    // The image that is refused is not an error of the print: the call must still succeed.
    EXPECT_TRUE(printer.PrintToPdfFile(dir.filePath(QStringLiteral("img.pdf")),
                                       QStringLiteral("<p>x</p><img src=\"%1\">").arg(local), QString()));
}

// Looks into the finished PDF for images, for several ways in which HTML can name a file. The
// file's image is 64 pixels wide and the inline one 48, so a size in the list tells where an image
// came from.
TEST(HtmlPrinter, NoImageFromTheDiskReachesThePdf)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("red.png"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Png(64, Qt::red));
    file.close();
    const QString inline_ = QStringLiteral("data:image/png;base64,")
                            + QString::fromLatin1(Png(48, Qt::blue).toBase64());
    struct Case
    {
        const char* what;
        QString html;
        // The images expected in the PDF besides the placeholders of one pixel; empty when nothing
        // but those may appear.
        QStringList sizes;
    };
    const QString url = QUrl::fromLocalFile(local).toString();
    for (const Case& c :
         {Case{"an absolute path", QStringLiteral("<p>a</p><img src=\"%1\" width=64 height=64>").arg(local), {}},
          Case{"a file address", QStringLiteral("<img src=\"%1\">").arg(url), {}},
          Case{"a relative path in the working folder", QStringLiteral("<img src=\"red.png\">"), {}},
          Case{"a background", QStringLiteral("<table background=\"%1\"><tr><td>x</td></tr></table>").arg(local), {}},
          Case{"inline data beside a file",
               QStringLiteral("<img src=\"%1\"><img src=\"%2\">").arg(local, inline_),
               {QStringLiteral("48x48")}}}) {
        SCOPED_TRACE(c.what);
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const QString saved = QDir::currentPath();
        // The relative path is only a real test if red.png can be found from the working folder;
        // from elsewhere the case would pass because no such file is there.
        QDir::setCurrent(dir.path());
        CHtmlPrinter printer;
        const bool printed = printer.PrintToPdfFile(pdf, c.html, QStringLiteral("t"));
        // The working folder belongs to the whole process, so it is set back before the assertion
        // below can leave the test, and before the temporary folder is deleted.
        QDir::setCurrent(saved);
        ASSERT_TRUE(printed) << qPrintable(printer.GetLastError());
        // What stands in for an image from outside is an empty image of one pixel.
        EXPECT_EQ(PdfImageSizes(pdf).filter(QRegularExpression(QStringLiteral("^(?!1x1$)"))), c.sizes);
        // The next case prints under the same name and must not read this case's file.
        QFile::remove(pdf);
    }
}

// A folder others may write (the PDF folder of a lab group), where another account put links at
// the names a PDF file is printed under (the page's name is known in advance): nothing is
// written through a link, each link stays as it is, and the PDF file takes the first free name.
TEST(HtmlPrinter, APdfFileIsNeverWrittenThroughALinkAtItsNameOrAtItsPartialFilesName)
{
    const struct
    {
        const char* what;
        QStringList links; // names in the folder, each a link to the victim
        const char* made;  // the PDF file's name
    } cases[] = {
        {"a link at the partial file's name", {QStringLiteral("out.pdf.part")}, "out.pdf"},
        {"a link at the PDF file's name", {QStringLiteral("out.pdf")}, "out_2.pdf"},
        {"links at both, and at the next name",
         {QStringLiteral("out.pdf"), QStringLiteral("out.pdf.part"), QStringLiteral("out_2.pdf"),
          QStringLiteral("out_2.pdf.part")},
         "out_3.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The victim lies in a folder of its own, so the listing of the print folder at the end
        // holds only the links and what printing made.
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral("victim.conf"));
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root's own settings");
        file.close();
        QTemporaryDir dir;
        for (const QString& link : c.links)
            ASSERT_TRUE(QFile::link(victim, dir.filePath(link)));
        CHtmlPrinter printer;
        ASSERT_TRUE(printer.PrintToPdfFile(dir.filePath(QStringLiteral("out.pdf")), PagedHtml(1), QStringLiteral("t")))
            << qPrintable(printer.GetLastError());
        // The name really used can differ from the one asked for, so callers must take it from
        // GetPdfFile. With links at out.pdf and out_2.pdf, the file is out_3.pdf.
        EXPECT_EQ(printer.GetPdfFile(), dir.filePath(QLatin1String(c.made)));
        EXPECT_TRUE(PdfText(printer.GetPdfFile()).contains(QStringLiteral("Section 1")));
        QFile kept(victim);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("root's own settings"));
        // symLinkTarget is empty for a plain file, so this also fails if a link was replaced by a
        // file of the same name.
        for (const QString& link : c.links)
            EXPECT_EQ(QFileInfo(dir.filePath(link)).symLinkTarget(), victim) << qPrintable(link);
        // The folder must hold the links and the one PDF file and nothing else, which rules out a
        // partial file left under some other name. entryList sorts by name, so the expected names
        // are sorted too.
        QStringList expected = c.links;
        expected << QLatin1String(c.made);
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  expected);
    }
}

TEST(HtmlPrinter, AtMostTheMaximumOfPagesIsPrinted)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("limited.pdf"));
    CHtmlPrinter printer;
    printer.m_nMaxPages = 2;
    ASSERT_TRUE(printer.PrintToPdfFile(file, PagedHtml(5), QStringLiteral("/lab/r.html")))
        << qPrintable(printer.GetLastError());
    // The count is that of the whole layout and not of the pages printed: 5 here although 2 come
    // out, so a caller can tell that pages were left out.
    EXPECT_EQ(printer.GetPageCount(), 5);
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("/lab/r.html page 2"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("/lab/r.html page 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Section 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Section 3")));
}

// A layout beyond the range in which Qt measures a document (a table of absurd spacing) counts as
// the most pages there can be, never as a negative number: as many pages as allowed are printed,
// and the count tells that there were more.
TEST(HtmlPrinter, AnAbsurdLayoutCountsAsManyPagesNeverAsANegativeNumber)
{
    QTemporaryDir dir;
    // Within the range, and beyond it by a few times (where Qt's own count turns negative).
    for (const char* spacing : {"5000000", "8000000", "10000000"}) {
        SCOPED_TRACE(spacing);
        const QString file = dir.filePath(QStringLiteral("absurd.pdf"));
        CHtmlPrinter printer;
        // Keeps the output to two pages however large the count gets.
        printer.m_nMaxPages = 2;
        const QString html = QStringLiteral("<html><body><table cellspacing=\"%1\"><tr><td>Section 1</td></tr>"
                                            "</table></body></html>")
                                 .arg(QLatin1String(spacing));
        ASSERT_TRUE(printer.PrintToPdfFile(file, html, QStringLiteral("/lab/a.html")))
            << qPrintable(printer.GetLastError());
        // Only "more than allowed" is checked, not a number, since the count depends on the
        // layout; a negative count would fail here.
        EXPECT_GT(printer.GetPageCount(), 2);
        const QString text = PdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("/lab/a.html page 2"))) << qPrintable(text.left(2000));
        EXPECT_FALSE(text.contains(QStringLiteral("/lab/a.html page 3")));
        QFile::remove(file);
    }
}

TEST(HtmlPrinter, AStopRequestEndsPrintingAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stopped.pdf"));
    // The request is a state of the whole process and not of this printer. It is raised before
    // printing begins, so the print call meets it already set.
    platform::CStopRequest::Raise();
    CHtmlPrinter printer;
    const bool printed = printer.PrintToPdfFile(file, PagedHtml(3), QString());
    // Cleared right after the call, ahead of the checks, since a request left standing would also
    // stop the printing in tests that run later in this process.
    platform::CStopRequest::Clear();
    EXPECT_FALSE(printed);
    EXPECT_EQ(printer.GetLastError(), QStringLiteral("Printing was stopped: the program is ending."));
    // The folder's listing is checked and not just the name stopped.pdf, so a file left under
    // another name is noticed too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}
