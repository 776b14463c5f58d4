#pragma once

#include "CLiquidGroup.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// The liquid groups of a protocol (and of the editor's definitions).
class CLiquidGroupList : public ISerializedClass,
                         public ISerializerFactory,
                         public ILoaderErrorHandler,
                         public CKTracerSupport
{
public:
    static constexpr int kVersion = 2;
    static constexpr int kLowestVersion = 1;

    CLiquidGroupList();
    // Copies every member and the state of the version item.
    CLiquidGroupList(const CLiquidGroupList& other);
    // Replaces the groups and copies the state of the version item; the valid
    // flag stays (and the version too, in the calculator's build).
    CLiquidGroupList& operator=(const CLiquidGroupList& other);
    ~CLiquidGroupList() override;

    // ISerializedClass
    const char* GetClassName() const override { return "LiquidGroupList"; }
    // LiquidGroupListVersion (1 to 2), one LiquidGroup element per group.
    bool Serialize(ISerializer* serializer) override;
    // ISerializerFactory
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // ILoaderErrorHandler: refuses every node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    const char* GetTracerCategory() const override { return "BioScript"; }

#if SCRIPTMODEL_EDITOR_BUILD
    // The first group of exactly this name; null (traced) for an empty name or
    // when there is none.
    CLiquidGroup* FindLiquidGroup(const QString& name);
    void Clear()
    {
        m_liquidGroups.clear();
    }
#endif

    bool IsValid() const
    {
        return m_bValid;
    }

    int m_nLiquidGroupListVersion = kVersion;
    bool m_bValid = true;                     // cleared when a version is refused
    std::vector<CLiquidGroup> m_liquidGroups; // in document order

private:
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
