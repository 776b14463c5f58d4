// klibxml against libxml2's own tree: every answer of the handles equals what a
// walk over the tree libxml2 builds for the same text and parse options gives
// (the tree is read here the way klibxml read documents before it built its own).

#include "platform/klibxml/klibxml.h"
#include "platform/sys/SharedLibrary.h"
#include "tests/support/KlibxmlLibrary.h"
#include "tests/support/KlibxmlTreeReference.h"
#include "tests/tools/standin-instrument/RunSamples.h"
#include "tests/transferconfig/SmallConfiguration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace
{
using KlibxmlTreeReference::Chars;
using KlibxmlTreeReference::Reference;

// Feeds XML texts to klibxml through its loaded function table and to libxml2's own tree, and
// fails wherever the two disagree. Tests gather texts from crafted cases, repository files, sample
// documents and small schemas, then pass each one to a helper that builds the expected answer
// first, calls klibxml, and compares nodes or error text. One helper covers plain, file and
// loosely validated reading, the other covers real schemas, where the tree's verdict decides
// whether klibxml must accept or refuse. Both add to counters in the fixture, and the closing
// expectations on these show that enough inputs took each path. The library must be loaded and the
// temporary folder valid before either helper runs.
class KlibxmlTreeDifferenceTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps googletest from running the test body, so the tests can call
    // through m_api and build paths in m_dir without checking either again. The schema is written
    // for every test, though just the validated route and the length limit test read it.
    void SetUp() override
    {
        ASSERT_TRUE(m_klibxml.Load()) << qPrintable(m_klibxml.Error());
        ASSERT_TRUE(m_dir.isValid());
        m_schema = m_dir.filePath(QStringLiteral("any.xsd")).toStdString();
        // Any content below an element "a".
        WriteFile(m_schema, "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='a'>"
                            "<xs:complexType mixed='true'><xs:sequence>"
                            "<xs:any processContents='skip' minOccurs='0' maxOccurs='unbounded'/></xs:sequence>"
                            "<xs:anyAttribute processContents='skip'/></xs:complexType></xs:element></xs:schema>");
    }

    // Opened without text translation, so the bytes reach the disk as given and a test about line
    // ends means the same on every platform. The assertion leaves only this function: the test is
    // marked failed, but the caller carries on.
    static void WriteFile(const std::string& path, const std::string& text)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    // How the document is read.
    enum class Route
    {
        Memory,
        Validated, // in memory, checked against a schema that takes any content below "a"
        File
    };

    // Reads the text by the given route and expects the answer of the reference tree, a refusal
    // with its error included. Memory and File count every text in m_compared. Validated returns
    // early for texts the schema cannot take, so there the number counts accepted documents only
    // and cannot be held against the size of the input list.
    void Compare(const std::string& name, const std::string& text, Route route = Route::Memory)
    {
        SCOPED_TRACE(name);
        const std::string path = m_dir.filePath(QStringLiteral("doc.xml")).toStdString();
        if (route == Route::File)
            WriteFile(path, text);
        // A file is read as the same text in memory is.
        const SXmlBoundsCheck check = KlibxmlTreeReference::CheckAsInMemory(text);
        // The bounds check is worked out from the text first, because it decides both which text
        // the reference parses and, further down, which refusal is expected from klibxml.
        const Reference reference(KlibxmlTreeReference::TextToRead(text, check));
        // The schema declares a single global element, "a", so a document with another root, or
        // with no root, would be refused for that alone and tell nothing about the nodes.
        if (route == Route::Validated && !(reference.Root() && std::strcmp(Chars(reference.Root()->name), "a") == 0))
            return;
        HKXMLDOC doc = nullptr;
        char error[257] = {};
        // Just the validated route hands over a schema path and sets the flag after it; the other
        // two pass null and 0. The buffer size passed includes the byte for the terminating zero.
        HKXMLNODE root =
            route == Route::File
                ? m_api.ParseXMLFile(path.c_str(), &doc, nullptr, 0, error, static_cast<int>(sizeof(error)))
                : m_api.ReadXMLMemory(text.data(), static_cast<int>(text.size()), &doc,
                                      route == Route::Validated ? m_schema.c_str() : nullptr,
                                      route == Route::Validated ? 1 : 0, error, static_cast<int>(sizeof(error)));
        // A document the schema refuses is refused by the same tree and check as before.
        if (route == Route::Validated && !root)
            return;
        // Counted after both early returns, so the number stands for comparisons really made.
        ++m_compared;
        // An empty string means no difference. When klibxml refused the text, root is null and the
        // error text is what gets compared, so malformed input is tested as strictly as
        // well-formed input.
        EXPECT_EQ(reference.DifferenceOrRefusal(m_api, doc, root, error, check), "") << name;
        // The document handle and the root come together or not at all: a refused text must leave
        // doc null, as it was set before the call.
        EXPECT_EQ(doc != nullptr, root != nullptr) << name;
        if (root)
            ++m_parsed;
        m_api.FreeXMLDocument(doc);
    }

    // A document of the repository or of the run command's sample folder, and the schema that
    // checks it (found by the name of its root element).
    struct CheckedDocument
    {
        std::string name;
        std::string text;
        // Path of the schema file. It is empty when no schema of the wanted name was found, which
        // can happen for the transfer configuration, as that entry is added without a lookup
        // check.
        std::string schema;
    };
    std::vector<CheckedDocument> CheckedDocuments();

    // What libxml2's tree and its check (the schema compiled from its file) say: "" when both
    // accept, else the first message.
    static std::string TreeCheck(const std::string& schemaPath, const std::string& text);

    // klibxml, checking the text against the schema, accepts exactly what the tree and its check
    // accept, with the tree's nodes, and refuses the rest with the same message.
    void CompareChecked(const std::string& name, const std::string& schemaPath, const std::string& text)
    {
        // Tags each failure inside this call with the document and variant, since one test runs
        // the helper for many texts in a row.
        SCOPED_TRACE(name);
        const std::string expected = TreeCheck(schemaPath, text);
        HKXMLDOC doc = nullptr;
        char error[257] = {};
        HKXMLNODE root = m_api.ReadXMLMemory(text.data(), static_cast<int>(text.size()), &doc, schemaPath.c_str(), 1,
                                             error, static_cast<int>(sizeof(error)));
        // The branch, and so the counter, follows the tree's verdict and not klibxml's. The totals
        // tested at the end of a test therefore describe the inputs: they show that both outcomes
        // occurred, whatever klibxml answered.
        if (expected.empty()) {
            ++m_accepted;
            ASSERT_NE(root, nullptr) << error;
            EXPECT_EQ(Reference(text).FirstDifference(m_api, doc, root, error), "");
        } else {
            ++m_refused;
            EXPECT_EQ(root, nullptr);
            // The buffer holds 257 bytes, so at most 256 characters of a message fit before the
            // terminating zero. The expected message is cut to the same 256, or a long one would
            // differ by its tail alone.
            EXPECT_EQ(std::string(error), expected.substr(0, sizeof(error) - 1));
        }
        m_api.FreeXMLDocument(doc);
    }

    // Writes a schema into the test's folder; its path.
    std::string WriteSchema(const std::string& name, const std::string& body)
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        WriteFile(path, "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>" + body + "</xs:schema>");
        return path;
    }

    // Must stay declared before m_api, because members are initialised in the order of their
    // declaration and m_api is bound to what this object returns.
    CKlibxmlLibrary m_klibxml;
    // Bound while the fixture is constructed, which is before SetUp loads the library, so the
    // calls rely on Load filling in the same table this refers to.
    const SKlibxmlApi& m_api = m_klibxml.Api();
    // A new folder for each test, as googletest constructs a fresh fixture every time. It is
    // removed with everything in it when the fixture goes.
    QTemporaryDir m_dir;
    std::string m_schema;
    // Counts the comparisons made by Compare; m_parsed counts those of them in which klibxml
    // returned a root. A test that runs two routes in turn has to reset both in between.
    int m_compared = 0;
    int m_parsed = 0;
    int m_accepted = 0;
    int m_refused = 0;
};

