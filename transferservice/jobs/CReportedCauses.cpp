/*
 * Tells new causes by two sets: Note fills the current one, End makes it the last.
 */
#include "CReportedCauses.h"

void CReportedCauses::Begin()
{
    m_current.clear();
}

bool CReportedCauses::Note(const QString& cause)
{
    const bool isNew = !m_last.contains(cause) && !m_current.contains(cause);
    m_current.insert(cause);
    return isNew;
}

void CReportedCauses::End()
{
    m_last = m_current;
    m_current.clear();
}
