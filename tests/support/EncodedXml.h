#pragma once

// One document in every encoding a declaration of the files people write names: the 8-bit
// encodings whose first 128 codes are ASCII, read with their letters under every name they go by,
// and those that move markup (UTF-7, EBCDIC, Shift_JIS) or a name an XML declaration may not give,
// refused by name; and ISO-8859-1 bytes without a declaration, refused as no UTF-8 with their line.
// Every reader of outside files is tried over the same table.

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <functional>
#include <vector>

namespace EncodedXml
{
struct SDocument
{
    QString name;    // the encoding the declaration names, or what the row is
    QByteArray file; // a file name for the row
    QByteArray bytes;
    QString letters; // as the reader reads them
    // Where the document is refused, and why (the refusal's own words); empty when it is read.
    int line = 0;
    QString reason;

    bool Read() const { return reason.isEmpty(); }
};

// The document made from a text holding the letters where its reader shows them, whose first line
// is the XML declaration "<?xml version=\"1.0\" encoding=\"UTF-8\"?>".
using MakeDocument = std::function<QString(const QString& letters)>;

inline std::vector<SDocument> InEveryEncoding(const MakeDocument& make)
{
    const QString cafe = QStringLiteral("Caf\u00E9");
    const QString euro = QStringLiteral("Caf\u00E9 \u20AC");
    const auto notRead = [](const char* name) {
        return QStringLiteral("a document in encoding %1 that is not read").arg(QLatin1String(name));
    };
    const struct
    {
        const char* declared; // none when null
        const char* written;  // the encoding of the bytes
        QString letters;
        QString reason;
        bool whole; // the declaration written in the encoding too (else in ASCII)
    } rows[] = {
        {"windows-1252", "windows-1252", euro, {}, false},
        {"cp1252", "windows-1252", euro, {}, false},
        {"ISO-8859-15", "ISO-8859-15", euro, {}, false},
        {"ISO8859-1", "ISO-8859-1", cafe, {}, false},
        {"l1", "ISO-8859-1", cafe, {}, false},
        {"CP819", "ISO-8859-1", cafe, {}, false},
        {"ANSI_X3.4-1968", "US-ASCII", QStringLiteral("Cafe"), {}, false},
        {"ISO_8859-1:1987", "ISO-8859-1", cafe,
         notRead("ISO_8859-1:1987") + QStringLiteral(" (a name no XML declaration may give)"), false},
        {"UTF-7", "UTF-7", cafe, notRead("UTF-7"), false},
        {"IBM037", "IBM037", cafe, notRead("EBCDIC"), true},
        {"Shift_JIS", "Shift_JIS", QStringLiteral("\u30AB\u30D5\u30A7"), notRead("Shift_JIS"), false},
        {nullptr, "ISO-8859-1", cafe, QStringLiteral("bytes that are not UTF-8"), false},
    };
    const QString utf8Declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    std::vector<SDocument> documents;
    for (const auto& row : rows) {
        QString text = make(row.letters);
        if (!text.startsWith(utf8Declaration))
            return {};
        const QString declaration =
            row.declared ? QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(row.declared))
                         : QString();
        text.remove(0, utf8Declaration.size());
        QStringEncoder encoder(row.written);
        SDocument document;
        document.name = row.declared ? QLatin1String(row.declared)
                                     : QStringLiteral("ISO-8859-1 bytes without a declaration");
        document.file = QByteArray(row.declared ? row.declared : "undeclared") + ".xml";
        document.bytes = row.whole ? QByteArray(encoder.encode(declaration + text))
                                   : declaration.toLatin1() + QByteArray(encoder.encode(text));
        if (!encoder.isValid() || encoder.hasError())
            return {};
        document.letters = row.letters;
        document.reason = row.reason;
        if (!row.reason.isEmpty()) {
            // Refused at the first byte that is not ASCII, or at the declaration.
            qsizetype at = 0;
            while (row.declared == nullptr && at < document.bytes.size() && uchar(document.bytes[at]) < 0x80)
                ++at;
            document.line = int(document.bytes.left(at).count('\n')) + 1;
        }
        documents.push_back(document);
    }
    return documents;
}
} // namespace EncodedXml
