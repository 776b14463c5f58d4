#pragma once

// One document in every encoding a declaration of the files people write names: the 8-bit
// encodings whose markup stays where a look at the bytes sees it, read with their letters under
// every name they go by (ICU's IBM PC names included), UTF-8 under other names of it and under the
// name of an 8-bit encoding (a template's declaration in a file saved in UTF-8), those that move
// markup (UTF-7, with its markup in base64 or not, EBCDIC, Shift_JIS) or a name an XML
// declaration may not give, refused by name with the cause; and ISO-8859-1 bytes without a
// declaration or under US-ASCII, refused as not of the encoding read with their line. Real words of
// 8-bit encodings whose bytes happen to form UTF-8 are read with their own letters, and encodings
// whose bytes below 0x80 stand for themselves wherever they stand (EUC-JP, EUC-KR, EUC-CN, CP1258
// with its accents composed) with the letters libxml2 reads them with. Every reader of outside
// files is tried over the same table.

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

// The text in UTF-7 with every character outside its directly written set in runs of base64,
// markup included ("<" as "+ADw-"), as iconv writes it.
inline QByteArray InUtf7Throughout(const QString& text)
{
    static const QByteArray direct = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'(),-./:? \t\r\n";
    const auto isDirect = [&](QChar c) { return c.unicode() < 0x80 && direct.contains(char(c.unicode())); };
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size();) {
        if (isDirect(text[at])) {
            bytes += char(text[at++].unicode());
            continue;
        }
        QByteArray units;
        for (; at < text.size() && !isDirect(text[at]); ++at) {
            units += char(text[at].unicode() >> 8);
            units += char(text[at].unicode() & 0xFF);
        }
        bytes += '+' + units.toBase64(QByteArray::OmitTrailingEquals) + '-';
    }
    return bytes;
}

