#pragma once

#include "platform/klog/CKLog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

// Routes traces into a file of a temporary folder for the life of the object, so that a test
// can look for the lines it expects; lines read "<LEVEL>|<category>|<message>". At the end the
// library goes back to its default (warnings to standard error).
class CTraceCapture
{
public:
    // Every trace of the process: all categories, all levels.
    CTraceCapture() { Configure("log4j.rootLogger=ALL, capture\n"); }
    // The given categories only, at every level.
    explicit CTraceCapture(std::initializer_list<const char*> categories)
    {
        QByteArray loggers = "log4j.rootLogger=OFF\n";
        for (const char* category : categories)
            loggers += QByteArray("log4j.logger.") + category + "=TRACE, capture\n";
        Configure(loggers);
    }
    ~CTraceCapture()
    {
        CKLog::Initialize("missing.properties", QFile::encodeName(m_dir.path()).constData(),
                          QFile::encodeName(m_dir.path()).constData());
    }

    CTraceCapture(const CTraceCapture&) = delete;
    CTraceCapture& operator=(const CTraceCapture&) = delete;

    // Whether the library took the configuration.
    bool IsReady() const { return m_ready; }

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
    // Whether one line is exactly the given one.
    bool Has(const QString& line) const { return Lines().contains(line); }
    // Lines that contain the fragment.
    int Count(const QString& fragment) const { return static_cast<int>(Lines().filter(fragment).size()); }

private:
    void Configure(const QByteArray& loggers)
    {
        QFile properties(m_dir.filePath(QStringLiteral("klog.properties")));
        if (properties.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            properties.write(loggers
                             + "log4j.appender.capture=org.apache.log4j.FileAppender\n"
                               "log4j.appender.capture.File=${LogDir}/trace.log\n"
                               "log4j.appender.capture.Append=false\n"
                               "log4j.appender.capture.layout=org.apache.log4j.PatternLayout\n"
                               "log4j.appender.capture.layout.ConversionPattern=%p|%c|%m%n\n");
            properties.close();
        }
        m_ready = CKLog::Initialize("klog.properties", QFile::encodeName(m_dir.path()).constData(),
                                    QFile::encodeName(m_dir.path()).constData())
                  == 0;
    }

    QTemporaryDir m_dir;
    bool m_ready = false;
};
