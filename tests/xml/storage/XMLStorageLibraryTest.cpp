// kXMLstorage as its binder uses it: loaded by name, C exports only.

#include "StorageTestObjects.h"
#include "tests/checksum/TestKey.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "core/xmlbinding/XMLStorageExports.h"
#include "platform/sys/SharedLibrary.h"
#include "xml/storage/CXMLStorage.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace XMLStorageLibraryTests
{
const QString DECLARATION = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
// The namespace bound to whatever prefix the document root or SOAP header carries: p, k, kh or my
// in these tests.
const QString DOCUMENT_NS = QStringLiteral("http://www.kelmora.com/schemas/desksuite/document");
const QString ENVELOPE_NS = QStringLiteral("http://www.kelmora.com/schemas/desksuite/envelope");

// The tree's items below the root line, for an indentation and a prefix.
QString TreeItems(const QString& p, const QString& in, bool withEmpty = true)
{
    // p includes the colon, as in "p:", and in is the indentation of the root's own line. Items
    // stand one space deeper and the items of Member two, so with in = " " the line for V starts
    // with three spaces. The order has to follow CTree::Serialize, since the tests compare whole
    // texts.
    QString text;
    text += in + " <" + p + "D Type=\"Double\">0.1</" + p + "D>\n";
    // 1e8 is expected in plain digits here, while the plain text storage writes the same value as
    // 1e+08.
    text += in + " <" + p + "Big Type=\"Double\">100000000</" + p + "Big>\n";
    text += in + " <" + p + "U Type=\"UInt\">4000000000</" + p + "U>\n";
    text += in + " <" + p + "I Type=\"Int\">-5</" + p + "I>\n";
    text += in + " <" + p + "B Type=\"Bool\">1</" + p + "B>\n";
    // Two negative volumes with different results: -1.0 is written as "unknown", but -0.04 is
    // rounded to one decimal and appears as "0.0" without a minus sign.
    text += in + " <" + p + "Undefined Type=\"CVolume\">unknown</" + p + "Undefined>\n";
    text += in + " <" + p + "Small Type=\"CVolume\">0.0</" + p + "Small>\n";
    text += in + " <" + p + "Whole Type=\"CVolume\">150.0</" + p + "Whole>\n";
    text += in + " <" + p + "When Type=\"DateTime\">20240229 13:05:07.089</" + p + "When>\n";
    // The value already contains "&amp;", and its ampersand is escaped again to "&amp;amp;".
    // Otherwise a reader would get back a bare "&" instead of the five characters stored.
    text += in + " <" + p + "Escaped Type=\"String\">a&amp;b&lt;c&gt;d&apos;e&quot;f &amp;amp;</" + p + "Escaped>\n";
    // The CDATA section passes through untouched, with "<raw> & " unescaped, while the text on
    // both sides of it is escaped.
    text += in + " <" + p + "WithCData Type=\"String\">x&lt;y <![CDATA[<raw> & ]]> z&gt;w</" + p + "WithCData>\n";
    if (withEmpty)
        text += in + " <" + p + "Empty Type=\"String\"></" + p + "Empty>\n";
    // The space before the equals sign in "Class =" is legal XML and part of the expected text;
    // removing it breaks the exact comparisons.
    text += in + " <" + p + "Member Type=\"Object\" Class =\"LeafClass\">\n";
    text += in + "  <" + p + "V Type=\"Int\">7</" + p + "V>\n";
    text += in + "  <" + p + "Note Type=\"String\">n</" + p + "Note>\n";
    text += in + " </" + p + "Member>\n";
    // A list has no enclosing element: each entry becomes an element with the list's name. The
    // empty list "None" therefore leaves no trace in the text.
    text += in + " <" + p + "Item Type=\"String\">one</" + p + "Item>\n";
    text += in + " <" + p + "Item Type=\"String\">two</" + p + "Item>\n";
    return text;
}

class XMLStorageLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the bodies can call the
        // resolved function pointers without checking them.
        ASSERT_TRUE(m_library.Load(QStringLiteral("kXMLstorage.dll"))) << qPrintable(m_library.ErrorString());
        auto version = m_library.ResolveFunction<PFN_StorageGetDLLVersion>("GetDLLVersion");
        m_createXML = m_library.ResolveFunction<PFN_CreateXMLStorage>("CreateXMLStorage");
        m_createSOAP = m_library.ResolveFunction<PFN_CreateSOAPStorage>("CreateSOAPStorage");
        m_createXSLT = m_library.ResolveFunction<PFN_CreateXSLTStorage>("CreateXSLTStorage");
        m_createPlain = m_library.ResolveFunction<PFN_CreatePlainTextStorage>("CreatePlainTextStorage");
        m_destroy = m_library.ResolveFunction<PFN_DestroyStorage>("DestroyStorage");
        // All pointers are checked before version is called, since calling an unresolved one would
        // crash the run instead of failing the test.
        ASSERT_TRUE(version && m_createXML && m_createSOAP && m_createXSLT && m_createPlain && m_destroy);
        ASSERT_EQ(version(), 1001);
    }

    using StoragePtr = std::unique_ptr<IStorageInterface, PFN_DestroyStorage>;
    // Hands the storage to a unique_ptr whose deleter is the library's own DestroyStorage, so an
    // object created inside the library is also released there. The pointers are locals of a test
    // body and go before the fixture and its m_library.
    StoragePtr Own(IStorageInterface* storage) { return StoragePtr(storage, m_destroy); }

    // Stores into a text; the result of Store in *ok.
    QString StoreText(IStorageInterface* storage, const char* root, ISerializedClass* object,
                      const char* prefix = nullptr, bool* ok = nullptr)
    {
        QString text;
        QTextStream stream(&text);
        const bool stored = storage->Store(&stream, root, object, prefix);
        stream.flush();
        // The text is returned even when Store fails, so a test can check both the result and how
        // much was written.
        if (ok)
            *ok = stored;
        return text;
    }

    QString WriteFile(const QString& name, const QByteArray& content)
    {
        // The local QFile is closed on return, so the content is on disk before the path is given
        // to CreateXSLTStorage.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    platform::CSharedLibrary m_library;
    PFN_CreateXMLStorage m_createXML = nullptr;
    PFN_CreateSOAPStorage m_createSOAP = nullptr;
    PFN_CreateXSLTStorage m_createXSLT = nullptr;
    PFN_CreatePlainTextStorage m_createPlain = nullptr;
    PFN_DestroyStorage m_destroy = nullptr;
    QTemporaryDir m_dir;
};

