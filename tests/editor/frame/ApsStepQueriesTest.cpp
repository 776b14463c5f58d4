/*
 * Asks the step queries the same yes-or-no questions with no manager behind them and over a
 * manager that the test changes as it goes. Without a manager, every question asked here must come
 * back false. Over a manager, one query object is asked before and after the setters run, so its
 * answers have to follow the manager's present state and not the state at construction.
 */
#include "editor/frame/CApsStepQueries.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

#include <gtest/gtest.h>

namespace ApsStepQueriesTests
{
using namespace AcsEditor;

// A manager of the test's own (the process's one is left alone).
class CTestManager : public CAssayParameterSetManagerEDT
{};

TEST(ApsStepQueries, NoManagerAnswersFalseAndChangesNothing)
{
    CApsStepQueries queries;
    EXPECT_FALSE(queries.ManagerExists());
    EXPECT_FALSE(queries.HasAssayDefinitionName());
    EXPECT_FALSE(queries.AssayDefinitionHasStandards());
    EXPECT_FALSE(queries.IsStandardDilutionSeriesUsed());
    EXPECT_FALSE(queries.HasAssayControls());
    EXPECT_FALSE(queries.IsNormalizationUsed());
    EXPECT_FALSE(queries.StandardListHasDilutionParameters());
    EXPECT_FALSE(queries.SelectAssayDefinitionOfEditedSet());
    // Returns nothing to compare: the check is that the call gets through with no manager to write
    // to.
    queries.OverWriteAssayParameterSet();
}

TEST(ApsStepQueries, AnswersFromTheManager)
{
    CTestManager manager;
    manager.CreateNewAssayParameterSet();
    // One object fills all three constructor parameters, so whichever of them a query reads, it
    // sees the values set below.
    CApsStepQueries queries(manager, manager, manager);
    EXPECT_TRUE(queries.ManagerExists());
    EXPECT_FALSE(queries.HasAssayDefinitionName());
    EXPECT_FALSE(queries.IsNormalizationUsed());
    EXPECT_FALSE(queries.IsStandardDilutionSeriesUsed());

    manager.SetAssayDefinitionName(QStringLiteral("Assay A"));
    manager.SetUseNormalization(true);
    manager.SetUseStandardDilutionSeries(true);

    EXPECT_TRUE(queries.HasAssayDefinitionName());
    EXPECT_TRUE(queries.IsNormalizationUsed());
    EXPECT_TRUE(queries.IsStandardDilutionSeriesUsed());
    // Without an assay definition model nothing can be selected, so the definition questions
    // answer false.
    EXPECT_FALSE(queries.SelectAssayDefinitionOfEditedSet());
    EXPECT_FALSE(queries.AssayDefinitionHasStandards());
    EXPECT_FALSE(queries.HasAssayControls());
    EXPECT_FALSE(queries.StandardListHasDilutionParameters());
}
} // namespace ApsStepQueriesTests
