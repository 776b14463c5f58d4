#pragma once

#include "console/contract/IPlugin.h"
#include "filetransfer/shared/mru/CMruDirManagerImpl.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CMainWidget;

// The transfer configuration plug-in "Auto Transfer": its options ("Dir", the root directory
// of the automatic transfer, and "MaxMruDirs"), the recently used root directories, the
// configuration page (made once) and the option page (made for every options dialog).
class CFileTransferConfigurationPlugin : public QObject, public IPlugin, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CFileTransferConfigurationPlugin();
    ~CFileTransferConfigurationPlugin() override;

    // IOption
    QVariant GetOption(const QString& name) const override;
    void SetOption(const QString& name, const QVariant& value) override;
    void WriteSettings() override;
    void ReadSettings() override;

    // IPlugin
    const char* GetName() const override;
    QUuid GetId() const override;
    void GetVersion(int& major, int& minor, int& patch, int& build) const override;
    QStringList GetFeatures() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QIcon GetIcon() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget* parent) override;
    bool IsStartPlugin() const override;
    bool AcceptsEvent(QEvent* probe) const override;
    QString GetInfoText() const override;
    bool CanClose() override;
    QString GetCommandLineOptions() const override;
    void SetCommandLineArguments(const QStringList& items) override;
    void Deactivate() override;

    const char* GetTracerCategory() const override;

private:
    CMruDirManagerImpl m_mruDirs;
    QPointer<CMainWidget> m_pMainWidget;
    QMap<QString, QVariant> m_options;
};
