#pragma once

#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManagerObserver.h"
#include "tests/support/CFakeOptionMap.h"

#include <QList>
#include <QMap>
#include <QUuid>
#include <QWidget>

// The console's main window as far as its plug-in manager needs it, for tests: each plug-in
// gets its page (over the console options here and the manager the test names), kept by the
// plug-in's identifier; activations are recorded.
class CFakeConsoleWindow final : public IPluginManagerObserver
{
public:
    void OnAddPlugin(IPlugin* plugin, QWidget** page) override
    {
        *page = plugin->GetMainWindow(&m_options, m_pManager, &m_pages);
        m_byId[plugin->GetId()] = *page;
    }
    void OnPluginAccepted(IPlugin*) override {}
    void OnActivatePlugin(IPlugin* plugin) override { m_activated << plugin->GetId(); }

    IPluginManager* m_pManager = nullptr;
    CFakeOptionMap m_options;
    QWidget m_pages;
    QMap<QUuid, QWidget*> m_byId;
    QList<QUuid> m_activated;
};
