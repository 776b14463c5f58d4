#pragma once

#include "services/dispatcher/CBaseThread.h"

#include <memory>

class IResourceTexts;

// The monitor thread of a sample-preparation system: it makes the cyclic
// disk check (CResourcesMonitorEventThread) in itself and runs its event
// loop until told to quit.
class CResourcesMonitorThread : public CBaseThread
{
public:
    CResourcesMonitorThread();
    ~CResourcesMonitorThread() override;

    // The figures the next run checks (set before start).
    void SetResourceTexts(std::shared_ptr<IResourceTexts> texts) { m_pTexts = std::move(texts); }

    const char* GetTracerCategory() const override { return "ResourcesMonitor.Thread"; }

protected:
    void run() override;

private:
    std::shared_ptr<IResourceTexts> m_pTexts;
};
