/*
 * Loads, stores and copies the standards together with their replicate default, pipetting and
 * optional dilution parameters. Serialize handles the version first, then the plain fields, then
 * the entries, which come back through LoadElement and StoreElements. A flag beside the dilution
 * parameters records whether they are present, and storing depends on it. Copies register their
 * own metadata item before they take over the item states.
 */
#include "editor/model/assay/CStandardList.h"

#include "core/serialize/CSerializeItemObjectMetaData.h"
#include "editor/model/assay/EntryLists.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

#include <algorithm>

CStandardList::CStandardList()
{
    m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kStandardList);
    RegisterItems();
}

CStandardList::CStandardList(const CStandardList& other)
    : CVersionedAssayRecord(other)
    , ISerializerFactory(other)
    , m_standards(other.m_standards)
    , m_nDefaultNumberOfReplicates(other.m_nDefaultNumberOfReplicates)
    , m_pipettingInfo(other.m_pipettingInfo)
    , m_bConcentrationChangeable(other.m_bConcentrationChangeable)
    , m_bDistributionSchemeChangeable(other.m_bDistributionSchemeChangeable)
    , m_nExtraVolume(other.m_nExtraVolume)
    , m_dilutionParameters(other.m_dilutionParameters)
    , m_bHasDilutionParameters(other.m_bHasDilutionParameters)
{
    // The version is a base class member, which the initializer list of this class cannot name, so
    // it is assigned in the body.
    m_nVersion = other.m_nVersion;
    // The item must point at the dilution parameters of this object, not at those of other, and
    // must exist before the states are assigned.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CStandardList& CStandardList::operator=(const CStandardList& other)
{
    if (this == &other)
        return *this;
    m_nVersion = other.m_nVersion;
    m_standards = other.m_standards;
    m_nDefaultNumberOfReplicates = other.m_nDefaultNumberOfReplicates;
    m_pipettingInfo = other.m_pipettingInfo;
    m_bConcentrationChangeable = other.m_bConcentrationChangeable;
    m_bDistributionSchemeChangeable = other.m_bDistributionSchemeChangeable;
    m_nExtraVolume = other.m_nExtraVolume;
    m_dilutionParameters = other.m_dilutionParameters;
    m_bHasDilutionParameters = other.m_bHasDilutionParameters;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CStandardList::~CStandardList() = default;

void CStandardList::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeItemObjectMetaData<CDilutionParameters>(
        QStringLiteral("DilutionParameters"), &m_dilutionParameters));
}

bool CStandardList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    // The outcome of the version step is held until the end, so the fields below are still
    // processed when it is false.
    const bool result = SerializeVersion(serializer, "StandardListVersion", "StandardList");
    if (!loading)
        m_pipettingInfo.SetContext(SCRIPTMODEL_NS::contexts::kStandardList);
    serializer->SerializeInt("DefaultNumberOfReplicates", &m_nDefaultNumberOfReplicates);
    serializer->SerializeBool("ConcentrationChangeable", &m_bConcentrationChangeable);
    serializer->SerializeBool("DistributionSchemeChangeable", &m_bDistributionSchemeChangeable);
    serializer->SerializeInt("ExtraVolume", &m_nExtraVolume);
    serializer->SerializeObject("PipettingInfo", &m_pipettingInfo);
    serializer->SerializeList("Standard", this);
    if (loading) {
        // The flag is raised only when the element was read. A fresh list loaded from a document
        // without DilutionParameters therefore stores none either.
        if (serializer->SerializeObject("DilutionParameters", &m_dilutionParameters, this))
            m_bHasDilutionParameters = true;
    } else if (m_bHasDilutionParameters) {
        serializer->SerializeObject("DilutionParameters", &m_dilutionParameters, this);
    }
    return result;
}

bool CStandardList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, "Standard", m_standards);
}

bool CStandardList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "Standard", m_standards);
}

bool CStandardList::FindStandard(const QString& name, CStandard& out) const
{
    const auto found = std::find_if(m_standards.cbegin(), m_standards.cend(),
                                    [&](const CStandard& standard) { return standard.m_strName == name; });
    // Without a match out keeps its former content, so the return value has to be checked before
    // out is used.
    if (found == m_standards.cend())
        return false;
    out = *found;
    return true;
}

void CStandardList::SetDilutionParameters(const CDilutionParameters& parameters)
{
    // Value and flag change together: even parameters equal to the defaults count as present and
    // are written.
    m_dilutionParameters = parameters;
    m_bHasDilutionParameters = true;
}

void CStandardList::RemoveDilutionParameters()
{
    // The reset keeps GetDilutionParameters from returning the removed values, since that getter
    // does not look at the flag.
    m_dilutionParameters = CDilutionParameters();
    m_bHasDilutionParameters = false;
}
