// The main widget as users see it, in the console's main window: the process selection step, a
// step of each guided tour with its markers, and update mode.
#include "MainWidgetRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{
using namespace MainWidgetRig;

struct SShot
{
    const char* file;
    int option;
    EFlow flow;
    EDialogId step;
    bool updateMode;
    const char* headline;
};

const SShot kShots[] = {
    {"editor_process_selection.png", 3, GuidedNew, DialogProcessSelection, false, "Selection of Process"},
    {"editor_acs_guided_protocol.png", 0, GuidedNew, DialogACSProtocolSelection, false,
     "Creation of Assay Control Set"},
    {"editor_aps_guided_sample_input.png", 1, GuidedNew, DialogAPSSampleInput, false,
     "Creation of Assay Parameter Set"},
    {"editor_aps_update_mode_standards.png", 1, Editing, DialogAPSQuantificationStd, true,
     "Edit of Assay Parameter Set "},
};

TEST(MainWidgetScreenshots, EachStepAsUsersSeeIt)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const SShot& shot : kShots) {
        // The editor's own placeholder pages.
        SFrameRig rig(false);
        rig.SetFlow(shot.flow);
        rig.widget->SetProcessWizardOption(shot.option);
        rig.widget->InitStepMarker();
        if (shot.updateMode) {
            // An opened file is edited with the quick mode's markers.
            rig.widget->ResetStepMarkerButtonsForAPSInQuickTour();
            // A modify button of the quick setup page 3 opens the step's page in update mode.
            rig.Show(shot.option, shot.flow, DialogAPSEditProcessAssaySetup3);
            rig.widget->SetMode(IControllerFrame::ModeUpdate);
            rig.widget->ShowStep(shot.step);
        } else {
            rig.Show(shot.option, shot.flow, shot.step);
        }
        rig.widget->ShowCancelButton();
        if (shot.step == DialogProcessSelection)
            rig.widget->ShowStep(DialogProcessSelection);

        CConsoleHost console;
        console.Show(rig.widget.get());

        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << shot.file << ": " << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(console.Grab().save(folder + QLatin1Char('/') + QLatin1String(shot.file))) << shot.file;
        EXPECT_EQ(rig.Form().ContainerHeadLine->text(), QString::fromLatin1(shot.headline)) << shot.file;
        EXPECT_EQ(rig.Form().ButtonStackedWidget->currentIndex(), shot.updateMode ? 1 : 0) << shot.file;
    }
}
} // namespace
