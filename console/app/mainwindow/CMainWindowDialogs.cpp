// The main window's dialogs: options, about box and the notices of its start.
#include "CMainWindow.h"

#include "console/app/about/CAboutDlg.h"
#include "console/app/options/COptionsDlg.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/common/ConsoleCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/procevent/ProcEventLog.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <memory>

void CMainWindow::OnOptions()
{
    CMethodTrace trace(*this, "CMainWindow::OnOptions");
    // The pages write their options into the window while the dialog closes with OK; the
    // window then applies and announces them together and writes every setting.
    auto dialog = std::make_unique<COptionsDlg>(this, m_pPluginManager->GetPlugins(), this);
    m_pOptionsDlg = dialog.get();
    m_pOptionsDlg->SetLanguages(m_pLanguageLoader->GetAvailableLanguages());
    if (m_pOptionsDlg->exec() == QDialog::Accepted) {
        NotifyOptionChanged();
        WriteAllSettings();
    }
    m_pOptionsDlg = nullptr;
}

void CMainWindow::OnAbout()
{
    CMethodTrace trace(*this, "CMainWindow::OnAbout");
    CAboutDlg dialog(GetPluginManager()->GetPlugins(), this);
    dialog.exec();
}

void CMainWindow::NameRefusedSettings(const QList<platform::SRefusedSettings>& refused)
{
    CMethodTrace trace(*this, "CMainWindow::NameRefusedSettings");
    for (const platform::SRefusedSettings& file : refused) {
        const CProcEvent event(ConsoleSettingsCode::SettingsFileRefused, WARNING, file.file, file.why);
        TraceEvent(GetTracer(), event);
        ShowProcEventMessage(isVisible() ? this : nullptr, event, QString());
    }
}
