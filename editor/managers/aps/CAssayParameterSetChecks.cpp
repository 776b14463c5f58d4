/*
 * Checks an assay parameter set against its assay definition, the labware catalog, the sample
 * tracker's formats and the other loaded sets, and collects what it refuses as findings. RunChecks
 * loads the definition first and hands the same object to the later steps, which run in a fixed
 * order until one fails. Two steps also complete the set with the mandatory standards and controls
 * it does not select. The replicate count check serves a second path as well:
 * PutNotAllowedCountsRight runs it and turns its refusals into corrected counts by means of two
 * tables. Comparisons with other sets go through VisitValidSets.
 */
#include "CAssayParameterSetChecks.h"

#include "ApsManagerCodes.h"
#include "IAssayDefinitionManager.h"
#include "ISampleTrackerManager.h"
#include "editor/labware/catalog/ICatalogManager.h"
#include "editor/labware/types/CRackType.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/assay/CStandardList.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/common/DefinitionCodes.h"
#include "editor/model/dyes/CDyeListValidator.h"

#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "services/registry/CComponentService.h"

#include <QCoreApplication>

namespace AcsEditor
{
namespace
{
// An assay definition that was not loaded has no script name: the steps after the first
// answer false without a finding then.
bool IsDefinitionLoaded(const CAssayDefinition& definition)
{
    return !definition.GetHeader().GetScriptName().isEmpty();
}

// The callers take constData() of the returned temporary inside the trace call. That pointer is
// valid until the end of the full expression, so it must not be stored for later use.
QByteArray Text(const QString& text)
{
    return CKTracer::Printable(text);
}
} // namespace

// Sums up the findings of the failed step in one event, their texts joined by ", ". The event is
// written on failure only. The set may be changed even when the answer is false, because a step
// that adds mandatory standards or controls can precede the one that fails.
bool CAssayParameterSetChecks::ValidateAssayParameterSet(CAssayParameterSet& set, IProcEvent& event)
{
    CMethodTrace trace(*this, "CAssayParameterSetChecks::ValidateAssayParameterSet");
    FindingsList findings;
    if (RunChecks(set, findings))
        return true;
    event.Set(DefinitionCodes::PARAMETER_SET_INVALID, ERROR,
              CProcEventListToStringList(findings, 0).join(QStringLiteral(", ")));
    return false;
}

// The && chain stops at the first failing step, so the findings come from that step alone, though
// one step can add several. The definition check must stay first, since it fills the object the
// others read. The steps for the standards series and the selected controls judge by the whole
// list being empty; the list must therefore be empty on entry, and the chain keeps it so up to
// them.
bool CAssayParameterSetChecks::RunChecks(CAssayParameterSet& set, FindingsList& findings)
{
    CAssayDefinition definition;
    return CheckAssayDefinition(set, definition, findings) && CheckOutputFormat(set, definition, findings)
           && ValidateSelectedStandards(set, definition, findings) && CheckStandardsSeries(set, definition, findings)
           && CheckSelectedAssayControls(set, definition, findings)
           && CheckAdditionalAssayControls(set, definition, findings) && CheckCyclerFileFormat(set, findings)
           && CheckUID(set, findings) && CheckPanelNames(set, findings)
           && CheckReplicateCounts(set, definition, findings) && ValidatePatternParameters(set, definition, findings)
           && CheckNormalization(set, definition, findings) && CheckDyeList(set, findings);
}

// The validator reports into a local event, which is added as it is: the finding carries the
// validator's own code and parameters, not one of ApsManagerCodes.
bool CAssayParameterSetChecks::CheckDyeList(const CAssayParameterSet& set, FindingsList& findings)
{
    CProcEvent dyeEvent;
    if (CDyeListValidator().Validate(set.GetDyeList(), dyeEvent))
        return true;
    findings.push_back(dyeEvent);
    return false;
}

// Runs the definition check alone and drops the loaded definition. The three overloads below it
// work the same way: each loads the definition by the set's definition name and then runs a single
// step, so a caller needs no definition of its own.
bool CAssayParameterSetChecks::CheckAssayDefinition(const CAssayParameterSet& set, FindingsList& findings)
{
    CAssayDefinition definition;
    return CheckAssayDefinition(set, definition, findings);
}

bool CAssayParameterSetChecks::ValidateSelectedStandards(CAssayParameterSet& set, FindingsList& findings)
{
    CAssayDefinition definition;
    return CheckAssayDefinition(set, definition, findings) && ValidateSelectedStandards(set, definition, findings);
}

bool CAssayParameterSetChecks::CheckSelectedAssayControls(CAssayParameterSet& set, FindingsList& findings)
{
    CAssayDefinition definition;
    return CheckAssayDefinition(set, definition, findings) && CheckSelectedAssayControls(set, definition, findings);
}

bool CAssayParameterSetChecks::CheckAdditionalAssayControls(const CAssayParameterSet& set, FindingsList& findings)
{
    CAssayDefinition definition;
    return CheckAssayDefinition(set, definition, findings) && CheckAdditionalAssayControls(set, definition, findings);
}

// Fills the definition that the other steps work on. A missing manager and an unknown name give
// the same finding; only the trace, with its additional line, tells the two apart.
bool CAssayParameterSetChecks::CheckAssayDefinition(const CAssayParameterSet& set, CAssayDefinition& definition,
                                                    FindingsList& findings)
{
    const QString name = set.GetAssayDefinitionName();
    IAssayDefinitionManager* pManager = GetAssayDefinitionManager();
    if (pManager && pManager->GetAssayDefinitionByName(name, definition))
        return true;
    if (!pManager)
        GetTracer().Error("AssayDefinitionManager not found.");
    findings.emplace_back(ApsManagerCodes::AssayDefinitionUnknown, ERROR, name);
    GetTracer().Error("Unknown AssayDefinition '%s'.", Text(name).constData());
    return false;
}

// The format named by the set wins over the output plate of the definition, which serves only when
// the set names none. The rack type of that format must then have exactly the output category the
// definition asks for, compared with regard to case.
bool CAssayParameterSetChecks::CheckOutputFormat(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                                 FindingsList& findings)
{
    if (!IsDefinitionLoaded(definition))
        return false;
    QString format = set.GetOutputFormat();
    if (format.isEmpty())
        format = definition.GetLabwareOutputPlate();
    if (format.isEmpty()) {
        findings.emplace_back(ApsManagerCodes::NoOutputFormat, ERROR);
        GetTracer().Error("No output format defined.");
        return false;
    }
    // Without a catalog no rack type can be looked up, and any format is then reported as unknown.
    ICatalogManager* pCatalog = GetCatalogManager();
    const CRackType* pRackType = pCatalog ? pCatalog->FindRackType(format) : nullptr;
    if (!pRackType) {
        findings.emplace_back(ApsManagerCodes::OutputFormatUnknown, ERROR, format);
        GetTracer().Error("Unknown output format: '%s'.", Text(format).constData());
        return false;
    }
    const QString category = pRackType->GetLabwareCategoryOutput();
    if (category != definition.GetLabwareCategoryOutput()) {
        // The two-argument arg() replaces both places in one pass, so a format name that itself
        // contains "%2" stays as it is. A format "P1" of category "A" gives the parameter "P1:
        // 'A'", followed by the category of the definition.
        findings.emplace_back(ApsManagerCodes::OutputFormatCategory, ERROR,
                              QStringLiteral("%1: '%2'").arg(format, category), definition.GetLabwareCategoryOutput());
        GetTracer().Error("Labware category of output format '%s': '%s' differs from '%s' specified in assay "
                          "definition.",
                          Text(format).constData(), Text(category).constData(),
                          Text(definition.GetLabwareCategoryOutput()).constData());
        return false;
    }
    return true;
}

// Works in two passes. The first refuses selected standards the definition does not know, the
// second adds the mandatory ones that are not selected. The set is changed only in the second
// pass, so a refusal here leaves it as it was.
bool CAssayParameterSetChecks::ValidateSelectedStandards(CAssayParameterSet& set, const CAssayDefinition& definition,
                                                         FindingsList& findings)
{
    if (!IsDefinitionLoaded(definition))
        return false;
    const CStandardList& standards = definition.GetStandardList();
    QString unknown;
    for (const CQuantificationStandard& selected : set.GetSelectedQuantificationStandards()) {
        CStandard standard;
        if (!standards.FindStandard(selected.GetName(), standard)) {
            // Each name is preceded by a line feed, so that all unknown standards appear below
            // each other in one finding instead of ending the check at the first.
            unknown += QLatin1Char('\n') + selected.GetName();
            GetTracer().Error("Unknown standard '%s'.", Text(selected.GetName()).constData());
        }
    }
    if (!unknown.isEmpty()) {
        findings.emplace_back(ApsManagerCodes::StandardsUnknown, ERROR, set.GetAssayDefinitionName(), unknown);
        return false;
    }
    // The loop runs over the definition's standards while the set grows, so adding does not
    // disturb the iteration. A standard added here takes its concentration and its distribution
    // flag from the definition.
    for (const CStandard& standard : standards.m_standards) {
        if (standard.m_bIsOptional || set.GetSelectedQuantificationStandards().ContainsStandard(standard.m_strName))
            continue;
        GetTracer().Warn("APS does not select mandatory standard '%s'.", Text(standard.m_strName).constData());
        set.AddQuantificationStandard(CQuantificationStandard(standard.m_strName, standard.m_dConcentration,
                                                              standard.m_bDistributeToAllOutputPlates));
    }
    return true;
}

// A definition without dilution parameters passes whatever series the set has. With them, a series
// may be absent only if the definition marks it optional. The values of a present series are
// tested independently, so one call can report up to three findings.
bool CAssayParameterSetChecks::CheckStandardsSeries(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                                    FindingsList& findings)
{
    if (!IsDefinitionLoaded(definition))
        return false;
    const CStandardList& standards = definition.GetStandardList();
    if (!standards.HasDilutionParameters())
        return true;
    if (!set.IsStandardsSeriesPresent()) {
        if (standards.GetDilutionParameters().m_bIsOptional)
            return true;
        findings.emplace_back(ApsManagerCodes::DilutionSeriesMissing, ERROR);
        GetTracer().Warn("%s", CKTracer::Printable(findings.back().GetLogText(false, 0)).constData());
        return false;
    }
    const CStandardsSeriesInfo& series = set.GetStandardsSeriesInfo();
    const QString name = set.GetAssayParameterSetName();
    // The limit itself is refused: a factor of 1.0 would leave each step of the series at the same
    // concentration, while 1.5 passes.
    if (series.GetDilutionFactor() <= 1.0) {
        findings.emplace_back(DefinitionCodes::DILUTION_FACTOR_NOT_ABOVE_ONE, ERROR, series.GetDilutionFactor(), name);
        GetTracer().Warn("%s",
                         CKTracer::Printable(QStringLiteral("Dilution factor count of %1 for APS '%2' is not greater "
                                                            "than 1.")
                                                 .arg(series.GetDilutionFactor(), 0, 'g')
                                                 .arg(name))
                             .constData());
    }
    // The initial concentration must be above 0, since dividing 0 by a factor gives 0 again for
    // the whole series.
    if (series.GetInitialConcentration() <= 0.0) {
        findings.emplace_back(ApsManagerCodes::InitialConcentrationNotPositive, ERROR, series.GetInitialConcentration(),
                              name);
        GetTracer().Warn("%s",
                         CKTracer::Printable(QStringLiteral("Initial concentration of %1 for APS '%2' is not greater "
                                                            "than 0.")
                                                 .arg(series.GetInitialConcentration())
                                                 .arg(name))
                             .constData());
    }
    if (series.GetNumberOfStandards() < 2) {
        findings.emplace_back(ApsManagerCodes::TooFewSeriesStandards, ERROR, series.GetNumberOfStandards(), name);
        GetTracer().Warn("%s",
                         CKTracer::Printable(QStringLiteral("Number of standards of %1 for APS '%2' is not greater or "
                                                            "equal than 2.")
                                                 .arg(series.GetNumberOfStandards())
                                                 .arg(name))
                             .constData());
    }
    // Answers on the whole list and not just on what was added here, so a finding left by an
    // earlier check would also make this step fail.
    return findings.empty();
}

// Like the standards step, it first refuses and then completes the selection. Unknown controls and
// controls that are not positive are gathered apart, so one call can report both findings before
// it gives up.
bool CAssayParameterSetChecks::CheckSelectedAssayControls(CAssayParameterSet& set, const CAssayDefinition& definition,
                                                          FindingsList& findings)
{
    if (!IsDefinitionLoaded(definition))
        return false;
    const CExternalControlList& controls = definition.GetExternalControlList();
    QString unknown;
    QString nonTemplate;
    for (const CAssayControl& selected : set.GetSelectedAssayControls()) {
        const CExternalControl* pControl = controls.FindControl(selected.GetName());
        if (!pControl) {
            unknown += QLatin1Char('\n') + selected.GetName();
            GetTracer().Error("Unknown assay control '%s'.", Text(selected.GetName()).constData());
        } else if (!pControl->m_bIsPositive) {
            nonTemplate += QLatin1Char('\n') + selected.GetName();
            GetTracer().Error("APS selects non-template control '%s' as assay control",
                              Text(selected.GetName()).constData());
        }
    }
    if (!unknown.isEmpty())
        findings.emplace_back(ApsManagerCodes::AssayControlsUnknown, ERROR, set.GetAssayDefinitionName(), unknown);
    if (!nonTemplate.isEmpty())
        findings.emplace_back(ApsManagerCodes::NtcSelectedAsControl, ERROR, nonTemplate);
    // Tests the whole list, so it must have been empty on entry. Returning before the second loop
    // keeps a refused set unchanged.
    if (!findings.empty())
        return false;
    for (const CExternalControl& control : controls.m_controls) {
        // Mandatory controls that are not positive are passed over: adding one would make the next
        // run of this check refuse the set for selecting it as an assay control.
        if (control.m_bIsOptional || !control.m_bIsPositive)
            continue;
        bool selected = false;
        // The search through the set's selection is complete before anything is inserted, so the
        // insertion below cannot invalidate this loop.
        for (const CAssayControl& entry : set.GetSelectedAssayControls())
            selected = selected || entry.GetName() == control.m_strName;
        if (selected)
            continue;
        GetTracer().Warn("APS does not select mandatory assay control '%s'.", Text(control.m_strName).constData());
        set.InsertAssayControl(
            CAssayControl(control.m_strName, control.m_dConcentration, control.m_bDistributeToAllOutputPlates), -1);
    }
    return true;
}

// The reverse of the test for selected controls: an additional control must have a name the
// definition does not use. All clashing names are gathered before the finding is added.
bool CAssayParameterSetChecks::CheckAdditionalAssayControls(const CAssayParameterSet& set,
                                                            const CAssayDefinition& definition, FindingsList& findings)
{
    if (!IsDefinitionLoaded(definition))
        return false;
    QString defined;
    for (const CAdditionalAssayControl& control : set.GetAdditionalAssayControls()) {
        if (!definition.GetExternalControlList().FindControl(control.GetName()))
            continue;
        defined += QLatin1Char('\n') + control.GetName();
        GetTracer().Error("Additional standard '%s' already defined. ", Text(control.GetName()).constData());
    }
    if (defined.isEmpty())
        return true;
    findings.emplace_back(ApsManagerCodes::AdditionalControlDefined, ERROR, defined);
    return false;
}

// The format is optional, so an empty one passes before the tracker is asked at all.
bool CAssayParameterSetChecks::CheckCyclerFileFormat(const CAssayParameterSet& set, FindingsList& findings)
{
    const QString format = set.GetCyclerFileFormat();
    if (format.isEmpty())
        return true;
    // Without a sample tracker no format is known.
    const ISampleTrackerManager* pTracker = GetSampleTrackerManager();
    if (pTracker && pTracker->GetCyclerFileFormats().contains(format))
        return true;
    AddTracedFinding(findings, CProcEvent(ApsManagerCodes::CyclerFileFormatUnknown, ERROR, format));
    return false;
}

// Keeps UIDs, set names and panel names apart, in both directions. First the set's UID, if it has
// one, is compared with the UIDs, names and panels in use. Then the set's own name is compared
// with the UIDs of the loaded sets, which happens for a set without a UID too.
bool CAssayParameterSetChecks::CheckUID(const CAssayParameterSet& set, FindingsList& findings)
{
    const QString uid = set.GetUID();
    if (!uid.isEmpty()) {
        if (IsUIDUsed(uid)) {
            CAssayParameterSet owner;
            CProcEvent lookup;
            // The second lookup is there to name the owner: IsUIDUsed only answers whether some
            // set carries the UID, while the finding also gives the name of that set.
            if (FindValidSetByUID(uid, &owner, lookup)) {
                findings.emplace_back(ApsManagerCodes::UidUsed, ERROR, uid, owner.GetAssayParameterSetName());
                return false;
            }
        } else if (IsSetLoaded(uid)) {
            findings.emplace_back(ApsManagerCodes::UidIsSetName, ERROR, uid);
            return false;
        } else if (IsPanelNameUsed(uid) || set.GetPanels().contains(uid)) {
            findings.emplace_back(ApsManagerCodes::UidIsPanelName, ERROR, uid);
            return false;
        }
    }
    // A set named "A" is refused when a loaded set has the UID "A". The finding then names the set
    // that carries this UID, not the one being checked.
    const QString name = set.GetAssayParameterSetName();
    if (IsUIDUsed(name)) {
        CAssayParameterSet owner;
        CProcEvent lookup;
        if (FindValidSetByUID(name, &owner, lookup)) {
            findings.emplace_back(ApsManagerCodes::NameIsAnotherUid, ERROR, owner.GetAssayParameterSetName());
            return false;
        }
    }
    return true;
}

bool CAssayParameterSetChecks::IsUIDUsed(const QString& uid)
{
    bool used = false;
    VisitValidSets([&](const CAssayParameterSet& set) {
        // The flag is assigned anew for each set. Answering false at the first match ends the
        // visit, so that a later set without a match cannot overwrite it.
        used = set.GetUID() == uid;
        return !used;
    });
    return used;
}

bool CAssayParameterSetChecks::IsPanelNameUsed(const QString& panel)
{
    bool used = false;
    VisitValidSets([&](const CAssayParameterSet& set) {
        // Works as in IsUIDUsed: the visit must end at the first match for the flag to keep its
        // value.
        used = set.GetPanels().contains(panel);
        return !used;
    });
    return used;
}

// A panel name must be neither empty nor the UID or the name of a loaded set. The check ends at
// the first bad name, so a set with two of them reports one. Panel names shared between sets are
// not refused here.
bool CAssayParameterSetChecks::CheckPanelNames(const CAssayParameterSet& set, FindingsList& findings)
{
    for (const QString& panel : set.GetPanels()) {
        if (panel.isEmpty() || IsUIDUsed(panel) || IsSetLoaded(panel)) {
            findings.emplace_back(ApsManagerCodes::PanelNameInvalid, ERROR, panel);
            return false;
        }
    }
    return true;
}

// Adds a finding for each rule a count breaks, without stopping at the first, because
// PutNotAllowedCountsRight needs them all. The order matters to it as well: a count that must be 0
// has to be reported before the same count is reported as too large.
bool CAssayParameterSetChecks::CheckReplicateCounts(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                                    FindingsList& findings)
{
    if (!IsDefinitionLoaded(definition))
        return false;
    // Success is measured against the size on entry, so this step works with a list that already
    // holds findings.
    const std::size_t before = findings.size();
    // A custom pattern reverses the rule for assay controls, standards and NTCs. Without one their
    // count must not be 0; with one it must be 0.
    const bool pattern = set.GetPatternParameters().GetEluatePatternSize() > 0;
    const QString name = set.GetAssayParameterSetName();
    const auto add = [&](int code, const QVariant& p1 = QVariant(), const QVariant& p2 = QVariant(),
                         const QVariant& p3 = QVariant()) { findings.emplace_back(code, ERROR, p1, p2, p3); };

    // The conditional picks the rule and the second one the matching code. A count of 2 is refused
    // as AcCountInPattern with a pattern and accepted without one; a count of 0 is the opposite
    // case and gives AcCountZero.
    if (pattern ? set.GetACReplicateCount() != 0 : set.GetACReplicateCount() == 0)
        add(pattern ? ApsManagerCodes::AcCountInPattern : ApsManagerCodes::AcCountZero);
    // The extraction controls and the samples must have replicates with or without a pattern.
    if (set.GetNegECReplicateCount() == 0)
        add(ApsManagerCodes::NegEcCountZero);
    if (set.GetPosECReplicateCount() == 0)
        add(ApsManagerCodes::PosEcCountZero);
    if (set.GetSampleReplicateCount() == 0)
        add(ApsManagerCodes::SampleCountZero);
    // Applies only to a definition that lists standards itself. If it has just dilution
    // parameters, a count of 0 passes here.
    if (!definition.GetStandardList().m_standards.isEmpty()
        && (pattern ? set.GetStandardReplicateCount() != 0 : set.GetStandardReplicateCount() == 0))
        add(pattern ? ApsManagerCodes::StandardCountInPattern : ApsManagerCodes::StandardCountZero);

    const unsigned int withIC = set.GetNTCReplicateCountWithIC();
    const unsigned int withoutIC = set.GetNTCReplicateCountWithoutIC();
    const SNtcCountsAllowed allowed = AllowedNtcCounts(definition);
    // Moves the findings of the temporary list to the end of this one. This has to come before the
    // tests against the largest count, so that a count that is not allowed is put right to 0 and
    // not to the largest.
    findings.splice(findings.end(), CountsNotAllowed(set, definition, ERROR));
    // A definition that allows both NTC counts is held to the one with IC alone; the one without
    // IC is held to this rule only where no internal control is used.
    if (allowed.withIC) {
        if (pattern ? withIC != 0 : withIC == 0)
            add(pattern ? ApsManagerCodes::NtcWithIcCountInPattern : ApsManagerCodes::NtcWithIcCountZero, name);
    } else if (allowed.withoutIC) {
        if (pattern ? withoutIC != 0 : withoutIC == 0)
            add(pattern ? ApsManagerCodes::NtcWithoutIcCountInPattern : ApsManagerCodes::NtcWithoutIcCountZero, name);
    }

    const std::pair<unsigned int, int> upper[] = {{set.GetACReplicateCount(), ApsManagerCodes::TooManyAc},
                                                  {set.GetNegECReplicateCount(), ApsManagerCodes::TooManyNegEc},
                                                  {set.GetSampleReplicateCount(), ApsManagerCodes::TooManySamples},
                                                  {set.GetStandardReplicateCount(), ApsManagerCodes::TooManyStandards},
                                                  {withIC, ApsManagerCodes::TooManyNtcWithIc},
                                                  {withoutIC, ApsManagerCodes::TooManyNtcWithoutIc}};
    // The largest count itself is still accepted. These findings come last, after those that
    // demand 0.
    for (const auto& [count, code] : upper) {
        if (count > MaxReplicateCount)
            add(code, name, count, MaxReplicateCount);
    }
    return findings.size() == before;
}

// Both counts need a matching external control, and the count with IC needs an internal control in
// addition. So the count with IC is never allowed alone: no control allows neither, a control
// without IC allows one, and a control with IC allows both.
CAssayParameterSetChecks::SNtcCountsAllowed
CAssayParameterSetChecks::AllowedNtcCounts(const CAssayDefinition& definition)
{
    const bool ntc = definition.HasMatchingExternalControl();
    return {ntc && definition.UsesInternalControl(), ntc};
}

// Standards may come from the definition's list or from a dilution series, so either is enough to
// allow replicates.
bool CAssayParameterSetChecks::AllowsStandardReplicates(const CAssayDefinition& definition)
{
    const CStandardList& standards = definition.GetStandardList();
    return !standards.m_standards.isEmpty() || standards.HasDilutionParameters();
}

// Reports counts that are not 0 although the definition has nothing to replicate. The second
// parameter is the element name of the count. It is needed because NtcCountWithoutNtc can stand
// for either NTC count, and PutNotAllowedCountsRight finds the count to change by it.
FindingsList CAssayParameterSetChecks::CountsNotAllowed(const CAssayParameterSet& set,
                                                        const CAssayDefinition& definition, int type)
{
    const SNtcCountsAllowed allowed = AllowedNtcCounts(definition);
    // The count with IC of a definition with a no-template control lacks the internal control.
    const int withICCode = allowed.withoutIC ? ApsManagerCodes::NtcWithIcCountWithoutIc
                                             : ApsManagerCodes::NtcCountWithoutNtc;
    FindingsList findings;
    const QString name = set.GetAssayParameterSetName();
    // Example: with a no-template control but no internal control, a count with IC of 3 gives
    // NtcWithIcCountWithoutIc. Without the control it gives NtcCountWithoutNtc, and a count
    // without IC that is not 0 adds a second finding of the same code.
    if (!allowed.withIC && set.GetNTCReplicateCountWithIC() != 0)
        findings.emplace_back(withICCode, type, name, QStringLiteral("NTCReplicateCountWithIC"));
    if (!allowed.withoutIC && set.GetNTCReplicateCountWithoutIC() != 0)
        findings.emplace_back(ApsManagerCodes::NtcCountWithoutNtc, type, name,
                              QStringLiteral("NTCReplicateCountWithoutIC"));
    // Replicates of standards that neither the definition nor a dilution series provides.
    if (!AllowsStandardReplicates(definition) && set.GetStandardReplicateCount() != 0)
        findings.emplace_back(ApsManagerCodes::StandardCountWithoutStandards, type, name,
                              QStringLiteral("StandardReplicateCount"));
    return findings;
}

namespace
{
// A replicate count of the set by its element name, with the label the editor's pages show it
// under (the group, then the field's label), by which a message names it to the user.
struct SCountElement
{
    // The key by which findings and repairs name the count. It must be spelled exactly as in
    // CountsNotAllowed and kCountRepairs.
    const char* name;
    // The untranslated source text. It is translated when a message is built, not when the table
    // is set up.
    const char* label;
    // Pointers to the getter and setter let one loop serve all counts; they are called as
    // (set.*get)().
    unsigned int (CAssayParameterSet::*get)() const;
    void (CAssayParameterSet::*set)(unsigned int);
};

// Also decides what CopyReplicateCounts copies: a count without a row here is neither copied nor
// put right. The context given to QT_TRANSLATE_NOOP must equal the one passed to translate() in
// PutNotAllowedCountsRight, or the translation is not found.
constexpr SCountElement kCountElements[] = {
    {"SampleReplicateCount", QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Samples: Number of replicates"),
     &CAssayParameterSet::GetSampleReplicateCount, &CAssayParameterSet::SetSampleReplicateCount},
    {"PosECReplicateCount",
     QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Extraction Controls: Number of replicates EC+"),
     &CAssayParameterSet::GetPosECReplicateCount, &CAssayParameterSet::SetPosECReplicateCount},
    {"NegECReplicateCount",
     QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Extraction Controls: Number of replicates EC-"),
     &CAssayParameterSet::GetNegECReplicateCount, &CAssayParameterSet::SetNegECReplicateCount},
    {"StandardReplicateCount", QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Assay standards: Number of replicates"),
     &CAssayParameterSet::GetStandardReplicateCount, &CAssayParameterSet::SetStandardReplicateCount},
    {"ACReplicateCount",
     QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Assay controls: No. of positive control replicates"),
     &CAssayParameterSet::GetACReplicateCount, &CAssayParameterSet::SetACReplicateCount},
    {"NTCReplicateCountWithIC",
     QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Assay controls: Number of NTC with IC replicates"),
     &CAssayParameterSet::GetNTCReplicateCountWithIC, &CAssayParameterSet::SetNTCReplicateCountWithIC},
    {"NTCReplicateCountWithoutIC",
     QT_TRANSLATE_NOOP("CAssayParameterSetChecks", "Assay controls: Number of NTC without IC replicates"),
     &CAssayParameterSet::GetNTCReplicateCountWithoutIC, &CAssayParameterSet::SetNTCReplicateCountWithoutIC},
};

// What puts right the count a finding of the replicate count check refuses: the count (named, or
// an empty name for the element the finding gives as its second parameter) and its value then.
struct SCountRepair
{
    // Each code has a single row, so the search can end at the first match and the order of the
    // rows has no effect.
    int code;
    const char* element;
    // The value is fixed by the kind of refusal: 0 for a count that is not allowed, 1 for one that
    // must not be 0, the largest for one above it.
    unsigned int value;
};

constexpr unsigned int kMost = CAssayParameterSetChecks::MaxReplicateCount;
// Has a row for each code CheckReplicateCounts can add. A new refusal there needs a row here as
// well, otherwise its count is passed over without a correction.
constexpr SCountRepair kCountRepairs[] = {
    // A count the definition (or a custom pattern, which places the liquid) does not allow.
    {ApsManagerCodes::NtcCountWithoutNtc, "", 0},
    {ApsManagerCodes::NtcWithIcCountWithoutIc, "", 0},
    {ApsManagerCodes::StandardCountWithoutStandards, "", 0},
    {ApsManagerCodes::AcCountInPattern, "ACReplicateCount", 0},
    {ApsManagerCodes::StandardCountInPattern, "StandardReplicateCount", 0},
    {ApsManagerCodes::NtcWithIcCountInPattern, "NTCReplicateCountWithIC", 0},
    {ApsManagerCodes::NtcWithoutIcCountInPattern, "NTCReplicateCountWithoutIC", 0},
    // A count that must not be 0.
    {ApsManagerCodes::AcCountZero, "ACReplicateCount", 1},
    {ApsManagerCodes::NegEcCountZero, "NegECReplicateCount", 1},
    {ApsManagerCodes::PosEcCountZero, "PosECReplicateCount", 1},
    {ApsManagerCodes::SampleCountZero, "SampleReplicateCount", 1},
    {ApsManagerCodes::StandardCountZero, "StandardReplicateCount", 1},
    {ApsManagerCodes::NtcWithIcCountZero, "NTCReplicateCountWithIC", 1},
    {ApsManagerCodes::NtcWithoutIcCountZero, "NTCReplicateCountWithoutIC", 1},
    // A count above the largest.
    {ApsManagerCodes::TooManyAc, "ACReplicateCount", kMost},
    {ApsManagerCodes::TooManyNegEc, "NegECReplicateCount", kMost},
    {ApsManagerCodes::TooManySamples, "SampleReplicateCount", kMost},
    {ApsManagerCodes::TooManyStandards, "StandardReplicateCount", kMost},
    {ApsManagerCodes::TooManyNtcWithIc, "NTCReplicateCountWithIC", kMost},
    {ApsManagerCodes::TooManyNtcWithoutIc, "NTCReplicateCountWithoutIC", kMost},
};

// Matches the element name exactly and answers null for an unknown one. The pointer refers to the
// constant table, so it stays valid.
const SCountElement* FindCountElement(const QString& name)
{
    for (const SCountElement& element : kCountElements) {
        if (name == QLatin1String(element.name))
            return &element;
    }
    return nullptr;
}
} // namespace

// Copies the counts as they are, without checking them against the definition of the target set.
void CAssayParameterSetChecks::CopyReplicateCounts(const CAssayParameterSet& from, CAssayParameterSet& to)
{
    for (const SCountElement& element : kCountElements)
        (to.*element.set)((from.*element.get)());
}

// Sets each refused count to a value the check accepts and answers one warning per changed count.
// If the definition cannot be loaded, the set stays as it is and the answer is an empty list; the
// finding about the definition is dropped, because this method reports corrections only.
FindingsList CAssayParameterSetChecks::PutNotAllowedCountsRight(CAssayParameterSet& set)
{
    CAssayDefinition definition;
    FindingsList unknown;
    if (!CheckAssayDefinition(set, definition, unknown) || !IsDefinitionLoaded(definition))
        return {};
    // The refusals are those of the check a save and a load run: the two cannot differ.
    FindingsList refused;
    // The answer is not needed: an empty list of refusals says the same and leaves nothing to do
    // below.
    CheckReplicateCounts(set, definition, refused);
    FindingsList corrected;
    // Names of the counts already put right, so that a second finding about the same count does
    // not change it again.
    QStringList done;
    for (const CProcEvent& finding : refused) {
        for (const SCountRepair& repair : kCountRepairs) {
            if (repair.code != finding.GetCode())
                continue;
            // Parameters are counted from 0, so index 1 is p2, the element name that
            // CountsNotAllowed gives. An NTC count of 3 with IC, in a definition without an NTC,
            // is found this way and set to 0.
            const QString name = *repair.element ? QLatin1String(repair.element) : finding.GetParameter(1).toString();
            const SCountElement* pElement = FindCountElement(name);
            // A count the check names twice (60 assay controls of a custom pattern) takes the first
            // repair, which the check names first: 0 before the largest.
            if (!pElement || done.contains(name))
                break;
            done << name;
            // Read before the setter runs, since the warning gives both the old and the new value.
            const unsigned int was = (set.*pElement->get)();
            (set.*pElement->set)(repair.value);
            // The user reads the count by its label, in the refusal's words too.
            const QString label = QCoreApplication::translate("CAssayParameterSetChecks", pElement->label);
            // Works on a copy, because the trace line below is made from the original finding and
            // keeps the element name there.
            CProcEvent reason(finding);
            // Findings such as SampleCountZero carry no element name; for them the loop changes
            // nothing.
            for (int i = 0; i < reason.GetParameterCount(); ++i) {
                if (reason.GetParameter(i).toString() == name)
                    reason.SetParameter(i, label);
            }
            corrected.emplace_back(ApsManagerCodes::CountPutRight, WARNING, label, was, repair.value,
                                   reason.GetMessageText(1));
            GetTracer().Warn("%s: put right to %u.", Text(FindingTraceLine(finding)).constData(), repair.value);
            break;
        }
    }
    return corrected;
}

// Finds the one set that carries the UID. The lookup fails if the text is also the name or a panel
// of a visited set, if two sets carry it, or if none does; the event then tells which. On success
// the event is left alone, and on failure the caller's set is.
bool CAssayParameterSetChecks::FindValidSetByUID(const QString& uid, CAssayParameterSet* pSet, CProcEvent& event)
{
    // The sets are visited under their owner's lock: the one found is copied there.
    CAssayParameterSet found;
    bool isFound = false;
    bool stopped = false;
    // The visit goes on after a match, because only the remaining sets can show that the UID is
    // not unique. With sets A and B both carrying "7", A is copied first, then B ends the visit
    // with UidNotUnique.
    VisitValidSets([&](const CAssayParameterSet& set) {
        if (set.GetAssayParameterSetName() == uid)
            event.Set(ApsManagerCodes::UidNamesASet, WARNING, uid);
        else if (set.GetPanels().contains(uid))
            event.Set(ApsManagerCodes::UidNamesAPanel, WARNING, uid);
        else if (set.GetUID() == uid && isFound)
            event.Set(ApsManagerCodes::UidNotUnique, ERROR, uid);
        else {
            // Reached with a matching UID only for the first such set, as the branch above takes a
            // second one.
            if (set.GetUID() == uid) {
                found = set;
                isFound = true;
            }
            return true;
        }
        // Marks that an event was already set. Without it, a visit ended by a name or panel would
        // go on to overwrite that event with UidUnknown.
        stopped = true;
        return false;
    });
    if (stopped)
        return false;
    if (!isFound) {
        event.Set(ApsManagerCodes::UidUnknown, ERROR, uid);
        return false;
    }
    // The caller may pass null to learn only whether the lookup succeeds.
    if (pSet)
        *pSet = found;
    return true;
}

// The callers of this and the next two lookups test the pointer for null and then treat the
// definition, rack type or cycler file format as unknown.
IAssayDefinitionManager* CAssayParameterSetChecks::GetAssayDefinitionManager()
{
    return CComponentService::Instance().FindAssayDefinitionManager();
}

ICatalogManager* CAssayParameterSetChecks::GetCatalogManager()
{
    return CComponentService::Instance().FindCatalogManager();
}

ISampleTrackerManager* CAssayParameterSetChecks::GetSampleTrackerManager()
{
    return CComponentService::Instance().FindSampleTrackerManager();
}

// Answers NoManager for any name and leaves the definition as it was passed, so the result says
// nothing about whether the name exists.
CAssayParameterSetChecks::ENormalizationLookup
CAssayParameterSetChecks::FindNormalizationDefinition(const QString& /*name*/, CNormalizationDefinition& /*definition*/)
{
    return ENormalizationLookup::NoManager;
}

// Appends the parameters to the log text, so that the trace shows the values even where the text
// does not contain them. Parameters "S1" and 7 give "text [S1; 7]"; without parameters the text
// stands alone, with no empty brackets.
QString CAssayParameterSetChecks::FindingTraceLine(const CProcEvent& finding)
{
    QStringList parameters;
    for (int i = 0; i < finding.GetParameterCount(); ++i)
        parameters << finding.GetParameter(i).toString();
    const QString text = finding.GetLogText(false, 0);
    return parameters.isEmpty()
               ? text
               : text + QStringLiteral(" [") + parameters.join(QStringLiteral("; ")) + QLatin1Char(']');
}

// The finding is added in any case; the flag decides only about the trace. The line is passed as
// an argument of "%s" because names in it may contain percent signs, which must not be read as a
// format.
void CAssayParameterSetChecks::AddTracedFinding(FindingsList& findings, const CProcEvent& finding) const
{
    findings.push_back(finding);
    if (m_bTraceFindings)
        GetTracer().Error("%s", CKTracer::Printable(FindingTraceLine(finding)).constData());
}
} // namespace AcsEditor