TEST_F(XMLStorageLibraryTest, ExportsOnlyTheEntryPoints)
{
    // These are the mangled names of CXMLStorage::WriteString and CStorage::Store. A null result
    // shows that C++ methods cannot be looked up from outside; callers reach them through the
    // interface that the C functions return.
    EXPECT_EQ(m_library.Resolve("_ZN11CXMLStorage11WriteStringEPKcRK7QString"), nullptr);
    EXPECT_EQ(m_library.Resolve("_ZN8CStorage5StoreEP11QTextStreamPKcP16ISerializedClassS3_"), nullptr);
    // Destroying null has to be harmless; the check is simply that the call returns.
    m_destroy(nullptr);
}

TEST_F(XMLStorageLibraryTest, WritesTheTreeAsXml)
{
    // The argument selects whether empty strings are skipped. With false, the "Empty" item is
    // written as an element without content.
    auto storage = Own(m_createXML(false));
    CTree tree;
    bool ok = false;
    const QString text = StoreText(storage.get(), "Tree", &tree, nullptr, &ok);
    EXPECT_TRUE(ok);
    const QString expected = DECLARATION + "<Tree Type=\"Object\" Class =\"TreeClass\">\n"
                             + TreeItems(QString(), QString()) + "</Tree>\n";
    EXPECT_EQ(text, expected);
    // Parsing is asserted first because ParsedValue would otherwise return only its marker for
    // unparsable text.
    ASSERT_TRUE(ParsesBack(text.toUtf8()));
    EXPECT_EQ(ParsedValue(text.toUtf8(), "Escaped"), tree.Escaped.toStdString());
    // The parsed value differs from the field: the CDATA markers disappear and their content joins
    // the text around them. The space after "&" inside the section and the one before "z" outside
    // it give the two spaces in a row.
    EXPECT_EQ(ParsedValue(text.toUtf8(), "WithCData"), "x<y <raw> &  z>w");
}

