// klibxml as its callers see it: loaded by name at run time, C functions only.

#include "platform/klibxml/klibxml.h"
#include "platform/sys/SharedLibrary.h"
#include "tests/support/CConnectionCounter.h"
#include "tests/support/KlibxmlLibrary.h"
#include "tests/support/KlibxmlTreeReference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace KlibxmlTests
{
// The tests load the klibxml library at run time, feed it XML texts, schemas and style sheets, and
// check the nodes, values, messages and buffers it hands back. The fixture loads the library
// before a test and reaches it through a table of function pointers. Parse is the usual way in: it
// leaves the message in m_error and the document in m_lastDocument, which the section and style
// sheet calls then take. It also queues the document to be freed after the test, so nodes of
// several documents can be used side by side. Files that a test needs go to a temporary folder.
class KlibxmlTest : public ::testing::Test
{
protected:
    // The assertion is fatal, so when the library does not load the test body is skipped and no
    // call goes through an unfilled table.
    void SetUp() override { ASSERT_TRUE(m_klibxml.Load()) << qPrintable(m_klibxml.Error()); }
    // The documents are freed here, before the members are destroyed, because freeing them still
    // needs the loaded library that m_klibxml holds.
    void TearDown() override
    {
        for (HKXMLDOC doc : m_documents)
            m_api.FreeXMLDocument(doc);
    }

    // Writes a file into the test's folder (anew when it exists); its path.
    std::string WriteFile(const char* name, const QByteArray& text)
    {
        // The file is closed, and so flushed, when the QFile goes out of scope on return. A caller
        // can therefore hand the path straight to the library.
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path.toStdString();
    }

    // Gives the root node, or null when the text is refused. The schema is a file path, and it is
    // checked against only when validate is not 0. The node belongs to a document that TearDown
    // frees, so callers do not free anything themselves.
    HKXMLNODE Parse(const std::string& text, const char* schema = nullptr, int validate = 0)
    {
        HKXMLDOC doc = nullptr;
        // Cleared first, so that a message left by an earlier refusal cannot be taken for one of
        // this text.
        std::memset(m_error, 0, sizeof(m_error));
        // The length is passed along, so the text is read by its size and not up to a zero byte.
        HKXMLNODE root = m_api.ReadXMLMemory(text.data(), static_cast<int>(text.size()), &doc, schema, validate,
                                             m_error, static_cast<int>(sizeof(m_error)));
        if (doc)
            m_documents.push_back(doc);
        // This is null after a refused text. A test that needs a document for a later call has to
        // parse a good text just before it.
        m_lastDocument = doc;
        return root;
    }

    // Goes by the node name, since text nodes are called "text" and comments "comment". It is for
    // documents where such nodes may stand before the first element.
    HKXMLNODE FirstElementChild(HKXMLNODE node)
    {
        for (HKXMLNODE child = m_api.GetXMLChildNode(node); child; child = m_api.GetXMLNextNode(child))
            if (std::strcmp(m_api.GetXMLNodeName(child), "text") != 0
                && std::strcmp(m_api.GetXMLNodeName(child), "comment") != 0)
                return child;
        return nullptr;
    }

    // Lists the names in document order and leaves nothing out, so a blank text node that was
    // wrongly kept would show up as an extra "text".
    std::vector<std::string> ChildNames(HKXMLNODE node)
    {
        std::vector<std::string> names;
        for (HKXMLNODE child = m_api.GetXMLChildNode(node); child; child = m_api.GetXMLNextNode(child))
            names.emplace_back(m_api.GetXMLNodeName(child));
        return names;
    }

    // Declared before m_api, which is initialised from it, and destroyed after it, as members go
    // in reverse order.
    CKlibxmlLibrary m_klibxml;
    // Bound when the fixture is built, before SetUp calls Load. It works because it refers to the
    // table inside m_klibxml and does not hold a copy of the still unfilled one.
    const SKlibxmlApi& m_api = m_klibxml.Api();
    std::vector<HKXMLDOC> m_documents;
    HKXMLDOC m_lastDocument = nullptr;
    // Room for a message of 256 characters and its terminating zero.
    char m_error[257];
    QTemporaryDir m_dir;
};

// Each child of the root stands for one case: predefined entities, a CDATA section within text, an
// empty value, a blank value, a nested element and character references. The line breaks and
// indents between the elements are the blank text expected to vanish, and the comment after the
// root must still be reachable.
const std::string DOCUMENT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<Root Type=\"Object\" Class =\"RootClass\">\n"
                             " <Name Type=\"String\">a &amp; b &lt;c&gt; &apos;d&apos; &quot;e&quot;</Name>\n"
                             " <Code Type=\"String\">x <![CDATA[<raw> & ]]> y</Code>\n"
                             " <Empty Type=\"String\"></Empty>\n"
                             " <Blank Type=\"String\"> </Blank>\n"
                             " <Member Type=\"Object\" Class =\"M\">\n"
                             "  <V Type=\"Int\">7</V>\n"
                             " </Member>\n"
                             " <Text Type=\"String\">&#x3A9; &#181;l</Text>\n"
                             "</Root>\n"
                             "<!-- Ondrivo_CHECKSUM abc-->";

TEST_F(KlibxmlTest, AnswersInterfaceVersion1001)
{
    EXPECT_EQ(m_api.GetDLLVersion(), 1001);
    // The path is compared as well as the name, so that a library of the same name found elsewhere
    // on the system's search path would fail the test.
    EXPECT_TRUE(m_klibxml.Library().FilePath().endsWith(QStringLiteral("/libklibxml.so")));
    EXPECT_EQ(QFileInfo(m_klibxml.Library().FilePath()).absolutePath(),
              QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

TEST_F(KlibxmlTest, WalksNodesWithNamesValuesAndAttributes)
{
    HKXMLNODE root = Parse(DOCUMENT);
    ASSERT_NE(root, nullptr) << m_error;
    EXPECT_STREQ(m_api.GetXMLNodeName(root), "Root");
    char buffer[64];
    // The attribute is written with a space before its equals sign in the document, which XML
    // allows.
    ASSERT_TRUE(m_api.GetXMLAttribute("Class", buffer, sizeof(buffer), root));
    EXPECT_STREQ(buffer, "RootClass");
    EXPECT_FALSE(m_api.GetXMLAttribute("Missing", buffer, sizeof(buffer), root));

    // Blank text between elements is dropped; a blank value is kept.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Name", "Code", "Empty", "Blank", "Member", "Text"}));
    HKXMLNODE name = m_api.GetXMLChildNode(root);
    EXPECT_STREQ(m_api.GetXMLNodeValue(name), "a & b <c> 'd' \"e\"");
    HKXMLNODE code = m_api.GetXMLNextNode(name);
    // The text before the section, the section and the text after it are joined: "x ", "<raw> & "
    // and " y". That is why two spaces follow the ampersand.
    EXPECT_STREQ(m_api.GetXMLNodeValue(code), "x <raw> &  y");
    HKXMLNODE empty = m_api.GetXMLNextNode(code);
    EXPECT_STREQ(m_api.GetXMLNodeValue(empty), "");
    HKXMLNODE blank = m_api.GetXMLNextNode(empty);
    EXPECT_STREQ(m_api.GetXMLNodeValue(blank), " ");
    HKXMLNODE member = m_api.GetXMLNextNode(blank);
    HKXMLNODE text = m_api.GetXMLNextNode(member);
    // The hexadecimal and the decimal reference both come out as UTF-8: &#x3A9; as the bytes CE A9
    // and &#181; as C2 B5.
    EXPECT_STREQ(m_api.GetXMLNodeValue(text), "\xCE\xA9 \xC2\xB5l");
    // The line break between this last element and the root's end tag is blank text too, so no
    // sibling is left for it.
    EXPECT_EQ(m_api.GetXMLNextNode(text), nullptr);

    // Text nodes are named "text".
    HKXMLNODE nameText = m_api.GetXMLChildNode(name);
    EXPECT_STREQ(m_api.GetXMLNodeName(nameText), "text");
    EXPECT_STREQ(m_api.GetXMLNodeValue(nameText), "a & b <c> 'd' \"e\"");

    // The signature comment follows the root at the top level.
    HKXMLNODE comment = m_api.GetXMLNextNode(root);
    ASSERT_NE(comment, nullptr);
    EXPECT_STREQ(m_api.GetXMLNodeName(comment), "comment");
    // A comment has no attributes; asking it for one has to answer false like any missing
    // attribute.
    EXPECT_FALSE(m_api.GetXMLAttribute("Type", buffer, sizeof(buffer), comment));

    HKXMLNODE v = m_api.GetXMLChildNode(member);
    EXPECT_STREQ(m_api.GetXMLNodeName(v), "V");
    EXPECT_STREQ(m_api.GetXMLNodeValue(v), "7");
    // An element's value is all its text.
    EXPECT_STREQ(m_api.GetXMLNodeValue(member), "7");
}

TEST_F(KlibxmlTest, AttributeValuesAreCutToTheBuffer)
{
    HKXMLNODE root = Parse("<R Class=\"0123456789\"/>");
    ASSERT_NE(root, nullptr);
    char small[5];
    // Filled with a visible character, so that the terminating zero can come only from the
    // library. Of the ten digits, four fit in the five bytes beside that zero, and the call still
    // answers true.
    std::memset(small, 'X', sizeof(small));
    ASSERT_TRUE(m_api.GetXMLAttribute("Class", small, sizeof(small), root));
    EXPECT_STREQ(small, "0123");
}

TEST_F(KlibxmlTest, AttributeValuesHaveTheirReferencesResolved)
{
    // The three attributes cover a value made of text and references, a value that is there but
    // empty, and one with an entity declared in the document. Unlike in element content, the
    // declared entity is replaced here: "a&e;b" becomes "aEb".
    HKXMLNODE root = Parse("<!DOCTYPE R [<!ENTITY e \"E\">]><R A=\"a &amp; b &#937;\" Empty=\"\" Ent=\"a&e;b\"/>");
    ASSERT_NE(root, nullptr) << m_error;
    char buffer[64];
    ASSERT_TRUE(m_api.GetXMLAttribute("A", buffer, sizeof(buffer), root));
    EXPECT_STREQ(buffer, "a & b \xCE\xA9");
    // Overwrites the previous answer, so the empty string expected next must really have been
    // written. An empty attribute answers true, which tells it from a missing one.
    std::memset(buffer, 'X', sizeof(buffer));
    ASSERT_TRUE(m_api.GetXMLAttribute("Empty", buffer, sizeof(buffer), root));
    EXPECT_STREQ(buffer, "");
    ASSERT_TRUE(m_api.GetXMLAttribute("Ent", buffer, sizeof(buffer), root));
    EXPECT_STREQ(buffer, "aEb");
}

TEST_F(KlibxmlTest, ALargeTextIsReadWholeAndItsFaultsByLine)
{
    // Far larger than any piece the parser reads at a time, with a long text
    // crossing the pieces and characters of several bytes.
    std::string text = "<Root>\n";
    for (int i = 0; i < 20000; ++i)
        text += "<Item Class=\"C" + std::to_string(i) + "\">\xC2\xB5" + std::to_string(i) + "</Item>\n";
    const std::string longText(100000, 'x');
    text += "<Long>" + longText + "</Long>\n";
    HKXMLNODE root = Parse(text + "</Root>\n");
    ASSERT_NE(root, nullptr) << m_error;
    std::vector<std::string> names = ChildNames(root);
    // The 20000 items and the long element; one more would mean that a line break was kept as text
    // or that a text was split off.
    ASSERT_EQ(names.size(), 20001u);
    HKXMLNODE last = m_api.GetXMLChildNode(root);
    // Starting at item 0, 19999 steps lead to item 19999, the last one before the long text.
    for (int i = 0; i < 19999; ++i)
        last = m_api.GetXMLNextNode(last);
    // The literal is split because a hexadecimal escape takes all the hexadecimal digits that
    // follow, and would swallow the digits of the number.
    EXPECT_STREQ(m_api.GetXMLNodeValue(last), "\xC2\xB5"
                                              "19999");
    char buffer[16];
    ASSERT_TRUE(m_api.GetXMLAttribute("Class", buffer, sizeof(buffer), last));
    EXPECT_STREQ(buffer, "C19999");
    EXPECT_EQ(m_api.GetXMLNodeValue(m_api.GetXMLNextNode(last)), longText);

    // A fault near the end is reported with its line: the first one libxml2 finds, not what
    // follows from it ("Premature end of data" on the line after).
    EXPECT_EQ(Parse(text + "<Open>\n</Root>\n"), nullptr);
    EXPECT_EQ(std::string(m_error), "20004: Opening and ending tag mismatch: Open line 20003 and Root") << m_error;
    // The byte FF cannot occur in UTF-8. The message's wording is left open here, and only its
    // line is compared.
    EXPECT_EQ(Parse(text + "<A>\xFF</A></Root>"), nullptr);
    EXPECT_EQ(std::string(m_error).substr(0, 6), "20003:") << m_error;
}

TEST_F(KlibxmlTest, OneByteOrderMarkBeforeTheTextIsDropped)
{
    HKXMLNODE root = Parse("\xEF\xBB\xBF<R/>");
    ASSERT_NE(root, nullptr) << m_error;
    EXPECT_STREQ(m_api.GetXMLNodeName(root), "R");
    // Only the first mark is taken off. The second then counts as text before the root element,
    // which is not allowed.
    EXPECT_EQ(Parse("\xEF\xBB\xBF\xEF\xBB\xBF<R/>"), nullptr);
    // Once the mark is dropped nothing is left, so the answer is the one for an empty document.
    EXPECT_EQ(Parse("\xEF\xBB\xBF"), nullptr);
    EXPECT_EQ(std::string(m_error), "1: Document is empty") << m_error;
}

// The text in memory is UTF-8 whatever encoding its declaration names (its reader decoded it), in
// a long text too, whose later pieces libxml2 told nothing else would decode in the declared one;
// read into the tree for a schema as well.
TEST_F(KlibxmlTest, ATextInMemoryIsUtf8WhateverItsDeclarationNames)
{
    const std::string schema = WriteFile("long.xsd",
                                         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                         "<xs:element name=\"R\"><xs:complexType><xs:sequence>"
                                         "<xs:element name=\"A\" type=\"xs:string\" maxOccurs=\"unbounded\"/>"
                                         "</xs:sequence></xs:complexType></xs:element></xs:schema>");
    // Decoding the text by any of these names would spoil it: in ISO-8859-1, for instance, the two
    // bytes C3 A9 would be read as two characters and not as one.
    for (const char* declared : {"ISO-8859-1", "windows-1252", "UTF-16"}) {
        std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + declared + "\"?>\n<R>\n";
        // These lines come to 18000 bytes of plain ASCII, which read the same in the single-byte
        // encodings. They push the telling characters far back, into a later piece of the input.
        for (int i = 0; i < 2000; ++i)
            text += "<A>a</A>\n";
        text += "<A>caf\xC3\xA9 \xE2\x82\xAC</A>\n</R>\n";
        // With 0 the schema path is given but not used, and with 1 the document is checked, so
        // both ways of reading are covered.
        for (const int validate : {0, 1}) {
            const HKXMLNODE root = Parse(text.c_str(), schema.c_str(), validate);
            ASSERT_NE(root, nullptr) << declared << ": " << m_error;
            HKXMLNODE last = m_api.GetXMLChildNode(root);
            // Walks to the last sibling, which holds the characters of more than one byte.
            for (HKXMLNODE next = last; next; next = m_api.GetXMLNextNode(next))
                last = next;
            EXPECT_STREQ(m_api.GetXMLNodeValue(last), "caf\xC3\xA9 \xE2\x82\xAC") << declared << " " << validate;
        }
    }
}

TEST_F(KlibxmlTest, SelectsSectionsByPath)
{
    // The prefixes differ from element to element, while the paths below name the elements without
    // a prefix.
    HKXMLNODE root = Parse("<env:Envelope xmlns:env=\"urn:e\"><env:Header><kh:H xmlns:kh=\"urn:h\"/></env:Header>"
                           "<env:Body><k:B xmlns:k=\"urn:k\"/><k:C xmlns:k=\"urn:k\"/></env:Body></env:Envelope>");
    ASSERT_NE(root, nullptr);
    // The empty path answers the root itself.
    EXPECT_EQ(m_api.SelectXMLSection(m_lastDocument, "", 0), root);
    // The path starts with the root's name, its steps are parted by "|", and the answer is the
    // first node inside the element reached, not that element. "Envelope|Body" thus gives B, and C
    // follows as its sibling.
    HKXMLNODE body = m_api.SelectXMLSection(m_lastDocument, "Envelope|Body", 0);
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(m_api.GetXMLNodeName(body), "B");
    EXPECT_STREQ(m_api.GetXMLNodeName(m_api.GetXMLNextNode(body)), "C");
    HKXMLNODE header = m_api.SelectXMLSection(m_lastDocument, "Envelope|Header", 0);
    ASSERT_NE(header, nullptr);
    EXPECT_STREQ(m_api.GetXMLNodeName(header), "H");
    EXPECT_EQ(m_api.SelectXMLSection(m_lastDocument, "Envelope|Missing", 0), nullptr);
    // The first step has to match the root; the path is not searched for deeper in the document.
    EXPECT_EQ(m_api.SelectXMLSection(m_lastDocument, "Other", 0), nullptr);
    EXPECT_EQ(m_api.SelectXMLSection(nullptr, "", 0), nullptr);
}

TEST_F(KlibxmlTest, ParseErrorsGiveLineAndMessage)
{
    // An end tag that does not match, an empty text, a text without markup, and a second root
    // element.
    const std::string cases[] = {"<Root>\n<A>\n</Root>", "", "no xml", "<a></a><b></b>"};
    for (const std::string& text : cases) {
        std::memset(m_error, 'X', sizeof(m_error));
        // A value that is neither null nor a document, to show that a refusal sets the caller's
        // handle to null. A caller may then free the handle in any case.
        HKXMLDOC doc = reinterpret_cast<HKXMLDOC>(1);
        EXPECT_EQ(m_api.ReadXMLMemory(text.data(), static_cast<int>(text.size()), &doc, nullptr, 0, m_error, 257),
                  nullptr)
            << text;
        EXPECT_EQ(doc, nullptr);
        EXPECT_LT(std::strlen(m_error), 257u);
        // More than a line number, a colon and a space, so there is some wording after them.
        EXPECT_GT(std::strlen(m_error), 3u);
        EXPECT_NE(std::strchr(m_error, ':'), nullptr) << m_error;
    }
    Parse("<Root>\n<A>\n</Root>");
    EXPECT_EQ(std::string(m_error).substr(0, 2), "3:") << m_error;
    // A small buffer gets a cut, zero-terminated text.
    char small[8];
    // The buffer is smaller than the message, and the length found must stay within it.
    HKXMLDOC doc = nullptr;
    EXPECT_EQ(m_api.ReadXMLMemory("<", 1, &doc, nullptr, 0, small, sizeof(small)), nullptr);
    EXPECT_LT(std::strlen(small), sizeof(small));
}

TEST_F(KlibxmlTest, EntitiesAreNotSubstitutedAndExternalDtdsNotLoaded)
{
    const QString secret = m_dir.filePath(QStringLiteral("secret.txt"));
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TOP SECRET");
    // Closed before the parse, so that the text is really on the disk and its absence from the
    // value proves something.
    file.close();
    const QString dtd = m_dir.filePath(QStringLiteral("ext.dtd"));
    QFile dtdFile(dtd);
    ASSERT_TRUE(dtdFile.open(QIODevice::WriteOnly));
    // Loading this file would show in two ways: the entity would be known, and the root would get
    // the attribute Class by default.
    dtdFile.write("<!ENTITY fromdtd \"LOADED\"><!ATTLIST R Class CDATA \"DEFAULTED\">");
    dtdFile.close();

    // One entity names a file outside the document, and the other is built of ten references to a
    // third, the pattern by which a small text grows large when entities are substituted.
    const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n"
                             " <!ENTITY file SYSTEM \"file://"
                             + secret.toStdString()
                             + "\">\n"
                               " <!ENTITY lol \"lol\">\n"
                               " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                               "]>\n<R><A>&file;</A><B>&lol2;</B></R>";
    HKXMLNODE root = Parse(text);
    ASSERT_NE(root, nullptr) << m_error;
    EXPECT_STREQ(m_api.GetXMLActualDTDName(m_lastDocument), "R");
    HKXMLNODE a = FirstElementChild(root);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::string(m_api.GetXMLNodeValue(a)).find("SECRET"), std::string::npos);
    HKXMLNODE b = m_api.GetXMLNextNode(a);
    // Not even the entity's name appears in the value, so a reference in element content adds
    // nothing to it, although its declaration is in the document.
    EXPECT_EQ(std::string(m_api.GetXMLNodeValue(b)).find("lol"), std::string::npos);

    const std::string external = "<?xml version=\"1.0\"?>\n<!DOCTYPE R SYSTEM \"file://" + dtd.toStdString()
                                 + "\">\n<R>x</R>";
    HKXMLNODE externalRoot = Parse(external);
    ASSERT_NE(externalRoot, nullptr) << m_error;
    char buffer[64];
    // The root has no attribute of its own, so finding one would mean that the external file had
    // been read.
    EXPECT_FALSE(m_api.GetXMLAttribute("Class", buffer, sizeof(buffer), externalRoot));
}

TEST_F(KlibxmlTest, NeverTouchesTheNetwork)
{
    CConnectionCounter server;
    // Without a port there would be nothing to connect to, and the count of zero at the end would
    // prove nothing.
    ASSERT_NE(server.Port(), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/x";

    // Whether these two texts are read or refused does not matter here. They tempt the parser with
    // an external document type and with an external entity that is referred to.
    Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE R SYSTEM \"" + url + ".dtd\">\n<R>&ext;</R>");
    Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE R [<!ENTITY ext SYSTEM \"" + url + ".xml\">]>\n<R>&ext;</R>");
    // The style sheets below are applied to m_lastDocument, which would be null if the text before
    // had been refused.
    HKXMLNODE root = Parse("<R/>");
    ASSERT_NE(root, nullptr);

    // A style sheet that reads a document and one that imports a style sheet over the network.
    const std::string sheets[] = {
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><out><xsl:copy-of select=\"document('"
            + url
            + ".xml')\"/></out>"
              "</xsl:template></xsl:stylesheet>",
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:import href=\""
            + url + ".xsl\"/><xsl:template match=\"/\"><out/></xsl:template></xsl:stylesheet>",
    };
    for (const std::string& text : sheets) {
        const QString sheet = m_dir.filePath(QStringLiteral("net.xsl"));
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.c_str());
        file.close();
        // The result may be null, which the freeing function accepts. Only the connections are
        // judged, not the outcome of the transformation.
        m_api.FreeXMLBuffer(m_api.ApplyXSLTStylesheet(sheet.toUtf8().constData(), m_lastDocument, 0));
    }
    // Counted after all the attempts, so that one check covers the document types, the entities
    // and both style sheets.
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(KlibxmlTest, ValidatesAgainstASchemaOnlyWhenAsked)
{
    const std::string schema = WriteFile(
        "r.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                 "<xs:element name=\"R\"><xs:complexType><xs:sequence>"
                 "<xs:element name=\"V\" type=\"xs:int\"/></xs:sequence></xs:complexType></xs:element></xs:schema>");
    EXPECT_NE(Parse("<R><V>5</V></R>", schema.c_str(), 1), nullptr) << m_error;
    EXPECT_EQ(Parse("<R><V>five</V></R>", schema.c_str(), 1), nullptr);
    // The message quotes the value at fault, not just the rule it broke.
    EXPECT_NE(std::string(m_error).find("five"), std::string::npos) << m_error;
    // The same text that was just refused is read when the check is not asked for, although the
    // schema is still named.
    EXPECT_NE(Parse("<R><V>five</V></R>", schema.c_str(), 0), nullptr);
    // A schema that cannot be read refuses the document and does not let it pass unchecked.
    EXPECT_EQ(Parse("<R/>", "/nonexistent/schema.xsd", 1), nullptr);
    EXPECT_GT(std::strlen(m_error), 0u);
}

// Valid documents are checked while they are read; a refusal names the line
// of the element at fault, as the check of a whole tree does, and a document
// with entity references is refused as the tree's check refuses it.
TEST_F(KlibxmlTest, SchemaRefusalsNameTheElementsLine)
{
    const std::string schema = WriteFile(
        "pair.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                    "<xs:element name=\"R\"><xs:complexType><xs:sequence>"
                    "<xs:element name=\"A\" type=\"xs:string\"/><xs:element name=\"B\" type=\"xs:int\"/>"
                    "</xs:sequence></xs:complexType></xs:element></xs:schema>");
    // The line breaks between the elements do not disturb the check, and the blanks around a value
    // survive it.
    HKXMLNODE root = Parse("<R>\n <A> x </A>\n <B>7</B>\n</R>", schema.c_str(), 1);
    ASSERT_NE(root, nullptr) << m_error;
    EXPECT_STREQ(m_api.GetXMLNodeValue(m_api.GetXMLChildNode(root)), " x ");

    EXPECT_EQ(Parse("<R>\n <A>x</A>\n\n</R>", schema.c_str(), 1), nullptr);
    EXPECT_EQ(std::string(m_error).rfind("1: Element 'R': Missing child element(s).", 0), 0u) << m_error;
    EXPECT_EQ(Parse("<R>\n <A>x</A>\n <B\n>seven</B>\n</R>", schema.c_str(), 1), nullptr);
    EXPECT_EQ(std::string(m_error).rfind("4: Element 'B': 'seven' is not a valid value", 0), 0u) << m_error;
    // With the entity replaced, the value would be a valid 7. The reference itself is what the
    // check refuses.
    EXPECT_EQ(Parse("<!DOCTYPE R [<!ENTITY n \"7\">]><R><A>x</A><B>&n;</B></R>", schema.c_str(), 1), nullptr);
    EXPECT_GT(std::strlen(m_error), 0u);
    // The text also lacks a proper end for B, and this fault of form is reported, not one of the
    // schema.
    EXPECT_EQ(Parse("<R><A>x</A><B>7</R>", schema.c_str(), 1), nullptr);
    EXPECT_EQ(std::string(m_error).rfind("1: Opening and ending tag mismatch: B line 1 and R", 0), 0u) << m_error;
}

// Builds a schema that declares one element V of the given type. "xs:long" and "xs:date" have the
// same number of characters, so files made from them have the same size, while a number suits only
// the first and a day only the second.
QByteArray SchemaOf(const char* type)
{
    return QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"V\" type=\"") + type
           + "\"/></xs:schema>";
}

