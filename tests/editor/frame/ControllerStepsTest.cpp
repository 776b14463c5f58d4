/*
 * Drives the controller from step to step, by its Show operations and by Next and Back, and
 * compares the step it ends on with what the frame was told to show. Each transition row sets the
 * work flow, the managers' answers and the starting step, runs a status pass and presses one
 * button. The pass has to come after the answers, because the buttons skip steps it found
 * unavailable. A last group reads the log shared by the doubles to check the order of selecting,
 * overwriting and showing.
 */
#include "FrameTestDoubles.h"

#include <gtest/gtest.h>

namespace ControllerStepsTests
{
using namespace AcsEditor;
using namespace FrameTestDoubles;

// Every Show operation sets its step and has the frame show it.
TEST(ControllerSteps, ShowOperationsSetTheCurrentStepAndShowIt)
{
    // Step 17 has no row: it is process selection, the step the controller starts on.
    const std::pair<void (CController::*)(), int> cases[] = {
        {&CController::ShowApplicationPackage, 0},
        {&CController::ShowACSGuidedTourProtocolSelection, 1},
        {&CController::ShowACSGuidedTourElutionVolumeSelection, 2},
        {&CController::ShowACSGuidedTourInternalControlSelection, 3},
        {&CController::ShowACSGuidedTourACSOverView, 4},
        {&CController::ShowACSGuidedTourACSBasicInfo, 5},
        {&CController::ShowACSQuickTourComplete, 6},
        {&CController::ShowAPSGuidedTourAssayDefinition, 7},
        {&CController::ShowAPSGuidedTourSampleInput, 8},
        {&CController::ShowAPSGuidedTourAssayStandards, 9},
        {&CController::ShowAPSGuidedTourAssayControls, 10},
        {&CController::ShowAPSGuidedTourAssayOutput, 11},
        {&CController::ShowAPSGuidedTourAdditionalInfo, 12},
        {&CController::ShowAPSIntegratedRun, 13},
        {&CController::ShowAPSQuickTourStep1, 14},
        {&CController::ShowAPSQuickTourStep2, 15},
        {&CController::ShowAPSQuickTourStep3, 16},
        {&CController::ShowNormalizationDlg, 18},
    };
    SControllerRig rig;
    EXPECT_EQ(rig.controller->GetCurrentStep(), DialogProcessSelection);
    // One rig serves all rows, so each operation starts from the step the previous one left, and
    // the frame's list keeps growing.
    for (const auto& [show, step] : cases) {
        (rig.controller.get()->*show)();
        EXPECT_EQ(rig.controller->GetCurrentStep(), step);
        EXPECT_EQ(rig.frame.shown.last(), step);
    }
    // Together with the checks in the loop, this proves that each operation shows its step exactly
    // once.
    EXPECT_EQ(rig.frame.shown.size(), int(std::size(cases)));
}

// The state a transition starts from. Availability comes from a status pass over every page set
// before the button is pressed.
struct SStepCase
{
    int option; // 0 ACS, 1 APS, 3 none
    int from;
    bool next; // Next, else Back
    int to;    // == from: nothing happens
    // ACS: the protocol has an internal-control step; its number of elution volumes.
    bool internalControl = true;
    int elutionVolumes = 2;
    // APS: a definition with standards and with assay controls, no normalization, guided tour,
    // a new definition.
    bool standards = true;
    bool controls = true;
    bool normalization = false;
    bool guided = true;
    bool editing = false;

    // These modifiers return changed copies, so a table row can chain them: Step(ACS, 4, BACK,
    // 2).NoIC().Volumes(3) changes two fields and keeps the other defaults.
    SStepCase NoIC() const { return With(&SStepCase::internalControl, false); }
    SStepCase Volumes(int count) const { return With(&SStepCase::elutionVolumes, count); }
    SStepCase NoStandards() const { return With(&SStepCase::standards, false); }
    SStepCase NoControls() const { return With(&SStepCase::controls, false); }
    SStepCase Normalization() const { return With(&SStepCase::normalization, true); }
    SStepCase Quick() const { return With(&SStepCase::guided, false); }
    SStepCase Editing() const { return With(&SStepCase::editing, true); }

