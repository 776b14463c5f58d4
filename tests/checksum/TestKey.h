#pragma once

#include "checksum/crypto/CipherKey.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the cipher at a key file holding the test key for the lifetime of
// the object (through the environment override of the key setting). The
// expected values of the tests were computed with openssl under this key:
//   openssl md5 -binary | base64
//   openssl enc -aes-128-ecb -K 000102030405060708090a0b0c0d0e0f | base64
class CTestKey
{
public:
    static constexpr const char* HEX = "000102030405060708090a0b0c0d0e0f";

    explicit CTestKey(const QByteArray& content = QByteArray(HEX) + "\n")
    {
        m_previous = qgetenv(CipherKey::ENV_KEY_FILE);
        m_path = m_dir.filePath(QStringLiteral("test.key"));
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        qputenv(CipherKey::ENV_KEY_FILE, m_path.toLocal8Bit());
    }
    ~CTestKey()
    {
        if (m_previous.isEmpty())
            qunsetenv(CipherKey::ENV_KEY_FILE);
        else
            qputenv(CipherKey::ENV_KEY_FILE, m_previous);
    }
    QString Path() const { return m_path; }
    // Removes the key file with its folder now, for a process that ends without unwinding.
    void Remove() { m_dir.remove(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_previous;
};
