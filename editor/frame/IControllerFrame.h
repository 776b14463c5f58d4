#pragma once

#include "editor/contract/WorkflowSteps.h"

class QWidget;

namespace AcsEditor
{
// The editor's frame (its main widget) as the work-flow controller sees it. The frame owns the
// controller's view of it: the controller never deletes it.
class IControllerFrame
{
public:
    // The running work flow (the frame's process wizard option).
    enum EProcessWizardOption
    {
        ProcessWizardACS = 0,
        ProcessWizardAPS = 1,
        ProcessWizardNone = 3,
    };

    // The frame's modes: update mode is entered by a page that opens another page for a change.
    enum EMode
    {
        ModeNormal = 0,
        ModeUpdate = 1,
    };

    // Makes the step's page current (the frame's Show operation of that step).
    virtual void ShowStep(EDialogId step) = 0;
    // EProcessWizardOption; other values may be stored and mean no work flow.
    virtual int GetProcessWizardOption() const = 0;
    // EMode.
    virtual int GetMode() const = 0;

    // Stores the work flow, gives the package page the matching process manager, back to normal mode.
    virtual void SetProcessWizardOption(const int& option) = 0;
    // Sets the work flow to ProcessWizardNone only, without any other effect (the plug-in left).
    virtual void ResetProcessWizardOption() = 0;
    // Makes the footer's Cancel button visible.
    virtual void ShowCancelButton() = 0;
    // Next on the selection step: shows Cancel and answers the process choice (ProcessWizardNone).
    virtual int ShowCancelButtonAndGetProcessChoice() = 0;
    // Resets the selections of the APS pages (pages never initialised ignore it).
    virtual void ClearSelection() = 0;
    // Empties the package choice that the APS quick setup page of step 15 remembers.
    virtual void ClearQuickPackageSelection() = 0;
    // Whether that package choice is set.
    virtual bool HasQuickPackageSelection() const = 0;
    // Sets up the step markers for the running work flow and mode.
    virtual void InitStepMarker() = 0;
    // The step markers of an opened ACS (quick mode's set).
    virtual void ResetStepMarkerButtonsForACSInQuickTour() = 0;
    // The step markers of an opened APS (quick mode's set).
    virtual void ResetStepMarkerButtonsForAPSInQuickTour() = 0;
    // Has the quick setup page 3 re-arrange its standards tabs.
    virtual void AdjustQuantificationStandardTabsQuickTour() = 0;
    // After an APS of a higher version was opened: refreshes and marks the additional information.
    virtual void HigherVersionFileEdited() = 0;
    // Refreshes the current page (IPage populate mode) and the whole frame.
    virtual void Populate(int mode) = 0;
    // Refreshes the header texts (work flow headline and current page title).
    virtual void PopulateHeaderLabel() = 0;
    // The parent of the controller's message boxes (the main widget).
    virtual QWidget* GetDialogParent() = 0;

protected:
    ~IControllerFrame() = default;
};
} // namespace AcsEditor
