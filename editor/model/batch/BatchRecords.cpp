/*
 * Turns an assay info record, its three lists and their entries into a flat sequence of encoded
 * fields and back, and also looks up, changes, compares and resets them. The sequence carries no
 * field names, so each Unmarshal must read in exactly the order its Marshal writes. Errors travel
 * through the decoder's failed state: the Unmarshal methods return nothing, stop at the first
 * failure and leave it to their caller to ask HasFailed. The list methods that can be refused
 * report the reason through an event and a false result instead.
 */
#include "CAssayInfoShared.h"
#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/procevent/IProcEvent.h"
#include "editor/model/common/DefinitionCodes.h"
#include "editor/sampleinfo/NumericHelpers.h"

#include <QVariant>

namespace
{
// Reads one variant and takes it as an unsigned count; false when the decoder failed.
bool ReadCount(IDecoder* pDecoder, unsigned int& count)
{
    // Counterpart of the counts written as unsigned variants by both Marshal methods that have
    // counts.
    const QVariant value = pDecoder->ReadVariant();
    if (pDecoder->HasFailed())
        return false;
    bool ok = false;
    const unsigned int read = value.toUInt(&ok);
    if (!ok) {
        // The variant was read but is no number, such as the text "abc". Marking the decoder
        // failed makes this look like any other read error to the callers, which check only
        // HasFailed.
        pDecoder->SetFailed();
        return false;
    }
    count = read;
    return true;
}

// Reads into a local first, so a field whose read fails keeps its former value. The bool result
// lets callers chain fields with && or || and stop at the first failure.
template<typename T, typename Read>
bool ReadField(IDecoder* pDecoder, T& field, Read read)
{
    const T value = read();
    if (pDecoder->HasFailed())
        return false;
    field = value;
    return true;
}
}

// ---- CControlsAndStandardsInfo

void CControlsAndStandardsInfo::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteQString(m_strName);
    pEncoder->WriteDouble(m_dConcentration);
    pEncoder->WriteBoolean(m_bDistributeToAllOutputPlates);
    pEncoder->WriteBoolean(m_bOptional);
    pEncoder->WriteBoolean(m_bUsed);
    pEncoder->WriteBoolean(m_bFourthFlag);
    pEncoder->WriteBoolean(m_bFifthFlag);
}

// The && chain fixes the reading order and ends at the first failure; its result is dropped
// because the decoder holds the outcome. Fields read before the failure already have their new
// values, the rest keep the old ones.
void CControlsAndStandardsInfo::Unmarshal(IDecoder* pDecoder)
{
    auto boolean = [pDecoder] { return pDecoder->ReadBoolean(); };
    ReadField(pDecoder, m_strName, [pDecoder] { return pDecoder->ReadQString(); })
        && ReadField(pDecoder, m_dConcentration, [pDecoder] { return pDecoder->ReadDouble(); })
        && ReadField(pDecoder, m_bDistributeToAllOutputPlates, boolean) && ReadField(pDecoder, m_bOptional, boolean)
        && ReadField(pDecoder, m_bUsed, boolean) && ReadField(pDecoder, m_bFourthFlag, boolean)
        && ReadField(pDecoder, m_bFifthFlag, boolean);
}

// The concentration goes through IsAlmostEqual with 0.0001, so that small rounding differences do
// not make two entries unequal. The name and the flags must match exactly.
bool CControlsAndStandardsInfo::operator==(const CControlsAndStandardsInfo& other) const
{
    return m_strName == other.m_strName && IsAlmostEqual(m_dConcentration, other.m_dConcentration, 0.0001)
           && m_bDistributeToAllOutputPlates == other.m_bDistributeToAllOutputPlates && m_bOptional == other.m_bOptional
           && m_bUsed == other.m_bUsed && m_bFourthFlag == other.m_bFourthFlag && m_bFifthFlag == other.m_bFifthFlag;
}

// ---- CControlsAndStandardsInfoList

