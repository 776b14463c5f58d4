/*
 * Models the containers on the deck: what they hold, where they stand and how volume and liquid
 * level convert into each other. CContainer owns the content and refers to a position; the
 * subclasses supply the container type. CLiquidContainer adds the type's versioned data, whose
 * tables turn a height above the container's reference Z into a volume and back. Levels passed in
 * and out are absolute Z values, so each conversion goes through GetAbsolutePosition.
 */
#include "CContainer.h"

#include "CContainerPosition.h"
#include "DeckDump.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CTipContainerType.h"
#include "editor/sampleinfo/NumericHelpers.h"
#include "platform/klog/CKTracer.h"

// Only a reagent brings its own date, texts and number. Other liquids get the time of this call,
// so two calls for the same sample can differ in that field.
CLiquidInfo MakeLiquidInfo(const CLiquid& liquid)
{
    if (const CReagentLiquid* reagent = liquid.AsReagentLiquid())
        return CLiquidInfo(reagent->GetIdentification(), false, reagent->GetVolume(), reagent->m_infoDateTime,
                           reagent->m_strInfoText, reagent->m_iInfoNumber, reagent->m_strInfoText2);
    return CLiquidInfo(liquid.GetIdentification(), liquid.IsSampleLiquid(), liquid.GetVolume(),
                       QDateTime::currentDateTime(), QString(), 0, QString());
}

// The content is cloned because each container owns its own, while the position pointer is taken
// over. The copy therefore refers to the same place on the deck until it is given another.
CContainer::CContainer(const CContainer& other)
    : CKTracerSupport(other)
    , m_pContent(other.m_pContent ? std::make_unique<CContent>(*other.m_pContent) : nullptr)
    , m_pPosition(other.m_pPosition)
    , m_bContainerFlag(other.m_bContainerFlag)
{}

CContainer& CContainer::operator=(const CContainer& other)
{
    if (this != &other) {
        m_pContent = other.m_pContent ? std::make_unique<CContent>(*other.m_pContent) : nullptr;
        m_pPosition = other.m_pPosition;
        m_bContainerFlag = other.m_bContainerFlag;
    }
    return *this;
}

std::vector<CLiquidInfo> CContainer::GetLiquidInfos() const
{
    std::vector<CLiquidInfo> infos;
    if (!m_pContent)
        return infos;
    for (const auto& liquid : m_pContent->GetLiquids())
        infos.push_back(MakeLiquidInfo(*liquid));
    return infos;
}

// Lowers the position by the type's height for the version in use: a position at Z 1000 with a
// height of 300 gives 700. Without a position the calculation starts from a default coordinate,
// and without a type nothing is subtracted.
CDeckCoordinate CContainer::GetAbsolutePosition(bool applyModuleCorrection) const
{
    CDeckCoordinate position = m_pPosition ? m_pPosition->GetAbsolutePosition(applyModuleCorrection)
                                           : CDeckCoordinate();
    if (const CContainerType* type = GetContainerType())
        position.Add(0, 0, -type->GetHeight(GetTypeVersion()));
    return position;
}

// A container without content has the defined volume 0, which differs from the undefined volume
// that a content can report.
CVolume CContainer::GetVolume() const
{
    return m_pContent ? m_pContent->GetVolume() : CVolume(0.0);
}

CLiquid* CContainer::FindLiquid(const QString& identification) const
{
    return m_pContent ? m_pContent->FindLiquid(identification) : nullptr;
}

CLiquidContainer::CLiquidContainer(const CLiquidContainer& other)
    : CContainer(other)
    , m_strText(other.m_strText)
    , m_pContainerType(other.m_pContainerType)
    , m_iTypeVersion(other.m_iTypeVersion)
    , m_pLldParameters(other.m_pLldParameters ? std::make_unique<CLiquidLLDParameters>(*other.m_pLldParameters)
                                              : nullptr)
{}

// The base assignment has to be called explicitly, or content and position would stay those of the
// old object. The type pointer is shared, the LLD parameters are cloned.
CLiquidContainer& CLiquidContainer::operator=(const CLiquidContainer& other)
{
    if (this != &other) {
        CContainer::operator=(other);
        m_strText = other.m_strText;
        m_pContainerType = other.m_pContainerType;
        m_iTypeVersion = other.m_iTypeVersion;
        m_pLldParameters = other.m_pLldParameters ? std::make_unique<CLiquidLLDParameters>(*other.m_pLldParameters)
                                                  : nullptr;
    }
    return *this;
}

