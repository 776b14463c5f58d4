// Every page of the editor in the console's main window at its default size, over a new, empty
// definition, so that the pages show their warnings: nothing cut off, nothing on top of another,
// every page saved as a screenshot.
#include "MainWidgetRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/WidgetOverlaps.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{
using namespace MainWidgetRig;

// One row of the table: the page to show, the wizard option and flow it is reached with, and the
// picture it is saved as.
struct SPageShot
{
    EDialogId step;
    int option;
    EFlow flow;
    // Names both the screenshot and the failure trace, so it has to be unique: a repeated name
    // would overwrite the earlier picture.
    const char* file;
};

// Option 0 goes with the ACS steps and 1 with the APS steps; the quick pages take QuickNew, the
// others GuidedNew.
const SPageShot kPages[] = {
    {DialogApplicationPackage, 0, GuidedNew, "warnings_acs_package.png"},
    {DialogACSProtocolSelection, 0, GuidedNew, "warnings_acs_protocol.png"},
    {DialogACSElutionVolume, 0, GuidedNew, "warnings_acs_elution_volume.png"},
    {DialogACSInternalControl, 0, GuidedNew, "warnings_acs_internal_control.png"},
    {DialogACSOverview, 0, GuidedNew, "warnings_acs_overview.png"},
    {DialogACSBasicInfo, 0, GuidedNew, "warnings_acs_basic_info.png"},
    {DialogACSQuick, 0, QuickNew, "warnings_acs_quick.png"},
    {DialogAPSAssayDefinition, 1, GuidedNew, "warnings_aps_definition.png"},
    {DialogAPSSampleInput, 1, GuidedNew, "warnings_aps_sample_input.png"},
    {DialogAPSQuantificationStd, 1, GuidedNew, "warnings_aps_standards.png"},
    {DialogAPSAssayControls, 1, GuidedNew, "warnings_aps_controls.png"},
    {DialogAPSAssayOutput, 1, GuidedNew, "warnings_aps_output.png"},
    {DialogAPSAdditionalInfo, 1, GuidedNew, "warnings_aps_additional_info.png"},
    {DialogAPSEditProcessAssaySetup1, 1, QuickNew, "warnings_aps_quick_1.png"},
    {DialogAPSEditProcessAssaySetup2, 1, QuickNew, "warnings_aps_quick_2.png"},
    {DialogAPSEditProcessAssaySetup3, 1, QuickNew, "warnings_aps_quick_3.png"},
};

TEST(EveryPageScreenshots, ANewSetWithItsWarningsOnEveryPage)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    // Succeeds as well when the folder is left from an earlier run, whose pictures are then
    // replaced.
    ASSERT_TRUE(QDir().mkpath(folder));
    // Made once ahead of the loop, whereas the frame and console are built anew for each row.
    CAssayControlSetManager::GetInstance()->NewAssayControlSet();
    for (const SPageShot& shot : kPages) {
        SCOPED_TRACE(shot.file);
        // The editor's own pages.
        SFrameRig rig(false);
        // For the DialogACSQuick row this sets QuickNew and option 0, then shows that step with
        // the same two values.
        rig.SetFlow(shot.flow);
        rig.widget->SetProcessWizardOption(shot.option);
        rig.widget->InitStepMarker();
        rig.Show(shot.option, shot.flow, shot.step);
        // Declared after the rig and so destroyed before it, while the widget it shows still
        // exists.
        CConsoleHost console;
        console.Show(rig.widget.get());
        QWidget* pPage = rig.widget->GetStepPage(shot.step);
        // A missing page ends the whole test here; the failed expectations below let the remaining
        // rows run.
        ASSERT_NE(pPage, nullptr);
        // True only if the page's parents are visible too, so a page hidden behind another fails.
        EXPECT_TRUE(pPage->isVisible());
        EXPECT_TRUE(console.ClippedWidgets().isEmpty()) << qPrintable(console.ClippedWidgets().join(", "));
        EXPECT_TRUE(WidgetOverlaps::Find(pPage).isEmpty()) << qPrintable(WidgetOverlaps::Find(pPage).join(", "));
        EXPECT_TRUE(console.Grab().save(folder + QLatin1Char('/') + QLatin1String(shot.file)));
    }
}
} // namespace