// Compiled schemas are kept between documents; a changed schema file, or a
// changed file it includes, is what the next document is checked against.
TEST_F(KlibxmlTest, ChecksAgainstTheSchemaFileAsItIsNow)
{
    const std::string own = WriteFile("own.xsd", SchemaOf("xs:long"));
    WriteFile("part.xsd", SchemaOf("xs:long"));
    // The location is relative and is resolved against the folder of the including file, where
    // part.xsd was written.
    const std::string including = WriteFile("including.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                                             "<xs:include schemaLocation=\"part.xsd\"/></xs:schema>");
    // The first round leaves both schemas compiled, so that the second one, after the change,
    // would meet outdated copies if they were trusted blindly.
    for (const std::string& schema : {own, including}) {
        SCOPED_TRACE(schema);
        EXPECT_NE(Parse("<V>5</V>", schema.c_str(), 1), nullptr) << m_error;
        EXPECT_EQ(Parse("<V>2020-01-01</V>", schema.c_str(), 1), nullptr);
    }
    // The same length, written within the file system's clock tick: only the text tells.
    WriteFile("own.xsd", SchemaOf("xs:date"));
    // Of the second schema only the included part changes. Comparing the including file alone
    // would not reveal it.
    WriteFile("part.xsd", SchemaOf("xs:date"));
    for (const std::string& schema : {own, including}) {
        SCOPED_TRACE(schema);
        EXPECT_NE(Parse("<V>2020-01-01</V>", schema.c_str(), 1), nullptr) << m_error;
        EXPECT_EQ(Parse("<V>5</V>", schema.c_str(), 1), nullptr);
    }
    // The file is now cut off in the middle of a tag. The document suited the schema kept before,
    // so it would be accepted if that one were still used.
    WriteFile("own.xsd", "<xs:schema");
    EXPECT_EQ(Parse("<V>2020-01-01</V>", own.c_str(), 1), nullptr);
    EXPECT_GT(std::strlen(m_error), 0u);
}

