#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QTextDocument;

// Prints HTML text laid out with Qt's rich-text document on the printer's whole page with a
// fixed margin, and adds a footer line to every page: the printing service's name, the time
// the print job was made, a title and the page number (a title too long for the line is
// shortened in its middle). The pages are painted one at a time,
// each followed by its footer. The document never loads anything from outside: images and
// style sheets are taken only from data: addresses inside the text. At most m_nMaxPages pages
// of a document are printed, and a stop request of the process (platform::CStopRequest) ends
// printing between two pages.
//
// Before anything is spooled, the printing system is asked for the printer and its state, and
// a test job is opened and cancelled on it. A printer whose output is a PDF file needs only a
// folder to write to. Only then is the text laid out, the job opened and the pages painted, and
// only after that is the job handed to the printer: what the text itself does lies between the
// two stages that m_layoutObserver is told of. Everything runs in the calling thread.
class CHtmlPrinter
{
public:
    enum EOrientation
    {
        PORTRAIT = 0,
        LANDSCAPE = 1
    };
    enum ELayoutStage
    {
        LAYOUT_BEGINS, // the printer is ready; the text is about to be laid out
        LAYOUT_ENDED   // every page to print is painted; the job is about to be handed over
    };

    static constexpr double DefaultMarginCm = 1.5;
    // "Ondrivo printing service (%1), %3 page %2": %1 the time, %2 the page, %3 the title.
    static const char* const FooterFormat;

    CHtmlPrinter();
    virtual ~CHtmlPrinter();

    // Orientation of the printers that the print-on operations make.
    int m_nOrientation = LANDSCAPE;
    double m_dMarginCm = DefaultMarginCm;
    // Pages printed of one document at most; 0 prints every page.
    int m_nMaxPages = 0;
    // Told of the stages of the text's own work; none: nobody is told.
    std::function<void(ELayoutStage)> m_layoutObserver;

    // On the named printer.
    bool PrintOnPrinter(const QString& printerName, const QString& html, const QString& title);
    // On the printing system's default printer.
    bool PrintOnDefaultPrinter(const QString& html, const QString& title);
    // Into a new PDF file of the name in its folder (CPdfPartialFile: written into a fresh partial
    // file there and renamed, never replacing anything, to the first free one of the file's
    // numbered names); GetPdfFile names the file made. The folder is opened under the rule of
    // platform::CFolder: nothing is written through a link of another account.
    bool PrintToPdfFile(const QString& fileName, const QString& html, const QString& title);
    // Into the PDF file open for writing as the descriptor (the file itself, never a name).
    bool PrintToPdfDescriptor(int fd, const QString& html, const QString& title);
    // The PDF file the last PrintToPdfFile made.
    QString GetPdfFile() const { return m_strPdfFile; }
    // True when the document was handed to the printer.
    bool Print(QPrinter& printer, const QString& html, const QString& title);
    // True when the printer exists and a job can be opened on it; nothing is printed.
    bool CheckPrinter(QPrinter& printer);

    QString GetLastError() const { return m_strLastError; }
    // The pages of the last document laid out, printed or not.
    int GetPageCount() const { return m_nPageCount; }

    // The margin in whole device pixels of a resolution (1.5 cm at 96 dpi: 56).
    static int MarginPixels(double marginCm, int dotsPerInch);
    // The footer of a page.
    static QString FooterText(const QDateTime& created, int page, const QString& title);

private:
    void PaintFooter(QPainter& painter, const QDateTime& created, int page, int margin, const QString& title) const;
    // The printer's name, or the name asked for when Qt's printing system does not know it.
    QString PrinterNameOf(const QPrinter& printer) const;

    QString m_strLastError;
    QString m_strRequestedPrinter;
    QString m_strPdfFile;
    // The descriptor PrintToPdfDescriptor writes to, -1 otherwise.
    int m_nPdfDescriptor = -1;
    int m_nPageCount = 0;
};
