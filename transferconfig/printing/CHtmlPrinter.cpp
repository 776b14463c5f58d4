/*
 * Lays out an HTML text with Qt's rich-text engine and paints it page by page, with a footer, onto
 * a CUPS printer or into a PDF file. The public print methods each set up a QPrinter and hand it
 * to Print, which checks the target, lays out the whole text, then opens the job and paints. The
 * PDF methods build on one another: the one taking a file name makes a partial file, prints
 * through its descriptor and then puts it in place. Failures return false. The orientation, page
 * limit and observer are read during a call, so they must be set before it.
 */
#include "CHtmlPrinter.h"

#include "COfflineTextDocument.h"
#include "CPdfPartialFile.h"

#include "platform/process/CStopRequest.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/SystemError.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <cups/cups.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include <fcntl.h>

const char* const CHtmlPrinter::FooterFormat = "Ondrivo printing service (%1), %3 page %2";

namespace
{
// IPP printer states.
constexpr int PRINTER_IDLE = 3;
constexpr int PRINTER_PROCESSING = 4;

// Separates the two kinds of target: CheckPrinter and Print query the printing system only when
// this is false. A PDF format without a file name does not count as a file.
bool PrintsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The printing system's destination of the name (its default destination for an empty name).
std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> FindDestination(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    // A null name asks CUPS for the default destination. The caller owns the copy returned, and
    // the deleter frees it together with its options, so pointers into it must not outlive the
    // unique_ptr.
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : utf8.constData(),
                                                nullptr);
    return {destination, [](cups_dest_t* d) {
                if (d)
                    cupsFreeDests(1, d);
            }};
}
// The pages of the laid-out document, as Qt counts them (its height over the page height, rounded
// up), but in floating point and kept within 0 and the largest int. The layout measures in a fixed-point range of its
// own; a document beyond it (a table of absurd spacing, say) comes back with a height that is
// negative or not a number, and counts as the largest number of pages.
int PageCountOf(const QTextDocument& document)
{
    const qreal page = document.pageSize().height();
    const qreal height = document.documentLayout()->documentSize().height();
    // Written as a negation so that a page height that is not a number is caught along with zero
    // and negative ones, before the division.
    if (!(page > 0))
        return 1;
    if (!std::isfinite(height) || height < 0)
        return INT_MAX;
    const qreal pages = std::ceil(height / page);
    // The comparison comes before the cast because converting a value beyond int's range is
    // undefined. A height of 2500 on pages of 1000 gives 2.5, rounded up to 3.
    return pages >= qreal(INT_MAX) ? INT_MAX : std::max(0, int(pages));
}
} // namespace

CHtmlPrinter::CHtmlPrinter() = default;
CHtmlPrinter::~CHtmlPrinter() = default;

int CHtmlPrinter::MarginPixels(double marginCm, int dotsPerInch)
{
    // The cast drops the fraction: 1.5 cm at 96 dots per inch is 56.69, so 56 pixels.
    return int(marginCm * dotsPerInch / 2.54);
}

QString CHtmlPrinter::FooterText(const QDateTime& created, int page, const QString& title)
{
    // All three values go in with one arg call, so a title that itself contains "%1" or "%2" is
    // printed as it is and not filled in.
    return QString::fromLatin1(FooterFormat).arg(created.toString(Qt::TextDate), QString::number(page), title);
}

bool CHtmlPrinter::PrintOnPrinter(const QString& printerName, const QString& html, const QString& title)
{
    QPrinter printer(QPrinter::ScreenResolution);
    // Kept because the QPrinter may end up without a name; PrinterNameOf then falls back on this
    // one for the lookup and the error texts.
    m_strRequestedPrinter = printerName;
    printer.setPrinterName(printerName);
    printer.setPageOrientation(m_nOrientation ? QPageLayout::Landscape : QPageLayout::Portrait);
    return Print(printer, html, title);
}

bool CHtmlPrinter::PrintOnDefaultPrinter(const QString& html, const QString& title)
{
    QPrinter printer(QPrinter::ScreenResolution);
    // Clearing drops the name of an earlier call, so that an empty printer name leads
    // FindDestination to the default destination.
    m_strRequestedPrinter.clear();
    printer.setPageOrientation(m_nOrientation ? QPageLayout::Landscape : QPageLayout::Portrait);
    return Print(printer, html, title);
}

