#include "CHtmlPrintProcess.h"

#include "CHtmlPrinter.h"
#include "CPdfPartialFile.h"

#include "platform/process/CStopRequest.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/SystemError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// How often the parent looks at the clock and the stop request while the child works.
constexpr int kPollMs = 50;
// What the child writes: that the layout of the text begins and that it has ended, and the page
// count, on standard output; the reason of a failure on standard error; each on a line of its own
// that starts with the marker.
const char* const kLayingOutMarker = "laying out";
const char* const kLaidOutMarker = "laid out";
const char* const kPagesMarker = "pages ";
const char* const kErrorMarker = "print error: ";
// The exit codes of ChildMain; any other is an end the child never chose.
constexpr int kExitPrinted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitOutOfMemory = 12;
// The code with which the system's loader ends a program it cannot load.
constexpr int kExitNotLoaded = 127;
// The characters of the child's own error line kept at most.
constexpr qsizetype kErrorLineLength = 500;
// A fault of the child while its data memory is within this part of its bound, or just after an
// allocation failed, is taken for an allocation that the bound refused and that was not checked
// (Qt's own code crashes on one).
constexpr rlim_t kNearBoundDivisor = 8;

bool HasLine(const QByteArray& output, const char* line)
{
    return output.split('\n').contains(QByteArray(line));
}

QString MarkedLine(const QByteArray& output, const char* marker)
{
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->startsWith(marker))
            return QString::fromUtf8(line->mid(qsizetype(std::strlen(marker))));
    }
    return QString();
}

// The first line of what the child wrote on its standard error that is not empty, shortened.
QString FirstLine(const QByteArray& errors)
{
    for (const QByteArray& line : errors.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            return text.size() > kErrorLineLength ? text.left(kErrorLineLength) + QStringLiteral("...") : text;
    }
    return QString();
}

// The name of a signal by which a program reports a fault of its own; null for every other
// signal (those that end a program from outside among them).
const char* FaultSignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return nullptr;
    }
}

void WriteLine(const char* line)
{
    std::fprintf(stdout, "%s\n", line);
    std::fflush(stdout);
}

// The child's side of the memory bound. What runs in a signal handler uses only calls that are
// safe there.
rlim_t s_dataBound = RLIM_INFINITY;
long s_pageSize = 4096;
char s_signalStack[64 * 1024];

[[noreturn]] void EndOutOfMemory()
{
    static const char line[] = "print error: the printing program ran out of memory\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
    ::_exit(kExitOutOfMemory);
}

// Whether the data memory in use (the data field of /proc/self/statm, in pages) is near the bound.
bool IsNearDataBound()
{
    if (s_dataBound == RLIM_INFINITY)
        return false;
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[256];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0)
        return false;
    // size resident shared text lib data dirty: the sixth field.
    int field = 0;
    rlim_t pages = 0;
    for (ssize_t index = 0; index < length && field <= 5; ++index) {
        const char c = text[index];
        if (c == ' ') {
            ++field;
        } else if (field == 5) {
            if (c < '0' || c > '9')
                break;
            pages = pages * 10 + rlim_t(c - '0');
        }
    }
    const rlim_t used = pages * rlim_t(s_pageSize);
    return used + s_dataBound / kNearBoundDivisor >= s_dataBound;
}

void OnFault(int /*signal*/)
{
    // The thread that faulted was refused memory just before (an allocation that failed leaves
    // ENOMEM), or its data is at the bound.
    if (errno == ENOMEM || IsNearDataBound())
        EndOutOfMemory();
    // Otherwise the fault takes its course: the handler is reset, and the faulting instruction,
    // or abort's second signal, ends the child by it.
}

