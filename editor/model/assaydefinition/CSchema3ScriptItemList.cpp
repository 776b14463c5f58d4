/*
 * Keeps an ordered list of owned setup commands and moves it to and from a serializer. One table
 * of element names and factories yields the kinds, makes commands by name and supplies the
 * candidates tried while reading. On loading, Serialize passes the list itself as the factory for
 * each kind's name, and LoadElement appends the commands it reads; on saving, Serialize writes the
 * commands directly. Copies clone the commands, so no two lists share one.
 */
#include "editor/model/assaydefinition/CSchema3ScriptItemList.h"

#include "scriptmodel/commands/AssaySetupTransfers.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

#include <functional>

namespace CSchema3ScriptItemListKinds
{
using namespace SCRIPTMODEL_NS;
using Factory = std::function<std::unique_ptr<CDataItem>()>;

template<typename C>
std::pair<QString, Factory> Kind()
{
    return {QString::fromLatin1(C::kElementName), [] { return std::make_unique<C>(); }};
}

// Built once, on first use. The order matters, since LoadElement tries the kinds from front to
// back and takes the first that reads.
const std::vector<std::pair<QString, Factory>>& Table()
{
    static const std::vector<std::pair<QString, Factory>> table{
        Kind<CDataACTransferMMXReagent>(),     Kind<CDataACTransferMMX>(),
        Kind<CDataACTransferStdCtrl>(),        Kind<CDataACTransferDilEluateToAssay>(),
        Kind<CDataACTransferDiluentToAssay>(), Kind<CDataACTransferDiluentToNorm>(),
        Kind<CDataACTransferEluateToAssay>(),  Kind<CDataACTransferEluateToNorm>(),
    };
    return table;
}

// Null when the clone is no CDataItem; both copy operations leave such a command out, because the
// loops over the list dereference every pointer.
std::unique_ptr<CDataItem> CloneOf(const CDataItem& command)
{
    return std::unique_ptr<CDataItem>(dynamic_cast<CDataItem*>(command.Clone()));
}
} // namespace CSchema3ScriptItemListKinds

CSchema3ScriptItemList::CSchema3ScriptItemList(const CSchema3ScriptItemList& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , ILoaderErrorHandler(other)
    , m_nVersion(other.m_nVersion)
    , m_bioFBBegin(other.m_bioFBBegin)
{
    for (const auto& command : other.m_commands)
        if (auto copy = CSchema3ScriptItemListKinds::CloneOf(*command))
            m_commands.push_back(std::move(copy));
}

CSchema3ScriptItemList& CSchema3ScriptItemList::operator=(const CSchema3ScriptItemList& other)
{
    // Without this check, clear() would destroy the source's commands before they are cloned.
    if (this == &other)
        return *this;
    m_nVersion = other.m_nVersion;
    m_bioFBBegin.Assign(other.m_bioFBBegin);
    m_bioFBBegin.m_strName = other.m_bioFBBegin.m_strName;
    m_commands.clear();
    for (const auto& command : other.m_commands)
        if (auto copy = CSchema3ScriptItemListKinds::CloneOf(*command))
            m_commands.push_back(std::move(copy));
    return *this;
}

const QStringList& CSchema3ScriptItemList::Kinds()
{
    static const QStringList kinds = [] {
        QStringList names;
        for (const auto& kind : CSchema3ScriptItemListKinds::Table())
            names << kind.first;
        return names;
    }();
    return kinds;
}

std::unique_ptr<CSchema3ScriptItemList::Command> CSchema3ScriptItemList::CreateCommand(const QString& kind)
{
    for (const auto& entry : CSchema3ScriptItemListKinds::Table())
        if (entry.first == kind)
            return entry.second();
    return nullptr;
}

// The class name must equal one of the table's element names, as the command is written under it.
// The pointer is taken by value, so a refused command is destroyed by the end of the call.
bool CSchema3ScriptItemList::Append(std::unique_ptr<Command> command)
{
    if (!command || !Kinds().contains(QLatin1String(command->GetClassName())))
        return false;
    m_commands.push_back(std::move(command));
    return true;
}

bool CSchema3ScriptItemList::Serialize(ISerializer* serializer)
{
    serializer->SerializeInt("ScriptItemListVersion", &m_nVersion);
    serializer->SerializeObject("BioFBBegin", &m_bioFBBegin);
    if (serializer->IsLoading()) {
        for (const auto& kind : CSchema3ScriptItemListKinds::Table()) {
            const QByteArray name = kind.first.toLatin1();
            serializer->SerializeList(name.constData(), this);
        }
        return true;
    }
    // Written in list order: the order of execution survives a save.
    bool result = true;
    // The call stands left of &&, so the remaining commands are still written after a failure.
    for (const auto& command : m_commands)
        result = serializer->SerializeObject(command->GetClassName(), command.get()) && result;
    return result;
}

bool CSchema3ScriptItemList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    for (const auto& kind : CSchema3ScriptItemListKinds::Table()) {
        // Each try gets a fresh command, so that values from a failed try cannot end up in the
        // next one.
        std::unique_ptr<Command> command = kind.second();
        const QByteArray name = kind.first.toLatin1();
        if (serializer->SerializeObject(name.constData(), command.get())) {
            m_commands.push_back(std::move(command));
            return true;
        }
    }
    return false; // a command that cannot be read fails the list
}

bool CSchema3ScriptItemList::StoreElements(ISerializer* serializer, const char* name)
{
    const QString kind = QString::fromLatin1(name);
    // A name that is none of the kinds writes nothing and counts as success.
    if (!Kinds().contains(kind))
        return true;
    bool result = true;
    for (const auto& command : m_commands)
        if (kind == QLatin1String(command->GetClassName()))
            result = serializer->SerializeObject(name, command.get()) && result;
    return result;
}

bool CSchema3ScriptItemList::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
