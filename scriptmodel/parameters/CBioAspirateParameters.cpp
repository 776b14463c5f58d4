/*
 * Reads, writes, copies and compares the settings of one aspiration. Two builds share
 * construction, assignment and comparison, but each has its own Serialize, LoadElement and
 * StoreElements. Serialize visits the items by name in a fixed order: reading asks for every item
 * of the build, while writing depends on the context, which must therefore be set beforehand.
 * Plain values go straight to the serializer; enumerations go through SerializeList with this
 * object as factory, so that LoadElement and StoreElements convert them from and to text. Some
 * items also have meta data entries pointing into the object, which is why each object registers
 * its own.
 */
#include "CBioAspirateParameters.h"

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
#if !SCRIPTMODEL_EDITOR_BUILD
// The items of the calculator's build in reading order.
enum class EAspirateItem : unsigned int
{
    // The position of an entry is its bit number, starting at 0. The masks below are built from
    // the names, so moving an entry changes the bits but not which items are written; the sequence
    // in the output comes from the statements in Serialize.
    AspirationMode,
    EnableAbsoluteLLForAutoLLD,
    LessSampleHandling,
    MinAspirationVolume,
    MinPresenceHandling,
    MinPresenceVolume,
    AspirationCLLDSensitivity,
    AspirationPLLDSensitivity,
    MaxDeltaLLD,
    MaxZHeightTolerance,
    ImmersionDepth,
    AspirationHeight,
    AspirationTrackEnd,
    NewLLD,
    CLLDMonitoring,
    PMonitoring,
    CLLDRecording,
    PLLDRecording,
    CRecording,
    PRecording,
    SpitbackVolume,
    WasteVolume,
    UpdateLL,
    NonCentricDx,
    NonCentricDy,
    PreMix,
    PreMixMode,
    PreMixData,
    // Must stay last, because its value is the number of items, 28 at present. The masks are
    // unsigned int, so with 32 bits there is room for at most 31 items before the shift by Count
    // in kAllAspirateItems becomes undefined.
    Count
};

// Turns an item into its one-bit mask: ImmersionDepth is entry 10 and gives 1u << 10, or 0x400.
// Count is not an item and must not be passed.
constexpr unsigned int AspirateBit(EAspirateItem item)
{
    return 1u << static_cast<unsigned int>(item);
}

// Sets the bits below Count: (1u << 28) - 1 is 0x0FFFFFFF, bits 0 to 27. A new enumerator placed
// before Count joins this mask by itself, and with it the masks that are formed by taking items
// away.
constexpr unsigned int kAllAspirateItems = (1u << static_cast<unsigned int>(EAspirateItem::Count)) - 1u;
// Formed by subtraction: 28 items less the two volumes leave 26. A new item is therefore written
// in this context unless it is excluded here.
constexpr unsigned int kAspirateTransferSampleItems =
    kAllAspirateItems & ~(AspirateBit(EAspirateItem::SpitbackVolume) | AspirateBit(EAspirateItem::WasteVolume));
// Leaves out the less-sample and minimum presence settings with their volumes, bits 2 to 5, so 24
// items remain.
constexpr unsigned int kAspirateAddICItems = kAllAspirateItems
                                             & ~(AspirateBit(EAspirateItem::LessSampleHandling)
                                                 | AspirateBit(EAspirateItem::MinAspirationVolume)
                                                 | AspirateBit(EAspirateItem::MinPresenceHandling)
                                                 | AspirateBit(EAspirateItem::MinPresenceVolume));
// Builds on the mask above and drops one more item, leaving 23. An item excluded for kAddIC is
// thereby excluded for kAddLiquid too.
constexpr unsigned int kAspirateAddLiquidItems = kAspirateAddICItems
                                                 & ~AspirateBit(EAspirateItem::EnableAbsoluteLLForAutoLLD);
// Formed by listing, in contrast to the masks above: only these 5 items are written, and a new
// item stays out until it is added here.
constexpr unsigned int kAspirateLiquidToWasteItems = AspirateBit(EAspirateItem::ImmersionDepth)
                                                     | AspirateBit(EAspirateItem::AspirationTrackEnd)
                                                     | AspirateBit(EAspirateItem::PreMix)
                                                     | AspirateBit(EAspirateItem::PreMixMode)
                                                     | AspirateBit(EAspirateItem::PreMixData);
