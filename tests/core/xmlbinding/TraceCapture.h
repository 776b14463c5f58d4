#pragma once

#include "platform/klog/CKLog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Routes every trace of the process (all categories, all levels) into a file
// of a temporary folder for the life of the object, so that a test can look
// for the lines it expects. Lines read "<LEVEL>|<category>|<message>".
class CTraceCapture
{
public:
    CTraceCapture()
    {
        QFile properties(m_dir.filePath(QStringLiteral("klog.properties")));
        if (properties.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            properties.write("log4j.rootLogger=ALL, capture\n"
                             "log4j.appender.capture=org.apache.log4j.FileAppender\n"
                             "log4j.appender.capture.File=${LogDir}/trace.log\n"
                             "log4j.appender.capture.Append=false\n"
                             "log4j.appender.capture.layout=org.apache.log4j.PatternLayout\n"
                             "log4j.appender.capture.layout.ConversionPattern=%p|%c|%m%n\n");
            properties.close();
        }
        CKLog::Initialize("klog.properties", QFile::encodeName(m_dir.path()).constData(),
                          QFile::encodeName(m_dir.path()).constData());
    }
    ~CTraceCapture()
    {
        // Back to the default (warnings to standard error) before the folder goes.
        CKLog::Initialize("missing.properties", QFile::encodeName(m_dir.path()).constData(),
                          QFile::encodeName(m_dir.path()).constData());
    }

    CTraceCapture(const CTraceCapture&) = delete;
    CTraceCapture& operator=(const CTraceCapture&) = delete;

    QStringList Lines() const
    {
        QFile log(m_dir.filePath(QStringLiteral("trace.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Lines of the level ("WARN", "ERROR", ...) whose message contains the text.
    QStringList Find(const QString& level, const QString& text) const
    {
        QStringList found;
        for (const QString& line : Lines())
            if (line.startsWith(level + QLatin1Char('|')) && line.contains(text))
                found << line;
        return found;
    }
    int Count(const QString& level, const QString& text) const { return static_cast<int>(Find(level, text).size()); }
    bool Contains(const QString& level, const QString& text) const { return !Find(level, text).isEmpty(); }
    // Whether the text occurs in any line at all.
    bool Mentions(const QString& text) const { return Lines().join(QLatin1Char('\n')).contains(text); }

private:
    QTemporaryDir m_dir;
};
