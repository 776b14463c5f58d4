#include "CStoragePlugIn.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include <QString>

namespace
{
const char* const kStorageLibraryName = "kXMLstorage.dll";
}

CStoragePlugIn::~CStoragePlugIn()
{
    if (m_pStorage && m_pfnDestroyStorage)
        m_pfnDestroyStorage(m_pStorage);
    m_pStorage = nullptr;
    // The library itself is freed by CDynDLL.
}

void CStoragePlugIn::ForgetFunctions()
{
    m_pfnCreateXMLStorage = nullptr;
    m_pfnCreateXSLTStorage = nullptr;
    m_pfnCreateSOAPStorage = nullptr;
    m_pfnCreatePlainTextStorage = nullptr;
    m_pfnDestroyStorage = nullptr;
}

bool CStoragePlugIn::Load()
{
    CMethodTrace trace(*this, "CStoragePlugIn::Load");
    // A writer of an earlier binding keeps the library it came from.
    if (m_pStorage)
        return trace.Result(true);

    ForgetFunctions();
    if (!LoadLibrary(kStorageLibraryName)) {
        GetTracer().Error("Error: Cannot find XML Storage PlugIn");
        GetTracer().Debug("%s", CKTracer::Printable(GetErrorString()).constData());
        return trace.Result(false);
    }

    PFN_StorageGetDLLVersion getVersion = nullptr;
    bool bound = GetFunction(&getVersion, "GetDLLVersion") && getVersion() == XML_STORAGE_INTERFACE_VERSION;
    bound = bound && GetFunction(&m_pfnCreateXMLStorage, "CreateXMLStorage");
    bound = bound && GetFunction(&m_pfnCreateXSLTStorage, "CreateXSLTStorage");
    bound = bound && GetFunction(&m_pfnCreateSOAPStorage, "CreateSOAPStorage");
    bound = bound && GetFunction(&m_pfnCreatePlainTextStorage, "CreatePlainTextStorage");
    bound = bound && GetFunction(&m_pfnDestroyStorage, "DestroyStorage");
    if (!bound) {
        ForgetFunctions();
        GetTracer().Error("Error opening Storage PlugIn");
        return trace.Result(false);
    }
    return trace.Result(true);
}

bool CStoragePlugIn::CreateWriter(bool skipEmptyStrings)
{
    if (m_pStorage)
        return false;
    if (!Load())
        return false;
    m_pStorage = m_pfnCreateXMLStorage(skipEmptyStrings);
    return m_pStorage != nullptr;
}
