// klibxml refuses documents beyond the bounds of outside documents before libxml2 reads them: its
// time grows with the square of the attributes of one element. A file is read as the same text in
// memory is.

#include "platform/klibxml/klibxml.h"
#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/HostileXml.h"
#include "tests/support/KlibxmlLibrary.h"
#include "tests/support/XmlWorkShapes.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace KlibxmlBoundsTests
{
class KlibxmlBounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_klibxml.Load()) << qPrintable(m_klibxml.Error());
        ASSERT_TRUE(m_dir.isValid());
    }

    // Whether the text reads, from memory and from a file; the error of each in errors.
    bool Reads(const QByteArray& text, std::string errors[2])
    {
        bool read = true;
        const QString path = m_dir.filePath(QStringLiteral("d.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        for (int way = 0; way < 2; ++way) {
            HKXMLDOC doc = nullptr;
            char error[256] = {};
            const HKXMLNODE root = way == 0 ? m_api.ReadXMLMemory(text.constData(), int(text.size()), &doc, nullptr, 0,
                                                                  error, int(sizeof(error)))
                                            : m_api.ParseXMLFile(QFile::encodeName(path).constData(), &doc, nullptr, 0,
                                                                 error, int(sizeof(error)));
            read = read && root != nullptr;
            EXPECT_EQ(root != nullptr, doc != nullptr);
            m_api.FreeXMLDocument(doc);
            errors[way] = error;
        }
        return read;
    }

    // The file of the text: its path.
    QString Write(const QString& name, const QByteArray& text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // What reading the text from a file gives: the root element's name, "=" and its text, or the
    // error; with 'attribute' its value instead of the text.
    std::string ReadFile(const QByteArray& text, const char* attribute = nullptr)
    {
        HKXMLDOC doc = nullptr;
        char error[256] = {};
        const HKXMLNODE root = m_api.ParseXMLFile(QFile::encodeName(Write(QStringLiteral("f.xml"), text)).constData(),
                                                  &doc, nullptr, 0, error, int(sizeof(error)));
        std::string answer = error;
        if (root) {
            std::vector<char> value(2 * 1024 * 1024);
            if (attribute)
                m_api.GetXMLAttribute(attribute, value.data(), int(value.size()), root);
            answer = std::string(m_api.GetXMLNodeName(root)) + "="
                     + (attribute ? value.data() : m_api.GetXMLNodeValue(root));
        }
        m_api.FreeXMLDocument(doc);
        return answer;
    }

    CKlibxmlLibrary m_klibxml;
    const SKlibxmlApi& m_api = m_klibxml.Api();
    QTemporaryDir m_dir;
};

QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST_F(KlibxmlBounds, DocumentsBeyondTheBoundsAreRefusedWithTheBoundTheyPass)
{
    std::string errors[2];
    for (const int attributes : {40000, 200000}) {
        EXPECT_FALSE(Reads(HostileXml::WideElement("R", attributes), errors)) << attributes;
        for (const std::string& error : errors)
            EXPECT_EQ(error, "3: document out of bounds: an element with more than 128 attributes");
    }
    EXPECT_FALSE(Reads(HostileXml::Siblings("R", 3000000), errors));
    for (const std::string& error : errors)
        EXPECT_EQ(error, "2: document out of bounds: more than 1000000 elements");

    EXPECT_TRUE(Reads(HostileXml::WideElement("R", 127), errors)) << errors[0] << errors[1];
    EXPECT_TRUE(Reads(HostileXml::Siblings("R", 999998), errors)) << errors[0] << errors[1];
}
// The bounds of what klibxml reads: weighed by what libxml2 spends.
const SXmlBounds kLibxml2Bounds{.readBy = XmlReaderOnly(EXmlReader::Libxml2)};

// A document type of as many declarations as the bounds allow a document of its size is read, one
// of a declaration more is refused with the bound it passes (the work of the declarations, or the
// names a reader keeps), from memory and from a file, at the line of that declaration; attribute
// lists of more attributes in all than an element may carry, each element its own, are read.
TEST_F(KlibxmlBounds, DeclarationsAreReadUpToTheBoundAndNoFurther)
{
    std::string errors[2];
    // A comment that gives the declarations room besides what every document may take.
    const QByteArray room = "<!--" + QByteArray(128 * 1024, ' ') + "-->\n";
    for (const QByteArray kind : {"ENTITY", "ELEMENT", "NOTATION"}) {
        const auto document = [&](int count) { return HostileXml::UnusedDeclarations("R", kind, count) + room; };
        int low = 0;
        int high = 16384;
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (CheckXmlBounds(document(middle).toStdString(), kLibxml2Bounds).within ? low : high) = middle;
        }
        const int most = low;
        // Thousands of declarations at least, in a document of 130 KB.
        EXPECT_GE(most, 5000) << kind.constData();
        EXPECT_TRUE(Reads(document(most), errors)) << kind.constData() << errors[0] << errors[1];
        EXPECT_FALSE(Reads(document(most + 1), errors)) << kind.constData();
        const SXmlBoundsCheck over = CheckXmlBounds(document(most + 1).toStdString(), kLibxml2Bounds);
        EXPECT_TRUE(over.reason == HostileXml::kDeclarationWorkBound || over.reason == "more than 16384 distinct names")
            << over.reason;
        // At the declaration past the bound, or at the first name of the root element past the
        // names' bound.
        EXPECT_GE(over.line, std::size_t(most + 3)) << kind.constData();
        EXPECT_LE(over.line, std::size_t(most + 6)) << kind.constData();
        for (const std::string& error : errors)
            EXPECT_EQ(error, std::to_string(over.line) + ": document out of bounds: " + over.reason)
                << kind.constData();
    }
    // Attribute lists of one attribute each, and 43 elements of 3 attributes each.
    EXPECT_TRUE(Reads(HostileXml::UnusedDeclarations("R", "ATTLIST", 129), errors)) << errors[0] << errors[1];
    const QByteArray declared = HostileXml::SmallDocumentTypes("<R/>").back().second;
    ASSERT_TRUE(declared.contains("<!ATTLIST e42 "));
    EXPECT_TRUE(Reads(declared, errors)) << errors[0] << errors[1];
}

