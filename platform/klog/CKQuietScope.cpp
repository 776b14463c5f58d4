/*
 * Counts the open quiet scopes per thread, so an inner one's end leaves the outer in force.
 */
#include "CKQuietScope.h"

namespace
{
thread_local int t_quietDepth = 0;
}

CKQuietScope::CKQuietScope(bool quiet) : m_bQuiet(quiet)
{
    if (m_bQuiet)
        ++t_quietDepth;
}

CKQuietScope::~CKQuietScope()
{
    if (m_bQuiet)
        --t_quietDepth;
}

bool CKQuietScope::IsQuiet()
{
    return t_quietDepth > 0;
}
