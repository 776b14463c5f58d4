#include "CChecksumSignature.h"

#include "IFileTypeFilter.h"
#include "SignatureCodes.h"
#include "checksum/crypto/CipherKey.h"
#include "checksum/crypto/CryptoFunctions.h"

#include "core/procevent/IProcEvent.h"

namespace
{
constexpr QChar BYTE_ORDER_MARK(0xFEFF);

// A text read without decoding its byte-order mark still starts with it.
QStringView WithoutByteOrderMark(QStringView text)
{
    return text.startsWith(BYTE_ORDER_MARK) ? text.mid(1) : text;
}

// Where "$" followed by the keyword first occurs, or -1. Looks for the "$"
// first: much faster on long texts than a general substring search.
qsizetype FindKeyword(QStringView text, QStringView keyword)
{
    for (qsizetype at = text.indexOf(QLatin1Char('$')); at >= 0; at = text.indexOf(QLatin1Char('$'), at + 1)) {
        if (text.mid(at + 1).startsWith(keyword))
            return at;
    }
    return -1;
}
}

CChecksumSignature::CChecksumSignature() : m_keywords{QStringLiteral("Id")} {}

bool CChecksumSignature::Verify(IProcEvent& event, const QString& text, int fileType)
{
    return CheckSignature(event, text, fileType, EAccepted::Aes);
}

bool CChecksumSignature::VerifyMd5(IProcEvent& event, const QString& text, int fileType)
{
    return CheckSignature(event, text, fileType, EAccepted::Md5);
}

bool CChecksumSignature::Sign(IProcEvent& event, QString& text, int fileType)
{
    if (SkipsFileType(fileType))
        return true;
    const QStringView whole = WithoutByteOrderMark(text);
    Parts parts;
    if (!SplitSignature(whole, &parts)) {
        parts.head = whole;
        parts.tail = QStringView();
    }
    Checksums checksums;
    if (!ComputeChecksums(parts.head, parts.tail, &checksums)) {
        SetKeyUnusable(event);
        return false;
    }
    const QString prefix = GetPrefix();
    const QString suffix = GetSuffix();
    if (parts.head.size() == text.size()) {
        // Neither byte-order mark nor old signature: the signature is appended in place.
        text.append(prefix).append(checksums.aes).append(suffix);
        return true;
    }
    QString signedText;
    signedText.reserve(parts.head.size() + parts.tail.size() + prefix.size() + checksums.aes.size() + suffix.size());
    signedText.append(parts.head).append(parts.tail).append(prefix).append(checksums.aes).append(suffix);
    text = std::move(signedText);
    return true;
}

bool CChecksumSignature::IsFileTypeChecked(int fileType)
{
    return !m_pFilter || m_pFilter->IsFileTypeChecked(fileType);
}

void CChecksumSignature::SetFileTypeFilter(IFileTypeFilter* filter)
{
    m_pFilter = filter;
}

bool CChecksumSignature::SkipsFileType(int fileType) const
{
    return fileType != -1 && m_pFilter && !m_pFilter->IsFileTypeChecked(fileType);
}

bool CChecksumSignature::CheckSignature(IProcEvent& event, const QString& text, int fileType, EAccepted accepted)
{
    if (SkipsFileType(fileType))
        return true;
    Parts parts;
    if (!SplitSignature(WithoutByteOrderMark(text), &parts)) {
        event.SetCode(SignatureCodes::SIGNATURE_MISSING);
        return false;
    }
    bool matches = false;
    if (accepted == EAccepted::Md5) {
        // The MD5 form needs no key.
        matches = parts.value == QLatin1String(ComputeMd5(parts.head, parts.tail));
    } else {
        Checksums checksums;
        if (!ComputeChecksums(parts.head, parts.tail, &checksums)) {
            // Without a usable key nothing can be told about the signature.
            SetKeyUnusable(event);
            return false;
        }
        matches = parts.value == checksums.aes || parts.value == checksums.aesShort;
    }
    if (!matches)
        event.SetCode(SignatureCodes::SIGNATURE_MISMATCH);
    return matches;
}

void CChecksumSignature::SetKeyUnusable(IProcEvent& event)
{
    // The key file is named, never the key.
    event.SetCode(SignatureCodes::SIGNATURE_NOT_COMPUTED);
    event.SetParameter(0, CipherKey::KeyFilePath());
}

bool CChecksumSignature::SplitSignature(QStringView text, Parts* parts) const
{
    const QString prefix = GetPrefix();
    const QString suffix = GetSuffix();
    const qsizetype prefixAt = text.lastIndexOf(prefix);
    if (prefixAt < 0)
        return false;
    const qsizetype valueAt = prefixAt + prefix.size();
    const qsizetype suffixAt = text.indexOf(suffix, valueAt);
    if (suffixAt < 0)
        return false;
    parts->value = text.mid(valueAt, suffixAt - valueAt);
    parts->head = text.left(prefixAt);
    parts->tail = text.mid(suffixAt + suffix.size());
    return true;
}

bool CChecksumSignature::SplitSignature(const QString& text, QString* value, QString* body) const
{
    Parts parts;
    if (!SplitSignature(QStringView(text), &parts))
        return false;
    if (value)
        *value = parts.value.toString();
    if (body)
        *body = parts.head.toString().append(parts.tail);
    return true;
}

QString CChecksumSignature::Normalize(const QString& body) const
{
    QString text = body;
    for (const QString& keyword : m_keywords) {
        const qsizetype start = FindKeyword(text, keyword);
        if (start < 0)
            continue;
        const qsizetype end = text.indexOf(QLatin1Char('$'), start + 1);
        if (end < 0) {
            // Kept as the signatures of existing files were made: the text
            // before the keyword, then the whole text again.
            text = text.left(start) + text;
        } else {
            text.remove(start, end - start);
        }
    }
    return text;
}

bool CChecksumSignature::ComputeChecksums(const QString& body, Checksums* checksums) const
{
    return ComputeChecksums(QStringView(body), QStringView(), checksums);
}

QByteArray CChecksumSignature::ComputeMd5(QStringView head, QStringView tail) const
{
    // The common case (nothing after the signature line, no keyword) is
    // hashed in place; otherwise the body is put together and normalised.
    bool inPlace = tail.isEmpty();
    for (qsizetype i = 0; inPlace && i < m_keywords.size(); ++i)
        inPlace = FindKeyword(head, m_keywords.at(i)) < 0;
    return inPlace ? Md5Base64OfUtf8(head) : Md5Base64OfUtf8(Normalize(head.toString().append(tail)));
}

bool CChecksumSignature::ComputeChecksums(QStringView head, QStringView tail, Checksums* checksums) const
{
    const QByteArray md5 = ComputeMd5(head, tail);
    bool ok = false;
    const QByteArray cipher = AesEncrypt(md5, &ok);
    if (!ok)
        return false;
    // The MD5 form holds no zero byte, so the short form's input is the whole
    // MD5 form and its cipher text is this one cut before its first zero byte
    // (what AesEncryptTruncated gives).
    const qsizetype zero = cipher.indexOf('\0');
    checksums->md5 = QString::fromLatin1(md5);
    checksums->aes = QString::fromLatin1(cipher.toBase64());
    checksums->aesShort = QString::fromLatin1((zero < 0 ? cipher : cipher.left(zero)).toBase64());
    return true;
}
