/*
 * Feeds small XML texts to the reader and checks how the outcome of single nodes becomes the
 * result of the whole read. Most tests wrap a few children into a document, read it into a sample
 * record through the fixture's libraries and compare the record, the event's code, the trace and
 * the calls that a recording handler or hook received. Flags on the record make it refuse entries
 * or nodes, and its pointers lead the reader to an error or event handler; both have to be set
 * before the read. The last test passes no record but a creator, which is asked by class name.
 */
#include "PersistenceLibraries.h"
#include "SampleRecord.h"
#include "core/xmlbinding/IObjectCreator.h"
#include "platform/klog/CKNodeLineScope.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace XMLLoaderReadingTests
{
// A document of the sample record with the given children of the root.
QString Document(const QString& children)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<SampleRecord Type=\"Object\" Class =\"SampleRecord\">\n%1</SampleRecord>\n")
        .arg(children);
}

// The two entries differ in text and level, so a swapped order or an entry read twice shows in the
// comparison. The text ends with a newline, and further children can be appended to it.
const QString kChildren = QStringLiteral(" <Child Type=\"Object\" Class =\"SampleDetail\">\n"
                                         "  <Comment Type=\"String\">one</Comment>\n  <Level Type=\"Int\">1</Level>\n"
                                         " </Child>\n"
                                         " <Child Type=\"Object\" Class =\"SampleDetail\">\n"
                                         "  <Comment Type=\"String\">two</Comment>\n  <Level Type=\"Int\">2</Level>\n"
                                         " </Child>\n");

class XMLLoaderReading : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test reads through
    // libraries that are not ready.
    void SetUp() override { ASSERT_TRUE(m_libraries.IsReady()); }

    CPersistenceLibraries m_libraries;
};

TEST_F(XMLLoaderReading, ConsecutiveListElementsBecomeEntriesInDocumentOrder)
{
    CSampleRecord record;
    ASSERT_TRUE(m_libraries.Read(Document(kChildren), "SampleRecord", &record));
    ASSERT_EQ(record.m_children.size(), 2u);
    EXPECT_EQ(record.m_children[0], CSampleNoteRecord(QStringLiteral("one"), 1));
    EXPECT_EQ(record.m_children[1], CSampleNoteRecord(QStringLiteral("two"), 2));
}

TEST_F(XMLLoaderReading, AnEntryTheFactoryRefusesFailsItsNode)
{
    CTraceCapture traces;
    CSampleRecord record;
    record.m_bRefuseChildren = true;
    CProcEvent event;
    EXPECT_FALSE(m_libraries.Read(Document(kChildren + QStringLiteral(" <Name Type=\"String\">after</Name>\n")),
                                  "SampleRecord", &record, event));
    EXPECT_EQ(event.GetCode(), 20304);
    EXPECT_TRUE(record.m_children.empty());
    // One line for each of the two Child elements: the refusal of the first does not keep the
    // second from being tried.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QStringLiteral("Loading node Child failed")), 2);
    EXPECT_EQ(record.m_name, QStringLiteral("after")); // the walk went on
}

TEST_F(XMLLoaderReading, ErrorHandlersDecideTheResultOfAFailedNode)
{
    // The text "true" is refused for the Bool item while the Name after it is good, so one
    // document holds both a failing node and a later one that must still arrive.
    const QString document = Document(QStringLiteral(" <Enabled Type=\"Bool\">true</Enabled>\n"
                                                     " <Name Type=\"String\">kept</Name>\n"));
    // The same document runs under both answers. With true the read succeeds although Enabled
    // failed, with false it fails, and Name is read either way: the answer changes the result but
    // not the walk.
    for (const bool answer : {true, false}) {
        CRecordingErrorHandler handler;
        handler.m_bAnswer = answer;
        CSampleRecord record;
        record.m_pErrorHandler = &handler;
        EXPECT_EQ(m_libraries.Read(document, "SampleRecord", &record), answer);
        EXPECT_EQ(handler.m_calls, QStringList{QStringLiteral("Enabled=true@3")});
        EXPECT_EQ(record.m_name, QStringLiteral("kept"));
    }
}

