// The controller over a context of doubles: its assay control set steps follow what the context's
// manager answers (the protocol's internal control, the number of elution volumes).
#include "FrameTestDoubles.h"

#include "tests/editor/contract/PageContextDoubles.h"

#include "editor/frame/CAcsStepQueries.h"
#include "editor/frame/CApsStepQueries.h"
#include "editor/frame/CControllerContext.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace ControllerOverDoublesTests
{
using namespace AcsEditor;
using namespace FrameTestDoubles;
using PageContextDoubles::SPageContextDoubles;
using ::testing::Return;

// The controller with its assay control set queries over the context's manager, and the guided
// tour's assay control set pages registered as the frame registers them.
struct SControllerOverDoubles
{
    // Fills the rig in one go, so a test has only to set the manager's answers and place the
    // controller on a step.
    SControllerOverDoubles()
    {
        // The assay control set queries ask the manager of the context built from the doubles, so
        // an answer a test sets on doubles.acs decides where the controller goes.
        controller = std::make_unique<CTestController>(
            &plugin, std::make_unique<CApsStepQueries>(doubles.apsDocument, doubles.apsDefinition, doubles.apsFlags),
            std::make_unique<CAcsStepQueries>(&context.acsManager),
            CControllerContext{.acsManager = doubles.acs,
                               .apsDocument = doubles.apsDocument,
                               .apsFlags = doubles.apsFlags,
                               .apsChanges = doubles.apsChanges,
                               .apsDefinition = doubles.apsDefinition,
                               .apsDyes = doubles.apsDyes,
                               .apsFiles = apsFiles,
                               .normalizations = *CNormalizationDefinitionManager::Instance(),
                               .log = CEditorLog::Instance(),
                               .definitionModel = []() -> CAssayDefinitionManagerEDT& {
                                   // Throwing fails the test as soon as a step asks for the
                                   // definitions, instead of letting it go on with a made-up
                                   // answer.
                                   throw std::logic_error("the steps never read the definitions");
                               }});
        controller->SetFrame(&frame);
        // The map creates each page at its first use and keeps its address while later pages are
        // added, so the registered pointers stay valid.
        for (int step = DialogApplicationPackage; step <= DialogACSBasicInfo; ++step)
            controller->RegisterDialog(PageSetACSGuidedTour, step, 100 + step, &pages[step], false);
    }

    // Declaration order matters: the context is built from the doubles and the frame from the log.
    // The controller comes last, so it is destroyed first, while what it points to still exists.
    SPageContextDoubles doubles;
    ::testing::NiceMock<ApsFaceMocks::CMockApsFileActions> apsFiles;
    CPageContext context = doubles.Context();
    QStringList log;
    CFakeOptionMap plugin;
    CFakeFrame frame{log};
    std::map<int, CFakePage> pages;
    std::unique_ptr<CTestController> controller;
};

// One button press: the step it starts from, the manager's two answers and the step it must lead
// to.
struct SAnswerCase
{
    int from;
    bool next; // Next, else Back
    bool internalControl;
    QStringList elutionVolumes;
    int to;
};

class ControllerOverDoubles : public testing::TestWithParam<SAnswerCase>
{};

// The answers are set before the status pass, because the pass works out from them which steps can
// be reached.
TEST_P(ControllerOverDoubles, GoesWhereTheManagersAnswersLead)
{
    const SAnswerCase& c = GetParam();
    SControllerOverDoubles rig;
    // ON_CALL gives the answer without demanding a call, so rows whose path never asks for it pass
    // too.
    ON_CALL(rig.doubles.acs, ProtocolHasInternalControl()).WillByDefault(Return(c.internalControl));
    rig.doubles.acs.m_elutionVolumes = c.elutionVolumes;
    rig.frame.option = IControllerFrame::ProcessWizardACS;
    rig.plugin.SetOption(QStringLiteral("GuidedTour"), true);
    rig.controller->SetCurrentStep(static_cast<EDialogId>(c.from));
    rig.controller->CalculateDialogsStatus(PageSetACSGuidedTour);

    if (c.next)
        rig.controller->NextButton();
    else
        rig.controller->BackButton();
    EXPECT_EQ(rig.controller->GetCurrentStep(), c.to);
    // Comparing the whole list also proves that placing the controller and the status pass showed
    // nothing themselves.
    EXPECT_EQ(rig.frame.shown, QList<int>{c.to});
}

const QStringList kOneVolume{QStringLiteral("50")};
const QStringList kThreeVolumes{QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200")};

// Back from internal control shows the volume rule: three volumes lead to the elution volume step,
// one volume skips it and leads to protocol selection. Back from the overview without internal
// control still stops at elution volume with a single volume.
INSTANTIATE_TEST_SUITE_P(
    AssayControlSet, ControllerOverDoubles,
    testing::Values(SAnswerCase{DialogACSElutionVolume, true, true, kThreeVolumes, DialogACSInternalControl},
                    SAnswerCase{DialogACSElutionVolume, true, false, kThreeVolumes, DialogACSOverview},
                    SAnswerCase{DialogACSInternalControl, false, true, kThreeVolumes, DialogACSElutionVolume},
                    SAnswerCase{DialogACSInternalControl, false, true, kOneVolume, DialogACSProtocolSelection},
                    SAnswerCase{DialogACSOverview, false, true, kOneVolume, DialogACSInternalControl},
                    SAnswerCase{DialogACSOverview, false, false, kOneVolume, DialogACSElutionVolume}));
} // namespace ControllerOverDoublesTests