// Repeats a whole string, which the fill constructor of std::string cannot do for a character of
// several bytes. A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// Opens depth elements inside each other around a single x, with the gap after each start tag and
// before each end tag. Names cycle from e0 to e6, and the second loop counts down so that the end
// tags match: depth 2 opens e0, e1 and closes e1, e0. Neighbouring levels thus differ in name, so
// a handle that slips by one level shows up.
std::string Nested(int depth, const std::string& gap)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<e" + std::to_string(i % 7) + " Type=\"Object\">" + gap;
    text += "x";
    for (int i = depth - 1; i >= 0; --i)
        text += gap + "</e" + std::to_string(i % 7) + ">";
    return text;
}

// A document as the suite writes them, with every kind of line ending.
std::string Generated(const std::string& newline, int objects)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + newline + "<List Type=\"Object\" Class=\"L\">";
    for (int i = 0; i < objects; ++i) {
        const std::string n = std::to_string(i);
        text += newline + "  <Item" + n + " Type=\"Object\" Class=\"C" + n + "\">" + newline
                + "    <Name Type=\"String\">name " + n + " &amp; more</Name>" + newline + "    <Value Type=\"Int\">"
                + n + "</Value>" + newline + "    <Note Type=\"String\">" + (i % 3 ? "  " : "é ") + "</Note>" + newline
                + "  </Item" + n + ">";
    }
    return text + newline + "</List>" + newline + "<!-- CHECKSUM abc-->" + newline;
}

