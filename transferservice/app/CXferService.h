#pragma once

#include "CApplication.h"

#include "platform/service/CPidFile.h"
#include "platform/service/CServiceBase.h"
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
// One agent works on a data root at a time: it holds the root's lock file while it runs, and a
// second one, however started, does not start and names the first (310035).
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
    // service, or one run with -e), 0 when none does, -1 while it is writing its id.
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
    // Locks the data root for this agent; false, with the event logged, when another agent holds
    // it. A root that cannot be locked otherwise (missing, not writable) is said and worked on.
    bool TakeDataRoot(const QString& root);

    // Held while this agent works on the data root.
    platform::CPidFile m_dataRootLock;
    std::unique_ptr<IServiceTask> m_pAgent;
    std::unique_ptr<QTimer> m_pTimer;
    bool m_bRunning = false;
    bool m_bBusy = false;
    QTranslator m_translator;
    QTranslator m_basicTextsTranslator;
};
