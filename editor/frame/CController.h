#pragma once

#include "CControllerContext.h"
#include "DialogInfo.h"
#include "editor/contract/WorkflowSteps.h"

#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

class CCallEvent;
class CProcEvent;
class IOption;
class IPlugin;
class IPluginManager;
class QEvent;
class QWidget;

namespace AcsEditor
{
class ISessionCallWait;
class IAcsStepQueries;
class IApsStepQueries;
class IControllerFrame;
class IPage;

// The work-flow controller of the process definition editor: the steps of the assay control set
// (ACS) and assay parameter set (APS) work flows, the pages registered for them per page set, the
// Next and Back transitions, the availability of each step and the status pass that tells the
// frame which steps are available and valid. One per plug-in, GUI thread only.
//
// Around the step machine, the controller's life: the directories taken from the file transfer
// plug-in's options and the console's install directory, the start of a new definition, saving,
// finishing and cancelling an edit, the console's events and the opening of a file that another
// plug-in hands over with a call event. When a work flow ends the editor returns to that plug-in,
// or to its process selection step.
class CController : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    // pPlugin: the plug-in's own options (its "GuidedTour"), not owned. The two query objects
    // answer for the ACS manager and the APS editing manager; managers are those the work flows
    // drive (ProcessControllerContext builds them over the process's managers).
    CController(IOption* pPlugin, std::unique_ptr<IApsStepQueries> pApsQueries,
                std::unique_ptr<IAcsStepQueries> pAcsQueries, const CControllerContext& managers);
    // The plug-in's controller: the console's options, the editor plug-in and the console's
    // plug-in manager (none owned), and the managers. Reads the directories, hands the session
    // to the managers and reads the plug-in's dyes.
    CController(IOption* pConsoleOptions, IPlugin* pPlugin, IPluginManager* pPluginManager,
                const CControllerContext& managers);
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

    // ---- The controller's life ----
    // Attaches the frame and stands on the process selection step.
    void SetMainWidget(IControllerFrame* pFrame);
    // The name of the assay parameter set being edited.
    QString GetAssayParameterSetName() const;
    // Whether leaving the work flow would lose something: the edited set differs from what it was
    // when it was made, opened or last saved, in anything its save writes (HasUnsavedChanges of
    // either set).
    bool IsEditedAssayControlSetModified() const;
    bool HasAssayParameterSetChanges() const;
    // Whether Cancel would remove anything: a set never saved or opened, or one changed since.
    bool HasUnsavedWork(bool assayParameterSet) const;

    // The log, assay control set and protocol directories; true when the set or protocol directory
    // changed. Also takes the plug-in's "GuidedTour" as the cached flag.
    bool SetDirectories();
    // Everything the APS work flow needs (labware, assay definitions, parameter sets, report and
    // normalization directories); false, after a box, when the work flow cannot run. When a work
    // flow starts (readListsAgain), the output rack format list and the assay definitions are read
    // again, so that a file put back into place is found without a new start of the console.
    bool SetAPSDirectories(bool readListsAgain = false);
    // The plug-in's option "DyesList" to the APS editing manager.
    void PopulateDyeList();

    // The process selection page's two choices.
    void StartACSProcess();
    void StartAPSProcess();
    void StartNewAssayControlSet();
    void StartNewAssayParameterSet();

    bool SaveAssayControlSet();
    bool SaveAssayParameterSet();
    // The frame's footer buttons Finish, Save and Cancel.
    void FinishButton();
    void SaveButton();
    void CancelButton();
    void CancelAPSSession();

    // The console's events (option changed, session changed, plug-in activated, call).
    void customEvent(QEvent* pEvent) override;
    // The call "OpenAPS".
    void HandleAPSEvenCall(const CCallEvent& call);
    // Why a set file was not loaded, as the box says it: the catalogue's text of the event with its
    // parameters and its number; a file that is not there (or no event) as the unopened file.
    static QString LoadProblemText(const QString& path, const CProcEvent& event);
    // A file that a call may open: an existing regular file (anything else is a failed open).
    static bool IsOpenableFile(const QString& path);
    // Activates the plug-in whose call opened the edited file, else the process selection step.
    void ReturnToCaller();
    // The work flow of a call's method: "Open" ACS, "OpenAPS" APS, any other none.
    void SetProcessOptionFromCall(const QString& method);
    // The plug-in whose call opened the edited file; null when there is none.
    QUuid GetCallerId() const { return m_callerId; }
    // The work flow the frame runs (none without a frame).
    int GetProcessWizardOption() const;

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
    // ---- The controller's life ----
    // An option of the file transfer plug-in (a name of filetransfer/plugin/FileTransferOptions.h), as text.
    QString GetFileTransferOption(const char* name) const;
    // The editor plug-in's option "GuidedTour" as the plug-in manager gives it.
    bool ReadGuidedTourFromManager() const;
    // The boxes of the controller, over the frame.
    void ShowWarning(const QString& title, const QString& text);
    void ShowCritical(const QString& title, const QString& text);
    // A question with Yes and No; true for Yes.
    bool Ask(const QString& title, const QString& text, bool defaultNo);
    // Ends the work flow: a fresh definition of its kind, the selection step, back to the caller.
    void EndWorkFlow(bool assayParameterSet);
    // Ends a failed or refused ACS open: a fresh set, the selection step, back to the caller.
    // A file that was not opened, or whose edit the user refused: a fresh empty definition, the
    // process selection step and no work flow (the caller is then brought back by ReturnToCaller).
    void EndRefusedOpen(bool assayParameterSet);
    void HandleOptionChanged();
    // Hands the console's session to the managers, asking the instrument once for the session's
    // rights, with the wait note while it waits.
    void UpdateSessionRights();
    // Where the controller's boxes and notes stand: the frame, or the console's window before
    // there is one.
    QWidget* DialogParent() const;
    void HandlePluginActivated(const QUuid& id);
    void HandleCall(const CCallEvent& call);
    void OpenAssayControlSet(const QString& path);
    void SetFrameOption(int option);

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
    CControllerContext m_managers;
    IOption* m_pConsoleOptions = nullptr;
    IPluginManager* m_pPluginManager = nullptr;
    // The editor plug-in's own identifier (null for the step machine alone).
    QUuid m_ownId;
    QUuid m_callerId;
    bool m_bCachedGuidedTour = true;
    std::unique_ptr<IApsStepQueries> m_pApsQueries;
    std::unique_ptr<IAcsStepQueries> m_pAcsQueries;
    IControllerFrame* m_pFrame = nullptr;
    // What is shown while the session's rights are asked (the plug-in's controller only).
    std::unique_ptr<ISessionCallWait> m_pSessionWait;
    EDialogId m_currentStep = DialogProcessSelection;
    bool m_bEditingExisting = false;
    // The assay-setup folders are being read (a box of that may be open): an activation of the
    // plug-in meanwhile does not read them, and warn, a second time.
    bool m_bSettingUpAps = false;
    // The problems of the assay definitions the user was last warned of.
    QString m_definitionProblems;
    // One record per registered step, and each page set's steps in registration order.
    QMap<int, DialogInfo> m_dialogs;
    QMap<int, QList<int>> m_pageSets;
};
} // namespace AcsEditor
