#pragma once

#include <QString>
#include <QUuid>
#include <QVariant>

class QEvent;

// The console's plug-in manager as the plug-ins see it. Plug-ins never delete it.
// Keep the operations in this order.
class IPluginManager
{
public:
    // True when any listed plug-in, the caller included, accepts the probe (a CCallEvent).
    virtual bool IsEventAccepted(QEvent* probe) = 0;
    // Makes the listed plug-in with that identifier the current one; false when none has it.
    virtual bool ActivatePlugin(const QUuid& id) = 0;
    // Posts a copy of the event (a CEvent) to every plug-in page and, unless it is a
    // device-changed event, one more to the console's main window. The caller keeps the event.
    virtual void PostEvent(QEvent* event) = 0;
    // The named option of the listed plug-in with that identifier; invalid when none has it.
    virtual QVariant GetPluginOption(const QUuid& id, const QString& name) = 0;

protected:
    ~IPluginManager() = default;
};
