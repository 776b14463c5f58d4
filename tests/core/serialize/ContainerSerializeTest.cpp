/*
 * Sends string lists, linked lists of strings and vectors of objects through XML text and back,
 * each wrapped in a container adapter. CListHolder::Serialize builds the adapters and hands them
 * to the serializer, so one method serves writing and reading alike. The fixture's m_libraries
 * does both conversions and has to report ready before a test body runs. Two tests write a holder
 * and read the text into a second one; the last starts from hand-made text with a bad entry.
 */
#include "core/serialize/CContainerSerialize.h"
#include "tests/xml/loader/PersistenceLibraries.h"
#include "tests/xml/loader/SampleRecord.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace ContainerSerializeTests
{
// Lists of every supported kind, each persisted through a container.
class CListHolder : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "ListHolder"; }
    // The adapters are locals that hold the addresses of the members, so entries reach the lists
    // through those pointers. The return value is true even when an entry fails: the last test
    // still sees Read fail, so that failure travels through the serializer.
    bool Serialize(ISerializer* serializer) override
    {
        CContainerSerialize<QStringList> tags("TagList", &m_tags, "Tag");
        CContainerSerialize<std::list<QString>> lines("LineList", &m_lines, "String");
        CContainerSerialize<std::vector<CSampleNoteRecord>> details("DetailList", &m_details, "Detail");
        serializer->SerializeObject("Tags", &tags);
        serializer->SerializeObject("Lines", &lines);
        serializer->SerializeObject("Details", &details);
        return true;
    }

    QStringList m_tags;
    std::list<QString> m_lines;
    std::vector<CSampleNoteRecord> m_details;
};

class ContainerSerialize : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_libraries.IsReady()); }

    CPersistenceLibraries m_libraries;
};

TEST_F(ContainerSerialize, ListsOfTextsAndObjectsAreReadBackInOrder)
{
    CListHolder written;
    // The ampersand has to survive XML escaping, and the null string must still produce an entry
    // of its own, which is why three Tag elements are expected below.
    written.m_tags = {QStringLiteral("a"), QStringLiteral("b & c"), QString()};
    written.m_lines = {QStringLiteral("first"), QStringLiteral("second")};
    written.m_details = {CSampleNoteRecord(QStringLiteral("x"), 1), CSampleNoteRecord(QStringLiteral("y"), 2)};
    const QString text = m_libraries.Write(&written, "ListHolder");
    ASSERT_TRUE(m_libraries.LastWriteOk());
    EXPECT_TRUE(text.contains(QStringLiteral("<Tags Type=\"Object\" Class =\"TagList\">")));
    EXPECT_EQ(text.count(QStringLiteral("<Tag Type=\"String\">")), 3);
    EXPECT_EQ(text.count(QStringLiteral("<Detail Type=\"Object\" Class =\"SampleDetail\">")), 2);

    CListHolder read;
    ASSERT_TRUE(m_libraries.Read(text, "ListHolder", &read));
    EXPECT_EQ(read.m_tags, written.m_tags);
    EXPECT_EQ(read.m_lines, written.m_lines);
    EXPECT_EQ(read.m_details, written.m_details);
}

TEST_F(ContainerSerialize, AnEmptyContainerWritesOnlyItsOwnLines)
{
    CListHolder written;
    const QString text = m_libraries.Write(&written, "ListHolder");
    const QString expected = QStringLiteral(" <Tags Type=\"Object\" Class =\"TagList\">\n </Tags>\n");
    EXPECT_TRUE(text.contains(expected)) << qPrintable(text);

    CListHolder read;
    read.m_tags = {QStringLiteral("stale")};
    read.m_tags.clear();
    ASSERT_TRUE(m_libraries.Read(text, "ListHolder", &read));
    EXPECT_TRUE(read.m_tags.isEmpty());
    EXPECT_TRUE(read.m_lines.empty());
    EXPECT_TRUE(read.m_details.empty());
}

TEST_F(ContainerSerialize, AnEntryThatCannotBeReadIsNotAppended)
{
    // The first Detail holds a valid Int, the second the word "two". Read fails as a whole, yet
    // the entry completed before the bad one stays in the list.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ListHolder Type=\"Object\" Class =\"ListHolder\">\n"
        " <Details Type=\"Object\" Class =\"DetailList\">\n"
        "  <Detail Type=\"Object\" Class =\"SampleDetail\">\n   <Level Type=\"Int\">1</Level>\n  </Detail>\n"
        "  <Detail Type=\"Object\" Class =\"SampleDetail\">\n   <Level Type=\"Int\">two</Level>\n  </Detail>\n"
        " </Details>\n</ListHolder>\n");
    CListHolder read;
    EXPECT_FALSE(m_libraries.Read(text, "ListHolder", &read));
    // The size is asserted first because indexing an empty vector would be undefined.
    ASSERT_EQ(read.m_details.size(), 1u);
    EXPECT_EQ(read.m_details[0].m_level, 1);
}
}
