#pragma once

#include <QString>

// The rights of the sessions of the instrument, as a component of the program's component
// registry. The session is the session id of a login; a right is a positive number.
class ISessionManager
{
public:
    virtual ~ISessionManager() = default;
    // True when the session holds the right.
    virtual bool HasRight(const QString& sessionId, int rightId) = 0;
};
