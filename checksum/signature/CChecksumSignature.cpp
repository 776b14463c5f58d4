#include "signature/CChecksumSignature.h"

#include "crypto/CryptoFunctions.h"
#include "signature/IFileTypeFilter.h"
#include "signature/SignatureCodes.h"

#include "procevent/IProcEvent.h"

namespace
{
constexpr QChar BYTE_ORDER_MARK(0xFEFF);

// A text read without decoding its byte-order mark still starts with it.
QString WithoutByteOrderMark(const QString& text)
{
    return text.startsWith(BYTE_ORDER_MARK) ? text.mid(1) : text;
}
}

CChecksumSignature::CChecksumSignature()
    : m_keywords{QStringLiteral("Id")}
{
}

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
    QString body = WithoutByteOrderMark(text);
    QString value;
    QString unsignedBody;
    if (SplitSignature(body, &value, &unsignedBody))
        body = unsignedBody;
    Checksums checksums;
    if (!ComputeChecksums(body, &checksums)) {
        event.SetCode(SignatureCodes::SIGNATURE_NOT_COMPUTED);
        return false;
    }
    body += GetPrefix();
    body += checksums.aes;
    body += GetSuffix();
    text = body;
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
    QString value;
    QString body;
    if (!SplitSignature(WithoutByteOrderMark(text), &value, &body)) {
        event.SetCode(SignatureCodes::SIGNATURE_MISSING);
        return false;
    }
    Checksums checksums;
    bool matches = false;
    if (ComputeChecksums(body, &checksums)) {
        matches = accepted == EAccepted::Md5 ? value == checksums.md5
                                             : (value == checksums.aes || value == checksums.aesShort);
    }
    if (!matches)
        event.SetCode(SignatureCodes::SIGNATURE_MISMATCH);
    return matches;
}

bool CChecksumSignature::SplitSignature(const QString& text, QString* value, QString* body) const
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
    if (value)
        *value = text.mid(valueAt, suffixAt - valueAt);
    if (body)
        *body = text.left(prefixAt) + text.mid(suffixAt + suffix.size());
    return true;
}

QString CChecksumSignature::Normalize(const QString& body) const
{
    QString text = body;
    for (const QString& keyword : m_keywords) {
        const qsizetype start = text.indexOf(QLatin1Char('$') + keyword);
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
    const QByteArray md5 = Md5Base64(Normalize(body).toUtf8());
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
