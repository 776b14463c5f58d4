// The lists of the model, read and written whole, and the version text.
#include "CAssayDefinitionManagerEDT.h"

#include <algorithm>

namespace AcsEditor
{
namespace
{
bool IsLabwareNameLess(const CLabwareForMM& first, const CLabwareForMM& second)
{
    return first.GetLabwareName() < second.GetLabwareName();
}

// Writes the items into a copy of a list of the master mix, keeping the list's other fields, and
// assigns the master mix back as a whole.
template<typename List, typename Record, typename Item, typename ToRecord>
void WriteMasterMixList(CAssayDefinition& definition, List CMasterMix::*list, QList<Record> List::*records,
                        const QList<Item>& items, ToRecord toRecord)
{
    CMasterMix mix = definition.GetMasterMix();
    List copy = mix.*list;
    (copy.*records).clear();
    for (const Item& item : items)
        (copy.*records).append(toRecord(item));
    mix.*list = copy;
    definition.GetMasterMix() = mix;
}

// Makes the mirror hold one item per record, in order, and answers a copy of it.
template<typename Item, typename Record>
QList<Item> Mirror(QList<Item>& mirror, const QList<Record>& records)
{
    mirror.clear();
    for (const Record& record : records)
        mirror.append(Item(record));
    return mirror;
}

// Replaces the held list by the given one unless it is the held list itself.
template<typename Item>
void Replace(QList<Item>& held, const QList<Item>& given)
{
    if (&held != &given)
        held = given;
}
} // namespace

// Dyes

void CAssayDefinitionManagerEDT::SetAvailableDyes(const QList<CAvailableDyes>& dyes)
{
    const QString other = GetOtherOptionForDyes();
    const auto isUsedOther = [&other](const CAvailableDyes& dye) {
        return dye.GetIsDyeUsed() && dye.GetDyeName() == other;
    };
    const bool otherBefore = std::any_of(m_availableDyes.cbegin(), m_availableDyes.cend(), isUsedOther);
    const auto usedCount = std::count_if(dyes.cbegin(), dyes.cend(),
                                         [](const CAvailableDyes& dye) { return dye.GetIsDyeUsed(); });
    const bool otherNow = std::any_of(dyes.cbegin(), dyes.cend(), isUsedOther);
    Replace(m_availableDyes, dyes);
    if (!otherNow)
        return;
    if (otherBefore) {
        // Another dye has just been chosen beside Other: Other goes.
        if (usedCount < 2)
            return;
        const auto first = std::find_if(m_availableDyes.begin(), m_availableDyes.end(),
                                        [&other](const CAvailableDyes& dye) { return dye.GetDyeName() == other; });
        if (first != m_availableDyes.end())
            first->SetIsDyeUsed(false);
        return;
    }
    // Other has just been chosen: the named dyes go.
    for (CAvailableDyes& dye : m_availableDyes) {
        if (dye.GetDyeName() != other)
            dye.SetIsDyeUsed(false);
    }
}

void CAssayDefinitionManagerEDT::SetAvailableABIDyes(const QList<CAvailableABIDyes>& dyes)
{
    Replace(m_availableABIDyes, dyes);
}

// Labware of the master mix

QList<CLabwareForMM> CAssayDefinitionManagerEDT::GetSelectedLabwareForMMList()
{
    QStringList names = GetAssayDefinition()->GetMasterMix().m_destinationInfo.m_labwareList.GetStrings();
    std::sort(names.begin(), names.end());
    QList<CLabwareForMM> labware;
    labware.reserve(names.size());
    for (const QString& name : names)
        labware.append(CLabwareForMM(name));
    return labware;
}

void CAssayDefinitionManagerEDT::SetSelectedLabwareForMMList(const QList<CLabwareForMM>& labware)
{
    QStringList names;
    names.reserve(labware.size());
    for (const CLabwareForMM& item : labware)
        names.append(item.GetLabwareName());
    CMasterMix mix = GetAssayDefinition()->GetMasterMix();
    CMasterMixDestinationInfo destination = mix.m_destinationInfo;
    destination.m_labwareList.SetStrings(names);
    mix.m_destinationInfo = destination;
    GetAssayDefinition()->GetMasterMix() = mix;
}

QList<CLabwareForMM> CAssayDefinitionManagerEDT::GetDeSelectedLabwareForMMList()
{
    std::stable_sort(m_deselectedLabware.begin(), m_deselectedLabware.end(), IsLabwareNameLess);
    return m_deselectedLabware;
}

void CAssayDefinitionManagerEDT::SetDeSelectedLabwareForMMList(const QList<CLabwareForMM>& labware)
{
    Replace(m_deselectedLabware, labware);
}

// Standards and controls: the item lists change in place, the records' other fields stay.

QList<CStandard> CAssayDefinitionManagerEDT::GetDefinedAssayStandardsList()
{
    return GetAssayDefinition()->GetStandardList().m_standards;
}

void CAssayDefinitionManagerEDT::SetDefinedAssayStandardsList(const QList<CStandard>& standards)
{
    Replace(GetAssayDefinition()->GetStandardList().m_standards, standards);
}

QList<CExternalControl> CAssayDefinitionManagerEDT::GetDefinedAssayControlsList()
{
    return GetAssayDefinition()->GetExternalControlList().m_controls;
}

void CAssayDefinitionManagerEDT::SetDefinedAssayControlsList(const QList<CExternalControl>& controls)
{
    Replace(GetAssayDefinition()->GetExternalControlList().m_controls, controls);
}

// Reagents and extra volumes of the master mix, mirrored in lists of the model

QList<CReagentForMM> CAssayDefinitionManagerEDT::GetReagentForMMList()
{
    return Mirror(m_reagentsForMM, GetAssayDefinition()->GetMasterMix().m_reagentList.m_reagents);
}

void CAssayDefinitionManagerEDT::SetReagentForMMList(const QList<CReagentForMM>& reagents)
{
    WriteMasterMixList(*GetAssayDefinition(), &CMasterMix::m_reagentList, &CReagentList::m_reagents, reagents,
                       [](const CReagentForMM& reagent) { return static_cast<const CReagent&>(reagent); });
    Replace(m_reagentsForMM, reagents);
}

QList<CExtraVolumeItemEdt> CAssayDefinitionManagerEDT::GetExtraVolumeItemEdtList()
{
    return Mirror(m_extraVolumeItems, GetAssayDefinition()->GetMasterMix().m_extraVolumeList.m_items);
}

void CAssayDefinitionManagerEDT::SetExtraVolumeItemEdtList(const QList<CExtraVolumeItemEdt>& items)
{
    WriteMasterMixList(*GetAssayDefinition(), &CMasterMix::m_extraVolumeList, &CExtraVolumeList::m_items, items,
                       [](const CExtraVolumeItemEdt& item) { return item.GetExtraVolumeItem(); });
    Replace(m_extraVolumeItems, items);
}

// Panels

void CAssayDefinitionManagerEDT::SetSelectedPanels(const QList<CCustomizedPanel>& panels)
{
    Replace(m_selectedPanels, panels);
}

void CAssayDefinitionManagerEDT::SetAvailablePanels(const QList<CCustomizedPanel>& panels)
{
    Replace(m_availablePanels, panels);
}

// Version

CHistoryItem CAssayDefinitionManagerEDT::GetLastHistoryItem()
{
    const QList<CHistoryItem> history = GetAssayDefinition()->GetHistoryItems();
    return history.isEmpty() ? CHistoryItem() : history.last();
}

int CAssayDefinitionManagerEDT::GetLastHistoryVersion()
{
    return GetLastHistoryItem().GetVersion();
}

QString CAssayDefinitionManagerEDT::GetVersionText()
{
    return QStringLiteral("Version_") + QString::number(GetLastHistoryVersion());
}
} // namespace AcsEditor
