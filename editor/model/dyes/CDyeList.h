#pragma once

#include "CDye.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>

// An ordered list of dyes, written as DyeListVersion (0) and one Dye element per dye.
// Its element name is given by its owner.
class CDyeList : public ILoaderErrorHandler, public ISerializerFactory, public ISerializedClass, public CKTracerSupport
{
public:
    CDyeList() = default;
    CDyeList(const CDyeList& other);
    CDyeList& operator=(const CDyeList& other);
    ~CDyeList() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "DyeList"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: a Dye element that cannot be read fails the list.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // ILoaderErrorHandler: fails a node named "DyeList" or "Dye", drops any other.
    bool HandleNode(const char* name, const char* value) override;

    const char* GetTracerCategory() const override { return "DyeList"; }

    int GetVersion() const { return m_nVersion; }
    // Some dye of the list is equal to it.
    bool Contains(const CDye& dye) const;
    // Appends a copy unless the list holds an equal dye (then false).
    bool AddDye(const CDye& dye);
    // Removes the first equal dye; false when there is none.
    bool RemoveDye(const CDye& dye);
    const QList<CDye>& GetDyes() const { return m_dyes; }
    void SetDyes(const QList<CDye>& dyes) { m_dyes = dyes; }
    bool IsEmpty() const { return m_dyes.isEmpty(); }

private:
    int m_nVersion = 0;
    QList<CDye> m_dyes;
};
