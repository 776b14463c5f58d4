#pragma once

#include "console/contract/IOption.h"

#include <QIcon>
#include <QObject>
#include <QStringList>
#include <QUuid>

class IPluginManager;
class QEvent;
class QWidget;

// The Qt interface identifier every plug-in's root object answers.
#define KPLUGIN_INTERFACE_IID "com.Kelmora.DeskSuite.IPlugin/1.1"

// A console plug-in. The console reaches it by asking the plug-in library's root object
// for KPLUGIN_INTERFACE_IID; the object and its library stay loaded until the process ends.
// Keep the operations in this order: plug-ins built earlier rely on it.
class IPlugin : public IOption
{
public:
    // The plug-in's object name, an ASCII text.
    virtual const char* GetName() const = 0;
    // The plug-in's identifier: fixed per plug-in and the console's only key for it.
    virtual QUuid GetId() const = 0;
    virtual void GetVersion(int& major, int& minor, int& patch, int& build) const = 0;
    // Identifiers of the instrument's remote interfaces the plug-in uses.
    virtual QStringList GetFeatures() const = 0;
    // Translated display name (menu action, list item, options tab).
    virtual QString GetCaption() const = 0;
    // A key sequence text; the console does not use it.
    virtual QString GetShortcut() const = 0;
    // Translated tip of the menu action and the list item.
    virtual QString GetToolTip() const = 0;
    virtual QIcon GetIcon() const = 0;
    // The plug-in's page; called once, while the plug-in is added; never null. The console
    // reparents the page into its page stack and sets its window title to the identifier's
    // text, so the page must not change its own window title. The page receives the console
    // events as posted Qt events.
    virtual QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) = 0;
    // A new options page each time the options dialog opens, or null; it offers a slot OnApply().
    virtual QWidget* GetOptionsPage(QWidget* parent) = 0;
    // True for the plug-in that is listed first and shown at start.
    virtual bool IsStartPlugin() const = 0;
    // Whether the plug-in takes the call that the probe (a CCallEvent) describes; changes nothing.
    virtual bool AcceptsEvent(QEvent* probe) const = 0;
    // Translated rich text explaining the plug-in's options.
    virtual QString GetInfoText() const = 0;
    // Whether the user may leave the plug-in now (no unsaved data).
    virtual bool CanClose() = 0;
    // The command-line keys the plug-in takes, separated by one blank, or empty.
    virtual QString GetCommandLineOptions() const = 0;
    // The command-line items (key=value) whose key is one of those keys, in the order of the keys.
    virtual void SetCommandLineArguments(const QStringList& items) = 0;
    // Another plug-in has become the current one.
    virtual void Deactivate() = 0;
};

Q_DECLARE_INTERFACE(IPlugin, KPLUGIN_INTERFACE_IID)
