#pragma once

#include "console/contract/CPluginBase.h"
#include "filetransfer/shared/mru/CMruDirManagerImpl.h"
#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>

class CLazyPage;

namespace TransferConfig
{

// The transfer configuration plug-in "Auto Transfer": its options ("Dir", the root directory
// of the automatic transfer, and "MaxMruDirs"), the recently used root directories, the
// configuration page (made once) and the option page (made for every options dialog).
//
// The configuration page (CMainWidget) is made in an empty page the first time the page is shown,
// the plug-in is announced as the current one (the page loads the configuration then) or the
// console's options change (the page adds the new root directory to the recently used ones); the
// console's other events before that are dropped.
class CFileTransferConfigurationPlugin : public QObject, public CPluginBase<>, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CFileTransferConfigurationPlugin();
    ~CFileTransferConfigurationPlugin() override;

    // IPlugin
    const char* GetName() const override;
    QUuid GetId() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget* parent) override;
    QString GetInfoText() const override;

    const char* GetTracerCategory() const override;

protected:
    // The settings hold the recently used root directories; the root is the most recent of them.
    void ReadFromSettings(QSettings& settings) override;
    void WriteToSettings(QSettings& settings) override;

private:
    CMruDirManagerImpl m_mruDirs;
    QPointer<CLazyPage> m_pPage; // owned by the console's page stack
};

} // namespace TransferConfig