const CContainerType* CLiquidContainer::GetContainerType() const
{
    return m_pContainerType;
}

// Null without a container type; the level and volume methods test for it before using the tables.
const CVersionedLCTData* CLiquidContainer::GetData() const
{
    return m_pContainerType ? m_pContainerType->GetData(m_iTypeVersion) : nullptr;
}

bool CLiquidContainer::Dump(QStringList& lines) const
{
    // qPrintable points into a temporary that lives until the end of this statement. Keeping the
    // pointer in a variable first would leave it dangling.
    DeckDumpLine(*this, lines, "     Liquid container:  Type Id: %s",
                 m_pContainerType ? qPrintable(m_pContainerType->GetIdentification()) : "");
    if (const CContent* content = GetContent())
        content->Dump(lines);
    else
        DeckDumpLine(*this, lines, "       Container is empty.");
    return true;
}

// Replaces the whole content by one liquid. The LLD parameters stay as they are; SetReagentLiquid
// sets them, or drops them when given null.
bool CLiquidContainer::SetLiquid(const QString& identification, const CVolume& volume, bool isSample)
{
    auto content = std::make_unique<CContent>();
    std::unique_ptr<CLiquid> liquid;
    if (isSample)
        liquid = std::make_unique<CSampleLiquid>(identification);
    else
        liquid = std::make_unique<CReagentLiquid>(identification);
    liquid->SetVolume(volume);
    content->AddLiquid(*liquid);
    SetContent(std::move(content));
    return true;
}

bool CLiquidContainer::SetReagentLiquid(const QString& identification, const CVolume& volume,
                                        const CLiquidLLDParameters* parameters)
{
    SetLiquid(identification, volume, false);
    m_pLldParameters = parameters ? std::make_unique<CLiquidLLDParameters>(*parameters) : nullptr;
    return true;
}

bool CLiquidContainer::AddSampleLiquid(const QString& identification, bool replace, const CVolume& volume)
{
    // The second condition also covers a container that never had content, since GetContent() is
    // dereferenced below.
    if (replace || !GetContent())
        SetContent(std::make_unique<CContent>());
    CSampleLiquid liquid(identification);
    liquid.SetVolume(volume);
    GetContent()->AddLiquid(liquid);
    GetContent()->SetVolumeFromLevel(false);
    return true;
}

// Adds the height of the liquid to the reference Z: with a reference of 700 and a table height of
// 120 the level is 820. Without type data the result is the bare reference Z, and without content
// it is the level for volume 0.
double CLiquidContainer::GetLiquidLevel() const
{
    const double referenceZ = GetAbsolutePosition(true).GetZ();
    const CVersionedLCTData* data = GetData();
    if (!data)
        return referenceZ;
    const CContent* content = GetContent();
    if (!content)
        return referenceZ + data->GetLevelForVolume(0.0);
    const CVolume volume = content->GetVolume();
    // An undefined volume cannot be looked up in the table, so the start height for LLD stands in
    // for it.
    const double level = volume.IsUndefined() ? double(data->GetLldStartZ())
                                              : data->GetLevelForVolume(volume.GetValue());
    return referenceZ + level;
}

// The inverse of GetLiquidLevel: level 820 over a reference of 700 is looked up at height 120.
// Heights from 0 up to and including the table's maximum are accepted. Otherwise, and also without
// type data, an error is traced, volume becomes 0 and the result is false, so a 0 counts only
// together with true.
bool CLiquidContainer::GetLiquidVolume(double level, CVolume& volume) const
{
    const double height = level - GetAbsolutePosition(true).GetZ();
    const CVersionedLCTData* data = GetData();
    if (data && height >= 0 && height <= data->GetVolumeAtZ().GetMaxHeightZ()) {
        volume = data->GetVolumeAtZ().GetVolumeAtHeight(height);
        return true;
    }
    GetTracer().Error("GetLiquidVolume: Abs. Z-level %g out of range", level);
    volume = CVolume(0.0);
    return false;
}

