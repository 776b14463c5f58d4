/*
 * Implements a plug-in with fixed answers that a test steers and observes through its options.
 * Interface calls append a line to a shared call log, which const methods can do because the list
 * is mutable. GetMainWindow stores the console's options object, the manager and the new page, and
 * the steering options that reach into the console depend on these, so it has to run before them.
 * Options without a special meaning go into a plain map, which CanClose and the settings methods
 * read.
 */
#include "CTestPluginBase.h"

#include "CTestPage.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPluginManager.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSettings>

CTestPluginBase::CTestPluginBase(const char* name, const QUuid& id, const QString& caption, bool isStart)
    : m_name(name), m_id(id), m_caption(caption), m_isStart(isStart)
{
    setObjectName(QLatin1String(name));
}

QVariant CTestPluginBase::GetOption(const QString& name) const
{
    // The log is answered from its own list, and reading it adds no entry, so a test can look at
    // it without changing it.
    if (name == QLatin1String("TestCalls"))
        return m_calls;
    return m_options.value(name);
}

void CTestPluginBase::SetOption(const QString& name, const QVariant& value)
{
    // Each steering name is tested together with the pointer it needs. While that pointer is still
    // null, "TestActivateSelf", "TestPostCall" and "TestSendDeviceChanged" end in the last branch
    // and are stored like ordinary options.
    if (name == QLatin1String("TestClearCalls"))
        m_calls.clear();
    else if (name == QLatin1String("TestActivateSelf") && m_pManager)
        m_pManager->ActivatePlugin(m_id);
    else if (name == QLatin1String("TestPostCall") && m_pManager) {
        CCallEvent call(m_id, QStringLiteral("Open"), value);
        m_pManager->PostEvent(&call);
    } else if (name == QLatin1String("TestSendLogout")) {
        CLogoutEvent logout;
        // IOption is not a QObject, so this cross-cast finds the QObject side of the same console
        // object; if there is none, nothing is sent. sendEvent delivers before it returns, so the
        // event can live on the stack.
        if (QObject* console = dynamic_cast<QObject*>(m_pConsoleOptions))
            QCoreApplication::sendEvent(console, &logout);
    } else if (name == QLatin1String("TestSendDeviceChanged") && m_pPage) {
        const QString text = value.toString();
        // Only the first character counts: "F:" gives drive 'F', and an empty text gives 'E'.
        CDeviceChangedEvent changed(CDeviceChangedEvent::kDeviceArrival, text.isEmpty() ? 'E' : text.at(0).toLatin1());
        QCoreApplication::sendEvent(m_pPage->window(), &changed);
    } else
        m_options.insert(name, value);
}

void CTestPluginBase::WriteSettings()
{
    Log(QStringLiteral("WriteSettings"));
    QSettings settings;
    settings.beginGroup(m_id.toString());
    // An option that was never set is written as 0, so the key exists after each write.
    settings.setValue(QStringLiteral("Value"), m_options.value(QStringLiteral("Value"), 0));
}

void CTestPluginBase::ReadSettings()
{
    Log(QStringLiteral("ReadSettings"));
    QSettings settings;
    settings.beginGroup(m_id.toString());
    // A missing key leaves the option as it is instead of overwriting it with an invalid value.
    if (settings.contains(QStringLiteral("Value")))
        m_options.insert(QStringLiteral("Value"), settings.value(QStringLiteral("Value")));
}

const char* CTestPluginBase::GetName() const
{
    Log(QStringLiteral("GetName"));
    return m_name;
}

QUuid CTestPluginBase::GetId() const
{
    Log(QStringLiteral("GetId"));
    return m_id;
}

void CTestPluginBase::GetVersion(int& major, int& minor, int& patch, int& build) const
{
    Log(QStringLiteral("GetVersion"));
    major = 1;
    minor = 2;
    patch = 3;
    build = 4;
}

QStringList CTestPluginBase::GetFeatures() const
{
    Log(QStringLiteral("GetFeatures"));
    return {};
}

QString CTestPluginBase::GetCaption() const
{
    Log(QStringLiteral("GetCaption"));
    return m_caption;
}

QString CTestPluginBase::GetShortcut() const
{
    Log(QStringLiteral("GetShortcut"));
    return QString();
}

QString CTestPluginBase::GetToolTip() const
{
    Log(QStringLiteral("GetToolTip"));
    return m_caption + QStringLiteral(" tip");
}

QIcon CTestPluginBase::GetIcon() const
{
    Log(QStringLiteral("GetIcon"));
    QPixmap pixmap(30, 30);
    pixmap.fill(m_isStart ? Qt::darkGreen : Qt::darkCyan);
    return QIcon(pixmap);
}

QWidget* CTestPluginBase::GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    Log(QStringLiteral("GetMainWindow"));
    m_pConsoleOptions = consoleOptions;
    m_pManager = manager;
    // The page belongs to its Qt parent; m_pPage only remembers the latest one for SetOption.
    m_pPage = new CTestPage(parent);
    m_pPage->setObjectName(QLatin1String(m_name) + QStringLiteral("Page"));
    return m_pPage;
}

QWidget* CTestPluginBase::GetOptionsPage(QWidget* parent)
{
    Log(QStringLiteral("GetOptionsPage"));
    return nullptr;
}

bool CTestPluginBase::IsStartPlugin() const
{
    Log(QStringLiteral("IsStartPlugin"));
    return m_isStart;
}

bool CTestPluginBase::AcceptsEvent(QEvent* probe) const
{
    Log(QStringLiteral("AcceptsEvent"));
    return false;
}

QString CTestPluginBase::GetInfoText() const
{
    Log(QStringLiteral("GetInfoText"));
    return QString();
}

bool CTestPluginBase::CanClose()
{
    Log(QStringLiteral("CanClose"));
    return m_options.value(QStringLiteral("TestCanClose"), true).toBool();
}

QString CTestPluginBase::GetCommandLineOptions() const
{
    Log(QStringLiteral("GetCommandLineOptions"));
    return QString();
}

void CTestPluginBase::SetCommandLineArguments(const QStringList& items)
{
    // The arguments become part of the log entry, for example "SetCommandLineArguments:A=1|B=2"
    // for two items.
    Log(QStringLiteral("SetCommandLineArguments:") + items.join(QLatin1Char('|')));
}

void CTestPluginBase::Deactivate()
{
    Log(QStringLiteral("Deactivate"));
}

#include "moc_CTestPluginBase.cpp"
