// The page "Auto Transfer": the automatic transfer service, its state, start, stop and restart.

#include "CMainWidget.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "core/procevent/CProcEvent.h"
#include "platform/service/ServiceRecord.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CFolderLock.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferServiceNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTimer>

namespace TransferConfig
{

using namespace TransferConfigEvents;

namespace
{
// How often the page looks again at an agent its footer names.
constexpr int kAgentWatchMs = 1000;
}

// ---- The service -----------------------------------------------------------------------------

bool CMainWidget::IsServiceRunning() const
{
    // The installed check comes first and short-circuits, so the running state is never asked of a
    // service that does not exist.
    return m_serviceController.IsInstalled() && m_serviceController.IsRunning();
}

// Gives 0 when no process holds the lock. The callers read a positive value as the process number
// and a negative one as a holder whose number is not known.
qint64 CMainWidget::DataRootAgent() const
{
    // The holder of the root's own lock, by the root's device and number, whatever stands in it.
    return platform::CFolderLock::Holder(platform::CFolder::Open(m_strHomeDirectory)).process;
}

// Leaves the outcome in m_bServiceInstalled on every path: true for a service found, the result of
// the installation when the user was asked, false when there is no program to install from.
void CMainWidget::CheckServiceInstalled()
{
    if (m_serviceController.IsInstalled()) {
        m_bServiceInstalled = true;
        return;
    }
    if (QFileInfo::exists(m_strServiceProgram)) {
        const QMessageBox::StandardButton answer = CZELMessageBox::question(
            this, tr("Service not installed"),
            tr("The automatic file transfer service is not properly installed. The automatic file transfer service "
               "will not "
               "function unless the service is installed. Do you want to install it now?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        // A No skips Install through the short-circuit and leaves the flag false, the same as an
        // installation that failed.
        m_bServiceInstalled = answer == QMessageBox::Yes && m_serviceController.Install(m_strServiceProgram);
        return;
    }
    m_bServiceInstalled = false;
    ShowAndLogEvent(CProcEvent(SERVICE_NOT_INSTALLABLE, WARNING, ServiceName()), "Service not found");
}

QString CMainWidget::StartingText() const
{
    return tr("Starting the %1").arg(ServiceName());
}

// True only when this very call brought the service up. Each refusal after the saving step logs
// its own event and returns false, and m_bStartItselfFailed tells a real failed start from such a
// refusal.
bool CMainWidget::StartService()
{
    // Cleared before the first early return; otherwise a refusal now would still carry the failure
    // of an earlier attempt and bring up the hint on rights.
    m_bStartItselfFailed = false;
    if (!ConfirmAutomaticSave(StartingText()) || !SaveRootDirectory())
        return false;
    // Asked before the lock, so that a running service gets its own message and not the one about
    // an agent on the root.
    if (IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_ALREADY_RUNNING, WARNING, ServiceName()), "Service already running");
        return false;
    }
    // One agent works on a root at a time: one run apart from the service (-e) is not joined.
    if (const qint64 agent = DataRootAgent()) {
        // The last argument is the process: 4711 is shown as "4711", a negative number as "?".
        ShowAndLogEvent(CProcEvent(AGENT_WORKS_ON_ROOT, WARNING, ServiceName(),
                                   QDir::toNativeSeparators(m_strHomeDirectory),
                                   agent > 0 ? QString::number(agent) : QStringLiteral("?")),
                        "Service already running");
        return false;
    }
    // The start call alone does not count: the state is asked again, and a service that is not
    // running right afterwards is a failed start.
    if (m_serviceController.StartService() && IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_STARTED, INFO, ServiceName()), "Service started successfully");
        UpdateButtons();
        return true;
    }
    // Set only here, after a start that was really tried; on_ServiceButton_clicked reads it
    // through HasStartItselfFailed.
    m_bStartItselfFailed = true;
    ShowAndLogEvent(CProcEvent(SERVICE_START_FAILED, WARNING, ServiceName(), m_serviceController.GetLastError()),
                    "Service failed to start");
    return false;
}

bool CMainWidget::StopService()
{
    if (!IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_NOT_RUNNING_FOR_STOP, WARNING, ServiceName()), "Service not running");
        return false;
    }
    // The returned value is not used: the state asked in the next step decides whether the stop
    // worked.
    m_serviceController.StopService();
    if (IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_STOP_FAILED, WARNING, ServiceName(), m_serviceController.GetLastError()),
                        "Service failed to terminate");
        return false;
    }
    ShowAndLogEvent(CProcEvent(SERVICE_STOPPED, INFO, ServiceName()), "Service terminated successfully");
    UpdateButtons();
    return true;
}

