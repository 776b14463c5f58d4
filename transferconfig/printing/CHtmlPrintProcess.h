#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <utility>

namespace platform
{
class CFolder;
struct SFileStatus;
}

// Prints one HTML text in a child process under a budget of time and size. Qt's rich-text
// layout cannot be interrupted, and some documents (deeply nested elements) take it hours; the
// child that lays the text out is killed when the budget is spent or when the process is asked
// to stop (platform::CStopRequest), so that the caller is never held longer than that.
//
// The child is a program that hands its command line to ChildMain when its first argument is
// ChildOption (the transfer service's own program does); it reads the text from its standard
// input and prints it with CHtmlPrinter, and tells on its standard output when the layout of the
// text begins and when it has ended. Only a crash of the child's own (a signal of a fault:
// SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) between the two is the text's doing (CRASHED); an end
// from outside (SIGKILL of the out-of-memory killer, SIGTERM, any other signal), one before the
// text was taken or after its layout, is a failure like any other (FAILED), and leaves no core
// file either.
//
// The child runs with a bound of its data memory (RLIMIT_DATA, set as the child is made), so
// that a text whose layout grows without end stops there rather than at the memory of the
// computer, where the system's out-of-memory killer would end it (or another program) from
// outside. The child tells when it runs out (an allocation refused, or a fault while its data
// is at the bound): while it lays out the text, that is the text's doing (OUT_OF_MEMORY).
//
// A PDF file is printed into a folder the caller opened (platform::CFolder): this process makes
// its partial file fresh there and hands the child the open descriptor alone, never a name, and
// puts the printed file in place itself (CPdfPartialFile), so that nothing is written through a
// link another account put in the folder.
//
// A child that cannot start (its program cannot be run, or the system's loader cannot load it
// and ends it with code 127, as under a memory bound too small to map its libraries) has not
// seen the text: NOT_STARTED, with the cause in the child's own first line of error output.
class CHtmlPrintProcess
{
public:
    enum EOutcome
    {
        PRINTED,       // the text was printed (at most MaxPages pages of it)
        FAILED,        // printing failed: GetLastError tells why
        TOO_LARGE,     // the text is larger than the size budget; nothing was started
        OVER_TIME,     // laying out or printing took longer than the time budget
        STOPPED,       // the process was asked to stop, or the caller's cancel flag was set
        CRASHED,       // the child crashed while laying out the text: GetLastError names the signal
        OUT_OF_MEMORY, // laying out the text took more memory than the bound: GetLastError names it
        NOT_STARTED,   // the child could not start: GetLastError tells why (nothing of the text's doing)
        NO_PDF_FILE    // no PDF file can be made, or put in place, in the PDF folder: GetLastError tells
                       // why, GetPdfError gives the error number (nothing of the text's doing)
    };

    struct SRequest
    {
        QString html;
        QString title;
        // Into a new PDF file of the name pdfName (or its first free numbered name) in this folder
        // when it is given; else on printerName (empty: the default printer). The folder must
        // outlive Print.
        const platform::CFolder* pdfFolder = nullptr;
        QString pdfName;
        QString printerName;
        int orientation = 1;
        // Pages printed at most; 0 prints every page.
        int maxPages = 0;
    };

    static constexpr const char* ChildOption = "--print-html-child";
    static constexpr int DefaultTimeLimitMs = 60000;
    static constexpr qint64 DefaultSizeLimit = 16 * 1024 * 1024;
    static constexpr qint64 DefaultMemoryLimit = qint64(1024) * 1024 * 1024;
    // The smallest bound of the child's data memory a setting may ask for. The child needs its
    // data memory at start (its libraries mapped, the offscreen platform and the fonts loaded) and
    // what a plain page takes to lay out and write: 35 MB on the build machine, measured by
    // printing a one-page HTML text into a PDF file under falling bounds (below it the child runs
    // out of memory while it writes the page; below 4 MB the system's loader cannot even map its
    // libraries). More fonts, another printer's driver or another build of the libraries take
    // more, so the floor is that measure with a margin of more than three times.
    static constexpr qint64 MinimumMemoryLimit = qint64(128) * 1024 * 1024;

    // program: the child program (it must understand ChildOption).
    explicit CHtmlPrintProcess(const QString& program);

    void SetTimeLimitMs(int milliseconds) { m_nTimeLimitMs = milliseconds > 0 ? milliseconds : DefaultTimeLimitMs; }
    int GetTimeLimitMs() const { return m_nTimeLimitMs; }
    // The size budget counts the text's UTF-8 octets.
    void SetSizeLimit(qint64 octets) { m_nSizeLimit = octets > 0 ? octets : DefaultSizeLimit; }
    qint64 GetSizeLimit() const { return m_nSizeLimit; }
    // The bound of the child's data memory in octets (at most the bound this process has itself).
    void SetMemoryLimit(qint64 octets) { m_nMemoryLimit = octets > 0 ? octets : DefaultMemoryLimit; }
    qint64 GetMemoryLimit() const { return m_nMemoryLimit; }
    // The bound as an event names it ("1024 MB").
    static QString MemoryText(qint64 octets);
    // A flag of the caller (another thread sets it) that ends the child as a stop request does;
    // null: none. It must outlive Print.
    void SetCancelFlag(const std::atomic<bool>* pCancel) { m_pCancel = pCancel; }
    // Told, with the child's process id, when the child begins to lay out the text; none: nobody
    // is told.
    void SetLayoutObserver(std::function<void(qint64 childPid)> observer) { m_layoutObserver = std::move(observer); }

    // Told of the partial PDF file the child writes when it is made (its status), and with null
    // once it is gone or in place: one of the caller's own files meanwhile.
    void SetPdfObserver(std::function<void(const platform::SFileStatus* partial)> observer)
    {
        m_pdfObserver = std::move(observer);
    }

    EOutcome Print(const SRequest& request);
    // The PDF file the last Print made (empty when it made none).
    QString GetPdfFile() const { return m_strPdfFile; }
    // Why the last Print could make no PDF file in the folder (NO_PDF_FILE): the error number, or 0.
    int GetPdfError() const { return m_nPdfError; }
    QString GetLastError() const { return m_strLastError; }
    // The pages of the printed document (also those beyond the page limit), never negative: a
    // count beyond the range of an int is the largest int.
    int GetPageCount() const { return m_nPageCount; }
    // The child's side: prints the text read from standard input as the arguments after
    // ChildOption ask; the exit code (0 printed, 1 failed, 2 bad arguments, 12 out of memory).
    static int ChildMain(int argc, char** argv);

private:
    static QStringList Arguments(const SRequest& request, int pdfDescriptor);
    bool IsCancelled() const;
    // The outcome of a child that ended by itself: by its exit code, or by its signal and the
    // stages of the layout it told of (its standard output).
    EOutcome Classify(bool crashed, int exitCode, const QByteArray& output, const QByteArray& errors);

    QString m_strProgram;
    int m_nTimeLimitMs = DefaultTimeLimitMs;
    qint64 m_nSizeLimit = DefaultSizeLimit;
    qint64 m_nMemoryLimit = DefaultMemoryLimit;
    const std::atomic<bool>* m_pCancel = nullptr;
    std::function<void(qint64)> m_layoutObserver;
    std::function<void(const platform::SFileStatus*)> m_pdfObserver;
    QString m_strPdfFile;
    int m_nPdfError = 0;
    QString m_strLastError;
    int m_nPageCount = 0;
};
