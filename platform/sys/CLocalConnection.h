#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace platform
{
// One connection accepted on a local (AF_UNIX stream) socket, served on the thread's event
// loop: what arrives is gathered in its buffer, and ReadyRead tells of each arrival.
// Owned by the CLocalServer that accepted it; it deletes itself (later) once closed.
class CLocalConnection : public QObject
{
    Q_OBJECT

public:
    // Takes over the connected socket.
    CLocalConnection(int socket, QObject* parent);
    ~CLocalConnection() override;

    CLocalConnection(const CLocalConnection&) = delete;
    CLocalConnection& operator=(const CLocalConnection&) = delete;

    // What has arrived and not been taken yet.
    const QByteArray& Received() const { return m_received; }
    // Takes the first bytes of what has arrived.
    QByteArray Take(qsizetype bytes);

    // Sends the bytes; false when the peer is gone. Meant for short answers: a peer that
    // takes nothing for a while gets the connection closed.
    bool Send(const QByteArray& bytes);
    // Closes the connection; the object goes when the event loop next runs.
    void Close();
    bool IsOpen() const { return m_socket >= 0; }

signals:
    void ReadyRead();

private:
    void OnReadable();

    int m_socket = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    QByteArray m_received;
};
}
