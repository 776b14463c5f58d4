#pragma once

// The C exports of the storage library kXMLstorage, as its binder looks them up.

class ISerializedClass;
class IStorageInterface;

// Interface version every binder requires from GetDLLVersion.
constexpr int XML_STORAGE_INTERFACE_VERSION = 1001;

extern "C" {
typedef int (*PFN_StorageGetDLLVersion)();
typedef IStorageInterface* (*PFN_CreateXMLStorage)(bool skipEmptyStrings);
typedef IStorageInterface* (*PFN_CreateSOAPStorage)(bool skipEmptyStrings, const char* headerName,
                                                    ISerializedClass* header);
typedef IStorageInterface* (*PFN_CreateXSLTStorage)(const char* stylesheetPath, bool skipEmptyStrings);
typedef IStorageInterface* (*PFN_CreatePlainTextStorage)(bool skipEmptyStrings);
typedef void (*PFN_DestroyStorage)(IStorageInterface* storage);
}
