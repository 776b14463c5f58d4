/*
 * Holds one owned command per list entry and copies the entry deeply.
 */
#include "CScriptItem.h"

#include "CDataItem.h"

#include <new>

namespace SCRIPTMODEL_NS
{
CScriptItem::CScriptItem() = default;

CScriptItem::~CScriptItem() = default;

IScriptItem* CScriptItem::Clone() const
{
    auto* entry = new (std::nothrow) CScriptItem;
    if (!entry)
        return nullptr;
    if (m_pCommand) {
        auto* command = dynamic_cast<CDataItem*>(m_pCommand->Clone());
        // Without a command copy the new entry is discarded, so the caller gets a complete copy or
        // null, never half of one.
        if (!command) {
            delete entry;
            return nullptr;
        }
        entry->SetCommand(command);
    }
    entry->m_nNumber = m_nNumber;
    return entry;
}

void CScriptItem::SetCommand(CDataItem* command)
{
    m_pCommand.reset(command);
}
} // namespace SCRIPTMODEL_NS