bool CHtmlPrinter::PrintToPdfFile(const QString& fileName, const QString& html, const QString& title)
{
    m_strPdfFile.clear();
    QString name;
    platform::SFolderOpening opening;
    const platform::CFolder folder = platform::OpenFolderOf(fileName, name, &opening, platform::CTrustedOwners::Own());
    CPdfPartialFile pdf(folder, name);
    // Create is tried only in an open folder; otherwise the error of the opening stands in for it,
    // and both cases share the report below.
    const int made = folder.IsOpen() ? pdf.Create() : opening.error;
    if (made != 0) {
        const QString cause =
            opening.result == platform::EFolderOpen::ForeignLink
                ? QStringLiteral("the link %1 of account %2 is not followed").arg(opening.step).arg(opening.owner)
                : platform::SystemErrorText(made);
        m_strLastError = QStringLiteral("The specified printer '") + fileName
                         + QStringLiteral("' could not be opened. Check that it exists. (") + cause + QLatin1Char(')');
        return false;
    }
    if (!PrintToPdfDescriptor(pdf.Descriptor(), html, title))
        return false;
    // Placing comes last, so a failed print never reaches the final name.
    if (const int error = pdf.Place()) {
        m_strLastError = QStringLiteral("The printed file %1 could not be put in place: %2")
                             .arg(fileName, platform::SystemErrorText(error));
        return false;
    }
    // Taken from the partial file rather than from fileName, since the file may have been placed
    // under a numbered name.
    m_strPdfFile = pdf.PlacedPath();
    return true;
}

bool CHtmlPrinter::PrintToPdfDescriptor(int fd, const QString& html, const QString& title)
{
    // The system's name of the very file open: what the printer opens is that file, whatever
    // has its name in its folder meanwhile.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
    printer.setPageOrientation(m_nOrientation ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Tells CheckPrinter to test this descriptor. It is reset after Print so that a later job is
    // not checked against it; the descriptor itself stays open and belongs to the caller.
    m_nPdfDescriptor = fd;
    const bool printed = Print(printer, html, title);
    m_nPdfDescriptor = -1;
    return printed;
}

bool CHtmlPrinter::CheckPrinter(QPrinter& printer)
{
    if (PrintsToFile(printer) && m_nPdfDescriptor >= 0) {
        // F_GETFL gives -1 for a descriptor that is not open. The access mode is a masked field,
        // not a single bit, so write-only and read-write both pass.
        const int flags = ::fcntl(m_nPdfDescriptor, F_GETFL);
        if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY)
            return true;
        m_strLastError = QStringLiteral("The specified printer '") + printer.outputFileName()
                         + QStringLiteral("' could not be opened. Check that it exists.");
        return false;
    }
    if (PrintsToFile(printer)) {
        // Only the folder is tested, as the file need not exist yet. A relative name is taken from
        // the current directory.
        const QFileInfo folder(QFileInfo(printer.outputFileName()).absolutePath());
        if (folder.isDir() && folder.isWritable())
            return true;
        m_strLastError = QStringLiteral("The specified printer '") + printer.outputFileName()
                         + QStringLiteral("' could not be opened. Check that it exists.");
        return false;
    }
    const QString name = PrinterNameOf(printer);
    const auto destination = FindDestination(name);
    if (!destination) {
        m_strLastError = QStringLiteral("The specified printer '") + name
                         + QStringLiteral("' could not be opened. Check that it exists.");
        return false;
    }
    // Open a test job and cancel it at once: nothing is printed.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destination->name, "test", destination->num_options,
                                  destination->options);
    // CUPS gives job number 0 on failure, and its last error text is read at once, before another
    // call can replace it.
    if (job <= 0) {
        m_strLastError = QStringLiteral("CHtmlPrinter::CheckPrinter: StartDoc failed for printer ") + name
                         + QStringLiteral(" (") + QString::fromUtf8(cupsLastErrorString()) + QLatin1Char(')');
        return false;
    }
    // The final 1 purges the job as well as cancelling it.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, destination->name, job, 1);
    return true;
}

