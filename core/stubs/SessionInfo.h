#pragma once

#include <QDateTime>
#include <QString>

class INetStream;

// One session of the instrument's session manager. Only the account, the flag and the two
// time stamps travel; the two other texts are local.
class SessionInfo
{
public:
    SessionInfo();
    SessionInfo(const SessionInfo& other);
    SessionInfo& operator=(const SessionInfo& other);
    virtual ~SessionInfo();

    QString m_sAccount;       // the user name of the session
    QString m_sClient;        // the machine the session came from (not on the wire)
    bool m_bRemote = false;   // the session was opened through a remote login
    QString m_sComment;       // free text (not on the wire)
    QDateTime m_loginTime;    // when the session began
    QDateTime m_lastActivity; // when the session was last used
};

// Account (QString form), flag (boolean), the two time stamps (octet sequences of Qt's data
// stream form).
INetStream& operator>>(INetStream& stream, SessionInfo& info);
INetStream& operator<<(INetStream& stream, const SessionInfo& info);
