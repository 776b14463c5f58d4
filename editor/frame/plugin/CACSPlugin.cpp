/*
 * Connects the process definition editor to the console. The constructor loads the two stored
 * options, and GetMainWindow hands out a page that holds only two functions, one that makes the
 * content and one that tells which events call for it. MakeMainWidget later builds the controller
 * and the main widget together. CanClose and Deactivate work on that pair and therefore have to
 * cope with its absence, while AcceptsEvent needs neither and answers from the event alone.
 */
#include "CACSPlugin.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginCalls.h"
#include "console/contract/PluginIds.h"
#include "console/lazypage/CLazyPage.h"
#include "editor/frame/CController.h"
#include "editor/frame/CMainWidget.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/frame/options/COptionsPage.h"
#include "editor/frame/options/EditorOptions.h"
#include "platform/klog/CMethodTrace.h"

namespace AcsEditor
{
CACSPlugin::CACSPlugin()
    : CPluginBase({QStringLiteral(":/ProcessWizard_active.png"), QStringLiteral(":/ProcessWizard_enabled.png"),
                   QStringLiteral(":/ProcessWizard_disabled.png"), QSize(30, 30)},
                  StoredOptions())
{
    CMethodTrace trace(*this, "CACSPlugin::CACSPlugin");
    ReadSettings();
}

CACSPlugin::~CACSPlugin() = default;

// Static because the constructor passes the result to the base class, before any member of this
// object exists.
std::vector<SStoredOption> CACSPlugin::StoredOptions()
{
    return {{EditorOptions::kGuidedTour, true},
            {EditorOptions::kDyesList, QStringList{QStringLiteral("Other")}, SStoredOption::TypeAsStored}};
}

const char* CACSPlugin::GetName() const
{
    return "Process Definition";
}

QUuid CACSPlugin::GetId() const
{
    return QUuid(PluginIds::kAcsEditor);
}

QString CACSPlugin::GetCaption() const
{
    return tr("Process Definition");
}

QString CACSPlugin::GetShortcut() const
{
    return QStringLiteral("Ctrl+A");
}

QString CACSPlugin::GetToolTip() const
{
    return tr("Process Definition");
}

QWidget* CACSPlugin::GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    CMethodTrace trace(*this, "CACSPlugin::GetMainWindow");
    // Repeated calls return the same page. Once the controller exists, a destroyed page is not
    // replaced: the QPointer is null by then and null is returned.
    if (!m_pPage && !m_pController) {
        // The controller and the main widget are made when the user first comes to the editor:
        // the editor announced as the current plug-in, or a call of one of its two opening methods.
        const QUuid ownId = GetId();
        // The first function runs long after this call has returned, so consoleOptions and manager
        // are kept as plain pointers and must still be valid when the user first comes to the
        // editor.
        m_pPage = new CLazyPage(
            [this, consoleOptions, manager](QWidget* pPage) { return MakeMainWidget(consoleOptions, manager, pPage); },
            [ownId](const QEvent& event) {
                return CLazyPage::IsActivationOf(event, ownId)
                       || CLazyPage::IsCallOf(event, {PluginCalls::kOpenAssayControlSet.method,
                                                      PluginCalls::kOpenAssayParameterSet.method});
            },
            parent);
    }
    return m_pPage;
}

QWidget* CACSPlugin::MakeMainWidget(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    CMethodTrace trace(*this, "CACSPlugin::MakeMainWidget");
    // A second controller is never made. The main widget returned here is null if it has been
    // destroyed in the meantime.
    if (m_pController)
        return m_pMainWidget;
    // The order matters: the widget's constructor takes the controller, so the controller comes
    // first and learns of its widget only through SetMainWidget.
    m_pController = new CController(consoleOptions, this, manager, ProcessControllerContext());
    m_pMainWidget = new CMainWidget(m_pController, parent);
    m_pController->SetMainWidget(m_pMainWidget);
    // The console's page stack owns the page: the controller never reaches a page that is gone.
    CController* pController = m_pController;
    QObject::connect(m_pMainWidget, &QObject::destroyed, pController,
                     [pController] { pController->SetFrame(nullptr); });
    return m_pMainWidget;
}

QWidget* CACSPlugin::GetOptionsPage(QWidget* parent)
{
    return new COptionsPage(this, parent);
}

// Takes a call only when method and file type belong to the same entry of PluginCalls. An opening
// method with the other entry's file type is refused, as is an argument that does not convert to a
// number.
bool CACSPlugin::AcceptsEvent(QEvent* probe) const
{
    if (!probe || probe->type() != kConsoleEventCall)
        return false;
    const auto* pCall = dynamic_cast<const CCallEvent*>(probe);
    if (!pCall)
        return false;
    bool isNumber = false;
    const int fileType = pCall->GetArgument().toInt(&isNumber);
    if (!isNumber)
        return false;
    const QString method = pCall->GetMethod();
    const auto takes = [&](const PluginCalls::SCall& call) {
        return method == QLatin1String(call.method) && fileType == call.fileType;
    };
    return takes(PluginCalls::kOpenAssayControlSet) || takes(PluginCalls::kOpenAssayParameterSet);
}

QString CACSPlugin::GetInfoText() const
{
    return tr("<html><b>Guided Tour</b><br>If you select \"Guided Tour\" a wizard will guide you through entering the "
              "required parameters for definition of process files.<br><br><b>Quick Mode</b><br>If you select "
              "\"Quick Mode\" required parameter information is entered in a single dialog box. This mode is "
              "recommended for advanced users.<br><br><b>Dyes</b><br>It is only necessary to configure dyes if you "
              "have a Ondrivo AS installed.<br><br>Configure dyes in the \"ABI Dyes\" tab if you are using an ABI "
              "cycler. For all other cyclers (e.g. Cyclix Q, LightCycler), dyes should be configured in the "
              "\"Dyes\" tab.</html>");
}

// True when nothing would be lost by leaving: the editor was never opened, its widget is gone, or
// the process selection is still showing. Otherwise the kind of process being edited decides which
// changes count.
bool CACSPlugin::CanClose()
{
    if (!m_pController || !m_pMainWidget || m_pController->GetCurrentStep() == DialogProcessSelection)
        return true;
    switch (m_pMainWidget->GetProcessWizardOption()) {
    case IControllerFrame::ProcessWizardACS: {
        return !m_pController->IsEditedAssayControlSetModified();
    }
    case IControllerFrame::ProcessWizardAPS: {
        const bool hasChanges = m_pController->HasAssayParameterSetChanges();
        // A new parameter set in the guided tour is judged by its changes alone. In quick mode, or
        // when an existing set is edited, a package selected in the quick dialog also keeps the
        // editor open.
        if (m_pController->IsGuidedTour() && !m_pController->IsEditingExisting())
            return !hasChanges;
        return !hasChanges && !m_pMainWidget->HasQuickPackageSelection();
    }
    // Past the selection step with neither kind of process chosen, leaving is refused.
    default: return false;
    }
}

void CACSPlugin::Deactivate()
{
    if (m_pMainWidget)
        m_pMainWidget->ResetProcessWizardOption();
}
} // namespace AcsEditor

#include "moc_CACSPlugin.cpp"
