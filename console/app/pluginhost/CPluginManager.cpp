/*
 * Loads plug-in libraries from one directory, lists the accepted ones in m_plugins and directs
 * events and option queries to them. Scan hands each matching file to AddPlugin, which checks the
 * file, loads it, turns down duplicates and lists the plug-in through AddPluginInfo. The observer
 * has to be set before the first Scan, because a plug-in accepted without one gets no page and so
 * no posted events. The command line must be parsed by then as well, since InitLog and AddPlugin
 * read it.
 */
#include "CPluginManager.h"

#include "CCommandLine.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManagerObserver.h"

#include "core/paths/CApplicationPath.h"
#include "platform/klog/CKLog.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CTrustedOwners.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPluginLoader>

namespace
{
CPluginManager* s_pInstance = nullptr;

// Clears the pointer too, so that a later Instance call makes a new manager instead of returning a
// deleted one.
void DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}
}

// A relative directory is made absolute at once, so a later change of the working directory does
// not move it.
CPluginManager::CPluginManager(const QString& directory, QObject* parent)
    : QObject(parent)
    , m_directory(directory.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(directory).absolutePath())
{
    CMethodTrace trace(*this, "CPluginManager::CPluginManager");
    m_pWatcher = new QFileSystemWatcher(this);
    // Watches the directory's entries: adding, removing or renaming a file triggers a scan.
    m_pWatcher->addPath(m_directory);
    connect(m_pWatcher, &QFileSystemWatcher::directoryChanged, this, &CPluginManager::OnDirChanged);
}

CPluginManager::~CPluginManager() = default;

// Needs an existing application object, since the constructor asks it for the program directory.
CPluginManager* CPluginManager::Instance()
{
    if (!s_pInstance) {
        s_pInstance = new CPluginManager;
        // Qt runs this routine when the application object is destroyed, so the manager and its
        // watcher do not outlive it.
        qAddPostRoutine(DestroyInstance);
    }
    return s_pInstance;
}

void CPluginManager::SetObserver(IPluginManagerObserver* observer)
{
    m_pObserver = observer;
}

QString CPluginManager::GetPluginDirectory() const
{
    return m_directory;
}

QStringList CPluginManager::GetPluginFilter()
{
    return {QStringLiteral("libkPlugin*.so")};
}

void CPluginManager::Scan()
{
    CMethodTrace trace(*this, "CPluginManager::Scan");
    m_scanTimer.start();
    qDebug() << Q_FUNC_INFO;

    // Comes before the loop so that the start-up times of the plug-ins go to the configured log.
    InitLog();

    const QDir dir(m_directory);
    // Name filters ignore letter case unless QDir::CaseSensitive is given. The files come
    // unsorted, so the display order of the plug-ins follows the file system, apart from start
    // plug-ins.
    const QStringList files = dir.entryList(GetPluginFilter(), QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
        const QString path = dir.absoluteFilePath(file);
        QElapsedTimer pluginTimer;
        pluginTimer.start();
        qDebug("***Trying to add: %s.", qUtf8Printable(path));
        const bool added = AddPlugin(path);
        qDebug("(%c)Trial %s.", added ? '+' : '-', added ? "succeeded" : "failed");
        GetTracer().Debug("[###][ID: 1.x][###][%d ms] Startup time plugin %s.", static_cast<int>(pluginTimer.elapsed()),
                          CKTracer::Printable(path).constData());
    }

    GetTracer().Debug("[###][ID: 1][###][%d ms] Overall plugin startup time.", static_cast<int>(m_scanTimer.elapsed()));
}

QString CPluginManager::CheckLibrary(const QString& path) const
{
    // Resolves links on both sides: a plug-in directory reached through a link still matches,
    // while a link inside it that leads elsewhere is refused. A path that does not exist gives an
    // empty text and is refused as well.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString directory = QFileInfo(m_directory).canonicalFilePath();
    if (file.isEmpty() || directory.isEmpty() || QFileInfo(file).absolutePath() != directory)
        return QStringLiteral("it does not lie in the plugin directory %1").arg(m_directory);

    const QFileInfo info(file);
    // The owner and the permissions are those of the resolved file, not of a link to it.
    const uint owner = info.ownerId();
    if (!platform::CTrustedOwners::Own().Trusts(owner))
        return QStringLiteral("it belongs to neither this user nor root");
    // One of the two bits is enough: mode 0775 is refused, 0755 passes.
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return QStringLiteral("other users may write it");
    return QString();
}

bool CPluginManager::AddPlugin(const QString& path)
{
    CMethodTrace trace(*this, "CPluginManager::AddPlugin");

    // Must come before the library is loaded, because loading already runs code from it.
    const QString refusal = CheckLibrary(path);
    if (!refusal.isEmpty()) {
        qWarning("Plugin library %s refused: %s.", path.toUtf8().constData(), refusal.toUtf8().constData());
        return false;
    }

    // Destroying the loader does not unload the library, so an accepted plug-in stays usable after
    // this method returns.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    if (!root) {
        qWarning("%s", loader.errorString().toUtf8().constData());
        return false;
    }

    // The cast compares the interface identifier, so a plug-in built for another one gives null
    // here.
    IPlugin* plugin = qobject_cast<IPlugin*>(root);
    if (!plugin)
        qWarning("Plugin interface version mismatch.");
    else if (IsDuplicate(plugin))
        qWarning("Duplicate of plugin already exists.");
    else {
        // The plug-in has read its settings by the time the command-line arguments reach it.
        plugin->ReadSettings();
        CCommandLine::Instance()->PassToPlugin(plugin);
        SPluginInfo info;
        info.m_pPlugin = plugin;
        if (m_pObserver) {
            // Stays null when the observer makes no page; PostEvent then skips this plug-in.
            QWidget* page = nullptr;
            m_pObserver->OnAddPlugin(plugin, &page);
            info.m_pPage = page;
        }
        AddPluginInfo(info);
        return true;
    }

    // Rejected. The same library found again by a later scan hands out the object that is
    // already listed: that one stays, as does its library.
    if (!plugin || !ContainsPlugin(plugin)) {
        // The object goes before its library, because its destructor is code in that library.
        delete root;
        loader.unload();
    }
    return false;
}

