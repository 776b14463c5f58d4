/*
 * Builds racks from their catalog type and answers questions about their contents. Init creates
 * one position per place of the type and, where the type names a container, puts it there; the
 * added and removed hooks then keep the container count. Reagent box racks also load a table of
 * kit descriptions. Tip racks mirror their tips in one bit word per column, kept up to date by the
 * same hooks, and work out in SetSlot which rows and channels are within reach. Init has to come
 * before SetSlot, which needs the rack type and the positions.
 */
#include "CRack.h"

#include "CInstrument.h"
#include "CSlot.h"
#include "DeckDump.h"
#include "core/paths/CApplicationPath.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/catalog/LabwareFileReader.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRectangularRackType.h"
#include "editor/labware/types/CTipContainerType.h"
#include "platform/klog/CKTracer.h"

#include <limits>

// Call it once per rack: positions are appended and never cleared here, so a second run would meet
// the names of the first and fail.
bool CRack::Init(const QString& rackTypeId)
{
    GetTracer().Debug("Init rack type Id %s", CKTracer::Printable(rackTypeId).constData());
    m_pRackType = CLabwareManager::GetInstance().FindRackType(rackTypeId);
    if (!m_pRackType)
        return false;
    bool result = true;
    const int count = m_pRackType->GetPositionCount();
    for (int index = 0; index < count; ++index)
        result = AddPosition(index, true) && result;
    return result;
}

bool CRack::AddPosition(int index, bool placeContainers)
{
    CContainerPosOnRackType typePosition;
    m_pRackType->GetPosition(index, typePosition);
    const QString& name = typePosition.GetPositionName();
    // Names must be unique within a rack because they are the key to the index. A duplicate is
    // refused before anything is stored.
    if (m_positionIndexByName.contains(name)) {
        GetTracer().Error("Multiple container position name %s on rack of type %s",
                          CKTracer::Printable(name).constData(), CKTracer::Printable(GetTypeId()).constData());
        return false;
    }
    // The size before the push_back is the place the new position will get in m_positions: with 3
    // positions stored, the fourth is filed under 3.
    m_positionIndexByName.insert(name, static_cast<int>(m_positions.size()));
    m_positions.push_back(std::make_unique<CContainerPosition>(typePosition.GetOffset(), name, this, index));
    if (!placeContainers)
        return true;
    CContainerPosition& position = *m_positions.back();
    // A container type given directly takes precedence. Otherwise the id is looked up in the
    // catalog, and only then may a displacement be set. An id the catalog does not know leaves the
    // position empty.
    if (typePosition.GetContainerType()) {
        position.SetContainerOfType(typePosition.GetContainerType());
    } else if (!typePosition.GetContainerTypeId().isEmpty()) {
        const CContainerType* type = CLabwareManager::GetInstance().FindContainerType(
            typePosition.GetContainerTypeId());
        if (type) {
            position.SetContainerOfType(type);
            CDeckCoordinate displacement;
            if (typePosition.GetCompatibleContainerTypes().GetDisplacement(typePosition.GetContainerTypeId(),
                                                                           displacement))
                position.SetExtraOffset(displacement);
        }
    }
    return true;
}

// Each name is listed once, in the order of first appearance. The return value is the number of
// positions of the rack type, not the number of names.
int CRack::GetLiquidNames(QStringList& names) const
{
    names.clear();
    if (!m_pRackType)
        return 0;
    const int count = m_pRackType->GetPositionCount();
    for (int index = 0; index < count; ++index) {
        const CContainerPosition* position = GetContainerPosition(index);
        const CContainer* container = position ? position->GetContainer() : nullptr;
        const CContent* content = container ? container->GetContent() : nullptr;
        if (!content)
            continue;
        for (const auto& liquid : content->GetLiquids())
            if (!names.contains(liquid->GetIdentification()))
                names << liquid->GetIdentification();
    }
    return count;
}

void CRack::OnContainerAdded(const CContainerPosition& /*position*/)
{
    // Part of a pair with OnContainerRemoved: an override must call the base, as CTipRack does, or
    // the count drifts.
    ++m_iContainerCount;
}

void CRack::OnContainerRemoved(const CContainerPosition& /*position*/)
{
    --m_iContainerCount;
}

bool CRack::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "            Rack: Id: %s", qPrintable(GetTypeId()));
    for (const auto& position : m_positions)
        position->Dump(lines);
    return true;
}

