#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

#include <memory>

class IChecksumMd5;

// The MD5 digest of the UTF-8 bytes of a text given in pieces. Each piece is
// encoded in blocks that stay in the cache and fed to the hash at once, so no
// copy of the whole text is made; a surrogate pair split between two pieces
// is joined as in one text.
//
// The digest is computed by the module of crypto/ChecksumCrypto.h; where it cannot be loaded,
// IsAvailable() is false and Base64() gives an empty text.
class CUtf8Md5
{
public:
    CUtf8Md5();
    ~CUtf8Md5();

    CUtf8Md5(const CUtf8Md5&) = delete;
    CUtf8Md5& operator=(const CUtf8Md5&) = delete;

    void Add(QStringView text);
    // Adds the text up to (not including) its first occurrence of the ASCII
    // character stop and answers where that is in the text; -1 when the text
    // holds none (then the whole text was added). After a stop the next piece
    // starts a text of its own.
    qsizetype AddUntil(QStringView text, char stop);

    // Forgets what was added.
    void Restart();

    // Base64 of the digest (24 characters), empty when the digest module is not available;
    // the hash starts over afterwards.
    QByteArray Base64();
    bool IsAvailable() const { return m_pDigest != nullptr; }

private:
    // Hashes the whole 64-octet blocks of the encoded octets from the block's start to end and
    // keeps the rest at the block's start, so that the hash always reads whole blocks at the
    // aligned start of the buffer and never copies them into its own.
    void Feed(const char* end);

    QStringEncoder m_encoder;
    QByteArray m_block;
    // Octets at the block's start that wait for the rest of their 64-octet block.
    qsizetype m_carried = 0;
    std::unique_ptr<IChecksumMd5> m_pDigest;
};