inline std::vector<SDocument> InEveryEncoding(const MakeDocument& make)
{
    const QString cafe = QStringLiteral("Caf\u00E9");
    const QString euro = QStringLiteral("Caf\u00E9 \u20AC");
    const auto notRead = [](const char* name, const char* cause) {
        return QStringLiteral("a document in encoding %1 that is not read (%2)")
            .arg(QLatin1String(name), QLatin1String(cause));
    };
    const char* const stateful = "what a byte reads as depends on the bytes before it";
    enum EWritten
    {
        Body,      // the declaration in ASCII, the rest in the encoding written
        Whole,     // the declaration in the encoding too
        Utf7Markup // the whole text in UTF-7, its markup in runs of base64 (written is "UTF-7")
    };
    const struct
    {
        const char* declared; // none when null
        const char* written;  // the encoding of the bytes
        QString letters;
        QString reason;
        EWritten how;
        const char* tag = nullptr; // what tells the row from another of the same names
        QByteArray raw = {};       // the letters' bytes, where the encoder cannot write them so
    } rows[] = {
        {"windows-1252", "windows-1252", euro, {}, Body},
        {"cp1252", "windows-1252", euro, {}, Body},
        {"ISO-8859-15", "ISO-8859-15", euro, {}, Body},
        {"ISO-8859-1", "ISO-8859-1", cafe, {}, Body},
        {"ISO8859-1", "ISO-8859-1", cafe, {}, Body},
        {"l1", "ISO-8859-1", cafe, {}, Body},
        {"CP819", "ISO-8859-1", cafe, {}, Body},
        // A template's declaration in a file saved in UTF-8: read as UTF-8.
        {"ISO-8859-1", "UTF-8", cafe, {}, Body},
        {"windows-1252", "UTF-8", euro, {}, Body},
        {"US-ASCII", "UTF-8", cafe, {}, Body},
        {"ANSI_X3.4-1968", "US-ASCII", QStringLiteral("Cafe"), {}, Body},
        {"US-ASCII", "ISO-8859-1", cafe, QStringLiteral("bytes that are not US-ASCII"), Body},
        // Other names of UTF-8, and an IBM PC code page under ICU's name.
        {"utf_8", "UTF-8", euro, {}, Body},
        {"windows-65001", "UTF-8", euro, {}, Body},
        {"ibm-850", "ibm-850", cafe, {}, Body},
        {"ISO_8859-1:1987", "ISO-8859-1", cafe,
         QStringLiteral("a document in encoding ISO_8859-1:1987 that is not read (a name no XML declaration may "
                        "give)"),
         Body},
        {"UTF-7", "UTF-7", cafe, notRead("UTF-7", stateful), Body},
        {"UTF-7", "UTF-7", cafe, notRead("UTF-7", stateful), Utf7Markup},
        {"IBM037", "IBM037", cafe, notRead("EBCDIC", "its markup characters are other bytes than in ASCII"), Whole},
        {"Shift_JIS", "Shift_JIS", QStringLiteral("\u30AB\u30D5\u30A7"),
         notRead("Shift_JIS", "an ASCII byte can stand inside a character of several bytes"), Body},
        {nullptr, "ISO-8859-1", cafe, QStringLiteral("bytes that are not UTF-8"), Body},
        // Real words whose bytes happen to form UTF-8: read as declared, with their own letters.
        {"windows-874", "windows-874", QStringLiteral("\u0E41\u0E02\u0E19"), {}, Body, "words"},
        {"ISO-8859-5", "ISO-8859-5", QStringLiteral("10 \u043A\u0412"), {}, Body, "words"},
        {"KOI8-R", "KOI8-R", QStringLiteral("5 \u043C\u00B2"), {}, Body, "words"},
        {"ISO-8859-7", "ISO-8859-7", QStringLiteral("1 \u03A9\u00B7m"), {}, Body, "words"},
        {"windows-1252", "windows-1252", QStringLiteral("CAF\u00C9\u2122"), {}, Body, "words"},
        // Characters of several bytes none of which is below 0x80, and letters composed with the
        // accent after them, as libxml2 reads them.
        {"EUC-JP", "EUC-JP", QStringLiteral("\u30AB\u30D5\u30A7"), {}, Body, nullptr, "\xA5\xAB\xA5\xD5\xA5\xA7"},
        {"EUC-KR", "EUC-KR", QStringLiteral("\uD55C\uAE00"), {}, Body, nullptr, "\xC7\xD1\xB1\xDB"},
        {"EUC-CN", "EUC-CN", QStringLiteral("\u4E2D\u6587"), {}, Body, nullptr, "\xD6\xD0\xCE\xC4"},
        {"CP1258", "CP1258", QStringLiteral("Vi\u1EC7t"), {}, Body, nullptr, "Vi\xEA\xF2t"},
    };
    const QString utf8Declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    std::vector<SDocument> documents;
    // Where the letters stand in a text whose letters are written as raw bytes.
    const QString place = QStringLiteral("@letters@");
    for (const auto& row : rows) {
        QString text = make(row.raw.isEmpty() ? row.letters : place);
        if (!text.startsWith(utf8Declaration))
            return {};
        const QString declaration =
            row.declared ? QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(row.declared))
                         : QString();
        text.remove(0, utf8Declaration.size());
        QStringEncoder encoder(row.written);
        const QByteArray declared = row.declared ? QByteArray(row.declared) : QByteArray("undeclared");
        SDocument document;
        document.name = row.declared ? QLatin1String(row.declared)
                                     : QStringLiteral("ISO-8859-1 bytes without a declaration");
        document.file = declared;
        if (declared != row.written) {
            document.name += QStringLiteral(" in ") + QLatin1String(row.written);
            document.file += "_in_" + QByteArray(row.written);
        }
        if (row.tag) {
            document.name += QStringLiteral(" (") + QLatin1String(row.tag) + QLatin1Char(')');
            document.file += QByteArray("_") + row.tag;
        }
        if (row.how == Utf7Markup) {
            document.name += QStringLiteral(" with its markup");
            document.file += "_markup";
        }
        document.file += ".xml";
        switch (row.how) {
        case Body: document.bytes = declaration.toLatin1() + QByteArray(encoder.encode(text)); break;
        case Whole: document.bytes = encoder.encode(declaration + text); break;
        case Utf7Markup: document.bytes = InUtf7Throughout(declaration + text); break;
        }
        if (!encoder.isValid() || encoder.hasError())
            return {};
        if (!row.raw.isEmpty())
            document.bytes.replace(place.toLatin1(), row.raw);
        document.letters = row.letters;
        document.reason = row.reason;
        if (!row.reason.isEmpty()) {
            // Refused at the first byte that is not of the encoding read, or at the declaration.
            qsizetype at = 0;
            while (row.reason.startsWith(QLatin1String("bytes that are not ")) && at < document.bytes.size()
                   && uchar(document.bytes[at]) < 0x80)
                ++at;
            document.line = int(document.bytes.left(at).count('\n')) + 1;
        }
        documents.push_back(document);
    }
    return documents;
}
} // namespace EncodedXml
