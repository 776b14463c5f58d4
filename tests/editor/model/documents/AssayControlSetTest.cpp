/*
 * Writes assay control sets to files, reads them back and checks both the bytes and the object.
 * Each test goes through the fixture's CDocumentFiles, which writes an object or wraps
 * hand-written child elements in a root, and then reads the file into a new CAssayControlSet. The
 * tests cover the exact form of a new set, the checksum of a signed one, the loading of version 2
 * and of outdated elements, and the rounding of the elution volume. Signing is a setting of the
 * shared CDocumentFiles and has to be switched on before the write.
 */
#include "DocumentFiles.h"
#include "editor/model/acs/CAssayControlSet.h"

#include <gtest/gtest.h>

namespace AssayControlSetTests
{
class AssayControlSetFile : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with files that
    // are not ready.
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    // Takes the children only and adds the fixed root name, so a test can write elements that the
    // current class would not write itself, such as those of version 2.
    void WriteDocument(const QString& name, const QByteArray& children)
    {
        m_files.WriteDocument(name, "AssayControlSet", children);
    }

    // gtest makes a new fixture object for each test, so each one begins with its own
    // CDocumentFiles.
    CDocumentFiles m_files;
};

// The whole document of a new set named "ACS 1" with an internal control.
const char* const kMinimalSet = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<AssayControlSet Type=\"Object\" Class =\"AssayControlSet\">\n"
                                " <AssayControlSetVersion Type=\"Int\">3</AssayControlSetVersion>\n"
                                " <EluateVolume Type=\"UInt\">0</EluateVolume>\n"
                                " <Category Type=\"String\"></Category>\n"
                                " <AssayControlSetName Type=\"String\">ACS 1</AssayControlSetName>\n"
                                " <ScriptName Type=\"String\"></ScriptName>\n"
                                " <RequiredScriptVersion Type=\"Int\">0</RequiredScriptVersion>\n"
                                " <CanOverWriteEluateVolume Type=\"Bool\">1</CanOverWriteEluateVolume>\n"
                                " <IndependentRunAllowed Type=\"Bool\">1</IndependentRunAllowed>\n"
                                " <InternalControl Type=\"Object\" Class =\"BioInternalControl\">\n"
                                "  <BioInternalControlVersion Type=\"Int\">1</BioInternalControlVersion>\n"
                                "  <Name Type=\"String\"></Name>\n"
                                "  <InternalControlID Type=\"String\"></InternalControlID>\n"
                                " </InternalControl>\n"
                                " <Authentic Type=\"Bool\">0</Authentic>\n"
                                "</AssayControlSet>\n";

// Compares the complete file with kMinimalSet, including the byte order mark, the indentation, the
// blank in "Class =" and the last line break. A change to a default, to the order or to the layout
// fails here.
TEST_F(AssayControlSetFile, ANewSetIsWrittenByteForByteWithItsDefaultsInOrder)
{
    CAssayControlSet set(QStringLiteral("ACS 1"));
    ASSERT_TRUE(m_files.Write(QStringLiteral("acs.xml"), "AssayControlSet", &set));
    EXPECT_EQ(m_files.Content(QStringLiteral("acs.xml")).toStdString(), std::string(kMinimalSet));
    // An empty result means no complaint; comparing it with an empty string prints the complaint
    // when there is one.
    EXPECT_EQ(m_files.Lint(QStringLiteral("acs.xml")), QString());
    // The document has no HistoryItem, yet GetLastHistoryItem() answers with an entry of version 1
    // without an author, so a caller gets a usable entry from a new set.
    EXPECT_EQ(set.GetLastHistoryItem().GetVersion(), 1);
    EXPECT_TRUE(set.GetLastHistoryItem().GetAuthor().isEmpty());
}

