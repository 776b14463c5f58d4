// The main window's side of the session: login and logout.
#include "CMainWindow.h"

#include "CMethodTrace.h"

#include "broker/CInetAddress.h"
#include "procevent/CProcEvent.h"
#include "stubs/CRemoteSessionManagerStub.h"

namespace
{
const QString kOptionHost = QStringLiteral("Host");
const QString kOptionPort = QStringLiteral("Port");
const QString kOptionSessionId = QStringLiteral("SessionId");
}

void CMainWindow::OnLogin()
{
    CMethodTrace trace(*this, "CMainWindow::OnLogin");
    // The login dialog and the login thread start here.
}

void CMainWindow::OnLoginThreadFinished()
{
    CMethodTrace trace(*this, "CMainWindow::OnLoginThreadFinished");
}

void CMainWindow::OnLogout()
{
    CMethodTrace trace(*this, "CMainWindow::OnLogout");
    const QString sessionId = GetOption(kOptionSessionId).toString();
    if (sessionId.isEmpty())
        return;
    CProcEvent event;
    Logout(GetOption(kOptionHost).toString(), GetOption(kOptionPort).toInt(), sessionId, event);
    SetOption(kOptionHost, QVariant());
    SetOption(kOptionPort, QVariant());
    SetOption(kOptionSessionId, QVariant());
    NotifySessionChanged();
}

bool CMainWindow::Logout(const QString& host, int port, const QString& sessionId, CProcEvent& event)
{
    CMethodTrace trace(*this, "CMainWindow::Logout");
    const CInetAddress address(host.toLatin1().toStdString(), port);
    CRemoteSessionManagerStub sessionManager(address);
    return sessionManager.Logout(sessionId, event);
}
