/*
 * Reads, keeps and writes one login, and converts its password between the plain text held in
 * memory and the enciphered text held in the file. Reading sorts a stored password into three
 * outcomes: deciphered, Base64 that did not decipher, and no Base64 at all. Two flags and a kept
 * copy of the stored text record the outcome, and writing consults them so that a password that
 * could not be deciphered goes back as it came. SetPassword ends either failed state.
 */
#include "CCredential.h"

#include "checksum/crypto/CryptoFunctions.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

#include <QRegularExpression>

CCredential::CCredential() = default;

CCredential::CCredential(const QString& hostname, const QString& password, const QString& username)
    : m_strHostname(hostname), m_strPassword(password), m_strUsername(username)
{}

CCredential::CCredential(const CCredential& other) = default;
CCredential& CCredential::operator=(const CCredential& other) = default;
CCredential::~CCredential() = default;

// The two password flags and the kept stored text do not count either, so an undecipherable
// password compares equal to an empty one for the same host and user.
bool CCredential::operator==(const CCredential& other) const
{
    return m_strHostname == other.m_strHostname && m_strPassword == other.m_strPassword
           && m_strUsername == other.m_strUsername;
}

void CCredential::SetPassword(const QString& password)
{
    m_strPassword = password;
    m_bPasswordUndecipherable = false;
    m_bPasswordUnreadable = false;
    m_strUndecipherablePassword.clear();
}

const char* CCredential::GetClassName() const
{
    return "CCredential";
}

const char* CCredential::GetTracerCategory() const
{
    return "FileTransferAgent.Credential";
}

bool CCredential::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    bool any = serializer->SerializeString("Hostname", &m_strHostname);
    // The host name is read before this call because the error messages for the password name the
    // host. On reading, a missing password is tolerated and the user name still follows; on
    // writing, a failure ends the method before the user name is written.
    if (!SerializePassword(serializer)) {
        if (!serializer->IsLoading())
            return false;
    } else {
        any = true;
    }
    any = serializer->SerializeString("Username", &m_strUsername) || any;
    return any;
}

bool CCredential::SerializePassword(ISerializer* serializer)
{
    if (serializer->IsLoading()) {
        QString stored;
        if (!serializer->SerializeString("Password", &stored))
            return false;
        // White space is no part of a stored text.
        QString compact = stored;
        // The check counts characters in groups of four, so a line break inside the text would
        // spoil it. "QUJD" and "QUI=" pass, "QUJ" fails; the empty text passes as zero groups.
        compact.remove(QRegularExpression(QStringLiteral("\\s")));
        static const QRegularExpression base64(
            QStringLiteral("^([A-Za-z0-9+/]{4})*([A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$"));
        m_bPasswordUnreadable = !base64.match(compact).hasMatch();
        if (m_bPasswordUnreadable) {
            m_strPassword.clear();
            m_bPasswordUndecipherable = false;
            m_strUndecipherablePassword.clear();
            GetTracer().Error("The stored password of host '%s' is no Base64 text; its entry is not read",
                              CKTracer::Printable(m_strHostname).constData());
            // True only says that the item was present. The owner of the entry has to ask
            // IsPasswordUnreadable to learn that the password is unusable.
            return true;
        }
        const QString plain = DecipherPassword(stored);
        // Deciphering gives the empty text for the empty password and for a failure; only the
        // empty password enciphers to the stored text (the cipher has no initialisation vector).
        const bool failed = plain.isEmpty() && !compact.isEmpty() && compact != EncipherPassword(QString());
        m_strPassword = plain;
        m_bPasswordUndecipherable = failed;
        // Kept exactly as read, white space included, because writing returns this text and not
        // the compacted one.
        m_strUndecipherablePassword = failed ? stored : QString();
        if (failed)
            GetTracer().Error("The stored password of host '%s' cannot be deciphered",
                              CKTracer::Printable(m_strHostname).constData());
        return true;
    }

    // Enciphering the empty password held in memory would overwrite a stored password that another
    // installation may still decipher.
    QString stored = m_bPasswordUndecipherable ? m_strUndecipherablePassword : EncipherPassword(m_strPassword);
    if (stored.isEmpty()) {
        GetTracer().Error("The password of host '%s' cannot be enciphered",
                          CKTracer::Printable(m_strHostname).constData());
        return false;
    }
    return serializer->SerializeString("Password", &stored);
}