// Also a list that new items do not join by themselves. It holds 18 of the 28 items; missing are
// bits 1 to 5, the spit-back and waste volumes, UpdateLL and the two non-centric offsets.
constexpr unsigned int kAspirateTransferEluateItems =
    AspirateBit(EAspirateItem::AspirationMode) | AspirateBit(EAspirateItem::AspirationCLLDSensitivity)
    | AspirateBit(EAspirateItem::AspirationPLLDSensitivity) | AspirateBit(EAspirateItem::MaxDeltaLLD)
    | AspirateBit(EAspirateItem::MaxZHeightTolerance) | AspirateBit(EAspirateItem::ImmersionDepth)
    | AspirateBit(EAspirateItem::AspirationHeight) | AspirateBit(EAspirateItem::AspirationTrackEnd)
    | AspirateBit(EAspirateItem::NewLLD) | AspirateBit(EAspirateItem::CLLDMonitoring)
    | AspirateBit(EAspirateItem::PMonitoring) | AspirateBit(EAspirateItem::CLLDRecording)
    | AspirateBit(EAspirateItem::PLLDRecording) | AspirateBit(EAspirateItem::CRecording)
    | AspirateBit(EAspirateItem::PRecording) | AspirateBit(EAspirateItem::PreMix)
    | AspirateBit(EAspirateItem::PreMixMode) | AspirateBit(EAspirateItem::PreMixData);
#endif
} // namespace

// The values come from the member initializers of SAspirateValues; only the context depends on the
// build. The editor's build starts with null, which ContextWritesItems takes as permission to
// write everything.
CBioAspirateParameters::CBioAspirateParameters() : m_pszContext(kEditorBuild ? nullptr : contexts::kUndefined)
{
    RegisterItems();
}

