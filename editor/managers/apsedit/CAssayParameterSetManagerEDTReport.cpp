/*
 * Collects what the PDF report states about the edited set into one facts record: paths, units,
 * flags and control names, all asked from the manager. The set and the record then go to the
 * report writer, whose result is the caller's result. The control names are gathered last, since
 * they build on the name of the NTC.
 */
#include "CAssayParameterSetManagerEDT.h"

#include "editor/managers/apsreport/ApsPdfReport.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

namespace AcsEditor
{
bool CAssayParameterSetManagerEDT::WritePdfReport(QString* pNotShownFile)
{
    const CAssayParameterSetEDT& set = *GetEditedAssayParameterSet();
    SApsReportFacts facts;
    facts.filePath = GetAbsoluteFileName();
    facts.reportDirectory = GetReportDirectory();
    facts.normalizationUsed = IsNormalizationUsed();
    facts.normalizationConcentrationUnit = GetNormalizationConcentrationUnit();
    facts.customPatternUsed = IsCustomPatternUsed();
    const CAssayDefinition* definition = GetAssayDefinition();
    facts.definitionSelected = definition != nullptr;
    // Without a definition the test stops at the null check, so the standard list is not touched
    // and the report gets false.
    facts.dilutionSeriesDefined = definition != nullptr && definition->GetStandardList().HasDilutionParameters();
    facts.dilutionSeriesUsed = IsStandardDilutionSeriesUsed();
    facts.concentrationUnit = GetConcentrationUnit();
    // The NTC's name is known once the control cache holds the definition's controls.
    GetDefinitionControls();
    facts.nonTemplateControlName = GetNonTemplateControlName();
    facts.definitionHasInternalControlReagent = AssayDefinitionHasInternalControlReagent();
    // This is the manager's list with its display names, so an NTC may appear as two names, with
    // and without IC.
    for (const CAssayControl& control : GetSelectedAssayControlList())
        facts.selectedAssayControlNames << control.GetName();
    // The user's own controls are used controls as well.
    for (const CAdditionalAssayControl& control : GetAdditionalAssayControlList())
        facts.selectedAssayControlNames << control.GetName();
    return WriteAndOpenApsReport(set, facts, nullptr, pNotShownFile);
}
} // namespace AcsEditor
