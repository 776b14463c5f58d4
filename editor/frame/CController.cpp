/*
 * Runs the step machine of the editor: pages are registered per page set, GoToStep moves the
 * current step and the frame together, and the status pass works out which steps can be reached
 * and which pages are valid. CheckDialogAvalibility draws its answers from the two query objects
 * and the frame's mode; CalculateDialogsStatus stores them in the step records, where
 * IsDialogAvailable reads them back, and tells the listeners by signals. Registration therefore
 * has to come before a pass, which visits registered steps only.
 */
#include "CController.h"

#include "IAcsStepQueries.h"
#include "IApsStepQueries.h"
#include "IControllerFrame.h"
#include "editor/contract/IPage.h"

#include "console/contract/IOption.h"
#include "editor/frame/options/EditorOptions.h"
#include "editor/managers/session/ISessionCallWait.h"
#include "platform/klog/KSoftCheck.h"

#include <QVariant>

namespace AcsEditor
{
CController::CController(IOption* pPlugin, std::unique_ptr<IApsStepQueries> pApsQueries,
                         std::unique_ptr<IAcsStepQueries> pAcsQueries, const CControllerContext& managers)
    : m_pPlugin(pPlugin)
    , m_managers(managers)
    , m_pApsQueries(std::move(pApsQueries))
    , m_pAcsQueries(std::move(pAcsQueries))
{
    // The signals pass the record by reference: observers that copy the arguments (signal spies)
    // find its type under that name.
    qRegisterMetaType<DialogInfo>("AcsEditor::DialogInfo&");
}

CController::~CController() = default;

void CController::RegisterDialog(EPageSet pageSet, const int& stepId, const int& index, IPage* pPage, const bool& valid)
{
    DialogInfo info;
    info.index = index;
    info.available = true;
    info.page = pPage;
    info.valid = valid;
    // The record is keyed by the step alone, so a step registered in two page sets shares one
    // record, and the last registration's index and page apply to both.
    m_dialogs.insert(stepId, info);
    m_pageSets[pageSet].append(stepId);
}

void CController::GoToStep(EDialogId step)
{
    // Set before the frame is called, and kept even without a frame: a status pass run from inside
    // ShowStep would otherwise skip the old step and populate the new one.
    m_currentStep = step;
    if (KSOFT_CHECK(m_pFrame))
        m_pFrame->ShowStep(step);
}

void CController::ShowApplicationPackage()
{
    GoToStep(DialogApplicationPackage);
}

void CController::ShowACSGuidedTourProtocolSelection()
{
    GoToStep(DialogACSProtocolSelection);
}

void CController::ShowACSGuidedTourElutionVolumeSelection()
{
    GoToStep(DialogACSElutionVolume);
}

void CController::ShowACSGuidedTourInternalControlSelection()
{
    GoToStep(DialogACSInternalControl);
}

void CController::ShowACSGuidedTourACSOverView()
{
    GoToStep(DialogACSOverview);
}

void CController::ShowACSGuidedTourACSBasicInfo()
{
    GoToStep(DialogACSBasicInfo);
}

void CController::ShowACSQuickTourComplete()
{
    GoToStep(DialogACSQuick);
}

void CController::ShowAPSGuidedTourAssayDefinition()
{
    GoToStep(DialogAPSAssayDefinition);
}

void CController::ShowAPSGuidedTourSampleInput()
{
    GoToStep(DialogAPSSampleInput);
}

void CController::ShowAPSGuidedTourAssayStandards()
{
    GoToStep(DialogAPSQuantificationStd);
}

void CController::ShowAPSGuidedTourAssayControls()
{
    GoToStep(DialogAPSAssayControls);
}

void CController::ShowAPSGuidedTourAssayOutput()
{
    GoToStep(DialogAPSAssayOutput);
}

void CController::ShowAPSGuidedTourAdditionalInfo()
{
    GoToStep(DialogAPSAdditionalInfo);
}

void CController::ShowAPSIntegratedRun()
{
    GoToStep(DialogAPSIntegratedRun);
}

void CController::ShowAPSQuickTourStep1()
{
    GoToStep(DialogAPSEditProcessAssaySetup1);
}

void CController::ShowAPSQuickTourStep2()
{
    GoToStep(DialogAPSEditProcessAssaySetup2);
}

void CController::ShowAPSQuickTourStep3()
{
    GoToStep(DialogAPSEditProcessAssaySetup3);
}

void CController::ShowNormalizationDlg()
{
    GoToStep(DialogAPSNormalization);
}

void CController::ApplyAssayDefinitionChange()
{
    if (!KSOFT_CHECK(m_pApsQueries) || !m_pApsQueries->ManagerExists())
        return;
    // The selection has to come first, because only its true answer permits the overwrite;
    // overwriting regardless would re-initialise a set whose definition is unchanged.
    if (m_pApsQueries->SelectAssayDefinitionOfEditedSet())
        m_pApsQueries->OverWriteAssayParameterSet();
}

bool CController::IsDialogAvailable(int stepId) const
{
    const auto it = m_dialogs.constFind(stepId);
    return it != m_dialogs.constEnd() && it->available;
}

bool CController::ProtocolHasInternalControl() const
{
    return KSOFT_CHECK(m_pAcsQueries) && m_pAcsQueries->ProtocolHasInternalControl();
}

bool CController::CheckDialogAvalibility(int stepId) const
{
    // In update mode no step can be reached, whatever the set holds; without a frame this test is
    // passed over.
    if (m_pFrame && m_pFrame->GetMode() == IControllerFrame::ModeUpdate)
        return false;
    const IApsStepQueries* pAps = m_pApsQueries.get();
    if (!KSOFT_CHECK(pAps))
        return false;
    // Only the steps before the assay definition is chosen, and the quick mode's package step, can
    // be reached without one.
    const bool needsAssayDefinition = (stepId < DialogApplicationPackage || stepId > DialogAPSAssayDefinition)
                                      && stepId != DialogAPSEditProcessAssaySetup2;
    // With no name chosen, step 7 passes here, while step 8 is refused before the switch looks at
    // it; step 15 passes although it lies above 7.
    if (needsAssayDefinition && !pAps->HasAssayDefinitionName())
        return false;
    const bool exists = pAps->ManagerExists();
    switch (stepId) {
    case DialogACSInternalControl: return ProtocolHasInternalControl();
    case DialogAPSQuantificationStd: return pAps->AssayDefinitionHasStandards() || pAps->IsStandardDilutionSeriesUsed();
    case DialogAPSAssayControls: return exists && pAps->HasAssayControls();
    // Steps 13 and 18 exclude each other: normalization in use opens 18 and closes 13, and without
    // a manager both are closed.
    case DialogAPSIntegratedRun: return exists && !pAps->IsNormalizationUsed();
    case DialogAPSEditProcessAssaySetup3:
        return pAps->AssayDefinitionHasStandards() || pAps->StandardListHasDilutionParameters()
               || (exists && pAps->HasAssayControls());
    case DialogAPSNormalization: return exists && pAps->IsNormalizationUsed();
    default: return true;
    }
}

void CController::CalculateDialogsStatus(int pageSet)
{
    // A copy: the frame's slots may register or show while the pass runs.
    const QList<int> steps = m_pageSets.value(pageSet);
    for (const int stepId : steps) {
        const auto it = m_dialogs.find(stepId);
        if (it == m_dialogs.end())
            continue;
        // A reference into the map, so the flags written below outlast the pass; a copy would
        // leave IsDialogAvailable with old answers.
        DialogInfo& info = *it;
        info.available = CheckDialogAvalibility(stepId);
        emit DialogAvailibilityChanged(info);
        // An unavailable step keeps its former valid flag and sends no validity signal; the
        // current page is left alone, so this pass does not refill its controls.
        if (!info.available || stepId == m_currentStep)
            continue;
        if (KSOFT_CHECK(info.page)) {
            // The refresh comes before the check; otherwise IsValid would judge values from before
            // the change.
            info.page->Populate(IPage::PopulateRefresh);
            info.valid = info.page->IsValid();
        }
        emit DialogValidityChanged(info);
    }
}

bool CController::IsGuidedTour() const
{
    if (!KSOFT_CHECK(m_pPlugin))
        return true;
    const QVariant value = m_pPlugin->GetOption(QLatin1String(EditorOptions::kGuidedTour));
    // An option never set gives an invalid QVariant, whose toBool would be false; the first test
    // turns that into true.
    return !value.isValid() || value.toBool();
}
} // namespace AcsEditor

#include "moc_CController.cpp"
