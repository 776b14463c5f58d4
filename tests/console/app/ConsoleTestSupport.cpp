/*
 * Provides the shared helpers of the console tests: message capture, private settings, plug-in
 * folders, and in-process fakes of a plug-in and an observer. The fakes record calls in public
 * lists that a test compares afterwards. CFakeObserver asks a plug-in for its page when it is
 * added and answers an acceptance by posting an event back to the manager. Captured messages go to
 * one list for the whole process, because a Qt message handler is a plain function without an
 * object.
 */
#include "ConsoleTestSupport.h"

#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPluginManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

namespace ConsoleTest
{
namespace
{
QStringList s_warnings;

void CaptureMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Warnings, critical and fatal messages are kept; debug and info output is dropped.
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings << text;
}
}

CMessageCapture::CMessageCapture()
{
    // Emptied before the handler is installed, so messages of an earlier capture do not count
    // here. Captures share the list: a nested one would clear what the outer one has collected.
    s_warnings.clear();
    m_previous = qInstallMessageHandler(CaptureMessage);
}

CMessageCapture::~CMessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList CMessageCapture::Warnings() const
{
    return s_warnings;
}

int CMessageCapture::Count(const QString& text) const
{
    return static_cast<int>(s_warnings.count(text));
}

CTestSettings::CTestSettings()
{
    // A QSettings made without arguments takes its names, format and path from these static values
    // when it is constructed, so this object has to exist before the code under test opens its
    // settings.
    QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

QString BuiltPlugin(const QString& target)
{
    return QStringLiteral(DS_TEST_PLUGIN_DIR "/lib%1.so").arg(target);
}

CPluginDir::CPluginDir() = default;

QString CPluginDir::Copy(const QString& target, const QString& fileName) const
{
    const QString name = fileName.isEmpty() ? QStringLiteral("lib%1.so").arg(target) : fileName;
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(QFile::copy(BuiltPlugin(target), path)) << path.toStdString();
    // Sets the mode explicitly, so that it does not depend on the permissions of the build's file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    return path;
}

QString CPluginDir::CopyAtomically(const QString& target, const QString& fileName) const
{
    // For "a.so" the copy is written as ".incoming-a.so". The rename stays within one directory
    // and is a single step, so somebody watching the folder does not find a half-written "a.so".
    const QString temporary = Copy(target, QStringLiteral(".incoming-") + fileName);
    const QString path = m_dir.filePath(fileName);
    EXPECT_TRUE(QFile::rename(temporary, path));
    return path;
}

QStringList Calls(IPlugin* plugin)
{
    return plugin->GetOption(QStringLiteral("TestCalls")).toStringList();
}

QStringList ReceivedEvents(const QObject* page)
{
    return page ? page->property("receivedEvents").toStringList() : QStringList();
}

CFakePlugin::CFakePlugin(const QUuid& id, bool isStart, const QString& commandLineOptions)
    : m_id(id), m_isStart(isStart), m_commandLineOptions(commandLineOptions)
{}

void CFakePlugin::GetVersion(int& major, int& minor, int& patch, int& build) const
{
    major = minor = patch = build = 0;
}

QWidget* CFakePlugin::GetMainWindow(IOption*, IPluginManager*, QWidget* parent)
{
    m_calls << QStringLiteral("GetMainWindow");
    return new QWidget(parent);
}

bool CFakePlugin::AcceptsEvent(QEvent*) const
{
    // Counts the question even when the answer is no; the counter is mutable because this method
    // is const.
    ++m_acceptsAsked;
    return m_accepts;
}

void CFakePlugin::SetCommandLineArguments(const QStringList& items)
{
    m_arguments << items;
}

void CFakeObserver::OnAddPlugin(IPlugin* plugin, QWidget** page)
{
    // One hidden parent is made on first use and owns the pages that are created as its children.
    if (!m_pParent)
        m_pParent = std::make_unique<QWidget>();
    *page = plugin->GetMainWindow(this, m_pManager, m_pParent.get());
    m_calls << QStringLiteral("add:") + plugin->GetId().toString();
}

void CFakeObserver::OnPluginAccepted(IPlugin* plugin)
{
    m_calls << QStringLiteral("accepted:") + plugin->GetId().toString();
    m_accepted << plugin->GetId();
    // The event lives on the stack, so its pointer is valid only during the PostEvent call.
    CPluginAcceptedEvent accepted(plugin->GetId());
    m_pManager->PostEvent(&accepted);
}

void CFakeObserver::OnActivatePlugin(IPlugin* plugin)
{
    m_calls << QStringLiteral("activate:") + plugin->GetId().toString();
}
}
