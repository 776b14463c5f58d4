/*
 * Reads and writes the settings of one dispense as named items and lets the command context choose
 * what is written. ItemsToWrite turns the context into a bit mask, and Serialize goes through the
 * items in a fixed order and handles those whose bit is set; when loading, the context plays no
 * part. Enumerations take a detour: Serialize hands this object to SerializeList, and LoadElement
 * and StoreElements translate between value and text. The context therefore has to be set before
 * writing.
 */
#include "CBioDispenseParameters.h"

#include "CommandContexts.h"
#include "EnumItems.h"
#include "VolumeItems.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

namespace
{
// The items in reading order; the loss volume and the side steps exist in the
// editor's build only.
enum class EDispenseItem : unsigned int
{
    DispenseMode,
    DispenseCLLDSensitivity,
    DispenseHeight,
    DispenseTracking,
    DispenseTrackEnd,
    DVCMode,
    ExpectedVolume,
    UpperVolume,
    LowerVolume,
    RemainVolume,
    LossVolumePerDispense,
    NonCentricDx,
    NonCentricDy,
    SideStepX,
    SideStepY,
    PostMix,
    PostMixData,
    CLLDRecording,
    Count
};

// The enumerator's number is the bit position, so DispenseMode (0) gives 1 and RemainVolume (9)
// gives 0x200. Inserting an item shifts the bits behind it, which does no harm because the masks
// are built from the names and not written out.
constexpr unsigned int DispenseBit(EDispenseItem item)
{
    return 1u << static_cast<unsigned int>(item);
}

constexpr unsigned int kEditorOnlyDispenseItems = DispenseBit(EDispenseItem::LossVolumePerDispense)
                                                  | DispenseBit(EDispenseItem::SideStepX)
                                                  | DispenseBit(EDispenseItem::SideStepY);
// Count is 18, so shift and subtraction set bits 0 to 17: 0x3FFFF. The calculator's build clears
// bits 10, 13 and 14 (0x6400) and keeps 0x39BFF, which is 15 items. Count has to stay below the
// width of unsigned int, since a shift by the full width is undefined.
constexpr unsigned int kAllDispenseItems = ((1u << static_cast<unsigned int>(EDispenseItem::Count)) - 1u)
                                           & (kEditorBuild ? ~0u : ~kEditorOnlyDispenseItems);
} // namespace

// Without a context the editor's build writes its full set of items. The pointer is kept without
// copying the text, so the string behind it must outlive the object.
CBioDispenseParameters::CBioDispenseParameters() : m_pszContext(kEditorBuild ? nullptr : contexts::kUndefined)
{
    RegisterItems();
}

