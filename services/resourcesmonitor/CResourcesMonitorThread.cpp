/*
 * Builds the checker, its timer and the event loop inside the new thread; the checker is destroyed
 * when run returns, so its timer is also stopped in the thread that started it.
 */
#include "CResourcesMonitorThread.h"

#include "CResourcesMonitorEventThread.h"
#include "core/procevent/CProcEvent.h"

CResourcesMonitorThread::CResourcesMonitorThread() = default;

CResourcesMonitorThread::~CResourcesMonitorThread() = default;

void CResourcesMonitorThread::run()
{
    // Made here, so that its timer fires in this thread.
    auto pEventThread = std::make_unique<CResourcesMonitorEventThread>(m_pTexts);
    QList<CProcEvent> events;
    const bool initialized = pEventThread->Init(events);
    InitDone(initialized);
    if (initialized)
        exec();
}
