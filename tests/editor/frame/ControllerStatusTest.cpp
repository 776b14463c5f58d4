/*
 * Checks which steps the controller reports as available and valid, and when it bothers to ask
 * their pages. Most tests set flags on the manager doubles, run a status pass and read the records
 * that the controller's two signals carried to a spy. The parameterized tests skip the pass and
 * ask the availability rule directly, one step and one set of flags at a time. Flags have to be
 * set before the pass, since IsDialogAvailable answers from what the last pass stored.
 */
#include "FrameTestDoubles.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ControllerStatusTests
{
using namespace AcsEditor;
using namespace FrameTestDoubles;

// The steps of the signals' records in the order the spy got them (the rig's stack index is
// 100 + step).
QList<int> SignalledSteps(const QSignalSpy& spy)
{
    QList<int> steps;
    // A record with stack index 118 gives step 18.
    for (const QList<QVariant>& arguments : spy)
        steps.append(arguments.at(0).value<DialogInfo>().index - 100);
    return steps;
}

// A fresh spy for each set keeps the signals of the earlier passes out of the comparison.
TEST(ControllerStatus, PageSetsListTheirStepsInRegistrationOrder)
{
    // Registration order is not numeric order: 18 comes right after 7, and 13 before 12. Steps 11,
    // 12 and 18 belong to both parameter set page sets.
    const std::pair<int, QList<int>> cases[] = {{PageSetACSGuidedTour, {0, 1, 2, 3, 4, 5}},
                                                {PageSetACSQuickMode, {6}},
                                                {PageSetAPSGuidedTour, {7, 18, 8, 9, 10, 11, 13, 12}},
                                                {PageSetAPSQuickMode, {18, 11, 12, 15, 16}}};
    SControllerRig rig;
    for (const auto& [set, steps] : cases) {
        QSignalSpy availability(rig.controller.get(), &CController::DialogAvailibilityChanged);
        rig.controller->CalculateDialogsStatus(set);
        EXPECT_EQ(SignalledSteps(availability), steps) << "set " << set;
    }
}

// The availability rule alone accepts 14 and 17, but no page set lists them, so no pass ever marks
// them available. -1 and 19 lie outside the range of steps.
TEST(ControllerStatus, StepsNeverRegisteredAreNotAvailable)
{
    SControllerRig rig;
    rig.RefreshAvailability();
    for (const int step : {14, 17, -1, 19})
        EXPECT_FALSE(rig.controller->IsDialogAvailable(step)) << step;
    // Step 0 shows that the pass did run and that the refusals above are not just an initial
    // state.
    EXPECT_TRUE(rig.controller->IsDialogAvailable(0));
}

// The quick set holds step 6 alone, and that is the current step. Its availability is still
// signalled, but its page is neither refreshed nor asked whether it is valid.
TEST(ControllerStatus, QuickPassOnTheCurrentQuickPageChecksNothing)
{
    SControllerRig rig;
    rig.controller->ShowACSQuickTourComplete();
    QSignalSpy availability(rig.controller.get(), &CController::DialogAvailibilityChanged);
    QSignalSpy validity(rig.controller.get(), &CController::DialogValidityChanged);

    rig.controller->CalculateDialogsStatus(PageSetACSQuickMode);

    EXPECT_EQ(availability.size(), 1);
    EXPECT_EQ(validity.size(), 0);
    EXPECT_TRUE(rig.pages[6].populateModes.isEmpty());
    EXPECT_EQ(rig.pages[6].isValidCalls, 0);
}

// All eight steps signal their availability, but three pages are left alone: 8 is the current
// step, 9 has no standards and 18 has no normalization. The other five are refreshed once and
// asked once, in registration order.
TEST(ControllerStatus, PassRefreshesAndChecksTheOtherAvailablePages)
{
    SControllerRig rig;
    rig.pAps->standards = false; // step 9 unavailable
    rig.pages[10].valid = false;
    rig.controller->ShowAPSGuidedTourSampleInput();
    QSignalSpy availability(rig.controller.get(), &CController::DialogAvailibilityChanged);
    QSignalSpy validity(rig.controller.get(), &CController::DialogValidityChanged);

    rig.controller->CalculateDialogsStatus(PageSetAPSGuidedTour);

    EXPECT_EQ(SignalledSteps(availability), (QList<int>{7, 18, 8, 9, 10, 11, 13, 12}));
    EXPECT_EQ(SignalledSteps(validity), (QList<int>{7, 10, 11, 13, 12}));
    for (const int step : {7, 10, 11, 13, 12}) {
        EXPECT_EQ(rig.pages[step].populateModes, QList<int>{IPage::PopulateRefresh}) << step;
        EXPECT_EQ(rig.pages[step].isValidCalls, 1) << step;
    }
    for (const int step : {8, 9, 18})
        EXPECT_TRUE(rig.pages[step].populateModes.isEmpty()) << step;
    // Validity records follow the order 7, 10, 11, 13, 12, so record 1 is step 10, whose page was
    // set invalid, and record 0 is step 7.
    EXPECT_FALSE(validity.at(1).at(0).value<DialogInfo>().valid);
    EXPECT_TRUE(validity.at(0).at(0).value<DialogInfo>().valid);
    EXPECT_EQ(validity.at(0).at(0).value<DialogInfo>().page, &rig.pages[7]);
}

// The first pass finds step 9 available and stores it as valid. In the second it is unavailable,
// so its page, which would now answer false, is not asked and the stored flag stays true.
TEST(ControllerStatus, UnavailableStepKeepsItsValidFlag)
{
    SControllerRig rig;
    rig.controller->ShowAPSGuidedTourAssayDefinition();
    rig.controller->CalculateDialogsStatus(PageSetAPSGuidedTour);
    rig.pAps->standards = false;
    rig.pages[9].valid = false;
    QSignalSpy availability(rig.controller.get(), &CController::DialogAvailibilityChanged);

    rig.controller->CalculateDialogsStatus(PageSetAPSGuidedTour);

    // The order 7, 18, 8, 9 puts step 9 at record 3.
    const DialogInfo standards = availability.at(3).at(0).value<DialogInfo>();
    EXPECT_EQ(standards.index, 109);
    EXPECT_FALSE(standards.available);
    EXPECT_TRUE(standards.valid);
    // The single call is the one from the first pass.
    EXPECT_EQ(rig.pages[9].isValidCalls, 1);
    EXPECT_FALSE(rig.controller->IsDialogAvailable(9));
}

TEST(ControllerStatus, UpdateModeMakesEveryStepUnavailable)
{
    SControllerRig rig;
    rig.controller->ShowAPSGuidedTourSampleInput();
    // This pass in the normal mode makes steps available first, so the second one has to take that
    // back.
    rig.RefreshAvailability();
    rig.frame.mode = IControllerFrame::ModeUpdate;
    QSignalSpy availability(rig.controller.get(), &CController::DialogAvailibilityChanged);
    QSignalSpy validity(rig.controller.get(), &CController::DialogValidityChanged);

    rig.RefreshAvailability();

    // One signal for each step of the four page sets, 20 in all; steps 11, 12 and 18 are signalled
    // twice because two sets share them.
    EXPECT_EQ(availability.size(), 6 + 1 + 8 + 5);
    for (const QList<QVariant>& arguments : availability)
        EXPECT_FALSE(arguments.at(0).value<DialogInfo>().available);
    EXPECT_EQ(validity.size(), 0);
    // Both the rule and the stored state must refuse, including for -1 and the steps outside every
    // page set.
    for (int step = -1; step <= 18; ++step) {
        EXPECT_FALSE(rig.controller->CheckDialogAvalibility(step)) << step;
        EXPECT_FALSE(rig.controller->IsDialogAvailable(step)) << step;
    }
}

// What the managers answer, and whether the step can be reached.
struct SAvailabilityCase
{
    int step;
    bool expected;
    // The defaults describe a named, existing definition with nothing optional in it, so a row
    // states only what differs.
    bool hasName = true;
    bool exists = true;
    bool standards = false;
    bool dilutionSeries = false;
    bool controls = false;
    bool normalization = false;
    bool dilutionParameters = false;
    bool internalControl = false;
};

class ControllerAvailability : public testing::TestWithParam<SAvailabilityCase>
{};

// No status pass is needed here: CheckDialogAvalibility works from the managers' present answers,
// not from stored flags.
TEST_P(ControllerAvailability, FollowsTheRules)
{
    const SAvailabilityCase& c = GetParam();
    SControllerRig rig;
    rig.pAps->hasName = c.hasName;
    rig.pAps->exists = c.exists;
    rig.pAps->standards = c.standards;
    rig.pAps->dilutionSeries = c.dilutionSeries;
    rig.pAps->controls = c.controls;
    rig.pAps->normalization = c.normalization;
    rig.pAps->dilutionParameters = c.dilutionParameters;
    rig.pAcs->internalControl = c.internalControl;
    EXPECT_EQ(rig.controller->CheckDialogAvalibility(c.step), c.expected);
}

// Switches on every optional flag, so that a refusal cannot come from missing standards, controls
// or the like.
SAvailabilityCase NoName(int step, bool expected)
{
    SAvailabilityCase c{step, expected};
    c.hasName = false;
    c.internalControl = true;
    c.standards = c.controls = c.dilutionSeries = c.dilutionParameters = c.normalization = true;
    return c;
}

// The fold applies the flags from left to right; with no flags it does nothing and the defaults
// stand.
template<typename... Flags>
SAvailabilityCase With(int step, bool expected, Flags... flags)
{
    SAvailabilityCase c{step, expected};
    (flags(c), ...);
    return c;
}

const auto kStandards = [](SAvailabilityCase& c) { c.standards = true; };
const auto kSeries = [](SAvailabilityCase& c) { c.dilutionSeries = true; };
const auto kControls = [](SAvailabilityCase& c) { c.controls = true; };
const auto kNormalization = [](SAvailabilityCase& c) { c.normalization = true; };
const auto kParameters = [](SAvailabilityCase& c) { c.dilutionParameters = true; };
const auto kIC = [](SAvailabilityCase& c) { c.internalControl = true; };
// Leaves hasName true, which separates a manager that does not exist from a definition without a
// name.
const auto kNoManager = [](SAvailabilityCase& c) { c.exists = false; };

// Without a name, steps 0 to 7 and 15 can still be reached; the other steps and -1 cannot. Step 3
// passes because NoName switches the internal control on.
INSTANTIATE_TEST_SUITE_P(WithoutAssayDefinition, ControllerAvailability,
                         testing::Values(NoName(0, true), NoName(1, true), NoName(2, true), NoName(3, true),
                                         NoName(4, true), NoName(5, true), NoName(6, true), NoName(7, true),
                                         NoName(15, true), NoName(8, false), NoName(9, false), NoName(10, false),
                                         NoName(11, false), NoName(12, false), NoName(13, false), NoName(14, false),
                                         NoName(16, false), NoName(17, false), NoName(18, false), NoName(-1, false)));

// Step 9 takes standards or a dilution series, while 16 takes standards, controls or dilution
// parameters but not a series. Normalization opens 18 and closes 13, so the two exclude each
// other. Rows with kNoManager repeat an otherwise reachable step to show that the manager must
// exist as well.
INSTANTIATE_TEST_SUITE_P(Rules, ControllerAvailability,
                         testing::Values(With(3, true, kIC), With(3, false), With(9, true, kStandards),
                                         With(9, true, kSeries), With(9, false, kControls, kParameters),
                                         With(10, true, kControls), With(10, false, kStandards),
                                         With(10, false, kControls, kNoManager), With(13, true),
                                         With(13, false, kNormalization), With(13, false, kNoManager),
                                         With(16, true, kStandards), With(16, true, kParameters),
                                         With(16, true, kControls), With(16, false, kSeries, kNormalization),
                                         With(16, false, kControls, kNoManager), With(18, true, kNormalization),
                                         With(18, false), With(18, false, kNormalization, kNoManager), With(8, true),
                                         With(11, true), With(12, true), With(14, true), With(17, true)));

// Changing the option after the controller is built takes effect at once, so the answer must not
// be cached.
TEST(ControllerGuidedTour, FollowsThePluginOptionAtEachCall)
{
    SControllerRig rig;
    EXPECT_TRUE(rig.controller->IsGuidedTour());
    rig.plugin.SetOption(QStringLiteral("GuidedTour"), false);
    EXPECT_FALSE(rig.controller->IsGuidedTour());
    rig.plugin.SetOption(QStringLiteral("GuidedTour"), true);
    EXPECT_TRUE(rig.controller->IsGuidedTour());
}
} // namespace ControllerStatusTests
