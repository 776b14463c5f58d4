#pragma once

#include "DialogInfo.h"
#include "editor/frame/contract/WorkflowSteps.h"

#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <memory>

class IOption;

namespace AcsEditor
{
class IAcsStepQueries;
class IApsStepQueries;
class IControllerFrame;
class IPage;

// The work-flow controller of the process definition editor: the steps of the assay control set
// (ACS) and assay parameter set (APS) work flows, the pages registered for them per page set, the
// Next and Back transitions, the availability of each step and the status pass that tells the
// frame which steps are available and valid. One per plug-in, GUI thread only.
//
// This is the step machine; starting, opening, saving and cancelling a definition and the
// console's events are added to the same class alongside it.
class CController : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    // pPlugin: the plug-in's own options (its "GuidedTour"), not owned. The two query objects
    // answer for the ACS manager and the APS editing manager.
    CController(IOption* pPlugin, std::unique_ptr<IApsStepQueries> pApsQueries,
                std::unique_ptr<IAcsStepQueries> pAcsQueries);
    ~CController() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // The frame that shows the pages (not owned; null detaches it).
    void SetFrame(IControllerFrame* pFrame) { m_pFrame = pFrame; }

    // Stores the step's record (available, with the given index, page and valid flag), replacing
    // an earlier one, and appends the step to the page set's list (no duplicate check).
    void RegisterDialog(EPageSet pageSet, const int& stepId, const int& index, IPage* pPage, const bool& valid);

    // The frame's footer buttons.
    void NextButton();
    void BackButton();

    // Next on the process selection step.
    void HandleProcessSelection();

    // Each sets the current step to its step and has the frame show it.
    void ShowApplicationPackage();
    void ShowACSGuidedTourProtocolSelection();
    void ShowACSGuidedTourElutionVolumeSelection();
    void ShowACSGuidedTourInternalControlSelection();
    void ShowACSGuidedTourACSOverView();
    void ShowACSGuidedTourACSBasicInfo();
    void ShowACSQuickTourComplete();
    void ShowAPSGuidedTourAssayDefinition();
    void ShowAPSGuidedTourSampleInput();
    void ShowAPSGuidedTourAssayStandards();
    void ShowAPSGuidedTourAssayControls();
    void ShowAPSGuidedTourAssayOutput();
    void ShowAPSGuidedTourAdditionalInfo();
    void ShowAPSIntegratedRun();
    void ShowAPSQuickTourStep1();
    void ShowAPSQuickTourStep2();
    void ShowAPSQuickTourStep3();
    void ShowNormalizationDlg();

    // Leaving the assay definition step forward: a newly selected assay definition re-initialises
    // the edited APS; an unchanged or empty name leaves it untouched.
    void ApplyAssayDefinitionChange();

    // The step's available flag as the last status pass left it; false for a step never
    // registered.
    bool IsDialogAvailable(int stepId) const;
    // Whether the step can be reached now.
    bool CheckDialogAvalibility(int stepId) const;
    // The status pass over the page set: availability of every registered step, and validity of
    // every available page but the current step's (that page was just populated by the frame).
    void CalculateDialogsStatus(int pageSet);

    // The plug-in's option "GuidedTour", read at each call (true while it is not set).
    bool IsGuidedTour() const;
    EDialogId GetCurrentStep() const { return m_currentStep; }
    // A file handed over by another plug-in is being edited.
    bool IsEditingExisting() const { return m_bEditingExisting; }

signals:
    // After every availability computation of the status pass, changed or not.
    void DialogAvailibilityChanged(AcsEditor::DialogInfo& info);
    // After an available page other than the current one was populated and checked.
    void DialogValidityChanged(AcsEditor::DialogInfo& info);

protected:
    // For the start, open and end operations of the work flows.
    void SetCurrentStep(EDialogId step) { m_currentStep = step; }
    void SetEditingExisting(bool editing) { m_bEditingExisting = editing; }

private:
    // Sets the current step, then has the frame show it.
    void GoToStep(EDialogId step);
    void NextACSStep();
    void BackACSStep();
    void NextAPSStep();
    void BackAPSStep();
    bool ProtocolHasInternalControl() const;
    // The APS guided tour of a new definition (neither quick mode nor an existing file).
    bool IsGuidedNew() const;

    IOption* m_pPlugin;
    std::unique_ptr<IApsStepQueries> m_pApsQueries;
    std::unique_ptr<IAcsStepQueries> m_pAcsQueries;
    IControllerFrame* m_pFrame = nullptr;
    EDialogId m_currentStep = DialogProcessSelection;
    bool m_bEditingExisting = false;
    // One record per registered step, and each page set's steps in registration order.
    QMap<int, DialogInfo> m_dialogs;
    QMap<int, QList<int>> m_pageSets;
};
} // namespace AcsEditor
