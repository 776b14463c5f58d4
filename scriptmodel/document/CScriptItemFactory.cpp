/*
 * Turns the serializer's current node into a list entry by asking the registered builders in turn
 * and wrapping the first command returned. Ownership of the command passes to WrapCommand, which
 * either hands it to the entry or deletes it.
 */
#include "CScriptItemFactory.h"

#include "scriptmodel/commands/CDataItem.h"
#include "scriptmodel/commands/CScriptItem.h"

#include "platform/klog/CKTracer.h"

#include <new>

namespace SCRIPTMODEL_NS
{
IScriptItem* CScriptItemFactory::CreateItem(ISerializer* serializer)
{
    // Order decides: if two builders could answer the same node, the one registered first wins.
    for (FScriptItemBuilder builder : m_builders) {
        if (IScriptItem* command = builder(serializer))
            return WrapCommand(command);
    }
    return nullptr;
}

void CScriptItemFactory::AddBuilder(FScriptItemBuilder builder)
{
    if (builder)
        m_builders.push_back(builder);
}

IScriptItem* CScriptItemFactory::WrapCommand(IScriptItem* command)
{
    auto* entry = new (std::nothrow) CScriptItem;
    if (!entry) {
        GetTracer().Error("Internal error: no script item generated");
        // The caller gets only null back and keeps no pointer, so the command is released here.
        delete command;
        return nullptr;
    }
    auto* dataItem = dynamic_cast<CDataItem*>(command);
    if (!dataItem) {
        GetTracer().Error("Internal error: did not find data item");
        delete entry;
        delete command;
        return nullptr;
    }
    entry->SetCommand(dataItem);
    return entry;
}

CScriptItemFactory& CScriptItemFactory::ProcessFactory()
{
    // Built once on first use and then shared, so a builder added later affects every list that
    // uses this factory.
    static CScriptItemFactory factory = [] {
        CScriptItemFactory made;
        RegisterScriptItemBuilders(made);
        return made;
    }();
    return factory;
}
} // namespace SCRIPTMODEL_NS
