#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <dlfcn.h>

// A module beside the test program ("lib<name>.so"), loaded with its own symbols
// (RTLD_LOCAL) for the life of the object, as the console loads its plug-ins.
class CLoadedModule
{
public:
    explicit CLoadedModule(const char* name)
        : m_pHandle(::dlopen(QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/lib")
                                               + QLatin1String(name) + QStringLiteral(".so"))
                                 .constData(),
                             RTLD_NOW | RTLD_LOCAL))
    {}
    ~CLoadedModule()
    {
        if (m_pHandle)
            ::dlclose(m_pHandle);
    }
    CLoadedModule(const CLoadedModule&) = delete;
    CLoadedModule& operator=(const CLoadedModule&) = delete;

    bool IsLoaded() const { return m_pHandle != nullptr; }
    // The exported symbol of that name, or null.
    void* Symbol(const char* name) const { return ::dlsym(m_pHandle, name); }
    // The exported function of that name as a pointer of type F.
    template<typename F>
    F Function(const char* name) const
    {
        return reinterpret_cast<F>(Symbol(name));
    }

private:
    void* m_pHandle;
};
