#pragma once

#include "IApsStepQueries.h"

namespace AcsEditor
{
class CAssayParameterSetManagerEDT;

// The step queries over the assay parameter set editing manager (the process's one, as the
// controller got it from CAssayParameterSetManagerEDT::Instance). A null manager is a manager that
// does not exist: every question answers false and nothing changes. The manager is not owned.
class CApsStepQueries : public IApsStepQueries
{
public:
    explicit CApsStepQueries(CAssayParameterSetManagerEDT* pManager);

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
    CAssayParameterSetManagerEDT* m_pManager;
};
} // namespace AcsEditor