bool CHtmlPrinter::Print(QPrinter& printer, const QString& html, const QString& title)
{
    m_nPageCount = 0;
    // With the full page in use, coordinates start at the paper's corner, and the margin comes
    // from the document's root frame alone.
    printer.setFullPage(true);
    if (!CheckPrinter(printer))
        return false;

    if (!PrintsToFile(printer)) {
        const auto destination = FindDestination(PrinterNameOf(printer));
        // A missing option becomes an empty array, which toInt turns into 0, the same value as for
        // a missing destination.
        const int state =
            destination
                ? QByteArray(cupsGetOption("printer-state", destination->num_options, destination->options)).toInt()
                : 0;
        // A destination that tells no state is tried.
        if (state != 0 && state != PRINTER_IDLE && state != PRINTER_PROCESSING) {
            m_strLastError = QStringLiteral("Printing is not possible: Printer ") + PrinterNameOf(printer)
                             + QStringLiteral(" is neither in idle nor in active state.");
            return false;
        }
    }

    if (m_layoutObserver)
        m_layoutObserver(LAYOUT_BEGINS);
    COfflineTextDocument document;
    // Set before the text so that fonts are measured for the printer, the device that pages and
    // margin are computed for.
    document.documentLayout()->setPaintDevice(&printer);
    document.SetOfflineHtml(html);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document.setPageSize(page.size());
    const int margin = MarginPixels(m_dMarginCm, printer.resolution());
    // The margin follows the text because loading HTML replaces the document's content.
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    format.setMargin(margin);
    document.rootFrame()->setFrameFormat(format);
    // Asking for the document's size makes Qt finish the layout, so the long work happens here,
    // before a job exists.
    m_nPageCount = PageCountOf(document);

    // The job (a PDF file's partial file among them) is opened once the text is laid out.
    const QDateTime created = QDateTime::currentDateTime();
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_strLastError = QStringLiteral("Printing is not possible: the print job for printer ") + PrinterNameOf(printer)
                         + QStringLiteral(" could not be started.");
        return false;
    }
    // The limit cuts only what is painted: 12 pages with a limit of 5 print 5, while the page
    // count stays 12.
    const int pages = m_nMaxPages > 0 ? std::min(m_nPageCount, m_nMaxPages) : m_nPageCount;
    const qreal height = document.pageSize().height();
    for (int index = 0; index < pages; ++index) {
        // Checked once per page; abort drops the job instead of letting the painted pages print.
        if (platform::CStopRequest::IsRaised()) {
            printer.abort();
            painter.end();
            m_strLastError = QStringLiteral("Printing was stopped: the program is ending.");
            return false;
        }
        // The painter begins on the first page, so a new one is asked for only between pages and
        // no blank sheet trails.
        if (index > 0 && !printer.newPage()) {
            painter.end();
            m_strLastError = QStringLiteral("Printing is not possible: a new page could not be started.");
            return false;
        }
        painter.save();
        // Cuts one page from the continuous document: with a height of 1000, index 2 covers 2000
        // to 3000 and is shifted up by 2000. The restore undoes the shift, so the footer is placed
        // in page coordinates.
        const QRectF clip(0, index * height, document.pageSize().width(), height);
        painter.translate(0, -clip.top());
        document.drawContents(&painter, clip);
        painter.restore();
        PaintFooter(painter, created, index + 1, margin, title);
    }
    // Told after the last page is painted, so a crash during painting still falls between the two
    // stages for the parent process. The early returns above leave it untold.
    if (m_layoutObserver)
        m_layoutObserver(LAYOUT_ENDED);
    return painter.end();
}

QString CHtmlPrinter::PrinterNameOf(const QPrinter& printer) const
{
    return printer.printerName().isEmpty() ? m_strRequestedPrinter : printer.printerName();
}

void CHtmlPrinter::PaintFooter(QPainter& painter, const QDateTime& created, int page, int margin,
                               const QString& title) const
{
    const QRect window = painter.window();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const QFontMetrics metrics(painter.font(), painter.device());
    // A title too long for the line is shortened in its middle, so that the page number stays on the paper.
    const int width = window.width() - 2 * margin;
    // The full line is measured first and only the title gives way: if the line is 100 too wide
    // and the title takes 300, the title is elided to 200.
    QString text = FooterText(created, page, title);
    const int excess = metrics.horizontalAdvance(text) - width;
    if (excess > 0 && !title.isEmpty())
        text = FooterText(
            created, page,
            metrics.elidedText(title, Qt::ElideMiddle, qMax(0, metrics.horizontalAdvance(title) - excess)));
    // drawText takes a baseline, so adding the ascent puts the top of the letters 10 units below
    // the text area, inside the bottom margin.
    painter.drawText(window.left() + margin, window.bottom() - margin + 10 + metrics.ascent(), text);
}
