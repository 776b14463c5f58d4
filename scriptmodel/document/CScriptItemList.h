#pragma once

#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/commands/IScriptItem.h"

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <memory>
#include <vector>

namespace SCRIPTMODEL_NS
{
class CScriptItem;
class IScriptItemFactory;

// The body of a protocol: its commands in execution order, one child element
// per command, named by the command. The list does not know the command
// classes: its item factory (the document's) creates them by element name.
class CScriptItemList : public ISerializedClass, public ISerializerFactory, public CKTracerSupport
{
public:
    // A list without a factory of its own reads through the process's factory.
    CScriptItemList();
    explicit CScriptItemList(IScriptItemFactory* factory);
    // Copies: the entries are cloned; the copy uses the other's factory or the one given.
    CScriptItemList(const CScriptItemList& other);
    CScriptItemList(const CScriptItemList& other, IScriptItemFactory* factory);
    // Replaces the entries by clones of the other's; a list assigned to itself
    // keeps its entries. The factory stays.
    CScriptItemList& operator=(const CScriptItemList& other);
    ~CScriptItemList() override;

    const char* GetClassName() const override { return "ScriptItemList"; }
    // Every child node goes to the factory; writing writes each command under
    // its own element name.
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    // Takes ownership of the entry; an empty entry is refused (traced, false).
    bool Add(IScriptItem* entry);
    // Deletes every entry.
    void Clear();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at the position (a CScriptItem), or null outside the list.
    CScriptItem* GetEntry(int position) const;
    const std::vector<std::unique_ptr<IScriptItem>>& GetEntries() const { return m_entries; }

    // Sample transfers added with capacitive monitoring, and those with pressure
    // monitoring whose liquid group detects clots.
    int GetCLLDMonitoredTransferCount() const { return m_nCLLDMonitoredTransfers; }
    int GetPMonitoredTransferCount() const { return m_nPMonitoredTransfers; }

    // The same number of entries and, for every command class, as many commands
    // of it in both lists; parameter values are not compared.
    bool operator==(const CScriptItemList& other) const;
    bool operator!=(const CScriptItemList& other) const { return !(*this == other); }

private:
    void AppendClonesOf(const CScriptItemList& other);
    void CountTransfer(const IScriptItem* entry);

    IScriptItemFactory* m_pFactory; // not owned
    std::vector<std::unique_ptr<IScriptItem>> m_entries;
    int m_nCLLDMonitoredTransfers = 0;
    int m_nPMonitoredTransfers = 0;
};
} // namespace SCRIPTMODEL_NS
