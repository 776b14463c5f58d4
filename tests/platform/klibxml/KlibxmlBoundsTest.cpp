// klibxml refuses documents beyond the bounds of outside documents before libxml2 reads them: its
// time grows with the square of the attributes of one element. A file is read in the encoding the
// bounds read it in.

#include "platform/klibxml/klibxml.h"
#include "platform/sys/SharedLibrary.h"
#include "tests/support/HostileXml.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KlibxmlBoundsTests
{
class KlibxmlBounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(QStringLiteral("klibxml.dll"))) << qPrintable(m_library.ErrorString());
        m_read = m_library.ResolveFunction<PFN_ReadXMLMemory>("ReadXMLMemory");
        m_parseFile = m_library.ResolveFunction<PFN_ParseXMLFile>("ParseXMLFile");
        m_free = m_library.ResolveFunction<PFN_FreeXMLDocument>("FreeXMLDocument");
        m_name = m_library.ResolveFunction<PFN_GetXMLNodeName>("GetXMLNodeName");
        m_value = m_library.ResolveFunction<PFN_GetXMLNodeValue>("GetXMLNodeValue");
        m_attribute = m_library.ResolveFunction<PFN_GetXMLAttribute>("GetXMLAttribute");
        m_transform = m_library.ResolveFunction<PFN_ApplyXSLTStylesheet>("ApplyXSLTStylesheet");
        m_freeBuffer = m_library.ResolveFunction<PFN_FreeXMLBuffer>("FreeXMLBuffer");
        m_content = m_library.ResolveFunction<PFN_GetXMLBufferContent>("GetXMLBufferContent");
        ASSERT_TRUE(m_read && m_parseFile && m_free && m_name && m_value && m_attribute && m_transform && m_freeBuffer
                    && m_content);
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
            const HKXMLNODE root = way == 0 ? m_read(text.constData(), int(text.size()), &doc, nullptr, 0, error,
                                                     int(sizeof(error)))
                                            : m_parseFile(QFile::encodeName(path).constData(), &doc, nullptr, 0, error,
                                                          int(sizeof(error)));
            read = read && root != nullptr;
            EXPECT_EQ(root != nullptr, doc != nullptr);
            m_free(doc);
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
        const HKXMLNODE root = m_parseFile(QFile::encodeName(Write(QStringLiteral("f.xml"), text)).constData(), &doc,
                                           nullptr, 0, error, int(sizeof(error)));
        std::string answer = error;
        if (root) {
            std::vector<char> value(2 * 1024 * 1024);
            if (attribute)
                m_attribute(attribute, value.data(), int(value.size()), root);
            answer = std::string(m_name(root)) + "=" + (attribute ? value.data() : m_value(root));
        }
        m_free(doc);
        return answer;
    }

    platform::CSharedLibrary m_library;
    PFN_ReadXMLMemory m_read = nullptr;
    PFN_ParseXMLFile m_parseFile = nullptr;
    PFN_FreeXMLDocument m_free = nullptr;
    PFN_GetXMLNodeName m_name = nullptr;
    PFN_GetXMLNodeValue m_value = nullptr;
    PFN_GetXMLAttribute m_attribute = nullptr;
    PFN_ApplyXSLTStylesheet m_transform = nullptr;
    PFN_FreeXMLBuffer m_freeBuffer = nullptr;
    PFN_GetXMLBufferContent m_content = nullptr;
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
// A document type of as many declarations as the bounds allow is read, one of a declaration more is
// refused with the bound, from memory and from a file; a document type declaring more attributes
// than an element may carry names the declarations, not an element.
TEST_F(KlibxmlBounds, DeclarationsAreReadUpToTheBoundAndNoFurther)
{
    std::string errors[2];
    for (const QByteArray kind : {"ENTITY", "ELEMENT", "NOTATION"}) {
        EXPECT_TRUE(Reads(HostileXml::UnusedDeclarations("R", kind, 10000), errors))
            << kind.constData() << errors[0] << errors[1];
        EXPECT_FALSE(Reads(HostileXml::UnusedDeclarations("R", kind, 10001), errors)) << kind.constData();
        for (const std::string& error : errors)
            EXPECT_EQ(error, "10003: document out of bounds: a document type of more than 10000 declarations")
                << kind.constData();
    }
    EXPECT_TRUE(Reads(HostileXml::UnusedDeclarations("R", "ATTLIST", 128), errors)) << errors[0] << errors[1];
    EXPECT_FALSE(Reads(HostileXml::UnusedDeclarations("R", "ATTLIST", 129), errors));
    for (const std::string& error : errors)
        EXPECT_EQ(error, "131: document out of bounds: a document type declaring more than 128 attributes");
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

// A file is read in the encoding its mark, its first character or its declaration tells, as the
// bounds read it, and no other: a file whose markup only another decoding shows (UTF-7, or EBCDIC,
// which libxml2 recognises by itself) is refused with the bound before libxml2 reads it. In memory
// the text is UTF-8 whatever it declares, and such a text holds no element.
TEST_F(KlibxmlBounds, FilesAreReadInTheEncodingTheBoundsReadThemIn)
{
    using HostileXml::WithoutDeclaration;
    const QString text = QStringLiteral("<?xml version=\"1.0\"?><R>t\u00e4</R>");
    const struct
    {
        const char* name;
        QByteArray text;
        std::string read; // from the file
    } cases[] = {
        {"UTF-7", HostileXml::InUtf7(WithoutDeclaration(HostileXml::WideElement("R", 100000))),
         "1: document out of bounds: a document in encoding UTF-7 that is not read"},
        {"EBCDIC", HostileXml::InEbcdic("<?xml version=\"1.0\"?>\n<R>t</R>\n"),
         "1: document out of bounds: a document in encoding EBCDIC that is not read"},
        {"UTF-8 with its mark", Encoded(QStringConverter::Utf8, text, true), "R=t\xC3\xA4"},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><R>t\xE4</R>", "R=t\xC3\xA4"},
        {"UTF-16 without a mark", Encoded(QStringConverter::Utf16BE, text, false), "R=t\xC3\xA4"},
        {"UTF-32 with its mark", Encoded(QStringConverter::Utf32LE, text, true), "R=t\xC3\xA4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFile(c.text), c.read) << c.name;
        HKXMLDOC doc = nullptr;
        char error[256] = {};
        const HKXMLNODE root = m_read(c.text.constData(), int(c.text.size()), &doc, nullptr, 0, error,
                                      int(sizeof(error)));
        if (c.read.find("out of bounds") != std::string::npos) {
            EXPECT_EQ(root, nullptr) << c.name;
            EXPECT_EQ(std::string(error).find("out of bounds"), std::string::npos) << c.name << ": " << error;
        }
        m_free(doc);
    }
}

// A style sheet is read as a file is: in UTF-16 it transforms, hidden in UTF-7 it is refused.
TEST_F(KlibxmlBounds, StyleSheetsAreReadInTheEncodingTheBoundsReadThemIn)
{
    HKXMLDOC doc = nullptr;
    char error[256] = {};
    ASSERT_NE(m_read("<R/>", 4, &doc, nullptr, 0, error, int(sizeof(error))), nullptr) << error;
    const QByteArray sheet = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                             "<xsl:output method=\"text\"/><xsl:template match=\"/\">done</xsl:template>"
                             "</xsl:stylesheet>";
    const struct
    {
        const char* name;
        QByteArray text;
        const char* result; // null when refused
    } cases[] = {
        {"UTF-16", Encoded(QStringConverter::Utf16LE, QString::fromLatin1(sheet), true), "done"},
        {"UTF-7", HostileXml::InUtf7(sheet), nullptr},
    };
    for (const auto& c : cases) {
        const QByteArray path = QFile::encodeName(Write(QStringLiteral("sheet.xsl"), c.text));
        const HKXMLBUFFER buffer = m_transform(path.constData(), doc, 0);
        EXPECT_EQ(buffer != nullptr, c.result != nullptr) << c.name;
        if (buffer && c.result) {
            EXPECT_STREQ(m_content(buffer), c.result) << c.name;
        }
        m_freeBuffer(buffer);
    }
    m_free(doc);
}

// A value made of many references to entities is read whole, in memory and from a file (through
// libxml2's tree), in time linear in its text: libxml2's own string of the references joins every
// piece to the text so far, which took minutes for a value of a few hundred thousand references.
TEST_F(KlibxmlBounds, AValueOfManyEntityReferencesIsReadWhole)
{
    const int references = 200000;
    const QByteArray text = "<!DOCTYPE R [<!ENTITY t 'x'><!ENTITY u '&t;y'>]><R a='"
                            + QByteArray("&u;").repeated(references) + "'/>";
    const std::string expected = "R=" + QByteArray("xy").repeated(references).toStdString();
    EXPECT_EQ(ReadFile(text, "a"), expected);
    HKXMLDOC doc = nullptr;
    char error[256] = {};
    const HKXMLNODE root = m_read(text.constData(), int(text.size()), &doc, nullptr, 0, error, int(sizeof(error)));
    ASSERT_NE(root, nullptr) << error;
    std::vector<char> value(2 * 1024 * 1024);
    ASSERT_TRUE(m_attribute("a", value.data(), int(value.size()), root));
    EXPECT_EQ("R=" + std::string(value.data()), expected);
    m_free(doc);
}
} // namespace KlibxmlBoundsTests
