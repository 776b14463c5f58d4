#include "CLoaderPlugIn.h"

#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include <QString>

namespace
{
const char* const kLoaderLibraryName = "kXMLloader.dll";
}

CLoaderPlugIn::~CLoaderPlugIn()
{
    if (m_pLoader && m_pfnDestroyXMLLoader)
        m_pfnDestroyXMLLoader(m_pLoader);
    m_pLoader = nullptr;
    // The library itself is freed by CDynDLL.
}

void CLoaderPlugIn::ForgetFunctions()
{
    m_pfnCreateXMLLoader = nullptr;
    m_pfnCreateSOAPLoader = nullptr;
    m_pfnDestroyXMLLoader = nullptr;
}

bool CLoaderPlugIn::Load()
{
    CMethodTrace trace(*this, "CLoaderPlugIn::Load");
    // A reader object of an earlier binding keeps the library it came from.
    if (m_pLoader)
        return trace.Result(true);

    ForgetFunctions();
    if (!LoadLibrary(kLoaderLibraryName)) {
        GetTracer().Error("Error: Cannot find XML Loader PlugIn");
        GetTracer().Debug("%s", CKTracer::Printable(GetErrorString()).constData());
        return trace.Result(false);
    }

    PFN_LoaderGetDLLVersion getVersion = nullptr;
    bool bound = GetFunction(&getVersion, "GetDLLVersion") && getVersion() == XML_LOADER_INTERFACE_VERSION;
    bound = bound && GetFunction(&m_pfnCreateXMLLoader, "CreateXMLLoader");
    bound = bound && GetFunction(&m_pfnCreateSOAPLoader, "CreateSOAPLoader");
    bound = bound && GetFunction(&m_pfnDestroyXMLLoader, "DestroyXMLLoader");
    if (!bound) {
        ForgetFunctions();
        GetTracer().Error("Error opening XML Loader PlugIn");
        return trace.Result(false);
    }
    return trace.Result(true);
}

bool CLoaderPlugIn::CreateLoader(bool validate)
{
    if (m_pLoader)
        return true;
    if (!Load())
        return false;
    m_pLoader = m_pfnCreateXMLLoader(validate);
    return m_pLoader != nullptr;
}

ILoader* CLoaderPlugIn::GetLoader()
{
    return m_pLoader ? this : nullptr;
}

bool CLoaderPlugIn::LoadWithFactory(QTextStream* stream, IObjectCreator* creator, const char* nsPrefix)
{
    if (!m_pLoader)
        return false;
    const bool result = m_pLoader->LoadWithFactory(stream, creator, nsPrefix);
    if (!result)
        GetTracer().Error("Error loading object with factory");
    return result;
}

bool CLoaderPlugIn::Load(QTextStream* stream, const char* rootName, ISerializedClass* object, IProcEvent& event,
                         const char* nsPrefix)
{
    return m_pLoader && m_pLoader->Load(stream, rootName, object, event, nsPrefix);
}

bool CLoaderPlugIn::Load(QTextStream* stream, const char* rootName, ISerializedClass* object, const char* nsPrefix)
{
    CProcEvent event;
    return Load(stream, rootName, object, event, nsPrefix);
}

bool CLoaderPlugIn::ReadVerified(QTextStream* stream, QString* text)
{
    return m_pLoader && m_pLoader->ReadVerified(stream, text);
}

ISerializedDecorator* CLoaderPlugIn::SetDecorator(ISerializedDecorator* decorator)
{
    return m_pLoader ? m_pLoader->SetDecorator(decorator) : nullptr;
}

void CLoaderPlugIn::SetSignatureTool(ISignatureTool* tool)
{
    if (m_pLoader)
        m_pLoader->SetSignatureTool(tool);
}

void CLoaderPlugIn::SetSchema(const QString& schemaPath)
{
    if (m_pLoader)
        m_pLoader->SetSchema(schemaPath);
}
