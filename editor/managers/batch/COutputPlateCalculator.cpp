/*
 * Places the assay points of a batch on output racks. The assays are sorted by cycler group and
 * labware category; then each gets its initial pattern, its sample replicates in eluate blocks and
 * its final pattern, with a further rack started when a sample no longer fits.
 * DistributeAssaysToOutputPlates resets the state and runs PlaceAssay per record, and every
 * position ends up in PlaceAssayPoint, which fills the caller's result. Remaining positions, next
 * position, open block and adapter stock live in members shared by these methods, so the placing
 * methods rely on that order of calls.
 */
#include "editor/managers/batch/COutputPlateCalculator.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/procevent/ProcEventLog.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/CMasterMixCalculatorInventoryAdapter.h"
#include "editor/managers/batch/CNormalizationRackDescriptionList.h"
#include "editor/managers/batch/CSampleDetail.h"
#include "editor/managers/batch/IProcessConfigurationManager.h"
#include "editor/managers/batch/PatternGenerators.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

#include <algorithm>
#include <memory>

namespace AcsEditor
{
namespace
{
const char* const DISTRIBUTE = "COutputPlateCalculator::DistributeAssaysToOutputPlates";
const char* const VALIDATE = "COutputPlateCalculator::ValidateSampleDetails";
const char* const START_PLATE = "COutputPlateCalculator::StartNewPlate";
const char* const SOLUTIONS = "COutputPlateCalculator::CalculateNewPossibleSolutionSet";

// Lets texts that differ only in case or outer blanks compare equal, such as " Group A" and "group
// a".
QString Normalized(const QString& text)
{
    return text.trimmed().toLower();
}
} // namespace

// A null inventory selects the adapter shared by the process, so the later calls need no null
// check.
COutputPlateCalculator::COutputPlateCalculator(IMasterMixCalculatorInventoryAdapter* inventory)
    : m_pInventory(inventory ? inventory : &CMasterMixCalculatorInventoryAdapter::Instance())
{}

void COutputPlateCalculator::Report(std::list<CProcEvent>& errors, const CProcEvent& event) const
{
    TraceEvent(GetTracer(), EKLogLevel::Error, event);
    errors.push_back(event);
}

// Stops at the first assay that cannot be placed; assignments made before that stay in the result,
// which is appended to and not cleared here. A false result comes with at least one event in
// errors. In an online calculation, a lack of slots or adapters is reported but planning goes on,
// so a true result does not mean that errors is empty.
bool COutputPlateCalculator::DistributeAssaysToOutputPlates(
    const CAssayInfoList& assayInfos, const std::map<QString, CAssayDefinition>& definitions,
    const std::map<QString, CPatternParameters>& patterns, const QList<CSampleDetail>& samples, bool online,
    const std::map<QString, unsigned int>& adapterStock, const QMap<QString, QString>& /*unusedMap*/,
    const CNormalizationRackDescriptionList& normalizationRacks, const QString& adapterType,
    CAssayDefinitionOutputPlateAssignmentList& result, std::list<CProcEvent>& errors)
{
    CMethodTrace trace(*this, DISTRIBUTE);
    GetTracer().Info("%s: called during %s calculation.", DISTRIBUTE, online ? "online" : "full");

    // Everything a former run left behind is reset here, so that one calculator can be used
    // repeatedly. The adapter solutions start with a single entry, the full stock.
    m_pResult = &result;
    m_bNoSlotReported = false;
    m_categoriesReported.clear();
    m_iRacksStarted = 0;
    m_iCurrentSlot = 0;
    m_adapterSolutions = {adapterStock};
    m_nRemaining = 0;
    m_iNextPosition = 0;
    m_iCurrentAssignment = -1;
    m_pCurrentRecord = nullptr;
    m_pCurrentDefinition = nullptr;

    if (!ValidateSampleDetails(samples, errors))
        return trace.Result(false);

    // The list order is the order in which racks are filled, and its length limits their number.
    // With a normalization rack in slot 3, the list {2, 3, 1} shrinks to {2, 1}: the first output
    // rack goes to slot 2, the second to slot 1, and a third has no slot.
    m_outputSlots = adapterType == QLatin1String("CyclixDiscAdapter") ? QList<int>{12, 11} : QList<int>{2, 3, 1};
    for (const CNormalizationRackDescription& rack : normalizationRacks)
        m_outputSlots.removeAll(rack.GetSlotNumber());

    const std::vector<CAssayDefinitionPlateRecord> records = BuildAssayRecordList(assayInfos, definitions, patterns);
    const CAssayDefinitionPlateRecord* previous = nullptr;
    for (const CAssayDefinitionPlateRecord& record : records) {
        // Each assay is compared only with the one placed just before it. The current record and
        // definition are valid only during this call and are cleared on success and failure alike.
        const bool placed = PlaceAssay(record, previous, definitions, samples, online, errors);
        m_pCurrentRecord = nullptr;
        m_pCurrentDefinition = nullptr;
        if (!placed)
            return trace.Result(false);
        previous = &record;
    }
    GetTracer().Info("Output racks: Number of calculated output racks: %i", m_iRacksStarted);
    return trace.Result(true);
}

bool COutputPlateCalculator::ValidateSampleDetails(const QList<CSampleDetail>& samples,
                                                   std::list<CProcEvent>& errors) const
{
    CMethodTrace trace(*this, VALIDATE);
    // A sample is known by its input slot and position.
    std::set<std::pair<int, int>> seen;
    // The insert fails when the same slot and position pair is already in the set, so the first
    // repetition ends the check. The same position in two different slots is no repetition.
    for (const CSampleDetail& sample : samples) {
        if (!seen.insert({sample.GetSlotNumber(), sample.GetPosition()}).second) {
            Report(errors, CProcEvent(BatchPlanningCodes::SAMPLE_LISTED_TWICE, ERROR));
            return trace.Result(false);
        }
    }
    return trace.Result(true);
}

// Joins each assay info with its definition and pattern parameters by assay name, then sorts. The
// records point to the assay infos and do not copy them, so the list must stay unchanged while the
// records are in use.
std::vector<CAssayDefinitionPlateRecord>
COutputPlateCalculator::BuildAssayRecordList(const CAssayInfoList& assayInfos,
                                             const std::map<QString, CAssayDefinition>& definitions,
                                             const std::map<QString, CPatternParameters>& patterns) const
{
    std::vector<CAssayDefinitionPlateRecord> records;
    for (const CAssayInfo& info : assayInfos.GetList()) {
        CAssayDefinitionPlateRecord record;
        record.AssayInfo = &info;
        // An assay info without its definition still joins: placing it reports the lack.
        const auto definition = definitions.find(info.GetAssayName());
        if (definition != definitions.end()) {
            record.CyclerGroup = definition->second.GetCyclerGroup();
            record.LabwareCategoryOutput = definition->second.GetLabwareCategoryOutput();
            record.OutputCooling = definition->second.GetCoolingList().OutputCooling();
        }
        // Missing pattern parameters are traced but do not stop planning; the record keeps its
        // default ones.
        const auto pattern = patterns.find(info.GetAssayName());
        if (pattern != patterns.end())
            record.PatternParameters = pattern->second;
        else if (definition != definitions.end() && !definition->second.IsMasterMixSchema3())
            GetTracer().Error("Assay definition '%s' lacks assay parameter set",
                              CKTracer::Printable(definition->second.GetHeader().GetScriptName()).constData());
        records.push_back(record);
    }
    // Brings assays with the same cycler group and output category next to each other, because a
    // rack can be shared only with the direct predecessor. The stable sort keeps the caller's
    // order among equal records.
    std::stable_sort(records.begin(), records.end(),
                     [](const CAssayDefinitionPlateRecord& left, const CAssayDefinitionPlateRecord& right) {
                         if (left.CyclerGroup != right.CyclerGroup)
                             return left.CyclerGroup < right.CyclerGroup;
                         return left.LabwareCategoryOutput < right.LabwareCategoryOutput;
                     });
    return records;
}

QList<CSampleDetail> COutputPlateCalculator::SelectSampleDetails(const QList<CSampleDetail>& samples) const
{
    QList<CSampleDetail> selected;
    // Negative slots and positions are dropped before the casts, because -1 would turn into a huge
    // unsigned number. The current record must be set before this is called.
    for (const CSampleDetail& sample : samples)
        if (sample.GetSlotNumber() >= 0 && sample.GetPosition() >= 0
            && m_pCurrentRecord->AssayInfo->HasSample(static_cast<unsigned int>(sample.GetSlotNumber()),
                                                      static_cast<unsigned int>(sample.GetPosition())))
            selected.append(sample);
    return selected;
}

// Works in three stages: it checks category, capacity and patterns, then decides whether the assay
// continues on the previous rack, then places patterns and samples. The checks come before the
// first placement, so an assay rejected by them leaves no points in the result. Positions left on
// the current rack and the next free position are carried over from the assay before.
bool COutputPlateCalculator::PlaceAssay(const CAssayDefinitionPlateRecord& record,
                                        const CAssayDefinitionPlateRecord* previous,
                                        const std::map<QString, CAssayDefinition>& definitions,
                                        const QList<CSampleDetail>& samples, bool online, std::list<CProcEvent>& errors)
{
    m_pCurrentRecord = &record;
    const CAssayInfo& info = *record.AssayInfo;
    const auto definition = definitions.find(info.GetAssayName());
    if (definition == definitions.end()) {
        Report(errors, CProcEvent(BatchPlanningCodes::PLANNING_FAILED, ERROR));
        return false;
    }
    m_pCurrentDefinition = &definition->second;
    const QString definitionName = m_pCurrentDefinition->GetHeader().GetScriptName();
    GetTracer().Info("Output racks: Processing AssayInfo with id %s, assay definition '%s'.",
                     CKTracer::Printable(info.GetAssayName()).constData(),
                     CKTracer::Printable(definitionName).constData());

    const QString category = m_pCurrentDefinition->GetLabwareCategoryOutput();
    if (category.isEmpty() || m_pInventory->GetRackTypesOfLabwareCategory(category).isEmpty()) {
        Report(errors, CProcEvent(BatchPlanningCodes::NO_RACK_TYPE_FOR_CATEGORY, ERROR));
        return false;
    }
    const QStringList adapters = m_pInventory->GetAdapterNamesOfLabwareCategory(category);
    m_usableAdapters = std::set<QString>(adapters.cbegin(), adapters.cend());
    const int capacity = m_pInventory->GetNoPositionsForLabwareCategory(category);
    // No assignment is current yet, so the first point placed creates one for this assay even on a
    // shared rack. If the previous assay filled positions 0 to 39, this one gets its own
    // assignment starting at position 40.
    m_iCurrentAssignment = -1;
    m_bBlockOpen = false;
    m_nBlockCount = 0;
    if (capacity <= 0) {
        Report(errors, CProcEvent(BatchPlanningCodes::NO_RACK_TYPE_FOR_CATEGORY, ERROR));
        return false;
    }
    m_nCapacity = static_cast<unsigned int>(capacity);
    GetTracer().Info("Output racks: Output category capacity is %i.", capacity);

    CCalcAssayPositionPatternSet firstRack;
    CCalcAssayPositionPatternSet otherRacks;
    {
        // The first rack and all later racks of an assay can have different patterns, hence the
        // two sets. The generator's scope ends once both are filled.
        std::unique_ptr<IPatternGenerator> generator;
        if (info.UsesOutputPattern())
            generator = std::make_unique<CPatternBasedPatternGenerator>(record.PatternParameters);
        else
            generator = std::make_unique<CReplicateCountBasedPatternGenerator>(info, m_nCapacity);
        CProcEvent event;
        if (!generator->Generate(firstRack, otherRacks, online, event)) {
            // The generator is not given the definition, so its name is put into the event here.
            if (event.GetCode() == BatchPlanningCodes::PATTERNS_EXCEED_RACK)
                event.SetParameter(2, definitionName);
            errors.push_back(event);
            return false;
        }
    }
    // A block of no replicates between no positions could never take a sample.
    for (const CCalcAssayPositionPatternSet* set : {&firstRack, &otherRacks}) {
        if (set->EluatePatternSize == 0 && set->BeforeEluatePattern.isEmpty() && set->AfterEluatePattern.isEmpty()) {
            Report(errors, CProcEvent(BatchPlanningCodes::ELUATE_BLOCK_WITHOUT_SIZE, ERROR, definitionName,
                                      info.GetAssayName()));
            return false;
        }
    }

    // Initial and final patterns must fit on an empty rack even without samples. An initial
    // pattern of 6 and a final pattern of 4 need 10 positions, so a capacity of 8 is rejected
    // here.
    const auto needFirst = static_cast<unsigned int>(firstRack.InitialPattern.size() + firstRack.FinalPattern.size());
    const auto needOther = static_cast<unsigned int>(otherRacks.InitialPattern.size() + otherRacks.FinalPattern.size());
    if (m_nCapacity < needFirst || m_nCapacity < needOther) {
        Report(errors, CProcEvent(BatchPlanningCodes::PATTERNS_EXCEED_RACK, ERROR, std::max(needFirst, needOther),
                                  m_nCapacity, definitionName, info.GetAssayName()));
        return false;
    }

    QList<CSampleDetail> order = SelectSampleDetails(samples);
    if (!ValidateSampleDetails(order, errors))
        return false;
    // Samples are taken from the highest input slot to the lowest, and by rising position within a
    // slot: (1,0), (2,5), (2,3) become (2,3), (2,5), (1,0).
    std::stable_sort(order.begin(), order.end(), [](const CSampleDetail& left, const CSampleDetail& right) {
        if (left.GetSlotNumber() != right.GetSlotNumber())
            return left.GetSlotNumber() > right.GetSlotNumber();
        return left.GetPosition() < right.GetPosition();
    });

    // A shared rack must have room for at least the initial and final patterns. With 10 positions
    // left and 12 needed, a new rack is started although the assays are compatible; it still gets
    // the first rack's patterns, being this assay's first one. The order of the tests matters, as
    // previous is null for the first record.
    if (!previous || AreAssaysIncompatible(*previous, record) || m_nRemaining < needFirst) {
        GetTracer().Info("Output racks: A new output rack has to be started because it is the first or previous assay "
                         "is not compatible.");
        if (!StartNewPlate(online, errors))
            return false;
    }

    const auto placementFailed = [&errors]() {
        errors.push_back(CProcEvent(BatchPlanningCodes::PLANNING_FAILED, ERROR));
        return false;
    };
    GetTracer().Info("Output racks: Current output rack type: first rack.");
    const CCalcAssayPositionPatternSet* set = &firstRack;
    m_bBlockOpen = false;
    if (!PlacePattern(set->InitialPattern))
        return placementFailed();

    for (const CSampleDetail& sample : order) {
        // Replicates of one sample are never split between racks: either all of them fit on the
        // current rack, or the rack is closed and the sample moves to the next.
        if (!FitsOnRack(*set, sample)) {
            GetTracer().Info("Output racks: Not all replicates of '%s' (on input rack position %i) fit on current "
                             "output rack. Trying next one.",
                             CKTracer::Printable(sample.GetSampleId()).constData(), sample.GetPosition());
            // An open block is closed first, then the final pattern follows. FitsOnRack kept these
            // positions free for each sample placed before, so there is room for them.
            if ((m_bBlockOpen && !PlacePattern(set->AfterEluatePattern)) || !PlacePattern(set->FinalPattern))
                return placementFailed();
            if (!StartNewPlate(online, errors))
                return false;
            GetTracer().Info("Output racks: Current output rack type: other rack.");
            set = &otherRacks;
            m_bBlockOpen = false;
            if (!PlacePattern(set->InitialPattern))
                return placementFailed();
            m_nBlockCount = 0;
            // A sample that does not fit on a rack holding only its initial pattern will not fit
            // on another one either, so planning ends instead of starting racks without end.
            if (!FitsOnRack(*set, sample)) {
                GetTracer().Error("Output racks: Not all replicates of '%s' (on input plate position %i) fit on new "
                                  "output plate.",
                                  CKTracer::Printable(sample.GetSampleId()).constData(), sample.GetPosition());
                Report(errors, CProcEvent(BatchPlanningCodes::NO_ROOM_FOR_OUTPUT_RACK, ERROR));
                return false;
            }
        }
        if (!PlaceSampleReplicates(*set, sample))
            return placementFailed();
    }

    if ((m_bBlockOpen && !PlacePattern(set->AfterEluatePattern)) || !PlacePattern(set->FinalPattern))
        return placementFailed();
    return true;
}

// Takes a slot and an adapter for the next rack and resets the position counters. When either is
// lacking, a full calculation fails, while an online one carries on to finish the plan. The
// current definition and its usable adapters must be set before.
bool COutputPlateCalculator::StartNewPlate(bool online, std::list<CProcEvent>& errors)
{
    CMethodTrace trace(*this, START_PLATE);
    const QString category = m_pCurrentDefinition->GetLabwareCategoryOutput();
    if (m_iRacksStarted >= m_outputSlots.size()) {
        GetTracer().Error("Output racks: No ouput rack slot available.");
        // Online, the lack of a slot is reported once per run, since the same lack would turn up
        // again with each further rack.
        if (!(online && m_bNoSlotReported)) {
            errors.push_back(CProcEvent(BatchPlanningCodes::NO_ROOM_FOR_OUTPUT_RACK, ERROR));
            m_bNoSlotReported = true;
        }
        if (!online)
            return trace.Result(false);
    }

    AdapterSolutions next;
    {
        // The calculation is static: its trace goes to the calculator's tracer.
        CMethodTrace solutionsTrace(*this, SOLUTIONS);
        next = CalculateNewPossibleSolutionSet(m_usableAdapters, m_adapterSolutions);
        solutionsTrace.Result(true);
    }
    if (next.empty()) {
        GetTracer().Error("Output racks: No more adapters for current labware category available.");
        // Online, this is reported once per labware category, so another category can still add
        // its own event.
        if (!(online && m_categoriesReported.value(category))) {
            const QStringList names(m_usableAdapters.cbegin(), m_usableAdapters.cend());
            errors.push_back(
                CProcEvent(BatchPlanningCodes::NO_ADAPTER_LEFT, ERROR, category, names.join(QStringLiteral(", "))));
            m_categoriesReported.insert(category, true);
        }
        if (!online)
            return trace.Result(false);
    }
    m_adapterSolutions = std::move(next);

    ++m_iRacksStarted;
    m_nRemaining = m_nCapacity;
    // Makes the next point open a new assignment, as one assignment belongs to one rack.
    m_iCurrentAssignment = -1;
    m_iNextPosition = 0;
    GetTracer().Info("Output racks: Switched to next output rack: %i.", m_iRacksStarted);
    return trace.Result(true);
}

// Takes one usable adapter from each possible stock and keeps every outcome, so the choice of
// adapter stays open for later racks. From {A:1, B:2} with A and B usable come {A:0, B:2} and
// {A:1, B:1}. If the next rack can use only A, the first drops out and the second leaves {A:0,
// B:1}; a fixed early choice of A would have failed. An empty result means that no combination is
// left.
COutputPlateCalculator::AdapterSolutions
COutputPlateCalculator::CalculateNewPossibleSolutionSet(const std::set<QString>& usableAdapters,
                                                        const AdapterSolutions& solutions)
{
    AdapterSolutions next;
    for (const QString& adapter : usableAdapters) {
        for (const AdapterStock& stock : solutions) {
            const auto it = stock.find(adapter);
            if (it == stock.end() || it->second == 0)
                continue;
            AdapterStock remaining = stock;
            --remaining[adapter];
            next.insert(std::move(remaining));
        }
    }
    return next;
}

bool COutputPlateCalculator::AreAssaysIncompatible(const CAssayDefinitionPlateRecord& previous,
                                                   const CAssayDefinitionPlateRecord& record) const
{
    // Without a process configuration, assays never share a rack.
    try {
        if (!CComponentService::Instance().GetProcessConfigurationManager()->IsOutputRackSharingAllowed())
            return true;
    } catch (const CEmergencyException&) {
        return true;
    }
    // An assay without a cycler group never shares a rack, even when the previous one has none
    // either; the comparison below would treat two blanks as equal.
    if (record.CyclerGroup.trimmed().isEmpty())
        return true;
    if (Normalized(previous.CyclerGroup) != Normalized(record.CyclerGroup))
        return true;
    if (Normalized(previous.LabwareCategoryOutput) != Normalized(record.LabwareCategoryOutput))
        return true;
    return !(previous.OutputCooling == record.OutputCooling);
}

// Samples and extraction controls need the internal control only if they do not contain it
// already, whereas standards and assay controls always need it once the definition uses one. No
// template controls are decided by their position type in PlacePattern.
bool COutputPlateCalculator::NeedsInternalControl(int sampleType) const
{
    if (!m_pCurrentDefinition->UsesInternalControl())
        return false;
    switch (sampleType) {
    case SampleInformation::SampleTypeSample:
    case SampleInformation::SampleTypeExtractionControlPositive:
    case SampleInformation::SampleTypeExtractionControlNegative:
        return !m_pCurrentRecord->AssayInfo->GetSamplesContainIC();
    case SampleInformation::SampleTypeQuantificationStandard:
    case SampleInformation::SampleTypeAssayControl: return true;
    default: return false;
    }
}

unsigned int COutputPlateCalculator::ReplicateCount(const CSampleDetail& sample) const
{
    const CAssayInfo& info = *m_pCurrentRecord->AssayInfo;
    switch (sample.GetSampleType()) {
    case SampleInformation::SampleTypeSample: return info.GetSampleReplicates();
    case SampleInformation::SampleTypeExtractionControlPositive: return info.GetPositiveControlReplicates();
    case SampleInformation::SampleTypeExtractionControlNegative: return info.GetNegativeControlReplicates();
    // Other sample types get no replicates, so PlaceSampleReplicates accepts them without placing
    // a point.
    default: return 0;
    }
}

bool COutputPlateCalculator::FitsOnRack(long long remaining, bool blockOpen, unsigned int blockCount,
                                        const CCalcAssayPositionPatternSet& set, unsigned int replicates)
{
    const long long before = set.BeforeEluatePattern.size();
    const long long after = set.AfterEluatePattern.size();
    const long long block = set.EluatePatternSize;
    // The closing and final patterns are set aside first, so a sample can never take their room.
    // An open block has its leading pattern on the rack already and does not pay for it again. The
    // signed type lets a shortage show as a negative number.
    const long long available = remaining - (blockOpen ? 0 : before) - after - set.FinalPattern.size();
    if (available < 0)
        return false;
    // The free positions end within the current block, so no further block patterns come in
    // between and each position can take a replicate. With 3 of 8 used and 5 available, up to 5
    // replicates fit.
    if (available <= block - blockCount)
        return available >= replicates;
    const long long cycle = before + block + after;
    // Guards the division below against a block without size or patterns.
    if (cycle == 0)
        return false;
    // Whole cycles count with their block size, and a partial cycle only with what exceeds its
    // patterns. Take patterns of 1 before and 1 after, a block of 8 that is open and full, no
    // final pattern and 16 positions left: 15 are available, the cycle is 10, one whole cycle
    // gives 8 and the rest of 5 gives 3, so 11 replicates fit.
    long long room = block * (available / cycle);
    const long long rest = available % cycle;
    if (rest > before + after)
        room += rest - before - after;
    return room >= replicates;
}

bool COutputPlateCalculator::FitsOnRack(const CCalcAssayPositionPatternSet& set, const CSampleDetail& sample) const
{
    return FitsOnRack(m_nRemaining, m_bBlockOpen, m_nBlockCount, set, ReplicateCount(sample));
}

// Blocks run on from sample to sample: a block left partly filled stays open and the next sample
// continues in it. The room is checked before the first replicate, so a sample that does not fit
// leaves nothing behind.
bool COutputPlateCalculator::PlaceSampleReplicates(const CCalcAssayPositionPatternSet& set, const CSampleDetail& sample)
{
    if (!FitsOnRack(set, sample))
        return false;
    const unsigned int replicates = ReplicateCount(sample);
    if (replicates == 0)
        return true;
    // With a block size of zero the loop below could only open and close blocks and would never
    // place a replicate.
    if (set.EluatePatternSize == 0)
        return false;
    const CContainerAddr source(eModuleWuvLeftDrawer, sample.GetSlotNumber(), sample.GetPosition());
    unsigned int placed = 0;
    while (placed < replicates) {
        if (!m_bBlockOpen) {
            if (!PlacePattern(set.BeforeEluatePattern))
                return false;
            m_bBlockOpen = true;
        }
        // A full block is closed only when another replicate is waiting. After the last replicate
        // it stays open, and PlaceAssay closes it before the final pattern.
        if (m_nBlockCount < set.EluatePatternSize) {
            if (!PlaceAssayPoint(sample.GetSampleId(), NeedsInternalControl(sample.GetSampleType()), source,
                                 sample.GetSampleType(), sample.GetOriginalSampleType(),
                                 m_pCurrentDefinition->GetSampleReactionVolume()))
                return false;
            ++m_nBlockCount;
            ++placed;
        } else {
            if (!PlacePattern(set.AfterEluatePattern))
                return false;
            m_bBlockOpen = false;
            m_nBlockCount = 0;
        }
    }
    return true;
}

bool COutputPlateCalculator::PlacePattern(const CCalcAssayPositionPattern& pattern)
{
    // The whole pattern is checked before its first position is placed, so a lack of room leaves
    // nothing half done. An empty pattern succeeds even on a full rack.
    if (m_nRemaining < static_cast<unsigned int>(pattern.size()))
        return false;
    for (const CCalcAssayPosition& position : pattern) {
        const QString& name = position.GetLiquidName();
        int type = 0;
        bool needsIC = false;
        double volume = 0.0;
        switch (position.GetPositionType()) {
        case CAssayPosition::TYPE_STANDARD:
            type = SampleInformation::SampleTypeQuantificationStandard;
            needsIC = NeedsInternalControl(type);
            volume = m_pCurrentDefinition->GetStandardReactionVolume();
            break;
        case CAssayPosition::TYPE_ASSAY_CONTROL:
            type = SampleInformation::SampleTypeAssayControl;
            needsIC = NeedsInternalControl(type);
            volume = m_pCurrentDefinition->GetControlReactionVolume(name);
            // A control without a defined reaction volume gets that of a sample.
            if (CVolume(volume) == CVolume(CVolume::UNDEFINED))
                volume = m_pCurrentDefinition->GetSampleReactionVolume();
            break;
        case CAssayPosition::TYPE_NTC_WITH_IC:
        case CAssayPosition::TYPE_NTC_WITHOUT_IC:
            type = SampleInformation::SampleTypeNoTemplateControl;
            needsIC = position.GetPositionType() == CAssayPosition::TYPE_NTC_WITH_IC;
            volume = m_pCurrentDefinition->GetControlReactionVolume(name);
            break;
        // Reserved positions use up a place on the rack but have a volume of 0 and no internal
        // control.
        case CAssayPosition::TYPE_RESERVED: type = SampleInformation::SampleTypeReserved; break;
        default: return false;
        }
        if (!PlaceAssayPoint(name, needsIC, CContainerAddr(), type, type, volume))
            return false;
    }
    return true;
}

// The only place where positions are used up: the next position rises and the remaining count
// falls together, so the two must not be changed separately. The assignment is created with the
// first point, so a rack on which an assay places nothing leaves no entry for it.
bool COutputPlateCalculator::PlaceAssayPoint(const QString& reagentName, bool needsIC, const CContainerAddr& source,
                                             int sourceType, int originalSourceType, double volume)
{
    if (m_nRemaining == 0)
        return false;
    if (m_iCurrentAssignment < 0) {
        const int index = m_iRacksStarted - 1;
        // The count of started racks begins at 1, the slot list at 0. When an online calculation
        // runs past the list, the rack's number serves as its slot: with {2, 3, 1}, the fourth
        // rack gets slot 4.
        m_iCurrentSlot = index >= 0 && index < m_outputSlots.size() ? m_outputSlots.at(index) : m_iRacksStarted;
        const CAssayInfo& info = *m_pCurrentRecord->AssayInfo;
        m_pResult->push_back(CAssayDefinitionOutputPlateAssignment(info.GetAssayName(),
                                                                   m_pCurrentDefinition->GetLabwareCategoryOutput(),
                                                                   info.GetOutputLabware(), m_iCurrentSlot));
        m_iCurrentAssignment = static_cast<int>(m_pResult->size()) - 1;
    }
    const CContainerAddr destination(eModuleWuvRightDrawer, m_iCurrentSlot, m_iNextPosition);
    const CAssayPointDescriptor& point = (*m_pResult)[static_cast<std::size_t>(m_iCurrentAssignment)].AddAssayPoint(
        reagentName, needsIC, source, destination, static_cast<CAssayPointDescriptor::ESampleType>(sourceType),
        static_cast<CAssayPointDescriptor::ESampleType>(originalSourceType), volume);
    GetTracer().Info("Output racks: Created assay point descriptor: %s",
                     CKTracer::Printable(point.ToString()).constData());
    ++m_iNextPosition;
    --m_nRemaining;
    return true;
}
}
