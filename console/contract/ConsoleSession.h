#pragma once

#include "ConsoleOptions.h"
#include "IOption.h"

#include <QString>
#include <QVariant>

#include <optional>

// The console's session with the instrument as the console offers it through its options
// ("Host", "Port", "SessionId", "ReadTimeout"). A page reads it once per event or operation,
// so that every call of one operation goes to the same session.
struct SConsoleSession
{
    QString host;
    int port = 0;
    QString sessionId;
    // Whether the console has set a session id; a null value means no session.
    bool hasSessionId = false;
    // The broker's read time-out in milliseconds, when the console offers one as a number.
    std::optional<int> readTimeout;

    // The session the options hold now; no options give an empty session.
    static SConsoleSession Read(const IOption* consoleOptions)
    {
        SConsoleSession session;
        if (!consoleOptions)
            return session;
        session.host = consoleOptions->GetOption(ConsoleOption::Host).toString();
        session.port = consoleOptions->GetOption(ConsoleOption::Port).toInt();
        const QVariant sessionId = consoleOptions->GetOption(ConsoleOption::SessionId);
        session.sessionId = sessionId.toString();
        session.hasSessionId = !sessionId.isNull();
        bool isNumber = false;
        const int timeout = consoleOptions->GetOption(ConsoleOption::ReadTimeout).toInt(&isNumber);
        if (isNumber)
            session.readTimeout = timeout;
        return session;
    }

    // Whether the instrument can be asked: a host and a session id.
    bool CanCallInstrument() const { return !host.isEmpty() && !sessionId.isEmpty(); }
};
