/*
 * Reads and writes the tip settings of a pipetting command, following the same scheme in both
 * builds: loading asks for every item the build knows, while storing emits the items that
 * TipItemsToWrite lists for the current context. The context must therefore be set before storing.
 * Apart from a flag and the editor's usage limit, the values are enumerations. For these
 * SerializeList is given this object as factory, and LoadElement and StoreElements pass the texts
 * through the setters and getters, which use shared text tables. Element names are repeated as
 * literals in Serialize, WriteItems, LoadElement and StoreElements and have to stay the same in
 * all four.
 */
#include "CTipUsageParameters.h"

#include "CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

#include <cstring>
#include <span>

namespace SCRIPTMODEL_NS
{
using namespace abstractcommands;

namespace
{
// Both builds share the list, but the MaxTipUsage entries appear in the editor's arrays only, and
// PickTip, DropTipLocation and KeepTips in the calculator's only.
enum class ETipItem
{
    TipType,
    PickTip,
    DropTipLocation,
    TipUsageStrategy,
    KeepTips,
    SplitEqualForTipSize,
    MaxTipUsage,
    MaxTipUsageWhenUsed // MaxTipUsage, only when it is at least 1
};

#if SCRIPTMODEL_EDITOR_BUILD
constexpr ETipItem kTipTypeStrategySplit[] = {ETipItem::TipType, ETipItem::TipUsageStrategy,
                                              ETipItem::SplitEqualForTipSize};
// Differs from kTipWithMaxUsage just in the last entry: with m_nMaxTipUsage at 0 this set leaves
// the element out, while the other one writes a 0.
constexpr ETipItem kTipPipetMixItems[] = {ETipItem::TipType, ETipItem::TipUsageStrategy, ETipItem::SplitEqualForTipSize,
                                          ETipItem::MaxTipUsageWhenUsed};
constexpr ETipItem kTipWithMaxUsage[] = {ETipItem::TipType, ETipItem::TipUsageStrategy, ETipItem::SplitEqualForTipSize,
                                         ETipItem::MaxTipUsage};
// Mixing options carry the tip type alone; the strategy, the split flag and the usage limit are
// not stored for them.
constexpr ETipItem kTipMixOptionsItems[] = {ETipItem::TipType};

// The items a context writes, in the context's order.
std::span<const ETipItem> TipItemsToWrite(const char* context)
{
    using namespace contexts;
    // Null has to be handled before the first Is call. It is also the starting context in the
    // editor's build, so an object without a context still stores three items.
    if (!context)
        return kTipTypeStrategySplit;
    if (Is(context, kPipetMix))
        return kTipPipetMixItems;
    if (IsOneOf(context, kDilutionBuffer, kDilutionParameters, kMasterMix))
        return kTipWithMaxUsage;
    if (IsOneOf(context, kEluateTransfer, kSampleOptions, kExternalControl, kStandardList, kSplitVolumeMMX, kReagent,
                kPipettingInfoStandard))
        return kTipTypeStrategySplit;
    if (Is(context, kMixOptions))
        return kTipMixOptionsItems;
    // No items for an unlisted context: WriteItems writes nothing and reports success.
    return {};
}
#else
constexpr ETipItem kTipTransferSampleItems[] = {ETipItem::TipType, ETipItem::SplitEqualForTipSize};
constexpr ETipItem kTipAddICItems[] = {ETipItem::TipType, ETipItem::TipUsageStrategy, ETipItem::KeepTips,
                                       ETipItem::SplitEqualForTipSize};
// The only set that holds all six items this build reads; each of the others leaves some out.
constexpr ETipItem kTipAddLiquidItems[] = {ETipItem::TipType,         ETipItem::PickTip,
                                           ETipItem::DropTipLocation, ETipItem::TipUsageStrategy,
                                           ETipItem::KeepTips,        ETipItem::SplitEqualForTipSize};
// The one set of this build without TipType, so in this context the tip type is not part of the
// output and cannot be restored from it.
constexpr ETipItem kTipLiquidToWasteItems[] = {ETipItem::PickTip, ETipItem::DropTipLocation,
                                               ETipItem::TipUsageStrategy};
constexpr ETipItem kTipTransferEluateItems[] = {ETipItem::TipType, ETipItem::TipUsageStrategy,
                                                ETipItem::SplitEqualForTipSize};
// Neither the strategy nor the split flag is stored here, although the editor's build stores both
// for the same context.
constexpr ETipItem kTipPipetMixItems[] = {ETipItem::TipType, ETipItem::PickTip, ETipItem::KeepTips};

// The items a context writes, in the context's order.
std::span<const ETipItem> TipItemsToWrite(const char* context)
{
    using namespace contexts;
    if (Is(context, kTransferSample))
        return kTipTransferSampleItems;
    if (Is(context, kAddIC))
        return kTipAddICItems;
    if (Is(context, kAddLiquid))
        return kTipAddLiquidItems;
    if (Is(context, kLiquidToWaste))
        return kTipLiquidToWasteItems;
    if (Is(context, kTransferEluate))
        return kTipTransferEluateItems;
    if (Is(context, kPipetMix))
        return kTipPipetMixItems;
    // This is also the result for kUndefined, which the constructor sets in this build, so
    // SetContext has to come before storing.
    return {};
}
#endif
} // namespace

// The context is kept as a bare pointer and its text is not copied, so that text must live at
// least as long as the object. Unlike CPipetParameters, this class registers no item meta data.
CTipUsageParameters::CTipUsageParameters() : m_pszContext(kEditorBuild ? nullptr : contexts::kUndefined) {}

// The values are copied in one go through STipUsageValues, so a new member of that struct needs no
// change here. The context pointer lies outside the struct and is copied separately.
CTipUsageParameters::CTipUsageParameters(const CTipUsageParameters& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , CKTracerSupport(other)
    , STipUsageValues(other)
    , m_pszContext(other.m_pszContext)
{}

CTipUsageParameters& CTipUsageParameters::operator=(const CTipUsageParameters& other)
{
    if (this == &other)
        return *this;
    STipUsageValues::operator=(other);
    m_pszContext = other.m_pszContext;
    // Takes over the item states kept by the base class, which the struct assignment above does
    // not touch.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CTipUsageParameters::~CTipUsageParameters() = default;

bool CTipUsageParameters::Serialize(ISerializer* serializer)
{
    // The context matters in this branch only; the reads below do not depend on it.
    if (!serializer->IsLoading())
        return WriteItems(serializer);
    serializer->SerializeList("TipType", this);
#if SCRIPTMODEL_EDITOR_BUILD
    serializer->SerializeList("TipUsageStrategy", this);
    serializer->SerializeBool("SplitEqualForTipSize", &m_bSplitEqualForTipSize);
    // Reading is not tied to the rule that WriteItems has for MaxTipUsageWhenUsed: the element is
    // accepted in any context and with any number.
    serializer->SerializeInt("MaxTipUsage", &m_nMaxTipUsage);
#else
    serializer->SerializeList("PickTip", this);
    serializer->SerializeList("DropTipLocation", this);
    serializer->SerializeList("TipUsageStrategy", this);
    serializer->SerializeList("KeepTips", this);
    serializer->SerializeBool("SplitEqualForTipSize", &m_bSplitEqualForTipSize);
#endif
    return true;
}

bool CTipUsageParameters::WriteItems(ISerializer* serializer)
{
    // Items go out in the order of the array. The results of the single calls are not looked at,
    // so this method returns true in every case.
    for (const ETipItem item : TipItemsToWrite(m_pszContext)) {
        switch (item) {
        case ETipItem::TipType: serializer->SerializeList("TipType", this); break;
        case ETipItem::PickTip: serializer->SerializeList("PickTip", this); break;
        case ETipItem::DropTipLocation: serializer->SerializeList("DropTipLocation", this); break;
        case ETipItem::TipUsageStrategy: serializer->SerializeList("TipUsageStrategy", this); break;
        case ETipItem::KeepTips: serializer->SerializeList("KeepTips", this); break;
        case ETipItem::SplitEqualForTipSize:
            serializer->SerializeBool("SplitEqualForTipSize", &m_bSplitEqualForTipSize);
            break;
#if SCRIPTMODEL_EDITOR_BUILD
        case ETipItem::MaxTipUsageWhenUsed:
            // This break leaves the switch, not the loop, so items after this one would still be
            // written. With a limit of 0 nothing is written; with 1 or more, control falls into
            // the next case and writes the number.
            if (m_nMaxTipUsage < 1)
                break;
            [[fallthrough]];
        case ETipItem::MaxTipUsage: serializer->SerializeInt("MaxTipUsage", &m_nMaxTipUsage); break;
#endif
        // In the calculator's build the two MaxTipUsage enumerators have no case and would end
        // here without output.
        default: break;
        }
    }
    return true;
}

bool CTipUsageParameters::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    // SerializeList passes the same factory for every enumerated item, so the names are tried in
    // turn until the serializer accepts one. The conversion result of that one is returned, so a
    // text the table does not know gives false even though the element was found. A new enumerated
    // item needs a branch here and one in StoreElements.
    if (serializer->SerializeString("TipType", &text))
        return SetTipTypeFromText(text);
#if !SCRIPTMODEL_EDITOR_BUILD
    if (serializer->SerializeString("PickTip", &text))
        return SetPickTipFromText(text);
    if (serializer->SerializeString("DropTipLocation", &text))
        return SetDropTipLocationFromText(text);
#endif
    if (serializer->SerializeString("TipUsageStrategy", &text))
        return SetTipUsageStrategyFromText(text);
#if !SCRIPTMODEL_EDITOR_BUILD
    if (serializer->SerializeString("KeepTips", &text))
        return SetKeepTipsFromText(text);
#endif
    return false;
}

bool CTipUsageParameters::StoreElements(ISerializer* serializer, const char* name)
{
    QString text;
    // The counterpart of LoadElement: the name given to SerializeList selects the text. An unknown
    // name returns false before the serializer is used, which in the editor's build includes
    // PickTip, DropTipLocation and KeepTips.
    if (std::strcmp(name, "TipType") == 0)
        text = GetTipTypeText();
    else if (std::strcmp(name, "TipUsageStrategy") == 0)
        text = GetTipUsageStrategyText();
#if !SCRIPTMODEL_EDITOR_BUILD
    else if (std::strcmp(name, "PickTip") == 0)
        text = GetPickTipText();
    else if (std::strcmp(name, "DropTipLocation") == 0)
        text = GetDropTipLocationText();
    else if (std::strcmp(name, "KeepTips") == 0)
        text = GetKeepTipsText();
#endif
    else
        return false;
    return serializer->SerializeString(name, &text);
}

QString CTipUsageParameters::GetTipTypeText() const
{
    // The tracer is passed along so that the table can report a value it has no text for.
    return TipTypeTexts().ToText(m_eTipType, GetTracer());
}

bool CTipUsageParameters::SetTipTypeFromText(const QString& text)
{
    // The table sets the member itself; the returned flag only tells whether the text was
    // recognised.
    return TipTypeTexts().FromText(text, m_eTipType);
}

QString CTipUsageParameters::GetTipUsageStrategyText() const
{
    return TipUsageStrategyTexts().ToText(m_eTipUsageStrategy, GetTracer());
}

bool CTipUsageParameters::SetTipUsageStrategyFromText(const QString& text)
{
    return TipUsageStrategyTexts().FromText(text, m_eTipUsageStrategy);
}

#if !SCRIPTMODEL_EDITOR_BUILD
// The getters and setters from here on exist only in the calculator's build, because the members
// behind them do too.
QString CTipUsageParameters::GetPickTipText() const
{
    return PickTipStrategyTexts().ToText(m_ePickTip, GetTracer());
}

bool CTipUsageParameters::SetPickTipFromText(const QString& text)
{
    return PickTipStrategyTexts().FromText(text, m_ePickTip);
}

QString CTipUsageParameters::GetDropTipLocationText() const
{
    return DropTipLocationTexts().ToText(m_eDropTipLocation, GetTracer());
}

bool CTipUsageParameters::SetDropTipLocationFromText(const QString& text)
{
    return DropTipLocationTexts().FromText(text, m_eDropTipLocation);
}

QString CTipUsageParameters::GetKeepTipsText() const
{
    return KeepTipsTexts().ToText(m_eKeepTips, GetTracer());
}

bool CTipUsageParameters::SetKeepTipsFromText(const QString& text)
{
    return KeepTipsTexts().FromText(text, m_eKeepTips);
}
#endif

bool CTipUsageParameters::operator==(const CTipUsageParameters& other) const
{
#if SCRIPTMODEL_EDITOR_BUILD
    return m_eTipType == other.m_eTipType && m_bSplitEqualForTipSize == other.m_bSplitEqualForTipSize
           && m_nMaxTipUsage == other.m_nMaxTipUsage;
#else
    // Two objects with equal values but different contexts would store different items, so the
    // context takes part in the comparison.
    return m_eTipType == other.m_eTipType && m_ePickTip == other.m_ePickTip
           && m_eDropTipLocation == other.m_eDropTipLocation && m_eTipUsageStrategy == other.m_eTipUsageStrategy
           && m_eKeepTips == other.m_eKeepTips && m_bSplitEqualForTipSize == other.m_bSplitEqualForTipSize
           && contexts::Same(m_pszContext, other.m_pszContext);
#endif
}
} // namespace SCRIPTMODEL_NS
