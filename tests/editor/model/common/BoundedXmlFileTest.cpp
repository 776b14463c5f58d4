// An outside XML file read for Qt's stream reader: refused beyond the bounds with the bound and its
// line, and otherwise decoded in the encoding the bounds read it in, so that the reader, given the
// text, reads what the bounds counted whatever its declaration names.

#include "editor/model/common/BoundedXmlFile.h"
#include "tests/support/HostileXml.h"
#include "tests/support/TraceCapture.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace BoundedXmlFileTests
{
// The flag WriteBom puts the byte order mark before the text, so the bytes show their encoding
// even when the document declares none.
QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    // encode() only prepares the conversion, which runs when the result becomes a QByteArray, here
    // in the return while the encoder still exists.
    return encoder.encode(text);
}

// The names of the elements Qt's stream reader finds in the text, and its error.
QString Elements(const QString& text)
{
    QXmlStreamReader reader(text);
    QStringList names;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            names << reader.name().toString();
    }
    // The mark is added after the names, so a document that gives the right names and then breaks
    // off does not compare equal.
    return names.join(QLatin1Char(' ')) + (reader.hasError() ? QStringLiteral(" | error") : QString());
}

// Each row is decoded once and compared with what it expects: the elements the stream reader
// finds, or the full text of the refusal with its line.
TEST(BoundedXmlFile, DecodesAsTheBoundsReadOrRefusesWithTheBound)
{
    const QString document = QStringLiteral("<?xml version=\"1.0\"?><r><\u00e4/></r>");
    // A row fills either elements or why, and an empty why marks a document to be accepted. The
    // bytes C3 A4 declared as ISO-8859-1 are valid UTF-8 and read as one letter; a lone E4 before
    // "/" is not, so there the declared encoding holds.
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString elements; // what the reader finds in the text; empty when refused
        QString why;      // when refused
    } cases[] = {
        {"UTF-8 with its mark", Encoded(QStringConverter::Utf8, document), QStringLiteral("r \u00e4"), {}},
        {"UTF-16", Encoded(QStringConverter::Utf16BE, document), QStringLiteral("r \u00e4"), {}},
        {"UTF-32", Encoded(QStringConverter::Utf32LE, document), QStringLiteral("r \u00e4"), {}},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r><\xE4/></r>", QStringLiteral("r \u00e4"), {}},
        {"UTF-8 declared in UTF-16",
         Encoded(QStringConverter::Utf16LE,
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><\u00e4/></r>")),
         QStringLiteral("r \u00e4"),
         {}},
        {"UTF-7",
         HostileXml::InUtf7("<r><a/></r>"),
         {},
         QStringLiteral("line 1: a document in encoding UTF-7 that is not read (what a byte reads as depends on the "
                        "bytes before it)")},
        {"UTF-8 under the name of ISO-8859-1",
         "<?xml version='1.0' encoding='ISO-8859-1'?><r><\xC3\xA4/></r>",
         QStringLiteral("r \u00e4"),
         {}},
        {"ISO-8859-1 under the name of US-ASCII",
         "<?xml version='1.0' encoding='US-ASCII'?>\n<r>\xE4</r>",
         {},
         QStringLiteral("line 2: bytes that are not US-ASCII")},
        {"bytes not of the encoding", "<r>\n\xFF</r>", {}, QStringLiteral("line 2: bytes that are not UTF-8")},
        {"windows-1252",
         "<?xml version='1.0' encoding='windows-1252'?><r><\xE4\x8A/></r>",
         QStringLiteral("r \u00e4\u0160"),
         {}},
        {"a byte windows-1252 leaves undefined",
         "<?xml version='1.0' encoding='cp1252'?>\n<r>\x81</r>",
         {},
         QStringLiteral("line 2: bytes that are not cp1252")},
        {"a name no declaration may give",
         "<?xml version='1.0' encoding='ISO_8859-1:1987'?><r/>",
         {},
         QStringLiteral("line 1: a document in encoding ISO_8859-1:1987 that is not read (a name no XML declaration "
                        "may give)")},
        {"beyond a bound",
         HostileXml::WideElement("r", 200),
         {},
         QStringLiteral("line 3: an element with more than 128 attributes")},
    };
    for (const auto& c : cases) {
        QString text;
        QString why;
        EXPECT_EQ(DecodeBoundedXml(c.bytes, text, {}, &why), c.why.isEmpty()) << c.name;
        // Compared for accepted documents too, where the reason has to stay empty.
        EXPECT_EQ(why, c.why) << c.name;
        if (c.why.isEmpty()) {
            EXPECT_EQ(Elements(text), c.elements) << c.name;
        } else {
            // A refusal leaves no partly decoded text behind.
            EXPECT_TRUE(text.isEmpty()) << c.name;
        }
    }
}

