#pragma once

#include "IApsStepQueries.h"

namespace AcsEditor
{
class IApsDefinition;
class IApsDocument;
class IApsFlags;

// The step queries over the faces of the assay parameter set editing manager that the controller
// was given. Made without them it stands for a manager that does not exist: every question
// answers false and nothing changes. The faces are not owned.
class CApsStepQueries : public IApsStepQueries
{
public:
    CApsStepQueries() = default;
    CApsStepQueries(IApsDocument& document, IApsDefinition& definition, IApsFlags& flags);

    bool ManagerExists() const override;
    bool HasAssayDefinitionName() const override;
    bool AssayDefinitionHasStandards() const override;
    bool IsStandardDilutionSeriesUsed() const override;
    bool HasAssayControls() const override;
    bool IsNormalizationUsed() const override;
    bool StandardListHasDilutionParameters() const override;
    bool SelectAssayDefinitionOfEditedSet() override;
    void OverWriteAssayParameterSet() override;

private:
    // All three or none.
    IApsDocument* m_pDocument = nullptr;
    IApsDefinition* m_pDefinition = nullptr;
    IApsFlags* m_pFlags = nullptr;
};
} // namespace AcsEditor
