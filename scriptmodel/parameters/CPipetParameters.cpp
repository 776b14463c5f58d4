/*
 * Reads and writes the settings of a pipetting command through an ISerializer, with one set of
 * items for the editor's build and another for the calculator's. Loading asks for every item of
 * the build. Storing looks up the current context in PipetItemsToWrite and lets WriteItems emit
 * the items listed there, so the context has to be set before storing but not before loading. The
 * two enumerated members travel as texts, which LoadElement and StoreElements convert through
 * shared text tables. A value added to SPipetValues is copied automatically, but Serialize, the
 * item arrays, WriteItems and operator== must each be extended by hand.
 */
#include "CPipetParameters.h"

#include "CommandContexts.h"
#include "EnumItems.h"
#include "VolumeItems.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/serialize/CSerializeItemObjectMetaData.h"
#include "core/xmlbinding/ISerializer.h"

#include <cstring>
#include <span>

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

namespace
{
// Both builds share this enumeration, but each build's arrays list only enumerators that its part
// of the switch in WriteItems handles. A new enumerator needs a case there as well as a place in
// an array, because an entry without a case reaches the default branch and is dropped silently.
enum class EPipetItem
{
    PipettingMode,
    Volume,
    ExpectedVolume,
    Source,
    Reagent,
    Destination,
    SingleChannelUse,
    WasteDispenseMode,
    LiquidGroupName,
    LossVolumePerTip,
    TransferList,
    Container
};

#if SCRIPTMODEL_EDITOR_BUILD
// The transfer list counts as changed only when it was read or is forced,
// never by its value.
class CTransferListMetaData : public CSerializeItemObjectMetaData<CTransferList>
{
public:
    using CSerializeItemObjectMetaData<CTransferList>::CSerializeItemObjectMetaData;
    bool IsChanged() override { return false; }
};

// There is no Volume here, so in the contexts that use this set m_volVolume is not part of the
// output and cannot be restored by reading it back.
constexpr EPipetItem kPipetModesAndGroup[] = {EPipetItem::PipettingMode, EPipetItem::WasteDispenseMode,
                                              EPipetItem::LiquidGroupName, EPipetItem::SingleChannelUse};
constexpr EPipetItem kPipetMixContextItems[] = {
    EPipetItem::PipettingMode,   EPipetItem::Volume,           EPipetItem::TransferList, EPipetItem::WasteDispenseMode,
    EPipetItem::LiquidGroupName, EPipetItem::SingleChannelUse, EPipetItem::Container};
constexpr EPipetItem kPipetWithVolume[] = {EPipetItem::PipettingMode, EPipetItem::Volume, EPipetItem::WasteDispenseMode,
                                           EPipetItem::LiquidGroupName, EPipetItem::SingleChannelUse};
constexpr EPipetItem kPipetMixOptionsItems[] = {EPipetItem::LiquidGroupName};

// The items a context writes, in the context's order.
std::span<const EPipetItem> PipetItemsToWrite(const char* context)
{
    using namespace contexts;
    // Null is the context a new object has in the editor's build. It is tested first, and the
    // short circuit keeps it away from IsOneOf and the later Is calls.
    if (!context || IsOneOf(context, kDilutionBuffer, kEluateTransfer, kSplitVolumeMMX))
        return kPipetModesAndGroup;
    // The returned span refers to a constexpr array with static storage, so it stays valid after
    // the return.
    if (Is(context, kPipetMix))
        return kPipetMixContextItems;
    if (IsOneOf(context, kSampleOptions, kExternalControl, kStandardList, kMasterMix, kDilutionParameters, kReagent,
                kPipettingInfoStandard))
        return kPipetWithVolume;
    if (Is(context, kMixOptions))
        return kPipetMixOptionsItems;
    // A context not named above gives an empty span: WriteItems then loops zero times and still
    // returns true.
    return {};
}
#else
constexpr EPipetItem kPipetTransferSampleItems[] = {EPipetItem::Destination, EPipetItem::LiquidGroupName,
                                                    EPipetItem::Volume};
constexpr EPipetItem kPipetAddICItems[] = {EPipetItem::Volume, EPipetItem::Destination, EPipetItem::WasteDispenseMode,
                                           EPipetItem::LiquidGroupName, EPipetItem::LossVolumePerTip};
// Lists everything this build reads except ExpectedVolume, which is stored in the kLiquidToWaste
// context alone.
constexpr EPipetItem kPipetAddLiquidItems[] = {
    EPipetItem::PipettingMode,     EPipetItem::Volume,          EPipetItem::Source,
    EPipetItem::Reagent,           EPipetItem::Destination,     EPipetItem::SingleChannelUse,
    EPipetItem::WasteDispenseMode, EPipetItem::LiquidGroupName, EPipetItem::LossVolumePerTip};
constexpr EPipetItem kPipetLiquidToWasteItems[] = {EPipetItem::Volume, EPipetItem::ExpectedVolume, EPipetItem::Source,
                                                   EPipetItem::LiquidGroupName};
constexpr EPipetItem kPipetTransferEluateItems[] = {EPipetItem::Source, EPipetItem::LiquidGroupName};
// The editor's build has a different set under the same context: it stores the modes, the volume,
// the transfer list and the container where this one stores the source and reagent names. Only
// LiquidGroupName is in both.
constexpr EPipetItem kPipetMixContextItems[] = {EPipetItem::Source, EPipetItem::Reagent, EPipetItem::LiquidGroupName};

// The items a context writes, in the context's order.
std::span<const EPipetItem> PipetItemsToWrite(const char* context)
{
    using namespace contexts;
    if (Is(context, kTransferSample))
        return kPipetTransferSampleItems;
    if (Is(context, kAddIC))
        return kPipetAddICItems;
    if (Is(context, kAddLiquid))
        return kPipetAddLiquidItems;
    if (Is(context, kLiquidToWaste))
        return kPipetLiquidToWasteItems;
    if (Is(context, kTransferEluate))
        return kPipetTransferEluateItems;
    if (Is(context, kPipetMix))
        return kPipetMixContextItems;
    // The starting context kUndefined is not among those tested above, so storing before
    // SetContext was called writes no item.
    return {};
}
#endif
} // namespace

