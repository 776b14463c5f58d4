#pragma once

#include "CApplication.h"

#include "platform/service/CServiceBase.h"
#include "platform/sys/CFolderLock.h"
#include "platform/sys/SettingsFile.h"

#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

class IServiceTask;
class QTimer;

// The transfer service: starts the logging, loads its translations, creates the transfer agent
// and drives it with a single-shot timer, re-armed after every cycle with the agent's sleep
// time. Pausing lets a running cycle finish and arms no timer; stopping deletes agent and timer.
// One agent works on a data root at a time: it holds the lock of the data root itself (the
// folder as opened, platform::CFolderLock) while it runs, and a second one, however started and
// by whatever path it reaches the root, does not start and names the first (310035); a lock that
// cannot be taken otherwise (held by a process of an account the service does not trust, a root
// it may not read) keeps it from starting too, named (310042).
class CXferService : public QObject, public platform::CService<CFileTransferApplication>
{
    Q_OBJECT

public:
    static constexpr int NoAgentSleepMs = 5000;

    CXferService(int argc, char** argv);
    ~CXferService() override;

    bool LoadTranslator(QTranslator& translator, const QString& fileName, const QString& directory);

    bool IsRunning() const { return m_bRunning; }
    bool IsBusy() const { return m_bBusy; }
    IServiceTask* GetAgent() const { return m_pAgent.get(); }

    // The service's settings, read under the owner rule.
    static platform::SOwnSettings ReadSettings();
    // The data root the settings name (the program's root without "RootDir"), ending in '/';
    // empty where the settings file is refused. With forward slashes.
    static QString RootDirectory(const platform::SOwnSettings& settings);
    // The process id of the transfer agent that holds the lock of the data root (the installed
    // service, or one run with -e), found by the root's device and number in the system's list of
    // locks; 0 when none does, -1 when it is held by a process that cannot be named.
    static qint64 DataRootAgent(const QString& root);

public slots:
    void DoWork();

protected:
    void start() override;
    void stop() override;
    void pause() override;
    void resume() override;
    qint64 GetWorkingProcess(QString* pWhere) const override;

private:
    // "process <id>", which the start messages name.
    QString ProcessText() const;
    void ArmTimer();
    // Locks the data root, as opened, for this agent; false, with the event logged, when its lock
    // cannot be taken: another agent holds it (310035), or another account's process, or the
    // root cannot be locked (310042).
    bool TakeDataRoot(const platform::CFolder& root, const QString& rootPath);

    // Held while this agent works on the data root.
    platform::CFolderLock m_dataRootLock;
    std::unique_ptr<IServiceTask> m_pAgent;
    std::unique_ptr<QTimer> m_pTimer;
    bool m_bRunning = false;
    bool m_bBusy = false;
    QTranslator m_translator;
    QTranslator m_basicTextsTranslator;
};
