#pragma once

#include <QString>
#include <QStringList>

// The recent connections as the login dialog sees them. Keep the operations in this order.
class IMruManager
{
public:
    // The ids ("host (port)") of the recent connections, most recent first, at most the maximum.
    virtual QStringList GetIds() = 0;
    // The entry with that id (the most recent one for a null id); false, outputs untouched,
    // when there is none.
    virtual bool GetInfo(QString& host, int& port, QString& user, const QString& id) = 0;
    // Puts the connection at the front, replacing an entry with the same host and port.
    virtual void AddInfo(const QString& host, int port, const QString& user) = 0;

protected:
    ~IMruManager() = default;
};
