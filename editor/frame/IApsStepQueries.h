#pragma once

namespace AcsEditor
{
// What the work-flow controller asks of the assay parameter set editing manager to decide which
// steps can be reached, and the change of the selected assay definition when the assay definition
// step is left forward. Without a manager every question answers false and nothing changes.
class IApsStepQueries
{
public:
    virtual ~IApsStepQueries() = default;

    // The editing manager exists.
    virtual bool ManagerExists() const = 0;
    // The edited set names an assay definition.
    virtual bool HasAssayDefinitionName() const = 0;
    // The selected assay definition lists standards.
    virtual bool AssayDefinitionHasStandards() const = 0;
    // The edited set uses a standard dilution series.
    virtual bool IsStandardDilutionSeriesUsed() const = 0;
    // The selected assay definition allows or lists assay controls.
    virtual bool HasAssayControls() const = 0;
    // The edited set uses a normalization.
    virtual bool IsNormalizationUsed() const = 0;
    // The standard list of the selected assay definition carries dilution parameters.
    virtual bool StandardListHasDilutionParameters() const = 0;
    // Selects the assay definition the edited set names; true only when a definition other than
    // the selected one was selected now.
    virtual bool SelectAssayDefinitionOfEditedSet() = 0;
    // Fills the edited set again from the selected assay definition.
    virtual void OverWriteAssayParameterSet() = 0;
};
} // namespace AcsEditor
