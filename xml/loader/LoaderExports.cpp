// The C exports of kXMLloader: the only symbols the library shows.

#include "CSOAPLoader.h"
#include "CXMLLoader.h"
#include "core/xmlbinding/XMLLoaderExports.h"

#include <new>

#define KXMLLOADER_EXPORT __attribute__((visibility("default")))

extern "C" {

KXMLLOADER_EXPORT int GetDLLVersion()
{
    return XML_LOADER_INTERFACE_VERSION;
}

KXMLLOADER_EXPORT ILoader* CreateXMLLoader(bool validate)
{
    return new (std::nothrow) CXMLLoader(validate);
}

KXMLLOADER_EXPORT ILoader* CreateSOAPLoader(const char* headerName, ISerializedClass* header)
{
    return new (std::nothrow) CSOAPLoader(headerName, header);
}

KXMLLOADER_EXPORT void DestroyXMLLoader(ILoader* loader)
{
    delete loader;
}

KXMLLOADER_EXPORT void DestroySOAPLoader(ILoader* loader)
{
    DestroyXMLLoader(loader);
}
}

// The export types the binders use must match the functions above.
static_assert(std::is_same_v<decltype(&CreateXMLLoader), PFN_CreateXMLLoader>);
static_assert(std::is_same_v<decltype(&CreateSOAPLoader), PFN_CreateSOAPLoader>);
static_assert(std::is_same_v<decltype(&DestroyXMLLoader), PFN_DestroyXMLLoader>);
static_assert(std::is_same_v<decltype(&GetDLLVersion), PFN_LoaderGetDLLVersion>);
