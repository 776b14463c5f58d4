#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The stand-in instrument as a process of the test: started on a free loopback port with its
// request log in a temporary folder, stopped by its process id.
class CStandinProcess
{
public:
    CStandinProcess() = default;
    ~CStandinProcess();

    // Starts it (again) with further arguments and an empty request log; the port it listens on,
    // or 0 when it did not start.
    int Start(const QStringList& arguments = QStringList());
    void Stop();
    int Port() const { return m_port; }
    // Holds the running stand-in, as an instrument that hangs: its port still takes connections,
    // and nothing is answered until Resume.
    void Pause();
    void Resume();

    // The requests received so far, as "<key> <operation>" ("0x09 GetVersion").
    QStringList Requests() const;
    // Waits (running the event loop) until the log holds the request or the time is up.
    bool WaitForRequest(const QString& request, int count = 1, int timeoutMs = 15000) const;

    static QString Program();

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    int m_port = 0;
};