// A file in UTF-8 under the name of an 8-bit encoding is read as UTF-8, and one trace names the
// encoding overruled and the file, however often the file is read; a file read as it declares is
// not traced.
TEST(BoundedXmlFile, TracesOnceThatTheDeclarationWasOverruled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The two files hold the same characters: C3 A4 and E2 82 AC in UTF-8 are E4 and 80 in
    // windows-1252. One expected text therefore serves both, and only the number of traces
    // differs.
    const struct
    {
        const char* file;
        QByteArray bytes;
        int traces;
    } cases[] = {
        {"utf8.xml", "<?xml version='1.0' encoding='windows-1252'?><r><\xC3\xA4 a='\xE2\x82\xAC'/></r>", 1},
        {"cp1252.xml", "<?xml version='1.0' encoding='windows-1252'?><r><\xE4 a='\x80'/></r>", 0},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes out what is buffered; the file is read by its path below.
        file.close();
        // A new capture for each file, so the traces of the first are not counted for the second.
        CTraceCapture traces;
        ASSERT_TRUE(traces.IsReady());
        // Four reads of one path, to show that repeated reading adds no second trace.
        for (int time = 0; time < 4; ++time) {
            QString text;
            ASSERT_TRUE(ReadBoundedXmlFile(path, text));
            EXPECT_EQ(text, QStringLiteral("<?xml version='1.0' encoding='windows-1252'?><r><\u00e4 a='\u20ac'/></r>"));
        }
        EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("The declaration names encoding windows-1252, "
                                                                      "but the text is UTF-8: read as UTF-8, file '%1'")
                                                           .arg(path)),
                  c.traces)
            << c.file;
        // Counts by a fragment as well, so that a trace about the declaration in other words would
        // show.
        EXPECT_EQ(traces.Count(QStringLiteral("declaration names")), c.traces) << c.file;
    }
}

TEST(BoundedXmlFile, ReadsAFileNoFurtherThanTheSizeBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("d.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 3 + 5000 + 4 = 5007 bytes: well-formed, but above the bound of 4096 set below.
    file.write("<r>" + QByteArray(5000, ' ') + "</r>");
    file.close();
    SXmlBounds small;
    small.maxBytes = 4096;
    QString text;
    QString why;
    EXPECT_FALSE(ReadBoundedXmlFile(path, text, small, &why));
    EXPECT_EQ(why, QStringLiteral("larger than 4096 bytes"));
    // The same file passes with the default bounds, so only the smaller size bound refused it.
    EXPECT_TRUE(ReadBoundedXmlFile(path, text, {}, &why));
    EXPECT_EQ(Elements(text), QStringLiteral("r"));
    EXPECT_FALSE(ReadBoundedXmlFile(dir.filePath(QStringLiteral("none.xml")), text, {}, &why));
    // A file that does not exist must give a reason too; its wording is left open here.
    EXPECT_FALSE(why.isEmpty());
}
} // namespace BoundedXmlFileTests