// libxml2's loader of outside resources (schema files, includes, entities), wrapped for a test:
// the hook sees every load first and may change files on the way.
class LoaderHook
{
public:
    // Only one hook may exist at a time. A second one would save Load as the loader to wrap, and
    // Load would then call itself without end.
    explicit LoaderHook(std::function<void(const std::string&)> hook)
    {
        // The hook and the wrapped loader are in place before Load is installed, as Load uses both
        // without checking them.
        s_hook = std::move(hook);
        s_wrapped = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(Load);
    }
    ~LoaderHook()
    {
        // The earlier loader comes back first, and then the hook is cleared, so no load can meet
        // an empty function.
        xmlSetExternalEntityLoader(s_wrapped);
        s_hook = nullptr;
    }
    // A copy would restore the loader and clear the hook a second time, while the original still
    // counts on them.
    LoaderHook(const LoaderHook&) = delete;
    LoaderHook& operator=(const LoaderHook&) = delete;

private:
    // libxml2 takes a plain function here, without room for an object, which is why the state is
    // static.
    static xmlParserInputPtr Load(const char* url, const char* id, xmlParserCtxtPtr ctxt)
    {
        // The address may be null, and a string cannot be built from that.
        s_hook(url ? url : "");
        return s_wrapped(url, id, ctxt);
    }

