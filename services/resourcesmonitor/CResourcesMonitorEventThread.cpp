/*
 * Runs the disk check on a Qt timer and reports only changes of state. Init reads the cycle time
 * and starts the timer; each tick goes through timerEvent to CheckDisk, which compares the result
 * with m_eLastState and, when they differ, posts a limit event and writes the system log. Qt
 * timers belong to the thread that starts them, so construction, Init and destruction have to
 * happen in the thread whose event loop delivers the ticks.
 */
#include "CResourcesMonitorEventThread.h"

#include "CResourcesMonitorEventError.h"
#include "IResourceTexts.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKTracer.h"
#include "services/dispatcher/CEventDispatcher.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"
#include "services/sysconfig/ISystemConfigurationManager.h"

#include <QTimerEvent>

using namespace ResourcesMonitor;

// m_diskSpaceInfo is built from the member, since texts has been moved from by then; m_pTexts must
// therefore stay declared before it.
CResourcesMonitorEventThread::CResourcesMonitorEventThread(std::shared_ptr<IResourceTexts> texts)
    : m_pTexts(std::move(texts)), m_systemLog("Log.System"), m_diskSpaceInfo(*m_pTexts)
{}

CResourcesMonitorEventThread::~CResourcesMonitorEventThread()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
}

int CResourcesMonitorEventThread::TimerInterval(int configuredCycleMs)
{
    // A configured 1000 gives 4000, while 1001 is used as it stands.
    return configuredCycleMs > MinimumCycleMs ? configuredCycleMs : DefaultCycleMs;
}

bool CResourcesMonitorEventThread::Init(QList<CProcEvent>& events)
{
    GetTracer().Debug("Begin method CResourcesMonitorEventThread::Init");
    ISystemConfigurationManager* pConfiguration = nullptr;
    try {
        pConfiguration = CComponentService::Instance().GetSystemConfigurationManager();
    } catch (const CEmergencyException&) {
        events.append(
            CProcEvent(CODE_COMPONENT_MISSING, USER_INTERVENTION, QStringLiteral("SystemConfigurationManager")));
        return false;
    }
    const int cycleMs = pConfiguration->GetCycleTimeResourcesMonitor();
    // Other system types succeed without a timer, so m_nTimerInterval stays 0.
    if (pConfiguration->GetSystemType() != 1) {
        GetTracer().Info("Disable cyclic check for AS systems");
        return true;
    }
    if (cycleMs > MinimumCycleMs)
        GetTracer().Debug("Read configured monitor cycle time: %d", cycleMs);
    m_nTimerInterval = TimerInterval(cycleMs);
    m_nTimerId = startTimer(m_nTimerInterval);
    return true;
}

void CResourcesMonitorEventThread::timerEvent(QTimerEvent* pEvent)
{
    GetTracer().Debug("Begin method CResourcesMonitorEventThread::timerEvent");
    if (pEvent->timerId() != m_nTimerId) {
        GetTracer().Error("Got event from an unknown timer: TimerId = %d; Id of started Timer = %d", pEvent->timerId(),
                          m_nTimerId);
        return;
    }
    CheckDisk();
}

ELimitExceeded CResourcesMonitorEventThread::CheckDisk()
{
    CProcEvent event;
    const auto state = static_cast<ELimitExceeded>(m_diskSpaceInfo.CheckDiskSpace(event));
    const double quota = event.GetParameter(0).toDouble();
    if (state == m_eLastState)
        return state;

    m_eLastState = state;
    // A step between two limit states is also a change: from the start, WARNING, WARNING, ERROR,
    // OK gives ARISING, no report, ARISING, QUITTED.
    if (state != LIMIT_OK) {
        event.SetStatus(ARISING);
    } else {
        GetTracer().Info("Disk quota level OK. Current level: %3.1f%%", quota);
        event.SetStatus(QUITTED);
    }
    const CResourcesMonitorEventError limitEvent(event);
    CEventDispatcher::Instance().PostEvent(&limitEvent);
    GetTracer().Debug("Posted disk space exceeded failure");
    LogEvent(m_systemLog, event);
    return state;
}

#include "moc_CResourcesMonitorEventThread.cpp"