// Fills the set, writes it signed and reads it back, then changes the file and expects the load to
// fail.
TEST_F(AssayControlSetFile, ASignedSetIsVerifiedOnLoadAndATamperedCopyIsRefused)
{
    CAssayControlSet written(QStringLiteral("Viral Load"));
    written.SetScriptName(QStringLiteral("Extraction 1000"));
    written.SetRequiredScriptVersion(4);
    written.SetEluateVolume(60.0);
    written.SetCategory(QStringLiteral("Virology"));
    CBioInternalControl control;
    control.SetName(QStringLiteral("IC-A"));
    control.SetInternalControlID(QStringLiteral("17"));
    written.SetInternalControl(control);
    CHistoryItem entry;
    entry.SetAuthor(QStringLiteral("mk"));
    entry.SetComment(QStringLiteral("first"));
    entry.SetModificationDate(QStringLiteral("01.02.2026"));
    written.AddHistoryItem(entry);
    // The same object serves for both entries, the second time with version 2. It is added last,
    // and that is the entry GetLastHistoryItem() has to return after the read.
    entry.SetVersion(2);
    written.AddHistoryItem(entry);

    // Has to come before the write, since the checksum becomes part of the file. The setting stays
    // on for both reads below.
    m_files.UseSignatures(true);
    ASSERT_TRUE(m_files.Write(QStringLiteral("signed.xml"), "AssayControlSet", &written));
    const QByteArray content = m_files.Content(QStringLiteral("signed.xml"));
    EXPECT_TRUE(content.contains("\n<!-- Ondrivo_CHECKSUM "));
    // The checksum stands in an XML comment, so the signed file is still well-formed.
    EXPECT_EQ(m_files.Lint(QStringLiteral("signed.xml")), QString());

    CAssayControlSet read;
    CProcEvent event;
    ASSERT_TRUE(m_files.Read(QStringLiteral("signed.xml"), "AssayControlSet", &read, event));
    EXPECT_EQ(read.GetAssayControlSetName(), QStringLiteral("Viral Load"));
    EXPECT_EQ(read.GetScriptName(), QStringLiteral("Extraction 1000"));
    EXPECT_EQ(read.GetRequiredScriptVersion(), 4);
    EXPECT_EQ(read.GetEluateVolume(), 60.0);
    EXPECT_EQ(read.GetCategory(), QStringLiteral("Virology"));
    EXPECT_TRUE(read.HasInternalControl());
    EXPECT_EQ(read.GetInternalControl(), control);
    ASSERT_EQ(read.GetHistoryItems().size(), 2);
    EXPECT_EQ(read.GetLastHistoryItem().GetVersion(), 2);
    EXPECT_EQ(read.GetHistoryItems().first(), written.GetHistoryItems().first());

    QByteArray tampered = content;
    // One letter changes and the length stays the same. The document remains well-formed with a
    // valid name, so only the checksum can tell it from the original.
    tampered.replace("Viral Load", "Viral Lead");
    m_files.SetContent(QStringLiteral("tampered.xml"), tampered);
    CAssayControlSet refused;
    CProcEvent refusal;
    EXPECT_FALSE(m_files.Read(QStringLiteral("tampered.xml"), "AssayControlSet", &refused, refusal));
    EXPECT_EQ(refusal.GetCode(), 250001);
    // Nothing of the refused document arrives: the name stays empty although the file holds one.
    EXPECT_TRUE(refused.GetAssayControlSetName().isEmpty());
}

// In version 2 the author, date and comment stand directly under the root. Loading gathers them in
// one history entry, and writing puts them out in the form of version 3.
TEST_F(AssayControlSetFile, AVersionTwoSetLoadsItsRootTextsAsOneHistoryEntry)
{
    WriteDocument(QStringLiteral("v2.xml"), " <AssayControlSetVersion Type=\"Int\">2</AssayControlSetVersion>\n"
                                            " <Author Type=\"String\">Anna</Author>\n"
                                            " <ChangeDate Type=\"String\">03.04.2009</ChangeDate>\n"
                                            " <Comment Type=\"String\">imported</Comment>\n"
                                            " <HistoryItem Type=\"Object\" Class =\"HistoryItem\">\n"
                                            "  <Version Type=\"Int\">9</Version>\n"
                                            " </HistoryItem>\n"
                                            " <AssayControlSetName Type=\"String\">Old</AssayControlSetName>\n"
                                            " <EluateVolume Type=\"UInt\">150</EluateVolume>\n");
    CAssayControlSet set;
    ASSERT_TRUE(m_files.Read(QStringLiteral("v2.xml"), "AssayControlSet", &set));
    // The file also holds a HistoryItem of version 9, which is not taken over: the one entry has
    // version 1 and comes from the root texts.
    ASSERT_EQ(set.GetHistoryItems().size(), 1);
    const CHistoryItem entry = set.GetLastHistoryItem();
    EXPECT_EQ(entry.GetVersion(), 1);
    EXPECT_EQ(entry.GetAuthor(), QStringLiteral("Anna"));
    EXPECT_EQ(entry.GetModificationDate(), QStringLiteral("03.04.2009"));
    EXPECT_EQ(entry.GetComment(), QStringLiteral("imported"));
    EXPECT_EQ(set.GetEluateVolume(), 150.0);

    ASSERT_TRUE(m_files.Write(QStringLiteral("v3.xml"), "AssayControlSet", &set));
    const QByteArray rewritten = m_files.Content(QStringLiteral("v3.xml"));
    // The set was loaded from version 2 but is written as version 3.
    EXPECT_TRUE(rewritten.contains("<AssayControlSetVersion Type=\"Int\">3</AssayControlSetVersion>"));
    EXPECT_FALSE(rewritten.contains("<Author Type=\"String\">Anna</Author>\n <ChangeDate"));
    EXPECT_FALSE(rewritten.contains("<ChangeDate"));
    // The blank after the name limits the count to start tags; the closing tag begins with "</"
    // and does not match.
    EXPECT_EQ(rewritten.count("<HistoryItem "), 1);
    // The two leading blanks show that Author now stands one level deeper, inside the HistoryItem.
    EXPECT_TRUE(rewritten.contains("  <Author Type=\"String\">Anna</Author>\n"));
}

