/*
 * Reads one labware file and remembers which kind of definition it contained. Serialize tries each
 * possible element in turn and sets a rack or container kind for the one it finds; GetKind,
 * GetRackType and GetContainerType then answer from those two values. The returned pointers refer
 * to members of this object, so they must not outlive it.
 */
#include "CLabwareType.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"
#include "platform/klog/CKTracer.h"

bool CLabwareType::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return false;
    serializer->SetErrorHandler(CatalogErrorHandler());
    // Read before the definitions because TraceDefinition prints this version.
    serializer->SerializeInt("LabwareVersion", &m_iLabwareVersion);
    serializer->SerializeObject("Header", &m_header);
    if (serializer->SerializeObject("RectangularRackType", &m_rectangularRackType)) {
        m_eRackKind = eRackKindRectangular;
        TraceDefinition(m_rectangularRackType.GetIdentification());
    }
    if (serializer->SerializeObject("HeterogenousRackType", &m_heterogenousRackType)) {
        m_eRackKind = eRackKindHeterogenous;
        TraceDefinition(m_heterogenousRackType.GetIdentification());
    }
    if (serializer->SerializeObject("LiquidContainerType", &m_liquidContainerType)) {
        m_eContainerKind = eContainerKindLiquid;
        TraceDefinition(m_liquidContainerType.GetIdentification());
    }
    if (serializer->SerializeObject("TipContainerType", &m_tipContainerType)) {
        m_eContainerKind = eContainerKindTip;
        TraceDefinition(m_tipContainerType.GetIdentification());
    }
    // No kind is recorded for a tube insert; GetKind infers it from the absence of a rack and a
    // container.
    serializer->SerializeObject("TubeInsertType", &m_tubeInsertType);
    serializer->SerializeObject("Footer", &m_footer);
    return true;
}

void CLabwareType::TraceDefinition(const QString& identification) const
{
    // The text returned by Printable is a temporary that lives until the end of this statement,
    // long enough for the trace call to use its characters.
    GetTracer().Debug("Loading LabwareType-file for type '%s'; file version is %i.",
                      CKTracer::Printable(identification).constData(), m_iLabwareVersion);
}

ELabwareKind CLabwareType::GetKind() const
{
    // Racks are tested first, so a rack kind takes precedence over a container kind.
    if (m_eRackKind == eRackKindRectangular || m_eRackKind == eRackKindHeterogenous)
        return eLabwareKindRack;
    if (m_eContainerKind == eContainerKindLiquid || m_eContainerKind == eContainerKindTip)
        return eLabwareKindContainer;
    // Also the answer for an object that has not been read yet, since both kinds start as none.
    return eLabwareKindTubeInsert;
}

const CRackType* CLabwareType::GetRackType() const
{
    switch (m_eRackKind) {
    case eRackKindRectangular: return &m_rectangularRackType;
    case eRackKindHeterogenous: return &m_heterogenousRackType;
    default: return nullptr;
    }
}

const CContainerType* CLabwareType::GetContainerType() const
{
    switch (m_eContainerKind) {
    case eContainerKindLiquid: return &m_liquidContainerType;
    case eContainerKindTip: return &m_tipContainerType;
    default: return nullptr;
    }
}
