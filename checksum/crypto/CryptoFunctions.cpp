/*
 * Builds the cipher and digest forms of signatures and stored passwords from AES and MD5. Both AES
 * directions go through RunCipher, which asks for the key and the module at each call; the Base64,
 * password and truncated forms are layers over AesEncrypt and AesDecrypt that carry its success or
 * failure upwards. CheckCipherInstallation probes the same module and key and turns a failure into
 * an event code with its parameters.
 */
#include "CryptoFunctions.h"

#include "CMd5Hash.h"
#include "CUtf8Md5.h"
#include "ChecksumCrypto.h"
#include "ChecksumCryptoApi.h"
#include "CipherKey.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/IProcEvent.h"

namespace
{
void SetOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

QByteArray RunCipher(const QByteArray& input, bool encrypt, bool* ok)
{
    // False is set first, so that both early returns below report failure.
    SetOk(ok, false);
    const std::optional<QByteArray> key = CipherKey::Key();
    if (!key)
        return {};
    // Without the cipher module (its error is traced where it is loaded) nothing is enciphered.
    const IChecksumCrypto* crypto = ChecksumCrypto::Module();
    QByteArray output;
    if (!crypto || !crypto->AesEcb(encrypt, *key, input, output))
        return {};
    SetOk(ok, true);
    return output;
}

QByteArray UpToFirstZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}
}

bool CheckCipherInstallation(IProcEvent& event)
{
    if (!ChecksumCrypto::Module()) {
        event.SetCode(SignatureCodes::SIGNATURE_MODULE_MISSING);
        event.SetParameter(0, ChecksumCrypto::Error());
        return false;
    }
    if (!CipherKey::Key()) {
        // The key file (or the settings file naming it) is named, never the key.
        const CipherKey::SRefusal refusal = CipherKey::Refusal();
        // Refusal() reads the key's source afresh and names only owner-rule refusals, so an empty
        // file here means another fault, such as a key file that is missing or holds no valid key.
        if (refusal.file.isEmpty()) {
            event.SetCode(SignatureCodes::SIGNATURE_NOT_COMPUTED);
            event.SetParameter(0, CipherKey::KeyFilePath());
            return false;
        }
        event.SetCode(refusal.settingsFile ? SignatureCodes::KEY_SETTINGS_REFUSED : SignatureCodes::KEY_FILE_REFUSED);
        event.SetParameter(0, refusal.file);
        event.SetParameter(1, refusal.why);
        return false;
    }
    return true;
}

bool IsCipherInstallationFault(int code)
{
    return code == SignatureCodes::SIGNATURE_MODULE_MISSING || code == SignatureCodes::SIGNATURE_NOT_COMPUTED
           || code == SignatureCodes::KEY_SETTINGS_REFUSED || code == SignatureCodes::KEY_FILE_REFUSED;
}

bool TakeCipherInstallationFault(const IProcEvent& event, IProcEvent* pWhy)
{
    if (!IsCipherInstallationFault(event.GetCode()))
        return false;
    // pWhy is written only for an installation fault; otherwise it keeps what it held.
    if (pWhy)
        pWhy->CopyFrom(event);
    return true;
}

QByteArray AesEncrypt(const QByteArray& plain, bool* ok)
{
    return RunCipher(plain, true, ok);
}

QByteArray AesDecrypt(const QByteArray& cipher, bool* ok)
{
    // An empty input is no whole block: Crypto++ would pass it through.
    if (cipher.isEmpty() || cipher.size() % 16 != 0) {
        SetOk(ok, false);
        return {};
    }
    return RunCipher(cipher, false, ok);
}

QByteArray EncryptToBase64(const QByteArray& plain, bool* ok)
{
    bool encrypted = false;
    const QByteArray cipher = AesEncrypt(plain, &encrypted);
    SetOk(ok, encrypted);
    return encrypted ? cipher.toBase64() : QByteArray();
}

QByteArray DecryptFromBase64(const QByteArray& base64, bool* ok)
{
    // Strict decoding: a character outside the Base64 alphabet fails here, whereas
    // DecipherPassword skips it.
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        SetOk(ok, false);
        return {};
    }
    return AesDecrypt(*decoded, ok);
}

QString EncipherPassword(const QString& password)
{
    bool ok = false;
    // The first Base64 layer is made here, the second on return: 8 password bytes give 16 cipher
    // bytes, then 24 and at last 32 characters.
    const QByteArray once = EncryptToBase64(password.toUtf8(), &ok);
    if (!ok)
        return {};
    return QString::fromLatin1(once.toBase64());
}

QString DecipherPassword(const QString& stored)
{
    // Both layers are read as Qt reads Base64 by default, skipping what is no Base64 (the line
    // breaks and blanks of a re-indented file); the cipher then tells a damaged text.
    const QByteArray outer = QByteArray::fromBase64(stored.toLatin1());
    bool ok = false;
    const QByteArray plain = AesDecrypt(QByteArray::fromBase64(outer), &ok);
    return ok ? QString::fromUtf8(plain) : QString();
}

QByteArray AesEncryptTruncated(const QByteArray& plain, bool* ok)
{
    bool encrypted = false;
    const QByteArray cipher = AesEncrypt(UpToFirstZero(plain), &encrypted);
    SetOk(ok, encrypted);
    // The cut may leave a partial block, which AesDecrypt refuses. When the first cipher byte is
    // zero, the result is empty although ok is true.
    return encrypted ? UpToFirstZero(cipher) : QByteArray();
}

QByteArray AesEncryptBase64Truncated(const QByteArray& plain, bool* ok)
{
    bool encrypted = false;
    const QByteArray cipher = AesEncryptTruncated(plain, &encrypted);
    SetOk(ok, encrypted);
    return encrypted ? cipher.toBase64() : QByteArray();
}

QByteArray Md5Base64(const QByteArray& bytes)
{
    // Hashed by Qt, so this form works without the digest module that Md5Base64OfUtf8 needs.
    return CMd5Hash().Hash(bytes).toBase64();
}

QByteArray Md5Base64OfUtf8(QStringView text)
{
    CUtf8Md5 hash;
    hash.Add(text);
    return hash.Base64();
}