TEST_F(XMLStorageLibraryTest, PrefixGoesOnEveryTagAndIsDeclaredOnceAtTheRoot)
{
    auto storage = Own(m_createXML(false));
    CTree tree;
    bool ok = false;
    // Store takes the bare prefix "p", whereas TreeItems expects it with the colon.
    const QString text = StoreText(storage.get(), "Tree", &tree, "p", &ok);
    EXPECT_TRUE(ok);
    const QString expected = DECLARATION + "<p:Tree Type=\"Object\" Class =\"TreeClass\" xmlns:p=\"" + DOCUMENT_NS
                             + "\">\n" + TreeItems(QStringLiteral("p:"), QString()) + "</p:Tree>\n";
    EXPECT_EQ(text, expected);
    // Nested objects such as Member use the prefix but rely on the root's declaration instead of
    // repeating it.
    EXPECT_EQ(text.count(QStringLiteral("xmlns:")), 1);
    EXPECT_TRUE(ParsesBack(text.toUtf8()));
    // The next document without prefix is bare again.
    CEmptyObject empty;
    // An object without items still gets separate start and end tags on two lines, not a
    // self-closing tag.
    EXPECT_EQ(StoreText(storage.get(), "E", &empty), DECLARATION + "<E Type=\"Object\" Class =\"EmptyClass\">\n</E>\n");
}

TEST_F(XMLStorageLibraryTest, OmittedTypeAttributesAndSkippedEmptyStrings)
{
    auto skipping = Own(m_createXML(true));
    CTree tree;
    QString text = StoreText(skipping.get(), "Tree", &tree);
    EXPECT_EQ(text, DECLARATION + "<Tree Type=\"Object\" Class =\"TreeClass\">\n"
                        + TreeItems(QString(), QString(), false) + "</Tree>\n");

    auto omitting = Own(m_createXML(false));
    // Only value items lose their Type attribute. Objects keep both Type and Class, which is why
    // Member is still expected with them below.
    omitting->SetOmitTypeAttributes(true);
    text = StoreText(omitting.get(), "Tree", &tree);
    EXPECT_TRUE(text.contains(QStringLiteral(" <D>0.1</D>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" <Empty></Empty>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" <Member Type=\"Object\" Class =\"LeafClass\">\n  <V>7</V>\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Type=\"Double\"")));
    EXPECT_TRUE(ParsesBack(text.toUtf8()));
}