// An allocation refused by the bound ends the child with its exit code, however it shows: as
// operator new's failure, as a std::bad_alloc that nobody catches, or as a fault where a failed
// allocation was not checked.
void WatchMemoryBound()
{
    rlimit bound{};
    if (::getrlimit(RLIMIT_DATA, &bound) == 0)
        s_dataBound = bound.rlim_cur;
    // Without a bound there is nothing to tell, and the faults keep their usual course.
    if (s_dataBound == RLIM_INFINITY)
        return;
    s_pageSize = std::max(1L, ::sysconf(_SC_PAGESIZE));
    std::set_new_handler(&EndOutOfMemory);
    std::set_terminate([] {
        if (const std::exception_ptr exception = std::current_exception()) {
            try {
                std::rethrow_exception(exception);
            } catch (const std::bad_alloc&) {
                EndOutOfMemory();
            } catch (...) {}
        }
        std::abort();
    });
    stack_t stack{};
    stack.ss_sp = s_signalStack;
    stack.ss_size = sizeof s_signalStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_handler = &OnFault;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int fault : {SIGSEGV, SIGBUS, SIGABRT})
        ::sigaction(fault, &action, nullptr);
}

// The bound of the data memory a child gets: the one asked for, at most what this process may
// give (its own hard bound).
rlimit ChildDataBound(qint64 octets)
{
    rlimit own{};
    if (::getrlimit(RLIMIT_DATA, &own) != 0)
        own.rlim_max = RLIM_INFINITY;
    const rlim_t asked = rlim_t(octets);
    const rlim_t bound = own.rlim_max == RLIM_INFINITY ? asked : std::min(asked, own.rlim_max);
    return rlimit{bound, bound};
}
} // namespace

CHtmlPrintProcess::CHtmlPrintProcess(const QString& program) : m_strProgram(program) {}

QString CHtmlPrintProcess::MemoryText(qint64 octets)
{
    return QStringLiteral("%1 MB").arg(octets / (1024 * 1024));
}

bool CHtmlPrintProcess::IsCancelled() const
{
    return platform::CStopRequest::IsRaised() || (m_pCancel && m_pCancel->load());
}

QStringList CHtmlPrintProcess::Arguments(const SRequest& request, int pdfDescriptor)
{
    QStringList arguments{QString::fromLatin1(ChildOption),
                          QStringLiteral("--title"),
                          request.title,
                          QStringLiteral("--orientation"),
                          QString::number(request.orientation),
                          QStringLiteral("--max-pages"),
                          QString::number(request.maxPages)};
    if (pdfDescriptor >= 0)
        arguments << QStringLiteral("--pdf-fd") << QString::number(pdfDescriptor);
    else
        arguments << QStringLiteral("--printer") << request.printerName;
    return arguments;
}

