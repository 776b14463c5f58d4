#pragma once

#include "CTransferConfigurationObject.h"

#include <QString>

// The login data of an instrument: host name, user name and password. In memory the password
// is plain text; in the file it is enciphered. The session id of the service's login is kept
// here for the length of a cycle and never written.
class CCredential : public CTransferConfigurationObject
{
public:
    CCredential();
    // The session id starts empty.
    CCredential(const QString& hostname, const QString& password, const QString& username);
    CCredential(const CCredential& other);
    CCredential& operator=(const CCredential& other);
    ~CCredential() override;

    // Host name, password and user name (the session id is not compared).
    bool operator==(const CCredential& other) const;
    bool operator!=(const CCredential& other) const { return !(*this == other); }

    QString GetHostname() const { return m_strHostname; }
    void SetHostname(const QString& hostname) { m_strHostname = hostname; }
    QString GetPassword() const { return m_strPassword; }
    // A new password replaces a stored one that could not be deciphered.
    void SetPassword(const QString& password);
    QString GetUsername() const { return m_strUsername; }
    void SetUsername(const QString& username) { m_strUsername = username; }
    QString GetSessionId() const { return m_strSessionId; }
    void SetSessionId(const QString& sessionId) { m_strSessionId = sessionId; }

    // The stored password read last could not be deciphered: the password is empty, and the
    // stored text is written back unchanged until SetPassword gives a new one.
    bool IsPasswordUndecipherable() const { return m_bPasswordUndecipherable; }
    // The stored password read last is no Base64 text (white space aside), so no key can
    // decipher it: the password is empty, and the entry that holds the credential is left out
    // of the configuration as an entry that cannot be read.
    bool IsPasswordUnreadable() const { return m_bPasswordUnreadable; }

    const char* GetClassName() const override;
    // Writing fails when the password cannot be enciphered (no usable cipher key).
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override;

private:
    bool SerializePassword(ISerializer* serializer);

    QString m_strHostname;
    QString m_strPassword;
    QString m_strUsername;
    QString m_strSessionId;
    bool m_bPasswordUndecipherable = false;
    bool m_bPasswordUnreadable = false;
    QString m_strUndecipherablePassword; // the stored text that could not be deciphered
};
