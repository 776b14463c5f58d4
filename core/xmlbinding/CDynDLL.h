#pragma once

#include "platform/sys/SharedLibrary.h"

// One library loaded at run time by file name ("kXMLloader.dll" is looked up
// as libkXMLloader.so in the program directory). The library is freed when
// the object goes away.
class CDynDLL
{
public:
    CDynDLL() = default;
    virtual ~CDynDLL() = default;

    CDynDLL(const CDynDLL&) = delete;
    CDynDLL& operator=(const CDynDLL&) = delete;

    // Loads the library; a library held before is freed. True when loaded.
    bool LoadLibrary(const char* file);
    // Looks the exported function up into the out pointer; true when found.
    bool GetFunction(void** function, const char* name);
    template<typename F>
    bool GetFunction(F* function, const char* name)
    {
        void* address = nullptr;
        const bool found = GetFunction(&address, name);
        *function = reinterpret_cast<F>(address);
        return found;
    }

    bool IsLoaded() const { return m_library.IsLoaded(); }
    // Why the last load or look-up failed.
    QString GetErrorString() const { return m_library.ErrorString(); }

private:
    platform::CSharedLibrary m_library;
};