CHtmlPrintProcess::EOutcome CHtmlPrintProcess::Print(const SRequest& request)
{
    m_strLastError.clear();
    m_strPdfFile.clear();
    m_nPdfError = 0;
    m_nPageCount = 0;
    const QByteArray text = request.html.toUtf8();
    if (text.size() > m_nSizeLimit) {
        m_strLastError = QStringLiteral("The text of %1 octets is larger than the printing limit of %2 octets.")
                             .arg(text.size())
                             .arg(m_nSizeLimit);
        return TOO_LARGE;
    }
    if (IsCancelled()) {
        m_strLastError = QStringLiteral("Printing was stopped: the program is ending.");
        return STOPPED;
    }

    // The partial PDF file, made fresh in the folder opened; the child gets its descriptor.
    // The observer is told that it is gone once it is (the guard outlives the file).
    bool pdfTold = false;
    const auto untell = qScopeGuard([this, &pdfTold] {
        if (pdfTold && m_pdfObserver)
            m_pdfObserver(nullptr);
    });
    std::optional<CPdfPartialFile> pdf;
    if (request.pdfFolder) {
        pdf.emplace(*request.pdfFolder, request.pdfName);
        if (const int error = pdf->Create()) {
            m_strLastError = QStringLiteral("The PDF file %1 cannot be made: %2")
                                 .arg(pdf->PartialPath(), platform::SystemErrorText(error));
            m_nPdfError = error;
            pdf.reset();
            return NO_PDF_FILE;
        }
        if (m_pdfObserver) {
            m_pdfObserver(&pdf->Status());
            pdfTold = true;
        }
    }
    const int pdfDescriptor = pdf ? pdf->Descriptor() : -1;

    QProcess child;
    // The child never outlives this process, even when it is killed outright, and a crash of it
    // writes no core file. Its data memory has its bound from the start; a build with the
    // address sanitizer, which maps its shadow memory as data, runs the child without one.
#if defined(__SANITIZE_ADDRESS__)
    const bool bounded = false;
#else
    const bool bounded = true;
#endif
    const rlimit dataBound = ChildDataBound(m_nMemoryLimit);
    child.setChildProcessModifier([bounded, dataBound, pdfDescriptor] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The PDF file's descriptor, and no other of this process's, is the child's.
        if (pdfDescriptor >= 0)
            ::fcntl(pdfDescriptor, F_SETFD, 0);
        const rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (bounded)
            ::setrlimit(RLIMIT_DATA, &dataBound);
    });
    child.start(m_strProgram, Arguments(request, pdfDescriptor));
    if (!child.waitForStarted(10000)) {
        m_strLastError = child.errorString();
        return NOT_STARTED;
    }
    child.write(text);
    child.closeWriteChannel();

    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    bool layoutTold = false;
    EOutcome outcome = PRINTED;
    while (!child.waitForFinished(kPollMs)) {
        if (child.state() == QProcess::NotRunning)
            break;
        output += child.readAllStandardOutput();
        if (!layoutTold && m_layoutObserver && HasLine(output, kLayingOutMarker)) {
            layoutTold = true;
            m_layoutObserver(child.processId());
        }
        if (IsCancelled())
            outcome = STOPPED;
        else if (clock.elapsed() > m_nTimeLimitMs)
            outcome = OVER_TIME;
        if (outcome != PRINTED) {
            child.kill();
            child.waitForFinished(5000);
            break;
        }
    }
    if (outcome == STOPPED) {
        m_strLastError = QStringLiteral("Printing was stopped: the program is ending.");
    } else if (outcome == OVER_TIME) {
        m_strLastError =
            QStringLiteral("Printing took longer than the limit of %1 ms and was given up.").arg(m_nTimeLimitMs);
    } else {
        output += child.readAllStandardOutput();
        outcome = Classify(child.exitStatus() == QProcess::CrashExit, child.exitCode(), output,
                           child.readAllStandardError());
    }
    // The printed file is put in place; what a child that failed, was ended or crashed left of it
    // goes with pdf.
    if (outcome == PRINTED && pdf) {
        if (const int error = pdf->Place()) {
            m_strLastError = QStringLiteral("The printed file %1 could not be put in place: %2")
                                 .arg(request.pdfFolder->PathOf(request.pdfName), platform::SystemErrorText(error));
            // Every numbered name of this page taken is the page's own trouble; anything else
            // (a full disk, say) is the folder's.
            if (error == EEXIST)
                return FAILED;
            m_nPdfError = error;
            return NO_PDF_FILE;
        }
        m_strPdfFile = pdf->PlacedPath();
    }
    return outcome;
}

