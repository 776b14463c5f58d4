#pragma once

#include "ISignatureTool.h"

#include <QString>
#include <QStringList>

// A signed text is its body followed by prefix, value and suffix. The value is
// computed from the body with the first run of each keyword ("$Id...") cut
// out, so version-control stamps do not break signatures:
//   MD5 form:        Base64 of the MD5 of the normalised body's UTF-8 bytes;
//   AES form:        Base64 of the MD5 form enciphered (crypto/CryptoFunctions.h);
//   short AES form:  the same cipher text cut before its first zero byte.
// New signatures carry the AES form. A leading byte-order mark is not part of
// a text: it is dropped before signing and verifying.
class CChecksumSignature : public ISignatureTool
{
public:
    struct Checksums
    {
        QString md5;
        QString aes;
        QString aesShort;
    };

    CChecksumSignature();

    bool Verify(IProcEvent& event, const QString& text, int fileType = -1) override;
    bool VerifyMd5(IProcEvent& event, const QString& text, int fileType = -1) override;
    bool Sign(IProcEvent& event, QString& text, int fileType = -1) override;
    bool IsFileTypeChecked(int fileType) override;
    void SetFileTypeFilter(IFileTypeFilter* filter) override;

    virtual QString GetPrefix() const = 0; // slot 6
    virtual QString GetSuffix() const = 0; // slot 7

    // Splits a signed text into value and body; false when the text has no
    // signature (no prefix, or no suffix after the last prefix).
    bool SplitSignature(const QString& text, QString* value, QString* body) const;
    // The body with the first run of each keyword removed.
    QString Normalize(const QString& body) const;
    // The three forms of a body; false when no cipher key or no digest and cipher module is
    // available.
    bool ComputeChecksums(const QString& body, Checksums* checksums) const;

    // The keyword list ({"Id"}).
    const QStringList& GetKeywords() const { return m_keywords; }

protected:
    // A signed text in parts: the body is head followed by tail (the text
    // before the prefix and after the suffix); views into the given text.
    struct Parts
    {
        QStringView value;
        QStringView head;
        QStringView tail;
    };
    bool SplitSignature(QStringView text, Parts* parts) const;
    bool ComputeChecksums(QStringView head, QStringView tail, Checksums* checksums) const;
    // The MD5 form alone, which needs no key; empty without the digest module.
    QByteArray ComputeMd5(QStringView head, QStringView tail) const;

private:
    enum class EAccepted
    {
        Aes,
        Md5
    };
    bool CheckSignature(IProcEvent& event, const QString& text, int fileType, EAccepted accepted);
    // Code 250002 with the key file's path: no usable cipher key; or 250003 with the reason
    // when the digest and cipher module cannot be loaded.
    static void SetNotComputed(IProcEvent& event);
    bool SkipsFileType(int fileType) const;

    IFileTypeFilter* m_pFilter = nullptr;
    QStringList m_keywords;
};