void CControlsAndStandardsInfoList::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteQString(m_strUnit);
    pEncoder->WriteBoolean(m_bConcentrationChangeable);
    pEncoder->WriteBoolean(m_bDistributionChangeable);
    pEncoder->WriteBoolean(m_bAdditionalControlsAllowed);
    // The count goes out ahead of the entries because Unmarshal needs it to know how many to read.
    // The cast gives the variant the unsigned type that ReadCount asks for.
    pEncoder->WriteVariant(QVariant(static_cast<unsigned int>(m_entries.size())));
    for (const CControlsAndStandardsInfo& entry : m_entries)
        entry.Marshal(pEncoder);
}

void CControlsAndStandardsInfoList::Unmarshal(IDecoder* pDecoder)
{
    auto boolean = [pDecoder] { return pDecoder->ReadBoolean(); };
    unsigned int count = 0;
    if (!ReadField(pDecoder, m_strUnit, [pDecoder] { return pDecoder->ReadQString(); })
        || !ReadField(pDecoder, m_bConcentrationChangeable, boolean)
        || !ReadField(pDecoder, m_bDistributionChangeable, boolean)
        || !ReadField(pDecoder, m_bAdditionalControlsAllowed, boolean) || !ReadCount(pDecoder, count))
        return;
    // Cleared only once the settings and the count have been read; a failure before this point
    // keeps the former entries. A count of 0 leaves the list empty.
    m_entries.clear();
    // The count comes from outside: entries are appended as they are read,
    // never reserved ahead.
    for (unsigned int index = 0; index < count; ++index) {
        // An entry is appended only when it was read whole. With a count of 5 and a failure in the
        // third entry, the list ends up with two entries and the decoder stays failed.
        CControlsAndStandardsInfo entry;
        entry.Unmarshal(pDecoder);
        if (pDecoder->HasFailed())
            return;
        m_entries.append(entry);
    }
}

// The name asked for is trimmed and then compared case-sensitively, so " PC1 " finds "PC1" but
// "pc1" does not. The first match wins; -1 means none.
qsizetype CControlsAndStandardsInfoList::IndexOf(const QString& name) const
{
    const QString trimmed = name.trimmed();
    for (qsizetype index = 0; index < m_entries.size(); ++index)
        if (m_entries.at(index).GetName() == trimmed)
            return index;
    return -1;
}

// Keeps names unique among the entries added here: an empty name is refused first, then one
// IndexOf finds already. The event is set only on a refusal, and the list is then unchanged.
bool CControlsAndStandardsInfoList::AddInfo(const CControlsAndStandardsInfo& info, IProcEvent& event)
{
    const QString name = info.GetName().trimmed();
    if (name.isEmpty()) {
        event.Set(DefinitionCodes::INFO_NAME_EMPTY, 1);
        return false;
    }
    if (IndexOf(name) >= 0) {
        event.Set(DefinitionCodes::INFO_NAME_PRESENT, 0, name);
        return false;
    }
    m_entries.append(info);
    return true;
}

// Hands out a copy, so changes to it reach the list only through UpdateInfo. On a refusal info is
// left as it was passed in.
bool CControlsAndStandardsInfoList::GetInfo(const QString& name, CControlsAndStandardsInfo& info,
                                            IProcEvent& event) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        event.Set(DefinitionCodes::INFO_NAME_EMPTY, 1);
        return false;
    }
    const qsizetype index = IndexOf(trimmed);
    if (index < 0) {
        event.Set(DefinitionCodes::INFO_NOT_FOUND, 1, trimmed);
        return false;
    }
    info = m_entries.at(index);
    return true;
}

// The entry is found by the name inside info, so this method cannot give an entry another name.
// The entry is replaced in place and keeps its position.
bool CControlsAndStandardsInfoList::UpdateInfo(const CControlsAndStandardsInfo& info, IProcEvent& event)
{
    const qsizetype index = IndexOf(info.GetName());
    if (index < 0) {
        event.Set(DefinitionCodes::INFO_NOT_FOUND, 1, info.GetName().trimmed());
        return false;
    }
    m_entries[index] = info;
    return true;
}