// The list is built on the first call and then shared by reference. Each entry is a label for
// failure messages and the text to read. Malformed texts belong in it too, since a refusal is
// compared like any other answer; adding many of them does not help the tests' minimum counts of
// parsed documents.
const std::vector<std::pair<std::string, std::string>>& CraftedDocuments()
{
    // The two type definitions differ in whether "a" may hold text. Blanks between child elements
    // carry no meaning under the first but are content under the second, so the same blanks can
    // lead to different nodes.
    static const std::string dtdOnly = "<!DOCTYPE a [<!ELEMENT a (b*)><!ELEMENT b EMPTY>]>";
    static const std::string dtdMixed = "<!DOCTYPE a [<!ELEMENT a (#PCDATA|b)*><!ELEMENT b EMPTY>]>";
    // Entities that build on each other: by XML's rules f stands for "f" followed by e, so it
    // expands to "fval", and an attribute written as 1, f, 2, f, an ampersand, f, 3 reads
    // "1fval2fval&fval3". The doubly escaped amp2 ends as a single ampersand, and x names an
    // external file.
    static const std::string entities = "<!DOCTYPE a [<!ENTITY e 'val'><!ENTITY m '<b>in</b> text'>"
                                        "<!ENTITY f 'f&e;'><!ENTITY amp2 '&#38;#38;'><!ENTITY blank ' '>"
                                        "<!ENTITY x SYSTEM 'missing.xml'>]>";
    // Mostly variations on one question: which runs of blanks become text nodes and which are
    // dropped, depending on neighbours, references, CDATA, xml:space and declarations. Some
    // lengths are deliberate: 150 two-byte letters put 300 bytes before the semicolon, and the
    // nesting depths of 250 and 255 stay under libxml2's default limit of 256 while 300 exceeds
    // it.
    static const std::vector<std::pair<std::string, std::string>> documents = {
        {"blank only", "<a>  </a>"},
        {"blank around child", "<a> <b/> </a>"},
        {"blank after child", "<a><b/> </a>"},
        {"blank before child", "<a> <b/></a>"},
        {"text then blanks", "<a>text <b/> </a>"},
        {"text first then blanks", "<a>text\n  <b/>\n  <c/>\n</a>"},
        {"text between blanks", "<a><b/>text<c/> <d/></a>"},
        {"tabs and line ends", "<a><b/>\n<c/>\t\n<d/>\r\n</a>"},
        {"crlf", "<a>\r\n  <b/>\r\n  <c>\r\n  </c>\r\n</a>"},
        {"lone cr", "<a>\r<b/>\r<c/>\r</a>"},
        {"lone cr in blanks", "<a><b/>  \r  <c/></a>"},
        {"non-ascii then blanks", "<a>\xC3\xA9 <b/>   <c/></a>"},
        {"non-ascii between", "<a><b/>\xC3\xA9<c/> <d/></a>"},
        {"char ref between", "<a><b/>&#233;<c/> <d/></a>"},
        {"blank char ref between", "<a><b/>&#32;<c/> <d/></a>"},
        {"blank char ref in blanks", "<a><b/> &#32; <c/></a>"},
        {"blank char refs only", "<a>&#32;</a><!-- x -->"},
        {"hex char refs", "<a>&#x20;&#10;<b/>&#x9;</a>"},
        {"char refs merged", "<a>&#65;&#x42;C</a>"},
        {"predefined between", "<a><b/>&amp;<c/> <d/></a>"},
        {"predefined only", "<a>&lt;&gt;&quot;&apos;&amp;</a>"},
        {"long blanks", "<a><b/>" + std::string(400, ' ') + "<c/></a>"},
        {"long blanks alone", "<a>" + std::string(700, ' ') + "</a>"},
        {"long tabs", "<a>" + std::string(350, '\t') + "<b/></a>"},
        {"long blanks after non-ascii", "<a><b/>\xC3\xA9" + std::string(400, ' ') + "<c/> <d/></a>"},
        {"long blanks after lone cr", "<a><b/>\r" + std::string(650, ' ') + "<c/> <d/></a>"},
        {"buffer boundary before semicolon", "<a><b/>" + Repeat("\xC3\xA9", 150) + "; <c/> <d/></a>"},
        {"preserve", "<a xml:space='preserve'> <b/> </a>"},
        {"preserve inherited", "<a xml:space='preserve'><b> <c/> </b></a>"},
        {"default", "<a xml:space='default'> <b/> </a>"},
        {"default inside preserve", "<a xml:space='preserve'><b xml:space='default'> <c/> </b> <d/> </a>"},
        {"bad space value", "<a xml:space='bogus'> <b/> </a>"},
        {"element content", dtdOnly + "<a> <b/> <b/> </a>"},
        {"mixed content", dtdMixed + "<a> <b/> </a>"},
        {"any content", "<!DOCTYPE a [<!ELEMENT a ANY><!ELEMENT b EMPTY>]><a> <b/> </a>"},
        {"empty content", "<!DOCTYPE a [<!ELEMENT a EMPTY>]><a> </a>"},
        {"undeclared in dtd", "<!DOCTYPE a [<!ELEMENT b EMPTY>]><a> <b> </b> <c/> </a>"},
        {"attribute defaults",
         "<!DOCTYPE a [<!ATTLIST a Type CDATA 'Object' Class CDATA #FIXED 'X' xml:space (default|preserve) "
         "'preserve'>]><a Other='1'> <b/> </a>"},
        {"entity in text", entities + "<a>x&e;y</a>"},
        {"entity then blanks", entities + "<a>&e; </a>"},
        {"entity between", entities + "<a><b/>&e; <c/> &e;</a>"},
        {"entity with markup", entities + "<a>&m; <c/> &m;</a>"},
        {"nested entity", entities + "<a>&f;<b Type='&f;'/>&f;</a>"},
        {"entity attribute first", entities + "<a Type='&e;' Class='&m2;'><b>&e;</b></a>"},
        {"entity in attributes", entities + "<a Type='&e;' Class='x&amp;y&#38;z&lt;' Other='&amp2;-&blank;'/>"},
        {"entities nested in values", entities + "<a Type='&f;&e;&f;' Class='1&f;2&f;&amp;&f;3'/>"},
        {"blank entity", entities + "<a><b/>&blank;<c/> <d/></a>"},
        {"external entity", entities + "<a>&x; <b/></a>"},
        {"undeclared entity", "<a>&nope;</a>"},
        {"undeclared entity with dtd", "<!DOCTYPE a [<!ENTITY % p 'x'>%p;]><a>&nope;</a>"},
        {"cdata between texts", "<a>one<![CDATA[ two ]]>three</a>"},
        {"blank cdata", "<a><b/><![CDATA[ ]]><c/> <d/></a>"},
        {"empty cdata", "<a><![CDATA[]]></a>"},
        {"cdata with markup", "<a><![CDATA[<x>&amp;]]></a>"},
        {"comment and pi between texts", "<a>one<!--c-->two<?pi data?>three</a>"},
        {"comment in blanks", "<a> <!--c--> </a>"},
        {"comment between blanks", "<a><b/> <!--c--> <c/></a>"},
        {"pi without data", "<a><?pi?> <b/></a>"},
        {"top level", "<!--before--><?pi x?><a/><!--after--><?pi y?>"},
        {"declaration and pi", "<?xml version='1.0'?><?pi?><a> </a>"},
        {"namespaces",
         "<r xmlns='urn:x' xmlns:p='urn:p'><p:b p:Type='Object' Class='c'> <p:c/> </p:b><d p:Class='q'/></r>"},
        {"undefined prefix", "<a><q:b q:Type='x' Type='y'/> <q:c/> </a>"},
        {"same local name", "<r xmlns:p='urn:p'><b p:Type='1' Type='2'/><c Type='3' p:Type='4'/></r>"},
        {"byte order mark", "\xEF\xBB\xBF<a Type='x'>text</a>"},
        {"latin-1 declared", "<?xml version='1.0' encoding='ISO-8859-1'?><a>caf\xC3\xA9</a>"},
        {"normalized attribute",
         "<!DOCTYPE a [<!ATTLIST a Type NMTOKENS #IMPLIED>]><a Type='  x   y ' Class=' a\tb\n'/>"},
        {"empty", ""},
        {"unclosed", "<a>"},
        {"mismatched", "<a></b>"},
        {"two roots", "<a/><b/>"},
        {"text only", "text"},
        {"duplicate attribute", "<a b='1' b='2'/>"},
        {"cdata end in text", "<a>]]></a>"},
        {"mark only", "\xEF\xBB\xBF"},
        {"control character", "<a>\x01</a>"},
        {"bad utf-8", "<a>\xFF</a>"},
        {"entity loop", "<!DOCTYPE a [<!ENTITY l1 '&l2;'><!ENTITY l2 '&l1;'>]><a>&l1;</a>"},
        {"deep", Nested(250, " ")},
        {"deep with lines", Nested(255, "\n\t")},
        {"too deep", Nested(300, "")},
        {"generated lf", Generated("\n", 400)},
        {"generated crlf", Generated("\r\n", 400)},
        {"generated cr", Generated("\r", 200)},
    };
    return documents;
}

