#pragma once

// The transfer window of the benchmarks: the plug-in's page on a local root of its own with the
// whole directory tree, the console's options in memory and no other plug-ins.

#include "filetransfer/plugin/CPluginImpl.h"
#include "filetransfer/plugin/window/CMainWindow.h"
#include "filetransfer/shared/filetypes/SubDir.h"

#include "console/contract/IPluginManager.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/LazyPages.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

using FileTransfer::CMainWindow;
using FileTransfer::CPluginImpl;

class CBenchWindow
{
public:
    CBenchWindow()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        for (const SubDir& subDir : SubDirTable())
            QDir(Root()).mkpath(subDir.GetPath());
        m_plugin.ReadSettings();
        m_plugin.SetOption(QStringLiteral("Dir"), Root());
        // The page, and the window made in it.
        QWidget* pPage = m_plugin.GetMainWindow(&m_console, &m_manager, &m_parent);
        m_pWindow = static_cast<CMainWindow*>(LazyPages::Content(pPage));
        pPage->setGeometry(0, 0, 1024, 584);
        m_parent.show();
    }

    QString Root() const { return m_dir.filePath(QStringLiteral("root")); }
    CFakeOptionMap& Console() { return m_console; }
    CPluginImpl& Plugin() { return m_plugin; }
    CMainWindow& Window() { return *m_pWindow; }

private:
    class CNoPlugins : public IPluginManager
    {
    public:
        bool IsEventAccepted(QEvent*) override { return false; }
        bool ActivatePlugin(const QUuid&) override { return false; }
        void PostEvent(QEvent*) override {}
        QVariant GetPluginOption(const QUuid&, const QString&) override { return QVariant(); }
    };

    QTemporaryDir m_dir;
    CFakeOptionMap m_console;
    CNoPlugins m_manager;
    CPluginImpl m_plugin;
    QWidget m_parent;
    CMainWindow* m_pWindow = nullptr;
};
