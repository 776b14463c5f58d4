/*
 * Starts the logger in the constructor from a configuration written to a fresh temporary folder,
 * and IsReady reports the outcome. The queries go through Lines, which reads the trace file anew
 * on each call. Nothing is cached, so a query made after further logging looks at the file again.
 */
#pragma once

#include "platform/klog/CKLog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

// Routes the given trace categories, at every level, to a file of a temporary
// folder and reads the lines back as "LEVEL|category|text".
class CTraceCapture
{
public:
    explicit CTraceCapture(std::initializer_list<const char*> categories)
    {
        QByteArray properties = "log4j.rootLogger=OFF\n"
                                "log4j.appender.capture=org.apache.log4j.FileAppender\n"
                                "log4j.appender.capture.File=${LogDir}/trace.log\n"
                                "log4j.appender.capture.layout=org.apache.log4j.PatternLayout\n"
                                "log4j.appender.capture.layout.ConversionPattern=%p|%c|%m%n\n";
        for (const char* category : categories)
            properties += QByteArray("log4j.logger.") + category + "=TRACE, capture\n";
        QFile file(m_dir.filePath(QStringLiteral("klog.properties")));
        if (file.open(QIODevice::WriteOnly))
            file.write(properties);
        // Closing flushes the buffered text to disk, which must happen before the logger reads the
        // file in the next call.
        file.close();
        m_initialized = CKLog::Initialize("klog.properties", QFile::encodeName(m_dir.path()).constData(),
                                          QFile::encodeName(m_dir.path()).constData())
                        == 0;
    }

    bool IsReady() const { return m_initialized; }

    QStringList Lines() const
    {
        QFile log(m_dir.filePath(QStringLiteral("trace.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool Has(const QString& line) const { return Lines().contains(line); }

    // Counts lines that contain the fragment, each once however often it occurs in them; Has needs
    // the whole line to match.
    int Count(const QString& fragment) const { return Lines().filter(fragment).size(); }

private:
    QTemporaryDir m_dir;
    bool m_initialized = false;
};
