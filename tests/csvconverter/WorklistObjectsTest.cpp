/*
 * Writes worklists and concentration maps to XML and reads them back through the storage and
 * loader plug-ins of a shared fixture. Both objects are unsigned, so no signature tool is
 * involved. The worklist tests cover the default text, several entries for one sample and the
 * versions accepted. The map tests cover keys that ignore case, the order of the entries in the
 * text and a sample that occurs twice.
 */
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "csvconverter/objects/CConcentrationMap.h"
#include "csvconverter/objects/CWorklist.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace WorklistObjectsTests
{
class WorklistObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_storage.CreateWriter(false));
        ASSERT_TRUE(m_loader.CreateLoader(false));
    }

    // The root name becomes the outermost element. Read has to be given the same name for the text
    // to load.
    QString Write(ISerializedClass& object, const char* root)
    {
        QString text;
        QTextStream stream(&text);
        EXPECT_TRUE(m_storage.GetStorage()->Store(&stream, root, &object, nullptr));
        stream.flush();
        return text;
    }

    // The event is local, so callers learn whether the load worked but not why it failed. The text
    // is a copy for the stream to work on.
    bool Read(QString text, const char* root, ISerializedClass& object)
    {
        QTextStream stream(&text);
        CProcEvent event;
        return m_loader.GetLoader()->Load(&stream, root, &object, event, nullptr);
    }

    CStoragePlugIn m_storage;
    CLoaderPlugIn m_loader;
};

CWorklistEntry Entry(const char* sampleId, const char* apsName)
{
    CWorklistEntry entry;
    entry.m_strSampleId = QLatin1String(sampleId);
    entry.m_strAssayParameterSetName = QLatin1String(apsName);
    return entry;
}

// The list element is written even when it has no entries, and the text holds no checksum comment
// since a new worklist is unsigned.
TEST_F(WorklistObjects, ANewWorklistWritesItsVersionAndAnEmptyList)
{
    CWorklist worklist;
    EXPECT_FALSE(worklist.IsSigned());
    const QString text = Write(worklist, "Worklist");
    EXPECT_EQ(text.toStdString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<Worklist Type=\"Object\" Class =\"Worklist\">\n"
                                  " <SerializeVersion Type=\"UInt\">2</SerializeVersion>\n"
                                  " <WorklistEntries Type=\"Object\" Class =\"WorklistEntries\">\n"
                                  " </WorklistEntries>\n"
                                  "</Worklist>\n");
}

TEST_F(WorklistObjects, EntriesOfOneSampleAreAllKeptAndReadBack)
{
    CWorklist worklist;
    // Two parameter sets for the same sample are two separate entries. A list keyed by the sample
    // id would keep one of them.
    worklist.m_entries.push_back(Entry("S1", "APS 1"));
    worklist.m_entries.push_back(Entry("S1", "APS 2"));
    const QString text = Write(worklist, "Worklist");
    EXPECT_EQ(text.count(QStringLiteral("<WorklistEntry Type=\"Object\" Class =\"WorklistEntry\">")), 2);

    CWorklist read;
    // Starts from an empty list, so that the entries compared below can only come from the text.
    read.m_entries.clear();
    ASSERT_TRUE(Read(text, "Worklist", read));
    EXPECT_EQ(read.m_entries, worklist.m_entries);

    CWorklist version1;
    // The same text with its version number changed: an older version 1 is read and reported as
    // such, while version 3 is refused. QString(text) makes a copy, since replace changes the
    // string it is called on.
    ASSERT_TRUE(
        Read(QString(text).replace(QStringLiteral(">2</SerializeVersion>"), QStringLiteral(">1</SerializeVersion>")),
             "Worklist", version1));
    EXPECT_EQ(version1.GetVersion(), 1u);
    CWorklist version3;
    EXPECT_FALSE(
        Read(QString(text).replace(QStringLiteral(">2</SerializeVersion>"), QStringLiteral(">3</SerializeVersion>")),
             "Worklist", version3));
}