    static inline std::function<void(const std::string&)> s_hook;
    static inline xmlExternalEntityLoader s_wrapped = nullptr;
};

// A schema file replaced while it is compiled: what is kept is the text compiled, so a document
// read once the file holds its first text again is checked against that text.
TEST_F(KlibxmlTest, AKeptSchemaIsTheOneCompiledFromTheTextKept)
{
    ASSERT_NE(Parse("<V>5</V>"), nullptr); // libxml2 set up by the library first
    const std::string schema = WriteFile("raced.xsd", SchemaOf("xs:long"));
    {
        // The hook runs before the wrapped loader opens the file, so the text can change between a
        // look at the file and its compilation. The braces around it take the hook away before the
        // file is written again.
        const LoaderHook hook([&](const std::string& url) {
            if (url.ends_with("raced.xsd"))
                WriteFile("raced.xsd", SchemaOf("xs:date"));
        });
        Parse("<V>2020-01-01</V>", schema.c_str(), 1); // checked against one text or the other
    }
    WriteFile("raced.xsd", SchemaOf("xs:long"));
    // The first pass may have to compile the schema anew, and the second can meet what the first
    // one left. Both must judge by the text now in the file.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(Parse("<V>5</V>", schema.c_str(), 1), nullptr) << m_error;
        EXPECT_EQ(Parse("<V>2020-01-01</V>", schema.c_str(), 1), nullptr);
    }
}