// An element without a kind is no object: the nested item fails, and the handler learns the
// node's line for the duration of its call only.
TEST_F(XMLLoaderReading, AnElementWithoutAKindIsNoObjectAndItsHandlerLearnsItsLine)
{
    const QString kindless = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<SampleRecord Type=\"Object\">\n\n"
        " <Detail><Comment Type=\"String\">d</Comment></Detail>\n</SampleRecord>\n");
    // Plays the part of a line already set by a caller. The reader sets 4 while the handler runs
    // and has to put 7 back; the last check fails if it leaves 4 behind or resets to a fixed
    // value.
    const CKNodeLineScope outer(7);
    CRecordingErrorHandler refusing;
    CSampleRecord record;
    record.m_pErrorHandler = &refusing;
    EXPECT_FALSE(m_libraries.Read(kindless, "SampleRecord", &record));
    // The handler gets the text inside the element, the d of the nested Comment, although the
    // record's own detail stays as it was constructed.
    EXPECT_EQ(refusing.m_calls, QStringList{QStringLiteral("Detail=d@4")});
    EXPECT_EQ(record.m_detail, CSampleNoteRecord());
    EXPECT_EQ(CKNodeLineScope::Current(), 7);
}

TEST_F(XMLLoaderReading, WithoutAHandlerAFailedNodeFailsTheObject)
{
    CSampleRecord record;
    CProcEvent event;
    EXPECT_FALSE(m_libraries.Read(Document(QStringLiteral(" <Enabled Type=\"Bool\">true</Enabled>\n")), "SampleRecord",
                                  &record, event));
    // The failing Bool of the handler test, with nobody to ask: the event carries the same code as
    // for a refused list entry.
    EXPECT_EQ(event.GetCode(), 20304);
}

TEST_F(XMLLoaderReading, AHandlerAlsoDecidesNodesThatSerializeRefused)
{
    CRecordingErrorHandler handler;
    handler.m_bAnswer = true;
    CSampleRecord record;
    record.m_pErrorHandler = &handler;
    // Name and Count hold good values, so their failures come from the record's own refusal and
    // not from conversion. The handler is asked about them just as about a bad value.
    record.m_bRefuseEveryNode = true;
    EXPECT_TRUE(
        m_libraries.Read(Document(QStringLiteral(" <Name Type=\"String\">n</Name>\n <Count Type=\"UInt\">3</Count>\n")),
                         "SampleRecord", &record));
    // Each with the line it stands on.
    EXPECT_EQ(handler.m_calls, (QStringList{QStringLiteral("Name=n@3"), QStringLiteral("Count=3@4")}));
    // The record still refuses its nodes; turning the answer is what turns the result.
    handler.m_bAnswer = false;
    EXPECT_FALSE(
        m_libraries.Read(Document(QStringLiteral(" <Name Type=\"String\">n</Name>\n")), "SampleRecord", &record));
}

