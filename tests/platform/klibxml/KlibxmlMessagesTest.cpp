// What libxml2 and libxslt say while klibxml reads: nothing of it reaches standard error (whatever
// the parse options say, libxml2 prints validity errors, warnings and the errors of a text over its
// limit there, with an excerpt of the document), on the thread that reads and on any other, and a
// refusal names its first cause, not what follows from it.

#include "platform/klibxml/klibxml.h"
#include "tests/support/KlibxmlLibrary.h"
#include "tests/support/StandardErrorCapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace KlibxmlMessagesTests
{
class KlibxmlMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_klibxml.Load()) << qPrintable(m_klibxml.Error());
        ASSERT_TRUE(m_dir.isValid());
    }

    std::string Write(const char* name, const QByteArray& text)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(text), text.size());
        return QFile::encodeName(path).toStdString();
    }

    // Reads the text in memory and from a file (checked against the schema when one is given):
    // "read" when both read it, else the errors of both.
    std::string Read(const QByteArray& text, const std::string& schema = {})
    {
        const std::string path = Write("d.xml", text);
        std::string answer;
        for (int way = 0; way < 2; ++way) {
            HKXMLDOC doc = nullptr;
            char error[256] = {};
            const char* const schemaPath = schema.empty() ? nullptr : schema.c_str();
            const HKXMLNODE root = way == 0 ? m_api.ReadXMLMemory(text.constData(), int(text.size()), &doc, schemaPath,
                                                                  schemaPath ? 1 : 0, error, int(sizeof(error)))
                                            : m_api.ParseXMLFile(path.c_str(), &doc, schemaPath, schemaPath ? 1 : 0,
                                                                 error, int(sizeof(error)));
            m_api.FreeXMLDocument(doc);
            answer += root ? std::string("read") : std::string(error);
            if (way == 0)
                answer += " | ";
        }
        return answer;
    }

    CKlibxmlLibrary m_klibxml;
    const SKlibxmlApi& m_api = m_klibxml.Api();
    QTemporaryDir m_dir;
};

TEST_F(KlibxmlMessages, NothingReachesStandardErrorAndARefusalNamesItsFirstCause)
{
    const std::string schema = Write("r.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                              "<xs:element name=\"r\"><xs:complexType/></xs:element></xs:schema>");
    const QByteArray huge(10 * 1024 * 1024 + 1, 'x');
    const struct
    {
        const char* name;
        QByteArray text;
        bool validate;
        std::string answer; // of each way
    } cases[] = {
        {"elements declared again", "<!DOCTYPE r [" + QByteArray("<!ELEMENT q ANY>").repeated(20) + "]>\n<r/>", false,
         "read"},
        {"a parameter entity's elements declared at every reference",
         "<!DOCTYPE r [<!ENTITY % d '<!ELEMENT a ANY><!ELEMENT b ANY>'>%d;%d;%d;]>\n<r/>", false, "read"},
        {"attributes declared again",
         "<!DOCTYPE r [<!ATTLIST r a CDATA #IMPLIED a CDATA #IMPLIED>\n<!ATTLIST r a CDATA #IMPLIED>]>\n<r a='1'/>",
         false, "read"},
        {"a prefix without a namespace", "<r>\n<p:a/>\n</r>", false, "read"},
        {"a tag that does not match", "<r>\n<a></r>", false, "2: Opening and ending tag mismatch: a line 2 and r"},
        {"a text over the parser's limit", "<r>\n<a>" + huge + "</a>\n</r>", false,
         "2: xmlSAX2Characters: huge text node"},
        {"a value over the parser's limit", "<r>\n<a b='" + huge + "'/>\n</r>", false, "2: AttValue length too long"},
        {"a document the schema refuses", "<r><x/></r>", true,
         "1: Element 'r': Element content is not allowed, because the content type is empty."},
        {"a document type the schema check refuses", "<!DOCTYPE r [<!ELEMENT q ANY><!ELEMENT q ANY>]>\n<r><x/></r>",
         true, "2: Element 'r': Element content is not allowed, because the content type is empty."},
    };
    const std::string sheet = Write("s.xsl", "<xsl:stylesheet version=\"1.0\" "
                                             "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                             "<xsl:template match=\"/\"><xsl:value-of select=\"((\"/>"
                                             "</xsl:template></xsl:stylesheet>");
    const auto readAll = [&] {
        for (const auto& c : cases) {
            EXPECT_EQ(Read(c.text, c.validate ? schema : std::string()), c.answer + " | " + c.answer) << c.name;
        }
        HKXMLDOC doc = nullptr;
        char error[256] = {};
        ASSERT_NE(m_api.ReadXMLMemory("<r/>", 4, &doc, nullptr, 0, error, int(sizeof(error))), nullptr) << error;
        const HKXMLBUFFER result = m_api.ApplyXSLTStylesheet(sheet.c_str(), doc, 0);
        EXPECT_EQ(result, nullptr) << "a style sheet that does not compile";
        m_api.FreeXMLBuffer(result);
        m_api.FreeXMLDocument(doc);
    };

    CStandardErrorCapture standardError;
    ASSERT_TRUE(standardError.IsCapturing());
    readAll();
    // libxml2 keeps its handlers per thread: a thread that never read before is as quiet.
    std::thread other(readAll);
    other.join();
    standardError.Stop();
    EXPECT_EQ(standardError.Text().toStdString(), "");
}
// libxml2 goes on after some of its errors (an xml:id value that is no name, a reference to an
// entity not declared where parameter entities may have declared it): they refuse nothing. A
// document refused later names the error that stopped libxml2, or the bound that refused it, with
// a schema or without, from memory and from a file.
TEST_F(KlibxmlMessages, ARefusalNamesTheErrorThatStoppedTheParseNotAFindingBefore)
{
    const std::string schema = Write("r.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                              "<xs:element name=\"r\"><xs:complexType mixed=\"true\">"
                                              "<xs:sequence><xs:any processContents=\"skip\" minOccurs=\"0\" "
                                              "maxOccurs=\"unbounded\"/></xs:sequence><xs:anyAttribute "
                                              "processContents=\"skip\"/></xs:complexType></xs:element></xs:schema>");
    QByteArray attributes;
    for (int i = 0; i < 129; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    const struct
    {
        const char* name;
        QByteArray text;
        std::string answer;
    } cases[] = {
        {"an xml:id that is no name, then an entity not declared", "<r xml:id='1'>\n&u;</r>",
         "2: Entity 'u' not defined"},
        {"an xml:id that is no name, then a tag that does not match", "<r xml:id='1'>\n<a></r>",
         "2: Opening and ending tag mismatch: a line 2 and r"},
        {"an xml:id that is no name, then an element over the bound", "<r xml:id='1'>\n<s" + attributes + "/></r>",
         "2: document out of bounds: an element with more than 128 attributes"},
        {"an xml:id that is no name, and nothing else", "<r xml:id='1'>\n<a/></r>", "read"},
    };
    for (const auto& c : cases) {
        for (const bool validate : {true, false}) {
            EXPECT_EQ(Read(c.text, validate ? schema : std::string()), c.answer + " | " + c.answer)
                << c.name << (validate ? " (with the schema)" : "");
        }
    }
}
} // namespace KlibxmlMessagesTests
