#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform
{
class CLocalConnection;

// Listens on a local (AF_UNIX stream) socket at a path and accepts its connections on the
// thread's event loop. The socket file goes with Close (and with the object).
class CLocalServer : public QObject
{
    Q_OBJECT

public:
    explicit CLocalServer(QObject* parent = nullptr);
    ~CLocalServer() override;

    CLocalServer(const CLocalServer&) = delete;
    CLocalServer& operator=(const CLocalServer&) = delete;

    // Listens at the path, which must not exist; with userOnly only this user may connect
    // (the socket file is made private before anyone can reach it). False with ErrorString().
    bool Listen(const QString& path, bool userOnly);
    void Close();
    bool IsListening() const { return m_socket >= 0; }
    QString ErrorString() const { return m_errorString; }

signals:
    // A connection accepted; the server owns it (see CLocalConnection).
    void NewConnection(platform::CLocalConnection* connection);

private:
    void OnAcceptable();

    int m_socket = -1;
    QString m_path;
    QSocketNotifier* m_pNotifier = nullptr;
    QString m_errorString;
};

// How a LocalExchange went.
enum class ELocalExchange
{
    NoListener, // nobody accepts connections at the path
    Failed,     // connected, but the answer did not come in time or the peer went
    Answered
};

// Connects to the local socket at the path, sends the request and reads an answer of
// answerBytes bytes, all before the deadline (milliseconds from now).
ELocalExchange LocalExchange(const QString& path, const QByteArray& request, qsizetype answerBytes, int timeoutMs,
                             QByteArray& answer);
}