// A schema that pulls in another file, however its own text is written, is checked with that
// file as it is now.
TEST_F(KlibxmlTest, ASchemaThatLoadsOtherFilesIsCheckedWithThemAsTheyAreNow)
{
    // The two bytes are the mark of little-endian UTF-16. Each ASCII character is then followed by
    // a zero byte, which makes it one unit of that encoding, so the word "include" does not stand
    // in the file as plain bytes.
    QByteArray utf16("\xFF\xFE", 2);
    for (const char c : QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                   "<xs:include schemaLocation=\"part16.xsd\"/></xs:schema>"))
        utf16.append(c).append('\0');
    // Gives a bare element declaration, not a whole schema, because the entity reference puts it
    // inside the schema element of the other file.
    const auto declaration = [](const char* type) {
        return QByteArray("<xs:element xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" name=\"V\" type=\"") + type
               + "\"/>";
    };
    struct Case
    {
        const char* schema;
        QByteArray text;
        const char* part;
        // Builds the part's text for a type. It differs by case: an included file has to be a full
        // schema, and an entity just a declaration.
        std::function<QByteArray(const char*)> partOf;
    };
    // The first schema hides its include behind its encoding. The second has no include at all and
    // pulls its part in through an external entity.
    const std::vector<Case> cases = {
        {"including16.xsd", utf16, "part16.xsd", SchemaOf},
        {"entity.xsd",
         "<!DOCTYPE xs:schema [<!ENTITY declaration SYSTEM \"declaration.ent\">]>"
         "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">&declaration;</xs:schema>",
         "declaration.ent", declaration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        WriteFile(c.part, c.partOf("xs:long"));
        const std::string schema = WriteFile(c.schema, c.text);
        EXPECT_NE(Parse("<V>5</V>", schema.c_str(), 1), nullptr) << m_error;
        EXPECT_EQ(Parse("<V>2020-01-01</V>", schema.c_str(), 1), nullptr);
        // The schema's own file stays as it was, so only knowing what it loaded can show that the
        // compiled form is outdated.
        WriteFile(c.part, c.partOf("xs:date"));
        EXPECT_NE(Parse("<V>2020-01-01</V>", schema.c_str(), 1), nullptr) << m_error;
        EXPECT_EQ(Parse("<V>5</V>", schema.c_str(), 1), nullptr);
    }
}