void CPluginManager::AddPluginInfo(const SPluginInfo& info)
{
    CMethodTrace trace(*this, "CPluginManager::AddPluginInfo");
    // The plug-in is listed before the observer hears of it, so a callback that asks for
    // GetPlugins already finds it. A start plug-in goes to the front, so of several the last one
    // accepted comes first, and its activation is reported before its acceptance.
    if (info.m_pPlugin->IsStartPlugin()) {
        m_plugins.prepend(info);
        if (m_pObserver)
            m_pObserver->OnActivatePlugin(info.m_pPlugin);
    } else {
        m_plugins.append(info);
    }
    if (m_pObserver)
        m_pObserver->OnPluginAccepted(info.m_pPlugin);
}

QList<IPlugin*> CPluginManager::GetPlugins() const
{
    QList<IPlugin*> plugins;
    plugins.reserve(m_plugins.size());
    for (const SPluginInfo& info : m_plugins)
        plugins.append(info.m_pPlugin);
    return plugins;
}

bool CPluginManager::IsDuplicate(IPlugin* plugin) const
{
    return FindPlugin(plugin->GetId()) != nullptr;
}

bool CPluginManager::ContainsPlugin(IPlugin* plugin) const
{
    for (const SPluginInfo& info : m_plugins) {
        if (info.m_pPlugin == plugin)
            return true;
    }
    return false;
}

IPlugin* CPluginManager::FindPlugin(const QUuid& id) const
{
    for (const SPluginInfo& info : m_plugins) {
        if (info.m_pPlugin->GetId() == id)
            return info.m_pPlugin;
    }
    return nullptr;
}

void CPluginManager::InitLog()
{
    // A directory given on the command line takes precedence over the application's log folder.
    QString logDirectory = CCommandLine::Instance()->GetLogDirectory();
    if (logDirectory.isEmpty())
        logDirectory = GetApplicationPath(PATH_LOG);
    const QString configDirectory = GetApplicationPath(PATH_CONFIG);
    // The converted byte arrays live until the end of this statement, so the pointers are valid
    // during the call.
    CKLog::Initialize("klog.properties", configDirectory.toLocal8Bit().constData(),
                      logDirectory.toLocal8Bit().constData());
}

bool CPluginManager::IsEventAccepted(QEvent* probe)
{
    // Stops at the first plug-in that accepts; those after it are not asked.
    for (const SPluginInfo& info : m_plugins) {
        if (info.m_pPlugin->AcceptsEvent(probe))
            return true;
    }
    return false;
}

// The result tells whether the plug-in is listed; it is true even when there is no observer to
// show it.
bool CPluginManager::ActivatePlugin(const QUuid& id)
{
    IPlugin* plugin = FindPlugin(id);
    if (!plugin)
        return false;
    if (m_pObserver)
        m_pObserver->OnActivatePlugin(plugin);
    return true;
}

void CPluginManager::PostEvent(QEvent* event)
{
    // A null event fails the cast as well and is reported with type 0.
    const CEvent* consoleEvent = dynamic_cast<const CEvent*>(event);
    if (!consoleEvent) {
        // Only console events can be copied for every receiver.
        qWarning("CPluginManager::PostEvent: event type %d is no console event and is not posted.",
                 event ? static_cast<int>(event->type()) : 0);
        return;
    }
    // postEvent takes ownership of the event it gets, so each receiver needs its own clone. The
    // event passed in is neither posted nor deleted here and stays with the caller.
    for (const SPluginInfo& info : m_plugins) {
        if (info.m_pPage)
            QCoreApplication::postEvent(info.m_pPage, consoleEvent->Clone());
    }
    // A device change goes to the pages only.
    if (consoleEvent->type() != kConsoleEventDeviceChanged) {
        // The observer interface need not be a QObject; one that is not, or a null one, gets no
        // event.
        if (QObject* observer = dynamic_cast<QObject*>(m_pObserver))
            QCoreApplication::postEvent(observer, consoleEvent->Clone());
    }
}

QVariant CPluginManager::GetPluginOption(const QUuid& id, const QString& name)
{
    IPlugin* plugin = FindPlugin(id);
    // An unknown identifier gives an invalid QVariant.
    return plugin ? plugin->GetOption(name) : QVariant();
}

void CPluginManager::OnDirChanged(const QString& path)
{
    CMethodTrace trace(*this, "CPluginManager::OnDirChanged");
    qDebug() << Q_FUNC_INFO << path;
    // Goes through the whole directory again. Libraries already listed are turned down as
    // duplicates, so only new ones are added, and a plug-in whose file was removed stays listed.
    Scan();
}

#include "moc_CPluginManager.cpp"