CDeckCoordinate CRack::GetPosition(bool applyModuleCorrection) const
{
    if (!m_pSlot)
        return CDeckCoordinate();
    CDeckCoordinate position = m_pSlot->GetPosition(false);
    if (m_pSlot->GetRackCount() > 0)
        position.SetZ((m_pRackType ? m_pRackType->GetHeight() : 0) + m_pSlot->GetStackTopZ(false));
    // The slot calls above pass false, so the correction is applied once, to the finished
    // position.
    if (applyModuleCorrection)
        position = m_pSlot->AdjustPosition(position);
    return position;
}

// An index out of range gives null; the tip rack relies on this to skip unknown tip indexes.
CContainerPosition* CRack::GetContainerPosition(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_positions.size()))
        return nullptr;
    return m_positions[static_cast<size_t>(index)].get();
}

QString CRack::GetTypeId() const
{
    return m_pRackType ? m_pRackType->GetIdentification() : QString();
}

// The outputs mean something only when the result is true. With no filled container they keep
// their start values, and a container that is not for liquids ends the search with false, perhaps
// after some outputs have changed.
bool CRack::GetMaxMinVolume(double& minVolume, double& maxVolume, int& lowestLevel, int& highestLevel) const
{
    minVolume = 2147483647.0;
    maxVolume = 0.0;
    lowestLevel = std::numeric_limits<int>::max();
    highestLevel = 0;
    bool result = false;
    for (const auto& position : m_positions) {
        const CContainer* container = position->GetContainer();
        if (!container)
            continue;
        const CLiquidContainer* liquid = container->AsLiquidContainer();
        if (!liquid) {
            GetTracer().Error("GetMaxMinVolume: method is only valid for liquid container racks");
            return false;
        }
        const CVolume volume = liquid->GetVolume();
        // Empty containers are left out, or a single one would pull the minimum and the lowest
        // level down. With volumes 0, 50 and 120 the result is 50 to 120.
        if (!volume.IsUndefined() && volume.GetValue() <= CVolume::TOLERANCE)
            continue;
        if (CVolume(maxVolume).IsGreater(volume))
            maxVolume = volume.GetValue();
        if (volume.IsGreater(CVolume(minVolume)))
            minVolume = volume.GetValue();
        // The cast drops the fraction, so a level of 12.9 counts as 12.
        const int level = static_cast<int>(liquid->GetLiquidLevel());
        lowestLevel = std::min(lowestLevel, level);
        highestLevel = std::max(highestLevel, level);
        result = true;
    }
    return result;
}

bool CRack::HasLiquid() const
{
    for (const auto& position : m_positions) {
        const CContainer* container = position->GetContainer();
        if (!container)
            continue;
        const CVolume volume = container->GetVolume();
        // An unknown volume counts as liquid, since the container cannot be taken for empty.
        if (volume.IsUndefined() || volume.GetValue() > CVolume::TOLERANCE)
            return true;
    }
    return false;
}

// One container that is too full, or whose volume is unknown, makes the whole rack unstackable:
// 120 in a container with a stackable capacity of 100 gives false. A rack without containers is
// stackable.
bool CRack::IsStackable() const
{
    for (const auto& position : m_positions) {
        const CContainer* container = position->GetContainer();
        const CContainerType* type = container ? container->GetContainerType() : nullptr;
        if (!type)
            continue;
        const CLiquidContainer* liquid = container->AsLiquidContainer();
        // Only liquid containers carry a type version; the others use the capacity of version 1.
        const int version = liquid ? liquid->GetTypeVersion() : 1;
        const CVolume volume = container->GetVolume();
        if (volume.IsUndefined() || type->GetStackableLiquidCapacity(version).IsGreater(volume))
            return false;
    }
    return true;
}

bool CReagentBoxRack::CZunPackIdentNrAndDescription::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("IdentNr", &m_strIdentNr);
    serializer->SerializeString("KitDescription", &m_strKitDescription);
    return true;
}

// Works in both directions: saving writes every entry, loading takes in one entry per call.
bool CReagentBoxRack::CZunPackIdentNrToDescriptionList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (auto& [identNr, entry] : m_entries)
            serializer->SerializeObject("ZunPackIdentNrAndDescription", &entry);
        return true;
    }
    // The entry is read into a local first because its key, the ident number, is known only after
    // loading.
    CZunPackIdentNrAndDescription entry;
    if (serializer->SerializeObject("ZunPackIdentNrAndDescription", &entry))
        m_entries.emplace(entry.m_strIdentNr, entry);
    return true;
}

