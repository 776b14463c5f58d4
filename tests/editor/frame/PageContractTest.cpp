/*
 * Pins the page interface's virtual slot order, its starting state, and the numeric values and
 * record defaults of the workflow steps.
 */
#include "FrameTestDoubles.h"

#include "editor/contract/WorkflowSteps.h"
#include "editor/frame/DialogInfo.h"

#include "tests/support/VtableIndex.h"

#include <gtest/gtest.h>

namespace PageContractTests
{
using namespace AcsEditor;
using FrameTestDoubles::CFakePage;

TEST(PageContract, SixOperationsInSlotOrder)
{
    // Inserting or reordering a virtual function shifts the slots after it, so callers built
    // against the old order would reach the wrong one.
    EXPECT_EQ(VtableIndex(&IPage::Populate), 0);
    EXPECT_EQ(VtableIndex(&IPage::GetTitle), 1);
    EXPECT_EQ(VtableIndex(&IPage::GetHelpText), 2);
    EXPECT_EQ(VtableIndex(&IPage::IsValid), 3);
    EXPECT_EQ(VtableIndex(&IPage::IsButtonShown), 4);
    EXPECT_EQ(VtableIndex(&IPage::GetExtraText), 5);
}

TEST(PageContract, ExtraTextIsEmptyAndInitialisedFlagStartsFalse)
{
    CFakePage page;
    // The const base reference sees the flag set through page, since both name one object.
    const IPage& contract = page;
    EXPECT_TRUE(contract.GetExtraText().isEmpty());
    EXPECT_FALSE(contract.IsInitialized());
    page.SetInitialized(true);
    EXPECT_TRUE(contract.IsInitialized());
}

TEST(PageContract, FixedValuesOfStepsPageSetsButtonsAndRecord)
{
    EXPECT_EQ(DialogApplicationPackage, 0);
    EXPECT_EQ(DialogACSQuick, 6);
    EXPECT_EQ(DialogAPSAssayDefinition, 7);
    EXPECT_EQ(DialogAPSEditProcessAssaySetup3, 16);
    // 17 belongs to neither work flow, yet 18 is an APS step again, so a range test for APS must
    // exclude 17.
    EXPECT_EQ(DialogProcessSelection, 17);
    EXPECT_EQ(DialogAPSNormalization, 18);
    EXPECT_EQ(PageSetACSGuidedTour, 0);
    EXPECT_EQ(PageSetAPSQuickMode, 3);
    EXPECT_EQ(IPage::ButtonNext, 0);
    EXPECT_EQ(IPage::ButtonSave, 3);
    // With no initialiser here, the values checked are the record's own defaults.
    const DialogInfo info;
    EXPECT_TRUE(info.available);
    EXPECT_FALSE(info.valid);
    EXPECT_EQ(info.page, nullptr);
}
} // namespace PageContractTests
