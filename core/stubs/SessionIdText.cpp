/*
 * Shortens a session id: "123456789" becomes "1234...", while eight characters or fewer show only
 * the ellipsis.
 */
#include "SessionIdText.h"

QString ShortSessionId(const QString& sessionId)
{
    constexpr int Shown = 4;
    if (sessionId.isEmpty())
        return QString();
    if (sessionId.size() <= Shown * 2)
        return QStringLiteral("...");
    return sessionId.left(Shown) + QStringLiteral("...");
}
