// The transfer agent's printing of one HTML file: read in its folder, laid out and printed in a
// child process under the budget, the outcome sorted into what the caller does with the file.

#include "CFileTransferAgent.h"

#include "PageText.h"

#include "transferservice/TransferServiceCodes.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SystemError.h"
#include "transferconfig/printing/CHtmlPrintProcess.h"

#include <QFile>
#include <QFileInfo>

bool CFileTransferAgent::PrintFile(const SPrintRequest& request, const platform::CFolder& folder, const QString& name,
                                   int orientation, const std::atomic<bool>& cancel, EPrintResult* pResult,
                                   QString* pFailure)
{
    const QString path = folder.PathOf(name);
    EPrintResult ignored = PRINT_FAILED;
    EPrintResult& result = pResult ? *pResult : ignored;
    QString unused;
    QString& failure = pFailure ? *pFailure : unused;
    result = PRINT_DONE;
    if (m_printedFiles.contains(path))
        return true;
    result = PRINT_FAILED;
    // A PDF folder this cycle could not open (named as it was opened) gets nothing.
    if (!request.pdfOutputDirectory.isEmpty() && !request.pdfFolder) {
        result = PRINT_NO_PDF_FILE;
        return false;
    }
    CHtmlPrintProcess printer(request.program);
    printer.SetTimeLimitMs(request.timeLimitMs);
    printer.SetSizeLimit(request.sizeLimit);
    printer.SetMemoryLimit(request.memoryLimit);
    printer.SetCancelFlag(&cancel);
    // The partial PDF file the child writes is one of the service's own files while it does.
    printer.SetPdfObserver([this](const platform::SFileStatus* partial) { m_folders.SetFileBeingPrinted(partial); });
    printer.SetLayoutObserver([this, &path](qint64 childPid) {
        GetTracer().Info("Laying out '%s' in the printing child %lld", CKTracer::Printable(path).constData(),
                         static_cast<long long>(childPid));
    });
    // The text of the plain file of the name, read here in the folder opened (never through a
    // link, never blocking) and handed over: the child is given no name to open. One of the
    // service's own files is never read for printing, whatever its name now.
    QFile file;
    QString error;
    platform::SFileStatus status;
    if (folder.OpenPlainFile(file, name, &error) != platform::EPlainOpen::Opened) {
        failure = QStringLiteral("Cannot read '%1': %2").arg(path, error);
        return false;
    }
    if (!platform::ReadFileStatus(file, status) || !CTransferFolders::OwnFileOf(request.ownFiles, status).isEmpty()) {
        failure = QStringLiteral("'%1' is not printed: it is one of the service's own files, or cannot be examined")
                      .arg(path);
        return false;
    }
    CHtmlPrintProcess::EOutcome outcome = CHtmlPrintProcess::TOO_LARGE;
    CHtmlPrintProcess::SRequest print;
    // A file far beyond the budget is not even read, nor one that grew beyond it.
    if (file.size() <= printer.GetSizeLimit() && PageText::ReadUtf8(file, printer.GetSizeLimit(), print.html)) {
        print.title = path;
        print.orientation = orientation;
        print.maxPages = request.pageLimit;
        // Into the PDF folder opened (a PDF file of the page's name, numbered when taken), or on
        // the printer where no PDF folder is set.
        print.pdfFolder = request.pdfFolder.get();
        print.pdfName = QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
        print.printerName = request.printerName;
        GetTracer().Info("Printing '%s' within %i ms", CKTracer::Printable(path).constData(), printer.GetTimeLimitMs());
        outcome = printer.Print(print);
    }
    if (outcome != CHtmlPrintProcess::NOT_STARTED && outcome != CHtmlPrintProcess::TOO_LARGE
        && outcome != CHtmlPrintProcess::STOPPED && outcome != CHtmlPrintProcess::NO_PDF_FILE)
        m_strPrintStartFault.clear();
    // A page in the PDF folder: the folder takes PDF files again.
    if (outcome == CHtmlPrintProcess::PRINTED)
        m_strPdfFolderFault.clear();
    switch (outcome) {
    case CHtmlPrintProcess::PRINTED: break;
    case CHtmlPrintProcess::STOPPED: result = PRINT_STOPPED; return false;
    case CHtmlPrintProcess::NOT_STARTED:
        result = PRINT_NOT_STARTED;
        ReportPrintStart(request.program, printer.GetLastError());
        return false;
    case CHtmlPrintProcess::NO_PDF_FILE:
        result = PRINT_NO_PDF_FILE;
        ReportPdfFolder(request.pdfOutputDirectory, platform::SystemErrorText(printer.GetPdfError()));
        GetTracer().Warn("%s", CKTracer::Printable(printer.GetLastError()).constData());
        return false;
    case CHtmlPrintProcess::TOO_LARGE:
    case CHtmlPrintProcess::OVER_TIME: {
        result = outcome == CHtmlPrintProcess::TOO_LARGE ? PRINT_TOO_LARGE : PRINT_OVER_TIME;
        const QString limit = outcome == CHtmlPrintProcess::TOO_LARGE
                                  ? QStringLiteral("%1 octets").arg(printer.GetSizeLimit())
                                  : QStringLiteral("%1 ms").arg(printer.GetTimeLimitMs());
        const CProcEvent refused(TransferServiceEvents::PRINT_REFUSED, ERROR, path, limit);
        TraceEvent(GetTracer(), EKLogLevel::Error, refused);
        LogEvent(m_log, refused);
        return false;
    }
    case CHtmlPrintProcess::CRASHED: {
        result = PRINT_CRASHED;
        const CProcEvent crashed(TransferServiceEvents::PRINT_CRASHED, ERROR, path, printer.GetLastError());
        TraceEvent(GetTracer(), EKLogLevel::Error, crashed);
        LogEvent(m_log, crashed);
        return false;
    }
    case CHtmlPrintProcess::OUT_OF_MEMORY: {
        result = PRINT_OUT_OF_MEMORY;
        const CProcEvent outOfMemory(TransferServiceEvents::PRINT_OUT_OF_MEMORY, ERROR, path, printer.GetLastError());
        TraceEvent(GetTracer(), EKLogLevel::Error, outOfMemory);
        LogEvent(m_log, outOfMemory);
        return false;
    }
    case CHtmlPrintProcess::FAILED: failure = printer.GetLastError(); return false;
    }
    result = PRINT_DONE;
    if (printer.GetPageCount() > request.pageLimit) {
        const CProcEvent truncated(TransferServiceEvents::PRINT_TRUNCATED, WARNING, path, request.pageLimit);
        TraceEvent(GetTracer(), truncated);
        LogEvent(m_log, truncated);
    }
    m_printedFiles.insert(path);
    return true;
}
