// The pattern and normalization checks of CAssayParameterSetChecks.

#include "ApsManagerCodes.h"
#include "CAssayParameterSetChecks.h"
#include "editor/labware/catalog/ICatalogManager.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/aps/CAssayPosition.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include "core/procevent/ProcEventEnums.h"
#include "platform/klog/CKTracer.h"

#include <QStringList>

namespace AcsEditor
{
namespace
{
// The pattern keys hold the position type as a plain int, so it is cast back to the enum before
// the converter gives the text used in findings.
QString PositionTypeText(int type)
{
    return QString::fromLatin1(
        CAssayPositionTypeConverter::Instance().ToText(static_cast<CAssayPosition::EAssayPositionType>(type)));
}
} // namespace

// Runs the pattern check in three steps: collect the positions the set and its definition allow,
// pick the required ones, then compare both with the four patterns. An eluate pattern size of 0
// means there is no pattern to check. When collecting fails, the result is false and nothing is
// added to the findings here.
bool CAssayParameterSetChecks::ValidatePatternParameters(const CAssayParameterSet& set,
                                                         const CAssayDefinition& definition, FindingsList& findings)
{
    if (set.GetPatternParameters().GetEluatePatternSize() == 0)
        return true;
    PatternPositions allowed;
    if (!CollectPatternPositions(set, definition, allowed))
        return false;
    return CheckPatternPositions(set.GetVersion(), CollectRequiredPositions(allowed), allowed,
                                 set.GetPatternParameters(), findings);
}

// Fills the map from (liquid name, position type) to whether the patterns must contain that
// position. Names come partly from the set (standards, assay controls) and partly from the
// definition (external controls, series names).
bool CAssayParameterSetChecks::CollectPatternPositions(const CAssayParameterSet& set,
                                                       const CAssayDefinition& definition, PatternPositions& allowed)
{
    // Here too a size of 0 counts as success, so a direct caller can get true together with an
    // untouched map.
    if (set.GetPatternParameters().GetEluatePatternSize() == 0)
        return true;
    // A definition without a script name cannot supply positions; the caller learns this from the
    // false alone, as no finding is written.
    if (definition.GetHeader().GetScriptName().isEmpty())
        return false;
    const auto insert = [&allowed](const QString& name, int type, bool required) {
        // Emplacing never turns a required entry into an optional one, so the required selections
        // below go in before the optional additions.
        allowed.emplace(PatternPositionKey(name, type), required);
    };
    for (const CQuantificationStandard& standard : set.GetSelectedQuantificationStandards())
        insert(standard.GetName(), CAssayPosition::TYPE_STANDARD, true);
    for (const CAssayControl& control : set.GetSelectedAssayControls())
        insert(control.GetName(), CAssayPosition::TYPE_ASSAY_CONTROL, true);
    // Positive external controls are skipped. For a negative control "N" in an assay with internal
    // control, N without IC is optional and N with IC is required; in an assay without internal
    // control, N without IC is required and N with IC is not allowed at all.
    const bool internalControl = definition.UsesInternalControl();
    for (const CExternalControl& control : definition.GetExternalControlList().m_controls) {
        if (control.m_bIsPositive)
            continue;
        insert(control.m_strName, CAssayPosition::TYPE_NTC_WITHOUT_IC, !internalControl);
        if (internalControl)
            insert(control.m_strName, CAssayPosition::TYPE_NTC_WITH_IC, true);
    }
    // The empty name acts as a wildcard in CheckPatternPositions: a reserved position is accepted
    // whatever liquid it names, and none has to be present.
    insert(QString(), CAssayPosition::TYPE_RESERVED, false);
    // Additional controls may appear but need not. One that is also among the selected controls
    // stays required through its earlier entry.
    for (const CAdditionalAssayControl& control : set.GetAdditionalAssayControls())
        insert(control.GetName(), CAssayPosition::TYPE_ASSAY_CONTROL, false);
    // The set says how many standards the series has, the definition says what they are called: a
    // count of 3 makes the names of indexes 0, 1 and 2 required.
    const CDilutionParameters& series = definition.GetStandardList().GetDilutionParameters();
    for (unsigned int i = 0; i < set.GetStandardsSeriesInfo().GetNumberOfStandards(); ++i)
        insert(series.GetStandardName(int(i)), CAssayPosition::TYPE_STANDARD, true);
    return true;
}

CAssayParameterSetChecks::PatternPositions
CAssayParameterSetChecks::CollectRequiredPositions(const PatternPositions& allowed)
{
    PatternPositions required;
    for (const auto& [key, isRequired] : allowed) {
        if (isRequired)
            required.emplace(key, true);
    }
    return required;
}

// Takes the required positions by value because it strikes them off as the patterns are walked;
// whatever is left at the end is missing. The allowed positions stay unchanged, so a liquid may
// occur repeatedly.
bool CAssayParameterSetChecks::CheckPatternPositions(const QString& label, PatternPositions required,
                                                     const PatternPositions& allowed,
                                                     const CPatternParameters& patterns, FindingsList& findings)
{
    for (const CAssayPositionPattern* pPattern : {&patterns.InitialPattern(), &patterns.BeforeEluatePattern(),
                                                  &patterns.AfterEluatePattern(), &patterns.FinalPattern()}) {
        for (const CAssayPosition& position : pPattern->GetPositions()) {
            const PatternPositionKey key(position.GetLiquidName(), position.GetAssayPositionType());
            const PatternPositionKey anyLiquid(QString(), position.GetAssayPositionType());
            // Striking a key that is already gone does nothing, so repeated positions do no harm.
            // The key with the empty name is struck as well, since any liquid of that type
            // satisfies it.
            required.erase(key);
            required.erase(anyLiquid);
            // Reported per position, so an unknown liquid used twice gives two findings.
            if (allowed.count(key) == 0 && allowed.count(anyLiquid) == 0)
                AddTracedFinding(findings, CProcEvent(ApsManagerCodes::PatternLiquidUnknown, ERROR, label, key.first,
                                                      PositionTypeText(key.second)));
        }
    }
    // All missing positions share one finding, which carries their number and the joined list.
    if (!required.empty()) {
        QStringList missing;
        // The two-argument form of arg fills both places in one pass, so a liquid name that itself
        // contains "%2" is not replaced again.
        for (const auto& entry : required)
            missing << QStringLiteral("'%1(%2)'").arg(entry.first.first, PositionTypeText(entry.first.second));
        AddTracedFinding(findings, CProcEvent(ApsManagerCodes::PatternPositionsMissing, ERROR, int(required.size()),
                                              missing.join(QStringLiteral(", "))));
    }
    // Judges the whole list, not just what was added here: findings the caller already had in it
    // also make the result false.
    return findings.empty();
}

// Checks in order: definition, rack type, concentrations, cooling. Each failing step ends the
// check, so later problems show only once earlier ones are solved. An empty rack type means the
// set does not normalize, and the check passes.
bool CAssayParameterSetChecks::CheckNormalization(const CAssayParameterSet& set, const CAssayDefinition& definition,
                                                  FindingsList& findings)
{
    const CNormalizationParameters& parameters = set.GetNormalizationParameters();
    if (parameters.GetNormalizationRackType().isEmpty())
        return true;
    if (definition.GetHeader().GetScriptName().isEmpty())
        return false;
    CNormalizationDefinition normalization;
    if (!LoadNormalizationDefinition(parameters.GetNormalizationDefinitionName(), normalization, findings)) {
        GetTracer().Error("Loading normalization definition fails");
        return false;
    }
    // An empty dilution labware list leads to two findings, one from the callee about the list and
    // this one naming the rack type and the set.
    if (!CheckNormalizationRackType(parameters.GetNormalizationRackType(), findings)) {
        AddTracedFinding(findings, CProcEvent(ApsManagerCodes::NormalizationRackType, ERROR,
                                              parameters.GetNormalizationRackType(), set.GetAssayParameterSetName()));
        return false;
    }
    const double target = parameters.GetTargetConcentration();
    const double minimum = parameters.GetMinimumConcentration();
    const double maximum = parameters.GetMaximumConcentration();
    CProcEvent finding;
    // The first failing test wins. Target 5, minimum 2, maximum 4 passes the first four tests and
    // ends as TargetAboveMaximum with 4 and 5. A target equal to either bound is accepted. The
    // negated comparisons also catch NaN, for which "<= 0.0" would be false.
    if (!(target > 0.0))
        finding.Set(ApsManagerCodes::TargetNotPositive, ERROR, target);
    else if (minimum < 0.0)
        finding.Set(ApsManagerCodes::MinimumNegative, ERROR, minimum);
    else if (target < minimum)
        finding.Set(ApsManagerCodes::TargetBelowMinimum, ERROR, minimum, target);
    else if (!(maximum > 0.0))
        finding.Set(ApsManagerCodes::MaximumNotPositive, ERROR, maximum);
    else if (target > maximum)
        finding.Set(ApsManagerCodes::TargetAboveMaximum, ERROR, maximum, target);
    // A code other than 0 shows that one of the tests above has set the event.
    if (finding.GetCode() != 0) {
        AddTracedFinding(findings, finding);
        return false;
    }
    return CompareCooling(definition.GetCoolingList(), normalization.GetCoolingList(), findings);
}

// Fills the definition only when the lookup finds it. The other two outcomes get different codes,
// so a missing manager can be told from an unknown name.
bool CAssayParameterSetChecks::LoadNormalizationDefinition(const QString& name, CNormalizationDefinition& definition,
                                                           FindingsList& findings)
{
    switch (FindNormalizationDefinition(name, definition)) {
    case ENormalizationLookup::Found: return true;
    case ENormalizationLookup::NoManager:
        findings.emplace_back(ApsManagerCodes::NormalizationManagerMissing, ERROR, name);
        GetTracer().Error("NormalizationDefinitionManager cannot be loaded.");
        return false;
    case ENormalizationLookup::Unknown: break;
    }
    findings.emplace_back(ApsManagerCodes::NormalizationUnknown, ERROR, name);
    GetTracer().Error("Unknown NormalizationDefinition '%s'.", CKTracer::Printable(name).constData());
    return false;
}

// False has two meanings: with no dilution labware at all a finding is added here, while a rack
// type that is merely not in the list is left for the caller to report.
bool CAssayParameterSetChecks::CheckNormalizationRackType(const QString& rackType, FindingsList& findings)
{
    // Without a catalog there is no dilution labware.
    const ICatalogManager* pCatalog = GetCatalogManager();
    const QStringList dilutionLabware = pCatalog ? pCatalog->GetDilutionLabwareList() : QStringList();
    if (dilutionLabware.isEmpty()) {
        AddTracedFinding(findings, CProcEvent(ApsManagerCodes::DilutionLabwareEmpty, ERROR));
        return false;
    }
    return dilutionLabware.contains(rackType);
}

// Compares all three coolings instead of stopping at the first difference. The findings share one
// code without details, so only the trace tells which cooling differs: if input and reagent
// differ, there are two equal findings and two different trace lines.
bool CAssayParameterSetChecks::CompareCooling(const CCoolingList& assayCooling,
                                              const CCoolingList& normalizationCooling, FindingsList& findings)
{
    const std::pair<bool, const char*> pairs[] = {
        {assayCooling.InputCooling() == normalizationCooling.InputCooling(),
         "Input cooling of normalization and assay differs"},
        {assayCooling.OutputCooling() == normalizationCooling.OutputCooling(),
         "Output cooling of normalization and assay differs"},
        {assayCooling.ReagentCooling() == normalizationCooling.ReagentCooling(),
         "Reagent cooling of normalization and assay differs"}};
    bool equal = true;
    for (const auto& [same, trace] : pairs) {
        if (same)
            continue;
        findings.emplace_back(ApsManagerCodes::CoolingDiffers, ERROR);
        GetTracer().Error("%s", trace);
        equal = false;
    }
    return equal;
}
} // namespace AcsEditor
