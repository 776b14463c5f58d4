#pragma once

#include "console/contract/IOption.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManagerObserver.h"
#include "console/contract/PluginIds.h"

#include <QEvent>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <ostream>

class IPluginManager;

// Readable QStrings and lists in assertion messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace ConsoleTest
{
// Collects the Qt messages of its lifetime (warnings and above, and optionally debug output).
class CMessageCapture
{
public:
    CMessageCapture();
    ~CMessageCapture();
    QStringList Warnings() const;
    int Count(const QString& text) const;

private:
    QtMessageHandler m_previous;
};

// Settings of the test in a folder of their own (never the user's), named as the console's.
class CTestSettings
{
public:
    CTestSettings();
    QString Directory() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A plug-in directory of the test with copies of the built test plug-ins.
class CPluginDir
{
public:
    CPluginDir();
    QString Path() const { return m_dir.path(); }
    // Copies lib<target>.so under the given file name (default its own), mode 0755.
    QString Copy(const QString& target, const QString& fileName = QString()) const;
    // The same, first under a temporary name and then renamed into place.
    QString CopyAtomically(const QString& target, const QString& fileName) const;

private:
    QTemporaryDir m_dir;
};

QString BuiltPlugin(const QString& target);
QStringList Calls(IPlugin* plugin);
QStringList ReceivedEvents(const QObject* page);

inline const QUuid kStartId{PluginIds::kFileTransfer};
inline const QUuid kPageId{QStringLiteral("{6A0F2C55-3E1B-4D8A-9B77-1C2D3E4F5A6B}")};

// An in-process plug-in for the manager's own rules.
class CFakePlugin : public IPlugin
{
public:
    explicit CFakePlugin(const QUuid& id, bool isStart = false, const QString& commandLineOptions = QString());

    QVariant GetOption(const QString& name) const override { return m_options.value(name); }
    void SetOption(const QString& name, const QVariant& value) override { m_options.insert(name, value); }
    void WriteSettings() override { m_calls << QStringLiteral("WriteSettings"); }
    void ReadSettings() override { m_calls << QStringLiteral("ReadSettings"); }
    const char* GetName() const override { return "FakePlugin"; }
    QUuid GetId() const override { return m_id; }
    void GetVersion(int& major, int& minor, int& patch, int& build) const override;
    QStringList GetFeatures() const override { return {}; }
    QString GetCaption() const override { return m_id.toString(); }
    QString GetShortcut() const override { return {}; }
    QString GetToolTip() const override { return {}; }
    QIcon GetIcon() const override { return {}; }
    QWidget* GetMainWindow(IOption*, IPluginManager*, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget*) override { return nullptr; }
    bool IsStartPlugin() const override { return m_isStart; }
    bool AcceptsEvent(QEvent*) const override;
    QString GetInfoText() const override { return {}; }
    bool CanClose() override { return true; }
    QString GetCommandLineOptions() const override { return m_commandLineOptions; }
    void SetCommandLineArguments(const QStringList& items) override;
    void Deactivate() override { m_calls << QStringLiteral("Deactivate"); }

    QStringList m_calls;
    QList<QStringList> m_arguments;
    bool m_accepts = false;
    mutable int m_acceptsAsked = 0;

private:
    QUuid m_id;
    bool m_isStart;
    QString m_commandLineOptions;
    QMap<QString, QVariant> m_options;
};

// An observer that builds pages the way the main window does and records what it is told.
class CFakeObserver : public QObject, public IPluginManagerObserver, public IOption
{
public:
    explicit CFakeObserver(IPluginManager* manager) : m_pManager(manager) {}

    void OnAddPlugin(IPlugin* plugin, QWidget** page) override;
    void OnPluginAccepted(IPlugin* plugin) override;
    void OnActivatePlugin(IPlugin* plugin) override;

    QVariant GetOption(const QString&) const override { return {}; }
    void SetOption(const QString&, const QVariant&) override {}
    void WriteSettings() override {}
    void ReadSettings() override {}

    QStringList m_calls;        // "add:<id>", "accepted:<id>", "activate:<id>"
    QList<int> m_receivedTypes; // console events posted to the observer
    QList<QUuid> m_accepted;    // identifiers in the order accepted
    std::unique_ptr<QWidget> m_pParent;

protected:
    void customEvent(QEvent* event) override { m_receivedTypes << static_cast<int>(event->type()); }

private:
    IPluginManager* m_pManager;
};
}