// The check ends with false at the first entry that fails, and Init of the rack then fails too. An
// empty table passes.
bool CReagentBoxRack::CZunPackIdentNrToDescriptionList::Validate()
{
    for (auto& [identNr, entry] : m_entries) {
        bool valid = true;
        if (entry.m_strIdentNr.isEmpty()) {
            GetTracer().Warn("Bad ident number value: Empty");
            valid = false;
        }
        if (entry.m_strKitDescription.isEmpty()) {
            GetTracer().Warn("Kit description is empty");
            entry.m_strKitDescription = entry.m_strIdentNr + QStringLiteral(" - No description available");
            valid = false;
        }
        if (!valid)
            return false;
    }
    return true;
}

bool CReagentBoxRack::Init(const QString& rackTypeId)
{
    const QString path = CApplicationPath::GetInstance()->GetPath(PATH_REAGENT_DEFINITIONS)
                         + QStringLiteral("ZunPackIdentNrToKitDescriptionTable.xml");
    // The && keeps the table from being read when the rack itself could not be set up. A table
    // that cannot be loaded makes Init fail although the positions already exist.
    return CRack::Init(rackTypeId) && LoadKitDescriptions(path);
}

bool CReagentBoxRack::LoadKitDescriptions(const QString& path)
{
    GetTracer().Debug("Load: Attempt to read xmlFile: %s", CKTracer::Printable(path).constData());
    CLabwareFileReader reader;
    if (!reader.Create(true)) {
        GetTracer().Error("Creating CreateXMLReader failed");
        return false;
    }
    if (!reader.Load(path, "ZunPackIdentNrToDescriptionList", &m_kitDescriptions)) {
        GetTracer().Error("Reading ZunPackIdentNrToKitDescriptionTable configuration file failed");
        return false;
    }
    // Runs after Load because it checks the entries that the list's Serialize has stored.
    if (!m_kitDescriptions.Validate()) {
        GetTracer().Error("Validation of ZUNPack IdentNr to kit description table data failed. Mapping file: %s",
                          CKTracer::Printable(path).constData());
        return false;
    }
    return true;
}

bool CReagentBoxRack::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "  Reagentbox Rack: Id: %s", qPrintable(GetTypeId()));
    for (int index = 0; index < GetPositionCount(); ++index)
        GetContainerPosition(index)->Dump(lines);
    return true;
}

// Fills the rack completely by passing every position index on: a type with 96 positions gives 0
// to 95. The other overload does the real work.
bool CTipRack::Init(const QString& rackTypeId)
{
    const CRackType* rackType = CLabwareManager::GetInstance().FindRackType(rackTypeId);
    if (!rackType) {
        GetTracer().Error("RackType with the Id %s not found", CKTracer::Printable(rackTypeId).constData());
        return false;
    }
    QList<int> indexes;
    for (int index = 0; index < rackType->GetPositionCount(); ++index)
        indexes << index;
    return Init(rackTypeId, indexes);
}

bool CTipRack::Init(const QString& rackTypeId, const QList<int>& tipIndexes)
{
    const CRackType* rackType = CLabwareManager::GetInstance().FindRackType(rackTypeId);
    if (!rackType) {
        GetTracer().Error("Init: RackType with the Id %s not found", CKTracer::Printable(rackTypeId).constData());
        return false;
    }
    // Has to come before AddPosition, which reads the positions from the rack type.
    SetRackType(rackType);
    const CArmInfo arm = CInstrument::GetInstance().GetArmInfo();
    m_iChannelCount = arm.GetNumberOfChannels();
    // SetSlot counts on this number: its channel loop starts at the fixed index 3.
    if (m_iChannelCount != 4) {
        GetTracer().Error("Init: The implementation of the tip rack assumes that we have 4 pipetting channels. Actual "
                          "config has %d",
                          m_iChannelCount);
        return false;
    }
    const CRectangularRackType* rectangular = rackType->AsRectangularRackType();
    // One word per column holds a bit per row: more rows cannot be kept.
    bool valid = rectangular && rectangular->GetPositionCount() > 0 && rectangular->GetRowCount() <= MaxRows;
    if (valid) {
        for (int index = 0; index < rectangular->GetPositionCount(); ++index)
            valid = AddPosition(index, false) && valid;
        // One zeroed word per column. This must happen before the first tip is placed, because
        // SetTipBit ignores columns beyond the end of the map and those bits would be lost.
        m_tipMap.assign(static_cast<size_t>(rectangular->GetColumnCount()), 0u);
        const CContainerType* firstType = rectangular->GetContainerTypeAt(0);
        if (firstType) {
            m_pTipType = firstType->AsTipContainerType();
            // The row distance has to be exactly half the arm's tool offset: an offset of 180
            // accepts rows 90 apart and refuses any other spacing.
            if (m_pTipType && rectangular->GetRowDistance() == arm.GetToolOffsetP2Y() / 2) {
                m_strTipTypeId = m_pTipType->GetIdentification();
                // The type of position 0 is used for all tips, and indexes without a position are
                // skipped.
                for (const int index : tipIndexes)
                    if (CContainerPosition* position = GetContainerPosition(index))
                        position->SetContainerOfType(m_pTipType);
            } else {
                valid = false;
            }
        }
    }
    if (!valid) {
        GetTracer().Error("Init: RackType with the Id %s is not a valid tip rack",
                          CKTracer::Printable(rackTypeId).constData());
        return false;
    }
    return true;
}

