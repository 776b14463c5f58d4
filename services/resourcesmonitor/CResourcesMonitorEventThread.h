#pragma once

#include "CDiskSpaceInfo.h"
#include "ResourcesMonitorTypes.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracerSupport.h"
#include "services/dispatcher/CEventSubscriber.h"

#include <QList>

#include <memory>

class CProcEvent;
class IResourceTexts;

// The cyclic disk check of a sample-preparation system. It lives in the
// monitor thread, where its timer fires; each check that finds the disk
// limit state changed posts a limit event (1800) and logs the check's process
// event to "Log.System". The last reported state starts as LIMIT_OK.
class CResourcesMonitorEventThread : public CEventSubscriber, public CKTracerSupport
{
    Q_OBJECT

public:
    // A configured cycle time of this or less is replaced by DefaultCycleMs.
    static constexpr int MinimumCycleMs = 1000;
    static constexpr int DefaultCycleMs = 4000;

    explicit CResourcesMonitorEventThread(std::shared_ptr<IResourceTexts> texts);
    ~CResourcesMonitorEventThread() override;

    // Starts the check timer on sample-preparation systems; false, with 170001
    // in the list, when no system configuration is published.
    bool Init(QList<CProcEvent>& events);

    // One check: announces a changed state. Returns the state found.
    ResourcesMonitor::ELimitExceeded CheckDisk();

    // The timer's period in milliseconds; 0 while no timer runs.
    int GetTimerInterval() const { return m_nTimerInterval; }
    ResourcesMonitor::ELimitExceeded GetLastState() const { return m_eLastState; }

    const char* GetTracerCategory() const override { return "ResourcesMonitor.EventThread"; }

    // The period of the check timer for a configured cycle time.
    static int TimerInterval(int configuredCycleMs);

protected:
    void timerEvent(QTimerEvent* pEvent) override;

private:
    std::shared_ptr<IResourceTexts> m_pTexts;
    CKLogger m_systemLog;
    int m_nTimerId = 0;
    int m_nTimerInterval = 0;
    ResourcesMonitor::ELimitExceeded m_eLastState = ResourcesMonitor::LIMIT_OK;
    CDiskSpaceInfo m_diskSpaceInfo;
};
