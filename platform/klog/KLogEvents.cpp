// Process events are read through IProcEvent only.

#include "KLogCore.h"

#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"

namespace klog
{
log4cxx::LevelPtr LevelOf(const IProcEvent& event)
{
    switch (event.GetType()) {
    case ERROR: return log4cxx::Level::getError();
    case WARNING: return log4cxx::Level::getWarn();
    default: return log4cxx::Level::getInfo();
    }
}

void WriteEvent(const CKCategory* category, const log4cxx::LevelPtr& level, const IProcEvent& event, bool withTime)
{
    // Errors pass this test even when their category is off, because Write may still copy them to
    // the error category. For lower levels the early return saves building the event's text.
    if (!category->logger->isEnabledFor(level) && !level->isGreaterOrEqual(log4cxx::Level::getError()))
        return;
    Write(category, level, event.GetLogText(withTime, 0).toStdString());
}
}
