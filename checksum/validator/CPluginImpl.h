#pragma once

#include "IChecksumValidator.h"
#include "console/contract/CPluginBase.h"
#include "platform/klog/CKTracerSupport.h"

#include <QObject>
#include <QPointer>

class CLazyPage;

namespace ChecksumValidator
{
// The checksum validator plug-in object: its options, its one page and its options page. The page
// is handed over empty and makes its window (CMainWindow) the first time it is shown or the
// validator is announced as the current plug-in; the window reads the options when it is made.
class CPluginImpl : public QObject, public CPluginBase<IChecksumValidator>, public CKTracerSupport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin IChecksumValidator)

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

    const char* GetTracerCategory() const override { return "ChecksumValidator"; }

private:
    QPointer<CLazyPage> m_pPage; // owned by the console's page stack
};

} // namespace ChecksumValidator
