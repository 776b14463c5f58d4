/*
 * Writes sample records as XML and reads them back, in several tests with the text altered in
 * between. A record is filled and written through the storage, to a file or into a string, and the
 * loader reads the result into a second record; the verdict comes from comparing the two, from the
 * event's code and from the captured traces. Signature tools and decorators are set on storage and
 * loader separately, and have to be in place before the write or read they act on. Further tests
 * cover schema violations, documents beyond a bound and SOAP envelopes.
 */
#include "PersistenceLibraries.h"
#include "SampleRecord.h"
#include "checksum/signature/SignatureToolForFile.h"
#include "core/xmlbinding/CDynDLL.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/ISerializedDecorator.h"
#include "core/xmlbinding/XMLLoaderExports.h"
#include "tests/support/HostileXml.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace XMLLoaderRoundTripTests
{
// Storage and loader live as long as the fixture, thus longer than a test's local variables, and a
// tool or decorator stays set for later reads and writes of the same test. googletest builds a new
// fixture for each test, so these settings do not carry over.
class XMLLoaderRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_libraries.IsReady());
    }

    QTemporaryDir m_dir;
    CPersistenceLibraries m_libraries;
};

TEST_F(XMLLoaderRoundTrip, ATreeWrittenToAFileIsReadBackEqual)
{
    CSampleRecord written;
    written.Fill();
    // Kept in a variable because saving and loading take a plain C string: the bytes must live
    // through both calls.
    const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("record.xml")));
    CFileStorage storage(m_libraries.Storage(), false);
    ASSERT_TRUE(storage.Save(path.constData(), "SampleRecord", &written));

    CSampleRecord read;
    CFileLoader loader(m_libraries.Loader().GetLoader());
    CProcEvent event;
    ASSERT_TRUE(loader.LoadFileWithEvent(path.constData(), "SampleRecord", &read, event));
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.m_children.size(), 2u);
    EXPECT_EQ(read.m_volume.GetValue(), -2.5); // a negative volume stays negative
    EXPECT_EQ(read.m_created, written.m_created);
}

TEST_F(XMLLoaderRoundTrip, ItemsPresentInTheDocumentAreMarkedDefinedAndUnchanged)
{
    CSampleRecord written;
    written.Fill();
    QString text = m_libraries.Write(&written, "SampleRecord");
    ASSERT_TRUE(m_libraries.LastWriteOk());
    // Leave the Factor out of the document.
    const qsizetype start = text.indexOf(QStringLiteral("<Factor"));
    // Cuts from the start tag up to and including the newline, hence the + 1: with the tag at 100
    // and the newline at 130, 31 characters go. The indentation before the tag remains as mere
    // white space.
    text.remove(start, text.indexOf(QLatin1Char('\n'), start) - start + 1);

    CSampleRecord read;
    // A member the document leaves out keeps the value it had when the object was read.
    read.m_factor = 7.25;
    ASSERT_TRUE(m_libraries.Read(text, "SampleRecord", &read));
    EXPECT_EQ(read.m_factor, 7.25);
    // An assignment made before the read does not count as a change, not even for an item the
    // document lacks.
    EXPECT_FALSE(read.FindItem(QStringLiteral("Factor"))->IsChanged());
    // Defined and changed are separate states: the items found in the document are defined but
    // unchanged, while Factor, cut out above, is neither.
    for (const char* name : {"Version", "Count", "Enabled", "Volume", "Name"}) {
        ISerializeItemMetaData* item = read.FindItem(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->IsDefined()) << name;
        EXPECT_FALSE(item->IsChanged()) << name;
    }
    EXPECT_FALSE(read.FindItem(QStringLiteral("Factor"))->IsDefined());
    // A plain assignment to the member, with no call to its item, which has to notice the change
    // from the member's value.
    read.m_name = QStringLiteral("changed");
    EXPECT_TRUE(read.FindItem(QStringLiteral("Name"))->IsChanged());
}

TEST_F(XMLLoaderRoundTrip, AnUnknownNodeIsWarnedAboutWithoutItsValueAndSkipped)
{
    CTraceCapture traces;
    CSampleRecord written;
    written.Fill();
    QString text = m_libraries.Write(&written, "SampleRecord");
    // The extra item goes in front of Name, so the comparison of the whole records fails if
    // reading stops at it. Its value is easy to search for in the trace, where it must not appear.
    text.replace(QStringLiteral(" <Name "),
                 QStringLiteral(" <Password Type=\"String\">s3cr3t-value</Password>\n <Name "));

    CSampleRecord read;
    CProcEvent event;
    ASSERT_TRUE(m_libraries.Read(text, "SampleRecord", &read, event));
    EXPECT_TRUE(read == written);
    // Unlike a known item that fails, an unknown one leaves both the result and the event's code
    // untouched.
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("WARN"), QStringLiteral("Unknown node 'Password'")), 1);
    EXPECT_FALSE(traces.Mentions(QStringLiteral("s3cr3t-value")));
}

