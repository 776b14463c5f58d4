#pragma once

#include "console/contract/CPluginBase.h"
#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>

namespace IcCalculator
{
class CIcCalcController;
class CIcCalcMainWidget;

// The internal control calculator plug-in object the console loads. Its window
// and controller are made when the console first asks for the window.
class CIcCalPlugin : public QObject, public CPluginBase<>, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CIcCalPlugin();
    ~CIcCalPlugin() override;

    // IPlugin
    const char* GetName() const override;
    QUuid GetId() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget* parent) override;
    QString GetInfoText() const override;

    const char* GetTracerCategory() const override { return "PluginICCalculator"; }

    // The controller made by GetMainWindow (tests).
    CIcCalcController* GetController() const { return m_pController; }

private:
    QPointer<CIcCalcMainWidget> m_pMainWidget;
    // Lives as long as the process, as the console keeps the plug-in.
    CIcCalcController* m_pController = nullptr;
};

} // namespace IcCalculator