// A schema that cannot be compiled is tried once per document, and its message names the line
// where libxml2 names one.
TEST_F(KlibxmlTest, ABrokenSchemaIsCompiledOncePerDocument)
{
    ASSERT_NE(Parse("<V>5</V>"), nullptr); // libxml2 set up by the library first
    WriteFile("fine-part.xsd", SchemaOf("xs:long"));
    const std::string broken = WriteFile("broken.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
                                                       "<xs:include schemaLocation=\"fine-part.xsd\"/>\n"
                                                       "<xs:element type=\"xs:long\"/>\n</xs:schema>\n");
    const std::string malformed = WriteFile("malformed.xsd",
                                            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
                                            "<xs:element name=\"V\" type=\"xs:long\"/>\n"
                                            "<xs:element name=V/>\n</xs:schema>\n");
    int loads = 0;
    // The included part is loaded when the broken schema is compiled, so its loads stand for the
    // compilations.
    const LoaderHook hook([&](const std::string& url) { loads += url.ends_with("fine-part.xsd") ? 1 : 0; });
    for (const char* document : {"<V>5</V>", "<V>x</V>", "<V>5</W>"}) {
        SCOPED_TRACE(document);
        // A document that is not well-formed is refused for that, first.
        const std::string line = std::string(document).ends_with("</W>") ? "1: " : "3: ";
        // Set back for each document, as a failed schema is tried again for the next one.
        loads = 0;
        EXPECT_EQ(Parse(document, broken.c_str(), 1), nullptr);
        // Two loads would mean that the schema was compiled twice for one document, and none that
        // it was not tried. This holds for the document that is not well-formed, too.
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(std::string(m_error).rfind(line, 0), 0u) << m_error;
        EXPECT_EQ(Parse(document, malformed.c_str(), 1), nullptr);
        EXPECT_EQ(std::string(m_error).rfind(line, 0), 0u) << m_error;
    }
}

