/*
 * Keeps the settings of a dilution and moves them between members and elements. A new object gives
 * its two pipetting members their contexts and registers three members as items; a copy registers
 * items of its own and then takes over the item states of its source, while assignment takes over
 * just the states. Serialize serves reading and writing with one sequence of calls and answers
 * true whatever the single elements return.
 */
#include "editor/model/assay/CDilutionParameters.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/serialize/CSerializeItemObjectMetaData.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

namespace contexts = SCRIPTMODEL_NS::contexts;

CDilutionParameters::CDilutionParameters()
{
    SetContexts();
    RegisterItems();
}

CDilutionParameters::CDilutionParameters(const CDilutionParameters& other)
    : CAssayRecord(other)
    , m_bIsOptional(other.m_bIsOptional)
    , m_bDistributeToAllOutputPlates(other.m_bDistributeToAllOutputPlates)
    , m_nExtraVolumeForDilutionBuffer(other.m_nExtraVolumeForDilutionBuffer)
    , m_strLabwareDilutedStandards(other.m_strLabwareDilutedStandards)
    , m_strLabwareDilutionBuffer(other.m_strLabwareDilutionBuffer)
    , m_strLabwareProvidedStandard(other.m_strLabwareProvidedStandard)
    , m_dMinDiluentTransferVolume(other.m_dMinDiluentTransferVolume)
    , m_dMinStandardTransferVolume(other.m_dMinStandardTransferVolume)
    , m_dMinStandardVolume(other.m_dMinStandardVolume)
    , m_strNameOfDilutionBuffer(other.m_strNameOfDilutionBuffer)
    , m_strNameOfStandardSeries(other.m_strNameOfStandardSeries)
    , m_bSkipMiniInventoryScan(other.m_bSkipMiniInventoryScan)
    , m_pipettingInfoDilutionBuffer(other.m_pipettingInfoDilutionBuffer)
    , m_pipettingInfoStandard(other.m_pipettingInfoStandard)
{
    // Items hold the addresses of members, so the copy must register its own before it can take
    // over the states of the other's items. A field added to the class has to be added to the
    // initializer list above and to the assignment operator as well.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CDilutionParameters& CDilutionParameters::operator=(const CDilutionParameters& other)
{
    if (this == &other)
        return *this;
    m_bIsOptional = other.m_bIsOptional;
    m_bDistributeToAllOutputPlates = other.m_bDistributeToAllOutputPlates;
    m_nExtraVolumeForDilutionBuffer = other.m_nExtraVolumeForDilutionBuffer;
    m_strLabwareDilutedStandards = other.m_strLabwareDilutedStandards;
    m_strLabwareDilutionBuffer = other.m_strLabwareDilutionBuffer;
    m_strLabwareProvidedStandard = other.m_strLabwareProvidedStandard;
    m_dMinDiluentTransferVolume = other.m_dMinDiluentTransferVolume;
    m_dMinStandardTransferVolume = other.m_dMinStandardTransferVolume;
    m_dMinStandardVolume = other.m_dMinStandardVolume;
    m_strNameOfDilutionBuffer = other.m_strNameOfDilutionBuffer;
    m_strNameOfStandardSeries = other.m_strNameOfStandardSeries;
    m_bSkipMiniInventoryScan = other.m_bSkipMiniInventoryScan;
    m_pipettingInfoDilutionBuffer = other.m_pipettingInfoDilutionBuffer;
    m_pipettingInfoStandard = other.m_pipettingInfoStandard;
    // Nothing is registered here: the items made at construction still point to the members of
    // this object, and only their states have to follow the newly assigned values.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CDilutionParameters::~CDilutionParameters() = default;

void CDilutionParameters::RegisterItems()
{
    // The three names registered here are the ones for which Serialize passes this as last
    // argument. Keep the names and the members of both places the same when one of them changes.
    CSerializeItemMetaDataList& items = GetItemMetaDataList();
    items.Add(new CSerializeItemMetaData<QString>(QStringLiteral("NameOfStandardSeries"), &m_strNameOfStandardSeries));
    items.Add(new CSerializeItemObjectMetaData<CPipettingInfo>(QStringLiteral("PipettingInfoDilutionBuffer"),
                                                               &m_pipettingInfoDilutionBuffer));
    items.Add(new CSerializeItemObjectMetaData<CPipettingInfo>(QStringLiteral("PipettingInfoStandard"),
                                                               &m_pipettingInfoStandard));
}

void CDilutionParameters::SetContexts()
{
    // The two members share a type but not a context: the buffer uses the one of the dilution
    // parameters, the standard one of its own.
    m_pipettingInfoDilutionBuffer.SetContext(contexts::kDilutionParameters);
    m_pipettingInfoStandard.SetContext(contexts::kPipettingInfoStandard);
}

bool CDilutionParameters::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // The pipetting members are public and can be replaced after construction, so their contexts
    // are set again before they are written.
    if (!serializer->IsLoading())
        SetContexts();
    serializer->SerializeBool("IsOptional", &m_bIsOptional);
    serializer->SerializeBool("DistributeToAllOutputPlates", &m_bDistributeToAllOutputPlates);
    serializer->SerializeInt("ExtraVolumeForDilutionBuffer", &m_nExtraVolumeForDilutionBuffer);
    serializer->SerializeString("LabwareDilutedStandards", &m_strLabwareDilutedStandards);
    serializer->SerializeString("LabwareDilutionBuffer", &m_strLabwareDilutionBuffer);
    serializer->SerializeString("LabwareProvidedStandard", &m_strLabwareProvidedStandard);
    // Reals reach their members only when their elements read.
    for (auto [name, member] : {std::pair{"MinDiluentTransferVolume", &m_dMinDiluentTransferVolume},
                                std::pair{"MinStandardTransferVolume", &m_dMinStandardTransferVolume},
                                std::pair{"MinStandardVolume", &m_dMinStandardVolume}}) {
        // Reading starts from 0.0 in a local and copies it only on success, so a member holding
        // 5.0 keeps 5.0 when its element does not read. Writing starts from the member itself.
        double value = serializer->IsLoading() ? 0.0 : *member;
        if (serializer->SerializeDouble(name, &value))
            *member = value;
    }
    serializer->SerializeString("NameOfDilutionBuffer", &m_strNameOfDilutionBuffer);
    // Passing this ties the element to the item registered under the same name; the other strings
    // of this record have no item and go without it.
    serializer->SerializeString("NameOfStandardSeries", &m_strNameOfStandardSeries, this);
    serializer->SerializeBool("SkipMiniInventoryScan", &m_bSkipMiniInventoryScan);
    serializer->SerializeObject("PipettingInfoDilutionBuffer", &m_pipettingInfoDilutionBuffer, this);
    serializer->SerializeObject("PipettingInfoStandard", &m_pipettingInfoStandard, this);
    return true;
}

QString CDilutionParameters::GetStandardName(int index) const
{
    // With the series name "Std", index 0 gives "Std-1" and index 4 gives "Std-5".
    return m_strNameOfStandardSeries + QLatin1Char('-') + QString::number(index + 1);
}

bool CDilutionParameters::operator==(const CDilutionParameters& other) const
{
    // Two records with the same series name but different volumes, labware or pipetting are equal,
    // so this comparison cannot tell whether a record was edited.
    return m_strNameOfStandardSeries == other.m_strNameOfStandardSeries;
}
