#pragma once

#include "tests/console/plugins/common/CTestPluginBase.h"

// An ordinary plug-in with an options page; it takes the call "Open" for file type 3.
class CTestPagePlugin : public CTestPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CTestPagePlugin();

    QWidget* GetOptionsPage(QWidget* parent) override;
    bool AcceptsEvent(QEvent* probe) const override;
    QString GetInfoText() const override;
};
