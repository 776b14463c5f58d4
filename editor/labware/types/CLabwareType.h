#pragma once

#include "CHeterogenousRackType.h"
#include "CLiquidContainerType.h"
#include "CRectangularRackType.h"
#include "CTipContainerType.h"
#include "CTubeInsertType.h"
#include "LabwareEnums.h"
#include "LabwareFileRecords.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

// One labware type file (root "LabwareType", signed): its version, header,
// exactly one typed definition and the modification history. Read only;
// writing is refused.
class CLabwareType : public CKTracerSupport, public ISerializedClass
{
public:
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }
    const char* GetClassName() const override { return "LabwareType"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }

    // A file with neither a rack nor a container type is a tube insert type.
    ELabwareKind GetKind() const;
    // The rectangular or heterogeneous rack type read, or null.
    const CRackType* GetRackType() const;
    // The liquid or tip container type read, or null.
    const CContainerType* GetContainerType() const;
    const CTubeInsertType& GetTubeInsertType() const { return m_tubeInsertType; }

    int GetLabwareVersion() const { return m_iLabwareVersion; }
    const CLabwareHeader& GetHeader() const { return m_header; }
    const CLabwareFooter& GetFooter() const { return m_footer; }

private:
    enum ERackKind : std::int32_t
    {
        eRackKindNone = 0,
        eRackKindRectangular = 1,
        eRackKindHeterogenous = 2
    };
    enum EContainerKind : std::int32_t
    {
        eContainerKindNone = 0,
        eContainerKindLiquid = 1,
        eContainerKindTip = 2
    };

    void TraceDefinition(const QString& identification) const;

    int m_iLabwareVersion = 0;
    CLabwareHeader m_header;
    CRectangularRackType m_rectangularRackType;
    CHeterogenousRackType m_heterogenousRackType;
    CLiquidContainerType m_liquidContainerType;
    CTipContainerType m_tipContainerType;
    CTubeInsertType m_tubeInsertType;
    CLabwareFooter m_footer;
    std::int32_t m_eRackKind = eRackKindNone;
    std::int32_t m_eContainerKind = eContainerKindNone;
};