CBioDispenseParameters::CBioDispenseParameters(const CBioDispenseParameters& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , SDispenseValues(other)
    , m_pszContext(other.m_pszContext)
{
    // The entries point at members of the object that registers them, so the copy needs entries
    // for its own members. Their states are not taken from other here, unlike in the assignment.
    RegisterItems();
}

CBioDispenseParameters& CBioDispenseParameters::operator=(const CBioDispenseParameters& other)
{
    if (this == &other)
        return *this;
    SDispenseValues::operator=(other);
    if constexpr (!kEditorBuild)
        m_pszContext = other.m_pszContext;
    // The entries stay in place because they already point at this object's members; just their
    // states are replaced.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CBioDispenseParameters::~CBioDispenseParameters() = default;

void CBioDispenseParameters::RegisterItems()
{
    CSerializeItemMetaDataList& items = GetItemMetaDataList();
    // Items registered here are the ones Serialize passes with this object as owner. Keep the
    // names in both places in step.
    items.Add(new CSerializeItemMetaData<bool>(QStringLiteral("CLLDRecording"), &m_bCLLDRecording));
#if SCRIPTMODEL_EDITOR_BUILD
    // These members do not exist in the calculator's build, so the preprocessor has to remove the
    // lines: outside a template, the discarded branch of an if constexpr must still compile.
    items.Add(new CSerializeItemMetaData<int>(QStringLiteral("SideStepX"), &m_nSideStepX));
    items.Add(new CSerializeItemMetaData<int>(QStringLiteral("SideStepY"), &m_nSideStepY));
    items.Add(new CSerializeItemMetaData<double>(QStringLiteral("LossVolumePerDispense"), &m_dLossVolumePerDispense));
    items.Add(new CSerializeItemMetaData<CVolume>(QStringLiteral("RemainVolume"), &m_volRemainVolume));
#endif
}

// Starts from the build's full mask and takes bits away, so a new item is written wherever
// withoutRemain is used unless it is removed there. The calculator's build gets 14 items for
// kTransferSample, 12 for kTransferEluate and one for kLiquidToWaste.
unsigned int CBioDispenseParameters::ItemsToWrite() const
{
    using namespace contexts;
    const unsigned int withoutRemain = kAllDispenseItems & ~DispenseBit(EDispenseItem::RemainVolume);
#if SCRIPTMODEL_EDITOR_BUILD
    // In the editor's build this is the one case that writes RemainVolume.
    if (!m_pszContext)
        return kAllDispenseItems;
    if (IsOneOf(m_pszContext, kMasterMix, kSampleOptions, kExternalControl, kStandardList, kDilutionBuffer,
                kEluateTransfer))
        return withoutRemain;
    if (IsOneOf(m_pszContext, kSplitVolumeMMX, kReagent, kDilutionParameters, kPipettingInfoStandard))
        return withoutRemain & ~DispenseBit(EDispenseItem::LossVolumePerDispense);
#else
    if (IsOneOf(m_pszContext, kTransferSample, kAddIC, kAddLiquid))
        return withoutRemain;
    if (Is(m_pszContext, kLiquidToWaste))
        return DispenseBit(EDispenseItem::RemainVolume);
    if (Is(m_pszContext, kTransferEluate))
        return withoutRemain & ~(DispenseBit(EDispenseItem::PostMix) | DispenseBit(EDispenseItem::PostMixData));
#endif
    // An unlisted context gives an empty mask: Serialize then writes no item and still returns
    // true.
    return 0;
}

bool CBioDispenseParameters::Serialize(ISerializer* serializer)
{
    const bool loading = serializer->IsLoading();
    const unsigned int items = loading ? kAllDispenseItems : ItemsToWrite();
    const auto wanted = [items](EDispenseItem item) { return (items & DispenseBit(item)) != 0; };
    // Volumes are read as Doubles; the calculator's build writes them as whole
    // numbers, the editor's as they are.
    bool result = true;
    const auto volume = [&](const char* name, CVolume& member, ISerializedClass* owner) {
        if (loading) {
            ReadVolumeItem(serializer, name, member, owner);
        } else if constexpr (kEditorBuild) {
            double value = member.GetValue();
            serializer->SerializeDouble(name, &value, owner);
        } else {
            // The call stands before "&& result" so that a volume is still written after an
            // earlier one has failed; the other way round, short-circuiting would skip it.
            result = WriteRoundedInt(serializer, name, member.GetValue(), GetTracer(), owner) && result;
        }
    };

    // The order of these blocks fixes the order of the written items; the mask decides which
    // appear, not where.
    if (wanted(EDispenseItem::DispenseMode))
        serializer->SerializeList("DispenseMode", this);
    if (wanted(EDispenseItem::DispenseCLLDSensitivity))
        serializer->SerializeList("DispenseCLLDSensitivity", this);
    if (wanted(EDispenseItem::DispenseHeight))
        serializer->SerializeInt("DispenseHeight", &m_nDispenseHeight);
    if (wanted(EDispenseItem::DispenseTracking))
        serializer->SerializeBool("DispenseTracking", &m_bDispenseTracking);
    if (wanted(EDispenseItem::DispenseTrackEnd))
        serializer->SerializeInt("DispenseTrackEnd", &m_nDispenseTrackEnd);
    if (wanted(EDispenseItem::DVCMode))
        serializer->SerializeList("DVCMode", this);
    if (wanted(EDispenseItem::ExpectedVolume))
        volume("ExpectedVolume", m_volExpectedVolume, nullptr);
    if (wanted(EDispenseItem::UpperVolume))
        volume("UpperVolume", m_volUpperVolume, nullptr);
    if (wanted(EDispenseItem::LowerVolume))
        volume("LowerVolume", m_volLowerVolume, nullptr);
    // RemainVolume is registered in the editor's build only, hence the null owner in the
    // calculator's.
    if (wanted(EDispenseItem::RemainVolume))
        volume("RemainVolume", m_volRemainVolume, kEditorBuild ? this : nullptr);
#if SCRIPTMODEL_EDITOR_BUILD
    if (wanted(EDispenseItem::LossVolumePerDispense)) {
        if (loading)
            ReadDoubleItem(serializer, "LossVolumePerDispense", m_dLossVolumePerDispense, this);
        else
            serializer->SerializeDouble("LossVolumePerDispense", &m_dLossVolumePerDispense, this);
    }
#endif
    if (wanted(EDispenseItem::NonCentricDx))
        serializer->SerializeInt("NonCentricDx", &m_nNonCentricDx);
    if (wanted(EDispenseItem::NonCentricDy))
        serializer->SerializeInt("NonCentricDy", &m_nNonCentricDy);
#if SCRIPTMODEL_EDITOR_BUILD
    if (wanted(EDispenseItem::SideStepX))
        serializer->SerializeInt("SideStepX", &m_nSideStepX, this);
    if (wanted(EDispenseItem::SideStepY))
        serializer->SerializeInt("SideStepY", &m_nSideStepY, this);
#endif
    if (wanted(EDispenseItem::PostMix))
        serializer->SerializeBool("PostMix", &m_bPostMix);
    if (wanted(EDispenseItem::PostMixData))
        serializer->SerializeObject("PostMixData", &m_postMixData);
    if (wanted(EDispenseItem::CLLDRecording))
        serializer->SerializeBool("CLLDRecording", &m_bCLLDRecording, this);
    return result;
}

// Tries the three names in turn and stops at the first one the serializer delivers, so one call
// settles at most one enumeration.
bool CBioDispenseParameters::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    if (serializer->SerializeString("DispenseMode", &text))
        return TakeEnumText(DispenseModeTexts(), text, m_eDispenseMode);
    if (serializer->SerializeString("DispenseCLLDSensitivity", &text))
        return TakeEnumText(DispenseCLLDSensitivityTexts(), text, m_eDispenseCLLDSensitivity);
    if (serializer->SerializeString("DVCMode", &text))
        return TakeEnumText(DVCModeTexts(), text, m_eDVCMode);
    return false;
}

// The name picks both the member and its text table. A further enumeration needs a branch here and
// one in LoadElement; an unknown name writes nothing and returns false.
bool CBioDispenseParameters::StoreElements(ISerializer* serializer, const char* name)
{
    const CKTracer& tracer = GetTracer();
    if (std::strcmp(name, "DispenseMode") == 0)
        return WriteEnumText(serializer, name, m_eDispenseMode, DispenseModeTexts(), tracer);
    if (std::strcmp(name, "DispenseCLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_eDispenseCLLDSensitivity, DispenseCLLDSensitivityTexts(), tracer);
    if (std::strcmp(name, "DVCMode") == 0)
        return WriteEnumText(serializer, name, m_eDVCMode, DVCModeTexts(), tracer);
    return false;
}

// RemainVolume is compared here and not in IsTrackedEqual, although the editor's build registers
// it too. The post-mix data count even when m_bPostMix is off on both sides.
bool CBioDispenseParameters::operator==(const CBioDispenseParameters& other) const
{
    return m_eDispenseMode == other.m_eDispenseMode && m_nDispenseHeight == other.m_nDispenseHeight
           && m_bDispenseTracking == other.m_bDispenseTracking && m_nDispenseTrackEnd == other.m_nDispenseTrackEnd
           && m_eDVCMode == other.m_eDVCMode && m_volExpectedVolume == other.m_volExpectedVolume
           && m_volUpperVolume == other.m_volUpperVolume && m_volLowerVolume == other.m_volLowerVolume
           && m_volRemainVolume == other.m_volRemainVolume && m_bPostMix == other.m_bPostMix
           && m_postMixData == other.m_postMixData && m_eDispenseCLLDSensitivity == other.m_eDispenseCLLDSensitivity
           && m_nNonCentricDx == other.m_nNonCentricDx && m_nNonCentricDy == other.m_nNonCentricDy
           && IsTrackedEqual(other);
}

bool CBioDispenseParameters::IsTrackedEqual(const CBioDispenseParameters& other) const
{
#if SCRIPTMODEL_EDITOR_BUILD
    // The loss volume is a plain double and must match exactly, without the tolerance of the
    // CVolume members.
    return m_bCLLDRecording == other.m_bCLLDRecording && m_nSideStepX == other.m_nSideStepX
           && m_nSideStepY == other.m_nSideStepY && m_dLossVolumePerDispense == other.m_dLossVolumePerDispense;
#else
    return m_bCLLDRecording == other.m_bCLLDRecording;
#endif
}
} // namespace SCRIPTMODEL_NS
