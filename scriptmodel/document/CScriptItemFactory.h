#pragma once

#include "IScriptItemFactory.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "platform/klog/CKTracerSupport.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// Tries its builders in registration order until one answers a command for the
// current node, and wraps that command in a list entry.
class CScriptItemFactory : public IScriptItemFactory, public IScriptItemBuilder, public CKTracerSupport
{
public:
    CScriptItemFactory() = default;
    CScriptItemFactory(const CScriptItemFactory& other) = default;
    CScriptItemFactory& operator=(const CScriptItemFactory& other) = default;
    ~CScriptItemFactory() override = default;

    IScriptItem* CreateItem(ISerializer* serializer) override;
    void AddBuilder(FScriptItemBuilder builder) override;
    // A new entry that owns the command; null (traced, the command deleted) when
    // the command is no data item.
    virtual IScriptItem* WrapCommand(IScriptItem* command);

    const char* GetTracerCategory() const override { return "BioScript"; }

    // The factory of the lists made without one, with every builder of this build.
    static CScriptItemFactory& ProcessFactory();

private:
    std::vector<FScriptItemBuilder> m_builders; // in registration order
};

// Registers the builders of every command class of this build, in the order of
// the protocol model.
void RegisterScriptItemBuilders(IScriptItemBuilder& builder);
} // namespace SCRIPTMODEL_NS
