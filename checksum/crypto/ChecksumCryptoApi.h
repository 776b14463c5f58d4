#pragma once

// What libkChecksumCrypto offers to the signature library, which loads it from its own folder
// the first time a digest or a cipher is asked for (crypto/ChecksumCrypto.h): Crypto++ is loaded
// with it, and only then. One C function gives the module's one object; nothing it does throws.

#include <QByteArray>

#include <cstddef>
#include <memory>

// An MD5 digest fed in pieces.
class IChecksumMd5
{
public:
    static constexpr int DIGEST_SIZE = 16;

    virtual ~IChecksumMd5() = default;
    virtual void Update(const char* bytes, std::size_t size) = 0;
    // Forgets what was fed.
    virtual void Restart() = 0;
    // Writes the DIGEST_SIZE octets of the digest; the digest starts over afterwards.
    virtual void Final(char* digest) = 0;
};

// The module's operations; the object lives as long as the process.
class IChecksumCrypto
{
public:
    virtual std::unique_ptr<IChecksumMd5> NewMd5() const = 0;
    // AES in ECB mode with PKCS#7 padding under the key (16, 24 or 32 octets); false when the
    // cipher refuses the input (a deciphered text whose padding is wrong), output then undefined.
    virtual bool AesEcb(bool encrypt, const QByteArray& key, const QByteArray& input, QByteArray& output) const = 0;

protected:
    ~IChecksumCrypto() = default;
};

extern "C" {
typedef const IChecksumCrypto* (*ChecksumCryptoFunction)();
}

// The exported name of the ChecksumCryptoFunction.
#define CHECKSUM_CRYPTO_FUNCTION "kChecksumCrypto"
// The module's name, as platform::CSharedLibrary takes it.
#define CHECKSUM_CRYPTO_MODULE "kChecksumCrypto"
