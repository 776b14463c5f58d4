#pragma once

#include "ICsvConverter.h"
#include "console/contract/CPluginBase.h"
#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>

class CLazyPage;

namespace CsvConverter
{
// The CSV converter plug-in object: its options, its conversion window and its options page. The
// window is made in an empty page the first time the page is shown or the converter is announced
// as the current plug-in; it reads the options when it is made.
class CPluginImpl : public QObject, public CPluginBase<ICsvConverter>, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin ICsvConverter)

public:
    CPluginImpl();
    ~CPluginImpl() override;

    // IPlugin
    const char* GetName() const override;
    QUuid GetId() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget* parent) override;
    QString GetInfoText() const override;

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

protected:
    // A stored delimiter that cannot separate fields gives way to the default.
    void ReadFromSettings(QSettings& settings) override;

private:
    QPointer<CLazyPage> m_pPage; // owned by the console's page stack
};

} // namespace CsvConverter