// Reads raw bytes, so CRLF and any byte order mark survive. A file that cannot be opened gives an
// empty string, the same as an empty file; gathering documents for schema checks drops such a text
// because it has no root.
std::string ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

TEST_F(KlibxmlTreeDifferenceTest, CraftedDocumentsGiveWhatTheTreeGives)
{
    for (const auto& [name, text] : CraftedDocuments())
        Compare(name, text);
    // The memory route has no early return, so every entry must have been compared. The minimum on
    // parsed documents guards against a run in which both sides simply refuse nearly everything
    // and agree on that.
    EXPECT_EQ(m_compared, static_cast<int>(CraftedDocuments().size()));
    EXPECT_GT(m_parsed, 60);
}

// Validated documents (checked while read, or through the tree) and files (read as the same text
// in memory).
TEST_F(KlibxmlTreeDifferenceTest, ValidatedDocumentsAndFilesGiveWhatTheTreeGives)
{
    for (const auto& [name, text] : CraftedDocuments())
        Compare(name + " (validated)", text, Route::Validated);
    // No equality with the list size here: entries with another root, and those the schema or
    // parser refuses, are skipped without being counted.
    EXPECT_GT(m_parsed, 50);
    // The counters still hold the validated run; without the reset the file run could not be
    // matched against the size of the list.
    m_compared = m_parsed = 0;
    for (const auto& [name, text] : CraftedDocuments())
        Compare(name + " (file)", text, Route::File);
    EXPECT_EQ(m_compared, static_cast<int>(CraftedDocuments().size()));
    EXPECT_GT(m_parsed, 60);
}

