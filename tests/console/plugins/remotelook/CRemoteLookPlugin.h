#pragma once

#include "tests/console/plugins/common/CTestPluginBase.h"

#include <QString>

class QTimer;

// Plays a user of the console as far as a look at an instrument's file goes, when the command
// line names it ("TestRemoteLook=<file format>:<file name>"): it logs in through the console's
// own "Login..." with the recent connection the console was started with and the password that
// user's name is (answering the questions on the way with their default button), shows the file
// transfer page, chooses the file format, right-clicks the instrument's file and, once the menu is
// up, writes "REMOTE LOOK READY" on standard output. The menu stays open; the console is ended
// from outside.
class CRemoteLookPlugin : public CTestPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KPLUGIN_INTERFACE_IID)
    Q_INTERFACES(IPlugin)

public:
    CRemoteLookPlugin();

    QWidget* GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent) override;
    QString GetCommandLineOptions() const override;
    void SetCommandLineArguments(const QStringList& items) override;

private:
    // One step of the play, every 100 ms until the menu is up.
    void Step();

    IOption* m_pConsole = nullptr;
    IPluginManager* m_pManager = nullptr;
    QString m_format;
    QString m_file;
    QTimer* m_pTimer = nullptr;
    bool m_bLoginAsked = false;
    bool m_bActivated = false;
};
