/*
 * Plans a made-up batch of eluates for the assay parameter set being edited and reads the first
 * output rack of that plan. Both public queries run through PlanFirstRack, which builds the
 * planner's input, runs the planner and hands each assay point with a position on the rack type to
 * a visitor. CalculateRackPositions collects the visited points into a position map, while
 * GetLiquidNameAtPosition keeps the liquid name of one position. The plan is made anew on each
 * call, so edits to the set show up with the next call.
 */
#include "CRackPositionCalculator.h"

#include "GuidedPagesCodes.h"

#include "core/procevent/CProcEvent.h"
#include "editor/labware/catalog/ILabwareCatalog.h"
#include "editor/labware/types/CContainerPosOnRackType.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/batch/BatchPlanningTexts.h"
#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/CNormalizationRackDescriptionList.h"
#include "editor/managers/batch/COutputPlateCalculator.h"
#include "editor/managers/batch/CSampleDetail.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "platform/klog/KFileTrace.h"

#include <QMap>

#include <list>
#include <map>

KLOG_FILE_CATEGORY("ProcessDefinition.APS")

namespace AcsEditor
{
namespace
{
// The stock the preview offers of every adapter of the output category: more than any rack needs.
constexpr unsigned int kAdapterStock = 100;
// The preview's eluates stand in slot 1 and wait to be processed.
constexpr int kEluateSlot = 1;
constexpr int kEluateStatus = 3;
// The display state of a reserved position (drawn hatched).
constexpr int kReservedState = 15;
// Event type of the preview's failures.
constexpr int kEventType = 0;
} // namespace

CRackPositionCalculator::CRackPositionCalculator(const ILabwareCatalog& catalog, IApsDocument& document,
                                                 IApsCounts& counts, IApsDefinition& definition, QObject* parent)
    : QObject(parent), m_catalog(catalog), m_document(document), m_counts(counts), m_definition(definition)
{}

// PlanFirstRack enters the assay info, its definition and its pattern parameters under this one
// name, which ties the three together for the planner. A different name in one of them would break
// that link.
QString CRackPositionCalculator::AssayInfoName()
{
    return QStringLiteral("AssayInfoForCalculationOfOutputRack");
}

bool CRackPositionCalculator::CalculateRackPositions(int eluateCount, const QString& rackTypeName,
                                                     CRackPositionMap& positions, CProcEvent& event)
{
    const CMethodTrace trace(KLOG_FILE_TRACER(), "CRackPositionCalculator::CalculateRackPositions");
    // The plan is collected first, so that a failed one leaves the map untouched.
    CRackPositionMap planned;
    // The visitor runs only while PlanFirstRack is executing, so capturing the local map by
    // reference is fine. If two points share a position name, the later one replaces the earlier.
    const bool ok = PlanFirstRack(
        eluateCount, rackTypeName, event, [&planned](const QString& positionName, const CAssayPointDescriptor& point) {
            const bool reserved = point.GetSourceType() == SampleInformation::SampleTypeReserved;
            planned[positionName] = CRackPositionData(positionName, GetSampleTypeAbbreviation(point.GetSourceType()),
                                                      reserved ? kReservedState : 0);
        });
    if (!ok)
        return false;
    // An empty target takes over the whole planned map. Otherwise the planned entries are merged
    // one by one: planned names overwrite their old entries, and names outside the plan keep
    // theirs.
    if (positions.empty()) {
        positions = std::move(planned);
        return true;
    }
    for (auto& [name, data] : planned)
        positions[name] = std::move(data);
    return true;
}

QString CRackPositionCalculator::GetLiquidNameAtPosition(const QString& rackTypeName, const CRackPositionData& position)
{
    const CMethodTrace trace(KLOG_FILE_TRACER(), "CRackPositionCalculator::GetLiquidNameAtPosition");
    // Only the name of the passed record is used; its content and state play no part in the
    // lookup. An empty name returns before the costly planning starts.
    const QString& wanted = position.GetPositionName();
    if (wanted.isEmpty())
        return QString();
    QString liquidName;
    // The failure event stays local and is dropped: callers see a failed plan only as an empty
    // name, because the visitor is then never called.
    CProcEvent event;
    const int eluateCount = m_counts.GetNumberOfEluatesForPreview();
    // The eluate count comes from the edited set's preview count, so the answer matches a drawn
    // rack only if that was calculated with the same count.
    PlanFirstRack(eluateCount, rackTypeName, event,
                  [&wanted, &liquidName](const QString& positionName, const CAssayPointDescriptor& point) {
                      if (positionName != wanted)
                          return;
                      switch (point.GetSourceType()) {
                      // Clearing, rather than just leaving the name alone, matters when an earlier
                      // point had the same position: the last matching point decides.
                      case SampleInformation::SampleTypeReserved: liquidName.clear(); break;
                      case SampleInformation::SampleTypeNoTemplateControl:
                          // A control named "NTC" becomes "NTC+IC" when it needs the internal
                          // control and "NTC-IC" when it does not.
                          liquidName = point.GetReagentName()
                                       + (point.GetNeedsIC() ? QStringLiteral("+IC") : QStringLiteral("-IC"));
                          break;
                      default: liquidName = point.GetReagentName(); break;
                      }
                  });
    return liquidName;
}

bool CRackPositionCalculator::PlanFirstRack(int eluateCount, const QString& rackTypeName, CProcEvent& event,
                                            const PointVisitor& visit)
{
    // A count below 1 ends here, before any collaborator is asked and with the event untouched.
    if (eluateCount <= 0)
        return false;

    const CAssayDefinition* definition = m_definition.GetAssayDefinition();
    const CAssayParameterSetEDT* parameterSet = m_document.GetEditedAssayParameterSet();
    if (!definition) {
        KLOG_FILE_TRACER().Debug("No assay definition is selected: no preview");
        return false;
    }

    CAssayInfo assayInfo;
    assayInfo.SetAssayName(AssayInfoName());
    if (!assayInfo.InitializeFromAssayParameterSet(*parameterSet, *definition, event))
        return false;

    // Built in place: a list initialiser would copy the definition twice.
    std::map<QString, CAssayDefinition> definitions;
    definitions.emplace(AssayInfoName(), *definition);
    std::map<QString, CPatternParameters> patterns;
    patterns.emplace(AssayInfoName(), parameterSet->GetPatternParameters());
    QList<CSampleDetail> samples;
    samples.reserve(eluateCount);
    CAssayInfo::SampleKeys sampleKeys;
    // Sample details and keys are built in step, so every key of slot and index has its detail. A
    // count of 3 gives Eluate_0 to Eluate_2 with the keys (1,0), (1,1) and (1,2).
    for (int index = 0; index < eluateCount; ++index) {
        samples.append(CSampleDetail(index, kEluateSlot, QStringLiteral("Eluate_%1").arg(index), QString(), QString(),
                                     SampleInformation::SampleTypeSample, SampleInformation::SampleTypeSample,
                                     kEluateStatus, 0.0));
        sampleKeys.insert({static_cast<unsigned int>(kEluateSlot), static_cast<unsigned int>(index)});
    }
    // The keys must be complete before they are set, and the info must have its samples before it
    // goes into the list below.
    assayInfo.SetSampleDetails(sampleKeys);
    CAssayInfoList assayInfos;
    assayInfos.SetAssayInfo(assayInfo);

    // A catalog without an adapter of the category offers no output rack format, and the planner
    // says what it misses.
    std::map<QString, unsigned int> outputRackFormats;
    // The formats offered follow from the definition's output labware category, not from the rack
    // type name passed in. That name only serves later to translate position numbers into names.
    const QStringList formats = m_catalog.GetAdapterNamesByOutputCategory(definition->GetLabwareCategoryOutput());
    for (const QString& format : formats)
        outputRackFormats[format] = kAdapterStock;

    CNormalizationRackDescriptionList normalizationRacks;
    CAssayDefinitionOutputPlateAssignmentList assignments;
    std::list<CProcEvent> messages;
    COutputPlateCalculator calculator;
    if (!calculator.DistributeAssaysToOutputPlates(assayInfos, definitions, patterns, samples, false, outputRackFormats,
                                                   QMap<QString, QString>(), normalizationRacks, QString(), assignments,
                                                   messages)) {
        // The planner may return several messages; they are joined into one event text, separated
        // by a comma and a line break.
        event.Set(GuidedPagesCodes::OUTPUT_RACK_CALCULATION_FAILED, kEventType,
                  CProcEventListToStringList(messages, 0).join(QStringLiteral(",\n")), QString(), QString(), QString(),
                  QStringList());
        return false;
    }
    if (assignments.empty())
        return false;

    // The rack type is looked up only after planning, so a planner failure is reported ahead of an
    // unknown rack type. The check still comes before the first visit, which keeps failures free
    // of partial results.
    const CRackType* rackType = m_catalog.FindRackType(rackTypeName);
    if (!rackType) {
        event.Set(GuidedPagesCodes::OUTPUT_RACK_TYPE_UNKNOWN, kEventType, rackTypeName, QString(), QString(), QString(),
                  QStringList());
        return false;
    }

    // Only the first planned rack is previewed; points that the planner put on further racks are
    // not visited.
    const QList<CAssayPointDescriptor>& assayPoints = assignments.front().GetAssayPoints();
    for (const CAssayPointDescriptor& point : assayPoints) {
        CContainerPosOnRackType position;
        // A point whose number the rack type lacks is logged and skipped, and the call still
        // succeeds. A rack type with fewer positions than the plan uses therefore gives a partial
        // preview.
        if (!rackType->GetPosition(point.GetDestAddr().GetPositionNumber(), position)) {
            KLOG_FILE_TRACER().Warn("The rack type '%s' has no position %d",
                                    CKTracer::Printable(rackTypeName).constData(),
                                    point.GetDestAddr().GetPositionNumber());
            continue;
        }
        visit(position.GetPositionName(), point);
    }
    return true;
}
} // namespace AcsEditor

#include "moc_CRackPositionCalculator.cpp"
