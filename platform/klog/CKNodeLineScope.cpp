/*
 * Keeps one line number per thread; a scope saves the outer value and restores it.
 */
#include "CKNodeLineScope.h"

namespace
{
thread_local int t_nodeLine = 0;
}

CKNodeLineScope::CKNodeLineScope(int line) : m_nOuter(t_nodeLine)
{
    t_nodeLine = line > 0 ? line : 0;
}

CKNodeLineScope::~CKNodeLineScope()
{
    t_nodeLine = m_nOuter;
}

int CKNodeLineScope::Current()
{
    return t_nodeLine;
}
