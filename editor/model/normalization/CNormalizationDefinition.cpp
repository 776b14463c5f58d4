/*
 * Serializes and copies a normalization definition. Each object registers metadata that points at
 * its own version field, so both constructors register before anything else in their bodies, and a
 * copy takes over only the item states. Serialize runs one fixed sequence for loading and storing;
 * only the eluate contexts and the history depend on the direction. Nodes that cannot be read go
 * to HandleNode instead of changing the result of Serialize.
 */
#include "editor/model/normalization/CNormalizationDefinition.h"

#include "core/serialize/CSerializeOptionalVersionItemMetaData.h"
#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

CNormalizationDefinition::CNormalizationDefinition()
{
    RegisterItems();
    SetEluateContexts();
}

CNormalizationDefinition::CNormalizationDefinition(const CNormalizationDefinition& other)
    : ISerializedClass(), CKTracerSupport(other), ILoaderErrorHandler(other)
{
    // The metadata is built afresh rather than copied, because its entry holds the address of a
    // member; an entry taken from the other object would point into that object. It has to stand
    // before the assignment, which ends by taking over the item states.
    RegisterItems();
    *this = other;
}

CNormalizationDefinition& CNormalizationDefinition::operator=(const CNormalizationDefinition& other)
{
    if (this == &other)
        return *this;
    m_nVersion = other.m_nVersion;
    m_header = other.m_header;
    m_liquidGroups = other.m_liquidGroups;
    m_coolingList = other.m_coolingList;
    m_dMinEluateTransferVolume = other.m_dMinEluateTransferVolume;
    m_dMinDiluentTransferVolume = other.m_dMinDiluentTransferVolume;
    m_dMinNormalizationVolume = other.m_dMinNormalizationVolume;
    m_nExtraVolumeForNormalizationPosition = other.m_nExtraVolumeForNormalizationPosition;
    m_nExtraVolumeForDilutionBuffer = other.m_nExtraVolumeForDilutionBuffer;
    m_strDilutionBufferName = other.m_strDilutionBufferName;
    m_strConcentrationUnit = other.m_strConcentrationUnit;
    m_diluentToNormTransfer = other.m_diluentToNormTransfer;
    m_diluentToAssayTransfer = other.m_diluentToAssayTransfer;
    m_eluateTransfer = other.m_eluateTransfer;
    m_dilEluateTransfer = other.m_dilEluateTransfer;
    m_labware = other.m_labware;
    m_history = other.m_history;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

void CNormalizationDefinition::RegisterItems()
{
    // The entry receives the addresses of m_nVersion and of the list that holds it, so it must not
    // be used beyond the life of this object.
    GetItemMetaDataList().Add(new CSerializeOptionalVersionItemMetaData(
        QStringLiteral("NormalizationDefinitionVersion"), &m_nVersion, &GetItemMetaDataList()));
}

void CNormalizationDefinition::SetEluateContexts()
{
    m_eluateTransfer.SetContext(SCRIPTMODEL_NS::contexts::kEluateTransfer);
    m_dilEluateTransfer.SetContext(SCRIPTMODEL_NS::contexts::kEluateTransfer);
}

bool CNormalizationDefinition::Serialize(ISerializer* serializer)
{
    // Set first, so that a node the calls below cannot read reaches this object's HandleNode.
    serializer->SetErrorHandler(this);
    // Every version is read; the value only records what the file holds.
    serializer->SerializeInt("NormalizationDefinitionVersion", &m_nVersion, this);
    serializer->SerializeObject("Header", &m_header);
    serializer->SerializeObject("LiquidGroupList", &m_liquidGroups);
    serializer->SerializeObject("CoolingList", &m_coolingList);
    serializer->SerializeDouble("MinEluateTransferVolume", &m_dMinEluateTransferVolume);
    serializer->SerializeDouble("MinDiluentTransferVolume", &m_dMinDiluentTransferVolume);
    serializer->SerializeDouble("MinNormalizationVolume", &m_dMinNormalizationVolume);
    // Both transfers can be replaced through their non-const getters, so the contexts are set
    // again before the two are written below.
    if (!serializer->IsLoading())
        SetEluateContexts();
    serializer->SerializeInt("ExtraVolumeForNormalizationPosition", &m_nExtraVolumeForNormalizationPosition);
    serializer->SerializeInt("ExtraVolumeForDilutionBuffer", &m_nExtraVolumeForDilutionBuffer);
    serializer->SerializeString("DilutionBufferName", &m_strDilutionBufferName);
    serializer->SerializeString("ConcentrationUnit", &m_strConcentrationUnit);
    serializer->SerializeObject("DiluentToNormTransferPipettingInfo", &m_diluentToNormTransfer);
    serializer->SerializeObject("DiluentToAssayTransferPipettingInfo", &m_diluentToAssayTransfer);
    serializer->SerializeObject("EluateTransferPipettingInfo", &m_eluateTransfer);
    serializer->SerializeObject("DilEluateTransferPipettingInfo", &m_dilEluateTransfer);
    serializer->SerializeObject("LabwareList", &m_labware);

    if (serializer->IsLoading()) {
        CHistoryItem item;
        if (serializer->SerializeObject("HistoryItem", &item))
            m_history.append(item);
    } else {
        for (CHistoryItem& item : m_history)
            serializer->SerializeObject("HistoryItem", &item);
    }
    return true;
}

bool CNormalizationDefinition::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