CBioAspirateParameters::CBioAspirateParameters(const CBioAspirateParameters& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , SAspirateValues(other)
    , m_pszContext(other.m_pszContext)
{
    // The entries hold addresses of members, so the copy needs entries for its own members;
    // sharing those of the source would tie it to another object's values. The item states are not
    // carried over here, unlike in the assignment.
    RegisterItems();
}

CBioAspirateParameters& CBioAspirateParameters::operator=(const CBioAspirateParameters& other)
{
    // On self-assignment nothing needs copying, and the item states are not assigned from their
    // own list.
    if (this == &other)
        return *this;
    // Copies all values in one step, so a member added to SAspirateValues is covered without a
    // change here. The comparison operators, in contrast, name each member and have to be extended
    // by hand.
    SAspirateValues::operator=(other);
    if constexpr (!kEditorBuild)
        m_pszContext = other.m_pszContext;
    // Only the states are taken over. The entries registered by the constructor stay in place and
    // keep pointing at the members of this object.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CBioAspirateParameters::~CBioAspirateParameters() = default;

// Called once by each constructor. An item registered here has to appear in Serialize under the
// same name with this object as its owner, and in IsTrackedEqual; the three places cover the same
// items in each build.
void CBioAspirateParameters::RegisterItems()
{
    CSerializeItemMetaDataList& items = GetItemMetaDataList();
    items.Add(new CSerializeItemMetaData<bool>(QStringLiteral("CLLDRecording"), &m_bCLLDRecording));
    items.Add(new CSerializeItemMetaData<bool>(QStringLiteral("PLLDRecording"), &m_bPLLDRecording));
    items.Add(new CSerializeItemMetaData<bool>(QStringLiteral("CRecording"), &m_bCRecording));
    items.Add(new CSerializeItemMetaData<bool>(QStringLiteral("PRecording"), &m_bPRecording));
#if !SCRIPTMODEL_EDITOR_BUILD
    // These three are tracked in the calculator's build only. The editor's build also has NewLLD,
    // but serializes it without an owner and compares it in operator== instead.
    items.Add(new CSerializeItemMetaData<ENewLLDMode>(QStringLiteral("NewLLD"), &m_eNewLLD));
    items.Add(new CSerializeItemMetaData<EMinPresenceHandling>(QStringLiteral("MinPresenceHandling"),
                                                               &m_eMinPresenceHandling));
    items.Add(new CSerializeItemMetaData<double>(QStringLiteral("MinPresenceVolume"), &m_dMinPresenceVolume));
#endif
}

#if SCRIPTMODEL_EDITOR_BUILD

bool CBioAspirateParameters::ContextWritesItems() const
{
    using namespace contexts;
    // The null test comes first, so a set without a context is written and IsOneOf is reached only
    // with a real text.
    return !m_pszContext
           || IsOneOf(m_pszContext, kSampleOptions, kExternalControl, kStandardList, kMasterMix, kSplitVolumeMMX,
                      kReagent, kDilutionParameters, kPipettingInfoStandard, kDilutionBuffer, kEluateTransfer);
}

bool CBioAspirateParameters::Serialize(ISerializer* serializer)
{
    const bool loading = serializer->IsLoading();
    // Skipping the whole set counts as success, so a context that does not use it does not make
    // the caller's write fail. Reading never gets here, whatever the context is.
    if (!loading && !ContextWritesItems())
        return true;
    serializer->SerializeList("AspirationMode", this);
    serializer->SerializeList("AspirationCLLDSensitivity", this);
    serializer->SerializeList("AspirationPLLDSensitivity", this);
    serializer->SerializeInt("MaxDeltaLLD", &m_nMaxDeltaLLD);
    serializer->SerializeInt("MaxZHeightTolerance", &m_nMaxZHeightTolerance);
    serializer->SerializeInt("ImmersionDepth", &m_nImmersionDepth);
    serializer->SerializeInt("AspirationHeight", &m_nAspirationHeight);
    serializer->SerializeInt("AspirationTrackEnd", &m_nAspirationTrackEnd);
    serializer->SerializeList("NewLLD", this);
    serializer->SerializeBool("CLLDMonitoring", &m_bCLLDMonitoring);
    serializer->SerializeBool("PMonitoring", &m_bPMonitoring);
    // The recording flags pass this object as owner because they are registered in RegisterItems;
    // the monitoring flags above are not registered and pass none.
    serializer->SerializeBool("CLLDRecording", &m_bCLLDRecording, this);
    serializer->SerializeBool("PLLDRecording", &m_bPLLDRecording, this);
    serializer->SerializeBool("CRecording", &m_bCRecording, this);
    serializer->SerializeBool("PRecording", &m_bPRecording, this);
    serializer->SerializeBool("HandleLLDMin", &m_bHandleLLDMin);
    if (loading) {
        ReadVolumeItem(serializer, "SpitbackVolume", m_volSpitbackVolume);
        ReadVolumeItem(serializer, "WasteVolume", m_volWasteVolume);
    } else {
        // SerializeDouble works on the address of a double, which a CVolume member does not offer
        // here, so the value goes through a local. That is enough because this branch only writes;
        // reading takes the other branch, which fills the members.
        double spitback = m_volSpitbackVolume.GetValue();
        double waste = m_volWasteVolume.GetValue();
        serializer->SerializeDouble("SpitbackVolume", &spitback);
        serializer->SerializeDouble("WasteVolume", &waste);
    }
    serializer->SerializeBool("UpdateLL", &m_bUpdateLL);
    serializer->SerializeInt("NonCentricDx", &m_nNonCentricDx);
    serializer->SerializeInt("NonCentricDy", &m_nNonCentricDy);
    serializer->SerializeBool("PreMix", &m_bPreMix);
    serializer->SerializeList("PreMixMode", this);
    // Handled whether or not m_bPreMix is set, so the mix settings are kept while the pre-mix is
    // switched off.
    serializer->SerializeObject("PreMixData", &m_preMixData);
    return true;
}

// The class name is ignored; the item is found by asking for each name in turn, and the first one
// the serializer delivers decides the member and the text table. The result is that of the
// conversion, or false if none of the names is present.
bool CBioAspirateParameters::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    if (serializer->SerializeString("AspirationMode", &text))
        return TakeEnumText(AspirationModeTexts(), text, m_eAspirationMode);
    if (serializer->SerializeString("NewLLD", &text))
        return TakeEnumText(NewLLDModeTexts(), text, m_eNewLLD);
    if (serializer->SerializeString("AspirationCLLDSensitivity", &text))
        return TakeEnumText(CLLDSensitivityTexts(), text, m_eAspirationCLLDSensitivity);
    if (serializer->SerializeString("AspirationPLLDSensitivity", &text))
        return TakeEnumText(PLLDSensitivityTexts(), text, m_eAspirationPLLDSensitivity);
    if (serializer->SerializeString("PreMixMode", &text))
        return TakeEnumText(PreMixModeTexts(), text, m_ePreMixMode);
    return false;
}

// The counterpart of LoadElement: the name given to SerializeList selects member and table, and an
// unknown name returns false. The name must not be null, since strcmp reads it. An enumeration
// added to Serialize needs a branch in both methods.
bool CBioAspirateParameters::StoreElements(ISerializer* serializer, const char* name)
{
    const CKTracer& tracer = GetTracer();
    if (std::strcmp(name, "AspirationMode") == 0)
        return WriteEnumText(serializer, name, m_eAspirationMode, AspirationModeTexts(), tracer);
    if (std::strcmp(name, "NewLLD") == 0)
        return WriteEnumText(serializer, name, m_eNewLLD, NewLLDModeTexts(), tracer);
    // Both sensitivities have the same enumeration type but separate tables, so the compiler would
    // not notice if the two tables were swapped.
    if (std::strcmp(name, "AspirationCLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_eAspirationCLLDSensitivity, CLLDSensitivityTexts(), tracer);
    if (std::strcmp(name, "AspirationPLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_eAspirationPLLDSensitivity, PLLDSensitivityTexts(), tracer);
    if (std::strcmp(name, "PreMixMode") == 0)
        return WriteEnumText(serializer, name, m_ePreMixMode, PreMixModeTexts(), tracer);
    return false;
}

#else // the calculator's build

// Compares the context with the five known ones and returns the mask of the first match. Any other
// context gives 0, and Serialize then writes no item and still returns true.
unsigned int CBioAspirateParameters::ItemsToWrite() const
{
    using namespace contexts;
    if (Is(m_pszContext, kTransferSample))
        return kAspirateTransferSampleItems;
    if (Is(m_pszContext, kAddIC))
        return kAspirateAddICItems;
    if (Is(m_pszContext, kAddLiquid))
        return kAspirateAddLiquidItems;
    if (Is(m_pszContext, kLiquidToWaste))
        return kAspirateLiquidToWasteItems;
    if (Is(m_pszContext, kTransferEluate))
        return kAspirateTransferEluateItems;
    return 0;
}

bool CBioAspirateParameters::Serialize(ISerializer* serializer)
{
    const bool loading = serializer->IsLoading();
    // Reading ignores the context, so an item is accepted even where it would not be written:
    // under kTransferSample a WasteVolume in the input is loaded, but the next write leaves it
    // out.
    const unsigned int items = loading ? kAllAspirateItems : ItemsToWrite();
    const auto wanted = [items](EAspirateItem item) { return (items & AspirateBit(item)) != 0; };
    // A volume is read as a Double and written as a whole number.
    bool result = true;
    // Shared by the three CVolume items. The owner is passed on for tracked items; all three
    // callers give nullptr, as none of these volumes is registered.
    const auto volume = [&](const char* name, CVolume& member, ISerializedClass* owner) {
        if (loading) {
            ReadVolumeItem(serializer, name, member, owner);
            return;
        }
        // The write stands before "&& result" on purpose. The other way round, one failed volume
        // would short-circuit the expression and the later volumes would not be written at all.
        // Once false, result stays false.
        result = WriteRoundedInt(serializer, name, member.GetValue(), GetTracer(), owner) && result;
    };

    if (wanted(EAspirateItem::AspirationMode))
        serializer->SerializeList("AspirationMode", this);
    if (wanted(EAspirateItem::EnableAbsoluteLLForAutoLLD))
        serializer->SerializeBool("EnableAbsoluteLLForAutoLLD", &m_bEnableAbsoluteLLForAutoLLD);
    if (wanted(EAspirateItem::LessSampleHandling))
        serializer->SerializeList("LessSampleHandling", this);
    if (wanted(EAspirateItem::MinAspirationVolume))
        volume("MinAspirationVolume", m_volMinAspirationVolume, nullptr);
    // The first "this" is the factory that converts the text, the second the owner of the tracked
    // item. NewLLD below is passed in the same way.
    if (wanted(EAspirateItem::MinPresenceHandling))
        serializer->SerializeList("MinPresenceHandling", this, this);
    // Follows the same pattern as the lambda, but the member is a plain double and the item is
    // tracked, so it has its own calls with this object as owner.
    if (wanted(EAspirateItem::MinPresenceVolume)) {
        if (loading)
            ReadDoubleItem(serializer, "MinPresenceVolume", m_dMinPresenceVolume, this);
        else
            result = WriteRoundedInt(serializer, "MinPresenceVolume", m_dMinPresenceVolume, GetTracer(), this)
                     && result;
    }
    if (wanted(EAspirateItem::AspirationCLLDSensitivity))
        serializer->SerializeList("AspirationCLLDSensitivity", this);
    if (wanted(EAspirateItem::AspirationPLLDSensitivity))
        serializer->SerializeList("AspirationPLLDSensitivity", this);
    if (wanted(EAspirateItem::MaxDeltaLLD))
        serializer->SerializeInt("MaxDeltaLLD", &m_nMaxDeltaLLD);
    if (wanted(EAspirateItem::MaxZHeightTolerance))
        serializer->SerializeInt("MaxZHeightTolerance", &m_nMaxZHeightTolerance);
    if (wanted(EAspirateItem::ImmersionDepth))
        serializer->SerializeInt("ImmersionDepth", &m_nImmersionDepth);
    if (wanted(EAspirateItem::AspirationHeight))
        serializer->SerializeInt("AspirationHeight", &m_nAspirationHeight);
    if (wanted(EAspirateItem::AspirationTrackEnd))
        serializer->SerializeInt("AspirationTrackEnd", &m_nAspirationTrackEnd);
    if (wanted(EAspirateItem::NewLLD))
        serializer->SerializeList("NewLLD", this, this);
    if (wanted(EAspirateItem::CLLDMonitoring))
        serializer->SerializeBool("CLLDMonitoring", &m_bCLLDMonitoring);
    if (wanted(EAspirateItem::PMonitoring))
        serializer->SerializeBool("PMonitoring", &m_bPMonitoring);
    if (wanted(EAspirateItem::CLLDRecording))
        serializer->SerializeBool("CLLDRecording", &m_bCLLDRecording, this);
    if (wanted(EAspirateItem::PLLDRecording))
        serializer->SerializeBool("PLLDRecording", &m_bPLLDRecording, this);
    if (wanted(EAspirateItem::CRecording))
        serializer->SerializeBool("CRecording", &m_bCRecording, this);
    if (wanted(EAspirateItem::PRecording))
        serializer->SerializeBool("PRecording", &m_bPRecording, this);
    if (wanted(EAspirateItem::SpitbackVolume))
        volume("SpitbackVolume", m_volSpitbackVolume, nullptr);
    if (wanted(EAspirateItem::WasteVolume))
        volume("WasteVolume", m_volWasteVolume, nullptr);
    if (wanted(EAspirateItem::UpdateLL))
        serializer->SerializeBool("UpdateLL", &m_bUpdateLL);
    if (wanted(EAspirateItem::NonCentricDx))
        serializer->SerializeInt("NonCentricDx", &m_nNonCentricDx);
    if (wanted(EAspirateItem::NonCentricDy))
        serializer->SerializeInt("NonCentricDy", &m_nNonCentricDy);
    if (wanted(EAspirateItem::PreMix))
        serializer->SerializeBool("PreMix", &m_bPreMix);
    if (wanted(EAspirateItem::PreMixMode))
        serializer->SerializeList("PreMixMode", this);
    if (wanted(EAspirateItem::PreMixData))
        serializer->SerializeObject("PreMixData", &m_preMixData);
    // Reports the rounded volume writes only; when reading, it is still true here.
    return result;
}

bool CBioAspirateParameters::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    if (serializer->SerializeString("AspirationMode", &text))
        return TakeEnumText(AspirationModeTexts(), text, m_eAspirationMode);
    if (serializer->SerializeString("LessSampleHandling", &text))
        return TakeEnumText(LessSampleHandlingTexts(), text, m_eLessSampleHandling);
    // Tracked items give their owner both when the text is fetched and when it is converted, and
    // name the item for the conversion. The untracked enumerations need neither.
    if (serializer->SerializeString("MinPresenceHandling", &text, this))
        return TakeEnumText(MinPresenceHandlingTexts(), text, m_eMinPresenceHandling, this, "MinPresenceHandling");
    if (serializer->SerializeString("NewLLD", &text, this))
        return TakeEnumText(NewLLDModeTexts(), text, m_eNewLLD, this, "NewLLD");
    if (serializer->SerializeString("AspirationCLLDSensitivity", &text))
        return TakeEnumText(CLLDSensitivityTexts(), text, m_eAspirationCLLDSensitivity);
    if (serializer->SerializeString("AspirationPLLDSensitivity", &text))
        return TakeEnumText(PLLDSensitivityTexts(), text, m_eAspirationPLLDSensitivity);
    if (serializer->SerializeString("PreMixMode", &text))
        return TakeEnumText(PreMixModeTexts(), text, m_ePreMixMode);
    return false;
}

bool CBioAspirateParameters::StoreElements(ISerializer* serializer, const char* name)
{
    const CKTracer& tracer = GetTracer();
    if (std::strcmp(name, "AspirationMode") == 0)
        return WriteEnumText(serializer, name, m_eAspirationMode, AspirationModeTexts(), tracer);
    if (std::strcmp(name, "LessSampleHandling") == 0)
        return WriteEnumText(serializer, name, m_eLessSampleHandling, LessSampleHandlingTexts(), tracer);
    if (std::strcmp(name, "MinPresenceHandling") == 0)
        return WriteEnumText(serializer, name, m_eMinPresenceHandling, MinPresenceHandlingTexts(), tracer, this);
    if (std::strcmp(name, "NewLLD") == 0)
        return WriteEnumText(serializer, name, m_eNewLLD, NewLLDModeTexts(), tracer, this);
    if (std::strcmp(name, "AspirationCLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_eAspirationCLLDSensitivity, CLLDSensitivityTexts(), tracer);
    if (std::strcmp(name, "AspirationPLLDSensitivity") == 0)
        return WriteEnumText(serializer, name, m_eAspirationPLLDSensitivity, PLLDSensitivityTexts(), tracer);
    if (std::strcmp(name, "PreMixMode") == 0)
        return WriteEnumText(serializer, name, m_ePreMixMode, PreMixModeTexts(), tracer);
    return false;
}

#endif

// Compares the values common to both builds, leaves the tracked ones to IsTrackedEqual and then
// adds those of the build. A new member has to be added to one of these places, or sets differing
// only in it count as equal.
bool CBioAspirateParameters::operator==(const CBioAspirateParameters& other) const
{
    bool equal = m_eAspirationMode == other.m_eAspirationMode && m_nImmersionDepth == other.m_nImmersionDepth
                 && m_nAspirationHeight == other.m_nAspirationHeight
                 && m_nAspirationTrackEnd == other.m_nAspirationTrackEnd && m_bCLLDMonitoring == other.m_bCLLDMonitoring
                 && m_bPMonitoring == other.m_bPMonitoring && m_volSpitbackVolume == other.m_volSpitbackVolume
                 && m_volWasteVolume == other.m_volWasteVolume && m_bPreMix == other.m_bPreMix
                 && m_ePreMixMode == other.m_ePreMixMode && m_preMixData == other.m_preMixData
                 && m_eAspirationCLLDSensitivity == other.m_eAspirationCLLDSensitivity
                 && m_eAspirationPLLDSensitivity == other.m_eAspirationPLLDSensitivity
                 && m_nMaxDeltaLLD == other.m_nMaxDeltaLLD && m_nMaxZHeightTolerance == other.m_nMaxZHeightTolerance
                 && m_bUpdateLL == other.m_bUpdateLL && m_nNonCentricDx == other.m_nNonCentricDx
                 && m_nNonCentricDy == other.m_nNonCentricDy && IsTrackedEqual(other);
#if SCRIPTMODEL_EDITOR_BUILD
    // NewLLD is compared here because IsTrackedEqual covers it only in the calculator's build.
    equal = equal && m_eNewLLD == other.m_eNewLLD && m_bHandleLLDMin == other.m_bHandleLLDMin
            && contexts::Same(m_pszContext, other.m_pszContext);
#else
    // m_bEnableLessSample takes part although Serialize does not handle it, so two sets with the
    // same written items can still be unequal.
    equal = equal && m_bEnableAbsoluteLLForAutoLLD == other.m_bEnableAbsoluteLLForAutoLLD
            && m_bEnableLessSample == other.m_bEnableLessSample && m_eLessSampleHandling == other.m_eLessSampleHandling
            && m_volMinAspirationVolume == other.m_volMinAspirationVolume;
#endif
    return equal;
}

bool CBioAspirateParameters::IsTrackedEqual(const CBioAspirateParameters& other) const
{
    bool equal = m_bCLLDRecording == other.m_bCLLDRecording && m_bPLLDRecording == other.m_bPLLDRecording
                 && m_bCRecording == other.m_bCRecording && m_bPRecording == other.m_bPRecording;
#if !SCRIPTMODEL_EDITOR_BUILD
    // The minimum presence volume is a plain double and is compared exactly: 5.0 and 5.05 differ
    // here, without the tolerance of the CVolume members.
    equal = equal && m_eNewLLD == other.m_eNewLLD && m_eMinPresenceHandling == other.m_eMinPresenceHandling
            && m_dMinPresenceVolume == other.m_dMinPresenceVolume;
#endif
    return equal;
}
} // namespace SCRIPTMODEL_NS
