/*
 * Checks the list of output rack formats, first as a file and then as a rule for assay parameter
 * sets. The file tests assemble XML from Format and CyclerFormats, store it under the list's own
 * file name and read it through the fixture. The last test needs no file: it builds a list with
 * one format in memory and runs a table of cycler file formats and output categories against it,
 * comparing the single finding expected from each failing row.
 */
#include "DocumentFiles.h"
#include "editor/model/aps/CAssayParameterSet.h"
#include "editor/model/aps/COutputRackFormat.h"
#include "editor/model/common/DefinitionCodes.h"

#include <gtest/gtest.h>

#include <optional>

namespace OutputRackFormatTests
{
// The second argument is inserted as raw XML after the name, so a caller can pass a cycler list,
// nothing at all, or an extra element that is meant to be wrong. Names are not escaped and must
// not contain markup characters.
QByteArray Format(const char* name, const QByteArray& cyclerFormats)
{
    return QByteArray(" <OutputRackFormat Type=\"Object\" Class =\"OutputRackFormat\">\n"
                      "  <OutputRackFormatVersion Type=\"Int\">1</OutputRackFormatVersion>\n"
                      "  <OutPutRackFormatName Type=\"String\">")
           + name + "</OutPutRackFormatName>\n" + cyclerFormats + " </OutputRackFormat>\n";
}

// Returns the complete list element even for no names; a format without any list is made by
// passing an empty array to Format instead.
QByteArray CyclerFormats(std::initializer_list<const char*> names)
{
    QByteArray list = "  <CyclerFileFormatList Type=\"Object\" Class =\"StringList\">\n";
    for (const char* name : names)
        list += QByteArray("   <CyclerFileFormat Type=\"String\">") + name + "</CyclerFileFormat>\n";
    return list + "  </CyclerFileFormatList>\n";
}

// Both helpers use the file name defined by the list class. Writing truncates the file, so a test
// can call WriteList again and the next ReadList sees only the new content.
class OutputRackFormatFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    void WriteList(const QByteArray& formats)
    {
        m_files.WriteDocument(QString::fromLatin1(COutPutRackFormatList::FILE_NAME), "OutputRackFormatList", formats);
    }
    bool ReadList(COutPutRackFormatList& list)
    {
        return m_files.Read(QString::fromLatin1(COutPutRackFormatList::FILE_NAME), "OutputRackFormatList", &list);
    }

    CDocumentFiles m_files;
};