CVolume CLiquidContainer::GetUsableVolume(int trackEnd, int levelOffset) const
{
    const CVolume total = GetVolume();
    // Passes the undefined volume on, so that the caller can tell "not known" from a usable volume
    // of 0.
    if (total.IsUndefined())
        return total;
    const CVersionedLCTData* data = GetData();
    if (!data)
        return CVolume(0.0);
    const double deepest = GetAbsolutePosition(true).GetZ() + data->GetMaxImmersionZ() - trackEnd;
    CVolume deepVolume;
    if (!GetLiquidVolume(deepest, deepVolume))
        return CVolume(0.0);
    // "At least": larger, or within the tolerance.
    if (total.IsGreater(deepVolume))
        return CVolume(0.0);
    CVolume topVolume;
    if (!GetLiquidVolume(GetLiquidLevel() + levelOffset, topVolume) || topVolume.IsGreater(deepVolume))
        return CVolume(0.0);
    return CVolume(topVolume.GetValue() - deepVolume.GetValue());
}

bool CLiquidContainer::SetLiquidVolume(const CVolume& volume, bool fromLevel)
{
    CContent* content = GetContent();
    if (!content) {
        GetTracer().Error("SetLiquidVolume: The container has no content");
        return false;
    }
    // The old level and volume must be read before the adjustment, because GetLiquidLevel
    // calculates from the current content.
    const double oldLevel = GetLiquidLevel();
    const CVolume oldVolume = content->GetVolume();
    double newLevel = oldLevel;
    const bool adjusted = content->AdjustKnownPartialVolumes(volume);
    if (adjusted) {
        content->SetVolumeFromLevel(fromLevel);
        newLevel = GetLiquidLevel();
    } else {
        GetTracer().Error("SetLiquidVolume: Failed to set the new volume");
    }
    // After a failed adjustment the trace shows the old values as the new ones, and the from-level
    // mark is left unchanged.
    const CVolume newVolume = adjusted ? volume : oldVolume;
    GetTracer().Debug("SetLiquidVolume: List of parameters affected by this method:");
    GetTracer().Debug("SetLiquidVolume: old liquid level: %d", RoundToInt(oldLevel));
    GetTracer().Debug("SetLiquidVolume: new liquid level: %d", RoundToInt(newLevel));
    GetTracer().Debug("SetLiquidVolume: old volume: %d", RoundToInt(oldVolume.GetValue()));
    GetTracer().Debug("SetLiquidVolume: new volume: %d", RoundToInt(newVolume.GetValue()));
    return adjusted;
}

// Converts the absolute level into a volume and sets that, marking it as derived from a level.
// Content is left alone when the level lies outside the table; GetLiquidVolume then traces its own
// error before the one here.
bool CLiquidContainer::SetLiquidLevel(int level)
{
    CContent* content = GetContent();
    if (!content) {
        GetTracer().Error("SetLiquidLevel: The container has no content");
        return false;
    }
    const double oldLevel = GetLiquidLevel();
    const CVolume oldVolume = content->GetVolume();
    double newLevel = oldLevel;
    CVolume newVolume = oldVolume;
    bool adjusted = false;
    CVolume volume;
    if (GetLiquidVolume(level, volume)) {
        adjusted = content->AdjustKnownPartialVolumes(volume);
        if (adjusted) {
            content->SetVolumeFromLevel(true);
            // Calculated again from the adjusted content instead of copied from the argument, so
            // the trace shows the level that later calls of GetLiquidLevel will give.
            newLevel = GetLiquidLevel();
            newVolume = volume;
        } else {
            GetTracer().Error("SetLiquidLevel: Failed to set the new liquid level.");
        }
    } else {
        GetTracer().Error("SetLiquidLevel: Failed to set the new liquid level. Could not calculate volume from the "
                          "liquidlevel = %d",
                          level);
    }
    GetTracer().Debug("SetLiquidLevel: List of parameters affected by this method:");
    GetTracer().Debug("SetLiquidLevel: old liquid level: %d", RoundToInt(oldLevel));
    GetTracer().Debug("SetLiquidLevel: new liquid level: %d", RoundToInt(newLevel));
    GetTracer().Debug("SetLiquidLevel: old volume: %d", RoundToInt(oldVolume.GetValue()));
    GetTracer().Debug("SetLiquidLevel: new volume: %d", RoundToInt(newVolume.GetValue()));
    return adjusted;
}

const CContainerType* CTipContainer::GetContainerType() const
{
    return m_pTipContainerType;
}

// Writes the type line alone, with an empty id when no type is set; unlike the liquid container it
// does not list content.
bool CTipContainer::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "         Tip container: Type Id: %s",
                 m_pTipContainerType ? qPrintable(m_pTipContainerType->GetIdentification()) : "");
    return true;
}
