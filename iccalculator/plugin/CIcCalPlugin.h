#pragma once

#include "console/contract/IPlugin.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace IcCalculator
{
class CIcCalcController;
class CIcCalcMainWidget;
}

// The internal control calculator plug-in object the console loads. Its window
// and controller are made when the console first asks for the window.
class CIcCalPlugin : public QObject, public IPlugin, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CIcCalPlugin();
    ~CIcCalPlugin() override;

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

    const char* GetTracerCategory() const override { return "PluginICCalculator"; }

    // The controller made by GetMainWindow (tests).
    IcCalculator::CIcCalcController* GetController() const { return m_pController; }

private:
    QMap<QString, QVariant> m_options;
    QPointer<IcCalculator::CIcCalcMainWidget> m_pMainWidget;
    // Lives as long as the process, as the console keeps the plug-in.
    IcCalculator::CIcCalcController* m_pController = nullptr;
};
