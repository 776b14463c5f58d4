#pragma once

#include "CResourcesMonitorThread.h"
#include "IResourcesMonitor.h"
#include "services/registry/CBaseComponent.h"

#include <QMutex>

#include <memory>

class CRemoteResourcesMonitorImpl;
class CRemoteResourcesMonitorStub;
class IResourceTexts;

// The resources monitor of the program: judges the disk and reports the
// memory figures. A sample-preparation system checks its own disk (and, after
// Init, also cyclically in the monitor thread and for remote callers); an
// assay-setup system that does not run standalone asks the sample-preparation
// system's monitor. The monitor publishes itself in the component registry
// while it lives.
class CResourcesMonitor : public CBaseComponent, public IResourcesMonitor
{
    Q_OBJECT

public:
    // The process-wide monitor, made on the first call and destroyed at exit.
    static CResourcesMonitor* CreateInstance();

    // A monitor on the figures of this computer (CSystemResourceTexts).
    CResourcesMonitor();
    ~CResourcesMonitor() override;

    // IResourcesMonitor
    bool Init(QList<CProcEvent>& events) override;
    void RequestLimitReset() override;
    bool TakeLimitReset() override;
    ResourcesMonitor::ELimitExceeded GetDiskSpaceStatus(IProcEvent& event) override;
    bool GetMemoryInfo(double& total, double& used, double& free, QList<CProcEvent>& events) override;

    // CBaseComponent: Init with a list that is dropped.
    bool Init() override;

    // Where the figures come from (for other volumes, or given texts); takes
    // effect for the next check and the next start of the monitor thread.
    void SetResourceTexts(std::shared_ptr<IResourceTexts> texts);
    std::shared_ptr<IResourceTexts> GetResourceTexts() const;

    bool IsMonitorThreadRunning() const { return m_thread.isRunning(); }
    bool HasServant() const { return m_pServant != nullptr; }
    bool HasStub() const { return m_pStub != nullptr; }

    const char* GetTracerCategory() const override { return "ResourcesMonitor"; }

private:
    // Two locks that are never held together: m_mutex guards the limit-reset
    // flag (asked for by any caller, taken by the disk check), m_textsLock the
    // source of the figures (set by the owner, read by every check and by the
    // start of the monitor thread), so that a check reading the figures never
    // waits on a reset request.
    QMutex m_mutex;
    CResourcesMonitorThread m_thread;
    bool m_bLimitReset = false;
    std::unique_ptr<CRemoteResourcesMonitorImpl> m_pServant;
    std::unique_ptr<CRemoteResourcesMonitorStub> m_pStub;
    mutable QMutex m_textsLock;
    std::shared_ptr<IResourceTexts> m_pTexts;
};
