#include "CChecksumSignature.h"

#include "IFileTypeFilter.h"
#include "SignatureCodes.h"
#include "checksum/crypto/CUtf8Md5.h"
#include "checksum/crypto/CipherKey.h"
#include "checksum/crypto/CryptoFunctions.h"

#include "core/procevent/IProcEvent.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace
{
constexpr QChar BYTE_ORDER_MARK(0xFEFF);
constexpr char KEYWORD_MARK = '$';

// A text read without decoding its byte-order mark still starts with it.
QStringView WithoutByteOrderMark(QStringView text)
{
    return text.startsWith(BYTE_ORDER_MARK) ? text.mid(1) : text;
}

// Where the last occurrence of the needle starts in the text; -1 when there is none. The search
// runs from the end and skips ahead by the needle's length where it can: the signature line ends
// texts of many megabytes.
qsizetype LastIndexOf(QStringView text, QStringView needle)
{
    if (needle.isEmpty() || needle.size() > text.size())
        return text.lastIndexOf(needle);
    const std::u16string_view haystack(text.utf16(), std::size_t(text.size()));
    const std::u16string_view wanted(needle.utf16(), std::size_t(needle.size()));
    const auto found = std::search(haystack.rbegin(), haystack.rend(),
                                   std::boyer_moore_horspool_searcher(wanted.rbegin(), wanted.rend()));
    if (found == haystack.rend())
        return -1;
    return text.size() - qsizetype(found - haystack.rbegin()) - needle.size();
}

// A text as a row of views into the texts it is made of: the body of a signed
// text (the text before and after its signature line) and its normalised form
// are put together without copying a character.
class CPieces
{
public:
    CPieces() = default;
    CPieces(std::initializer_list<QStringView> pieces)
    {
        for (QStringView piece : pieces)
            Append(piece);
    }

    const std::vector<QStringView>& Views() const { return m_views; }
    qsizetype Size() const { return m_size; }

    void Append(QStringView piece)
    {
        if (piece.isEmpty())
            return;
        m_views.push_back(piece);
        m_size += piece.size();
    }
    void Append(const CPieces& other)
    {
        for (QStringView piece : other.m_views)
            Append(piece);
    }

    // The characters from..to as pieces of their own.
    CPieces Slice(qsizetype from, qsizetype to) const
    {
        CPieces slice;
        qsizetype offset = 0;
        for (QStringView piece : m_views) {
            const qsizetype begin = qMax(from - offset, qsizetype(0));
            const qsizetype end = qMin(to - offset, piece.size());
            if (begin < end)
                slice.Append(piece.sliced(begin, end - begin));
            offset += piece.size();
        }
        return slice;
    }

    // Where the character first occurs from the position on, or -1.
    qsizetype IndexOf(QChar c, qsizetype from) const
    {
        qsizetype offset = 0;
        for (QStringView piece : m_views) {
            if (from < offset + piece.size()) {
                const qsizetype at = piece.indexOf(c, qMax(from - offset, qsizetype(0)));
                if (at >= 0)
                    return offset + at;
            }
            offset += piece.size();
        }
        return -1;
    }

    // The character at the position (a null character outside the text).
    QChar At(qsizetype at) const
    {
        for (QStringView piece : m_views) {
            if (at >= 0 && at < piece.size())
                return piece[at];
            at -= piece.size();
        }
        return QChar();
    }

    // Whether the text holds the word at the position.
    bool HasAt(qsizetype at, QStringView word) const
    {
        if (at + word.size() > m_size)
            return false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (At(at + i) != word[i])
                return false;
        }
        return true;
    }

    QString ToString() const
    {
        QString text;
        text.reserve(m_size);
        for (QStringView piece : m_views)
            text.append(piece);
        return text;
    }

private:
    std::vector<QStringView> m_views;
    qsizetype m_size = 0;
};

