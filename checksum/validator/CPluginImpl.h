#pragma once

#include "IChecksumValidator.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace ChecksumValidator
{
class CMainWindow;
}

// The checksum validator plug-in object: its options, its one page and its options page.
class CPluginImpl : public QObject, public IChecksumValidator, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin IChecksumValidator)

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

    const char* GetTracerCategory() const override { return "ChecksumValidator"; }

private:
    QMap<QString, QVariant> m_options;
    QPointer<ChecksumValidator::CMainWindow> m_pMainWindow;
};