TEST_F(KlibxmlTest, TransformsWithAStylesheet)
{
    HKXMLNODE root = Parse("<R><V>5</V><V>6</V></R>");
    ASSERT_NE(root, nullptr);
    const QString sheet = m_dir.filePath(QStringLiteral("sum.xsl"));
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
               "<xsl:output method=\"text\"/>"
               "<xsl:template match=\"/\">sum=<xsl:value-of select=\"sum(R/V)\"/></xsl:template></xsl:stylesheet>");
    file.close();
    HKXMLBUFFER buffer = m_api.ApplyXSLTStylesheet(sheet.toUtf8().constData(), m_lastDocument, 0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(m_api.GetXMLBufferContent(buffer), "sum=11");
    // The six characters of "sum=11", without the terminating zero.
    EXPECT_EQ(m_api.GetXMLBufferUse(buffer), 6);
    // Buffers are not queued like documents, so the test that gets one has to free it.
    m_api.FreeXMLBuffer(buffer);

    // A style sheet that is not there and a missing document both give null.
    EXPECT_EQ(m_api.ApplyXSLTStylesheet("/nonexistent.xsl", m_lastDocument, 0), nullptr);
    EXPECT_EQ(m_api.ApplyXSLTStylesheet(sheet.toUtf8().constData(), nullptr, 0), nullptr);
}