TEST_F(WorklistObjects, ConcentrationsAreKeyedWithoutRegardToCase)
{
    CConcentrationMap map;
    EXPECT_FALSE(map.IsSigned());
    map.SetConcentration(QStringLiteral("S1"), 2.5);
    // Same sample as S1, so this replaces 2.5 by 3.0. The call with the empty id adds nothing,
    // which leaves four entries from six calls: S1, b, A and c.
    map.SetConcentration(QStringLiteral("s1"), 3.0);
    map.SetConcentration(QString(), 9.0);
    map.SetConcentration(QStringLiteral("b"), 1.0);
    map.SetConcentration(QStringLiteral("A"), 0.5);
    map.SetConcentration(QStringLiteral("c"), -1.0);
    EXPECT_EQ(map.GetConcentrations().size(), 4u);
    EXPECT_EQ(map.GetConcentration(QStringLiteral("S1")), 3.0);
    // A missing sample also gives -1.0, the value stored for c. Contains is what tells the two
    // apart, and it ignores case as well.
    EXPECT_EQ(map.GetConcentration(QStringLiteral("missing")), -1.0);
    EXPECT_TRUE(map.Contains(QStringLiteral("C")));

    const QString text = Write(map, "ConcentrationMap");
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<ConcentrationMap Type=\"Object\" Class =\"ConcentrationMapClass\">\n"
                                               " <SerializeVersion Type=\"Int\">1</SerializeVersion>\n")));
    const qsizetype a = text.indexOf(QStringLiteral(">A<"));
    const qsizetype b = text.indexOf(QStringLiteral(">b<"));
    const qsizetype c = text.indexOf(QStringLiteral(">c<"));
    // The entry is still written as S1: the second call changed the value but not the spelling of
    // the key.
    const qsizetype s1 = text.indexOf(QStringLiteral(">S1<"));
    // The entries are sorted without regard to case; by character code S1 would come before b. The
    // check a > 0 also rules out the -1 that indexOf gives for a missing text, and the rising
    // chain extends this to the others.
    EXPECT_TRUE(a > 0 && a < b && b < c && c < s1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<Concentration Type=\"Double\">3</Concentration>")));

    CConcentrationMap read;
    ASSERT_TRUE(Read(text, "ConcentrationMap", read));
    EXPECT_EQ(read.GetConcentrations(), map.GetConcentrations());
    EXPECT_EQ(read.GetLoadedVersion(), 1);
}

TEST_F(WorklistObjects, AConcentrationMapWithOneSampleTwiceFailsAtTheSecond)
{
    // A pattern for one entry, filled three times below. The ids X1 and x1 differ only in case and
    // so name the same sample.
    const QString entry = QStringLiteral(" <ConcentrationMapEntry Type=\"Object\" Class =\"ConcentrationMapEntry\">\n"
                                         "  <SampleId Type=\"String\">%1</SampleId>\n"
                                         "  <Concentration Type=\"Double\">%2</Concentration>\n"
                                         " </ConcentrationMapEntry>\n");
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<ConcentrationMap Type=\"Object\" Class =\"ConcentrationMapClass\">\n%1%2%3"
                                        "</ConcentrationMap>\n")
                             .arg(entry.arg(QStringLiteral("X1"), QStringLiteral("1")),
                                  entry.arg(QStringLiteral("x1"), QStringLiteral("2")),
                                  entry.arg(QStringLiteral("X2"), QStringLiteral("3")));
    CConcentrationMap map;
    EXPECT_FALSE(Read(text, "ConcentrationMap", map));
    // The first entry was stored before the load failed, and the second did not overwrite it: the
    // value is 1.0 and not 2.0. A failed load can therefore leave a partly filled map.
    EXPECT_EQ(map.GetConcentration(QStringLiteral("X1")), 1.0);
}
}