    // T is deduced from both the field and the value, so a value of another type, such as an int
    // for a bool field, does not compile.
    template<typename T>
    SStepCase With(T SStepCase::*field, T value) const
    {
        SStepCase changed = *this;
        changed.*field = value;
        return changed;
    }
};

// Sets the four leading fields by position; the rest keep their default initializers. A new field
// without a default therefore belongs among these four, and has to be added here.
SStepCase Step(int option, int from, bool next, int to)
{
    return SStepCase{option, from, next, to};
}

class ControllerTransitions : public testing::TestWithParam<SStepCase>
{};

// The rows are copied into the doubles before the pass, so that the stored availability matches
// the row when the button is pressed.
TEST_P(ControllerTransitions, GoToTheTablesStep)
{
    const SStepCase& c = GetParam();
    SControllerRig rig;
    rig.frame.option = c.option;
    rig.pAcs->internalControl = c.internalControl;
    rig.pAcs->elutionVolumes = c.elutionVolumes;
    rig.pAps->standards = c.standards;
    rig.pAps->controls = c.controls;
    rig.pAps->normalization = c.normalization;
    rig.plugin.SetOption(QStringLiteral("GuidedTour"), c.guided);
    rig.controller->SetEditingExisting(c.editing);
    // Places the controller without showing anything, which keeps the frame's list empty until the
    // button is pressed.
    rig.controller->SetCurrentStep(static_cast<EDialogId>(c.from));
    rig.RefreshAvailability();

    if (c.next)
        rig.controller->NextButton();
    else
        rig.controller->BackButton();

    EXPECT_EQ(rig.controller->GetCurrentStep(), c.to);
    // A press that does not move must not show the current step again either.
    if (c.to == c.from)
        EXPECT_TRUE(rig.frame.shown.isEmpty());
    else
        EXPECT_EQ(rig.frame.shown, QList<int>{c.to});
}

constexpr int ACS = 0;
constexpr int APS = 1;
constexpr int NONE = 3;
constexpr bool NEXT = true;
constexpr bool BACK = false;

// The number of volumes matters for Back from step 3: two volumes lead to 2, one leads to 1. Next
// from step 1 stops at 2 even with one volume, and so does Back from step 4 without internal
// control.
INSTANTIATE_TEST_SUITE_P(AssayControlSet, ControllerTransitions,
                         testing::Values(Step(ACS, 0, NEXT, 1), Step(ACS, 1, NEXT, 2),
                                         Step(ACS, 1, NEXT, 2).NoIC().Volumes(1), Step(ACS, 2, NEXT, 3),
                                         Step(ACS, 2, NEXT, 4).NoIC(), Step(ACS, 3, NEXT, 4), Step(ACS, 4, NEXT, 5),
                                         // Next on the last guided step and on the quick page changes nothing.
                                         Step(ACS, 5, NEXT, 5), Step(ACS, 6, NEXT, 6),
                                         // Next on process selection starts nothing.
                                         Step(ACS, 17, NEXT, 17), Step(ACS, 1, BACK, 0), Step(ACS, 2, BACK, 1),
                                         Step(ACS, 3, BACK, 2), Step(ACS, 3, BACK, 1).Volumes(1), Step(ACS, 4, BACK, 3),
                                         Step(ACS, 4, BACK, 2).NoIC().Volumes(1),
                                         Step(ACS, 4, BACK, 2).NoIC().Volumes(3), Step(ACS, 5, BACK, 4),
                                         Step(ACS, 0, BACK, 0), Step(ACS, 6, BACK, 6),
                                         // Without a work flow neither button moves.
                                         Step(NONE, 4, NEXT, 4), Step(NONE, 1, BACK, 1)));

// Next from step 8 takes the first available of 9, 10 and 11, so without standards and controls it
// goes straight to 11. Step 11 leads to 13 only in the guided tour, for a new definition and
// without normalization; failing any one of these it leads to 12.
INSTANTIATE_TEST_SUITE_P(AssayParameterSetNext, ControllerTransitions,
                         testing::Values(Step(APS, 0, NEXT, 7), Step(APS, 7, NEXT, 8),
                                         Step(APS, 7, NEXT, 18).Normalization(), Step(APS, 18, NEXT, 8),
                                         Step(APS, 8, NEXT, 9), Step(APS, 8, NEXT, 10).NoStandards(),
                                         Step(APS, 8, NEXT, 11).NoStandards().NoControls(), Step(APS, 9, NEXT, 10),
                                         Step(APS, 9, NEXT, 11).NoControls(), Step(APS, 10, NEXT, 11),
                                         Step(APS, 11, NEXT, 13), Step(APS, 11, NEXT, 12).Quick(),
                                         Step(APS, 11, NEXT, 12).Editing(), Step(APS, 11, NEXT, 12).Normalization(),
                                         Step(APS, 13, NEXT, 12), Step(APS, 12, NEXT, 14), Step(APS, 15, NEXT, 16),
                                         Step(APS, 16, NEXT, 11), Step(APS, 14, NEXT, 14), Step(APS, 17, NEXT, 17)));

// Back is not simply Next reversed. Step 11 returns to the nearest available of 10, 9 and 8 in the
// guided tour, but to 16 in quick mode or when editing. Step 12 leads on to 14, yet Back from 14
// goes to 16. Steps 0 and 15 have nothing before them and stay.
INSTANTIATE_TEST_SUITE_P(
    AssayParameterSetBack, ControllerTransitions,
    testing::Values(Step(APS, 7, BACK, 0), Step(APS, 8, BACK, 7), Step(APS, 8, BACK, 18).Normalization(),
                    Step(APS, 18, BACK, 7), Step(APS, 9, BACK, 8), Step(APS, 10, BACK, 9),
                    Step(APS, 10, BACK, 8).NoStandards(), Step(APS, 11, BACK, 10), Step(APS, 11, BACK, 9).NoControls(),
                    Step(APS, 11, BACK, 8).NoStandards().NoControls(), Step(APS, 11, BACK, 16).Quick(),
                    Step(APS, 11, BACK, 16).Editing(), Step(APS, 12, BACK, 13), Step(APS, 12, BACK, 11).Normalization(),
                    Step(APS, 12, BACK, 11).Quick(), Step(APS, 12, BACK, 11).Editing(), Step(APS, 13, BACK, 11),
                    Step(APS, 14, BACK, 16), Step(APS, 16, BACK, 15), Step(APS, 15, BACK, 15), Step(APS, 0, BACK, 0)));

// Leaving the assay definition step forward re-initialises the edited set only after a real new
// selection, and before the next step is shown.
struct SDefinitionChangeCase
{
    // Whether the manager exists, whether its selection reports a real change, and the calls
    // expected in order.
    bool exists;
    bool selects;
    QStringList log;
};

class ControllerDefinitionChange : public testing::TestWithParam<SDefinitionChangeCase>
{};

// The manager double and the frame write to one log, so a single comparison covers both which
// calls were made and their order.
TEST_P(ControllerDefinitionChange, OverwritesOnlyAfterANewSelection)
{
    const SDefinitionChangeCase& c = GetParam();
    SControllerRig rig;
    rig.frame.option = APS;
    rig.pAps->exists = c.exists;
    rig.pAps->selects = c.selects;
    rig.controller->ShowAPSGuidedTourAssayDefinition();
    rig.RefreshAvailability();
    // Drops the entries from showing step 7 and from the pass, leaving only what the button
    // causes.
    rig.log.clear();

    rig.controller->NextButton();

    EXPECT_EQ(rig.log, c.log);
}

// A selection that changes nothing skips the overwrite but still moves on to 8. Without a manager
// nothing is selected or overwritten, even though selects is true, and the step still moves on.
INSTANTIATE_TEST_SUITE_P(Cases, ControllerDefinitionChange,
                         testing::Values(SDefinitionChangeCase{true, true, {"select", "overwrite", "show 8"}},
                                         SDefinitionChangeCase{true, false, {"select", "show 8"}},
                                         SDefinitionChangeCase{false, true, {"show 8"}}));
} // namespace ControllerStepsTests