// Only the pointer is kept, here and in SetContext, so the text behind it must outlive this object
// and its copies.
CPipetParameters::CPipetParameters() : m_pszContext(kEditorBuild ? nullptr : contexts::kUndefined)
{
    RegisterItems();
}

CPipetParameters::CPipetParameters(const CPipetParameters& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , SPipetValues(other)
    , m_pszContext(other.m_pszContext)
{
    // The meta data items hold pointers to members. The copy therefore registers its own members,
    // as the items of the other object point into that object.
    RegisterItems();
}

CPipetParameters& CPipetParameters::operator=(const CPipetParameters& other)
{
    if (this == &other)
        return *this;
    SPipetValues::operator=(other);
    m_pszContext = other.m_pszContext;
    // The items registered by the constructor stay in place and go on pointing at this object's
    // members; just their states are taken over.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CPipetParameters::~CPipetParameters() = default;

// The names must equal those used in Serialize, because MarkItemRead is given the item's name and
// not its address. In the calculator's build nothing is registered.
void CPipetParameters::RegisterItems()
{
#if SCRIPTMODEL_EDITOR_BUILD
    CSerializeItemMetaDataList& items = GetItemMetaDataList();
    items.Add(new CTransferListMetaData(QStringLiteral("TransferList"), &m_transferList));
    items.Add(new CSerializeItemMetaData<CVolume>(QStringLiteral("Volume"), &m_volVolume));
    items.Add(new CSerializeItemMetaData<CContainerAddr>(QStringLiteral("Container"), &m_container));
#endif
}

bool CPipetParameters::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return WriteItems(serializer);
#if SCRIPTMODEL_EDITOR_BUILD
    // Apart from the two lists, which need this object as their factory, only the three registered
    // items are read with this as an extra argument.
    serializer->SerializeList("PipettingMode", this);
    ReadVolumeItem(serializer, "Volume", m_volVolume, this);
    serializer->SerializeObject("TransferList", &m_transferList, this);
    serializer->SerializeList("WasteDispenseMode", this);
    serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName);
    serializer->SerializeBool("SingleChannelUse", &m_bSingleChannelUse);
    QString container;
    // The address arrives as text in a local string, so m_container is replaced only when the
    // element was found. The read is then marked explicitly under the registered name.
    if (serializer->SerializeString("Container", &container, this)) {
        m_container = CContainerAddr(container);
        MarkItemRead(this, "Container");
    }
#else
    serializer->SerializeList("PipettingMode", this);
    ReadVolumeItem(serializer, "Volume", m_volVolume);
    ReadVolumeItem(serializer, "ExpectedVolume", m_volExpectedVolume);
    serializer->SerializeString("Source", &m_strSource);
    serializer->SerializeString("Reagent", &m_strReagent);
    serializer->SerializeString("Destination", &m_strDestination);
    serializer->SerializeBool("SingleChannelUse", &m_bSingleChannelUse);
    serializer->SerializeList("WasteDispenseMode", this);
    serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName);
    ReadVolumeItem(serializer, "LossVolumePerTip", m_volLossVolumePerTip);
#endif
    return true;
}