TEST_F(XMLLoaderRoundTrip, TracesNameNodesButNeverTheirValues)
{
    // The capture starts before the write, so the lines traced while storing are searched for the
    // values too.
    CTraceCapture traces;
    CSampleRecord written;
    written.Fill();
    // One telling value sits in an item that loads and one in an item that fails, so the success
    // line and the error line are both checked for leaking it.
    written.m_name = QStringLiteral("pa55w0rd-cipher");
    QString text = m_libraries.Write(&written, "SampleRecord");
    // Relies on Fill giving Version the value 7: with another number nothing would be replaced,
    // and the read below would succeed.
    text.replace(QStringLiteral(">7</Version>"), QStringLiteral(">s3cr3t-seven</Version>"));

    CSampleRecord read;
    EXPECT_FALSE(m_libraries.Read(text, "SampleRecord", &read));
    EXPECT_TRUE(traces.Contains(QStringLiteral("DEBUG"), QStringLiteral("Loaded node Name OK")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Loading node Version failed")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("pa55w0rd-cipher")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("s3cr3t-seven")));
}

TEST(XMLLoaderTraces, ASchemaViolationTracesTheLineButNotTheValue)
{
    CTraceCapture traces;
    // The argument turns schema checking on; the schema itself is set separately and must be there
    // before the read.
    CPersistenceLibraries libraries(true);
    ASSERT_TRUE(libraries.IsReady());
    libraries.Loader().SetSchema(TestPaths::Fixtures() + QStringLiteral("/xml/loader/SampleRecord.xsd"));
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<SampleRecord Type=\"Object\" Class =\"SampleRecord\">\n"
                                        " <Version Type=\"Int\">s3cr3t-version</Version>\n</SampleRecord>\n");
    CSampleRecord record;
    CProcEvent event;
    EXPECT_FALSE(libraries.Read(text, "SampleRecord", &record, event));
    // The schema check stops the document, so the code differs from the 20304 that a failed item
    // gives in the reading tests.
    EXPECT_EQ(event.GetCode(), 240002);
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Schema validation problem, line 3, validated")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("s3cr3t-version")));
}

// A document beyond a bound of outside documents is refused before it is parsed or checked against
// a schema, and the trace and the error name the bound crossed: documents whose document type
// holds 100,000 or 1,000,000 declarations that nothing uses, of every kind, and one giving 128
// defaults to an element that occurs 7,800 times.
TEST(XMLLoaderTraces, ADocumentBeyondABoundTracesTheBoundItCrosses)
{
    auto documents = HostileXml::DeclarationShapes("SampleRecord");
    // 128 defaults at 7,800 elements make 998,400 values out of a short list of declarations, so
    // this document has an expected reason of its own, unlike those with masses of unused
    // declarations.
    documents.emplace_back(
        "defaults.xml",
        HostileXml::DefaultsAtManyElements(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SampleRecord Type=\"Object\"/>\n", 128, 7800));
    // Runs without and with schema checking, and expects the same code and the same reason from
    // both.
    for (const bool validate : {false, true}) {
        CPersistenceLibraries libraries(validate);
        ASSERT_TRUE(libraries.IsReady());
        libraries.Loader().SetSchema(TestPaths::Fixtures() + QStringLiteral("/xml/loader/SampleRecord.xsd"));
        for (const auto& [name, text] : documents) {
            const QString reason = QLatin1String(name == "defaults.xml" ? HostileXml::kDeclarationWorkBound
                                                                        : HostileXml::UnusedDeclarationsBound(name));
            // A new capture for each document, so that a line traced for an earlier one cannot
            // satisfy the checks.
            CTraceCapture traces;
            CSampleRecord record;
            CProcEvent event;
            EXPECT_FALSE(libraries.Read(QString::fromUtf8(text), "SampleRecord", &record, event)) << name.constData();
            EXPECT_EQ(event.GetCode(), 240002) << name.constData();
            const QString error = event.GetParameter(0).toString();
            EXPECT_TRUE(error.endsWith(QStringLiteral(": document out of bounds: ") + reason))
                << name.constData() << ": " << qPrintable(error);
            // The error begins with the line number: from "1: document out of bounds: ..." the
            // part before the first colon is "1". The trace words the same line differently, so
            // the expected text is put together from it.
            const QString line = error.section(QLatin1Char(':'), 0, 0);
            EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Document refused, line ") + line
                                                                     + QStringLiteral(": document out of bounds: ")
                                                                     + reason))
                << name.constData() << qPrintable(traces.Lines().join(QLatin1Char('\n')));
            EXPECT_FALSE(traces.Mentions(QStringLiteral("Schema validation problem"))) << name.constData();
            EXPECT_FALSE(traces.Mentions(QStringLiteral("XML parse problem"))) << name.constData();
        }
    }
}

