#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

// What the five classes of the transfer configuration share: persisted objects without
// signature or reading hooks, list factories that hold no list, and the report of elements
// that no item takes (traced and skipped, the reading goes on) or that are list entries whose
// class cannot be told (an error of the reading).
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

    // ILoaderErrorHandler: traces "Could not load node '%s', value '%s'" and accepts the node,
    // unless it is an entry that LoadElement refused: the reading then fails.
    bool HandleNode(const char* name, const char* value) override;
    // Whether the reading of this object failed for such an entry.
    bool EntryRefused() const { return m_readingFailed; }

protected:
    // For LoadElement: refuses a list entry whose class cannot be told (not an object, or no
    // class), which makes the reading fail; traced, answers false.
    bool RefuseEntry();

    CTransferConfigurationObject() = default;
    CTransferConfigurationObject(const CTransferConfigurationObject& other) = default;
    CTransferConfigurationObject& operator=(const CTransferConfigurationObject& other) = default;

private:
    // Set by RefuseEntry until the loader reports the node.
    bool m_entryRefused = false;
    bool m_readingFailed = false;
};
