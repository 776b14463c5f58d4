#pragma once

#include <QByteArray>

// The MD5 digest of the checksum signatures.
class CMd5Hash
{
public:
    virtual ~CMd5Hash() = default;
    // The 16-byte MD5 digest of the bytes.
    virtual QByteArray Hash(const QByteArray& bytes) const;
};
