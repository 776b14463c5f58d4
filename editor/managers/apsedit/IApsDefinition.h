#pragma once

#include "editor/managers/aps/CAssayParameterSetChecks.h"

#include <QList>
#include <QString>

class CAssayDefinition;
class CAssayDefinitionCategoryList;
class CExternalControl;
class CNormalizationDefinition;
class CPatternParameters;
class CStandard;
class CStandardList;

namespace AcsEditor
{
// The assay definition selected for the edited assay parameter set: its selection, the
// questions about it (false, 0 or "" without one), the defaults it gives the set and the custom
// pattern checked against it.
class IApsDefinition
{
public:
    virtual ~IApsDefinition() = default;

    // The definition the edited set names (the set is made when there is none).
    virtual bool SelectAssayDefinitionOfEditedSet() = 0;
    // The selected definition (owned by the manager), or null.
    virtual const CAssayDefinition* GetAssayDefinition() const = 0;
    virtual void ReleaseAssayDefinition() = 0;

    virtual bool AssayDefinitionHasInternalControlReagent() const = 0;
    virtual bool CanOverrideDyes() const = 0;
    virtual bool IsMasterMixCreatedOnInstrument() const = 0;
    virtual bool IsAssayDefinitionIvD() const = 0;
    virtual bool AssayDefinitionHasStandards() const = 0;
    virtual bool IsStandardDistributionSchemeChangeable() const = 0;
    // A mandatory dilution series cannot be switched off.
    virtual bool IsStandardDilutionOptional() const = 0;
    virtual bool IsAdditionalAssayControlAllowed() const = 0;
    virtual bool IsExternalControlDistributionSchemeChangeable() const = 0;
    virtual bool IsExternalControlConcentrationChangeable() const = 0;
    // Additional controls are allowed, or the definition has external controls.
    virtual bool HasAssayControls() const = 0;
    virtual bool IsCyclixDiscAssayDefinition() const = 0;
    virtual QString GetConcentrationUnit() const = 0;
    virtual CStandardList GetStandardList() const = 0;
    // False for an empty name or no standard of that name.
    virtual bool GetAssayDefinitionStandard(const QString& name, CStandard& standard) const = 0;
    // The definition's external controls (cached); the first negative one names the NTC.
    virtual QList<CExternalControl> GetDefinitionControls() = 0;
    virtual QString GetNonTemplateControlName() const = 0;
    virtual QString GetNTCWithICName() const = 0;
    virtual QString GetNTCWithoutICName() const = 0;
    // Compares the cooling of the selected definition with that of the normalization
    // definition; a difference is a finding. False only without a selected definition.
    virtual bool IsCoolingCompatible(const CNormalizationDefinition& normalization, FindingsList& findings) = 0;
    virtual CAssayDefinitionCategoryList GetAssayDefinitionCategories() const = 0;
    virtual void SetAssayDefinitionCategories(const CAssayDefinitionCategoryList& categories) = 0;

    // The dilution series the definition gives the edited set.
    virtual void ApplyDefaultStandardsSeries() = 0;
    // Fills the edited set again from the selected definition.
    virtual void OverWriteAssayParameterSet() = 0;

    // Samples of one output rack under the set's custom pattern; 1 without a pattern.
    virtual int GetMaxSamplesPerOutputRack() = 0;
    // The positions the set's custom pattern may hold (empty without a pattern).
    virtual void GetAssayPositions(CAssayParameterSetChecks::PatternPositions& positions) = 0;
    // Checks a custom pattern as the edited set's; the set's own pattern is restored.
    virtual bool ValidatePatternParameters(const CPatternParameters& candidate) = 0;
};
} // namespace AcsEditor
