#pragma once

#include "CTransfer.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedEventClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// The explicit transfers of the editor's pipetting parameters, in document
// order. Reading a "TransferList" element replaces the transfers it held.
class CTransferList : public ISerializedClass, public ISerializedEventClass, public CKTracerSupport
{
public:
    CTransferList();
    CTransferList(const CTransferList& other);
    CTransferList& operator=(const CTransferList& other);
    ~CTransferList() override;

    const char* GetClassName() const override { return "TransferList"; }
    // One Transfer element per transfer.
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override { return this; }
    bool OnBeginReading() override;
    bool OnEndReading() override { return true; }
    const char* GetTracerCategory() const override { return "Batch.TransferList"; }

    void Clear() { m_transfers.clear(); }
    // The same number of transfers, each equal to the one at its position.
    bool operator==(const CTransferList& other) const { return m_transfers == other.m_transfers; }
    bool operator!=(const CTransferList& other) const { return !(*this == other); }

    std::vector<CTransfer> m_transfers;
};
} // namespace SCRIPTMODEL_NS
