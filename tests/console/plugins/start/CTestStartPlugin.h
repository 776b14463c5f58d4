#pragma once

#include "tests/console/plugins/common/CTestPluginBase.h"

// Stand-in for the file transfer plug-in: the start plug-in, with its identifier, answering
// each registered file type with that type's directory below the "RootDir" of the command line.
class CTestStartPlugin : public CTestPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CTestStartPlugin();

    QVariant GetOption(const QString& name) const override;
    QString GetCommandLineOptions() const override;
    void SetCommandLineArguments(const QStringList& items) override;

private:
    QString m_rootDirectory;
};
