/*
 * Keeps the commands of a protocol as an ordered list of owned entries, together with two counters
 * of monitored transfers. Loading asks the factory for an entry per node, and storing writes the
 * command inside each entry under its own class name. Loading and copying both go through Add,
 * which updates the counters, so they follow the entries as long as nothing bypasses it.
 */
#include "CScriptItemList.h"

#include "scriptmodel/BlankText.h"

#include "CScriptItemFactory.h"
#include "scriptmodel/commands/CDataItem.h"
#include "scriptmodel/commands/CScriptItem.h"

#if !SCRIPTMODEL_EDITOR_BUILD
#include "scriptmodel/commands/CDataACTransferSample.h"
#endif

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

#include <QByteArray>
#include <QHash>

namespace SCRIPTMODEL_NS
{
CScriptItemList::CScriptItemList() : m_pFactory(&CScriptItemFactory::ProcessFactory()) {}

CScriptItemList::CScriptItemList(IScriptItemFactory* factory)
    : m_pFactory(factory ? factory : &CScriptItemFactory::ProcessFactory())
{}

// The copy uses the same factory object as the source, which therefore has to outlive both lists.
CScriptItemList::CScriptItemList(const CScriptItemList& other) : CScriptItemList(other, other.m_pFactory) {}

CScriptItemList::CScriptItemList(const CScriptItemList& other, IScriptItemFactory* factory)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , m_pFactory(factory ? factory : &CScriptItemFactory::ProcessFactory())
{
    AppendClonesOf(other);
}

// Replaces the entries but keeps this list's own factory. Without the self-assignment check, Clear
// would destroy the entries about to be cloned.
CScriptItemList& CScriptItemList::operator=(const CScriptItemList& other)
{
    if (this == &other)
        return *this;
    Clear();
    AppendClonesOf(other);
    return *this;
}

CScriptItemList::~CScriptItemList() = default;

// Counters are worked out again from the clones rather than copied. An entry that cannot be cloned
// is traced and skipped, so the copy can be shorter than its source.
void CScriptItemList::AppendClonesOf(const CScriptItemList& other)
{
    m_entries.reserve(other.m_entries.size());
    for (const std::unique_ptr<IScriptItem>& entry : other.m_entries) {
        IScriptItem* clone = entry->Clone();
        if (!clone) {
            GetTracer().Error("Unable to add a script item to the script item list");
            continue;
        }
        Add(clone);
    }
}

bool CScriptItemList::Serialize(ISerializer* serializer)
{
    // Every other child is a command, whatever its name.
    if (ClaimBlankText(serializer))
        return true;
    serializer->SerializeList("", this);
    return true;
}

bool CScriptItemList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    // When no builder answers, CreateItem gives null, which Add traces and turns into false.
    return Add(m_pFactory->CreateItem(serializer));
}

bool CScriptItemList::StoreElements(ISerializer* serializer, const char* /*name*/)
{
    bool result = true;
    for (const std::unique_ptr<IScriptItem>& entry : m_entries) {
        auto* item = static_cast<CScriptItem*>(entry.get());
        CDataItem* command = item->GetCommand();
        // An entry without a command makes the result false, yet the entries after it are still
        // written.
        if (!command) {
            result = false;
            continue;
        }
        ISerializedClass* persisted = command;
        result = serializer->SerializeObject(persisted->GetClassName(), persisted) && result;
    }
    return result;
}

// Takes ownership of the entry on success. Null is refused here, which lets the loops over
// m_entries dereference without a check.
bool CScriptItemList::Add(IScriptItem* entry)
{
    if (!entry) {
        GetTracer().Error("Unable to add a script item to the script item list");
        return false;
    }
    CountTransfer(entry);
    m_entries.emplace_back(entry);
    return true;
}

void CScriptItemList::CountTransfer(const IScriptItem* entry)
{
#if !SCRIPTMODEL_EDITOR_BUILD
    const auto* item = dynamic_cast<const CScriptItem*>(entry);
    const auto* transfer = item ? dynamic_cast<const CDataACTransferSample*>(item->GetCommand()) : nullptr;
    if (!transfer)
        return;
    // This flag takes precedence: a transfer with both kinds of monitoring raises only this
    // counter, so none is counted twice.
    if (transfer->m_aspirateParameters.m_bCLLDMonitoring) {
        ++m_nCLLDMonitoredTransfers;
        return;
    }
    if (!transfer->m_aspirateParameters.m_bPMonitoring)
        return;
    // Pressure monitoring alone is not enough. The liquid class for one-to-one surface dispensing
    // must exist and have a clot detection value above 0.
    const CLiquidClass* liquidClass = transfer->m_liquidGroup.FindLiquidClass(ELiquidPipettingMode::OneToOne,
                                                                              ELiquidDispenseMode::Surface);
    if (liquidClass && liquidClass->GetClotDetectionP() > 0)
        ++m_nPMonitoredTransfers;
#else
    (void)entry;
#endif
}

void CScriptItemList::Clear()
{
    m_entries.clear();
    // The counters describe the entries, so they are reset together with them; otherwise an
    // assignment would add to the old counts.
    m_nCLLDMonitoredTransfers = 0;
    m_nPMonitoredTransfers = 0;
}

CScriptItem* CScriptItemList::GetEntry(int position) const
{
    // With three entries, positions 0 to 2 are valid; -1 and 3 give null.
    if (position < 0 || position >= GetCount())
        return nullptr;
    return dynamic_cast<CScriptItem*>(m_entries[static_cast<std::size_t>(position)].get());
}

// Two lists are equal when they hold the same number of commands of each type; order and
// parameters are ignored. For A, A, B against A, B, B the sizes match, but the balance ends at +1
// for A and -1 for B, so they differ.
bool CScriptItemList::operator==(const CScriptItemList& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    // Counts by command class: +1 for this list's commands, -1 for the other's.
    QHash<QByteArray, int> balance;
    const auto typeOf = [](const std::unique_ptr<IScriptItem>& entry) {
        const auto* item = dynamic_cast<const CScriptItem*>(entry.get());
        const CDataItem* command = item ? item->GetCommand() : nullptr;
        return QByteArray(command ? command->GetTypeName() : "");
    };
    // A key seen for the first time starts at 0, so types found in only one list also leave a
    // nonzero balance.
    for (const std::unique_ptr<IScriptItem>& entry : m_entries)
        ++balance[typeOf(entry)];
    for (const std::unique_ptr<IScriptItem>& entry : other.m_entries)
        --balance[typeOf(entry)];
    for (int count : std::as_const(balance))
        if (count != 0)
            return false;
    return true;
}
} // namespace SCRIPTMODEL_NS