// Where "$" followed by the keyword first occurs, or -1. Looks for the "$"
// first: much faster on long texts than a general substring search.
qsizetype FindKeyword(const CPieces& text, QStringView keyword)
{
    for (qsizetype at = text.IndexOf(QLatin1Char(KEYWORD_MARK), 0); at >= 0;
         at = text.IndexOf(QLatin1Char(KEYWORD_MARK), at + 1)) {
        if (text.HasAt(at + 1, keyword))
            return at;
    }
    return -1;
}

// The body with the first run of each keyword removed: from "$" and the
// keyword up to the next "$".
CPieces Normalized(const CPieces& body, const QStringList& keywords)
{
    CPieces text = body;
    for (const QString& keyword : keywords) {
        const qsizetype start = FindKeyword(text, keyword);
        if (start < 0)
            continue;
        const qsizetype end = text.IndexOf(QLatin1Char(KEYWORD_MARK), start + 1);
        CPieces normalized = text.Slice(0, start);
        // Without a closing "$" the text before the keyword is followed by the
        // whole text again, as the signatures of existing files were made.
        normalized.Append(end < 0 ? text : text.Slice(end, text.Size()));
        text = normalized;
    }
    return text;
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
        SetNotComputed(event);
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
        const QByteArray md5 = ComputeMd5(parts.head, parts.tail);
        if (md5.isEmpty()) {
            SetNotComputed(event);
            return false;
        }
        matches = parts.value == QLatin1String(md5);
    } else {
        Checksums checksums;
        if (!ComputeChecksums(parts.head, parts.tail, &checksums)) {
            // Without a usable key nothing can be told about the signature.
            SetNotComputed(event);
            return false;
        }
        matches = parts.value == checksums.aes || parts.value == checksums.aesShort;
    }
    if (!matches)
        event.SetCode(SignatureCodes::SIGNATURE_MISMATCH);
    return matches;
}

void CChecksumSignature::SetNotComputed(IProcEvent& event)
{
    if (!CheckCipherInstallation(event))
        return;
    // The key failed a moment ago and reads well now: it is named all the same.
    event.SetCode(SignatureCodes::SIGNATURE_NOT_COMPUTED);
    event.SetParameter(0, CipherKey::KeyFilePath());
}

bool CChecksumSignature::SplitSignature(QStringView text, Parts* parts) const
{
    const QString prefix = GetPrefix();
    const QString suffix = GetSuffix();
    const qsizetype prefixAt = LastIndexOf(text, prefix);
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
    return Normalized(CPieces{body}, m_keywords).ToString();
}

bool CChecksumSignature::ComputeChecksums(const QString& body, Checksums* checksums) const
{
    return ComputeChecksums(QStringView(body), QStringView(), checksums);
}

QByteArray CChecksumSignature::ComputeMd5(QStringView head, QStringView tail) const
{
    // One pass over the body: it is hashed as it stands up to its first "$".
    // Normalising changes nothing before that, so only from there on is the
    // normalised body hashed (in the common case there is no "$" at all).
    const CPieces body{head, tail};
    CUtf8Md5 hash;
    if (!hash.IsAvailable())
        return QByteArray();
    qsizetype hashed = 0;
    for (QStringView piece : body.Views()) {
        const qsizetype mark = hash.AddUntil(piece, KEYWORD_MARK);
        if (mark < 0) {
            hashed += piece.size();
            continue;
        }
        const CPieces normalized = Normalized(body, m_keywords);
        qsizetype from = hashed + mark;
        // A lone high surrogate before the "$" may pair with what normalising
        // puts there: then the normalised body is hashed from its start.
        if (body.At(from - 1).isHighSurrogate()) {
            hash.Restart();
            from = 0;
        }
        const CPieces rest = normalized.Slice(from, normalized.Size());
        for (QStringView part : rest.Views())
            hash.Add(part);
        break;
    }
    return hash.Base64();
}

bool CChecksumSignature::ComputeChecksums(QStringView head, QStringView tail, Checksums* checksums) const
{
    const QByteArray md5 = ComputeMd5(head, tail);
    if (md5.isEmpty())
        return false;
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
