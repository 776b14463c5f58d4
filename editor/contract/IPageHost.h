#pragma once

#include "editor/contract/WorkflowSteps.h"

class QWidget;

namespace AcsEditor
{
// The editor's frame (its main widget) as a page sees it: what a page calls on the frame that
// holds it. The frame outlives its pages; a page never deletes it.
class IPageHost
{
public:
    // Refreshes the current page (IPage::EPopulateMode), the footer, the step markers and the
    // status of the other pages.
    virtual void Populate(int mode) = 0;
    // Marks a control, or a step marker, as valid or invalid.
    virtual void SetWidgetValidity(QWidget* widget, bool valid) = 0;
    // 0 normal mode, 1 update mode (the footer shows Ok and Cancel).
    virtual void SetMode(int mode) = 0;
    // Makes the step's page current (the frame's Show operation of that step).
    virtual void ShowStep(EDialogId step) = 0;
    // Makes the output pattern editor current (a page of the stack without a step id).
    virtual void ShowAPSPatternParametersEditDlg() = 0;
    // Let the guided, respectively the quick-mode, standards page re-arrange its standards tabs for
    // the edited set's assay definition.
    virtual void AdjustQuantificationStandardTabsInGuidedTour() = 0;
    virtual void AdjustQuantificationStandardTabsQuickTour() = 0;
    // The guided tour option is on.
    virtual bool IsGuidedTour() const = 0;
    // An existing file is being edited.
    virtual bool IsEditingExisting() const = 0;
    // A new definition in the guided tour: the guided tour is on and no existing file is edited.
    bool IsGuidedNew() const { return IsGuidedTour() && !IsEditingExisting(); }
    // Starts the assay control set work flow (the process selection page's first choice).
    virtual void StartACSProcess() = 0;
    // Starts the assay parameter set work flow (the process selection page's second choice).
    virtual void StartAPSProcess() = 0;

protected:
    ~IPageHost() = default;
};
} // namespace AcsEditor