CHtmlPrintProcess::EOutcome CHtmlPrintProcess::Classify(bool crashed, int exitCode, const QByteArray& output,
                                                        const QByteArray& errors)
{
    // Told as a number of any size (or none), kept within 0 and the largest int.
    bool counted = false;
    const qlonglong pages = MarkedLine(output, kPagesMarker).toLongLong(&counted);
    m_nPageCount = counted ? int(std::clamp<qlonglong>(pages, 0, INT_MAX)) : 0;
    if (!crashed && exitCode == kExitPrinted)
        return PRINTED;
    m_strLastError = MarkedLine(errors, kErrorMarker);
    const bool begun = HasLine(output, kLayingOutMarker);
    const bool ended = HasLine(output, kLaidOutMarker);
    // The system's loader could not load the program (a library missing, or no memory to map it
    // under the bound): the child never ran, and its loader said why on its first line.
    if (!crashed && exitCode == kExitNotLoaded && !begun) {
        m_strLastError = FirstLine(errors);
        if (m_strLastError.isEmpty())
            m_strLastError = QStringLiteral("The printing program ended with code %1 before it ran.").arg(exitCode);
        return NOT_STARTED;
    }
    if (!crashed && exitCode == kExitOutOfMemory) {
        if (begun && !ended) {
            m_strLastError = MemoryText(m_nMemoryLimit);
            return OUT_OF_MEMORY;
        }
        m_strLastError = QStringLiteral("The printing program ran out of its memory of %1 %2.")
                             .arg(MemoryText(m_nMemoryLimit), begun ? QStringLiteral("after it had laid out the text")
                                                                    : QStringLiteral("before it laid out the text"));
        return FAILED;
    }
    if (!crashed && (exitCode == kExitFailed || exitCode == kExitBadArguments)) {
        if (m_strLastError.isEmpty())
            m_strLastError = QStringLiteral("The printing program ended with code %1.").arg(exitCode);
        return FAILED;
    }
    if (!crashed) {
        m_strLastError = QStringLiteral("The printing program ended abnormally with code %1.").arg(exitCode);
        return FAILED;
    }
    // A child that the stop of this process ended with it (the whole service being stopped) is
    // no failure of the text's.
    if (IsCancelled()) {
        m_strLastError = QStringLiteral("Printing was stopped: the program is ending.");
        return STOPPED;
    }
    const char* const fault = FaultSignalName(exitCode);
    if (fault && begun && !ended) {
        m_strLastError = QStringLiteral("signal %1, %2").arg(exitCode).arg(QLatin1String(fault));
        return CRASHED;
    }
    const QString stage = !begun  ? QStringLiteral("before it laid out the text")
                          : ended ? QStringLiteral("after it had laid out the text")
                                  : QStringLiteral("while it laid out the text");
    m_strLastError =
        fault ? QStringLiteral("The printing program crashed (signal %1, %2) %3.")
                    .arg(exitCode)
                    .arg(QLatin1String(fault), stage)
              : QStringLiteral("The printing program was ended from outside (signal %1) %2.").arg(exitCode).arg(stage);
    return FAILED;
}

int CHtmlPrintProcess::ChildMain(int argc, char** argv)
{
    WatchMemoryBound();
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    CHtmlPrinter printer;
    QString title;
    int pdf = -1;
    QString printerName;
    bool onPrinter = false;
    for (qsizetype index = 2; index + 1 < arguments.size(); index += 2) {
        const QString& option = arguments.at(index);
        const QString& value = arguments.at(index + 1);
        if (option == QLatin1String("--title"))
            title = value;
        else if (option == QLatin1String("--orientation"))
            printer.m_nOrientation = value.toInt() ? CHtmlPrinter::LANDSCAPE : CHtmlPrinter::PORTRAIT;
        else if (option == QLatin1String("--max-pages"))
            printer.m_nMaxPages = qMax(0, value.toInt());
        else if (option == QLatin1String("--pdf-fd")) {
            // A descriptor the child was given, never one of its standard three.
            bool number = false;
            const int fd = value.toInt(&number);
            pdf = number && fd > STDERR_FILENO ? fd : -1;
        } else if (option == QLatin1String("--printer")) {
            printerName = value;
            onPrinter = true;
        }
    }
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String(ChildOption) || (pdf < 0 && !onPrinter)) {
        std::fprintf(stderr, "%sbad arguments\n", kErrorMarker);
        return kExitBadArguments;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%sthe text cannot be read\n", kErrorMarker);
        return kExitFailed;
    }
    const QString html = QString::fromUtf8(input.readAll());
    printer.m_layoutObserver = [](CHtmlPrinter::ELayoutStage stage) {
        WriteLine(stage == CHtmlPrinter::LAYOUT_BEGINS ? kLayingOutMarker : kLaidOutMarker);
    };
    bool printed = false;
    if (pdf >= 0)
        printed = printer.PrintToPdfDescriptor(pdf, html, title);
    else if (printerName.isEmpty())
        printed = printer.PrintOnDefaultPrinter(html, title);
    else
        printed = printer.PrintOnPrinter(printerName, html, title);
    std::fprintf(stdout, "%s%d\n", kPagesMarker, printer.GetPageCount());
    if (!printed) {
        // One line: the reason reaches the parent's log as it is.
        QString reason = printer.GetLastError();
        reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::fprintf(stderr, "%s%s\n", kErrorMarker, reason.toUtf8().constData());
        return kExitFailed;
    }
    return kExitPrinted;
}
