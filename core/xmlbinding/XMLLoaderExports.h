#pragma once

// The C exports of the loader library kXMLloader, as its binder looks them up.

class ILoader;
class ISerializedClass;

// Interface version every binder requires from GetDLLVersion.
constexpr int XML_LOADER_INTERFACE_VERSION = 1001;

extern "C" {
typedef int (*PFN_LoaderGetDLLVersion)();
typedef ILoader* (*PFN_CreateXMLLoader)(bool validate);
typedef ILoader* (*PFN_CreateSOAPLoader)(const char* headerName, ISerializedClass* header);
typedef void (*PFN_DestroyXMLLoader)(ILoader* loader);
}
