#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

// What the five classes of the transfer configuration share: persisted objects without
// signature or reading hooks, list factories that hold no list, and the report of elements
// that no item takes (traced and skipped, the reading goes on).
class CTransferConfigurationObject : public ISerializedClass,
                                     public ISerializerFactory,
                                     public CKTracerSupport,
                                     public ILoaderErrorHandler
{
public:
    ~CTransferConfigurationObject() override;

    // ISerializedClass
    ISerializedEventClass* GetEventHandler() override { return nullptr; }
    bool IsSigned() const override { return false; }

    // ISerializerFactory: nothing to read or write in a class without lists.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // ILoaderErrorHandler: traces "Could not load node '%s', value '%s'" and accepts the node.
    bool HandleNode(const char* name, const char* value) override;

protected:
    CTransferConfigurationObject() = default;
    CTransferConfigurationObject(const CTransferConfigurationObject& other) = default;
    CTransferConfigurationObject& operator=(const CTransferConfigurationObject& other) = default;
};