TEST_F(OutputRackFormatFile, FormatsLoadInFileOrderAndTheFirstOfANameIsFound)
{
    // The name 96 PCR occurs twice with different cyclers, so the cyclers of the format found tell
    // which one it was: A and B belong to the first, C to the last.
    WriteList(Format("96 PCR", CyclerFormats({"Cycler A", "Cycler B"})) + Format("384 PCR", QByteArray())
              + Format("96 PCR", CyclerFormats({"Cycler C"})));
    COutPutRackFormatList list;
    ASSERT_TRUE(ReadList(list));
    ASSERT_EQ(list.GetFormats().size(), 3);
    EXPECT_EQ(list.GetFormats()[1].GetOutputRackFormatName(), QStringLiteral("384 PCR"));
    // The middle format has no cycler list element, which reads as an empty list and is no error.
    EXPECT_TRUE(list.GetFormats()[1].GetCyclerFileFormatList().IsEmpty());
    const COutputRackFormat* found = list.FindOutputRackFormat(QStringLiteral("96 PCR"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetCyclerFileFormatList().GetStrings(),
              (QStringList{QStringLiteral("Cycler A"), QStringLiteral("Cycler B")}));
    // The search is case-sensitive: 96 pcr does not find 96 PCR and gives null.
    EXPECT_EQ(list.FindOutputRackFormat(QStringLiteral("96 pcr")), nullptr);

    // Written back the same way, the list passes the linter.
    ASSERT_TRUE(m_files.Write(QStringLiteral("copy.xml"), "OutputRackFormatList", &list));
    EXPECT_EQ(m_files.Lint(QStringLiteral("copy.xml")), QString());
    COutPutRackFormatList reread;
    ASSERT_TRUE(m_files.Read(QStringLiteral("copy.xml"), "OutputRackFormatList", &reread));
    EXPECT_EQ(reread.GetFormats().size(), 3);
}

TEST_F(OutputRackFormatFile, AFormatThatCannotBeReadFailsTheListAndABadValueInsideIsDropped)
{
    // Format already writes version 1, so this adds a second version element whose text is no
    // number. The bad value costs neither the format nor the list.
    WriteList(Format("96 PCR", "  <OutputRackFormatVersion Type=\"Int\">one</OutputRackFormatVersion>\n"));
    COutPutRackFormatList dropped;
    ASSERT_TRUE(ReadList(dropped));
    EXPECT_EQ(dropped.GetFormats().size(), 1);

    // Here the element has the right name but is an Int and not an object. The whole list is
    // refused, although the format before it is readable.
    WriteList(Format("96 PCR", QByteArray()) + " <OutputRackFormat Type=\"Int\">3</OutputRackFormat>\n");
    COutPutRackFormatList refused;
    EXPECT_FALSE(ReadList(refused));
}

// The list knows the category 96 PCR with Cycler A only. A check passes without a finding if no
// category is given, if the cycler is empty, or if the category offers exactly this cycler.
TEST(CyclerFileFormatCheck, FindingsAsATable)
{
    COutPutRackFormatList list;
    COutputRackFormat format;
    format.SetOutputRackFormatName(QStringLiteral("96 PCR"));
    format.SetCyclerFileFormats({QStringLiteral("Cycler A")});
    list.Append(format);

    struct SCase
    {
        const char* cycler;
        // No value and a null text are different cases: without a value even an unlisted cycler
        // passes, while a null text is a category that the list does not contain, so Cycler A is
        // reported as invalid.
        std::optional<QString> category;
        bool passes;
        const char* finding;
    };
    const QList<SCase> cases = {
        {"Cycler A", std::nullopt, true, ""},
        {"Whatever", std::nullopt, true, ""},
        {"", QStringLiteral("96 PCR"), true, ""},
        {"Cycler A", QStringLiteral("96 PCR"), true, ""},
        {"Select", QStringLiteral("96 PCR"), false, "Select a Cycler File Format"},
        {"cycler a", QStringLiteral("96 PCR"), false,
         "Output Category of Cycler File format: cycler a differs from the Output Category: 96 PCR selected"},
        {"Cycler A", QStringLiteral("384 PCR"), false, "Invalid CyclerFileFormat: Cycler A"},
        {"Cycler A", QString(), false, "Invalid CyclerFileFormat: Cycler A"},
    };
    for (const SCase& c : cases) {
        CAssayParameterSet set;
        set.SetCyclerFileFormat(QString::fromLatin1(c.cycler));
        QList<CProcEvent> events;
        EXPECT_EQ(list.CheckCyclerFileFormat(set, c.category, events), c.passes) << c.cycler;
        if (c.passes) {
            EXPECT_TRUE(events.isEmpty()) << c.cycler;
            continue;
        }
        // Stops the whole test, not just this row, because the lines below access the first event
        // and need it to exist.
        ASSERT_EQ(events.size(), 1) << c.cycler;
        EXPECT_EQ(events[0].GetCode(), DefinitionCodes::PARAMETER_SET_INVALID);
        EXPECT_EQ(events[0].GetType(), 0);
        EXPECT_EQ(events[0].GetParameter(0).toString(), QString::fromLatin1(c.finding));
        // The second parameter may be missing or empty, but must not carry a text; the finding
        // stands in the first one alone.
        EXPECT_FALSE(events[0].GetParameter(1).isValid() && !events[0].GetParameter(1).toString().isEmpty());
    }
}
}