bool CPipetParameters::WriteItems(ISerializer* serializer)
{
    bool result = true;
    // The order of the array is the order of the output. The results of the list, text and flag
    // calls are not looked at; only the rounded volumes of the calculator's build can make the
    // result false.
    for (const EPipetItem item : PipetItemsToWrite(m_pszContext)) {
        switch (item) {
        case EPipetItem::PipettingMode: serializer->SerializeList("PipettingMode", this); break;
        case EPipetItem::WasteDispenseMode: serializer->SerializeList("WasteDispenseMode", this); break;
        case EPipetItem::LiquidGroupName: serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName); break;
        case EPipetItem::SingleChannelUse: serializer->SerializeBool("SingleChannelUse", &m_bSingleChannelUse); break;
#if SCRIPTMODEL_EDITOR_BUILD
        case EPipetItem::Volume: {
            // SerializeDouble needs the address of a double, so it gets a local copy. The value is
            // passed on unrounded, unlike in the calculator's build.
            double volume = m_volVolume.GetValue();
            serializer->SerializeDouble("Volume", &volume, this);
            break;
        }
        case EPipetItem::TransferList: serializer->SerializeObject("TransferList", &m_transferList, this); break;
        case EPipetItem::Container: {
            QString container = m_container.ToString();
            serializer->SerializeString("Container", &container, this);
            break;
        }
#else
        case EPipetItem::Volume:
            // The call stands to the left of && so that it runs even after an earlier failure. If
            // Volume fails and ExpectedVolume then succeeds, result becomes false and next true &&
            // false, which is false: both writes were tried and the failure is kept.
            result = WriteRoundedInt(serializer, "Volume", m_volVolume.GetValue(), GetTracer()) && result;
            break;
        case EPipetItem::ExpectedVolume:
            result = WriteRoundedInt(serializer, "ExpectedVolume", m_volExpectedVolume.GetValue(), GetTracer())
                     && result;
            break;
        case EPipetItem::LossVolumePerTip:
            result = WriteRoundedInt(serializer, "LossVolumePerTip", m_volLossVolumePerTip.GetValue(), GetTracer())
                     && result;
            break;
        case EPipetItem::Source: serializer->SerializeString("Source", &m_strSource); break;
        case EPipetItem::Reagent: serializer->SerializeString("Reagent", &m_strReagent); break;
        case EPipetItem::Destination: serializer->SerializeString("Destination", &m_strDestination); break;
#endif
        default: break;
        }
    }
    return result;
}

bool CPipetParameters::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    // Both lists use this object as factory, so the element is told apart by trying the names in
    // turn. The first match decides, and the outcome of its conversion is returned.
    if (serializer->SerializeString("PipettingMode", &text))
        return SetPipettingModeFromText(text);
    if (serializer->SerializeString("WasteDispenseMode", &text))
        return SetWasteDispenseModeFromText(text);
    return false;
}

bool CPipetParameters::StoreElements(ISerializer* serializer, const char* name)
{
    QString text;
    // Only this text is lowered, and only in the editor's build: a table text "AbC" would be
    // written as "abc". Reading it back relies on FromText ignoring letter case.
    if (std::strcmp(name, "PipettingMode") == 0)
        text = kEditorBuild ? GetPipettingModeText().toLower() : GetPipettingModeText();
    else if (std::strcmp(name, "WasteDispenseMode") == 0)
        text = GetWasteDispenseModeText();
    else
        return false;
    return serializer->SerializeString(name, &text);
}

QString CPipetParameters::GetPipettingModeText() const
{
    return PipettingModeTexts().ToText(m_ePipettingMode, GetTracer());
}

bool CPipetParameters::SetPipettingModeFromText(const QString& text)
{
    return PipettingModeTexts().FromText(text, m_ePipettingMode);
}

QString CPipetParameters::GetWasteDispenseModeText() const
{
    return WasteDispenseModeTexts().ToText(m_eWasteDispenseMode, GetTracer());
}

bool CPipetParameters::SetWasteDispenseModeFromText(const QString& text)
{
    return WasteDispenseModeTexts().FromText(text, m_eWasteDispenseMode);
}

bool CPipetParameters::operator==(const CPipetParameters& other) const
{
#if SCRIPTMODEL_EDITOR_BUILD
    // The context is left out, so equal objects can still store different items: with the same
    // values, a null context writes no Volume while kReagent does.
    return m_strLiquidGroupName == other.m_strLiquidGroupName && m_ePipettingMode == other.m_ePipettingMode
           && m_volVolume == other.m_volVolume && m_eWasteDispenseMode == other.m_eWasteDispenseMode
           && m_bSingleChannelUse == other.m_bSingleChannelUse && m_transferList == other.m_transferList
           && m_container == other.m_container;
#else
    // The context counts here because it selects the stored items. It goes through contexts::Same
    // instead of a plain comparison of the two pointers.
    return m_strSource == other.m_strSource && m_strDestination == other.m_strDestination
           && m_strReagent == other.m_strReagent && m_strLiquidGroupName == other.m_strLiquidGroupName
           && m_ePipettingMode == other.m_ePipettingMode && m_volVolume == other.m_volVolume
           && m_volExpectedVolume == other.m_volExpectedVolume && m_eWasteDispenseMode == other.m_eWasteDispenseMode
           && m_bSingleChannelUse == other.m_bSingleChannelUse && contexts::Same(m_pszContext, other.m_pszContext)
           && m_volLossVolumePerTip == other.m_volLossVolumePerTip;
#endif
}
} // namespace SCRIPTMODEL_NS
