#include "CHtmlPrintProcess.h"

#include "CHtmlPrinter.h"

#include "platform/sys/CStopRequest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>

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
} // namespace

CHtmlPrintProcess::CHtmlPrintProcess(const QString& program) : m_strProgram(program) {}

bool CHtmlPrintProcess::IsCancelled() const
{
    return platform::CStopRequest::IsRaised() || (m_pCancel && m_pCancel->load());
}

QStringList CHtmlPrintProcess::Arguments(const SRequest& request)
{
    QStringList arguments{QString::fromLatin1(ChildOption),
                          QStringLiteral("--title"),
                          request.title,
                          QStringLiteral("--orientation"),
                          QString::number(request.orientation),
                          QStringLiteral("--max-pages"),
                          QString::number(request.maxPages)};
    if (!request.pdfFile.isEmpty())
        arguments << QStringLiteral("--pdf") << request.pdfFile;
    else
        arguments << QStringLiteral("--printer") << request.printerName;
    return arguments;
}

CHtmlPrintProcess::EOutcome CHtmlPrintProcess::Print(const SRequest& request)
{
    m_strLastError.clear();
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

    QProcess child;
    // The child never outlives this process, even when it is killed outright, and a crash of it
    // writes no core file.
    child.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
    });
    child.start(m_strProgram, Arguments(request));
    if (!child.waitForStarted(10000)) {
        m_strLastError =
            QStringLiteral("The printing program %1 cannot be started: %2").arg(m_strProgram, child.errorString());
        return FAILED;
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
    // What a child that was ended or crashed left of its PDF file goes.
    if (outcome != PRINTED && !request.pdfFile.isEmpty())
        QFile::remove(CHtmlPrinter::PartialFileName(request.pdfFile));
    return outcome;
}

CHtmlPrintProcess::EOutcome CHtmlPrintProcess::Classify(bool crashed, int exitCode, const QByteArray& output,
                                                        const QByteArray& errors)
{
    m_nPageCount = MarkedLine(output, kPagesMarker).toInt();
    if (!crashed && exitCode == kExitPrinted)
        return PRINTED;
    m_strLastError = MarkedLine(errors, kErrorMarker);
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
    const bool begun = HasLine(output, kLayingOutMarker);
    const bool ended = HasLine(output, kLaidOutMarker);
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
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    CHtmlPrinter printer;
    QString title;
    QString pdf;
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
        else if (option == QLatin1String("--pdf"))
            pdf = value;
        else if (option == QLatin1String("--printer")) {
            printerName = value;
            onPrinter = true;
        }
    }
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String(ChildOption) || (pdf.isEmpty() && !onPrinter)) {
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
    if (!pdf.isEmpty())
        printed = printer.PrintToPdfFile(pdf, html, title);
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
