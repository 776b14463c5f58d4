#pragma once

#include "CDynDLL.h"
#include "XMLStorageExports.h"
#include "platform/klog/CKTracerSupport.h"

class IStorageInterface;

// Binds the storage library kXMLstorage at run time and creates one XML
// writer with it. The writer is given back to the library before the library
// is freed.
class CStoragePlugIn : public CDynDLL, public CKTracerSupport
{
public:
    CStoragePlugIn() = default;
    ~CStoragePlugIn() override;

    // Loads the library and binds its exports (version 1001 required).
    bool Load();
    // Creates the XML writer; false when one exists already or none could be made.
    bool CreateWriter(bool skipEmptyStrings);
    // The created writer, or null.
    IStorageInterface* GetStorage() const { return m_pStorage; }

    const char* GetTracerCategory() const override { return "StoragePlugin"; }

private:
    void ForgetFunctions();

    IStorageInterface* m_pStorage = nullptr; // made by the library, given back to it
    PFN_CreateXMLStorage m_pfnCreateXMLStorage = nullptr;
    PFN_CreateXSLTStorage m_pfnCreateXSLTStorage = nullptr;
    PFN_CreateSOAPStorage m_pfnCreateSOAPStorage = nullptr;
    PFN_CreatePlainTextStorage m_pfnCreatePlainTextStorage = nullptr;
    PFN_DestroyStorage m_pfnDestroyStorage = nullptr;
};
