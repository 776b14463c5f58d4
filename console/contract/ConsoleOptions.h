#pragma once

#include <QString>

// Names of the console's options that plug-ins read through IOption.
namespace ConsoleOption
{
// The instrument of the session: host and port; both are cleared on logout.
inline const QString Host = QStringLiteral("Host");
inline const QString Port = QStringLiteral("Port");
// The session id of the login; a null value means no session.
inline const QString SessionId = QStringLiteral("SessionId");
// The broker's read time-out in milliseconds.
inline const QString ReadTimeout = QStringLiteral("ReadTimeout");
// The folder the console is installed in.
inline const QString InstallDir = QStringLiteral("InstallDir");
}
