#pragma once

#include "editor/model/normalization/CVolumeRangeProperties.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>

// The volume ranges of one diluent transfer, one VolumeRangeProperties element
// per range, in document order (nothing sorts them or checks their volumes).
// An entry that cannot be read fails the list, and with it the definition.
class CVolumeRangePropertyList : public ISerializedClass,
                                 public CKTracerSupport,
                                 public ILoaderErrorHandler,
                                 public ISerializerFactory
{
public:
    static constexpr const char* kEntryName = "VolumeRangeProperties";

    CVolumeRangePropertyList() = default;
    CVolumeRangePropertyList(const CVolumeRangePropertyList& other) = default;
    CVolumeRangePropertyList& operator=(const CVolumeRangePropertyList& other) = default;
    ~CVolumeRangePropertyList() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "VolumeRangePropertyList"; }
    bool Serialize(ISerializer* serializer) override;
    // CKTracerSupport
    const char* GetTracerCategory() const override { return "NormalizationDefinition"; }
    // ILoaderErrorHandler: traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;
    // ISerializerFactory
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const QList<CVolumeRangeProperties>& GetEntries() const { return m_entries; }
    QList<CVolumeRangeProperties>& GetEntries() { return m_entries; }
    void Append(const CVolumeRangeProperties& entry) { m_entries.append(entry); }

private:
    QList<CVolumeRangeProperties> m_entries;
};
