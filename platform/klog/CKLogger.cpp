#include "CKLogger.h"

#include "KLogCore.h"

CKLogger::CKLogger(const char* category) : m_pCategory(klog::Category(category)) {}

void CKLogger::RegisterCategory(const char* category)
{
    klog::Category(category);
}

const char* CKLogger::GetCategoryName() const
{
    return m_pCategory->name.c_str();
}

void CKLogger::Log(const IProcEvent& event) const
{
    // A log keeps the event's own time stamp (events may come from the
    // instrument); traces rely on the time of the log entry.
    klog::WriteEvent(m_pCategory, klog::LevelOf(event), event, true);
}
