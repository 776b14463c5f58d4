/*
 * Runs the version check and the login one after the other on the worker thread. Both write into
 * the same event, so after a failure GetProcEvent gives the reason of whichever step stopped the
 * attempt.
 */
#include "CLoginThread.h"

#include "console/app/startup/ConsoleConstants.h"

#include "console/common/ConsoleCodes.h"
#include "core/broker/BrokerErrors.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "core/stubs/CRemoteSystemManagementStub.h"

#include <array>

namespace
{
// Overwrites the text in place before it is let go.
void Wipe(QString& text)
{
    text.fill(QLatin1Char('\0'));
    text.clear();
}
}

CLoginThread::CLoginThread(const CInetAddress& address, const QString& user, const QString& password)
    : m_address(address), m_user(user), m_password(password)
{}

CLoginThread::~CLoginThread()
{
    // Covers a thread that is destroyed without having been started, where run never reached its
    // own wipe.
    Wipe(m_password);
}

QString CLoginThread::GetHost() const
{
    return QString::fromLatin1(m_address.GetHostName().c_str());
}

void CLoginThread::SetResult(bool loggedIn, const QString& sessionId, const CProcEvent& event)
{
    m_loggedIn = loggedIn;
    m_sessionId = sessionId;
    m_event = event;
}

void CLoginThread::run()
{
    CRemoteSessionManagerStub sessionManager(m_address);
    bool loggedIn = false;
    // The password goes out only to an instrument that passed the check. Otherwise m_event already
    // holds the reason and Login is not called.
    if (CheckVersion(m_address, m_event))
        loggedIn = sessionManager.Login(m_user, m_password, m_sessionId, m_event);
    m_loggedIn = loggedIn;
    // The password was needed for this one call only.
    Wipe(m_password);
}

bool CLoginThread::CheckVersion(const CInetAddress& address, CProcEvent& event)
{
    CRemoteSystemManagementStub systemManagement(address);
    quint32 major = 0;
    quint32 minor = 0;
    quint32 patch = 0;
    quint32 build = 0;
    if (systemManagement.GetVersion(major, minor, patch, build, event)) {
        const std::array<quint32, 4> reported{major, minor, patch, build};
        if (reported == kSupportedSoftwareVersion)
            return true;
        event.Set(LoginCode::VersionMismatch, ERROR, GetSupportedSoftwareVersionText(), SoftwareVersionText(reported));
        return false;
    }
    // Only these two codes become VersionUnknown; another failure stays in the event as GetVersion
    // left it.
    if (event.GetCode() == BrokerError::ReplyException || event.GetCode() == BrokerError::TypeMismatch)
        event.Set(LoginCode::VersionUnknown, ERROR, GetSupportedSoftwareVersionText());
    return false;
}

#include "moc_CLoginThread.cpp"