// Reading documents leaves libxslt unloaded; the first style sheet opens it. Checked in a process
// of its own, where no earlier test has applied a style sheet.
TEST_F(KlibxmlTest, OpensLibxsltWithTheFirstStylesheet)
{
    // In this style the child process starts the test program afresh and does not go on from a
    // copy of this one, so libraries opened by earlier tests are not loaded in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // RTLD_NOLOAD gives a handle only when the library is already in the process and does not load
    // it, so asking does not change the answer.
    const auto xsltLoaded = [] { return dlopen("libxslt.so.1", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    // The block runs in the child process, whose exit status is what the parent sees. The findings
    // are therefore gathered in variables and turned into 0 only when all of them hold. Their
    // order matters: libxslt is looked for before reading, after reading and after the style
    // sheet.
    EXPECT_EXIT(
        {
            const bool loadedAtFirst = xsltLoaded();
            const bool read = Parse("<R><V>5</V></R>") != nullptr;
            const bool loadedAfterReading = xsltLoaded();
            const std::string sheet = WriteFile(
                "value.xsl", "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                             "<xsl:output method=\"text\"/>"
                             "<xsl:template match=\"/\"><xsl:value-of select=\"R/V\"/></xsl:template>"
                             "</xsl:stylesheet>");
            HKXMLBUFFER buffer = m_api.ApplyXSLTStylesheet(sheet.c_str(), m_lastDocument, 0);
            const bool transformed = buffer && std::strcmp(m_api.GetXMLBufferContent(buffer), "5") == 0;
            m_api.FreeXMLBuffer(buffer);
            const bool loadedWithTheSheet = xsltLoaded();
            // The exit unwinds nothing: the process's folder goes first.
            m_dir.remove();
            std::exit(!loadedAtFirst && read && !loadedAfterReading && transformed && loadedWithTheSheet ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(KlibxmlTest, StylesheetsMayNotWriteFilesOrCreateDirectories)
{
    HKXMLNODE root = Parse("<R/>");
    ASSERT_NE(root, nullptr);
    // The first target lies in a folder that exists and the second in one that would have to be
    // created, so the two permissions are tried apart.
    const QString targets[] = {m_dir.filePath(QStringLiteral("out.txt")),
                               m_dir.filePath(QStringLiteral("newdir/out.txt"))};
    for (const QString& target : targets) {
        const QString sheet = m_dir.filePath(QStringLiteral("write.xsl"));
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                    "<xsl:template match=\"/\"><xsl:document href=\""
                    + target.toStdString()
                    + "\" method=\"text\">"
                      "written</xsl:document><done/></xsl:template></xsl:stylesheet>")
                       .c_str());
        file.close();
        HKXMLBUFFER buffer = m_api.ApplyXSLTStylesheet(sheet.toUtf8().constData(), m_lastDocument, 0);
        // The refused write fails the whole transformation, and the harmless element after it is
        // not delivered as a partial result.
        EXPECT_EQ(buffer, nullptr) << qPrintable(target);
        m_api.FreeXMLBuffer(buffer);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    // Checked on its own, because the folder could have been created even though no file was
    // written into it.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("newdir"))));
}

TEST_F(KlibxmlTest, ParsesFilesAndToleratesNullHandles)
{
    const QString path = m_dir.filePath(QStringLiteral("f.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<F a=\"1\"><G/></F>");
    file.close();
    HKXMLDOC doc = nullptr;
    // This call does not go through Parse, so the document is not queued and is freed below.
    HKXMLNODE root = m_api.ParseXMLFile(path.toUtf8().constData(), &doc, nullptr, 0, m_error, sizeof(m_error));
    ASSERT_NE(root, nullptr) << m_error;
    EXPECT_STREQ(m_api.GetXMLNodeName(root), "F");
    m_api.FreeXMLDocument(doc);

    // On a null handle the functions that give a node or a text answer null, the buffer's length
    // is 0, and the freeing functions do nothing. Callers can thus chain a walk and check just its
    // end.
    EXPECT_EQ(m_api.GetXMLNextNode(nullptr), nullptr);
    EXPECT_EQ(m_api.GetXMLChildNode(nullptr), nullptr);
    EXPECT_EQ(m_api.GetXMLNodeName(nullptr), nullptr);
    EXPECT_EQ(m_api.GetXMLNodeValue(nullptr), nullptr);
    EXPECT_EQ(m_api.GetXMLActualDTDName(nullptr), nullptr);
    EXPECT_EQ(m_api.GetXMLBufferContent(nullptr), nullptr);
    EXPECT_EQ(m_api.GetXMLBufferUse(nullptr), 0);
    m_api.FreeXMLDocument(nullptr);
    m_api.FreeXMLBuffer(nullptr);
}
}
