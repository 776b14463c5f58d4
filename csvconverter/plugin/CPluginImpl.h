#pragma once

#include "ICsvConverter.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace CsvConverter
{
class CMainWindow;
}

// The CSV converter plug-in object: its options, its conversion window and its options page.
class CPluginImpl : public QObject, public ICsvConverter, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin ICsvConverter)

public:
    CPluginImpl();
    ~CPluginImpl() override;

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

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    QMap<QString, QVariant> m_options;
    QPointer<CsvConverter::CMainWindow> m_pMainWindow;
};
