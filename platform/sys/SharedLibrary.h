#pragma once

#include <QString>

namespace platform
{
// File name of a library asked for by its Windows-style name: "X.dll" and
// "X" become "libX.so"; a name that already ends in ".so" (or ".so.N") stays.
// Only the file name part of a path is mapped.
QString SharedLibraryFileName(const QString& name);

// Absolute path a library name is loaded from: a relative name is looked up
// in the program directory only (never on the loader's search path); an
// absolute path keeps its directory.
QString SharedLibraryPath(const QString& name);

// Folder of the loaded shared object (plug-in, library or program) that holds the address;
// empty when none does.
QString SharedObjectDirectory(const void* address);

// A library loaded at run time (dlopen). The handle is given back when the object goes away;
// the library itself stays in the process until it ends, so that a library bound, freed
// and bound again finds what it registered on its first load intact.
class CSharedLibrary
{
public:
    CSharedLibrary() = default;
    explicit CSharedLibrary(const QString& name) { Load(name); }
    ~CSharedLibrary() { Unload(); }

    CSharedLibrary(const CSharedLibrary&) = delete;
    CSharedLibrary& operator=(const CSharedLibrary&) = delete;
    CSharedLibrary(CSharedLibrary&& other) noexcept;
    CSharedLibrary& operator=(CSharedLibrary&& other) noexcept;

    // Loads the library by name (see SharedLibraryPath); a library loaded
    // before is unloaded first. False with ErrorString() set on failure.
    bool Load(const QString& name);
    // Loads the library by name from the folder of the shared object that holds the address (a
    // plug-in's own module beside it, wherever the plug-in was loaded from), and, when it is not
    // there, from the program directory. False with ErrorString() naming each file tried.
    bool LoadBeside(const void* address, const QString& name);
    void Unload();
    bool IsLoaded() const { return m_pHandle != nullptr; }

    // Address of an exported symbol, or null (ErrorString() then tells why).
    void* Resolve(const char* symbol);

    template<typename F>
    F ResolveFunction(const char* symbol)
    {
        return reinterpret_cast<F>(Resolve(symbol));
    }

    QString FilePath() const { return m_filePath; }
    QString ErrorString() const { return m_errorString; }

private:
    void* m_pHandle = nullptr;
    QString m_filePath;
    QString m_errorString;
};

// The one object of a module: a library whose one exported C function ("const Interface* f()")
// hands out an object that lives as long as the process.
template<typename Interface>
struct SModuleObject
{
    const Interface* pObject = nullptr;
    // Why there is none: the loader's words, naming each file tried.
    QString error;
};

// Loads the module beside the code that holds the address (see LoadBeside) and asks its function
// for the object. The module stays in the process when the handle goes.
template<typename Interface>
SModuleObject<Interface> LoadModuleObject(const void* address, const QString& module, const char* function)
{
    using Function = const Interface* (*)();
    SModuleObject<Interface> result;
    CSharedLibrary library;
    if (library.LoadBeside(address, module)) {
        if (const Function make = library.ResolveFunction<Function>(function))
            result.pObject = make();
    }
    if (!result.pObject)
        result.error = library.ErrorString();
    return result;
}
}
