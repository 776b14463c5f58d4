#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class IProcEvent;

// AES-128 in ECB mode with PKCS#7 padding under the suite's key
// (crypto/CipherKey.h), and the Base64 forms built on it. Shared by the
// checksum signatures and the password cipher of the transfer configuration.
// Stateless; every call may run on any thread. Nothing here throws.
//
// When no key is available (a key file is named but unusable), or the cipher
// module (crypto/ChecksumCrypto.h) cannot be loaded, the encipherments give
// empty results and *ok = false.

// Whether the signatures and the password cipher can work in this installation: the digest and
// cipher module loads, and a usable key is in effect. Otherwise false with the installation's
// fault on the event: code 250003 with why the module cannot be loaded (naming its file);
// 250004 with the suite's settings file that names the key file and why the owner rule refuses
// it; 250005 with the key file and why the rule refuses it; or 250002 with the key file's path
// (missing, unreadable, no valid key). Such a fault tells nothing of a file or a password.
bool CheckCipherInstallation(IProcEvent& event);
// Whether an event code of the signature tools is such a fault of the installation.
bool IsCipherInstallationFault(int code);
// Whether the event of a check that failed tells such a fault; it is then copied to pWhy (when
// given).
bool TakeCipherInstallationFault(const IProcEvent& event, IProcEvent* pWhy);

// Enciphers the bytes; 16 * (n / 16 + 1) cipher bytes for n plain bytes.
QByteArray AesEncrypt(const QByteArray& plain, bool* ok = nullptr);
// Deciphers and removes the padding; empty with *ok = false when the bytes
// are no whole number of blocks, the padding is wrong or there is no key.
QByteArray AesDecrypt(const QByteArray& cipher, bool* ok = nullptr);

// AesEncrypt, then one Base64 encoding.
QByteArray EncryptToBase64(const QByteArray& plain, bool* ok = nullptr);
// One Base64 decoding, then AesDecrypt.
QByteArray DecryptFromBase64(const QByteArray& base64, bool* ok = nullptr);

// The stored form of a password: UTF-8, AesEncrypt, Base64 twice.
QString EncipherPassword(const QString& password);
// The password of a stored form, or the empty text when it cannot be deciphered. White space
// in the stored form (line breaks, blanks) is skipped.
QString DecipherPassword(const QString& stored);

// The short cipher form: the input up to its first zero byte is enciphered and
// the cipher bytes are cut before their first zero byte.
QByteArray AesEncryptTruncated(const QByteArray& plain, bool* ok = nullptr);
// Base64 of AesEncryptTruncated.
QByteArray AesEncryptBase64Truncated(const QByteArray& plain, bool* ok = nullptr);

// Base64 of the MD5 digest of the bytes (24 characters).
QByteArray Md5Base64(const QByteArray& bytes);
// The same for the UTF-8 bytes of a text, encoded piece by piece (no copy of
// the whole text is made); empty when the digest module cannot be loaded.
QByteArray Md5Base64OfUtf8(QStringView text);
