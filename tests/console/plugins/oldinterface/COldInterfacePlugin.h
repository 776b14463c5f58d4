#pragma once

#include <QObject>

// A plug-in of an older interface version: its root object does not answer the current
// interface identifier.
class IOldPlugin
{
public:
    virtual ~IOldPlugin() = default;
    virtual int GetVersion() const = 0;
};

Q_DECLARE_INTERFACE(IOldPlugin, "com.Kelmora.DeskSuite.IPlugin/1.0")

class COldInterfacePlugin : public QObject, public IOldPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.Kelmora.DeskSuite.IPlugin/1.0")
    Q_INTERFACES(IOldPlugin)

public:
    int GetVersion() const override { return 10; }
};
