/*
 * Checks dye lists in two ways. The plain tests build lists and dyes in memory and look at the
 * validator's findings, at adding and removing, and at dye equality and assignment. The fixture
 * tests send a list through CDocumentFiles, once written and read back, and twice as hand-made XML
 * that is only read. Abi and ListOf supply the test data for both groups. In the file tests the
 * document's text is compared literally, so indentation, element order and the space before the
 * equals sign after Class are part of what is checked.
 */
#include "DocumentFiles.h"
#include "editor/model/common/DefinitionCodes.h"
#include "editor/model/dyes/CABIInfo.h"
#include "editor/model/dyes/CDyeList.h"
#include "editor/model/dyes/CDyeListValidator.h"

#include <gtest/gtest.h>

namespace DyeListTests
{
// Only detector and reporter vary, since the tests depend on these two. The other four fields get
// fixed non-empty texts, so that a written document has a value to show in each of its six
// elements.
CABIInfo Abi(const QString& detector, const QString& reporter)
{
    CABIInfo info;
    info.SetDetector(detector);
    info.SetReporter(reporter);
    info.SetQuencher(QStringLiteral("TAMRA"));
    info.SetSequence(QStringLiteral("ACGT"));
    info.SetDescription(QStringLiteral("probe"));
    info.SetComments(QStringLiteral("none"));
    return info;
}

// Sets all dyes in one call instead of using AddDye, because AddDye refuses a name that is already
// present. This way a list can hold the empty and duplicate names the validator has to find.
CDyeList ListOf(const QStringList& names)
{
    CDyeList list;
    QList<CDye> dyes;
    for (const QString& name : names)
        dyes.append(CDye(name));
    list.SetDyes(dyes);
    return list;
}

// Five names give three findings: the empty second name, the repeated FAM at the third place and
// the repeated VIC at the fifth. The first use of a name is not reported, and the events follow
// the order of the list.
TEST(DyeListValidation, EveryFindingIsReportedInListOrder)
{
    const CDyeList list = ListOf(
        {QStringLiteral("FAM"), QString(), QStringLiteral("FAM"), QStringLiteral("VIC"), QStringLiteral("VIC")});
    CDyeListValidator validator;
    QList<CProcEvent> events;
    EXPECT_FALSE(validator.ValidateDyeList(list, events));
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].GetCode(), DefinitionCodes::DYE_NAME_EMPTY);
    EXPECT_EQ(events[1].GetCode(), DefinitionCodes::DYE_NAME_DUPLICATE);
    EXPECT_EQ(events[1].GetParameter(0).toString(), QStringLiteral("FAM"));
    EXPECT_EQ(events[2].GetParameter(0).toString(), QStringLiteral("VIC"));
    EXPECT_EQ(events[2].GetType(), 0);

    // One event holds the last finding.
    CProcEvent last;
    EXPECT_FALSE(validator.Validate(list, last));
    EXPECT_EQ(last.GetCode(), DefinitionCodes::DYE_NAME_DUPLICATE);
    EXPECT_EQ(last.GetParameter(0).toString(), QStringLiteral("VIC"));

    // Names differing in letter case pass, and both can be added.
    CDyeList cases = ListOf({QStringLiteral("Fam")});
    // The list holds Fam, so FAM still counts as a new name. The second attempt to add FAM fails
    // on the exact match, and removing Fam works once only, because the dye is gone afterwards.
    EXPECT_TRUE(cases.AddDye(CDye(QStringLiteral("FAM"))));
    QList<CProcEvent> none;
    EXPECT_TRUE(validator.ValidateDyeList(cases, none));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(cases.AddDye(CDye(QStringLiteral("FAM"))));
    EXPECT_TRUE(cases.RemoveDye(CDye(QStringLiteral("Fam"))));
    EXPECT_FALSE(cases.RemoveDye(CDye(QStringLiteral("Fam"))));
}

TEST(Dye, EqualityDetailsAndAssignment)
{
    CDye first(QStringLiteral("one"));
    CDye second(QStringLiteral("two"));
    // Without details the two differently named dyes are unequal. Once both have details the
    // reporter decides: D1 and D2 compare equal because both reporters are R.
    EXPECT_FALSE(first == second);
    CABIInfo a = Abi(QStringLiteral("D1"), QStringLiteral("R"));
    CABIInfo b = Abi(QStringLiteral("D2"), QStringLiteral("R"));
    first.SetDyeInfo(&a);
    second.SetDyeInfo(&b);
    EXPECT_EQ(first.GetName(), QStringLiteral("D1")); // ABI details rename the dye
    EXPECT_TRUE(first == second);                     // the same Reporter

    CDye plain(QStringLiteral("plain"));
    CDye target = first;
    // Makes sure the copy really has details, otherwise the null check after the assignment would
    // prove nothing.
    ASSERT_NE(target.GetDyeInfo(), nullptr);
    target = plain; // a source without details clears the old ones
    EXPECT_EQ(target.GetName(), QStringLiteral("plain"));
    EXPECT_EQ(target.GetDyeInfo(), nullptr);
    // Clearing the details of a dye that has none is allowed and leaves it without any.
    target.SetDyeInfo(nullptr);
    EXPECT_EQ(target.GetDyeInfo(), nullptr);
}

class DyeListFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }
    CDocumentFiles m_files;
};

// ROX has a name only, while the second dye gets its name FAM from the details. The read list must
// keep this difference: no details on the first dye, full details on the second.
TEST_F(DyeListFile, TheOptionsDocumentRoundTripsWithDetailsOnlyWhereADyeHasThem)
{
    CDyeList written = ListOf({QStringLiteral("ROX")});
    CDye detailed;
    const CABIInfo info = Abi(QStringLiteral("FAM"), QStringLiteral("FAM-R"));
    detailed.SetDyeInfo(&info);
    ASSERT_TRUE(written.AddDye(detailed));
    ASSERT_TRUE(m_files.Write(QStringLiteral("dyes.xml"), "DyesList", &written));
    const QByteArray content = m_files.Content(QStringLiteral("dyes.xml"));
    EXPECT_EQ(m_files.Lint(QStringLiteral("dyes.xml")), QString());
    EXPECT_TRUE(content.contains("<DyesList Type=\"Object\" Class =\"DyeList\">\n"
                                 " <DyeListVersion Type=\"Int\">0</DyeListVersion>\n"
                                 " <Dye Type=\"Object\" Class =\"Dye\">\n"
                                 "  <DyeName Type=\"String\">ROX</DyeName>\n"
                                 " </Dye>\n"));
    // The trailing space limits the count to opening tags that carry attributes. Two dyes were
    // written, so a count of one shows that ROX got no details element.
    EXPECT_EQ(content.count("<ABIInfo "), 1);
    EXPECT_TRUE(content.contains("   <Detector Type=\"String\">FAM</Detector>\n"
                                 "   <Reporter Type=\"String\">FAM-R</Reporter>\n"
                                 "   <Quencher Type=\"String\">TAMRA</Quencher>\n"
                                 "   <Sequence Type=\"String\">ACGT</Sequence>\n"
                                 "   <Description Type=\"String\">probe</Description>\n"
                                 "   <Comments Type=\"String\">none</Comments>\n"));

    CDyeList read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("dyes.xml"), "DyesList", &read));
    ASSERT_EQ(read.GetDyes().size(), 2);
    EXPECT_EQ(read.GetDyes()[0].GetDyeInfo(), nullptr);
    // The cast does not check the type, but it keeps a null pointer null, so the assertion below
    // still catches missing details.
    const auto* readInfo = static_cast<const CABIInfo*>(read.GetDyes()[1].GetDyeInfo());
    ASSERT_NE(readInfo, nullptr);
    EXPECT_EQ(readInfo->GetComments(), QStringLiteral("none"));
    EXPECT_EQ(read.GetDyes()[1].GetName(), QStringLiteral("FAM"));
}

TEST_F(DyeListFile, SameNamedDyesAreAllReadAndAnUnreadableDyeFailsTheList)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<DyesList Type=\"Object\" Class =\"DyeList\">\n"
                            " <DyeListVersion Type=\"Int\">5</DyeListVersion>\n";
    // The Unknown element holds a text that is no number. The list must load all the same, so an
    // element the dye does not know has to be skipped without failing it.
    const QByteArray dye = " <Dye Type=\"Object\" Class =\"Dye\">\n  <DyeName Type=\"String\">FAM</DyeName>\n"
                           "  <Unknown Type=\"Int\">x</Unknown>\n </Dye>\n";
    m_files.SetContent(QStringLiteral("twice.xml"), head + dye + dye + "</DyesList>\n");
    CDyeList read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("twice.xml"), "DyesList", &read));
    // Reading does not apply the duplicate check of AddDye: both FAM dyes arrive, and finding them
    // is left to the validator.
    EXPECT_EQ(read.GetDyes().size(), 2);
    EXPECT_EQ(read.GetVersion(), 5);

    // A Dye element of another class cannot be read: the list fails.
    m_files.SetContent(QStringLiteral("other.xml"),
                       head
                           + " <Dye Type=\"Object\" Class =\"Colour\">\n  <DyeName Type=\"String\">X</DyeName>\n"
                             " </Dye>\n</DyesList>\n");
    CDyeList refused;
    CProcEvent event;
    EXPECT_FALSE(m_files.Read(QStringLiteral("other.xml"), "DyesList", &refused, event));
    EXPECT_NE(event.GetCode(), 0);
}
}
