// libkChecksumCrypto: the digest and the cipher of the signature library over Crypto++.

#include "checksum/crypto/ChecksumCryptoApi.h"

// Must stand before md5.h is included: it makes that header offer the CryptoPP::Weak namespace
// used below.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>

#include <string>

namespace
{
class CMd5 final : public IChecksumMd5
{
public:
    void Update(const char* bytes, std::size_t size) override
    {
        m_digest.Update(reinterpret_cast<const CryptoPP::byte*>(bytes), size);
    }
    void Restart() override { m_digest.Restart(); }
    // Crypto++ restarts the hash as part of Final, which gives the fresh start the interface
    // promises.
    void Final(char* digest) override { m_digest.Final(reinterpret_cast<CryptoPP::byte*>(digest)); }

private:
    CryptoPP::Weak::MD5 m_digest;
};
// Callers size their buffer by DIGEST_SIZE while Final writes DIGESTSIZE octets, so a difference
// must stop the build.
static_assert(CryptoPP::Weak::MD5::DIGESTSIZE == IChecksumMd5::DIGEST_SIZE);

class CCrypto final : public IChecksumCrypto
{
public:
    std::unique_ptr<IChecksumMd5> NewMd5() const override { return std::make_unique<CMd5>(); }

    bool AesEcb(bool encrypt, const QByteArray& key, const QByteArray& input, QByteArray& output) const override
    {
        const auto* keyBytes = reinterpret_cast<const CryptoPP::byte*>(key.constData());
        const auto* inputBytes = reinterpret_cast<const CryptoPP::byte*>(input.constData());
        // Collects the filter's output apart from the caller's array, which is assigned only after
        // the whole run has succeeded.
        std::string result;
        try {
            if (encrypt) {
                // Made inside the try block because a key length AES does not take throws here.
                CryptoPP::ECB_Mode<CryptoPP::AES>::Encryption cipher(keyBytes, static_cast<size_t>(key.size()));
                // The true argument pumps the whole input through and ends the message within the
                // constructor, so result is complete at once. The source owns the filter and the
                // filter owns the sink, hence no delete.
                CryptoPP::StringSource source(
                    inputBytes, static_cast<size_t>(input.size()), true,
                    new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(result)));
            } else {
                CryptoPP::ECB_Mode<CryptoPP::AES>::Decryption cipher(keyBytes, static_cast<size_t>(key.size()));
                CryptoPP::StringSource source(
                    inputBytes, static_cast<size_t>(input.size()), true,
                    new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(result)));
            }
        } catch (const CryptoPP::Exception&) {
            // Wrong padding of a deciphered text ends here too; the exception must not leave the
            // module.
            return false;
        }
        output = QByteArray(result.data(), static_cast<qsizetype>(result.size()));
        return true;
    }
};
}

extern "C" __attribute__((visibility("default"))) const IChecksumCrypto* kChecksumCrypto()
{
    static const CCrypto crypto;
    return &crypto;
}
