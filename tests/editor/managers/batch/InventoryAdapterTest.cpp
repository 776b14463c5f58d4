/*
 * Checks the lookups that batch planning makes in the labware catalog: rack types, adapters,
 * positions and container volumes. Tests load the shared catalog and ask the adapter singleton by
 * category, rack type or container name. Unknown names give empty lists, zero or null, whereas
 * volume queries return false and fill an event. The last test removes the catalog from the
 * component service for a while, so it has to register it again before it ends.
 */
#include "tests/editor/managers/batch/PlanningFixture.h"

#include "core/procevent/CProcEvent.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "editor/managers/batch/CMasterMixCalculatorInventoryAdapter.h"
#include "services/registry/CComponentService.h"

#include <gtest/gtest.h>

namespace InventoryAdapterTests
{
using namespace AcsEditor;
class InventoryAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override { PlanningFixture::LoadCatalog(); }
    // A reference to the process-wide instance, so the tests share it and the fixture owns
    // nothing.
    CMasterMixCalculatorInventoryAdapter& m_adapter = CMasterMixCalculatorInventoryAdapter::Instance();
};

TEST_F(InventoryAdapterTest, CategoriesAnswerTheirRackTypesAdaptersAndTheFirstRackTypesPositions)
{
    EXPECT_EQ(m_adapter.GetRackTypesOfLabwareCategory(QStringLiteral("Pair")),
              (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
    EXPECT_EQ(m_adapter.GetAdapterNamesOfLabwareCategory(QStringLiteral("Pair")),
              QStringList{QStringLiteral("AdapterP")});
    // R2 was added first; R1 comes first by its id.
    EXPECT_EQ(m_adapter.GetNoPositionsForLabwareCategory(QStringLiteral("Pair")), 4);
    EXPECT_EQ(m_adapter.GetNoPositionsForLabwareCategory(QStringLiteral("PCR96")), 96);
    EXPECT_EQ(m_adapter.GetNoPositionsForLabwareCategory(QStringLiteral("None")), 0);
    EXPECT_EQ(m_adapter.GetNoPositionsOnOutputPlate(QStringLiteral("Strip12")), 12);
    EXPECT_EQ(m_adapter.GetNoPositionsOnOutputPlate(QStringLiteral("Unknown")), 0);
    EXPECT_NE(m_adapter.GetRackType(QStringLiteral("R1")), nullptr);
    EXPECT_EQ(m_adapter.GetRackType(QStringLiteral("Unknown")), nullptr);
    // The clone is a separate object owned by the caller, while GetRackType hands out a plain
    // pointer that the test does not delete.
    const std::unique_ptr<CRackType> clone = m_adapter.GetRackTypeClone(QStringLiteral("R1"));
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), m_adapter.GetRackType(QStringLiteral("R1")));
    EXPECT_EQ(m_adapter.GetRackTypeClone(QStringLiteral("Unknown")), nullptr);
    // Clone returns a raw pointer that the caller must delete, hence the immediate wrapping.
    std::unique_ptr<IMasterMixCalculatorInventoryAdapter> copy(m_adapter.Clone());
    EXPECT_EQ(copy->GetNoPositionsForLabwareCategory(QStringLiteral("Strip")), 12);
}

TEST_F(InventoryAdapterTest, ContainerVolumes)
{
    double capacity = 0;
    double usable = 0;
    double residual = 0;
    CProcEvent event;
    // A residual volume of 5.0 is taken as it is.
    ASSERT_TRUE(m_adapter.GetContainerVolumes(QStringLiteral("Residual"), capacity, usable, residual, event));
    EXPECT_DOUBLE_EQ(capacity, 1500.0);
    EXPECT_DOUBLE_EQ(residual, 5.0);
    // Usable volume is capacity minus residual volume: 1500 - 5 = 1495.
    EXPECT_DOUBLE_EQ(usable, 1495.0);
    // One of 0.05 counts as none: the curve's volume at MaxImmersionZ (100) is the residual volume.
    ASSERT_TRUE(m_adapter.GetContainerVolumes(QStringLiteral("Small"), capacity, usable, residual, event));
    EXPECT_DOUBLE_EQ(residual, 700.0);
    // Here the curve gives 700 as residual volume, and 700 + 800 again make 1500.
    EXPECT_DOUBLE_EQ(usable, 800.0);
    // Successful queries leave the event untouched, so its code is still 0 after two calls.
    EXPECT_EQ(event.GetCode(), 0);

    EXPECT_FALSE(m_adapter.GetContainerVolumes(QStringLiteral("Missing"), capacity, usable, residual, event));
    EXPECT_EQ(event.GetCode(), BatchPlanningCodes::CONTAINER_TYPE_UNKNOWN);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("Missing"));

    double tolerance = 0;
    // A new event is needed, because the first one already carries the expected code and would let
    // this check pass without any report.
    CProcEvent toleranceEvent;
    EXPECT_FALSE(m_adapter.GetToleranceVolume(QStringLiteral("Missing"), 2, tolerance, toleranceEvent));
    EXPECT_EQ(toleranceEvent.GetCode(), BatchPlanningCodes::CONTAINER_TYPE_UNKNOWN);
}

TEST_F(InventoryAdapterTest, WithoutARegisteredCatalogTheCategoriesAreEmptyAndNothingThrows)
{
    CComponentService::Instance().SetCatalogManager(nullptr);
    // Built after the catalog was removed, so that construction is covered as well as the queries.
    CMasterMixCalculatorInventoryAdapter adapter;
    EXPECT_NO_THROW({
        EXPECT_TRUE(adapter.GetRackTypesOfLabwareCategory(QStringLiteral("PCR96")).isEmpty());
        EXPECT_TRUE(adapter.GetAdapterNamesOfLabwareCategory(QStringLiteral("PCR96")).isEmpty());
        EXPECT_EQ(adapter.GetNoPositionsForLabwareCategory(QStringLiteral("PCR96")), 0);
        EXPECT_EQ(adapter.GetRackTypeClone(QStringLiteral("R1")), nullptr);
    });
    CComponentService::Instance().SetCatalogManager(&CLabwareManager::GetInstance());
    // The same adapter answers again once the catalog is back, so it must look the catalog up when
    // asked and not remember that it was absent.
    EXPECT_EQ(adapter.GetNoPositionsForLabwareCategory(QStringLiteral("PCR96")), 96);
}
} // namespace InventoryAdapterTests
