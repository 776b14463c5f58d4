#pragma once

#include "console/contract/IPluginManager.h"

#include "platform/klog/CKTracerSupport.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class IPlugin;
class IPluginManagerObserver;
class QFileSystemWatcher;

// Finds, loads, accepts and lists the console's plug-ins: the Qt plug-in libraries named
// libkPlugin*.so (any letter case) in the plug-in directory. Libraries and plug-in objects
// are never released. The manager watches the directory and scans again when it changes.
class CPluginManager : public QObject, public IPluginManager, public CKTracerSupport
{
    Q_OBJECT

public:
    // One accepted plug-in and the page the observer made for it (null without observer).
    struct SPluginInfo
    {
        IPlugin* m_pPlugin = nullptr;
        QPointer<QWidget> m_pPage;
    };

    // A manager for the given directory; the program directory when it is empty.
    explicit CPluginManager(const QString& directory = QString(), QObject* parent = nullptr);
    ~CPluginManager() override;

    // The console's one manager (program directory), created on first call.
    static CPluginManager* Instance();

    void SetObserver(IPluginManagerObserver* observer);
    IPluginManagerObserver* GetObserver() const { return m_pObserver; }

    // Loads every plug-in library of the plug-in directory.
    void Scan();
    // Loads one library and accepts or rejects its plug-in; true when accepted.
    bool AddPlugin(const QString& path);
    // Lists an accepted plug-in and informs the observer.
    void AddPluginInfo(const SPluginInfo& info);

    // The listed plug-ins in display order.
    QList<IPlugin*> GetPlugins() const;
    QString GetPluginDirectory() const;
    static QStringList GetPluginFilter();
    // Whether a listed plug-in has the same identifier.
    bool IsDuplicate(IPlugin* plugin) const;
    // Whether this very plug-in object is listed.
    bool ContainsPlugin(IPlugin* plugin) const;

    // (Re-)initialises the logging library: "klog.properties" in the configuration
    // directory, the log directory from the command line or the application's log folder.
    static void InitLog();

    // IPluginManager
    bool IsEventAccepted(QEvent* probe) override;
    bool ActivatePlugin(const QUuid& id) override;
    void PostEvent(QEvent* event) override;
    QVariant GetPluginOption(const QUuid& id, const QString& name) override;

    // CKTracerSupport
    const char* GetTracerCategory() const override { return "kClient"; }

public slots:
    void OnDirChanged(const QString& path);

private:
    // A library is loaded only from the plug-in directory, and only when it belongs to this
    // user or to root and nobody else may write it. Answers an empty text when it may be
    // loaded, else the reason for refusing it.
    QString CheckLibrary(const QString& path) const;
    IPlugin* FindPlugin(const QUuid& id) const;

    QString m_directory;
    QList<SPluginInfo> m_plugins;
    IPluginManagerObserver* m_pObserver = nullptr;
    QFileSystemWatcher* m_pWatcher = nullptr;
    QElapsedTimer m_scanTimer;
};