// Beyond the bounds, a text that is not well-formed on a line before the refusal gets the
// parser's own error, as it would within them; elsewhere the bound is the answer.
TEST_F(KlibxmlBounds, AnEarlierErrorOfTheParserGoesBeforeTheBound)
{
    QByteArray attributes;
    for (int i = 0; i < 130; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    const QByteArray equalSigns(300, '=');
    const struct
    {
        const char* name;
        QByteArray text;
        std::string error;
    } cases[] = {
        {"text before the root", "TF-8\"?>\n<r " + equalSigns + ">", "1: Start tag expected, '<' not found"},
        {"a twin attribute lines before", "<r>\n<s x='1' x='1'/>\n<t" + attributes + "/></r>",
         "2: Attribute x redefined"},
        {"a broken comment before", "<r>\n<!-- x -- y -->\n<s" + attributes + "/></r>",
         "2: Double hyphen within comment: <!-- x "},
        // libxml2 goes on after the finding: the bound refuses the document.
        {"an xml:id that is no name lines before", "<r xml:id='1'>\n<s" + attributes + "/></r>",
         "2: document out of bounds: an element with more than 128 attributes"},
        {"well-formed up to the bound", "<?xml version='1.0'?>\n<r" + attributes + "/>",
         "2: document out of bounds: an element with more than 128 attributes"},
        {"the error on the line of the bound", "<r x='1' x='1'" + attributes + "/>",
         "1: document out of bounds: an element with more than 128 attributes"},
        {"the error after the bound", "<r" + attributes + "/>\n<oops",
         "1: document out of bounds: an element with more than 128 attributes"},
    };
    for (const auto& c : cases) {
        std::string errors[2];
        EXPECT_FALSE(Reads(c.text, errors)) << c.name;
        EXPECT_EQ(errors[0], c.error) << c.name;
        EXPECT_EQ(errors[1], c.error) << c.name << " (file)";
    }
}

// A text that starts in UTF-32 with a declaration naming another encoding, padded to 360 bytes,
// then the rest in the encoding it names (in 'rest' as written). Read in the encoding the
// declaration names, the rest is markup that nothing looked at.
QByteArray Utf32Start(const QByteArray& encoding, bool bigEndian, const QByteArray& rest)
{
    QByteArray start = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
    start += QByteArray(90 - start.size(), ' ');
    QByteArray text;
    for (const char c : start)
        text += bigEndian ? QByteArray(3, '\0') + c : c + QByteArray(3, '\0');
    return text + rest;
}

// The shapes of a UTF-32 start followed by an element of 'attributes' attributes in the encoding
// the declaration names: its name and text.
std::vector<std::pair<std::string, QByteArray>> Utf32Starts(const QByteArray& document)
{
    std::vector<std::pair<std::string, QByteArray>> shapes;
    for (const bool bigEndian : {true, false}) {
        const std::string order = bigEndian ? " (UTF-32BE)" : " (UTF-32LE)";
        for (const QByteArray ascii : {"ISO-8859-1", "US-ASCII"})
            shapes.emplace_back(ascii.toStdString() + order, Utf32Start(ascii, bigEndian, document));
        shapes.emplace_back(
            "UTF-7" + order,
            Utf32Start("UTF-7", bigEndian, HostileXml::InUtf7(document).mid(HostileXml::InUtf7("").size())));
        shapes.emplace_back("IBM037" + order, Utf32Start("IBM037", bigEndian, HostileXml::InEbcdic(document)));
    }
    return shapes;
}

// Plain text of 6 MB.
QByteArray SixMegabytesOfText()
{
    return QByteArray("plain text ").repeated(6 * 1024 * 1024 / 11);
}

// A file is read as ReadXMLMemory reads the same bytes: UTF-8 whatever its declaration names, after
// one UTF-8 byte order mark, with the same size bound, the same answer and the same error. A text
// in another encoding is not well-formed UTF-8; a text that starts in UTF-32 and declares another
// encoding is refused at its start, never read in the encoding it declares.
TEST_F(KlibxmlBounds, FilesAreReadAsTheSameTextInMemory)
{
    using HostileXml::WithoutDeclaration;
    const QString text = QStringLiteral("<?xml version=\"1.0\"?><R>t\u00e4</R>");
    const QString declaredUtf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><R>t\u00e4</R>");
    const QString declaredUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>t\u00e4</R>");
    struct Case
    {
        std::string name;
        QByteArray text;
        std::string read; // "R=" and the root's text, or "" when refused
    };
    std::vector<Case> cases = {
        {"UTF-8", text.toUtf8(), "R=t\xC3\xA4"},
        {"UTF-8 with its mark", Encoded(QStringConverter::Utf8, text, true), "R=t\xC3\xA4"},
        {"UTF-8 with its mark declaring UTF-16", Encoded(QStringConverter::Utf8, declaredUtf16, true), "R=t\xC3\xA4"},
        {"UTF-8 declaring UTF-16", declaredUtf16.toUtf8(), "R=t\xC3\xA4"},
        {"UTF-8 declaring ISO-8859-1 in ASCII", "<?xml version='1.0' encoding='ISO-8859-1'?><R>t</R>", "R=t"},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><R>t\xE4</R>", ""},
        {"UTF-16 without a mark", Encoded(QStringConverter::Utf16BE, text, false), ""},
        {"UTF-16LE without a mark or declaration", Encoded(QStringConverter::Utf16LE, "<R>t</R>", false), ""},
        {"UTF-16 with its mark", Encoded(QStringConverter::Utf16LE, text, true), ""},
        {"UTF-16 with its mark declaring UTF-8", Encoded(QStringConverter::Utf16LE, declaredUtf8, true), ""},
        {"UTF-32 with its mark", Encoded(QStringConverter::Utf32LE, text, true), ""},
        {"UTF-32 without a mark", Encoded(QStringConverter::Utf32BE, text, false), ""},
        {"UTF-7", HostileXml::InUtf7(WithoutDeclaration(HostileXml::WideElement("R", 100000))), ""},
        {"EBCDIC", HostileXml::InEbcdic("<?xml version=\"1.0\"?>\n<R>t</R>\n"), ""},
        {"12 MB of plain text", "<R><a>" + SixMegabytesOfText() + "</a><a>" + SixMegabytesOfText() + "</a></R>",
         "R=plain text"},
    };
    // As many attributes as a regression would read (they pass the bounds unseen) in well under a
    // second.
    for (auto& [name, shape] : Utf32Starts(WithoutDeclaration(HostileXml::WideElement("R", 2000))))
        cases.push_back({"a UTF-32 start declaring " + name, shape, ""});
    for (const Case& c : cases) {
        const std::string file = ReadFile(c.text);
        HKXMLDOC doc = nullptr;
        char error[256] = {};
        const HKXMLNODE root = m_api.ReadXMLMemory(c.text.constData(), int(c.text.size()), &doc, nullptr, 0, error,
                                                   int(sizeof(error)));
        const std::string memory = root ? std::string(m_api.GetXMLNodeName(root)) + "=" + m_api.GetXMLNodeValue(root)
                                        : std::string(error);
        m_api.FreeXMLDocument(doc);
        EXPECT_EQ(file, memory) << c.name;
        if (c.read.empty()) {
            // Refused at its start, on the line of its declaration or the next.
            EXPECT_EQ(root, nullptr) << c.name;
            const int line = std::atoi(file.c_str());
            EXPECT_TRUE(line == 1 || line == 2) << c.name << ": " << file;
        } else {
            EXPECT_EQ(file.substr(0, c.read.size()), c.read) << c.name;
        }
    }
    // The size bound is the memory route's.
    const QByteArray over(64 * 1024 * 1024 + 1, ' ');
    EXPECT_EQ(ReadFile(over), "0: document out of bounds: larger than 67108864 bytes");
    HKXMLDOC doc = nullptr;
    char error[256] = {};
    EXPECT_EQ(m_api.ParseXMLFile(QFile::encodeName(m_dir.filePath(QStringLiteral("missing.xml"))).constData(), &doc,
                                 nullptr, 0, error, int(sizeof(error))),
              nullptr);
    EXPECT_EQ(doc, nullptr);
    EXPECT_EQ(std::string(error).rfind("0: failed to load external entity", 0), 0u) << error;
}

// A style sheet is read as a file is: as UTF-8 text, whatever it declares; of 12 MB it transforms,
// in another encoding or behind a UTF-32 start it is refused.
TEST_F(KlibxmlBounds, StyleSheetsAreReadAsFilesAre)
{
    HKXMLDOC doc = nullptr;
    char error[256] = {};
    ASSERT_NE(m_api.ReadXMLMemory("<R/>", 4, &doc, nullptr, 0, error, int(sizeof(error))), nullptr) << error;
    const QByteArray start = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                             "<xsl:output method=\"text\"/><xsl:template match=\"/\">done</xsl:template>";
    const QByteArray sheet = start + "</xsl:stylesheet>";
    const QByteArray large = start + "<xsl:template name=\"a\">" + SixMegabytesOfText()
                             + "</xsl:template><xsl:template name=\"b\">" + SixMegabytesOfText()
                             + "</xsl:template></xsl:stylesheet>";
    struct Case
    {
        std::string name;
        QByteArray text;
        bool transforms;
    };
    std::vector<Case> cases = {
        {"UTF-8", sheet, true},
        {"UTF-8 with its mark", Encoded(QStringConverter::Utf8, QString::fromLatin1(sheet), true), true},
        {"holding 12 MB of plain text", large, true},
        {"UTF-16", Encoded(QStringConverter::Utf16LE, QString::fromLatin1(sheet), true), false},
        {"UTF-7", HostileXml::InUtf7(sheet), false},
    };
    for (auto& [name, shape] : Utf32Starts(sheet))
        cases.push_back({"a UTF-32 start declaring " + name, shape, false});
    for (const Case& c : cases) {
        const QByteArray path = QFile::encodeName(Write(QStringLiteral("sheet.xsl"), c.text));
        const HKXMLBUFFER buffer = m_api.ApplyXSLTStylesheet(path.constData(), doc, 0);
        EXPECT_EQ(buffer != nullptr, c.transforms) << c.name;
        if (buffer && c.transforms) {
            EXPECT_STREQ(m_api.GetXMLBufferContent(buffer), "done") << c.name;
        }
        m_api.FreeXMLBuffer(buffer);
    }
    m_api.FreeXMLDocument(doc);
}

// A value made of many references to entities is read whole, in memory and from a file (through
// libxml2's tree), in time linear in its text: libxml2's own string of the references joins every
// piece to the text so far, which took minutes for a value of a few hundred thousand references
// (which the bounds now refuse as the work they are).
TEST_F(KlibxmlBounds, AValueOfManyEntityReferencesIsReadWhole)
{
    // As many as the bounds let a document of this size bring: each reference costs libxml2's tree a
    // node of its own, a hundred times a byte of a comment.
    const int references = 5000;
    const QByteArray text = "<!DOCTYPE R [<!ENTITY t 'x'><!ENTITY u '&t;y'>]><R a='"
                            + QByteArray("&u;").repeated(references) + "'/>";
    const std::string expected = "R=" + QByteArray("xy").repeated(references).toStdString();
    EXPECT_EQ(ReadFile(text, "a"), expected);
    HKXMLDOC doc = nullptr;
    char error[256] = {};
    const HKXMLNODE root = m_api.ReadXMLMemory(text.constData(), int(text.size()), &doc, nullptr, 0, error,
                                               int(sizeof(error)));
    ASSERT_NE(root, nullptr) << error;
    std::vector<char> value(2 * 1024 * 1024);
    ASSERT_TRUE(m_api.GetXMLAttribute("a", value.data(), int(value.size()), root));
    EXPECT_EQ("R=" + std::string(value.data()), expected);
    m_api.FreeXMLDocument(doc);
}
// A document is weighed by what libxml2 spends on it, not by what another reader would: one whose
// entity references bring long text, which costs Qt's stream reader more than the bounds allow it
// and libxml2 little, is read from memory and from a file; one whose document type costs libxml2
// more than the bounds allow is refused with the bound named, whatever Qt's reader would spend.
TEST_F(KlibxmlBounds, WhatAnotherReaderWouldSpendNeverRefusesADocument)
{
    const struct
    {
        const char* shape;
        EXmlReader over;
    } cases[] = {{"entity references bringing long text", EXmlReader::StreamReader},
                 {"enumeration of short tokens", EXmlReader::Libxml2}};
    const auto within = [](const QByteArray& text, EXmlReader reader) {
        return CheckXmlBounds(text.toStdString(), SXmlBounds{.readBy = XmlReaderOnly(reader)}).within;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const XmlWorkShapes::SShape* shape = XmlWorkShapes::FindShape(c.shape);
        ASSERT_NE(shape, nullptr);
        const EXmlReader other = c.over == EXmlReader::Libxml2 ? EXmlReader::StreamReader : EXmlReader::Libxml2;
        // The fewest (by doubling) that take the one reader over its bound, in 20 KB.
        QByteArray text;
        for (int count = 16; count <= 1 << 16 && text.isEmpty(); count *= 2) {
            const QByteArray document = XmlWorkShapes::Document(*shape, count, 20 * 1024);
            if (!within(document, c.over))
                text = document;
        }
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(within(text, other));
        std::string errors[2];
        if (c.over == EXmlReader::StreamReader) {
            EXPECT_TRUE(Reads(text, errors)) << errors[0] << errors[1];
            continue;
        }
        EXPECT_FALSE(Reads(text, errors));
        for (const std::string& error : errors)
            EXPECT_TRUE(error.ends_with(std::string("document out of bounds: ") + HostileXml::kDeclarationWorkBound))
                << error;
    }
}
} // namespace KlibxmlBoundsTests
