#pragma once

#include "platform/service/CPidFile.h"
#include <QObject>

#include <QPointer>
#include <QString>

class QWidget;

namespace platform
{
class CLocalConnection;
class CLocalServer;
}

// One running program per user and identifier. The running instance listens on a local socket
// in the user's runtime directory (its name derived from the identifier and the user); a lock
// on a file beside it decides who may listen. The system lets the lock go when its process
// ends, however it ends, and taking it writes nothing, so no start waits for the disk. A later
// start hands its message to the running instance, which answers once it has taken it.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    // runtimeDirectory: where the socket and its lock live; empty: the user's runtime directory.
    explicit CSingleInstance(const QString& id, QObject* parent = nullptr, const QString& runtimeDirectory = QString());
    ~CSingleInstance() override;

    // Hands the message to the running instance: true when it took it within the time. False
    // when none runs (this process then holds the lock and may Listen) or none answered in time.
    bool SendMessage(const QString& message, int timeoutMs);
    // Makes this process the running instance; false when another one holds that place.
    bool Listen();
    bool IsListening() const;

    // The window that a message brings to the front (shown, not minimised, raised, active).
    void SetActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* GetActivationWindow() const { return m_pWindow; }

    QString GetSocketPath() const { return m_socketPath; }
    // The socket's file name for the identifier and this user.
    static QString SocketName(const QString& id);

    // Whether the socket lies in a directory that only this user may enter.
    bool IsDirectoryPrivate() const { return m_privateDirectory; }

    // The longest message a start may hand over, in bytes of UTF-8.
    static constexpr int kMaxMessageBytes = 64 * 1024;

signals:
    void MessageReceived(const QString& message);

public slots:
    void ActivateWindow();

private slots:
    void OnNewConnection(platform::CLocalConnection* connection);

private:
    bool TryLock();
    void ReadMessage(platform::CLocalConnection* connection);

    QString m_socketPath;
    QString m_lockPath;
    platform::CPidFile m_lock;
    platform::CLocalServer* m_pServer = nullptr;
    QPointer<QWidget> m_pWindow;
    bool m_activateOnMessage = false;
    // Whether only this user may enter the socket's directory.
    bool m_privateDirectory = false;
};
