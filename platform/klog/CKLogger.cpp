/*
 * Writes whole texts to a named log: the constructor looks the category up once, and level checks
 * and entries go through that pointer.
 */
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

bool CKLogger::IsEnabled(EKLogLevel level) const
{
    return klog::Wants(m_pCategory, klog::LevelOf(level));
}

void CKLogger::Write(EKLogLevel level, const char* text) const
{
    // A null text makes no entry.
    if (text)
        klog::Write(m_pCategory, klog::LevelOf(level), text);
}
