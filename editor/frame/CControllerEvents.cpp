// The controller's answers to the console's events and the opening of control set files handed
// over by other plug-ins' calls (parameter sets: CControllerApsCall.cpp).
#include "CController.h"
#include "CControllerContext.h"
#include "IControllerFrame.h"
#include "editor/contract/IPage.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginCalls.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/acs/core/DirectoryPath.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsFileActions.h"
#include "editor/sampleinfo/NumericHelpers.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

#include <QDir>
#include <QFileInfo>

namespace AcsEditor
{

// A folder or a missing path fails here. Whether the file can be read is not tested, so the loader
// can still refuse a path that passes.
bool CController::IsOpenableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// The path is tested again here, after the failed load, to choose between two texts. A folder, or
// an existing file whose reader left code 0, gives the CannotOpenFile text with the path. An
// existing file whose reader left another code gives that event's own text.
QString CController::LoadProblemText(const QString& path, const CProcEvent& event)
{
    // A file that cannot be opened, or a reader that left no event, is named with the catalogue's
    // text of an unopened file: the box never shows a bare code.
    if (!IsOpenableFile(path) || event.GetCode() == 0)
        return FormatTextWithNumber(CProcEvent(XmlBindingCode::CannotOpenFile, ERROR, QDir::toNativeSeparators(path)));
    return FormatTextWithNumber(event);
}

// The console's events are told apart by their type number, and types without a case are dropped.
// An event that carries data must also be of the matching class before its handler runs.
void CController::customEvent(QEvent* pEvent)
{
    CMethodTrace trace(*this, "CController::customEvent");
    if (!KSOFT_CHECK(pEvent))
        return;
    switch (int(pEvent->type())) {
    case kConsoleEventOptionChanged:
        GetTracer().Debug("customEvent %s occurred", "OPTIONCHANGED");
        HandleOptionChanged();
        break;
    case kConsoleEventSessionChanged:
        GetTracer().Debug("customEvent %s occurred", "SESSIONCHANGED");
        UpdateSessionRights();
        break;
    case kConsoleEventPluginActivated:
        GetTracer().Debug("customEvent %s occurred", "PLUGINACTIVATED");
        // The type number alone does not prove the class, so a failed cast leaves the event
        // without effect. The call event below is treated the same way.
        if (const auto* pActivated = dynamic_cast<const CPluginActivatedEvent*>(pEvent))
            HandlePluginActivated(pActivated->GetId());
        break;
    case kConsoleEventCall:
        GetTracer().Debug("customEvent %s occurred", "CALL");
        if (const auto* pCall = dynamic_cast<const CCallEvent*>(pEvent))
            HandleCall(*pCall);
        break;
    default: break;
    }
}

// Two separate changes are looked for: another control set folder ends the work flow, and a
// switched guided tour starts the current kind of definition again. The new folder itself is not
// handed to the manager here; SetDirectories does that at a later start, call or activation.
void CController::HandleOptionChanged()
{
    // The set directory option names the same directory with blanks around it, in its letter case.
    const QString current = m_managers.acsManager.GetAssayControlSetDirectory().trimmed();
    const QString option = GetFileTransferOption(FileTransferOptions::ASSAYSET).trimmed();
    if (!IsSameDirectoryPath(current, option))
        ReturnToCaller();
    const bool guidedTour = ReadGuidedTourFromManager();
    // SetDirectories refreshes the same cached value, so a switch it has already picked up is no
    // change here and restarts nothing.
    if (guidedTour == m_bCachedGuidedTour)
        return;
    // Acting on the change once: a later options change of any plug-in does not restart again.
    m_bCachedGuidedTour = guidedTour;
    // The option is read after the folder check on purpose of order: a ReturnToCaller above
    // without a waiting caller has already set it to none, and the switch then takes the default
    // branch.
    switch (GetProcessWizardOption()) {
    case IControllerFrame::ProcessWizardAPS: StartNewAssayParameterSet(); break;
    case IControllerFrame::ProcessWizardACS: StartNewAssayControlSet(); break;
    default: ReturnToCaller(); break;
    }
}

// The event names the plug-in that was activated, and other plug-ins' activations are ignored.
// With no work flow chosen the process selection is shown; otherwise the current page stays and
// the folders are looked at again.
void CController::HandlePluginActivated(const QUuid& id)
{
    if (id != m_ownId || !KSOFT_CHECK(m_pFrame))
        return;
    // Read once, before the frame is touched, so both decisions below rest on the same value.
    const int option = m_pFrame->GetProcessWizardOption();
    if (option == IControllerFrame::ProcessWizardNone) {
        m_currentStep = DialogProcessSelection;
        m_pFrame->SetProcessWizardOption(IControllerFrame::ProcessWizardNone);
        m_pFrame->ShowStep(DialogProcessSelection);
    } else {
        m_pFrame->ShowCancelButton();
    }
    if (option == IControllerFrame::ProcessWizardACS) {
        // SetDirectories is true when the set folder or the script folder changed. Activation with
        // unchanged folders therefore leaves the edited set as it is, while a changed folder
        // replaces it with a new one.
        if (SetDirectories())
            StartNewAssayControlSet();
    } else if (option == IControllerFrame::ProcessWizardAPS && !m_bSettingUpAps) {
        SetAPSDirectories();
    }
}

void CController::SetProcessOptionFromCall(const QString& method)
{
    int option = IControllerFrame::ProcessWizardNone;
    if (method == PluginCalls::kOpen)
        option = IControllerFrame::ProcessWizardACS;
    else if (method == PluginCalls::kOpenAPS)
        option = IControllerFrame::ProcessWizardAPS;
    SetFrameOption(option);
}

// Both kinds of call choose the work flow first; a parameter set call then goes on to
// HandleAPSEvenCall. For a control set the order is caller, folders, activation, file. An empty
// path asks for a new set.
void CController::HandleCall(const CCallEvent& call)
{
    const QString method = call.GetMethod();
    // A call of another method is not for the editor: it changes nothing.
    if (method != PluginCalls::kOpen && method != PluginCalls::kOpenAPS)
        return;
    // The option must be set before the plug-in is activated: HandlePluginActivated would
    // otherwise find none and put the process selection on screen.
    SetProcessOptionFromCall(method);
    if (method == PluginCalls::kOpenAPS) {
        if (KSOFT_CHECK(m_pFrame))
            m_pFrame->ClearSelection();
        HandleAPSEvenCall(call);
        return;
    }
    // Kept until ReturnToCaller activates this plug-in again and forgets it.
    m_callerId = call.GetSender();
    // Taking the folders before the activation matters: HandlePluginActivated then finds them
    // unchanged and does not start a new set over the one being opened.
    SetDirectories();
    if (m_pPluginManager)
        m_pPluginManager->ActivatePlugin(m_ownId);
    const QString path = call.GetArgument().toString();
    if (path.isEmpty()) {
        StartNewAssayControlSet();
        m_managers.acsManager.SetLoadedFileName(QString());
        return;
    }
    OpenAssayControlSet(path);
}

// This does not go back to the caller. OpenAssayControlSet does so itself, after its message where
// there is one.
void CController::EndRefusedOpen(bool assayParameterSet)
{
    // The managers hold a fresh, empty definition; no page of it is shown: the editor stands on
    // its process selection with no work flow until the user or a call starts one.
    if (assayParameterSet) {
        m_managers.apsDefinition.ReleaseAssayDefinition();
        m_managers.apsFiles.CreateNewAssayParameterSet();
    } else {
        m_managers.acsManager.GetBioScriptManager().UpdateIfModified();
        m_managers.acsManager.NewAssayControlSet();
    }
    m_bEditingExisting = false;
    GoToStep(DialogProcessSelection);
    SetFrameOption(IControllerFrame::ProcessWizardNone);
}

// A set has to pass three gates: it loads, its internal control combination is valid, and the user
// accepts editing it if a higher version exists. Failing one of them leaves a fresh set and
// returns to the caller.
void CController::OpenAssayControlSet(const QString& path)
{
    CMethodTrace trace(*this, "CController::OpenAssayControlSet");
    m_managers.acsManager.GetBioScriptManager().UpdateIfModified();
    CProcEvent event;
    if (!IsOpenableFile(path) || !m_managers.acsManager.LoadAssayControlSet(path, event)) {
        // The box says why, as it does for a parameter set.
        const QString problem = LoadProblemText(path, event);
        GetTracer().Error("Could not load Assay Control Set from file %s. The following problem occurred: %s",
                          CKTracer::Printable(path).constData(), CKTracer::Printable(problem).constData());
        // The refused set is replaced before the box opens, so the editor behind the box already
        // stands on the process selection. The caller is activated after the user has closed the
        // box.
        EndRefusedOpen(false);
        ShowWarning(tr("Assay Control Set not loaded"),
                    tr("Could not load Assay Control Set from file %1.\nThe following problem occurred: %2")
                        .arg(path, problem));
        ReturnToCaller();
        return;
    }
    CAssayControlSetEDT* pEdited = m_managers.acsManager.GetAssayControlSetEDT();
    if (!KSOFT_CHECK(pEdited)
        || !m_managers.acsManager.IsInternalControlCombinationValid(
            pEdited->GetAssayControlSet().GetInternalControl())) {
        GetTracer().Error("Assay Control Set not loaded.Combination of IC Name and IC ID is invalid.");
        EndRefusedOpen(false);
        ShowWarning(tr("Assay Control Set not loaded"), tr("Combination of IC Name and IC ID is invalid."));
        ReturnToCaller();
        return;
    }
    // Set once loading and the combination check have passed; EndRefusedOpen clears it again if
    // the user declines the outdated version.
    m_bEditingExisting = true;
    m_managers.acsManager.SetLoadedFileName(path);
    if (!KSOFT_CHECK(m_pFrame))
        return;
    m_pFrame->ShowStep(DialogACSQuick);
    m_currentStep = DialogACSQuick;
    m_pFrame->ResetStepMarkerButtonsForACSInQuickTour();
    if (!m_managers.acsManager.IsHigherVersionAvailable())
        return;
    GetTracer().Info("A higher version of this Assay Control Set is available.");
    if (Ask(tr("Higher version of Assay Control Set available"),
            tr("A higher version of this Assay Control Set is available. Continue editing this outdated version and "
               "save your changes as latest version?"),
            false)) {
        // The page was shown with the number from the file, so it is refreshed after the number is
        // raised.
        m_managers.acsManager.SetHighestACSVersionNumber();
        m_pFrame->Populate(IPage::PopulateRefresh);
        return;
    }
    EndRefusedOpen(false);
    m_managers.acsManager.SetLoadedFileName(QString());
    ReturnToCaller();
}
} // namespace AcsEditor
