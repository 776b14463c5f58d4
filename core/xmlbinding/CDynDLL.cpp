/*
 * Loads a library at run time and resolves its exports. An empty file name also frees the library
 * held before.
 */
#include "CDynDLL.h"

bool CDynDLL::LoadLibrary(const char* file)
{
    if (!file || !*file) {
        m_library.Unload();
        return false;
    }
    return m_library.Load(QString::fromLocal8Bit(file));
}

bool CDynDLL::GetFunction(void** function, const char* name)
{
    if (!function)
        return false;
    *function = nullptr;
    if (!name || !m_library.IsLoaded())
        return false;
    *function = m_library.Resolve(name);
    return *function != nullptr;
}
