#pragma once

#include "IDyeInfo.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <memory>

// A fluorescent dye, known by its name, with optional details.
class CDye : public ILoaderErrorHandler, public ISerializedClass, public CKTracerSupport
{
public:
    CDye() = default;
    explicit CDye(const QString& name);
    CDye(const CDye& other);
    // Copies the name and the details; a source without details leaves the
    // target without details too.
    CDye& operator=(const CDye& other);
    ~CDye() override;

    // ISerializedClass
    const char* GetClassName() const override { return "Dye"; }
    bool Serialize(ISerializer* serializer) override;

    // ILoaderErrorHandler: every unreadable node is dropped.
    bool HandleNode(const char* name, const char* value) override;

    const char* GetTracerCategory() const override { return ""; }

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    // The details, or null.
    const IDyeInfo* GetDyeInfo() const { return m_pInfo.get(); }
    // Replaces the details by a copy of the given ones (none for null); ABI
    // details rename the dye to their Detector.
    void SetDyeInfo(const IDyeInfo* info);

    // The same dye, equal names (case-sensitive), or equal details when both have details.
    bool operator==(const CDye& other) const;
    bool operator!=(const CDye& other) const { return !(*this == other); }

private:
    QString m_strName;
    std::unique_ptr<IDyeInfo> m_pInfo;
};
