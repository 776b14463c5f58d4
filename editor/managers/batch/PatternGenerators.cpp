/*
 * Fills the position patterns for the first output rack of an assay and for its further racks. One
 * generator copies configured patterns into both sets alike; the other derives the final patterns
 * from replicate counts and the distribution flag of each entry. The second one counts the
 * positions before it appends anything, so a demand beyond the rack capacity is refused with both
 * sets still unchanged.
 */
#include "editor/managers/batch/PatternGenerators.h"

#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CAssayInfo.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "platform/klog/CKTracer.h"

#include <algorithm>

namespace AcsEditor
{
namespace
{
void Append(CCalcAssayPositionPattern& pattern, const QString& name, int type, unsigned int count)
{
    for (unsigned int i = 0; i < count; ++i)
        pattern.append(CCalcAssayPosition(name, type));
}
} // namespace

// Appends to both targets in source order and keeps what they already hold, so callers pass empty
// patterns to get an exact copy.
void CPatternBasedPatternGenerator::Convert(const CAssayPositionPattern& source, CCalcAssayPositionPattern& first,
                                            CCalcAssayPositionPattern& other) const
{
    for (const CAssayPosition& position : source.GetPositions()) {
        int type = position.GetAssayPositionType();
        // An unrecognised type is traced and stored as 0 rather than dropped, so the pattern keeps
        // its length and the positions after it do not shift.
        if (type < CAssayPosition::TYPE_STANDARD || type > CAssayPosition::TYPE_RESERVED) {
            GetTracer().Error("Unknown assay position type");
            type = 0;
        }
        first.append(CCalcAssayPosition(position.GetLiquidName(), type));
        other.append(CCalcAssayPosition(position.GetLiquidName(), type));
    }
}

// Both racks receive the same block size and the same four patterns. This variant does no capacity
// check, leaves the event untouched and returns true in every case.
bool CPatternBasedPatternGenerator::Generate(CCalcAssayPositionPatternSet& firstRack,
                                             CCalcAssayPositionPatternSet& otherRacks, bool /*online*/,
                                             CProcEvent& /*event*/)
{
    firstRack.EluatePatternSize = m_parameters.GetEluatePatternSize();
    otherRacks.EluatePatternSize = m_parameters.GetEluatePatternSize();
    Convert(m_parameters.InitialPattern(), firstRack.InitialPattern, otherRacks.InitialPattern);
    Convert(m_parameters.BeforeEluatePattern(), firstRack.BeforeEluatePattern, otherRacks.BeforeEluatePattern);
    Convert(m_parameters.AfterEluatePattern(), firstRack.AfterEluatePattern, otherRacks.AfterEluatePattern);
    Convert(m_parameters.FinalPattern(), firstRack.FinalPattern, otherRacks.FinalPattern);
    return true;
}

// Computes the sizes that the final patterns will get in Generate, without building them. Both
// methods must follow the same rules, so a change to one belongs in the other too. Two used
// standards with 3 replicates, one of them distributed to all plates, give 6 for the first rack
// and 3 for the others.
void CReplicateCountBasedPatternGenerator::CountPositions(quint64& first, quint64& other) const
{
    // Sums stay far below the 64-bit range: they stop growing past any rack.
    constexpr quint64 kEnough = quint64(1) << 40;
    // Capping does not change the verdict, because 2 to the power of 40 is still above any
    // capacity a 32-bit unsigned value can hold.
    const auto add = [kEnough](quint64& total, quint64 count) { total = std::min(total + count, kEnough); };
    first = 0;
    other = 0;
    const auto countUsed = [&](const CControlsAndStandardsInfoList& list, unsigned int replicates) {
        for (const CControlsAndStandardsInfo& entry : list.GetEntries()) {
            if (!entry.IsUsed())
                continue;
            add(first, replicates);
            if (entry.GetDistributeToAllOutputPlates())
                add(other, replicates);
        }
    };
    countUsed(m_assayInfo.GetStandardsInfo(), m_assayInfo.GetStandardReplicates());
    countUsed(m_assayInfo.GetControls(), m_assayInfo.GetAssayControlReplicates());
    const quint64 withIC = m_assayInfo.GetNTCReplicatesWithIC();
    const quint64 withoutIC = m_assayInfo.GetNTCReplicatesWithoutIC();
    const CControlsAndStandardsInfoList negativeControls = m_assayInfo.GetNegativeControls();
    // Negative controls are counted without asking IsUsed, unlike standards and assay controls.
    for (const CControlsAndStandardsInfo& ntc : negativeControls.GetEntries()) {
        if (m_assayInfo.UsesInternalControl()) {
            add(first, withIC + withoutIC);
            // Replicates with internal control go on every rack; those without follow the
            // distribution flag. With 2 and 1 replicates, the first rack needs 3 positions, the
            // others 2, or 3 when the control is distributed.
            add(other, withIC + (ntc.GetDistributeToAllOutputPlates() ? withoutIC : 0));
        } else {
            // Without an internal control the withIC count is ignored, and the distribution flag
            // plays no part: both kinds of rack get the same number.
            add(first, withoutIC);
            add(other, withoutIC);
        }
    }
}

bool CReplicateCountBasedPatternGenerator::Generate(CCalcAssayPositionPatternSet& firstRack,
                                                    CCalcAssayPositionPatternSet& otherRacks, bool online,
                                                    CProcEvent& event)
{
    quint64 needFirst = 0;
    quint64 needOther = 0;
    CountPositions(needFirst, needOther);
    // The larger of the two demands decides, since each set has to fit on a rack of the same
    // capacity. A demand equal to the capacity still passes.
    const quint64 needed = std::max(needFirst, needOther);
    if (needed > m_nCapacity) {
        GetTracer().Error("Output racks: the replicate counts of assay '%s' ask for %llu positions; the output rack "
                          "holds %u.",
                          CKTracer::Printable(m_assayInfo.GetAssayName()).constData(),
                          static_cast<unsigned long long>(needed), m_nCapacity);
        // The event carries the needed positions, the capacity and the assay name, matching the
        // trace above.
        event.Set(BatchPlanningCodes::PATTERNS_EXCEED_RACK, ERROR, QVariant::fromValue(needed), m_nCapacity, QString(),
                  m_assayInfo.GetAssayName());
        return false;
    }

    // Assignment traces are written for full calculations only; an online one stays silent here.
    const auto info = [this, online](const char* format, const QString& name) {
        if (!online)
            GetTracer().Info(format, CKTracer::Printable(name).constData());
    };
    // A block size of 1 makes every sample replicate its own block. Only the final patterns are
    // filled below; the initial, before-eluate and after-eluate patterns are left as they came in.
    firstRack.EluatePatternSize = 1;
    otherRacks.EluatePatternSize = 1;

    // The used entries: replicates on the first rack, and on the others when distributed.
    const auto assignUsed = [&](const CControlsAndStandardsInfoList& list, unsigned int replicates, int type,
                                const char* firstText, const char* otherText) {
        for (const CControlsAndStandardsInfo& entry : list.GetEntries()) {
            if (!entry.IsUsed())
                continue;
            info(firstText, entry.GetName());
            Append(firstRack.FinalPattern, entry.GetName(), type, replicates);
            if (entry.GetDistributeToAllOutputPlates()) {
                info(otherText, entry.GetName());
                Append(otherRacks.FinalPattern, entry.GetName(), type, replicates);
            }
        }
    };
    // The order of these steps fixes the order on the rack: standards first, then assay controls,
    // then negative controls.
    assignUsed(m_assayInfo.GetStandardsInfo(), m_assayInfo.GetStandardReplicates(), CAssayPosition::TYPE_STANDARD,
               "Output racks: Assign standard '%s' to the first rack list.",
               "Output racks: Assign standard '%s' to the other rack list.");
    assignUsed(m_assayInfo.GetControls(), m_assayInfo.GetAssayControlReplicates(), CAssayPosition::TYPE_ASSAY_CONTROL,
               "Output racks: Assign assay control '%s' assigned to first rack list.",
               "Output racks: Assign assay control '%s' to other rack list.");

    const unsigned int withIC = m_assayInfo.GetNTCReplicatesWithIC();
    const unsigned int withoutIC = m_assayInfo.GetNTCReplicatesWithoutIC();
    const CControlsAndStandardsInfoList ntcList = m_assayInfo.GetNegativeControls();
    for (const CControlsAndStandardsInfo& ntc : ntcList.GetEntries()) {
        const QString& name = ntc.GetName();
        if (m_assayInfo.UsesInternalControl()) {
            info("Output racks: Assign non template control '%s' to first rack list (+IC).", name);
            info("Output racks: Assign non template control '%s' to other rack list (+IC).", name);
            // Both sets grow together here, whatever the distribution flag says, just as
            // CountPositions adds withIC to both totals.
            for (unsigned int i = 0; i < withIC; ++i) {
                firstRack.FinalPattern.append(CCalcAssayPosition(name, CAssayPosition::TYPE_NTC_WITH_IC));
                otherRacks.FinalPattern.append(CCalcAssayPosition(name, CAssayPosition::TYPE_NTC_WITH_IC));
            }
            info("Output racks: Assign non template control '%s' to first rack list (-IC).", name);
            Append(firstRack.FinalPattern, name, CAssayPosition::TYPE_NTC_WITHOUT_IC, withoutIC);
            // Only the replicates without internal control depend on the flag; the first rack has
            // already received them.
            if (ntc.GetDistributeToAllOutputPlates()) {
                info("Output racks: Assign non template control '%s' to other rack list (-IC).", name);
                Append(otherRacks.FinalPattern, name, CAssayPosition::TYPE_NTC_WITHOUT_IC, withoutIC);
            }
        } else {
            info("Output racks: Assign non template control '%s' to first rack list (-IC).", name);
            info("Output racks: Assign non template control '%s' to other rack list (-IC).", name);
            Append(firstRack.FinalPattern, name, CAssayPosition::TYPE_NTC_WITHOUT_IC, withoutIC);
            Append(otherRacks.FinalPattern, name, CAssayPosition::TYPE_NTC_WITHOUT_IC, withoutIC);
        }
    }
    return true;
}
}
