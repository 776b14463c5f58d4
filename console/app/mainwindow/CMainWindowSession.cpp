// The main window's side of the session: login and logout.
#include "CMainWindow.h"

#include "console/app/login/CBackgroundCall.h"
#include "console/app/login/CLoginDlg.h"
#include "console/app/login/CLoginThread.h"
#include "console/app/login/LoginMessages.h"
#include "filetransfer/widgets/CInfoDlg.h"
#include "platform/klog/CMethodTrace.h"

#include "console/contract/ConsoleSession.h"
#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/stubs/CRemoteSessionManagerStub.h"

#include <QCoreApplication>

namespace
{

// Works only on its arguments and a stub of its own, touching no window state, so Logout can call
// it directly and BeginLogout from its background call.
bool EndSession(const QString& host, int port, const QString& sessionId, CProcEvent& event)
{
    const CInetAddress address(host.toLatin1().toStdString(), port);
    CRemoteSessionManagerStub sessionManager(address);
    return sessionManager.Logout(sessionId, event);
}
}

void CMainWindow::OnLogin()
{
    CMethodTrace trace(*this, "CMainWindow::OnLogin");
    // The pointer stays set from BeginLogin until OnLoginThreadFinished clears it, so a second
    // request in between does not even open the dialog.
    if (m_pLoginThread)
        return;
    QString host;
    int port = 0;
    QString user;
    QString password;
    {
        // The inner scope destroys the dialog before BeginLogin puts up the wait box.
        CLoginDlg dialog(&m_mruManager, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        dialog.GetLoginData(host, port, user, password);
    }
    BeginLogin(host, port, user, password);
    // QString detaches shared data before writing, so blanking this variable leaves any copy made
    // during BeginLogin with its text.
    password.fill(QLatin1Char('\0'));
}

CLoginThread* CMainWindow::CreateLoginThread(const CInetAddress& address, const QString& user, const QString& password)
{
    return new CLoginThread(address, user, password);
}

void CMainWindow::BeginLogin(const QString& host, int port, const QString& user, const QString& password)
{
    CMethodTrace trace(*this, "CMainWindow::BeginLogin");
    if (m_pLoginThread)
        return;
    const CInetAddress address(host.toLatin1().toStdString(), port);
    m_pLoginThread = CreateLoginThread(address, user, password);
    // Connected before the start, so that even a login that ends at once is noticed. The signal
    // comes from the worker thread and the window is the receiver, so the slot is queued and runs
    // in the window's thread.
    connect(m_pLoginThread, &QThread::finished, this, &CMainWindow::OnLoginThreadFinished);

    m_pWaitBox = new CInfoDlg(this, tr("Logging in, please wait..."));
    m_pWaitBox->show();

    m_pLoginThread->start(QThread::InheritPriority);
}

void CMainWindow::OnLoginThreadFinished()
{
    CMethodTrace trace(*this, "CMainWindow::OnLoginThreadFinished");
    if (!m_pLoginThread)
        return;
    // Ownership moves to this function, which needs the thread object for the results below.
    // Clearing the member lets a new login begin and makes a repeated call return at the check
    // above.
    const std::unique_ptr<CLoginThread> thread(m_pLoginThread);
    m_pLoginThread = nullptr;
    thread->wait(); // it has signalled its end; let it leave run() entirely before it goes
    // The wait box goes before the outcome is shown, so that the message is not hidden behind it.
    if (m_pWaitBox) {
        m_pWaitBox->hide();
        delete m_pWaitBox;
        m_pWaitBox = nullptr;
    }

    const QString host = thread->GetHost();
    const int port = thread->GetPort();
    const QString user = thread->GetUser();
    const QString sessionId = thread->GetSessionId();
    const CProcEvent event = thread->GetProcEvent();
    // Only a login that the instrument accepted with a session is one.
    const bool loggedIn = thread->IsLoggedIn() && !sessionId.isEmpty();

    const QString caption = tr("Logging in to %1 on port %2 as user %3").arg(host).arg(port).arg(user);
    bool takeOver = ShowLoginResult(this, loggedIn, event, caption, 1);
    // A failure that left no event gets a message built from the caption, such as "Logging in to
    // localhost on port 80 as user x failed." Without a session nothing may be taken over,
    // whatever ShowLoginResult returned.
    if (!loggedIn) {
        if (!event.IsSet()) {
            ShowEventMessage(QStringLiteral("%1 %2.").arg(caption, QObject::tr("failed")), ERROR, this,
                             QCoreApplication::applicationName());
        }
        takeOver = false;
    }
    if (!takeOver)
        return;

    // The old session must be read before the options are overwritten below; its logout goes to
    // the old host and port, which may differ from the new ones.
    const SConsoleSession previous = SConsoleSession::Read(this);
    if (!previous.sessionId.isEmpty())
        BeginLogout(previous.host, previous.port, previous.sessionId);

    SetOption(ConsoleOption::Host, host);
    SetOption(ConsoleOption::Port, port);
    SetOption(ConsoleOption::SessionId, sessionId);
    m_mruManager.AddInfo(host, port, user);
    // Announced last, when host, port and session id all belong to the new session.
    NotifySessionChanged();
}

void CMainWindow::OnLogout()
{
    CMethodTrace trace(*this, "CMainWindow::OnLogout");
    const SConsoleSession session = SConsoleSession::Read(this);
    if (session.sessionId.isEmpty())
        return;
    // The logout gets its own values from the local copy, so the options can be cleared at once
    // without waiting for the instrument.
    BeginLogout(session.host, session.port, session.sessionId);
    SetOption(ConsoleOption::Host, QVariant());
    SetOption(ConsoleOption::Port, QVariant());
    SetOption(ConsoleOption::SessionId, QVariant());
    NotifySessionChanged();
}

bool CMainWindow::Logout(const QString& host, int port, const QString& sessionId, CProcEvent& event)
{
    CMethodTrace trace(*this, "CMainWindow::Logout");
    return EndSession(host, port, sessionId, event);
}

// The lambda captures host, port and session id by value because this method can return before the
// call runs. The event is local to the lambda and is dropped with it.
void CMainWindow::BeginLogout(const QString& host, int port, const QString& sessionId)
{
    CMethodTrace trace(*this, "CMainWindow::BeginLogout");
    // The console forgets the session whatever the instrument answers.
    CBackgroundCall::Start(this, [host, port, sessionId] {
        CProcEvent event;
        EndSession(host, port, sessionId, event);
    });
}
