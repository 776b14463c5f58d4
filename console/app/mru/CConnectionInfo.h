#pragma once

#include <QByteArray>
#include <QString>

// One recent connection: host, port and user id of a successful login (never the password).
class CConnectionInfo
{
public:
    CConnectionInfo() = default;
    CConnectionInfo(const QString& host, int port, const QString& user) : m_host(host), m_port(port), m_user(user) {}

    QString GetHost() const { return m_host; }
    int GetPort() const { return m_port; }
    QString GetUser() const { return m_user; }

    // "host (port)": two entries with the same host and port have the same id.
    QString GetId() const;

    // The stored record: QDataStream (Qt 4.0 format, big-endian) of the magic number
    // 0x00271828, the version 1.0, the host, the port and the user id.
    QByteArray ToByteArray() const;
    // Reads a record; false, and the entry unchanged, when it is not one of version 1.
    bool FromByteArray(const QByteArray& record);

private:
    QString m_host;
    int m_port = 0;
    QString m_user;
};