TEST_F(XMLLoaderReading, ReadingHooksFrameTheChildren)
{
    CTraceCapture traces;
    {
        CRecordingEventHandler hooks;
        // A begin hook that answers false stops the read before the children, and the end hook is
        // then not called either.
        hooks.m_bBeginAnswer = false;
        CSampleRecord record;
        record.m_pEventHandler = &hooks;
        EXPECT_FALSE(
            m_libraries.Read(Document(QStringLiteral(" <Name Type=\"String\">n</Name>\n")), "SampleRecord", &record));
        EXPECT_TRUE(record.m_name.isEmpty()); // no child was visited
        EXPECT_EQ(hooks.m_nBegin, 1);
        EXPECT_EQ(hooks.m_nEnd, 0);
    }
    {
        CRecordingEventHandler hooks;
        // When the end hook answers false, the children are already in the record: a failed read
        // does not mean an untouched object.
        hooks.m_bEndAnswer = false;
        CSampleRecord record;
        record.m_pEventHandler = &hooks;
        EXPECT_FALSE(
            m_libraries.Read(Document(QStringLiteral(" <Name Type=\"String\">n</Name>\n")), "SampleRecord", &record));
        EXPECT_EQ(record.m_name, QStringLiteral("n"));
        EXPECT_EQ(hooks.m_nEnd, 1);
        EXPECT_TRUE(
            traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Event Handler OnEndReading returned false")));
    }
}

TEST_F(XMLLoaderReading, EntitiesAndCDataArriveResolved)
{
    CSampleRecord record;
    ASSERT_TRUE(m_libraries.Read(
        Document(QStringLiteral(" <Name Type=\"String\">a &amp; b &lt;<![CDATA[<raw> & ]]>&#8364;</Name>\n")),
        "SampleRecord", &record));
    // The entities give "a & b <", the CDATA section adds "<raw> & " letter by letter, and 8364 is
    // U+20AC, whose UTF-8 bytes are E2 82 AC. All pieces must arrive joined as one value.
    EXPECT_EQ(record.m_name, QString::fromUtf8("a & b <<raw> & \xE2\x82\xAC"));
}

TEST_F(XMLLoaderReading, ANestedObjectOfTheWrongTypeFails)
{
    CSampleRecord record;
    EXPECT_FALSE(
        m_libraries.Read(Document(QStringLiteral(" <Detail Type=\"String\">x</Detail>\n")), "SampleRecord", &record));
}

namespace
{
// Makes sample records for the class name "SampleRecord" and keeps what was read.
class CRecordCreator : public IObjectCreator
{
public:
    // A false answer leaves m_pCurrent as it was, null in a fresh creator. A true one replaces it,
    // which would destroy an earlier object that had not been released.
    bool Create(const QString& className) override
    {
        m_classNames << className;
        if (className != QLatin1String("SampleRecord"))
            return false;
        m_pCurrent = std::make_unique<CSampleRecord>();
        return true;
    }
    // Moves the object into m_read instead of destroying it, so the test can look at it after the
    // load. The object keeps its address, and m_pCurrent is null until the next Create.
    void Release() override { m_read.push_back(std::move(m_pCurrent)); }
    // Lends the pointer while the creator keeps ownership; null before a successful Create and
    // after Release.
    ISerializedClass* GetObject() override { return m_pCurrent.get(); }

    QStringList m_classNames;
    std::unique_ptr<CSampleRecord> m_pCurrent;
    std::vector<std::unique_ptr<CSampleRecord>> m_read;
};
}

TEST_F(XMLLoaderReading, ACreatorMakesTheObjectOfTheDocumentByItsClassName)
{
    CRecordCreator creator;
    QString text = Document(kChildren);
    QTextStream stream(&text);
    // Neither a root name nor an object is passed in: the class name comes from the document's
    // root, and the creator supplies the record to fill.
    ASSERT_TRUE(m_libraries.Loader().LoadWithFactory(&stream, &creator));
    EXPECT_EQ(creator.m_classNames, QStringList{QStringLiteral("SampleRecord")});
    // One entry means that Release was called once for the one object made.
    ASSERT_EQ(creator.m_read.size(), 1u);
    EXPECT_EQ(creator.m_read[0]->m_children.size(), 2u);

    CRecordCreator refusing;
    QString other = QStringLiteral("<?xml version=\"1.0\"?>\n<Other Type=\"Object\" Class =\"Other\"/>\n");
    QTextStream otherStream(&other);
    // Create answers false and makes nothing, so there is no object to read into and the load
    // fails after a single question.
    EXPECT_FALSE(m_libraries.Loader().LoadWithFactory(&otherStream, &refusing));
    EXPECT_EQ(refusing.m_classNames, QStringList{QStringLiteral("Other")});
}
}
