#pragma once

class IPlugin;
class QWidget;

// The console's main window as observer of the plug-in manager. Keep the operations in this order.
class IPluginManagerObserver
{
public:
    // A plug-in was accepted: create its menu action, list item and page; store the page.
    virtual void OnAddPlugin(IPlugin* plugin, QWidget** page) = 0;
    // The plug-in is now listed: announce it.
    virtual void OnPluginAccepted(IPlugin* plugin) = 0;
    // Make the plug-in the current one and announce it.
    virtual void OnActivatePlugin(IPlugin* plugin) = 0;

protected:
    ~IPluginManagerObserver() = default;
};
