#pragma once

#include "editor/frame/contract/WorkflowSteps.h"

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

protected:
    ~IControllerFrame() = default;
};
} // namespace AcsEditor
