// The controller's life: construction, directories, dyes, the start of a new definition, saving,
// finishing, cancelling and the return to the caller.
#include "CAcsStepQueries.h"
#include "CApsStepQueries.h"
#include "CController.h"
#include "CControllerContext.h"
#include "CSessionWaitNote.h"
#include "IControllerFrame.h"
#include "editor/contract/IPage.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginIds.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"
#include "editor/frame/options/EditorOptions.h"
#include "editor/managers/apsedit/ApsReportFolder.h"
#include "editor/managers/apsedit/IApsChanges.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsDyes.h"
#include "editor/managers/apsedit/IApsFileActions.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/managers/report/ReportCodes.h"
#include "editor/managers/session/CSessionRights.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/dyes/CDyeList.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"
#include "services/dispatcher/CEventDispatcher.h"
#include "services/registry/CComponentService.h"
#include "services/resourcesmonitor/CResourcesMonitor.h"
#include "services/sysconfig/CSystemConfigurationManager.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTextStream>
#include <QUuid>

#include <list>

namespace AcsEditor
{

namespace
{

// A folder as the user reads it: native separators, no trailing one.
QString NativeFolder(const QString& folder)
{
    // cleanPath drops the trailing separator and resolves dots; on Windows "D:/Data/Labware/AS/"
    // becomes "D:\Data\Labware\AS".
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// The events' texts, one a line.
QString JoinedEvents(const std::list<CProcEvent>& events, int form)
{
    return CProcEventListToStringList(events, form).join(QLatin1Char('\n'));
}

// A message followed by the reason a manager gave, when it gave one.
QString WithReason(const QString& message, const QString& reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}
} // namespace

// The step queries are built from the managers and handed to the other constructor; the body then
// wires the console side. Its order matters: the plug-in manager and own id are needed by
// SetDirectories, and the wait note by UpdateSessionRights.
CController::CController(IOption* pConsoleOptions, IPlugin* pPlugin, IPluginManager* pPluginManager,
                         const CControllerContext& managers)
    : CController(pPlugin,
                  std::make_unique<CApsStepQueries>(managers.apsDocument, managers.apsDefinition, managers.apsFlags),
                  std::make_unique<CAcsStepQueries>(&managers.acsManager), managers)
{
    CMethodTrace trace(*this, "CController::CController");
    // Without a plug-in manager the file transfer options read as empty, so this has to be set
    // before SetDirectories asks for them.
    m_pPluginManager = pPluginManager;
    m_pConsoleOptions = pConsoleOptions;
    m_ownId = pPlugin ? pPlugin->GetId() : QUuid();
    CComponentService::GetInstance();
    CEventDispatcher::Instance();
    CResourcesMonitor::CreateInstance();
    CSystemConfigurationManager::CreateInstance();
    m_bEditingExisting = false;
    SetDirectories();
    // The parent is asked for through a function because the frame arrives later, with
    // SetMainWidget. Until then DialogParent falls back to the console's window.
    m_pSessionWait = std::make_unique<CSessionWaitNote>([this] { return DialogParent(); });
    UpdateSessionRights();
    m_bCachedGuidedTour = ReadGuidedTourFromManager();
    PopulateDyeList();
}

void CController::UpdateSessionRights()
{
    CMethodTrace trace(*this, "CController::UpdateSessionRights");
    // Both managers take the answers of one question: an instrument that does not answer is waited
    // for once.
    const CSessionRights::CRound round(m_pSessionWait.get());
    // The control set manager takes the options as a pointer, null included. The parameter set
    // side takes a reference and is therefore skipped when there are none.
    m_managers.acsManager.UpdateSessionInfo(m_pConsoleOptions);
    if (m_pConsoleOptions)
        m_managers.apsFiles.SetSession(*m_pConsoleOptions);
}

// The frame's own parent is preferred. Before there is a frame, the options object is tried as a
// widget, since its interface does not promise one; null means a dialog without a parent.
QWidget* CController::DialogParent() const
{
    if (m_pFrame)
        return m_pFrame->GetDialogParent();
    // The console's options are its main window.
    auto* pConsole = dynamic_cast<QWidget*>(m_pConsoleOptions);
    return pConsole ? pConsole->window() : nullptr;
}

// The frame is stored before the step change, and stays a plain pointer that the other methods
// test before use.
void CController::SetMainWidget(IControllerFrame* pFrame)
{
    CMethodTrace trace(*this, "CController::SetMainWidget");
    m_pFrame = pFrame;
    GoToStep(DialogProcessSelection);
}

QString CController::GetAssayParameterSetName() const
{
    return m_managers.apsDocument.GetAssayParameterSetName();
}

// No edited set counts as unmodified here. HasUnsavedWork tests for the missing set itself and
// gives the opposite answer.
bool CController::IsEditedAssayControlSetModified() const
{
    const CAssayControlSetEDT* pEdited = m_managers.acsManager.GetAssayControlSetEDT();
    return pEdited && pEdited->HasUnsavedChanges();
}

bool CController::HasAssayParameterSetChanges() const
{
    return m_managers.apsChanges.HasUnsavedChanges();
}

// Without a frame the answer is none, which the Finish, Save and Cancel buttons treat as the
// control set work flow because they test for the parameter set option alone.
int CController::GetProcessWizardOption() const
{
    return m_pFrame ? m_pFrame->GetProcessWizardOption() : int(IControllerFrame::ProcessWizardNone);
}

void CController::SetFrameOption(int option)
{
    if (KSOFT_CHECK(m_pFrame))
        m_pFrame->SetProcessWizardOption(option);
}

// A missing plug-in manager and an option without a value both end as an empty string, so callers
// cannot tell them apart.
QString CController::GetFileTransferOption(const char* name) const
{
    if (!m_pPluginManager)
        return QString();
    return m_pPluginManager->GetPluginOption(QUuid(PluginIds::kFileTransfer), QLatin1String(name)).toString();
}

// The tour is on unless the option says otherwise: an option that was never set gives true, a
// stored false gives false. Without a plug-in manager the answer comes from IsGuidedTour.
bool CController::ReadGuidedTourFromManager() const
{
    if (!m_pPluginManager)
        return IsGuidedTour();
    const QVariant value = m_pPluginManager->GetPluginOption(m_ownId, QLatin1String(EditorOptions::kGuidedTour));
    return !value.isValid() || value.toBool();
}

void CController::ShowWarning(const QString& title, const QString& text)
{
    CZELMessageBox::warning(m_pFrame ? m_pFrame->GetDialogParent() : nullptr, title, text, QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void CController::ShowCritical(const QString& title, const QString& text)
{
    CZELMessageBox::critical(m_pFrame ? m_pFrame->GetDialogParent() : nullptr, title, text, QMessageBox::Ok,
                             QMessageBox::NoButton);
}

// Closing the box in a way that does not yield Yes counts as a refusal. With defaultNo the No
// button is preselected, as the cancel questions want; without it the box chooses its own default.
bool CController::Ask(const QString& title, const QString& text, bool defaultNo)
{
    return CZELMessageBox::question(m_pFrame ? m_pFrame->GetDialogParent() : nullptr, title, text,
                                    QMessageBox::Yes | QMessageBox::No,
                                    defaultNo ? QMessageBox::No : QMessageBox::NoButton)
           == QMessageBox::Yes;
}

// Hands the current folders to the log and the control set manager. The result tells whether sets
// or scripts now come from another folder; a new log folder does not count.
bool CController::SetDirectories()
{
    CMethodTrace trace(*this, "CController::SetDirectories");
    m_managers.log.SetLogDirectory(GetFileTransferOption(FileTransferOptions::LOG));
    const bool setsChanged = m_managers.acsManager.SetAssayControlSetDirectory(
        GetFileTransferOption(FileTransferOptions::ASSAYSET));
    // Both results are stored before they are combined. Calling the setters inside the || would
    // skip the script folder whenever the set folder had changed.
    const bool protocolsChanged = m_managers.acsManager.SetScriptDirectory(
        GetFileTransferOption(FileTransferOptions::SCRIPT));
    m_bCachedGuidedTour = ReadGuidedTourFromManager();
    return setsChanged || protocolsChanged;
}

// Prepares what the parameter set work flow needs, in order of dependence: labware, assay
// definitions, normalization, the sets, support files and the output rack formats. Problems in
// assay definitions are shown and the work goes on; a failure in another checked step returns
// false, on which StartAPSProcess gives the work flow up.
bool CController::SetAPSDirectories(bool readListsAgain)
{
    CMethodTrace trace(*this, "CController::SetAPSDirectories");
    // The message boxes below can let an activation event in while this method still runs.
    // HandlePluginActivated sees the flag and does not enter again; the rollback restores it on
    // every return.
    const QScopedValueRollback<bool> settingUp(m_bSettingUpAps, true);
    SetDirectories();
    m_managers.log.SetLogDirectory(GetFileTransferOption(FileTransferOptions::LOG));
    const QString definitionDir = GetFileTransferOption(FileTransferOptions::ASSAYDEFINITION_AS);
    const QString apsDir = GetFileTransferOption(FileTransferOptions::ASSAYPARAMETERSET_AS);
    const QString installDir =
        m_pConsoleOptions ? QDir(m_pConsoleOptions->GetOption(QStringLiteral("InstallDir")).toString()).absolutePath()
                          : QString();
    const QString schemaDir = installDir + QStringLiteral("/data/schema/AS");
    const QString supportDir = installDir + QStringLiteral("/data/AssayParameterSupport/");
    QString reportDir;
    QString labwareDir;
    QString reagentDir;
    // The sibling folders hang on the parent of the set folder: "D:/Data/Sets" gives
    // "D:/Data/Labware/AS/" and "D:/Data/ReagentDefinitions/". With no set folder configured the
    // three paths stay empty instead of pointing to the working directory's parent.
    if (!apsDir.isEmpty()) {
        const QString parent = QFileInfo(apsDir).absoluteDir().absolutePath();
        reportDir = parent + QLatin1Char('/') + QLatin1String(kApsReportFolderName) + QLatin1Char('/');
        labwareDir = parent + QStringLiteral("/Labware/AS/");
        reagentDir = parent + QStringLiteral("/ReagentDefinitions/");
    }

    IApsFileActions& aps = m_managers.apsFiles;
    if (!aps.InitLabwareCatalog(labwareDir, reagentDir)) {
        // The folder as the user finds it: no trailing separator before the sentence's end.
        const QString labwareFolder = labwareDir.isEmpty() ? labwareDir : NativeFolder(labwareDir);
        // One text serves twice: the trace writes it in English, the box shows its translation.
        // The macro marks it for the translation tools without translating it here.
        static const char kNoLabware[] = QT_TR_NOOP(
            "No labware files could be read from labware directory %1. APS work flow of process definition editor "
            "cannot be used without labware. Please download the labware from the Ondrivo system and revisit the "
            "process definition editor.");
        GetTracer().Error("%s", CKTracer::Printable(QString::fromLatin1(kNoLabware).arg(labwareFolder)).constData());
        ShowCritical(tr("Error while updating files"), tr(kNoLabware).arg(labwareFolder));
        ReturnToCaller();
        return false;
    }
    // The model of assay definitions plugs itself into the editing manager when it is made.
    CAssayDefinitionManagerEDT* pDefinitionModel = &m_managers.definitionModel();
    std::list<CProcEvent> events;
    // False without events means that the folder was left unread because nothing changed. The
    // forced reload below relies on this, and does not run after a read or when problems were
    // reported.
    const bool definitionsRead = aps.InitAssayDefinitionManager(supportDir, schemaDir, definitionDir, events);
    // An unchanged folder is not read by itself: a schema or definition put back takes effect here.
    if (readListsAgain && !definitionsRead && events.empty() && !definitionDir.trimmed().isEmpty())
        pDefinitionModel->ReloadAssayDefinitions(events);
    // The user is warned once per cause: at each start of the work flow, and when the folder
    // is read again for the plug-in's activation only when it shows other problems.
    const QString problems = JoinedEvents(events, 1);
    if (!events.empty()) {
        GetTracer().Warn("While updating the Assay Definitions, the following problems were detected: %s\n",
                         CKTracer::Printable(JoinedEvents(events, 0)).constData());
        // Compared before the stored text is overwritten. If an activation finds the same problems
        // as last time, they go to the trace without a box; a start of the work flow shows them
        // again regardless.
        const bool known = problems == m_definitionProblems;
        m_definitionProblems = problems;
        if (readListsAgain || !known)
            ShowWarning(
                tr("Warnings while updating files"),
                tr("While updating the Assay Definitions, the following problems were detected: %1\n").arg(problems));
    } else if (readListsAgain || definitionsRead) {
        // The remembered problems are dropped after a clean read. A folder that was not read keeps
        // them, so the same problems are still recognised next time.
        m_definitionProblems.clear();
    }
    // The normalization definitions before the set folder: a set that normalizes is checked
    // against its definition when the folder is read.
    const QString normalizationDir = GetFileTransferOption(FileTransferOptions::NORMALIZATIONDEFINITION_AS);
    {
        CNormalizationDefinitionManager& normalization = m_managers.normalizations;
        // The schema folder comes before the definition folder, and each is set only when it
        // differs, so a repeated activation does not set them again.
        if (normalization.GetSchemaDirectory() != schemaDir) {
            // The list still holds the problems of the assay definitions, which would otherwise
            // appear in this error's text.
            events.clear();
            if (!normalization.SetSchemaDirectory(schemaDir, events)) {
                GetTracer().Error("Error while setting normalization definition schema directory path.The following "
                                  "errors occurred: %s\n",
                                  CKTracer::Printable(JoinedEvents(events, 0)).constData());
                ShowCritical(tr("Error while setting normalization definition schema directory path"),
                             tr("The following errors occurred: %1\n").arg(JoinedEvents(events, 1)));
                return false;
            }
            normalization.Init();
        }
        if (normalization.GetDirectory() != normalizationDir) {
            events.clear();
            if (!normalization.SetDirectory(normalizationDir, events)) {
                ShowCritical(tr("Error while setting normalization definition directory path"),
                             tr("The following errors occurred: %1\n").arg(JoinedEvents(events, 1)));
                return false;
            }
        }
    }
    events.clear();
    // This failure stays in the editor and does not return to the caller. When StartAPSProcess
    // made the call, it resets the work flow option on the false result.
    if (!aps.SetAssayParameterSetDir(apsDir, events)) {
        GetTracer().Error("Updating Assay Parameter Sets failed. The following errors occurred: %s\n",
                          CKTracer::Printable(JoinedEvents(events, 0)).constData());
        ShowCritical(tr("Error while updating files"),
                     tr("Updating Assay Parameter Sets failed. The following errors occurred: %1\n")
                         .arg(JoinedEvents(events, 1)));
        return false;
    }
    // Read again at the start of a work flow. Otherwise the lists loaded earlier stay in use, and
    // the check that follows is made against them.
    if (readListsAgain)
        aps.LoadAssayParameterSupportFiles();
    if (!aps.IsOutputRackFormatListLoaded()) {
        const QString listFile = QDir::toNativeSeparators(
            QDir(supportDir).filePath(QLatin1String(COutPutRackFormatList::FILE_NAME)));
        GetTracer().Error("Could not load OutPutRackFormatList from file %s",
                          CKTracer::Printable(listFile).constData());
        ShowWarning(tr("OutPutRackFormatList not loaded"),
                    tr("Could not load OutPutRackFormatList from file %1").arg(listFile));
        ReturnToCaller();
        return false;
    }
    aps.SetReportDirectory(reportDir);
    // The categories are taken from the model after its definitions have been read, so they match
    // the current folder.
    m_managers.apsDefinition.SetAssayDefinitionCategories(pDefinitionModel->GetAssayDefinitionCategoryList());

    PopulateDyeList();
    return true;
}

// Rebuilds the dye list from the text kept in the plug-in's option. The manager receives a list in
// every case: with no plug-in, no text or no usable loader it is an empty one, which replaces the
// dyes set before.
void CController::PopulateDyeList()
{
    CMethodTrace trace(*this, "CController::PopulateDyeList");
    CDyeList dyes;
    QString text = m_pPlugin
                       ? EditorOptions::DyesListText(m_pPlugin->GetOption(QLatin1String(EditorOptions::kDyesList)))
                       : QString();
    CLoaderPlugIn loader;
    if (!text.isEmpty() && loader.Load() && loader.CreateLoader(false)) {
        // The stream reads straight from the string, which is why the text is not const and has to
        // live until loading is done.
        QTextStream stream(&text, QIODevice::ReadOnly);
        stream.setEncoding(QStringConverter::Utf8);
        // A text that cannot be read gives the dyes read so far.
        loader.Load(&stream, EditorOptions::kDyesListRoot, &dyes);
    }
    m_managers.apsDyes.SetDyeList(dyes);
}

// Replaces the edited set without asking about unsaved work; CancelButton puts that question
// before it gets here. The manager gets its new set before the frame is checked, so the data is
// fresh even when no page can be shown.
void CController::StartNewAssayControlSet()
{
    CMethodTrace trace(*this, "CController::StartNewAssayControlSet");
    m_managers.acsManager.GetBioScriptManager().UpdateIfModified();
    m_managers.acsManager.NewAssayControlSet();
    m_bEditingExisting = false;
    if (!KSOFT_CHECK(m_pFrame))
        return;
    m_pFrame->ShowCancelButton();
    // The guided tour begins at the package page, while quick editing goes straight to its single
    // overview page.
    if (IsGuidedTour()) {
        GoToStep(DialogApplicationPackage);
    } else {
        m_pFrame->ShowStep(DialogACSQuick);
        // ShowStep is called on the frame directly here, so the controller records the current
        // step itself.
        m_currentStep = DialogACSQuick;
    }
    m_pFrame->InitStepMarker();
}

// The parameter set counterpart of StartNewAssayControlSet, which likewise asks nothing. The old
// assay definition is released before the new set is made, so the set does not start out with the
// previous one's definition.
void CController::StartNewAssayParameterSet()
{
    CMethodTrace trace(*this, "CController::StartNewAssayParameterSet");
    m_managers.apsDefinition.ReleaseAssayDefinition();
    m_managers.apsFiles.CreateNewAssayParameterSet();
    m_bEditingExisting = false;
    if (!KSOFT_CHECK(m_pFrame))
        return;
    m_pFrame->ShowCancelButton();
    if (IsGuidedTour()) {
        GoToStep(DialogApplicationPackage);
    } else {
        m_currentStep = DialogAPSEditProcessAssaySetup2;
        // A package chosen on the quick page for the previous set must not stay selected for the
        // new one.
        m_pFrame->ClearQuickPackageSelection();
        m_pFrame->ShowStep(DialogAPSEditProcessAssaySetup2);
    }
    m_pFrame->InitStepMarker();
}

// Whether a folder changed does not matter here, since a new set is started either way.
void CController::StartACSProcess()
{
    CMethodTrace trace(*this, "CController::StartACSProcess");
    SetFrameOption(IControllerFrame::ProcessWizardACS);
    SetDirectories();
    StartNewAssayControlSet();
}

// The option is set before the folders are read, so an activation during the messages finds a
// chosen work flow and does not show the process selection. If preparation fails, the option goes
// back to none and the current parameter set is not replaced.
void CController::StartAPSProcess()
{
    CMethodTrace trace(*this, "CController::StartAPSProcess");
    if (KSOFT_CHECK(m_pFrame))
        m_pFrame->ClearSelection();
    SetFrameOption(IControllerFrame::ProcessWizardAPS);
    if (SetAPSDirectories(true) && m_managers.apsFiles.IsOutputRackFormatListLoaded())
        StartNewAssayParameterSet();
    else
        SetFrameOption(IControllerFrame::ProcessWizardNone);
}

void CController::HandleProcessSelection()
{
    CMethodTrace trace(*this, "CController::HandleProcessSelection");
    if (!KSOFT_CHECK(m_pFrame))
        return;
    // The selection page starts the work flows itself: the frame's choice here is none.
    switch (m_pFrame->ShowCancelButtonAndGetProcessChoice()) {
    case IControllerFrame::ProcessWizardACS: StartACSProcess(); break;
    case IControllerFrame::ProcessWizardAPS: StartAPSProcess(); break;
    default: break;
    }
}

// Ends a work flow in one of two ways. Without a waiting caller the editor shows its process
// selection; otherwise the caller is activated and forgotten. A second call in a row therefore
// takes the first way, and work started afterwards by the user ends inside the editor.
void CController::ReturnToCaller()
{
    CMethodTrace trace(*this, "CController::ReturnToCaller");
    if (m_callerId.isNull()) {
        GoToStep(DialogProcessSelection);
        SetFrameOption(IControllerFrame::ProcessWizardNone);
        return;
    }
    if (m_pPluginManager)
        m_pPluginManager->ActivatePlugin(m_callerId);
    m_callerId = QUuid();
}

// A failed save is reported to the user here, so callers need just the result. The set stays in
// the manager and can be saved again.
bool CController::SaveAssayControlSet()
{
    CMethodTrace trace(*this, "CController::SaveAssayControlSet");
    {
        // A maker-standard set asks for the session's right while it is saved.
        const CSessionRights::CRound round(m_pSessionWait.get());
        // The surrounding block ends the session round before the warning below opens.
        if (m_managers.acsManager.SaveAssayControlSet(false))
            return true;
    }
    const QString path = m_managers.acsManager.GetFilePath();
    // The cause may be empty: the trace then says "no cause given", and the box shows its first
    // sentence alone.
    const QString cause = m_managers.acsManager.GetSaveFailureText();
    // The trace names the cause as the box does (a full disk, a folder that cannot be written).
    GetTracer().Warn("Could not save Assay Control Set to file %s: %s", CKTracer::Printable(path).constData(),
                     CKTracer::Printable(cause.isEmpty() ? QStringLiteral("no cause given") : cause).constData());
    ShowWarning(tr("Assay Control Set not saved"),
                WithReason(tr("Could not save Assay Control Set to file %1").arg(path), cause));
    return false;
}

// The set is validated first, and an invalid one never reaches the file. After a successful save
// the PDF summary is written; trouble showing it does not turn the save into a failure.
bool CController::SaveAssayParameterSet()
{
    CMethodTrace trace(*this, "CController::SaveAssayParameterSet");
    IApsFileActions& aps = m_managers.apsFiles;
    QString reason;
    if (!aps.IsAssayParameterSetValid(reason)) {
        const QString name = GetAssayParameterSetName();
        GetTracer().Error("Assay Parameter Set %s is Invalid and will not be saved. \n\nReason: %s ",
                          CKTracer::Printable(name).constData(), CKTracer::Printable(reason).constData());
        ShowWarning(tr("Assay Parameter Set Invalid"),
                    tr("Assay Parameter Set %1 is Invalid and will not be saved. \n\nReason: %2 ").arg(name, reason));
        return false;
    }
    if (aps.SaveAssayParameterSet(false)) {
        QString notShown;
        // The call fills in the path of a report that could not be displayed; an empty string
        // means there is nothing to tell the user.
        aps.WritePdfReport(&notShown);
        // Without an application for PDF files the user learns where the summary is.
        if (!notShown.isEmpty())
            ShowProcEventMessage(m_pFrame ? m_pFrame->GetDialogParent() : nullptr,
                                 CProcEvent(ReportCodes::ReportNotShown, WARNING, QDir::toNativeSeparators(notShown)),
                                 QString());
        return true;
    }
    const QString fileName = m_managers.apsDocument.GetFileName();
    const QString cause = aps.GetSaveFailureText();
    // The trace names the cause as the box does (a full disk, a folder that cannot be written).
    GetTracer().Error("Could not save Assay Parameter Set to file %s: %s", CKTracer::Printable(fileName).constData(),
                      CKTracer::Printable(cause.isEmpty() ? QStringLiteral("no cause given") : cause).constData());
    ShowWarning(tr("Assay Parameter Set not saved"),
                WithReason(tr("Could not save Assay Parameter Set to file %1").arg(fileName), cause));
    return false;
}

// Starting a new definition is what discards the edited one; the page it shows is left again at
// once.
void CController::EndWorkFlow(bool assayParameterSet)
{
    if (assayParameterSet)
        StartNewAssayParameterSet();
    else
        StartNewAssayControlSet();
    // Needed when a caller is waiting: ReturnToCaller then just activates that plug-in, and
    // without this step the editor would be left on the first page of the new set.
    GoToStep(DialogProcessSelection);
    ReturnToCaller();
}

// The work flow ends only after a successful save. After a failure the page and the set stay, so
// the user can correct the cause and press the button again.
void CController::FinishButton()
{
    CMethodTrace trace(*this, "CController::FinishButton");
    // Read before saving and passed on, so the save and the end of the work flow concern the same
    // kind of set.
    const bool aps = GetProcessWizardOption() == IControllerFrame::ProcessWizardAPS;
    if (aps ? SaveAssayParameterSet() : SaveAssayControlSet())
        EndWorkFlow(aps);
}

// Unlike FinishButton this keeps the set open. The result is not needed, since the save methods
// report failures themselves, and the page is filled again either way.
void CController::SaveButton()
{
    CMethodTrace trace(*this, "CController::SaveButton");
    if (GetProcessWizardOption() == IControllerFrame::ProcessWizardAPS)
        SaveAssayParameterSet();
    else
        SaveAssayControlSet();
    if (KSOFT_CHECK(m_pFrame))
        m_pFrame->Populate(IPage::PopulateShow);
}

// Parameter sets are handed to CancelAPSSession, which follows the same pattern. A refusal leaves
// everything as it is; agreement, or having nothing unsaved, ends the work flow.
void CController::CancelButton()
{
    CMethodTrace trace(*this, "CController::CancelButton");
    if (GetProcessWizardOption() == IControllerFrame::ProcessWizardAPS) {
        CancelAPSSession();
        return;
    }
    // After a save nothing is left to remove: the question is asked only for a set with unsaved work.
    if (HasUnsavedWork(false)
        && !Ask(tr("Cancel Button"),
                tr("Cancel Button pressed. All inputs and changes to the current ACS will be removed. Do you want to "
                   "continue?"),
                true))
        return;
    EndWorkFlow(false);
}

// A new set counts as unsaved work even if nothing was typed into it, while one opened and left
// unchanged does not. So cancelling right after a start asks, and cancelling right after opening a
// file does not.
bool CController::HasUnsavedWork(bool assayParameterSet) const
{
    // One rule for both kinds of set: a set never saved, or one that differs from what it was
    // when it was opened or last saved in anything a save writes.
    if (assayParameterSet)
        return !m_managers.apsDocument.GetEditedAssayParameterSet()->IsStored() || HasAssayParameterSetChanges();
    // A missing control set counts as unsaved, which leads to the question instead of a silent
    // end.
    const CAssayControlSetEDT* pSet = m_managers.acsManager.GetAssayControlSetEDT();
    return !pSet || !pSet->IsLoaded() || IsEditedAssayControlSetModified();
}

// No is preselected in the question, so confirming the box by habit keeps the parameter set.
void CController::CancelAPSSession()
{
    CMethodTrace trace(*this, "CController::CancelAPSSession");
    if (HasUnsavedWork(true)
        && !Ask(tr("Cancel Button"),
                tr("Cancel Button pressed. All inputs and changes to the current APS will be removed. Do you want to "
                   "continue?"),
                true))
        return;
    EndWorkFlow(true);
}
} // namespace AcsEditor
