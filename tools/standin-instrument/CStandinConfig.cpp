/*
 * Turns a JSON user list into a vector of users and answers login and rights questions from it.
 * Load fills the vector through ReadJson and Digest; the queries then look names up with FindUser,
 * so before a successful Load each of them returns false. They take no lock, so Load must not run
 * beside them.
 */
#include "CStandinConfig.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool CStandinConfig::ReadJson(const QString& path, QJsonObject& root, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (document.isNull()) {
        error = QStringLiteral("%1 is not valid JSON: %2").arg(path, parseError.errorString());
        return false;
    }
    // A top-level array yields an empty object here, which Load then reports as a file that names
    // no user.
    root = document.object();
    return true;
}

bool CStandinConfig::Load(const QString& path, QString& error)
{
    QJsonObject root;
    if (!ReadJson(path, root, error))
        return false;
    std::vector<User> users;
    const QJsonArray entries = root.value(QStringLiteral("users")).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject object = entry.toObject();
        User user;
        user.name = object.value(QStringLiteral("name")).toString();
        const QString digest = object.value(QStringLiteral("passwordSha256")).toString();
        // A non-empty passwordSha256 wins over password; with neither, the digest stays empty and
        // fails the 32-octet check below.
        if (!digest.isEmpty())
            user.passwordDigest = QByteArray::fromHex(digest.toLatin1());
        else if (object.contains(QStringLiteral("password")))
            user.passwordDigest = Digest(object.value(QStringLiteral("password")).toString());
        for (const QJsonValue& right : object.value(QStringLiteral("rights")).toArray())
            user.rights << right.toString();
        user.locked = object.value(QStringLiteral("locked")).toBool(false);
        if (user.name.isEmpty() || user.passwordDigest.size() != 32) {
            error =
                QStringLiteral("%1: every user needs a name and a password (or a 64-digit passwordSha256)").arg(path);
            return false;
        }
        users.push_back(user);
    }
    if (users.empty()) {
        error = QStringLiteral("%1 names no user").arg(path);
        return false;
    }
    // Replaced only after every entry has passed, so a failed Load keeps the former users.
    m_users = std::move(users);
    return true;
}

// The pointer goes into m_users and holds until the next successful Load; among duplicate names
// the first entry wins.
const CStandinConfig::User* CStandinConfig::FindUser(const QString& name) const
{
    for (const User& user : m_users) {
        if (user.name == name)
            return &user;
    }
    return nullptr;
}

bool CStandinConfig::CheckPassword(const QString& name, const QString& password) const
{
    const User* user = FindUser(name);
    const QByteArray given = Digest(password);
    // For an unknown name the given digest is compared with itself, so the loop does the same
    // work, and the 1 that difference starts with still makes the result false.
    const QByteArray& stored = user ? user->passwordDigest : given;
    unsigned char difference = user ? 0 : 1;
    for (int i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ stored[i]);
    return difference == 0;
}

bool CStandinConfig::HasRight(const QString& name, const QString& right) const
{
    const User* user = FindUser(name);
    return user && (user->rights.contains(QStringLiteral("*")) || user->rights.contains(right));
}

bool CStandinConfig::IsLocked(const QString& name) const
{
    const User* user = FindUser(name);
    return user && user->locked;
}

QByteArray CStandinConfig::Digest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}