TEST_F(XMLLoaderRoundTrip, ASignedObjectVerifiesAndATamperedCopyIsRefused)
{
    // One tool serves both sides: the storage signs with it and the loader checks with it.
    ISignatureTool* tool = GetSignatureToolForFile(QFileInfo(QStringLiteral("record.xml")));
    m_libraries.Storage()->SetSignatureTool(tool);
    m_libraries.Loader().SetSignatureTool(tool);

    CSampleRecord written;
    written.Fill();
    written.m_bSigned = true;
    const QString signedText = m_libraries.Write(&written, "SampleRecord");
    ASSERT_TRUE(m_libraries.LastWriteOk());
    ASSERT_TRUE(signedText.contains(QStringLiteral("<!-- Ondrivo_CHECKSUM ")));

    CSampleRecord read;
    // The object being read has to ask for the check. The tool on the loader is not enough, as the
    // read with this flag left unset shows further down.
    read.m_bSigned = true;
    CProcEvent event;
    ASSERT_TRUE(m_libraries.Read(signedText, "SampleRecord", &read, event));
    EXPECT_TRUE(read == written);

    QString tampered = signedText;
    // One letter changes its case, so the length and the markup stay the same and the text is
    // still well formed; the signature is what tells the two copies apart.
    tampered.replace(QStringLiteral(">first<"), QStringLiteral(">firsT<"));
    CSampleRecord refused;
    refused.m_bSigned = true;
    CProcEvent refusal;
    EXPECT_FALSE(m_libraries.Read(tampered, "SampleRecord", &refused, refusal));
    // A signature that does not match and one that is missing have different codes: 250001 for
    // this copy, 250000 at the end of the test.
    EXPECT_EQ(refusal.GetCode(), 250001);
    EXPECT_TRUE(refused.m_children.empty()); // nothing was read

    // An object that is not signed is read without any check.
    CSampleRecord unchecked;
    EXPECT_TRUE(m_libraries.Read(tampered, "SampleRecord", &unchecked));
    ASSERT_EQ(unchecked.m_children.size(), 2u);
    EXPECT_EQ(unchecked.m_children[0].m_comment, QStringLiteral("firsT"));

    // Without a signature line the signed object is refused with 250000.
    m_libraries.Storage()->SetSignatureTool(nullptr);
    const QString unsignedText = m_libraries.Write(&written, "SampleRecord");
    CProcEvent missing;
    EXPECT_FALSE(m_libraries.Read(unsignedText, "SampleRecord", &read, missing));
    EXPECT_EQ(missing.GetCode(), 250000);
}

namespace
{
using PFN_CreateSOAPStorageExport = IStorageInterface* (*)(bool, const char*, ISerializedClass*);
using PFN_DestroyStorageExport = void (*)(IStorageInterface*);
}

