#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

// The users of the stand-in instrument, read once at start from a JSON file:
//
//   { "users": [ { "name": "admin", "passwordSha256": "<hex>", "rights": ["*"] } ] }
//
// "passwordSha256" is the SHA-256 digest of the UTF-8 password in hexadecimal; a plain
// "password" is accepted as well for quick local set-ups. The right "*" grants every right.
// "locked": true marks an account whose logins are refused as locked.
class CStandinConfig
{
public:
    struct User
    {
        QString name;
        QByteArray passwordDigest; // SHA-256, raw octets
        QStringList rights;
        bool locked = false;
    };

    // Reads the file; false with a reason when it cannot be read or holds no valid user.
    bool Load(const QString& path, QString& error);

    const User* FindUser(const QString& name) const;
    // Compares in constant time.
    bool CheckPassword(const QString& name, const QString& password) const;
    bool HasRight(const QString& name, const QString& right) const;
    bool IsLocked(const QString& name) const;
    int GetUserCount() const { return int(m_users.size()); }

    static QByteArray Digest(const QString& password);
    // The top-level object of a JSON file; false with a reason when it cannot be read.
    static bool ReadJson(const QString& path, QJsonObject& root, QString& error);

private:
    std::vector<User> m_users;
};
