/*
 * Holds and serializes the data of a single mix. Serialize handles the version first and then the
 * values under fixed names; the volume is the one item whose form depends on build and direction.
 * The version is also the one registered item, so constructors create its entry, and copying and
 * assigning carry the entry's state over along with the values.
 */
#include "CBioMixData.h"

#include "VolumeItems.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/serialize/CSerializeOptionalVersionItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/KFileTrace.h"

// CBioMixData has no CKTracerSupport base, so WriteRoundedInt gets the file's tracer, under the
// same category that the other parameter classes return.
KLOG_FILE_CATEGORY("Batch.AbstractCommand")

namespace SCRIPTMODEL_NS
{
CBioMixData::CBioMixData()
{
    RegisterItems();
}

CBioMixData::CBioMixData(const CBioMixData& other)
    : ISerializedClass(other)
    , m_volMixVolume(other.m_volMixVolume)
    , m_nMaxMixVolumePart(other.m_nMaxMixVolumePart)
    , m_nMixCycles(other.m_nMixCycles)
    , m_nMixPosition(other.m_nMixPosition)
    , m_bMixTracking(other.m_bMixTracking)
    , m_nVersion(other.m_nVersion)
{
    // The order matters: the entry must exist before it can take a state. FindItem's result is
    // used without a null check, which relies on RegisterItems adding Version in both builds.
    // SaveValue runs last, with the copied m_nVersion and the state in place.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
    FindItem(QStringLiteral("Version"))->SaveValue();
}

CBioMixData& CBioMixData::operator=(const CBioMixData& other)
{
    if (this == &other)
        return *this;
    m_volMixVolume = other.m_volMixVolume;
    m_nMaxMixVolumePart = other.m_nMaxMixVolumePart;
    m_nMixCycles = other.m_nMixCycles;
    m_nMixPosition = other.m_nMixPosition;
    m_bMixTracking = other.m_bMixTracking;
    m_nVersion = other.m_nVersion;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CBioMixData::~CBioMixData() = default;

void CBioMixData::RegisterItems()
{
    if constexpr (kEditorBuild)
        GetItemMetaDataList().Add(
            new CSerializeOptionalVersionItemMetaData(QStringLiteral("Version"), &m_nVersion, &GetItemMetaDataList()));
    else
        GetItemMetaDataList().Add(new CSerializeItemMetaData<int>(QStringLiteral("Version"), &m_nVersion));
}

bool CBioMixData::Serialize(ISerializer* serializer)
{
    bool result = true;
    serializer->SerializeInt("Version", &m_nVersion, this);
    if (serializer->IsLoading()) {
        ReadVolumeItem(serializer, "MixVolume", m_volMixVolume);
    } else if constexpr (kEditorBuild) {
        double volume = m_volMixVolume.GetValue();
        serializer->SerializeDouble("MixVolume", &volume);
    } else {
        result = WriteRoundedInt(serializer, "MixVolume", m_volMixVolume.GetValue(), KLOG_FILE_TRACER());
    }
    serializer->SerializeInt("MaxMixVolumePart", &m_nMaxMixVolumePart);
    serializer->SerializeInt("MixCycles", &m_nMixCycles);
    serializer->SerializeInt("MixPosition", &m_nMixPosition);
    serializer->SerializeBool("MixTracking", &m_bMixTracking);
    return result;
}

// Because of the tolerance, equality does not chain: volumes of 1.00, 1.08 and 1.16 match
// neighbour to neighbour, yet the first and the last differ by 0.16 and do not match.
bool CBioMixData::operator==(const CBioMixData& other) const
{
    return m_volMixVolume == other.m_volMixVolume && m_nMaxMixVolumePart == other.m_nMaxMixVolumePart
           && m_nMixCycles == other.m_nMixCycles && m_nMixPosition == other.m_nMixPosition
           && m_bMixTracking == other.m_bMixTracking && m_nVersion == other.m_nVersion;
}
} // namespace SCRIPTMODEL_NS