// Works out the reach of the channels for the new place. Without a slot, a rectangular type or
// instrument info, both reach values stay as they were.
void CTipRack::SetSlot(CSlot* slot)
{
    // The base call comes first so that the rack has its slot when absolute positions are asked
    // for below.
    CRack::SetSlot(slot);
    CInstrumentInfo info;
    const CRectangularRackType* rectangular = GetRackType() ? GetRackType()->AsRectangularRackType() : nullptr;
    if (!slot || !rectangular || !CInstrument::GetInstance().GetInstrumentInfo(info))
        return;
    const QRect channel0 = info.GetToolWorkingArea(0);
    m_iLastReachableRow = -1;
    // Searches from the last row upwards, so the first hit is the highest row that channel 0
    // reaches; -1 means none. With rows at Y 100, 190 and 280 and a bottom edge of 200, row 2
    // fails and row 1 is kept.
    for (int row = rectangular->GetRowCount() - 1; row >= 0; --row) {
        const CContainerPosition* position = GetContainerPosition(rectangular->GetIndex(row, 0));
        if (position && position->GetAbsolutePosition(true).GetY() <= channel0.bottom()) {
            m_iLastReachableRow = row;
            break;
        }
    }
    m_iChannelsReachingFirstRow = -1;
    if (const CContainerPosition* first = GetContainerPosition(0)) {
        const int y0 = first->GetAbsolutePosition(true).GetY();
        // The highest channel whose area starts at or before the first position sets the number.
        // With top edges 100, 280, 460 and 640 and a position at 500, channel 3 fails and channel
        // 2 fits, which gives 3 channels.
        for (int channel = 3; channel >= 0; --channel) {
            if (info.GetToolWorkingArea(channel).top() <= y0) {
                m_iChannelsReachingFirstRow = channel + 1;
                break;
            }
        }
    }
}

void CTipRack::SetTipBit(const CContainerPosition& position, bool present)
{
    const CRectangularRackType* rectangular = GetRackType() ? GetRackType()->AsRectangularRackType() : nullptr;
    int row = 0;
    int column = 0;
    // The row limit also protects the shift below, which is undefined in C++ once it reaches the
    // width of the word.
    if (!rectangular || !rectangular->GetRowAndColumn(position.GetIndex(), row, column) || row >= MaxRows
        || column >= static_cast<int>(m_tipMap.size()))
        return;
    // Row 3 gives the bit value 8: setting it turns a column word of 1 into 9, clearing it brings
    // back 1. Repeating either call changes nothing.
    const std::uint32_t bit = std::uint32_t(1) << row;
    if (present)
        m_tipMap[static_cast<size_t>(column)] |= bit;
    else
        m_tipMap[static_cast<size_t>(column)] &= ~bit;
}

// Count and tip map change together here and in OnContainerRemoved, so HasTip and the dumped
// number of tips agree.
void CTipRack::OnContainerAdded(const CContainerPosition& position)
{
    CRack::OnContainerAdded(position);
    SetTipBit(position, true);
}

void CTipRack::OnContainerRemoved(const CContainerPosition& position)
{
    CRack::OnContainerRemoved(position);
    SetTipBit(position, false);
}

// Any place outside the map counts as having no tip. For a column word of 9, row 3 gives true and
// row 1 gives false.
bool CTipRack::HasTip(int row, int column) const
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= static_cast<int>(m_tipMap.size()))
        return false;
    return (m_tipMap[static_cast<size_t>(column)] >> row) & 1u;
}

// Prints totals instead of a line per position; each container in this rack is a tip, so the
// container count is the number of tips.
bool CTipRack::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "         Tip Rack: Id: %s", qPrintable(GetTypeId()));
    DeckDumpLine(*this, lines, "           Current number of tips: %d, Maximum number of tips: %d", GetContainerCount(),
                 GetRackType() ? GetRackType()->GetPositionCount() : 0);
    return true;
}
