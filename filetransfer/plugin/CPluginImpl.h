#pragma once

#include "IFileTransfer.h"
#include "console/contract/CPluginBase.h"
#include "filetransfer/shared/mru/CMruDirManagerImpl.h"
#include "platform/klog/CKTracerSupport.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CLazyPage;

namespace FileTransfer
{

// The root object of the file transfer plug-in: the plug-in contract, the option map with the
// local directory of every file type, the settings, the command-line items "RootDir" and
// "LogDir", the recently used root directories, the transfer window and the options page.
//
// The transfer window (CMainWindow) is made in an empty page the first time the page is shown or
// when a console event comes whose effect would otherwise be lost: the plug-in announced as the
// current one, changed options (the new root directory joins the recently used ones) and a
// session that began or ended (the instrument among the carriers). The volumes and the other
// plug-ins' calls are read when the window is made; the console's other events before that are
// dropped.
class CPluginImpl : public QObject, public CPluginBase<IFileTransfer>, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin IFileTransfer)

public:
    // The colours of the comparison marks; the legend and the lists always use these.
    static const QColor IdenticalColor;
    static const QColor NewerColor;
    static const QColor OlderColor;
    static const QColor SingleColor;
    static const QColor HighlightColor;

    CPluginImpl();
    ~CPluginImpl() override;

    // IOption. A file type's text answers the type's directory under the root ("Dir"), or the
    // option stored under that text (the "LogDir" item sets "LOG").
    QVariant GetOption(const QString& name) const override;

    // IPlugin
    const char* GetName() const override;
    QUuid GetId() const override;
    QStringList GetFeatures() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget* parent) override;
    bool IsStartPlugin() const override;
    QString GetInfoText() const override;
    QString GetCommandLineOptions() const override;
    // Items "RootDir=<dir>" and "LogDir=<dir>", each split at its first "=".
    void SetCommandLineArguments(const QStringList& items) override;

    // Sets the fixed mark colours and the comparison mode.
    void SetLegendColors();

    CMruDirManagerImpl& GetMruDirs() { return m_mruDirs; }

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

protected:
    // The recently used root directories besides the stored options; the root is the most
    // recent of them.
    void ReadFromSettings(QSettings& settings) override;
    void WriteToSettings(QSettings& settings) override;

private:
    CMruDirManagerImpl m_mruDirs;
    QPointer<CLazyPage> m_pPage; // owned by the console's page stack
};

} // namespace FileTransfer
