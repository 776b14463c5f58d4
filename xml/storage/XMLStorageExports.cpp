// The C exports of kXMLstorage, looked up by name by the storage binder.

#include "core/xmlbinding/XMLStorageExports.h"
#include "CPlainTextStorage.h"
#include "CSOAPStorage.h"
#include "CXMLStorage.h"
#include "CXSLTStorage.h"

#include <new>

// Keeps the symbols visible to a lookup by name even when the library is built with hidden
// visibility.
#define XMLSTORAGE_EXPORT __attribute__((visibility("default")))

namespace
{
// Applies the setting common to the storages and converts to the interface. A null from a failed
// nothrow allocation passes through, so creators report lack of memory by returning null.
template<typename T>
IStorageInterface* Created(T* storage, bool skipEmptyStrings)
{
    if (storage)
        storage->SetSkipEmptyStrings(skipEmptyStrings);
    return storage;
}
}

extern "C" {

XMLSTORAGE_EXPORT int GetDLLVersion()
{
    return XML_STORAGE_INTERFACE_VERSION;
}

XMLSTORAGE_EXPORT IStorageInterface* CreateXMLStorage(bool skipEmptyStrings)
{
    return Created(new (std::nothrow) CXMLStorage(), skipEmptyStrings);
}

XMLSTORAGE_EXPORT IStorageInterface* CreateSOAPStorage(bool skipEmptyStrings, const char* headerName,
                                                       ISerializedClass* header)
{
    return Created(new (std::nothrow) CSOAPStorage(headerName, header), skipEmptyStrings);
}

XMLSTORAGE_EXPORT IStorageInterface* CreateXSLTStorage(const char* stylesheetPath, bool skipEmptyStrings)
{
    // The path isn't checked here; a missing style sheet shows only when a document is written.
    return Created(new (std::nothrow) CXSLTStorage(stylesheetPath), skipEmptyStrings);
}

XMLSTORAGE_EXPORT IStorageInterface* CreatePlainTextStorage(bool skipEmptyStrings)
{
    return Created(new (std::nothrow) CPlainTextStorage(), skipEmptyStrings);
}

// Releases storages in the library that allocated them with new. Null is allowed, and a storage
// must not be used or destroyed again afterwards.
XMLSTORAGE_EXPORT void DestroyStorage(IStorageInterface* storage)
{
    delete storage;
}

} // extern "C"
