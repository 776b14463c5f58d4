#pragma once

#include "console/contract/CPluginBase.h"
#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>

class CLazyPage;

namespace AcsEditor
{
class CController;
class CMainWidget;

// The process definition editor plug-in "Process Definition": its two options ("GuidedTour" and
// "DyesList", editor/frame/options/EditorOptions.h) in memory and in its settings group, the page
// made by the first GetMainWindow (an empty CLazyPage) with the controller and the main widget made
// in it when the user first comes to the editor (the page shown, the editor announced, or a call to
// open a file in it), whether the editor may be left, and the call
// events it takes (PluginCalls::kOpenAssayControlSet and kOpenAssayParameterSet,
// console/contract/PluginCalls.h). Its version is the build's.
class CACSPlugin : public QObject, public CPluginBase<>, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CACSPlugin();
    ~CACSPlugin() override;

    // IPlugin
    const char* GetName() const override;
    QUuid GetId() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    // A new options page (mode and dye lists) on every call, owned by the parent.
    QWidget* GetOptionsPage(QWidget* parent) override;
    bool AcceptsEvent(QEvent* probe) const override;
    QString GetInfoText() const override;
    bool CanClose() override;
    void Deactivate() override;

    const char* GetTracerCategory() const override { return "ProcessDefinition.ACS"; }

    // The options kept in the settings group, with their defaults: "GuidedTour" true, and
    // "DyesList" a list holding "Other" (read as stored: the options page writes a text).
    static std::vector<SStoredOption> StoredOptions();

private:
    // The controller and the main widget in the page, made once.
    QWidget* MakeMainWidget(IOption* consoleOptions, IPluginManager* manager, QWidget* parent);

    QPointer<CLazyPage> m_pPage;          // owned by the console's page stack
    CController* m_pController = nullptr; // made once, lives to the end of the process
    QPointer<CMainWidget> m_pMainWidget;  // owned by the page
};
} // namespace AcsEditor
