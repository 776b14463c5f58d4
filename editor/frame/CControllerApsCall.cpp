// The controller's opening of a parameter set file handed over by another plug-in's call ("OpenAPS"):
// what it traces is the parameter set's.
#include "CController.h"
#include "CControllerContext.h"
#include "IControllerFrame.h"
#include "editor/contract/IPage.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPluginManager.h"
#include "core/procevent/CProcEvent.h"
#include "editor/managers/apsedit/IApsChanges.h"
#include "editor/managers/apsedit/IApsFileActions.h"
#include "platform/klog/KFileTrace.h"
#include "platform/klog/KSoftCheck.h"

// Takes a call from another plug-in and opens the parameter set it names for editing in the quick
// mode. The handler checks the folders, brings the editor to the front, loads the file, shows the
// package step and then reports in turn an invalid set, corrected counts and an outdated version.
// An empty path starts a new set instead. A refused folder check, a failed load and a declined
// outdated version each end the work flow and return to the caller.
KLOG_FILE_CATEGORY("ProcessDefinition.APS")

namespace AcsEditor
{
void CController::HandleAPSEvenCall(const CCallEvent& call)
{
    CMethodTrace trace(*this, "CController::HandleAPSEvenCall");
    // Stored before the folder check, since ReturnToCaller needs it on the refusal paths below.
    m_callerId = call.GetSender();
    if (!SetAPSDirectories(true)) {
        SetFrameOption(IControllerFrame::ProcessWizardNone);
        // Every refusal ends with the caller in front, once.
        if (!m_callerId.isNull())
            ReturnToCaller();
        return;
    }
    if (m_pPluginManager)
        m_pPluginManager->ActivatePlugin(m_ownId);
    const QString path = call.GetArgument().toString();
    if (path.isEmpty()) {
        StartNewAssayParameterSet();
        return;
    }
    IApsFileActions& aps = m_managers.apsFiles;
    CProcEvent event;
    // The file test comes first, so a path that is no regular file is never handed to the loader;
    // the event then stays as constructed and LoadProblemText words it as an unopened file.
    if (!IsOpenableFile(path) || !aps.LoadAssayParameterSet(path, event)) {
        EndRefusedOpen(true);
        const QString problem = LoadProblemText(path, event);
        // Traced when it happens, not once the user closes the box; one line with the reason.
        KLOG_FILE_TRACER().Error("Could not load Assay Parameter Set from file %s. The following problem occurred: %s",
                                 CKTracer::Printable(path).constData(), CKTracer::Printable(problem).constData());
        // Both texts go through one arg call, which fills %1 and %2 in a single pass; chained
        // calls would take a %2 inside the path for a place marker.
        ShowWarning(tr("Assay Parameter Set not loaded"),
                    tr("Could not load Assay Parameter Set from file %1.\nThe following problem occurred: %2")
                        .arg(path, problem));
        ReturnToCaller();
        return;
    }
    // Set before the frame is called, so that IsEditingExisting already answers true for whatever
    // the frame asks while it shows the step.
    m_bEditingExisting = true;
    aps.SetFileNameFromPath(path);
    if (!KSOFT_CHECK(m_pFrame))
        return;
    m_pFrame->ClearQuickPackageSelection();
    m_pFrame->ShowCancelButton();
    m_pFrame->ShowStep(DialogAPSEditProcessAssaySetup2);
    m_currentStep = DialogAPSEditProcessAssaySetup2;
    m_pFrame->ResetStepMarkerButtonsForAPSInQuickTour();
    m_pFrame->AdjustQuantificationStandardTabsQuickTour();
    QString reason;
    if (!aps.IsAssayParameterSetValid(reason)) {
        // Keeps the part after the last slash: sets/a/b.xml gives b.xml, and a path without a
        // slash is kept whole.
        const QString fileName = path.section(QLatin1Char('/'), -1);
        KLOG_FILE_TRACER().Warn("Invalid Assay Parameter Set in file '%s' %s",
                                CKTracer::Printable(fileName).constData(), CKTracer::Printable(reason).constData());
        ShowWarning(tr("Assay Parameter Set Invalid"),
                    tr("Invalid Assay Parameter Set in file '%1' \n%2").arg(fileName, reason));
        aps.SetFileNameFromPath(QString());
    }
    // A set written with counts that a save refuses opens with them put right, and says so: each
    // count, the value the file gave and the one it has now.
    if (const QStringList corrections = CProcEventListToStringList(aps.GetLoadCorrections(), 1);
        !corrections.isEmpty()) {
        const QString fileName = path.section(QLatin1Char('/'), -1);
        KLOG_FILE_TRACER().Warn("Assay Parameter Set in file '%s' opened with counts put right: %s",
                                CKTracer::Printable(fileName).constData(),
                                CKTracer::Printable(corrections.join(QLatin1Char(' '))).constData());
        ShowWarning(tr("Assay Parameter Set put right"),
                    tr("The Assay Parameter Set in file '%1' gives counts that a save refuses. They were put "
                       "right:\n\n%2\n\nSave the set to keep the change.")
                        .arg(fileName, corrections.join(QLatin1Char('\n'))));
    }
    if (!m_managers.apsChanges.IsOutdatedVersion())
        return;
    KLOG_FILE_TRACER().Info("A higher version of this Assay Parameter Set is available. ");
    if (Ask(tr("Higher version of Assay Parameter Set Available"),
            tr("A higher version of this Assay Parameter Set is available. Continue editing this outdated version and "
               "save your changes as latest version?"),
            false)) {
        m_managers.apsChanges.SetNextVersion();
        aps.SetFileNameFromPath(path);
        m_pFrame->HigherVersionFileEdited();
        // The step was shown before the version changed, so the page is refreshed to read the
        // values again.
        m_pFrame->Populate(IPage::PopulateRefresh);
        return;
    }
    // Declining drops the loaded set and leaves the work flow, as a failed load does, but without
    // a further box.
    EndRefusedOpen(true);
    aps.SetFileNameFromPath(QString());
    ReturnToCaller();
}
} // namespace AcsEditor