// Works only on a running service; a stopped one is refused and not started. The root is saved
// before that check, so it stays saved even when the restart is refused.
bool CMainWidget::RestartService()
{
    if (!ConfirmAutomaticSave(tr("Restarting the %1").arg(ServiceName())) || !SaveRootDirectory())
        return false;
    if (!IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_NOT_RUNNING_FOR_RESTART, WARNING, ServiceName()), "Service not running");
        return false;
    }
    m_serviceController.StopService();
    // The order of the conditions matters: a service that is still running after the stop is not
    // started, and one that was started must also be seen running. A failure in any of the three
    // ends in the same event below.
    if (!IsServiceRunning() && m_serviceController.StartService() && IsServiceRunning()) {
        ShowAndLogEvent(CProcEvent(SERVICE_RESTARTED, INFO, ServiceName()), "Service restarted successfully");
        UpdateButtons();
        return true;
    }
    ShowAndLogEvent(CProcEvent(SERVICE_START_FAILED, WARNING, ServiceName(), m_serviceController.GetLastError()),
                    "Service failed to restart");
    return false;
}

// Acts by the state that UpdateButtons last gave the button, not by a fresh look at the service;
// StartService and StopService check the real state themselves. Any other button state does
// nothing.
void CMainWidget::on_ServiceButton_clicked()
{
    if (ServiceButton->GetXferServiceState() == XferServiceStart) {
        // A start the user called off at the saving question was never tried: no hint.
        if (!ConfirmAutomaticSave(StartingText()))
            return;
        // The hint on rights follows a start that failed, never a refusal that names its own cause
        // (an agent run apart from the service, a service that runs already).
        if (!StartService() && HasStartItselfFailed())
            ShowAdministratorHint();
    } else if (ServiceButton->GetXferServiceState() == XferServiceStop) {
        StopService();
    }
}

void CMainWidget::on_RestartServiceButton_clicked()
{
    RestartService();
}

// Turns a change of the check box into a change of the installed service, after a question. When
// the service does not take the new type, the box goes back to where it was.
void CMainWidget::on_m_cbServiceStartupOption_toggled(bool checked)
{
    const platform::EServiceStartupType requested = checked ? platform::SERVICE_AUTO_START
                                                            : platform::SERVICE_MANUAL_START;
    // Nothing to do when the service already has the type, for instance when the page sets the box
    // to match the service; the user is then not asked.
    if (m_serviceController.GetStartupType() == requested)
        return;
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        this, tr("Change service startup type"),
        tr("You have selected to change the startup type of the \"%1\".\nDo you still want to change "
           "service startup type?")
            .arg(ServiceName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // The installed service is changed in place: a running service keeps running.
    const bool changed = answer == QMessageBox::Yes
                         && m_serviceController.InstallWithStartupType(m_strServiceProgram, requested, QString(),
                                                                       QString());
    if (changed)
        return;
    {
        // setChecked would emit toggled and enter this slot again. With a service that is neither
        // automatic nor manual, the comparison above would not stop it and the user would be asked
        // a second time.
        const QSignalBlocker block(m_cbServiceStartupOption);
        m_cbServiceStartupOption->setChecked(!checked);
    }
    // After a No the box is simply set back; only a change that was wanted and failed is logged
    // and followed by the hint.
    if (answer == QMessageBox::Yes) {
        ShowAndLogEvent(CProcEvent(SERVICE_NOT_INSTALLABLE, WARNING, ServiceName()), "Error");
        ShowAdministratorHint();
    }
}

// Brings the save button, the footer, both service buttons and the agent watch in line with the
// present state. The running state is read once, so that all of them agree.
void CMainWidget::UpdateButtons()
{
    m_pbSaveConfiguration->setEnabled(HasUnsavedChanges() || m_bRootDirectoryUnsaved);
    const bool running = IsServiceRunning();
    // The lock is looked at only while the service is stopped; 0 then also means that there is no
    // agent to name or to watch.
    const qint64 agent = running ? 0 : DataRootAgent();
    m_lblServiceEnabled->setText(running     ? tr("Service is running")
                                 : agent > 0 ? tr("Service is NOT running; process %1 works on the root").arg(agent)
                                 : agent < 0 ? tr("Service is NOT running; an agent works on the root")
                                             : tr("Service is NOT running"));
    RestartServiceButton->setEnabled(running);
    RestartServiceButton->SetXferServiceState(running ? XferServiceRestart : XferServiceDeactivated);
    ServiceButton->SetXferServiceState(running ? XferServiceStop : XferServiceStart);
    WatchNamedAgent(agent != 0);
}

// Keeps the timer running exactly as long as the footer names an agent. The timer is made at the
// first need, belongs to the page as its Qt parent and is reused afterwards.
void CMainWidget::WatchNamedAgent(bool named)
{
    if (!named) {
        if (m_pAgentWatch)
            m_pAgentWatch->stop();
        return;
    }
    if (!m_pAgentWatch) {
        m_pAgentWatch = new QTimer(this);
        m_pAgentWatch->setInterval(kAgentWatchMs);
        connect(m_pAgentWatch, &QTimer::timeout, this, &CMainWidget::OnAgentWatch);
    }
    // Starting an active QTimer begins its interval anew, so frequent calls of UpdateButtons would
    // keep putting off the next look.
    if (!m_pAgentWatch->isActive())
        m_pAgentWatch->start();
}

// UpdateButtons looks at the lock once more and, if it is still free, stops this timer through
// WatchNamedAgent.
void CMainWidget::OnAgentWatch()
{
    // Only the lock of the root is looked at: the footer changes once the agent it names is gone.
    if (DataRootAgent() == 0)
        UpdateButtons();
}

} // namespace TransferConfig