// Changes only the list's settings; the entries stay. Reset is the call that drops both.
void CControlsAndStandardsInfoList::SetProperties(const QString& unit, bool concentrationChangeable,
                                                  bool distributionChangeable, bool additionalControlsAllowed)
{
    m_strUnit = unit.trimmed();
    m_bConcentrationChangeable = concentrationChangeable;
    m_bDistributionChangeable = distributionChangeable;
    m_bAdditionalControlsAllowed = additionalControlsAllowed;
}

void CControlsAndStandardsInfoList::Reset()
{
    m_entries.clear();
    // The unit falls back to this text and not to an empty one, so a reset list differs from a
    // list whose unit is empty.
    m_strUnit = QStringLiteral("not specified");
    m_bConcentrationChangeable = false;
    m_bDistributionChangeable = false;
    m_bAdditionalControlsAllowed = false;
}

// Entries are compared pairwise by position with their own operator, so the concentration
// tolerance applies here too, while the same entries in another order make the lists unequal.
bool CControlsAndStandardsInfoList::operator==(const CControlsAndStandardsInfoList& other) const
{
    return m_entries == other.m_entries && m_strUnit == other.m_strUnit
           && m_bConcentrationChangeable == other.m_bConcentrationChangeable
           && m_bDistributionChangeable == other.m_bDistributionChangeable
           && m_bAdditionalControlsAllowed == other.m_bAdditionalControlsAllowed;
}

// ---- CAssayInfoShared

void CAssayInfoShared::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteBoolean(m_bInitialised);
    pEncoder->WriteBoolean(m_bReadOnly);
    pEncoder->WriteBoolean(m_bMasterMixWithIC);
    pEncoder->WriteBoolean(m_bIvD);
    pEncoder->WriteQString(m_strAssayName);
    // The order of the seven counts is part of the format and has to match the pointer list in
    // Unmarshal; swapping two in one place only would exchange their values without any read
    // error.
    for (unsigned int count :
         {m_nSampleReplicates, m_nStandardReplicates, m_nPositiveControlReplicates, m_nNegativeControlReplicates,
          m_nAssayControlReplicates, m_nNTCReplicatesWithIC, m_nNTCReplicatesWithoutIC})
        pEncoder->WriteVariant(QVariant(count));
    pEncoder->WriteBoolean(m_bSamplesContainIC);
    pEncoder->WriteBoolean(m_bReadyToUseMasterMix);
    pEncoder->WriteQString(m_strFurtherText);
    pEncoder->WriteBoolean(m_bCustomPattern);
    pEncoder->WriteBoolean(m_bDilutionParametersDefined);
    pEncoder->WriteBoolean(m_bStandardsSeriesUsed);
    m_controls.Marshal(pEncoder);
    m_negativeControls.Marshal(pEncoder);
    m_standards.Marshal(pEncoder);
}

