#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include "editor/labware/address/CContainerAddr.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// One explicit transfer of the editor's pipetting parameters: from one source
// container to one or more destination containers, with a volume.
class CTransfer : public ISerializedClass, public CKTracerSupport
{
public:
    CTransfer();
    CTransfer(const CTransfer& other);
    CTransfer& operator=(const CTransfer& other);
    ~CTransfer() override;

    const char* GetClassName() const override { return "Transfer"; }
    // SourceContainerAddr, one DestinationContainerAddr per destination, and
    // Volume when it is greater than 0.
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // Transfers are told apart by the text of their source address only.
    bool operator==(const CTransfer& other) const;
    bool operator!=(const CTransfer& other) const { return !(*this == other); }

    CContainerAddr m_source;
    std::vector<CContainerAddr> m_destinations; // in document order
    double m_dVolume = 0.0;
};
} // namespace SCRIPTMODEL_NS
