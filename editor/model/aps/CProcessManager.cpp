/*
 * Default category handling for editing managers, built on the process that GetProcess supplies.
 */
#include "CProcessManager.h"

#include "CProcess.h"

CProcessManager::~CProcessManager() = default;

QStringList& CProcessManager::GetCategoryList()
{
    return m_categoryList;
}

int CProcessManager::GetCategoryIndex()
{
    const CProcess* pProcess = GetProcess();
    if (!pProcess)
        return -1;
    // Exact text match; indexOf gives -1 for an unknown category.
    return int(m_categoryList.indexOf(pProcess->GetProcessCategory()));
}

int CProcessManager::GetProcessKind() const
{
    return m_nProcessKind;
}