// Author, BatchParamList, SampleInputVolume and Version are skipped without failing the load, and
// the name after them is still read.
TEST_F(AssayControlSetFile, OutdatedRootElementsOfAVersionThreeSetAreDropped)
{
    WriteDocument(QStringLiteral("v3.xml"), " <AssayControlSetVersion Type=\"Int\">3</AssayControlSetVersion>\n"
                                            " <Author Type=\"String\">Anna</Author>\n"
                                            " <BatchParamList Type=\"Object\" Class =\"List\">\n </BatchParamList>\n"
                                            " <SampleInputVolume Type=\"UInt\">200</SampleInputVolume>\n"
                                            " <Version Type=\"Int\">2</Version>\n"
                                            " <AssayControlSetName Type=\"String\">Kept</AssayControlSetName>\n");
    CAssayControlSet set;
    ASSERT_TRUE(m_files.Read(QStringLiteral("v3.xml"), "AssayControlSet", &set));
    EXPECT_EQ(set.GetAssayControlSetName(), QStringLiteral("Kept"));
    // In version 3 the Author under the root does not become a history entry, as it does in
    // version 2.
    EXPECT_FALSE(set.HasHistory());

    // Any other node that cannot be read fails the set.
    WriteDocument(QStringLiteral("bad.xml"), " <RequiredScriptVersion Type=\"Int\">four</RequiredScriptVersion>\n");
    CAssayControlSet refused;
    // "four" is no whole number. The element belongs to the current set, so it is not skipped like
    // the outdated ones.
    EXPECT_FALSE(m_files.Read(QStringLiteral("bad.xml"), "AssayControlSet", &refused));
}

TEST_F(AssayControlSetFile, TheElutionVolumeIsWrittenRoundedHalfAwayFromZero)
{
    struct SCase
    {
        double volume;
        const char* written;
    };
    // A negative volume is refused when set and never written as a wrapped number.
    for (const SCase& c : {SCase{199.5, "200"}, SCase{199.49, "199"}, SCase{-0.5, "0"}, SCase{0.4, "0"},
                           SCase{-1.0, "0"}, SCase{4294967295.4, "4294967295"}}) {
        CAssayControlSet set;
        // For -0.5 and -1.0 the setter returns false and the volume keeps its default, which is
        // why 0 is written for them.
        EXPECT_EQ(set.SetEluateVolume(c.volume), c.volume >= 0.0) << c.volume;
        ASSERT_TRUE(m_files.Write(QStringLiteral("round.xml"), "AssayControlSet", &set));
        EXPECT_TRUE(m_files.Content(QStringLiteral("round.xml"))
                        .contains(QByteArray("<EluateVolume Type=\"UInt\">") + c.written + "</EluateVolume>"))
            << c.volume;
    }
}

TEST_F(AssayControlSetFile, LegacyTextsChangeNothingWhenTheSetHoldsSeveralEntries)
{
    CAssayControlSet set;
    // The set has no entry yet, so the first legacy text creates one. The author set next goes
    // into the same entry, and the size stays 1.
    EXPECT_TRUE(set.SetLegacyComment(QStringLiteral("c")));
    EXPECT_TRUE(set.SetLegacyAuthor(QStringLiteral("a")));
    ASSERT_EQ(set.GetHistoryItems().size(), 1);
    set.AddHistoryItem(CHistoryItem());
    // With two entries it is not clear which one the text belongs to: the setter returns false and
    // the first entry keeps its author "a".
    EXPECT_FALSE(set.SetLegacyAuthor(QStringLiteral("b")));
    EXPECT_EQ(set.GetHistoryItems().first().GetAuthor(), QStringLiteral("a"));

    CAssayControlSet copy(set);
    EXPECT_EQ(copy.GetHistoryItems().size(), 2);
    copy.ClearHistory();
    EXPECT_FALSE(copy.HasHistory());
}
}
