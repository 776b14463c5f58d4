// The Next and Back transitions of both work flows.

#include "CController.h"

#include "IAcsStepQueries.h"
#include "IApsStepQueries.h"
#include "IControllerFrame.h"

#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

namespace AcsEditor
{
// The process selection step is handled before the frame's option is read, so
// HandleProcessSelection runs whichever option is set and the switch is not reached. On the other
// steps the option picks the APS or the ACS table; with no work flow set, or a null frame, the
// step stays as it is.
void CController::NextButton()
{
    const CMethodTrace trace(*this, "CController::NextButton");
    if (m_currentStep == DialogProcessSelection) {
        HandleProcessSelection();
        return;
    }
    if (!KSOFT_CHECK(m_pFrame))
        return;
    switch (m_pFrame->GetProcessWizardOption()) {
    case IControllerFrame::ProcessWizardAPS: NextAPSStep(); break;
    case IControllerFrame::ProcessWizardACS: NextACSStep(); break;
    default: break;
    }
}

// Needs no special case for process selection: neither Back table has an entry for that step, so
// the call changes nothing there.
void CController::BackButton()
{
    const CMethodTrace trace(*this, "CController::BackButton");
    if (!KSOFT_CHECK(m_pFrame))
        return;
    switch (m_pFrame->GetProcessWizardOption()) {
    case IControllerFrame::ProcessWizardAPS: BackAPSStep(); break;
    case IControllerFrame::ProcessWizardACS: BackACSStep(); break;
    default: break;
    }
}

// CMainWidget keeps the same rule to enable Next and Back, so the two must agree: otherwise a
// button could be enabled for a path that the tables below treat as another tour.
bool CController::IsGuidedNew() const
{
    return IsGuidedTour() && !m_bEditingExisting;
}

// A protocol with an internal control runs package, protocol, elution volume, internal control,
// overview, basic info; one without it goes from elution volume straight to overview. Basic info
// is the last step and has no entry, so Next does nothing there.
void CController::NextACSStep()
{
    switch (m_currentStep) {
    case DialogApplicationPackage: GoToStep(DialogACSProtocolSelection); break;
    case DialogACSProtocolSelection: GoToStep(DialogACSElutionVolume); break;
    case DialogACSElutionVolume:
        GoToStep(ProtocolHasInternalControl() ? DialogACSInternalControl : DialogACSOverview);
        break;
    case DialogACSInternalControl: GoToStep(DialogACSOverview); break;
    case DialogACSOverview: GoToStep(DialogACSBasicInfo); break;
    default: break;
    }
}

void CController::BackACSStep()
{
    switch (m_currentStep) {
    case DialogACSProtocolSelection: GoToStep(DialogApplicationPackage); break;
    case DialogACSElutionVolume: GoToStep(DialogACSProtocolSelection); break;
    case DialogACSInternalControl: {
        // The elution volume step only offers a choice with more than one volume.
        const bool hasChoice = KSOFT_CHECK(m_pAcsQueries) && m_pAcsQueries->GetElutionVolumeCount() > 1;
        // With 2 volumes Back stops at the volume step; with 1 it passes over it to protocol
        // selection. A null query object counts as no choice and also leads to protocol selection.
        GoToStep(hasChoice ? DialogACSElutionVolume : DialogACSProtocolSelection);
        break;
    }
    case DialogACSOverview:
        // Must ask the same question as Next does on the elution volume step, or Back would open
        // an internal control step that the protocol does not have.
        GoToStep(ProtocolHasInternalControl() ? DialogACSInternalControl : DialogACSElutionVolume);
        break;
    case DialogACSBasicInfo: GoToStep(DialogACSOverview); break;
    default: break;
    }
}

// Optional steps are skipped by asking IsDialogAvailable at the moment of the click, so a step
// that has become available or unavailable since the last click is taken into account.
void CController::NextAPSStep()
{
    switch (m_currentStep) {
    case DialogApplicationPackage: GoToStep(DialogAPSAssayDefinition); break;
    case DialogAPSAssayDefinition:
        // Applied before the next step is chosen, so that the availability test below sees the
        // state which the change leaves behind.
        ApplyAssayDefinitionChange();
        GoToStep(IsDialogAvailable(DialogAPSNormalization) ? DialogAPSNormalization : DialogAPSSampleInput);
        break;
    case DialogAPSSampleInput:
        // Tries the optional steps in their order on the path. With no quantification standards
        // but with assay controls, sample input leads to the controls; with neither, straight to
        // the assay output.
        if (IsDialogAvailable(DialogAPSQuantificationStd))
            GoToStep(DialogAPSQuantificationStd);
        else if (IsDialogAvailable(DialogAPSAssayControls))
            GoToStep(DialogAPSAssayControls);
        else
            GoToStep(DialogAPSAssayOutput);
        break;
    case DialogAPSQuantificationStd:
        GoToStep(IsDialogAvailable(DialogAPSAssayControls) ? DialogAPSAssayControls : DialogAPSAssayOutput);
        break;
    case DialogAPSAssayControls: GoToStep(DialogAPSAssayOutput); break;
    case DialogAPSAssayOutput:
        // The integrated run step is visited only in a new guided set without normalization.
        // BackAPSStep repeats this condition for the additional info step; change both together.
        GoToStep(IsGuidedNew() && !IsDialogAvailable(DialogAPSNormalization) ? DialogAPSIntegratedRun
                                                                             : DialogAPSAdditionalInfo);
        break;
    case DialogAPSAdditionalInfo: GoToStep(DialogAPSEditProcessAssaySetup1); break;
    case DialogAPSIntegratedRun: GoToStep(DialogAPSAdditionalInfo); break;
    // The edit steps 2 and 3 join the common path at the assay output.
    case DialogAPSEditProcessAssaySetup2: GoToStep(DialogAPSEditProcessAssaySetup3); break;
    case DialogAPSEditProcessAssaySetup3: GoToStep(DialogAPSAssayOutput); break;
    case DialogAPSNormalization: GoToStep(DialogAPSSampleInput); break;
    default: break;
    }
}

void CController::BackAPSStep()
{
    switch (m_currentStep) {
    case DialogAPSAssayDefinition: GoToStep(DialogApplicationPackage); break;
    case DialogAPSSampleInput:
        GoToStep(IsDialogAvailable(DialogAPSNormalization) ? DialogAPSNormalization : DialogAPSAssayDefinition);
        break;
    case DialogAPSQuantificationStd: GoToStep(DialogAPSSampleInput); break;
    case DialogAPSAssayControls:
        GoToStep(IsDialogAvailable(DialogAPSQuantificationStd) ? DialogAPSQuantificationStd : DialogAPSSampleInput);
        break;
    case DialogAPSAssayOutput:
        // Outside a new guided set the assay output is reached from edit step 3, so Back returns
        // there. In a new guided set the optional steps are tried in the reverse order of Next:
        // with standards but no controls, Next goes sample input, standards, output, and Back goes
        // output, standards, sample input.
        if (!IsGuidedNew())
            GoToStep(DialogAPSEditProcessAssaySetup3);
        else if (IsDialogAvailable(DialogAPSAssayControls))
            GoToStep(DialogAPSAssayControls);
        else if (IsDialogAvailable(DialogAPSQuantificationStd))
            GoToStep(DialogAPSQuantificationStd);
        else
            GoToStep(DialogAPSSampleInput);
        break;
    case DialogAPSAdditionalInfo:
        // Same condition as Next on the assay output, so Back stops at the integrated run step
        // just when Next would have passed through it.
        GoToStep(IsGuidedNew() && !IsDialogAvailable(DialogAPSNormalization) ? DialogAPSIntegratedRun
                                                                             : DialogAPSAssayOutput);
        break;
    case DialogAPSIntegratedRun: GoToStep(DialogAPSAssayOutput); break;
    case DialogAPSEditProcessAssaySetup1: GoToStep(DialogAPSEditProcessAssaySetup3); break;
    case DialogAPSEditProcessAssaySetup3: GoToStep(DialogAPSEditProcessAssaySetup2); break;
    case DialogAPSNormalization: GoToStep(DialogAPSAssayDefinition); break;
    default: break;
    }
}
} // namespace AcsEditor