TEST(XMLLoaderSoap, AnEnvelopeWithHeaderObjectIsReadBack)
{
    // Storage and loader come from two libraries loaded by name, each with its own create and
    // destroy functions. An object goes back to the library that made it, hence the pairs below.
    CDynDLL storageLibrary;
    CDynDLL loaderLibrary;
    ASSERT_TRUE(storageLibrary.LoadLibrary("kXMLstorage.dll"));
    ASSERT_TRUE(loaderLibrary.LoadLibrary("kXMLloader.dll"));
    PFN_CreateSOAPStorageExport createStorage = nullptr;
    PFN_DestroyStorageExport destroyStorage = nullptr;
    PFN_CreateSOAPLoader createLoader = nullptr;
    PFN_DestroyXMLLoader destroyLoader = nullptr;
    // The lookups are fatal assertions because a call through a null function pointer would end
    // the whole test run.
    ASSERT_TRUE(storageLibrary.GetFunction(&createStorage, "CreateSOAPStorage"));
    ASSERT_TRUE(storageLibrary.GetFunction(&destroyStorage, "DestroyStorage"));
    ASSERT_TRUE(loaderLibrary.GetFunction(&createLoader, "CreateSOAPLoader"));
    ASSERT_TRUE(loaderLibrary.GetFunction(&destroyLoader, "DestroySOAPLoader"));

    CSampleNoteRecord header(QStringLiteral("session"), 42);
    CSampleRecord written;
    written.Fill();
    // The header's name and object are given when the storage is made, while the body's record is
    // passed to Store.
    IStorageInterface* storage = createStorage(false, "Session", &header);
    QString text;
    QTextStream out(&text);
    ASSERT_TRUE(storage->Store(&out, "SampleRecord", &written, nullptr));
    out.flush();
    destroyStorage(storage);
    // Shows that an envelope was written and not the bare record, which the comparison at the end
    // could not tell.
    ASSERT_TRUE(text.contains(QStringLiteral("<env:Body>")));

    CSampleNoteRecord headerRead;
    CSampleRecord read;
    // The loader gets the address of headerRead and fills it during Load, so the variable has to
    // outlive that call.
    ILoader* loader = createLoader("Session", &headerRead);
    QTextStream in(&text);
    CProcEvent event;
    // EXPECT and not ASSERT: a failed load must not leave the test before the loader is destroyed.
    EXPECT_TRUE(loader->Load(&in, "SampleRecord", &read, event));
    destroyLoader(loader);
    EXPECT_TRUE(headerRead == header);
    EXPECT_TRUE(read == written);
}

namespace
{
// Wraps the written root as the text of one String item.
class CWrappingDecorator : public ISerializedDecorator
{
public:
    const char* GetClassName() const override { return "Wrapper"; }
    // Serves both directions through one pointer: on writing the serializer takes the text from
    // m_payload, on reading it puts the text there.
    bool Serialize(ISerializer* serializer) override
    {
        serializer->SerializeString("Payload", &m_payload);
        return true;
    }
    // Takes the whole written root as one text, which Serialize then puts into the wrapper. An
    // empty text is refused, since there would be nothing to wrap.
    bool SetDecoratedText(QTextStream* text) override
    {
        m_payload = text->readAll();
        return !m_payload.isEmpty();
    }
    // Hands out the inner document that Serialize took from the wrapper. With m_bRefuse set it
    // writes nothing and answers false, which has to fail the load.
    bool GetDecoratedText(QTextStream* text) override
    {
        if (m_bRefuse)
            return false;
        *text << m_payload;
        return true;
    }
    const char* GetElementName() override { return "Wrapper"; }

    QString m_payload;
    bool m_bRefuse = false;
};
}

TEST_F(XMLLoaderRoundTrip, ADecoratedDocumentIsUnwrappedAndRead)
{
    CWrappingDecorator writerDecorator;
    m_libraries.Storage()->SetDecorator(&writerDecorator);
    CSampleRecord written;
    written.Fill();
    const QString text = m_libraries.Write(&written, "SampleRecord");
    // Taken off again because writerDecorator is a local variable, while the storage belongs to
    // the fixture and outlives it.
    m_libraries.Storage()->SetDecorator(nullptr);
    ASSERT_TRUE(m_libraries.LastWriteOk());
    // The outer element is now the decorator's and the record lies inside it as text, so the read
    // has to unwrap it first.
    ASSERT_TRUE(text.contains(QStringLiteral("<Wrapper Type=\"Object\" Class =\"Wrapper\">")));

    CWrappingDecorator readerDecorator;
    // The call returns the decorator that was set before; null means there was none.
    EXPECT_EQ(m_libraries.Loader().SetDecorator(&readerDecorator), nullptr);
    CSampleRecord read;
    ASSERT_TRUE(m_libraries.Read(text, "SampleRecord", &read));
    EXPECT_TRUE(read == written);
    // The decorator is back in place after the nested read.
    EXPECT_EQ(m_libraries.Loader().SetDecorator(&readerDecorator), &readerDecorator);

    CTraceCapture traces;
    // The wrapper itself still reads well; it is the handing out of its text that fails. Two error
    // lines are expected, a general one and one that names the decorator.
    readerDecorator.m_bRefuse = true;
    CSampleRecord refused;
    EXPECT_FALSE(m_libraries.Read(text, "SampleRecord", &refused));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Checksum check failed. Object is not valid!")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Failed to load decorated object, although decorator was set.")));
    // Leaves the loader without a pointer to readerDecorator, which ends with the test body before
    // the fixture does.
    m_libraries.Loader().SetDecorator(nullptr);
}
}
