/*
 * Keeps transfers in order and stores each as a Transfer element. OnBeginReading has to run before
 * loading, because each loading call of Serialize adds at most one entry to those already there.
 */
#include "CTransferList.h"

#include "scriptmodel/BlankText.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
CTransferList::CTransferList() = default;

CTransferList::CTransferList(const CTransferList& other) = default;

CTransferList& CTransferList::operator=(const CTransferList& other)
{
    if (this != &other)
        m_transfers = other.m_transfers;
    return *this;
}

CTransferList::~CTransferList() = default;

bool CTransferList::OnBeginReading()
{
    Clear();
    return true;
}

bool CTransferList::Serialize(ISerializer* serializer)
{
    if (serializer->IsLoading()) {
        ClaimBlankText(serializer);
        // A new object for each call keeps the destinations of one transfer from piling up in the
        // next.
        CTransfer transfer;
        if (serializer->SerializeObject("Transfer", &transfer))
            m_transfers.push_back(transfer);
        return true;
    }
    for (CTransfer& transfer : m_transfers)
        serializer->SerializeObject("Transfer", &transfer);
    return true;
}
} // namespace SCRIPTMODEL_NS
