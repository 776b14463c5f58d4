#include "CLogger.h"

#include "platform/klog/CKTracer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace
{
// The log the message handler writes to.
std::atomic<CLogger*> s_pTarget{nullptr};

QString Prefix(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("Debug: ");
    case QtWarningMsg: return QStringLiteral("Warning: ");
    case QtCriticalMsg: return QStringLiteral("Critical: ");
    case QtFatalMsg: return QStringLiteral("Fatal: ");
    default: return QStringLiteral("Unknown: ");
    }
}

// The program's own file, read before the application object exists.
QString ProgramPath()
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.canonicalFilePath() : QStringLiteral("kClient");
}
}

CLogger* CLogger::Instance()
{
    // Lives until the process ends; never replaced.
    static CLogger* s_pInstance = new CLogger(LogPathOf(ProgramPath()));
    return s_pInstance;
}

QString CLogger::LogPathOf(const QString& programPath)
{
    const QFileInfo program(programPath);
    return program.absoluteDir().filePath(program.completeBaseName() + QStringLiteral(".log"));
}

CLogger::CLogger(const QString& path) : m_pFile(std::make_unique<QFile>(path))
{
    if (!m_pFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return; // Qt's own output stays
    s_pTarget = this;
    m_previousHandler = qInstallMessageHandler(&CLogger::MessageHandler);
    m_installed = true;
}

CLogger::~CLogger()
{
    if (!m_installed)
        return;
    CLogger* self = this;
    if (s_pTarget.compare_exchange_strong(self, nullptr))
        qInstallMessageHandler(m_previousHandler);
}

QString CLogger::FormatLine(QtMsgType type, const QString& message)
{
    const QString head = QDateTime::currentDateTime().toString(Qt::TextDate) + QLatin1Char(' ') + Prefix(type);
    // Qt's messages quote file names and other outside texts: each stays on its one line.
    return type == QtFatalMsg ? head : head + QString::fromUtf8(CKTracer::Printable(message));
}

void CLogger::MessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (CLogger* target = s_pTarget.load())
        target->Write(type, message);
    if (type == QtFatalMsg)
        std::abort();
}

void CLogger::Write(QtMsgType type, const QString& message)
{
    // Qt calls the handler in whichever thread emits a message; one line at a time.
    static std::mutex s_lock;
    const std::lock_guard<std::mutex> guard(s_lock);
    QTextStream stream(m_pFile.get());
    stream << FormatLine(type, message);
    if (type != QtFatalMsg)
        stream << '\n';
    stream.flush();
}
