#include "CUtf8Md5.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>

#include <cstring>

namespace
{
// Characters encoded per block: the text and its bytes stay within the
// second-level cache while they are hashed.
constexpr qsizetype BLOCK_CHARACTERS = 16 * 1024;
}

class CUtf8Md5::CDigest : public CryptoPP::Weak::MD5
{};

CUtf8Md5::CUtf8Md5()
    : m_encoder(QStringEncoder::Utf8)
    , m_block(m_encoder.requiredSpace(BLOCK_CHARACTERS), Qt::Uninitialized)
    , m_pDigest(std::make_unique<CDigest>())
{}

CUtf8Md5::~CUtf8Md5() = default;

void CUtf8Md5::Add(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); at += BLOCK_CHARACTERS) {
        char* const begin = m_block.data();
        const char* const end = m_encoder.appendToBuffer(begin, text.mid(at, BLOCK_CHARACTERS));
        m_pDigest->Update(reinterpret_cast<const CryptoPP::byte*>(begin), size_t(end - begin));
    }
}

qsizetype CUtf8Md5::AddUntil(QStringView text, char stop)
{
    for (qsizetype at = 0; at < text.size(); at += BLOCK_CHARACTERS) {
        const QStringView block = text.mid(at, BLOCK_CHARACTERS);
        char* const begin = m_block.data();
        const char* const end = m_encoder.appendToBuffer(begin, block);
        // An ASCII character is one byte of its own in UTF-8, never part of
        // another character's bytes: the bytes before it are the encoded text
        // before it.
        const auto* found = static_cast<const char*>(std::memchr(begin, stop, size_t(end - begin)));
        if (!found) {
            m_pDigest->Update(reinterpret_cast<const CryptoPP::byte*>(begin), size_t(end - begin));
            continue;
        }
        m_pDigest->Update(reinterpret_cast<const CryptoPP::byte*>(begin), size_t(found - begin));
        // What the encoder kept of the block's end belongs behind the stop.
        m_encoder.resetState();
        return at + block.indexOf(QLatin1Char(stop));
    }
    return -1;
}

void CUtf8Md5::Restart()
{
    m_pDigest->Restart();
    m_encoder.resetState();
}

QByteArray CUtf8Md5::Base64()
{
    QByteArray digest(CDigest::DIGESTSIZE, Qt::Uninitialized);
    m_pDigest->Final(reinterpret_cast<CryptoPP::byte*>(digest.data()));
    m_encoder.resetState();
    return digest.toBase64();
}