// Reads in stages and returns at the first failure. What was read up to then stays in the record,
// so after a failure it can hold a mix of new and old values, and the caller has to ask the
// decoder before using it.
void CAssayInfoShared::Unmarshal(IDecoder* pDecoder)
{
    auto boolean = [pDecoder] { return pDecoder->ReadBoolean(); };
    auto text = [pDecoder] { return pDecoder->ReadQString(); };
    if (!ReadField(pDecoder, m_bInitialised, boolean) || !ReadField(pDecoder, m_bReadOnly, boolean)
        || !ReadField(pDecoder, m_bMasterMixWithIC, boolean) || !ReadField(pDecoder, m_bIvD, boolean)
        || !ReadField(pDecoder, m_strAssayName, text))
        return;
    // Pointers to the members, so that each count is stored directly; ReadCount leaves a member
    // alone when its read fails.
    for (unsigned int* count :
         {&m_nSampleReplicates, &m_nStandardReplicates, &m_nPositiveControlReplicates, &m_nNegativeControlReplicates,
          &m_nAssayControlReplicates, &m_nNTCReplicatesWithIC, &m_nNTCReplicatesWithoutIC})
        if (!ReadCount(pDecoder, *count))
            return;
    if (!ReadField(pDecoder, m_bSamplesContainIC, boolean) || !ReadField(pDecoder, m_bReadyToUseMasterMix, boolean)
        || !ReadField(pDecoder, m_strFurtherText, text) || !ReadField(pDecoder, m_bCustomPattern, boolean)
        || !ReadField(pDecoder, m_bDilutionParametersDefined, boolean)
        || !ReadField(pDecoder, m_bStandardsSeriesUsed, boolean))
        return;
    for (CControlsAndStandardsInfoList* list : {&m_controls, &m_negativeControls, &m_standards}) {
        list->Unmarshal(pDecoder);
        // The list's Unmarshal returns nothing, so the decoder is asked before the next list is
        // read.
        if (pDecoder->HasFailed())
            return;
    }
}

// Setting the same name again, also with blanks around it, keeps all settings. A different name
// resets the record first, so that the former assay's replicate counts, flags and controls do not
// carry over to the new one.
void CAssayInfoShared::SetAssayName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == m_strAssayName)
        return;
    Reset();
    // Assigned after Reset, which clears the name itself.
    m_strAssayName = trimmed;
}

void CAssayInfoShared::Reset()
{
    // An empty name counts as already reset, and the call then changes nothing.
    if (m_strAssayName.isEmpty())
        return;
    m_strAssayName.clear();
    m_bInitialised = false;
    m_controls.Reset();
    m_negativeControls.Reset();
    m_standards.Reset();
    m_nSampleReplicates = m_nStandardReplicates = m_nPositiveControlReplicates = m_nNegativeControlReplicates = 0;
    m_nAssayControlReplicates = m_nNTCReplicatesWithIC = m_nNTCReplicatesWithoutIC = 0;
    m_bSamplesContainIC = m_bReadyToUseMasterMix = m_bMasterMixWithIC = m_bIvD = false;
    m_bReadOnly = m_bCustomPattern = m_bDilutionParametersDefined = m_bStandardsSeriesUsed = false;
}

// The three lists are compared with their own operator, so their entry order counts and their
// concentrations are compared with a tolerance; the other fields must be exactly equal.
bool CAssayInfoShared::operator==(const CAssayInfoShared& other) const
{
    return m_bInitialised == other.m_bInitialised && m_strAssayName == other.m_strAssayName
           && m_bReadOnly == other.m_bReadOnly && m_controls == other.m_controls
           && m_negativeControls == other.m_negativeControls && m_standards == other.m_standards
           && m_nSampleReplicates == other.m_nSampleReplicates && m_nStandardReplicates == other.m_nStandardReplicates
           && m_nPositiveControlReplicates == other.m_nPositiveControlReplicates
           && m_nNegativeControlReplicates == other.m_nNegativeControlReplicates
           && m_nAssayControlReplicates == other.m_nAssayControlReplicates
           && m_nNTCReplicatesWithIC == other.m_nNTCReplicatesWithIC
           && m_nNTCReplicatesWithoutIC == other.m_nNTCReplicatesWithoutIC
           && m_bSamplesContainIC == other.m_bSamplesContainIC && m_bReadyToUseMasterMix == other.m_bReadyToUseMasterMix
           && m_bMasterMixWithIC == other.m_bMasterMixWithIC && m_bIvD == other.m_bIvD
           && m_strFurtherText == other.m_strFurtherText && m_bCustomPattern == other.m_bCustomPattern
           && m_bDilutionParametersDefined == other.m_bDilutionParametersDefined
           && m_bStandardsSeriesUsed == other.m_bStandardsSeriesUsed;
}
