#pragma once

#include "ServiceRecord.h"

#include <QByteArray>
#include <QString>

namespace platform
{
class CServiceController;

// The frame of a service program: it reads the command line of the service and installs,
// uninstalls, runs, stops or reports the service, or runs it as the daemon that the service
// controller starts (no arguments). While the service runs, SIGTERM, SIGINT and SIGHUP stop it,
// SIGUSR1 pauses and SIGUSR2 resumes it (when it can be suspended). A stop signal also raises the
// process's stop request (platform/process/CStopRequest.h), armed while the service runs, so that
// work in progress on the application's thread ends its waits at once.
//
//   -i(nstall) [account] [password]   write the service record (the password is not kept)
//   -u(ninstall)                      stop the service and remove its record
//   -e(xec)                           run as a regular program in the foreground, apart from the
//                                     installed service (Ctrl+C ends it)
//   -t(erminate)                      stop the running service
//   -v(ersion)                        print version and state, and a process run with -e
//   no argument                       run as the installed service (process id file, syslog)
class CServiceBase
{
public:
    enum EServiceFlag
    {
        SERVICE_FLAGS_DEFAULT = 0,
        SERVICE_CAN_BE_SUSPENDED = 1
    };
    enum EMessageType
    {
        MESSAGE_SUCCESS = 0,
        MESSAGE_ERROR = 1,
        MESSAGE_WARNING = 2,
        MESSAGE_INFORMATION = 3
    };

    CServiceBase(int argc, char** argv, const QString& name);
    virtual ~CServiceBase();
    CServiceBase(const CServiceBase&) = delete;
    CServiceBase& operator=(const CServiceBase&) = delete;

    QString GetServiceName() const { return m_name; }
    QString GetServiceDescription() const { return m_description; }
    void SetServiceDescription(const QString& description) { m_description = description; }
    int GetServiceFlags() const { return m_flags; }
    void SetServiceFlags(int flags) { m_flags = flags; }
    EServiceStartupType GetStartupType() const { return m_startupType; }
    void SetStartupType(EServiceStartupType type) { m_startupType = type; }

    // Interprets the command line; the program's exit code.
    int Exec();

    // A message of the service's event log: the system log (facility daemon), the kLog category
    // "Service" and, while the program runs in the foreground, standard error.
    void LogMessage(const QString& message, EMessageType type = MESSAGE_SUCCESS, int id = 0, unsigned int category = 0,
                    const QByteArray& data = QByteArray());

    // The service object of the process (the last constructed), or null.
    static CServiceBase* Instance();

protected:
    // Called, in the application's thread, when the service is to begin its work.
    virtual void start() = 0;
    virtual void stop() {}
    virtual void pause() {}
    virtual void resume() {}
    // A numbered command of the controller; nothing by default.
    virtual void processCommand(int code) {}
    // Where one process of the program at a time does its work (the transfer service: its data
    // root), for -v and -t to see a process that works there, the installed service's or one run
    // with -e: its process id (-1 while it is writing its id), 0 when none works there (and by
    // default), the place in pWhere.
    virtual qint64 GetWorkingProcess(QString* pWhere) const { return 0; }
    // The application object of the running service, and its event loop.
    virtual void createApplication(int& argc, char** argv) = 0;
    virtual int executeApplication() = 0;

private:
    int Install();
    int Uninstall();
    int Terminate();
    int Version();
    // A sentence naming the process that works where the service works (GetWorkingProcess) when
    // it is not the installed service's; empty when there is none.
    QString WorkingApart(const CServiceController& controller) const;
    // Runs the service: application, signals, start, event loop, stop.
    int Run(bool asDaemon);
    // Dispatches a signal received while running.
    void OnSignal(int signal);

    int m_argc;
    char** m_argv;
    QString m_name;
    QString m_description;
    int m_flags = SERVICE_FLAGS_DEFAULT;
    EServiceStartupType m_startupType = SERVICE_AUTO_START;
    bool m_bRunning = false;
    bool m_bForeground = false;
};

// The frame over one application class, constructed with the process arguments.
template<typename Application>
class CService : public CServiceBase
{
public:
    CService(int argc, char** argv, const QString& name) : CServiceBase(argc, argv, name) {}
    ~CService() override { delete m_pApplication; }

protected:
    Application* application() const { return m_pApplication; }

    void createApplication(int& argc, char** argv) override { m_pApplication = new Application(argc, argv); }
    int executeApplication() override { return Application::exec(); }

private:
    Application* m_pApplication = nullptr;
};
}
