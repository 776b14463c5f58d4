#include "CUtf8Md5.h"

#include "ChecksumCrypto.h"
#include "ChecksumCryptoApi.h"

#include <cstring>
#include <utility>

namespace
{
// Characters encoded per block: the text and its bytes stay within the
// second-level cache while they are hashed.
constexpr qsizetype BLOCK_CHARACTERS = 16 * 1024;
// The octets MD5 hashes at a time.
constexpr qsizetype HASH_BLOCK = 64;
}

CUtf8Md5::CUtf8Md5()
    : m_encoder(QStringEncoder::Utf8)
    , m_block(HASH_BLOCK + m_encoder.requiredSpace(BLOCK_CHARACTERS), Qt::Uninitialized)
{
    if (const IChecksumCrypto* crypto = ChecksumCrypto::Module())
        m_pDigest = crypto->NewMd5();
}

CUtf8Md5::~CUtf8Md5() = default;

void CUtf8Md5::Feed(const char* end)
{
    char* const begin = m_block.data();
    const qsizetype octets = end - begin;
    const qsizetype whole = octets - octets % HASH_BLOCK;
    if (whole > 0 && m_pDigest)
        m_pDigest->Update(begin, size_t(whole));
    m_carried = octets - whole;
    if (m_carried > 0 && whole > 0)
        std::memmove(begin, begin + whole, size_t(m_carried));
}

void CUtf8Md5::Add(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); at += BLOCK_CHARACTERS)
        Feed(m_encoder.appendToBuffer(m_block.data() + m_carried, text.mid(at, BLOCK_CHARACTERS)));
}

qsizetype CUtf8Md5::AddUntil(QStringView text, char stop)
{
    for (qsizetype at = 0; at < text.size(); at += BLOCK_CHARACTERS) {
        const QStringView block = text.mid(at, BLOCK_CHARACTERS);
        char* const begin = m_block.data() + m_carried;
        const char* const end = m_encoder.appendToBuffer(begin, block);
        // An ASCII character is one byte of its own in UTF-8, never part of
        // another character's bytes: the bytes before it are the encoded text
        // before it.
        const auto* found = static_cast<const char*>(std::memchr(begin, stop, size_t(end - begin)));
        if (!found) {
            Feed(end);
            continue;
        }
        Feed(found);
        // What the encoder kept of the block's end belongs behind the stop.
        m_encoder.resetState();
        return at + block.indexOf(QLatin1Char(stop));
    }
    return -1;
}

void CUtf8Md5::Restart()
{
    if (m_pDigest)
        m_pDigest->Restart();
    m_encoder.resetState();
    m_carried = 0;
}

QByteArray CUtf8Md5::Base64()
{
    const qsizetype carried = std::exchange(m_carried, 0);
    m_encoder.resetState();
    if (!m_pDigest)
        return QByteArray();
    if (carried > 0)
        m_pDigest->Update(m_block.constData(), size_t(carried));
    QByteArray digest(IChecksumMd5::DIGEST_SIZE, Qt::Uninitialized);
    m_pDigest->Final(digest.data());
    return digest.toBase64();
}
