#pragma once

#include "tests/support/TraceCapture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <initializer_list>
#include <vector>

// A process event as a named log wrote it.
struct SLoggedEvent
{
    QString level;    // "INFO", "WARN", "ERROR"
    QString category; // "Log.System" ...
    int code = 0;
    QStringList parameters; // the four parameter texts
};

// Captures what the given logs write and reads each entry back as a process
// event. While it lives, the text of every code lists the four parameters
// between markers, so that the entries show them.
class CLoggedEvents
{
public:
    explicit CLoggedEvents(std::initializer_list<const char*> logs = {"Log.System", "Log.SystemManager"})
        : m_capture(logs)
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~CLoggedEvents() { QCoreApplication::removeTranslator(&m_translator); }

    bool IsReady() const { return m_capture.IsReady(); }

    std::vector<SLoggedEvent> Events() const
    {
        static const QRegularExpression entry(
            QStringLiteral("^(\\w+)\\|([^|]+)\\|.* (\\d+) : .*<P>(.*)<P>(.*)<P>(.*)<P>(.*)<P>"));
        std::vector<SLoggedEvent> events;
        for (const QString& line : m_capture.Lines()) {
            const QRegularExpressionMatch match = entry.match(line);
            if (!match.hasMatch())
                continue;
            events.push_back({match.captured(1),
                              match.captured(2),
                              match.captured(3).toInt(),
                              {match.captured(4), match.captured(5), match.captured(6), match.captured(7)}});
        }
        return events;
    }

    // The entries of one code.
    std::vector<SLoggedEvent> WithCode(int code) const
    {
        std::vector<SLoggedEvent> found;
        for (const SLoggedEvent& event : Events()) {
            if (event.code == code)
                found.push_back(event);
        }
        return found;
    }

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const SLoggedEvent& event : Events())
            codes.push_back(event.code);
        return codes;
    }

private:
    class CParameterTexts : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char*, const char*, int) const override
        {
            if (qstrcmp(context, "ErrorCodes") != 0)
                return QString();
            return QStringLiteral("<P>%1<P>%2<P>%3<P>%4<P>");
        }
    };

    CTraceCapture m_capture;
    CParameterTexts m_translator;
};