TEST_F(XMLStorageLibraryTest, EmptyObjectAndRefusedItems)
{
    auto storage = Own(m_createXML(false));
    CEmptyObject empty;
    EXPECT_EQ(StoreText(storage.get(), "Root", &empty),
              DECLARATION + "<Root Type=\"Object\" Class =\"EmptyClass\">\n</Root>\n");

    // Starts as true so that the first false can only come from Store. A null root name or a null
    // object is rejected before any output, so not even the XML declaration appears.
    bool ok = true;
    EXPECT_TRUE(StoreText(storage.get(), nullptr, &empty, nullptr, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(StoreText(storage.get(), "Root", nullptr, nullptr, &ok).isEmpty());
    EXPECT_FALSE(ok);

    // A refusing member fails the document; everything after it is still written.
    CTree tree;
    // CTree::Serialize drops the result of SerializeObject and returns true. Store can therefore
    // return false only if the storage itself remembers that Member failed.
    tree.Member.Refuse = true;
    QString text = StoreText(storage.get(), "Tree", &tree, nullptr, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(text.endsWith(QStringLiteral(" <Item Type=\"String\">two</Item>\n</Tree>\n")));
    EXPECT_TRUE(ParsesBack(text.toUtf8()));

    // A failed item before a good member still fails the document.
    CTree listFails;
    // The list fails first, then the empty list and Extra succeed. A storage that kept only the
    // latest result would report success here.
    listFails.List.Refuse = true;
    listFails.WriteExtra = true;
    CLeaf good;
    listFails.Extra = &good;
    StoreText(storage.get(), "Tree", &listFails, nullptr, &ok);
    EXPECT_FALSE(ok);

    // A null member object fails.
    CTree nullMember;
    // Extra stays null while the flag is set, so SerializeObject is called with a null object.
    nullMember.WriteExtra = true;
    StoreText(storage.get(), "Tree", &nullMember, nullptr, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(XMLStorageLibraryTest, SignsSignedObjectsOnly)
{
    CTestKey key;
    CXMLChecksumSignature tool;
    auto storage = Own(m_createXML(false));
    storage->SetSignatureTool(&tool);
    CTree tree;
    // A signature tool is set, but IsSigned returns false, so the document has to end right after
    // the root's closing tag.
    const QString unsignedText = StoreText(storage.get(), "Tree", &tree);
    EXPECT_TRUE(unsignedText.endsWith(QStringLiteral("</Tree>\n")));

    tree.Signed = true;
    bool ok = false;
    const QString signedText = StoreText(storage.get(), "Tree", &tree, nullptr, &ok);
    EXPECT_TRUE(ok);
    const QString prefix = QStringLiteral("</Tree>\n\n<!-- Ondrivo_CHECKSUM ");
    // Signing may only append to the text. This is asserted because the position computed next
    // depends on it.
    ASSERT_TRUE(signedText.startsWith(unsignedText));
    // 8 is the length of "</Tree>\n", so the cut begins at the root's closing tag and takes in
    // everything that signing added.
    const QString line = signedText.mid(unsignedText.size() - 8);
    ASSERT_TRUE(line.startsWith(prefix)) << qPrintable(line);
    // After the prefix come 44 characters and then the three of "-->". The exact length also rules
    // out a line break after the comment.
    EXPECT_EQ(line.size(), prefix.size() + 44 + 3);
    EXPECT_TRUE(line.endsWith(QStringLiteral("-->")));
    CProcEvent event;
    EXPECT_TRUE(tool.Verify(event, signedText));
    EXPECT_TRUE(ParsesBack(signedText.toUtf8()));

    // Without a tool, an object that asks to be signed is written just like an unsigned one.
    storage->SetSignatureTool(nullptr);
    EXPECT_EQ(StoreText(storage.get(), "Tree", &tree), unsignedText);
}

TEST_F(XMLStorageLibraryTest, SignedFileBytesAreExactlyTheSignedText)
{
    CTestKey key;
    CXMLChecksumSignature tool;
    auto storage = Own(m_createXML(false));
    storage->SetSignatureTool(&tool);
    CTree tree;
    tree.Signed = true;
    // The line break and the non-ASCII letter are the characters whose bytes could change on the
    // way to disk, through line end translation or encoding.
    tree.Escaped = QStringLiteral("line one\nline two Ω");

    for (bool withBom : {false, true}) {
        const QString path = m_dir.filePath(withBom ? QStringLiteral("bom.xml") : QStringLiteral("plain.xml"));
        QSaveFile file(path);
        // The Text flag lets Qt turn "\n" into "\r\n" on Windows. The file must still contain no
        // carriage return, since the signature covers the text with plain line feeds.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        stream.setGenerateByteOrderMark(withBom);
        ASSERT_TRUE(storage->Store(&stream, "Tree", &tree, nullptr));
        // The test does not flush the stream before the commit, and the stream's own destructor
        // runs only later. The file is complete only if Store has already flushed everything.
        ASSERT_TRUE(file.commit());

        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_FALSE(bytes.contains('\r'));
        // The mark must be present exactly when it was requested: its three bytes start bom.xml
        // and are absent from plain.xml.
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), withBom);
        // Read without decoding the mark: the tool drops it.
        CProcEvent event;
        EXPECT_TRUE(tool.Verify(event, QString::fromUtf8(bytes))) << event.GetCode();
        EXPECT_TRUE(FileParsesBack(path));
    }
}

TEST_F(XMLStorageLibraryTest, FailedSigningWritesNothing)
{
    CTestKey key(QByteArray("no key"));
    CXMLChecksumSignature tool;
    auto storage = Own(m_createXML(false));
    storage->SetSignatureTool(&tool);
    CTree tree;
    tree.Signed = true;
    bool ok = true;
    // The text is completely empty, without even the declaration. A document that should be signed
    // but cannot be must not reach the stream in unsigned form.
    EXPECT_TRUE(StoreText(storage.get(), "Tree", &tree, nullptr, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(XMLStorageLibraryTest, FailedWritesAreReportedAsFailures)
{
    auto storage = Own(m_createXML(false));
    CTree tree;
    // 200 entries of 100 characters add 20,000 characters, so the output is far larger than the
    // usual small tree when it meets the failing device.
    for (int i = 0; i < 200; ++i)
        tree.List.Entries << QString(100, QLatin1Char('x'));

    // On Linux this device can be opened, but writes to it fail as if the disk were full. Where it
    // cannot be opened, this one check is skipped.
    QFile full(QStringLiteral("/dev/full"));
    if (full.open(QIODevice::WriteOnly)) {
        QTextStream stream(&full);
        EXPECT_FALSE(storage->Store(&stream, "Tree", &tree, nullptr));
    }

    // The stream has a device, but the file was never opened, so nothing can be written to it.
    QFile notOpen(m_dir.filePath(QStringLiteral("never-opened.xml")));
    QTextStream closedStream(&notOpen);
    EXPECT_FALSE(storage->Store(&closedStream, "Tree", &tree, nullptr));

    CTestKey key;
    CXMLChecksumSignature tool;
    storage->SetSignatureTool(&tool);
    tree.Signed = true;
    // Repeats the check for a signed document. A new stream is used because QTextStream keeps its
    // error status, and the old one may still carry the previous failure.
    QTextStream closedSigned(&notOpen);
    EXPECT_FALSE(storage->Store(&closedSigned, "Tree", &tree, nullptr));
}

TEST_F(XMLStorageLibraryTest, DecoratorWrapsTheRoot)
{
    auto storage = Own(m_createXML(false));
    CTestDecorator decorator;
    // SetDecorator returns the decorator it replaces: null for the first one, and this one when it
    // is taken off at the end.
    EXPECT_EQ(storage->SetDecorator(&decorator), nullptr);
    CLeaf leaf;
    const QString text = StoreText(storage.get(), "Leaf", &leaf);
    const QString root = QStringLiteral("<Leaf Type=\"Object\" Class =\"LeafClass\">\n <V Type=\"Int\">7</V>\n"
                                        " <Note Type=\"String\">n</Note>\n</Leaf>\n");
    // The decorator receives the finished root element without the XML declaration, which is
    // written once, in front of the outer element.
    EXPECT_EQ(decorator.Wrapped, root);
    // The original root becomes the escaped text of a String item. A parser therefore sees
    // characters inside Wrapped, not a nested Leaf element.
    EXPECT_EQ(text, DECLARATION + "<Decor Type=\"Object\" Class =\"DecoratorClass\">\n <Wrapped Type=\"String\">"
                        + CXMLStorage::Escape(root) + "</Wrapped>\n</Decor>\n");
    EXPECT_TRUE(ParsesBack(text.toUtf8()));
    // The decorator is declared after the storage and so destroyed before it. Taking it off here
    // ends the storage's use of it while it still exists.
    EXPECT_EQ(storage->SetDecorator(nullptr), &decorator);
}

TEST_F(XMLStorageLibraryTest, SoapEnvelopeWithHeader)
{
    CLeaf header;
    auto storage = Own(m_createSOAP(false, "Session", &header));
    CTree tree;
    bool ok = false;
    const QString text = StoreText(storage.get(), "Tree", &tree, nullptr, &ok);
    EXPECT_TRUE(ok);
    // Header and body each declare their own prefix on their root, kh and k, for the same
    // namespace. Both roots are indented by one space, hence the " " given to TreeItems. Unlike
    // the plain XML document, the envelope ends without a line break.
    const QString expected = DECLARATION + "<env:Envelope xmlns:env=\"" + ENVELOPE_NS + "\">\n<env:Header>\n"
                             + " <kh:Session Type=\"Object\" Class =\"LeafClass\" xmlns:kh=\"" + DOCUMENT_NS + "\">\n"
                             + "  <kh:V Type=\"Int\">7</kh:V>\n  <kh:Note Type=\"String\">n</kh:Note>\n </kh:Session>\n"
                             + "</env:Header>\n<env:Body>\n"
                             + " <k:Tree Type=\"Object\" Class =\"TreeClass\" xmlns:k=\"" + DOCUMENT_NS + "\">\n"
                             + TreeItems(QStringLiteral("k:"), QStringLiteral(" ")) + " </k:Tree>\n"
                             + "</env:Body>\n</env:Envelope>";
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(ParsesBack(text.toUtf8()));
}

TEST_F(XMLStorageLibraryTest, SoapEnvelopeWithoutHeader)
{
    CEmptyObject empty;
    CLeaf leaf;
    const QString bare = DECLARATION + "<env:Envelope xmlns:env=\"" + ENVELOPE_NS + "\">\n<env:Body>\n";
    // A header needs both a name and an object. If either is null, the whole env:Header element is
    // left out and not written empty.
    auto noName = Own(m_createSOAP(false, nullptr, &leaf));
    auto noObject = Own(m_createSOAP(false, "Session", nullptr));
    for (IStorageInterface* storage : {noName.get(), noObject.get()}) {
        // A prefix passed to Store replaces the default k on the body's root.
        const QString text = StoreText(storage, "E", &empty, "my");
        EXPECT_EQ(text, bare + " <my:E Type=\"Object\" Class =\"EmptyClass\" xmlns:my=\"" + DOCUMENT_NS
                            + "\">\n </my:E>\n</env:Body>\n</env:Envelope>");
        EXPECT_TRUE(ParsesBack(text.toUtf8()));
    }

    // A refusing header object fails the document, which is still completed.
    CLeaf refusing;
    refusing.Refuse = true;
    auto failing = Own(m_createSOAP(false, "Session", &refusing));
    bool ok = true;
    const QString text = StoreText(failing.get(), "E", &empty, nullptr, &ok);
    EXPECT_FALSE(ok);
    // The failure shows only in the result: the body and the closing tags still follow the refused
    // header.
    EXPECT_TRUE(text.endsWith(QStringLiteral("</env:Body>\n</env:Envelope>")));
}

TEST_F(XMLStorageLibraryTest, PlainText)
{
    class CRV : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "RV"; }
        bool Serialize(ISerializer* s) override
        {
            int v = 2;
            QString text = QStringLiteral("a");
            return s->SerializeInt("V", &v) && s->SerializeString("S", &text);
        }
    } object;
    auto storage = Own(m_createPlain(false));
    storage->SetOmitTypeAttributes(true);
    // Numbers stand bare and strings in single quotes; an object wraps its items in braces. The
    // prefix passed here leaves no trace in the output.
    EXPECT_EQ(StoreText(storage.get(), "R", &object, "ignored"), QStringLiteral("[R={[V=2][S='a']}]"));

    CTree tree;
    auto skipping = Own(m_createPlain(true));
    // Nothing is escaped in this format: the quote in d'e stays as it is inside the quoted value,
    // and the CDATA markers remain. The date is quoted like a string, while the volumes are not.
    EXPECT_EQ(StoreText(skipping.get(), "Tree", &tree),
              QStringLiteral("[Tree={[D=0.1][Big=1e+08][U=4000000000][I=-5][B=1][Undefined=unknown][Small=0.0]"
                             "[Whole=150.0][When='20240229 13:05:07.089'][Escaped='a&b<c>d'e\"f &amp;']"
                             "[WithCData='x<y <![CDATA[<raw> & ]]> z>w'][Member={[V=7][Note='n']}]"
                             "[Item='one'][Item='two']}]"));
    auto keeping = Own(m_createPlain(false));
    EXPECT_TRUE(StoreText(keeping.get(), "Tree", &tree).contains(QStringLiteral("[Empty='']")));
}

TEST_F(XMLStorageLibraryTest, XsltStylesheetOutput)
{
    const QString text = WriteFile(
        QStringLiteral("text.xsl"),
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\"/>"
        "<xsl:template match=\"/\">I=<xsl:value-of select=\"Tree/I\"/>;E=<xsl:value-of select=\"Tree/Escaped\"/>"
        ";Items=<xsl:value-of select=\"count(Tree/Item)\"/></xsl:template></xsl:stylesheet>");
    // The bytes from toUtf8 live only until the end of this statement, but the stylesheet is
    // applied in the later Store call, so the pointer itself is no longer valid by then.
    auto storage = Own(m_createXSLT(text.toUtf8().constData(), false));
    CTree tree;
    bool ok = false;
    // Text output gives the parsed value of Escaped without escaping. Of the two semicolons before
    // "Items", the first ends the literal "&amp;" in the value and the second comes from the
    // template.
    EXPECT_EQ(StoreText(storage.get(), "Tree", &tree, nullptr, &ok),
              QStringLiteral("I=-5;E=a&b<c>d'e\"f &amp;;Items=2"));
    EXPECT_TRUE(ok);

    const QString xml = WriteFile(
        QStringLiteral("xml.xsl"),
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"xml\" encoding=\"UTF-8\"/>"
        "<xsl:template match=\"/Tree\"><Summary count=\"{count(*)}\"><xsl:copy-of select=\"Member\"/></Summary>"
        "</xsl:template></xsl:stylesheet>");
    auto xmlStorage = Own(m_createXSLT(xml.toUtf8().constData(), false));
    const QString summary = StoreText(xmlStorage.get(), "Tree", &tree, nullptr, &ok);
    EXPECT_TRUE(ok);
    // count(*) covers the root's direct children: twelve simple items from D to Empty, then
    // Member, then two Items, which makes 15. "Class=" has no space here because the element is
    // written anew by the XSLT output, not copied as text.
    EXPECT_TRUE(summary.contains(QStringLiteral("<Summary count=\"15\"><Member Type=\"Object\" Class=\"LeafClass\">")))
        << qPrintable(summary);
    EXPECT_TRUE(ParsesBack(summary.toUtf8()));
}

TEST_F(XMLStorageLibraryTest, XsltFailuresAndEmptyResults)
{
    CTree tree;
    bool ok = true;
    // Creating the storage with a path that does not exist still yields a usable object; the
    // problem is reported by Store.
    auto missing = Own(m_createXSLT(m_dir.filePath(QStringLiteral("missing.xsl")).toUtf8().constData(), false));
    EXPECT_TRUE(StoreText(missing.get(), "Tree", &tree, nullptr, &ok).isEmpty());
    EXPECT_FALSE(ok);

    const QString empty = WriteFile(
        QStringLiteral("empty.xsl"),
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\"/><xsl:template match=\"/\"/></xsl:stylesheet>");
    auto emptyStorage = Own(m_createXSLT(empty.toUtf8().constData(), false));
    // An empty result is no error when the stylesheet produces nothing. Only the returned flag
    // tells this case from the failures around it, where the text is empty too.
    EXPECT_TRUE(StoreText(emptyStorage.get(), "Tree", &tree, nullptr, &ok).isEmpty());
    EXPECT_TRUE(ok);

    // The start tag is cut off, so the file exists but is not well-formed XML. This covers a parse
    // failure in contrast to the absent file above.
    const QString broken = WriteFile(QStringLiteral("broken.xsl"), "<xsl:stylesheet version=\"1.0\"");
    auto brokenStorage = Own(m_createXSLT(broken.toUtf8().constData(), false));
    EXPECT_TRUE(StoreText(brokenStorage.get(), "Tree", &tree, nullptr, &ok).isEmpty());
    EXPECT_FALSE(ok);
}
}