TEST_F(KlibxmlTreeDifferenceTest, TheRepositorysDocumentsGiveWhatTheTreeGives)
{
    // The environment variable, when set, takes the place of the source folder compiled into the
    // test, which lets the test run against a tree at another location. The assertion stops a
    // wrong path from showing up as a test with no files.
    const QString source = qEnvironmentVariable("DS_SOURCE_DIR", QStringLiteral(DS_TEST_SOURCE_DIR));
    ASSERT_TRUE(QDir(source).exists()) << qPrintable(source);
    QStringList files;
    for (const char* folder :
         {"tests/fixtures", "fuzz/corpus/xml", "fuzz/corpus/langpackage", "editor", "transferconfig", "xml", "core",
          "console", "filetransfer", "transferservice", "scriptmodel"}) {
        QDirIterator it(source + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Everything below the fuzz corpus is taken whatever its name; elsewhere the extension
            // must be that of a document, a schema or a stylesheet.
            if (path.contains(QStringLiteral("/fuzz/corpus/")) || path.endsWith(QStringLiteral(".xml"))
                || path.endsWith(QStringLiteral(".xsd")) || path.endsWith(QStringLiteral(".xsl")))
                files << path;
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the order of comparisons, and of
    // failure messages, the same from run to run.
    files.sort();
    // A folder that does not exist yields no files and no error, so this minimum is what notices
    // when the folder list no longer fits the repository.
    ASSERT_GT(files.size(), 25);
    for (const QString& path : files) {
        const std::string text = ReadFile(path);
        Compare(QDir(source).relativeFilePath(path).toStdString(), text);
        // The same text with other line ends.
        std::string crlf;
        // Puts a CR before every LF without looking at what precedes it. A file that already uses
        // CRLF ends up with CR CR LF, which XML reads as two line ends; that is still a valid
        // comparison, as both sides get the same text.
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Compare(QDir(source).relativeFilePath(path).toStdString() + " (crlf)", crlf);
    }
    EXPECT_EQ(m_compared, static_cast<int>(2 * files.size()));
}

// Collects schemas and documents from the repository and the generated samples, then pairs each
// document with the schema whose file name equals the name of its root element. Documents without
// a root or without such a schema are left out. The transfer configuration always comes first and
// is built in code.
std::vector<KlibxmlTreeDifferenceTest::CheckedDocument> KlibxmlTreeDifferenceTest::CheckedDocuments()
{
    const QString source = qEnvironmentVariable("DS_SOURCE_DIR", QStringLiteral(DS_TEST_SOURCE_DIR));
    const QString samples = m_dir.filePath(QStringLiteral("samples"));
    // The samples are made once per temporary folder, so a second call within the same test reuses
    // them.
    if (!QDir(samples).exists()) {
        // Make reports trouble as text, and an empty string means success. The check has to be a
        // non-fatal one, as googletest's fatal assertions work only in functions returning void.
        EXPECT_EQ(RunSamples::Make(samples), QString());
    }
    std::map<std::string, std::string> schemas; // by the name of the root element
    std::vector<QString> paths;
    for (const QString& folder :
         {source + "/tests/fixtures", source + "/editor", source + "/transferconfig", samples}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The key is the file name without its last extension. When two schemas share a name
            // the later one replaces the earlier, and since the samples folder is searched last,
            // its schemas win over those of the repository.
            if (path.endsWith(QStringLiteral(".xsd")))
                schemas[QFileInfo(path).completeBaseName().toStdString()] = path.toStdString();
            else if (path.endsWith(QStringLiteral(".xml")))
                paths.push_back(path);
        }
    }
    std::sort(paths.begin(), paths.end());
    // The transfer configuration as the suite writes it.
    std::vector<CheckedDocument> documents = {{"transfer configuration",
                                               SmallConfiguration::ExpectedFile().toStdString(),
                                               schemas["FileTransferAgentConfiguration"]}};
    for (const QString& path : paths) {
        std::string text = ReadFile(path);
        const Reference tree(text);
        // The lookup uses contains, because indexing the map with an unknown name would add an
        // entry with an empty path.
        if (!tree.Root() || !schemas.contains(Chars(tree.Root()->name)))
            continue;
        documents.push_back({QDir(m_dir.path()).relativeFilePath(path).toStdString(), std::move(text),
                             schemas[Chars(tree.Root()->name)]});
    }
    return documents;
}

// Gives the expected verdict for CompareChecked: the parser's error if no tree could be built,
// otherwise the first message of the schema check, and an empty string only when both passed. The
// schema is compiled anew on each call, so calls share nothing.
std::string KlibxmlTreeDifferenceTest::TreeCheck(const std::string& schemaPath, const std::string& text)
{
    const Reference tree(text);
    if (!tree.Root())
        return tree.Error();
    std::string first;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(schemaPath.c_str());
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(
        validator,
        [](void* out, xmlErrorPtr error) {
            if (static_cast<std::string*>(out)->empty())
                *static_cast<std::string*>(out) = KlibxmlTreeReference::ErrorText(error);
        },
        &first);
    // A nonzero result without any message would otherwise return an empty string and be taken for
    // acceptance, so a fixed text stands in.
    if (xmlSchemaValidateDoc(validator, tree.Document()) != 0 && first.empty())
        first = "0: document not valid";
    // The validation context refers to the schema, so it is freed first.
    xmlSchemaFreeValidCtxt(validator);
    xmlSchemaFree(schema);
    return first;
}

// Documents of the repository checked against the repository's schemas, also
// with a wrong value, without an element and with an unknown one: klibxml
// accepts what the tree and its check accept, with the tree's nodes, and
// refuses the rest with the same message.
TEST_F(KlibxmlTreeDifferenceTest, SchemaCheckedDocumentsGiveWhatTheTreeAndItsCheckGive)
{
    for (const CheckedDocument& document : CheckedDocuments()) {
        const std::string& text = document.text;
        // Each pattern changes its first match only, so a variant carries one alteration. The
        // first turns an Int value such as 12 into x. The second removes a line holding a leaf
        // element whose sole attribute is Type, with the back reference tying end tag to start
        // tag. The third puts an unknown element right after the first start tag that leads with
        // an Object type. A text without a match stays as it is and is checked again unchanged.
        const std::vector<std::pair<std::string, std::string>> variants = {
            {"", text},
            {" (wrong value)", std::regex_replace(text, std::regex(R"(Type="Int">-?\d+<)"), R"(Type="Int">x<)",
                                                  std::regex_constants::format_first_only)},
            {" (element missing)", std::regex_replace(text, std::regex(R"(\n[ \t]*<(\w+) Type="\w+">[^<]*</\1>)"), "",
                                                      std::regex_constants::format_first_only)},
            {" (unknown element)", std::regex_replace(text, std::regex(R"((<\w+ Type="Object"[^>]*>))"), "$1<Unknown/>",
                                                      std::regex_constants::format_first_only)}};
        for (const auto& [suffix, variant] : variants)
            CompareChecked(document.name + suffix, document.schema, variant);
    }
    EXPECT_GT(m_accepted, 10);
    EXPECT_GT(m_refused, 10);
}

// The same documents with names whose prefix is bound to no namespace, and with blank text
// beside a comment or a processing instruction in their values (a blank the tree drops).
TEST_F(KlibxmlTreeDifferenceTest, PrefixesWithoutNamespaceAndBlanksBesideCommentsGiveWhatTheTreeGives)
{
    const auto first = std::regex_constants::format_first_only;
    // Matches a String value up to its end tag and captures just the two ends, so the replacements
    // discard the old value. With the comment-then-blank replacement, a value "abc" becomes a
    // comment followed by one blank.
    const std::regex value(R"((Type="String">)[^<]*(</))");
    int documents = 0;
    bool configuration = false;
    for (const CheckedDocument& document : CheckedDocuments()) {
        ++documents;
        const std::string& text = document.text;
        // The name is copied into a string within this statement, because the temporary tree that
        // owns it is gone at the end of it. Every document from CheckedDocuments except the built
        // configuration has already been shown to have a root.
        const std::string root = Chars(Reference(text).Root()->name);
        configuration = configuration || (root == "FileTransferAgentConfiguration" && !document.schema.empty());
        std::string prefixedRoot = text;
        // Both tags of the root are renamed so the text stays well-formed. For a root named List,
        // the first 5 characters of the start tag and the first 6 of the end tag are replaced, and
        // the closing bracket stays. The search from the back finds the root's end tag even if an
        // inner element has the same name. The root needs a separate end tag for this.
        prefixedRoot.replace(prefixedRoot.find("<" + root), root.size() + 1, "<p:" + root);
        prefixedRoot.replace(prefixedRoot.rfind("</" + root + ">"), root.size() + 2, "</p:" + root);
        const std::vector<std::pair<std::string, std::string>> variants = {
            {"prefix on the root", prefixedRoot},
            {"prefix on an element",
             std::regex_replace(text, std::regex(R"(<(\w+)( Type="\w+">[^<]*)</\1>)"), "<p:$1$2</p:$1>", first)},
            {"prefix on the root's attribute", std::regex_replace(text, std::regex(R"( Type=")"), " p:Type=\"", first)},
            {"prefix on an inner attribute",
             std::regex_replace(text, std::regex(R"((\n[ \t]+<\w+) Type=("Object"))"), "$1 p:Type=$2", first)},
            {"prefix on every attribute", std::regex_replace(text, std::regex(R"( (Type|Class) ?=)"), " p:$1=")},
            {"comment then blank in a value", std::regex_replace(text, value, "$1<!--c--> $2", first)},
            {"blank then comment in a value", std::regex_replace(text, value, "$1 <!--c-->$2", first)},
            {"instruction then line end in a value", std::regex_replace(text, value, "$1<?pi?>\n$2", first)},
            {"comment on its own line in every value", std::regex_replace(text, value, "$1\n  <!--c-->\n  $2")},
            {"blank beside an instruction in every value", std::regex_replace(text, value, "$1 <?pi x?>$2")},
        };
        for (const auto& [suffix, variant] : variants) {
            // A pattern that found nothing leaves the text as it was, and the unaltered document
            // is already checked by the test before this one.
            if (variant != text)
                CompareChecked(document.name + " (" + suffix + ")", document.schema, variant);
        }
    }
    EXPECT_GT(documents, 10);
    // Makes sure the transfer configuration took part with a schema that was really found, and not
    // with an empty path.
    EXPECT_TRUE(configuration);
    EXPECT_GT(m_accepted, 10);
    EXPECT_GT(m_refused, 10);
}

// Small schemas whose answers hang on a value's exact text, on IDs and on names, against
// documents with blank text beside comments and instructions, duplicate IDs and prefixes bound
// to no namespace.
TEST_F(KlibxmlTreeDifferenceTest, SmallSchemasGiveWhatTheTreeAndItsCheckGive)
{
    const auto restricted = [](const std::string& facets) {
        return "<xs:element name='s'><xs:simpleType><xs:restriction base='xs:string'>" + facets
               + "</xs:restriction></xs:simpleType></xs:element>";
    };
    // The text stops inside the quotes of the type attribute and listEnd starts with the closing
    // quote, so a schema is made by putting a type name between them. For the prefixed ID schema
    // the inserted piece closes the quote itself and opens a namespace declaration, which listEnd
    // then closes. The derived type is appended after listEnd, where it becomes a top-level
    // definition that the element refers to by name.
    const std::string listOf = "<xs:element name='r'><xs:complexType><xs:sequence>"
                               "<xs:element name='k' maxOccurs='unbounded'><xs:complexType><xs:simpleContent>"
                               "<xs:extension base='xs:string'><xs:attribute name='i' type='";
    const std::string listEnd = "'/></xs:extension></xs:simpleContent></xs:complexType></xs:element>"
                                "</xs:sequence></xs:complexType></xs:element>";
    const std::vector<std::pair<std::string, std::string>> schemas = {
        {"min-length.xsd", restricted("<xs:minLength value='1'/>")},
        {"pattern.xsd", restricted("<xs:pattern value='\\s+'/>")},
        {"enumeration.xsd", restricted("<xs:enumeration value=' '/><xs:enumeration value='&#10;'/>")},
        {"fixed.xsd", "<xs:element name='s' type='xs:string' fixed=' '/>"},
        {"unique.xsd", "<xs:element name='r'><xs:complexType><xs:sequence>"
                       "<xs:element name='k' type='xs:string' maxOccurs='unbounded'/></xs:sequence></xs:complexType>"
                       "<xs:unique name='u'><xs:selector xpath='k'/><xs:field xpath='.'/></xs:unique></xs:element>"},
        {"id.xsd", listOf + "xs:ID" + listEnd},
        {"id-prefixed.xsd", listOf + "xsd:ID' xmlns:xsd='http://www.w3.org/2001/XMLSchema" + listEnd},
        {"id-derived.xsd", listOf + "code" + listEnd
                               + "<xs:simpleType name='code'><xs:restriction base='xs:ID'><xs:maxLength value='9'/>"
                                 "</xs:restriction></xs:simpleType>"},
        {"idrefs.xsd", listOf + "xs:IDREFS" + listEnd},
        {"names.xsd", "<xs:element name='r'><xs:complexType><xs:sequence>"
                      "<xs:element name='a' type='xs:int' minOccurs='0'/></xs:sequence>"
                      "<xs:attribute name='n' type='xs:int'/></xs:complexType></xs:element>"},
    };
    // Every document is run against every schema, also where the root does not fit. ID values lose
    // their outer blanks before they are compared, so "a" and " a " are duplicates. In the last
    // two documents the elements name their own type through the instance attribute, so ID rules
    // can apply where the schema mentions no ID.
    const std::vector<std::string> documents = {
        "<s><!--c--> </s>",
        "<s> <!--c--></s>",
        "<s><?pi?>\n</s>",
        "<s>\n  <!--c-->\n</s>",
        "<s><?pi x?> <!--c--></s>",
        "<s> </s>",
        "<s/>",
        "<s>x<!--c--> </s>",
        "<s><!--c-->x </s>",
        "<s> <!--c--> </s>",
        "<r><k><!--c--> </k><k/></r>",
        "<r><k> <?pi?></k><k> </k></r>",
        "<r><k>\n<!--c-->\n</k><k>\n</k></r>",
        "<r><k i='a'/><k i='a'/></r>",
        "<r><k i='a'/><k i=' a '/></r>",
        "<r><k i='a'/><k i='b'/></r>",
        "<r><k i='a b'/><k i='a'/></r>",
        "<r><k i='a'>x</k><k i='b'>x</k></r>",
        "<r><p:a>5</p:a></r>",
        "<p:r/>",
        "<r p:n='5'/>",
        "<r><a>5</a></r>",
        "<r n='5'/>",
        "<r xmlns:p='urn:p' p:n='5'/>",
        "<r><a p:n='5'>5</a></r>",
        "<r xmlns:i='http://www.w3.org/2001/XMLSchema-instance' xmlns:x='http://www.w3.org/2001/XMLSchema'>"
        "<k i:type='x:ID'>a</k><k i:type='x:ID'>a</k></r>",
        "<r xmlns:i='http://www.w3.org/2001/XMLSchema-instance' xmlns:x='http://www.w3.org/2001/XMLSchema'>"
        "<k i:type='x:ENTITY'>a</k><k i:type='x:IDREF'>b</k></r>"};
    for (const auto& [file, body] : schemas) {
        const std::string schema = WriteSchema(file, body);
        for (const std::string& document : documents)
            CompareChecked(file + ": " + document, schema, document);
    }
    EXPECT_GT(m_accepted, 20);
    // Wrong roots alone pass this: 10 documents with root s meet 6 schemas for r, and 17 others
    // meet 4 schemas for s, which makes 128 refusals. The minimum on accepted documents above is
    // the one that depends on the finer rules.
    EXPECT_GT(m_refused, 100);
}

// A text longer than libxml2's tree takes is refused as the tree refuses it, read with a schema
// or without; a text just within the limit, and two texts apart, are read.
TEST_F(KlibxmlTreeDifferenceTest, TextsOverTheParsersLimitGiveWhatTheTreeGives)
{
    constexpr std::size_t limit = 10000000;
    // The limit applies to one run of text, references included. A line end plus 10000000 blanks
    // is one too many, and so is 9999999 letters joined by two references of one character each.
    // The comment splits the last text into 5000000 and 5000001, each within the limit although
    // their sum is not.
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"at the limit", "<a>" + std::string(limit, 'x') + "</a>"},
        {"one over", "<a>" + std::string(limit + 1, 'x') + "</a>"},
        {"blanks over", "<a>\n" + std::string(limit, ' ') + "</a>"},
        {"joined by a reference", "<a>" + std::string(limit - 1, 'x') + "&#65;&amp;</a>"},
        {"apart by a comment",
         "<a>" + std::string(limit / 2, 'x') + "<!--c-->" + std::string(limit / 2 + 1, 'x') + "</a>"},
    };
    for (const auto& [name, text] : documents) {
        Compare(name, text);
        CompareChecked(name + " (checked)", m_schema, text);
    }
    // The text at the limit and the one split by a comment are read; the other three are refused,
    // with and without the schema.
    EXPECT_EQ(m_parsed, 2);
    EXPECT_EQ(m_accepted, 2);
    // The transfer configuration with a value over the limit.
    for (const CheckedDocument& document : CheckedDocuments()) {
        if (document.name != "transfer configuration")
            continue;
        const std::string kind = "Type=\"String\">";
        // Start of the first String value, just behind the closing bracket of its start tag. The
        // value runs to the next opening bracket, and that whole stretch is replaced by the long
        // one.
        const std::size_t value = document.text.find(kind) + kind.size();
        const std::size_t end = document.text.find('<', value);
        for (const std::size_t length : {limit, limit + 1}) {
            std::string text = document.text;
            text.replace(value, end - value, std::string(length, 'p'));
            CompareChecked(document.name + " (value of " + std::to_string(length) + " bytes)", document.schema, text);
        }
    }
    // The configuration adds one of each: the value of exactly 10000000 bytes brings the accepted
    // from 2 to 3, the one a byte longer brings the refused from 3 to 4. Exact numbers also show
    // that the configuration was found in the loop.
    EXPECT_EQ(m_accepted, 3);
    EXPECT_EQ(m_refused, 4);
}
} // namespace
