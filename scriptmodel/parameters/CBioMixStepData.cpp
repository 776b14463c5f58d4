/*
 * Copies, compares and serializes one mix step, which wraps a CBioMixData and adds an offset and a
 * volume. The nested mix looks after its own version and item states, so the code here deals with
 * the step's own members. In the editor's build the step has a version as well, registered and
 * serialized ahead of the rest; the calculator's build registers nothing here.
 */
#include "CBioMixStepData.h"

#include "VolumeItems.h"

#include "core/serialize/CSerializeOptionalVersionItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
CBioMixStepData::CBioMixStepData()
{
    RegisterItems();
}

CBioMixStepData::CBioMixStepData(const CBioMixStepData& other)
    : ISerializedClass(other)
    , CKTracerSupport(other)
#if SCRIPTMODEL_EDITOR_BUILD
    , m_nVersion(other.m_nVersion)
#endif
    , m_mixData(other.m_mixData)
    , m_nNonCentricDx(other.m_nNonCentricDx)
    , m_nNonCentricDy(other.m_nNonCentricDy)
    , m_volInterMixVolume(other.m_volInterMixVolume)
{
    // CBioMixingParameters keeps steps in a vector, which copies them when it grows, so a copy
    // must register an entry for its own m_nVersion and not keep one that points into the old
    // element.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CBioMixStepData& CBioMixStepData::operator=(const CBioMixStepData& other)
{
    if (this == &other)
        return *this;
#if SCRIPTMODEL_EDITOR_BUILD
    m_nVersion = other.m_nVersion;
#endif
    m_mixData = other.m_mixData;
    m_nNonCentricDx = other.m_nNonCentricDx;
    m_nNonCentricDy = other.m_nNonCentricDy;
    m_volInterMixVolume = other.m_volInterMixVolume;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CBioMixStepData::~CBioMixStepData() = default;

void CBioMixStepData::RegisterItems()
{
#if SCRIPTMODEL_EDITOR_BUILD
    GetItemMetaDataList().Add(
        new CSerializeOptionalVersionItemMetaData(QStringLiteral("Version"), &m_nVersion, &GetItemMetaDataList()));
#endif
}

bool CBioMixStepData::Serialize(ISerializer* serializer)
{
    bool result = true;
#if SCRIPTMODEL_EDITOR_BUILD
    serializer->SerializeInt("Version", &m_nVersion, this);
#endif
    serializer->SerializeObject("Mix", &m_mixData);
    serializer->SerializeInt("NonCentricDx", &m_nNonCentricDx);
    serializer->SerializeInt("NonCentricDy", &m_nNonCentricDy);
    if (serializer->IsLoading()) {
        ReadVolumeItem(serializer, "InterMixVolume", m_volInterMixVolume);
    } else if constexpr (kEditorBuild) {
        double volume = m_volInterMixVolume.GetValue();
        serializer->SerializeDouble("InterMixVolume", &volume);
    } else {
        // The return value reflects this rounded write alone; what the nested mix reports is not
        // passed on.
        result = WriteRoundedInt(serializer, "InterMixVolume", m_volInterMixVolume.GetValue(), GetTracer());
    }
    return result;
}

// The step's own version is left out, but the version inside the mix data counts, as CBioMixData
// compares it.
bool CBioMixStepData::operator==(const CBioMixStepData& other) const
{
    return m_mixData == other.m_mixData && m_nNonCentricDx == other.m_nNonCentricDx
           && m_nNonCentricDy == other.m_nNonCentricDy && m_volInterMixVolume == other.m_volInterMixVolume;
}
} // namespace SCRIPTMODEL_NS
