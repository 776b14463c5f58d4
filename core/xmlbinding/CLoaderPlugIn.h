#pragma once

#include "CDynDLL.h"
#include "ILoader.h"
#include "XMLLoaderExports.h"
#include "platform/klog/CKTracerSupport.h"

// Binds the loader library kXMLloader at run time, creates one reader object
// on first use and forwards the ILoader operations to it. The reader object
// is given back to the library before the library is freed.
class CLoaderPlugIn : public CDynDLL, public CKTracerSupport, public ILoader
{
public:
    CLoaderPlugIn() = default;
    ~CLoaderPlugIn() override;

    // Loads the library and binds its exports (version 1001 required).
    bool Load();
    // Creates the reader object once; true when one exists afterwards.
    bool CreateLoader(bool validate);
    // This binder as an ILoader once its reader object exists, else null.
    ILoader* GetLoader();

    // ILoader, forwarded to the reader object (false / null without one).
    bool LoadWithFactory(QTextStream* stream, IObjectCreator* creator, const char* nsPrefix = nullptr) override;
    bool Load(QTextStream* stream, const char* rootName, ISerializedClass* object, IProcEvent& event,
              const char* nsPrefix = nullptr) override;
    bool Load(QTextStream* stream, const char* rootName, ISerializedClass* object,
              const char* nsPrefix = nullptr) override;
    bool ReadVerified(QTextStream* stream, QString* text) override;
    ISerializedDecorator* SetDecorator(ISerializedDecorator* decorator) override;
    void SetSignatureTool(ISignatureTool* tool) override;
    void SetSchema(const QString& schemaPath) override;

    const char* GetTracerCategory() const override { return "LoaderPlugin"; }

private:
    void ForgetFunctions();

    PFN_CreateXMLLoader m_pfnCreateXMLLoader = nullptr;
    PFN_CreateSOAPLoader m_pfnCreateSOAPLoader = nullptr;
    PFN_DestroyXMLLoader m_pfnDestroyXMLLoader = nullptr;
    ILoader* m_pLoader = nullptr; // made and owned by the library
};
