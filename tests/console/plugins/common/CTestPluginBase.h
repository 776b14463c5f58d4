#pragma once

#include "console/contract/IPlugin.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class CTestPage;

// Shared part of the test plug-ins. Every interface call is written to a call log that the
// tests read as the option "TestCalls"; options whose names begin with "Test" steer the
// plug-in from a test:
//   "TestCanClose" (bool, default true)     answer of CanClose
//   "TestClearCalls"                        empties the call log
//   "TestActivateSelf"                      ActivatePlugin with the own identifier
//   "TestPostCall" (text)                   posts a CCallEvent "Open" with the text
//   "TestSendLogout"                        sends a CLogoutEvent to the console's options object
//   "TestSendDeviceChanged" (text, letter)  sends a CDeviceChangedEvent to the console's main window
// Settings live in a group named by the identifier; WriteSettings stores the option "Value".
class CTestPluginBase : public QObject, public IPlugin
{
    Q_OBJECT
    Q_INTERFACES(IPlugin)

public:
    QVariant GetOption(const QString& name) const override;
    void SetOption(const QString& name, const QVariant& value) override;
    void WriteSettings() override;
    void ReadSettings() override;

    const char* GetName() const override;
    QUuid GetId() const override;
    void GetVersion(int& major, int& minor, int& patch, int& build) const override;
    QStringList GetFeatures() const override;
    QString GetCaption() const override;
    QString GetShortcut() const override;
    QString GetToolTip() const override;
    QIcon GetIcon() const override;
    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QWidget* GetOptionsPage(QWidget* parent) override;
    bool IsStartPlugin() const override;
    bool AcceptsEvent(QEvent* probe) const override;
    QString GetInfoText() const override;
    bool CanClose() override;
    QString GetCommandLineOptions() const override;
    void SetCommandLineArguments(const QStringList& items) override;
    void Deactivate() override;

protected:
    CTestPluginBase(const char* name, const QUuid& id, const QString& caption, bool isStart);

    void Log(const QString& call) const { m_calls.append(call); }

    QMap<QString, QVariant> m_options;

private:
    const char* m_name;
    QUuid m_id;
    QString m_caption;
    bool m_isStart;
    mutable QStringList m_calls;
    IOption* m_pConsoleOptions = nullptr;
    IPluginManager* m_pManager = nullptr;
    CTestPage* m_pPage = nullptr;
};
