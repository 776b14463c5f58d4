#include "CSingleInstance.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CLocalConnection.h"
#include "platform/sys/CLocalServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QtEndian>

#include <unistd.h>

KLOG_FILE_CATEGORY("kClient")

namespace
{
// The running instance's answer once it has taken a message.
constexpr char kAcknowledge = 'A';
constexpr int kLengthBytes = 4;

QString RuntimeDirectory()
{
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    return directory;
}
}

CSingleInstance::CSingleInstance(const QString& id, QObject* parent, const QString& runtimeDirectory) : QObject(parent)
{
    const QString directory = runtimeDirectory.isEmpty() ? RuntimeDirectory() : runtimeDirectory;
    QDir().mkpath(directory);
    // In a directory that only this user may enter, nobody else can reach the socket; elsewhere
    // the socket itself is made private.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileInfo info(directory);
    m_privateDirectory = info.ownerId() == ::getuid() && (info.permissions() & ~ownerOnly) == 0;
    m_socketPath = QDir(directory).filePath(SocketName(id));
    m_lockPath = m_socketPath + QStringLiteral(".lock");
}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer)
        m_pServer->Close();
}

QString CSingleInstance::SocketName(const QString& id)
{
    const QByteArray key = id.toUtf8() + '/' + QByteArray::number(qulonglong(::getuid()));
    return QStringLiteral("kClient-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

bool CSingleInstance::TryLock()
{
    // A running instance holds the lock for as long as it runs; a lock file left behind by
    // one that ended is free again.
    QString error;
    return m_lock.IsHeld() || m_lock.Acquire(m_lockPath, error);
}

bool CSingleInstance::SendMessage(const QString& message, int timeoutMs)
{
    const QByteArray text = message.toUtf8().left(kMaxMessageBytes);
    QByteArray frame(kLengthBytes, '\0');
    qToBigEndian(quint32(text.size()), frame.data());
    frame += text;

    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Without its socket file no instance listens (and no connection is worth trying).
        if (QFileInfo::exists(m_socketPath)) {
            QByteArray answer;
            switch (platform::LocalExchange(m_socketPath, frame, 1, int(qMax<qint64>(0, deadline.remainingTime())),
                                            answer)) {
            case platform::ELocalExchange::Answered: return answer.at(0) == kAcknowledge;
            case platform::ELocalExchange::Failed: return false;
            case platform::ELocalExchange::NoListener: break;
            }
        }
        // Nobody listens: this process may become the running instance, unless another start
        // holds the lock and is about to listen.
        if (TryLock() || deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

bool CSingleInstance::Listen()
{
    if (IsListening())
        return true;
    if (!TryLock())
        return false;
    // The socket file of an instance that ended without closing it is gone with its lock.
    QFile::remove(m_socketPath);
    if (!m_pServer) {
        m_pServer = new platform::CLocalServer(this);
        connect(m_pServer, &platform::CLocalServer::NewConnection, this, &CSingleInstance::OnNewConnection);
    }
    if (!m_pServer->Listen(m_socketPath, !m_privateDirectory)) {
        KLOG_FILE_TRACER().Warn("Cannot listen for later starts on %s: %s",
                                CKTracer::Printable(m_socketPath).constData(),
                                CKTracer::Printable(m_pServer->ErrorString()).constData());
        return false;
    }
    return true;
}

bool CSingleInstance::IsListening() const
{
    return m_pServer && m_pServer->IsListening();
}

void CSingleInstance::OnNewConnection(platform::CLocalConnection* connection)
{
    connect(connection, &platform::CLocalConnection::ReadyRead, this, [this, connection] { ReadMessage(connection); });
}

void CSingleInstance::ReadMessage(platform::CLocalConnection* connection)
{
    if (connection->property("done").toBool() || connection->Received().size() < kLengthBytes)
        return;
    const quint32 length = qFromBigEndian<quint32>(connection->Received().constData());
    if (length > quint32(kMaxMessageBytes)) {
        connection->Close();
        return;
    }
    if (connection->Received().size() < kLengthBytes + qsizetype(length))
        return;
    connection->Take(kLengthBytes);
    const QString message = QString::fromUtf8(connection->Take(length));
    connection->setProperty("done", true);

    KLOG_FILE_TRACER().Info("Message from a later start: %s", CKTracer::Printable(message).constData());
    emit MessageReceived(message);
    if (m_activateOnMessage)
        ActivateWindow();
    connection->Send(QByteArray(1, kAcknowledge));
    connection->Close();
}

void CSingleInstance::SetActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_pWindow = window;
    m_activateOnMessage = activateOnMessage;
}

void CSingleInstance::ActivateWindow()
{
    if (!m_pWindow)
        return;
    m_pWindow->show();
    m_pWindow->setWindowState(m_pWindow->windowState() & ~Qt::WindowMinimized);
    m_pWindow->raise();
    m_pWindow->activateWindow();
}

#include "moc_CSingleInstance.cpp"
