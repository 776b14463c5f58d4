#pragma once

#include "ServiceRecord.h"

#include <QString>
#include <QStringList>

namespace platform
{
// Controls an installed service by its name: the service manager's side of installing,
// starting, stopping, pausing and resuming, over the service records and process id files of
// ServiceRecord.h. Starting runs the service program detached, as the record's account (only
// root can start a service of another account); stopping sends SIGTERM, pausing SIGUSR1 and
// resuming SIGUSR2.
class CServiceController
{
public:
    explicit CServiceController(const QString& name);
    virtual ~CServiceController();

    QString GetServiceName() const { return m_name; }

    bool IsInstalled() const;
    // Installed and its process holds the process id file (a starting or stopping service counts).
    bool IsRunning() const;
    // The recorded startup type; manual when the service is not installed.
    EServiceStartupType GetStartupType() const;
    QString GetServiceFilePath() const;
    QString GetServiceDescription() const;
    // The id of the running service's process, 0 when it does not run.
    qint64 GetProcessId() const;

    // Runs the program with "-i", the account and the password and waits for it; true on exit
    // code 0.
    bool Install(const QString& program, const QString& account = QString(), const QString& password = QString());
    // Stops a running service, then removes its record.
    bool Uninstall();
    // Starts the program of the record detached, with the arguments, and waits (up to
    // StartWaitMs) until it holds its process id file.
    bool Start(const QStringList& arguments = QStringList());
    // SIGTERM, then up to ten polls 200 ms apart until the service no longer runs.
    bool Stop();
    bool Pause();
    bool Resume();
    // Rewrites the record with another startup type; the service stays as it is.
    bool SetStartupType(EServiceStartupType type);

    // Why the last operation failed.
    QString GetLastError() const { return m_lastError; }

    static constexpr int StartWaitMs = 5000;

protected:
    // Runs a program with the arguments and waits for it (up to waitMs); its exit code, or -1.
    static int RunAndWait(const QString& program, const QStringList& arguments, int waitMs = 60000);

    QString m_lastError;

private:
    bool Signal(int signal);

    QString m_name;
};
}
