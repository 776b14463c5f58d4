/*
 * Tests how CGenericFileManager turns a folder of signed XML definitions into a list of named
 * objects, and how file notifications reach it. Most tests write files into a definition folder,
 * let a small test manager read them, then compare the loaded names with the events that came
 * back. The manager's reader has to be created before a file can be read, which the shared setup
 * does for its own manager and tests with a second manager do themselves. Findings come back as
 * nested events, the outer one naming the file and an inner one the cause. Trace captures check
 * separately what is logged, because a finding may be answered more often than it is traced.
 */
#include "tests/support/DefinitionFolder.h"
#include "tests/support/FifoExchange.h"
#include "tests/support/HostileNames.h"
#include "tests/support/NotPlainEntries.h"
#include "tests/support/TraceCapture.h"

#include "core/CoreCodes.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/managers/files/CGenericFileManager.h"
#include "services/registry/CComponentService.h"
#include "services/resourcesmonitor/IResourcesMonitor.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GenericFileManagerTests
{
using AcsEditor::CGenericFileManager;
using namespace DefinitionFileCodes;

// The smallest signed definition: element "TestDefinition" with a name and a value. A negative
// value makes the manager's check refuse it (-1 as an error, -2 as a warning).
class CTestDefinition : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "TestDefinition"; }
    // The calls return false on success: a true from the first ends the function through the short
    // circuit and leaves the value unread. The order here matches the order in which
    // DefinitionText writes the two items.
    bool Serialize(ISerializer* serializer) override
    {
        return serializer->SerializeString("Name", &m_name) || serializer->SerializeInt("Value", &m_value);
    }
    // Signed means that a document without a valid signature is refused, so test files have to be
    // written with WriteSigned unless the refusal itself is tested.
    bool IsSigned() const override { return true; }

    QString m_name;
    // Zero passes the manager's check, so a definition written without a value is a valid one.
    int m_value = 0;
};

constexpr int kCheckFailed = 320019; // the code the test check sets

// Opens the manager's hooks to the tests: the overrides answer from public fields, so a test can
// change filters, duplicate handling or the keeping of invalid objects between two calls on the
// same manager.
class CTestManager : public CGenericFileManager<CTestDefinition>
{
public:
    explicit CTestManager(QString directory) : m_directory(std::move(directory)) {}

    QString GetDirectory() const override { return m_directory; }
    QString GetTypeName() const override { return QStringLiteral("test definition"); }
    QString GetObjectName(const CTestDefinition& object) const override { return object.m_name; }
    // Values from 0 up pass and leave the event untouched. -1 sets an error, and other negative
    // values, such as -2, set a warning; both return false, so the tests can tell the severity of
    // a refusal from the refusal itself.
    bool ValidateObject(CTestDefinition& object, IProcEvent& event) override
    {
        if (object.m_value >= 0)
            return true;
        event.Set(kCheckFailed, object.m_value == -1 ? ERROR : WARNING, object.m_name);
        return false;
    }
    int GetFileType() const override { return FT_NORMALIZATIONDEFINITION_AS; }
    bool KeepsInvalidObjects() const override { return m_keepInvalid; }
    bool RejectsDuplicates() const override { return m_rejectDuplicates; }
    QStringList GetFileFilters() const override { return m_filters; }
    // Changes the time budget from within a running reload. The first object goes in under the
    // normal budget and the files after it meet the new one, which makes the timeout repeatable
    // without waiting.
    void OnObjectAdded(const CTestDefinition&) override
    {
        if (m_budgetAfterFirst)
            m_reloadBudget = *m_budgetAfterFirst;
    }
    // Trace captures filter by this exact text, so it has to stay equal to the category the tests
    // give to CTraceCapture.
    const char* GetTracerCategory() const override { return "Test.GenericFileManager"; }

    // Reads the manager's list directly, so the result shows load order and includes objects that
    // failed the check but were kept.
    QStringList FileNames() const
    {
        QStringList names;
        for (const auto& entry : m_objects)
            names << entry->m_fileName;
        return names;
    }
    // The flags stand in list order, the same order as FileNames, so they can be matched by
    // position.
    QList<bool> ValidFlags() const
    {
        QList<bool> flags;
        for (const auto& entry : m_objects)
            flags << entry->m_valid;
        return flags;
    }

    // Appends behind the manager's back, as an owner may.
    void AppendDirectly(const CTestDefinition& object) { m_objects.push_back(std::make_unique<CEntry>(object)); }
    // The value of the object found under that name; -100 when none is.
    int ValueOf(const QString& name)
    {
        // The value -100 is used by no test definition, so it can't be mistaken for a found
        // object.
        CTestDefinition found;
        CProcEvent event;
        return GetObject(name, found, event) ? found.m_value : -100;
    }

    bool m_keepInvalid = false;
    bool m_rejectDuplicates = true;
    QStringList m_filters{QStringLiteral("*.xml")};
    // Empty leaves the manager's budget alone, which differs from 0: that leaves no time for the
    // files after the first.
    std::optional<int> m_budgetAfterFirst;

private:
    QString m_directory;
};

// Builds the document without a signature; WriteSigned adds it when the file is written. A
// minimumBytes above 0 asks for a larger document, which the memory tests use to reach a given
// file size.
QString DefinitionText(const QString& name, int value = 0, qint64 minimumBytes = 0)
{
    return CDefinitionFolder::Document(QStringLiteral("TestDefinition"),
                                       CDefinitionFolder::Item(QStringLiteral("Name"), name)
                                           + CDefinitionFolder::Item(QStringLiteral("Value"), QString::number(value)),
                                       minimumBytes);
}

// The event nested as the given parameter.
CProcEvent Nested(const IProcEvent& event, int index)
{
    return ProcEventFromVariant(event.GetParameter(index));
}

// Keeps the order of the events, so comparing with a list of codes checks their number and
// sequence in one step.
std::list<int> Codes(const std::list<CProcEvent>& events)
{
    std::list<int> codes;
    for (const CProcEvent& event : events)
        codes.push_back(event.GetCode());
    return codes;
}

class GenericFileManager : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so a missing reader library shows as
    // one clear message instead of a series of unreadable files.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.IsValid());
        std::list<CProcEvent> events;
        ASSERT_TRUE(m_manager.CreateReader(events)) << "the reader library must be in bin/";
    }

    // The ASSERT ends this helper but not the test that called it; a failed write is reported and
    // the test goes on. Writing to a name that exists replaces the content, which the update tests
    // rely on.
    void WriteDefinition(const QString& file, const QString& name, int value = 0)
    {
        ASSERT_TRUE(m_folder.WriteSigned(file, DefinitionText(name, value)));
    }

    // Has to be declared before m_manager, whose initializer takes the path: members are built in
    // order of declaration.
    CDefinitionFolder m_folder;
    CTestManager m_manager{m_folder.Path()};
};

TEST_F(GenericFileManager, ReadsMatchingFilesInNameOrderAndRefusesOtherCases)
{
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Ay"));
    WriteDefinition(QStringLiteral("B.xml"), QStringLiteral("Bee"));
    WriteDefinition(QStringLiteral("c.txt"), QStringLiteral("Cee"));
    WriteDefinition(QStringLiteral("x.XML"), QStringLiteral("Ex"));

    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager.ReloadDirectory(events));

    // The order follows the file names, not the object names, and compares by character code: "B"
    // (66) sorts before "a" (97), so Bee comes before Ay.
    EXPECT_EQ(m_manager.GetNames(), (QStringList{QStringLiteral("Bee"), QStringLiteral("Ay")}));
    EXPECT_EQ(m_manager.FileNames(), (QStringList{QStringLiteral("B.xml"), QStringLiteral("a.xml")}));
    // The folder lists x.XML, the case-sensitive filter refuses it; c.txt is never offered.
    ASSERT_EQ(Codes(events), std::list<int>{FileNameRefused});
    EXPECT_EQ(events.front().GetType(), WARNING);

    CProcEvent event;
    // The same refusal is a warning while a folder is read but an error when a caller asks for
    // this one file. Parameter 2 tells the caller which filters would have been accepted.
    EXPECT_FALSE(m_manager.AddFile(QStringLiteral("x.XML"), event));
    EXPECT_EQ(event.GetCode(), FileNameRefused);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetParameter(0).toString(), QStringLiteral("test definition"));
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("x.XML"));
    EXPECT_EQ(event.GetParameter(2).toString(), QStringLiteral("*.xml"));
}

TEST_F(GenericFileManager, RefusesASecondObjectOfTheSameName)
{
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Same"));
    WriteDefinition(QStringLiteral("b.xml"), QStringLiteral("Same"));

    CProcEvent summary;
    // A reload with warnings still counts as successful. This overload folds the findings into a
    // single event, so a single finding can be recognised only by its number in the text of
    // parameter 1.
    EXPECT_TRUE(m_manager.reload(summary));

    EXPECT_EQ(m_manager.FileNames(), QStringList{QStringLiteral("a.xml")});
    EXPECT_EQ(summary.GetCode(), ReloadFindings);
    EXPECT_EQ(summary.GetType(), WARNING);
    EXPECT_TRUE(summary.GetParameter(1).toString().contains(QStringLiteral("200302")));

    // Adding b.xml alone gives the full chain: the outer event names the object and the file
    // refused, and the inner one in parameter 3 names a.xml, the file that already holds the name.
    CProcEvent event;
    EXPECT_FALSE(m_manager.AddFile(QStringLiteral("b.xml"), event));
    EXPECT_EQ(event.GetCode(), FileRefused);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("Same"));
    EXPECT_EQ(event.GetParameter(2).toString(), QStringLiteral("b.xml"));
    const CProcEvent inner = Nested(event, 3);
    EXPECT_EQ(inner.GetCode(), NameLoadedAlready);
    EXPECT_EQ(inner.GetParameter(1).toString(), QStringLiteral("a.xml"));
}

CTestDefinition Definition(const QString& name, int value)
{
    CTestDefinition definition;
    definition.m_name = name;
    definition.m_value = value;
    return definition;
}

// Lookups by name answer the first object of the name in list order, also as objects of the
// same name come and go and when an owner appends to the list directly.
TEST_F(GenericFileManager, LookupsFindTheFirstObjectOfANameAsTheListChanges)
{
    // Has to be switched off before the objects are added, or the second "A" would be refused and
    // the ASSERT in the loop would end the test.
    m_manager.m_rejectDuplicates = false;
    CProcEvent event;
    const std::vector<std::pair<const char*, int>> added = {{"A", 1}, {"B", 2}, {"A", 3}, {"C", 4}, {"A", 5}};
    for (const auto& [name, value] : added)
        ASSERT_TRUE(m_manager.AddObject(Definition(QLatin1String(name), value), event));
    // This object doesn't pass through AddObject, so a lookup that relied on bookkeeping done
    // there alone would miss it.
    m_manager.AppendDirectly(Definition(QStringLiteral("D"), 6));

    // The list starts as A1 B2 A3 C4 A5 D6, and a removal takes out the first object of the name.
    // Lookups of A therefore give 1, then 3, then 5, and after the third removal -100 for not
    // found.
    const std::vector<std::pair<const char*, int>> steps = {{nullptr, 1}, {"A", 3}, {"A", 5}, {"A", -100}};
    for (const auto& [removed, expected] : steps) {
        if (removed)
            m_manager.remove(QLatin1String(removed), event);
        EXPECT_EQ(m_manager.ValueOf(QStringLiteral("A")), expected) << (removed ? removed : "before");
        EXPECT_EQ(m_manager.HasObject(QStringLiteral("A")), expected != -100);
    }
    EXPECT_EQ(m_manager.ValueOf(QStringLiteral("D")), 6);
    // Only the objects named A are gone; the others keep their relative order.
    EXPECT_EQ(m_manager.GetNames(), (QStringList{"B", "C", "D"}));

    m_manager.m_rejectDuplicates = true;
    // The duplicate check has to see D as well, although it was appended directly to the list.
    EXPECT_FALSE(m_manager.AddObject(Definition(QStringLiteral("D"), 7), event));
    EXPECT_EQ(event.GetCode(), NameLoadedAlready);
    m_manager._AddObject(Definition(QStringLiteral("E"), 8));
    EXPECT_EQ(m_manager.ValueOf(QStringLiteral("E")), 8);

    // Nothing was written to the folder, so a successful reload has to leave an empty list.
    // Objects that came from memory rather than from a file are dropped too.
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_FALSE(m_manager.HasObject(QStringLiteral("B")));
    EXPECT_FALSE(m_manager.HasObject(QStringLiteral("E")));
}

// A link in the folder, to a signed definition elsewhere, is neither read with the folder nor as
// a single file.
TEST_F(GenericFileManager, LeavesLinksOut)
{
    // A separate folder keeps the target of the link out of the listing. If Far turned up, it
    // could only have come through the link.
    CDefinitionFolder elsewhere;
    ASSERT_TRUE(elsewhere.WriteSigned(QStringLiteral("far.xml"), DefinitionText(QStringLiteral("Far"))));
    WriteDefinition(QStringLiteral("near.xml"), QStringLiteral("Near"));
    ASSERT_TRUE(
        QFile::link(elsewhere.FilePath(QStringLiteral("far.xml")), m_folder.FilePath(QStringLiteral("link.xml"))));

    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager.ReloadDirectory(events));
    // Leaving out a link is no finding: the reload succeeds without an event.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Near")});
    CProcEvent event;
    EXPECT_FALSE(m_manager.AddFile(QStringLiteral("link.xml"), event));
    EXPECT_FALSE(m_manager.HasObject(QStringLiteral("Far")));

    // Read by its name, bare or absolute, the link is a file that cannot be opened.
    for (const QString& name : {QStringLiteral("link.xml"), m_folder.FilePath(QStringLiteral("link.xml"))}) {
        CTestDefinition read;
        CProcEvent refused;
        EXPECT_FALSE(m_manager.LoadObject(name, read, refused)) << qPrintable(name);
        EXPECT_EQ(refused.GetCode(), FileUnreadable) << qPrintable(name);
        EXPECT_NE(read.m_name, QStringLiteral("Far"));
    }
    // The counter-check: a plain file in the same folder loads by its bare name, so the refusals
    // above come from the link and not from the way the name is given.
    CTestDefinition near;
    CProcEvent read;
    EXPECT_TRUE(m_manager.LoadObject(QStringLiteral("near.xml"), near, read)) << read.GetCode();
    EXPECT_EQ(near.m_name, QStringLiteral("Near"));
}

// The temporary file of a save (one that runs, or the leftover of one cut off) holds no object,
// whatever the filters take: a signed definition under such a name is neither listed nor added,
// and nothing is reported of it.
TEST_F(GenericFileManager, LeavesTheTemporaryFilesOfSavesOut)
{
    WriteDefinition(QStringLiteral("near.xml"), QStringLiteral("Near"));
    const QString temporary = QStringLiteral(".near.xml.saving-4711-3k2j1h4g5f6d");
    WriteDefinition(temporary, QStringLiteral("Leftover"));
    // The temporary name doesn't end in .xml, so the usual filter would already leave it out.
    // Taking every name makes the test depend on the manager's own recognition of such files.
    m_manager.m_filters = {QStringLiteral("*")};

    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Near")});
    CProcEvent event;
    EXPECT_FALSE(m_manager.AddFile(temporary, event));
    // The file is passed over in silence: false without a code, unlike a name refused by the
    // filters, which sets FileNameRefused.
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_FALSE(m_manager.HasObject(QStringLiteral("Leftover")));
}

// A folder full of junk traces each unreadable file once until it changes, while every read
// still answers its event.
TEST_F(GenericFileManager, TracesAnUnreadableFileOnceUntilItChanges)
{
    // The capture has to be running before the first reload, because the trace of an unreadable
    // file is written at first sight and not repeated.
    CTraceCapture capture({"Test.GenericFileManager"});
    ASSERT_TRUE(capture.IsReady());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_folder.WriteBytes(QStringLiteral("junk%1.xml").arg(i), "junk"));
    // Counts afresh at each call, so the same expression serves before and after the change of a
    // file.
    const auto traced = [&] { return capture.Count(QStringLiteral("WARN"), QString::number(FileUnreadable)); };

    // Three rounds over three files give 9 events, 3 in each round, but only 3 trace lines.
    for (int round = 0; round < 3; ++round) {
        std::list<CProcEvent> events;
        ASSERT_TRUE(m_manager.ReloadDirectory(events));
        EXPECT_EQ(events.size(), 3u);
    }
    EXPECT_EQ(traced(), 3);

    // One of the three files changes, in content and in length (10 bytes instead of 4), so exactly
    // one line is added: 3 + 1 = 4.
    ASSERT_TRUE(m_folder.WriteBytes(QStringLiteral("junk1.xml"), "other junk"));
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_EQ(traced(), 4);
}

// What is no plain file at a name the filters take (a link, a FIFO, a socket, a device) is never
// opened and gives no event: the trace names it once, saying what it is, however often the folder
// is read; a folder there is passed over without a word.
class GenericFileManagerNotPlain : public GenericFileManager,
                                   public ::testing::WithParamInterface<NotPlainEntries::SKind>
{};

TEST_P(GenericFileManagerNotPlain, IsNamedOnceSayingWhatItIs)
{
    const QString what = QLatin1String(GetParam().what);
    CTraceCapture capture({"Test.GenericFileManager"});
    ASSERT_TRUE(capture.IsReady());
    WriteDefinition(QStringLiteral("near.xml"), QStringLiteral("Near"));
    // Some kinds need rights that the process may lack. The test is then skipped rather than
    // failed, since it can say nothing about the manager.
    if (!NotPlainEntries::Make(what, m_folder.FilePath(QStringLiteral("odd.xml"))))
        GTEST_SKIP() << "this process cannot make " << qPrintable(what) << " here";
    // The folder's name matches the *.xml filter on purpose, so it is left out for being a folder
    // and not for its name.
    ASSERT_TRUE(QDir(m_folder.Path()).mkdir(QStringLiteral("sub.xml")));

    // The good file is checked in each round as well: an odd entry must not keep its neighbours
    // from loading, and twenty rounds show that the trace line isn't repeated.
    for (int round = 0; round < 20; ++round) {
        std::list<CProcEvent> events;
        ASSERT_TRUE(m_manager.ReloadDirectory(events));
        EXPECT_TRUE(events.empty()) << round;
        EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Near")});
    }

    EXPECT_EQ(
        capture.Count(QStringLiteral("WARN"),
                      QStringLiteral("Left out test definition file odd.xml: it is %1, which is not read").arg(what)),
        1)
        << qPrintable(capture.Lines().join(QLatin1Char('\n')));
    EXPECT_EQ(capture.Count(QStringLiteral("WARN"), QStringLiteral("sub.xml")), 0);
}

// The generated names become part of the test names, so each has to be unique and made of letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Kinds, GenericFileManagerNotPlain, ::testing::ValuesIn(NotPlainEntries::kKinds),
                         [](const ::testing::TestParamInfo<NotPlainEntries::SKind>& info) {
                             return std::string(info.param.name);
                         });

// Another account exchanges a definition file with its FIFO again and again while the folder is
// read 1,000 times: every reading returns, the FIFO is named once, and no reading reports the file
// as unreadable (it is read whenever it is the file).
TEST_F(GenericFileManager, AFifoExchangedForAFileDuring1000ReadingsIsNamedOnce)
{
    WriteDefinition(QStringLiteral("near.xml"), QStringLiteral("Near"));
    WriteDefinition(QStringLiteral("other.xml"), QStringLiteral("Other"));
    CTraceCapture capture({"Test.GenericFileManager"});
    ASSERT_TRUE(capture.IsReady());
    CFifoExchange other(m_folder.Path(), QStringLiteral("other.xml"));
    if (!other.Unavailable().isEmpty())
        GTEST_SKIP() << qPrintable(other.Unavailable());

    // Counts the readings that went without Other, the sign that the exchange was caught while the
    // FIFO stood at the name.
    int withoutOther = 0;
    for (int round = 0; round < 1000; ++round) {
        std::list<CProcEvent> events;
        ASSERT_TRUE(m_manager.ReloadDirectory(events));
        EXPECT_TRUE(events.empty()) << round;
        if (!m_manager.HasObject(QStringLiteral("Other")))
            ++withoutOther;
    }
    // The exchange ends before the results are judged, so nothing changes in the folder while the
    // trace is counted.
    other.Stop();

    // Without one such reading the run would not have tested the exchange, so the test fails here
    // instead of going on to count trace lines.
    ASSERT_GT(withoutOther, 0) << "the FIFO was never met";
    EXPECT_EQ(capture.Count(QStringLiteral("WARN"),
                            QStringLiteral("Left out test definition file other.xml: it is a FIFO, which is not read")),
              1)
        << qPrintable(capture.Lines().join(QLatin1Char('\n')));
    EXPECT_EQ(capture.Count(QStringLiteral("WARN"), QString::number(FileUnreadable)), 0);
}

// A file whose name is no UTF-8 is in no listing and no reader opens it: it is traced and
// answered once, under its printable name, like a file that cannot be read; a name the filters
// do not take is left alone.
TEST_F(GenericFileManager, ReportsAFileWhoseNameIsNoUtf8Once)
{
    CTraceCapture capture({"Test.GenericFileManager"});
    ASSERT_TRUE(capture.IsReady());
    const CUndecodableFile undecodable(m_folder.Path(), "junk");
    // In UTF-8 the byte E9 opens a sequence of three bytes, and the dot after it can't continue
    // one, so this name is undecodable as well. Its ending .txt puts it outside the filters, so it
    // must leave no trace.
    const CUndecodableFile otherKind(m_folder.Path(), "junk", "n\xe9.txt");
    ASSERT_TRUE(undecodable.IsWritten() && otherKind.IsWritten());
    WriteDefinition(QStringLiteral("good.xml"), QStringLiteral("Good"));

    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Good")});
    // The file is answered like an unreadable one, as a warning with the cause nested in parameter
    // 2.
    ASSERT_EQ(Codes(events), std::list<int>{FileUnreadable});
    EXPECT_EQ(events.front().GetType(), WARNING);
    EXPECT_EQ(events.front().GetParameter(1).toString(), kUndecodablePrintable);
    EXPECT_EQ(Nested(events.front(), 2).GetCode(), XmlBindingCode::CannotOpenFile);
    // Later reloads stay without an event. This differs from an unreadable file with a decodable
    // name, which gives its event at each reload and is held back only in the trace.
    for (int round = 0; round < 2; ++round) {
        events.clear();
        ASSERT_TRUE(m_manager.ReloadDirectory(events));
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(capture.Count(QStringLiteral("WARN"), QStringLiteral("Cannot read file ") + kUndecodablePrintable
                                                        + QStringLiteral(": its name is no UTF-8 text")),
              1);
    // The printable form spells the byte as a backslash, x and two hex digits, hence the doubled
    // backslash in the searched text.
    EXPECT_EQ(capture.Count(QStringLiteral("WARN"), QStringLiteral("n\\xe9.txt")), 0);
}

struct SBadFile
{
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything. The content is
    // made when the test runs, not when the table is set up.
    QByteArray (*content)();
};

class GenericFileManagerBadFiles : public GenericFileManager, public ::testing::WithParamInterface<SBadFile>
{};

// The name bad.xml sorts before good.xml, so finding Good also proves that the reload goes on
// after a file it can't read.
TEST_P(GenericFileManagerBadFiles, AreReportedWithTheReadersEventAndNotAdded)
{
    ASSERT_TRUE(m_folder.WriteBytes(QStringLiteral("bad.xml"), GetParam().content()));
    WriteDefinition(QStringLiteral("good.xml"), QStringLiteral("Good"));

    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Good")});
    ASSERT_EQ(Codes(events), std::list<int>{FileUnreadable});

    CProcEvent event;
    EXPECT_FALSE(m_manager.AddFile(QStringLiteral("bad.xml"), event));
    EXPECT_EQ(event.GetCode(), FileUnreadable);
    // The call fails although the event is a warning, so the type of the event doesn't tell
    // whether the file was taken; the return value does.
    EXPECT_EQ(event.GetType(), WARNING);
    EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("bad.xml"));
    // The cause differs from case to case, so the test only asks that the reader gave one.
    EXPECT_NE(Nested(event, 2).GetCode(), 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GenericFileManagerBadFiles,
    ::testing::Values(SBadFile{"not XML", [] { return QByteArray("this is no document"); }},
                      SBadFile{"unsigned", [] { return DefinitionText(QStringLiteral("Bad")).toUtf8(); }},
                      SBadFile{"changed after signing", [] {
                                   QString text = DefinitionText(QStringLiteral("Bad"));
                                   // Sign puts the signature into the text itself. One letter of
                                   // the name is changed afterwards, Bad to Bed, so the document
                                   // stays well formed and only the signature no longer fits.
                                   CXMLChecksumSignature tool;
                                   CProcEvent event;
                                   tool.Sign(event, text);
                                   return text.replace(QStringLiteral("Bad"), QStringLiteral("Bed")).toUtf8();
                               }}));

TEST_F(GenericFileManager, AMissingFolderEndsTheReloadWithAnError)
{
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Ay"));
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager.ReloadDirectory(events));

    // The path is never created. An object is put into the list first so that an empty list after
    // the reload proves it was cleared, not that it had been empty from the start.
    CTestManager missing(m_folder.FilePath(QStringLiteral("gone")));
    ASSERT_TRUE(missing.CreateReader(events));
    missing._AddObject(CTestDefinition());
    CProcEvent event;
    EXPECT_FALSE(missing.reload(event));
    EXPECT_TRUE(missing.GetNames().isEmpty());
    EXPECT_EQ(event.GetCode(), ReloadFindings);
    // A missing folder raises the summary to an error and makes the reload return false, where
    // findings on single files give a warning and true.
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_TRUE(event.GetParameter(1).toString().contains(QStringLiteral("200301")));
}

TEST_F(GenericFileManager, FilesReachedAfterTheTimeBudgetAreSkippedOneEventEach)
{
    for (const char* name : {"a.xml", "b.xml", "c.xml"})
        WriteDefinition(QLatin1String(name), QLatin1String(name).left(1));
    // The budget drops to 0 once a.xml is loaded, so b.xml and c.xml both come too late. The
    // reload still returns true and keeps what it had read.
    m_manager.m_budgetAfterFirst = 0;

    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("a")});
    ASSERT_EQ(Codes(events), (std::list<int>{ReloadTimeSpent, ReloadTimeSpent}));
    EXPECT_EQ(events.front().GetType(), WARNING);
    EXPECT_EQ(events.front().GetParameter(1).toString(), QStringLiteral("b.xml"));
    EXPECT_EQ(events.back().GetParameter(1).toString(), QStringLiteral("c.xml"));
}

// A resources monitor with fixed memory figures.
class CFakeResourcesMonitor : public IResourcesMonitor
{
public:
    bool Init(QList<CProcEvent>&) override { return true; }
    void RequestLimitReset() override {}
    bool TakeLimitReset() override { return false; }
    ResourcesMonitor::ELimitExceeded GetDiskSpaceStatus(IProcEvent&) override { return {}; }
    // Fills in the figures even when it returns false, so the case without an answer shows that
    // the return value decides and not the numbers.
    bool GetMemoryInfo(double& total, double& used, double& free, QList<CProcEvent>&) override
    {
        total = m_total;
        free = m_free;
        used = m_total - m_free;
        return m_answers;
    }

    double m_total = 2000.0;
    double m_free = 1000.0;
    bool m_answers = true;
};

struct SMemoryCase
{
    const char* what;
    // Size of the file to be written, in units of 1024 bytes.
    int fileKB;
    bool monitor;
    bool monitorAnswers;
    // Whether the file is expected to be loaded.
    bool read;
};

class GenericFileManagerMemory : public GenericFileManager, public ::testing::WithParamInterface<SMemoryCase>
{
protected:
    // The component service is a singleton that outlives the test, while the monitor is a local
    // variable of the test body. The pointer has to be cleared before the next test starts.
    void TearDown() override { CComponentService::Instance().SetResourcesMonitor(nullptr); }
};

// Of 2000 KB in total, a quarter, 500 KB, has to stay free. With 1000 KB free, a file of 600 KB
// would leave 400 and is refused; one of 500 KB leaves exactly 500 and is read. The 10 bytes added
// below push the document just past the whole KB and must not tip that second case.
TEST_P(GenericFileManagerMemory, KeepsAQuarterOfTheMemoryFree)
{
    const SMemoryCase& c = GetParam();
    ASSERT_TRUE(m_folder.WriteSigned(QStringLiteral("big.xml"),
                                     DefinitionText(QStringLiteral("Big"), 0, qint64(c.fileKB) * 1024 + 10)));
    CFakeResourcesMonitor monitor;
    monitor.m_answers = c.monitorAnswers;
    CComponentService::Instance().SetResourcesMonitor(c.monitor ? &monitor : nullptr);

    CProcEvent event;
    EXPECT_EQ(m_manager.AddFile(QStringLiteral("big.xml"), event), c.read) << c.what;
    EXPECT_EQ(m_manager.HasObject(QStringLiteral("Big")), c.read) << c.what;
    EXPECT_EQ(event.GetCode(), c.read ? 0 : NotEnoughMemory) << c.what;
    if (!c.read) {
        EXPECT_EQ(event.GetType(), WARNING);
        EXPECT_EQ(event.GetParameter(1).toString(), QStringLiteral("big.xml"));
    }
}

// The last two cases use the size refused in the first one. Without a monitor, or without figures
// from it, there is nothing to compare with and the file is read.
INSTANTIATE_TEST_SUITE_P(Rule, GenericFileManagerMemory,
                         ::testing::Values(SMemoryCase{"600 KB of 1000 KB free", 600, true, true, false},
                                           SMemoryCase{"500 KB of 1000 KB free", 500, true, true, true},
                                           SMemoryCase{"no resources monitor", 600, false, true, true},
                                           SMemoryCase{"monitor without figures", 600, true, false, true}));

TEST_F(GenericFileManager, InvalidObjectsAreRefusedOrKeptMarked)
{
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Broken"), -1);
    WriteDefinition(QStringLiteral("b.xml"), QStringLiteral("Doubtful"), -2);
    WriteDefinition(QStringLiteral("c.xml"), QStringLiteral("Fine"));

    CProcEvent event;
    EXPECT_FALSE(m_manager.AddFile(QStringLiteral("a.xml"), event));
    EXPECT_EQ(event.GetCode(), FileRefused);
    EXPECT_EQ(event.GetType(), ERROR);
    // The cause lies three levels deep: FileRefused holds ObjectInvalid in parameter 3, which
    // holds the code set by ValidateObject in parameter 2.
    const CProcEvent inner = Nested(event, 3);
    EXPECT_EQ(inner.GetCode(), ObjectInvalid);
    EXPECT_EQ(Nested(inner, 2).GetCode(), kCheckFailed);
    // A refusal that is not an error counts as taken.
    CProcEvent warning;
    EXPECT_TRUE(m_manager.AddFile(QStringLiteral("b.xml"), warning));
    // True doesn't mean that the object is in the list: callers have to look at the event, or ask
    // HasObject, to learn that it was left out.
    EXPECT_EQ(warning.GetType(), WARNING);
    EXPECT_FALSE(m_manager.HasObject(QStringLiteral("Doubtful")));

    // From here on, objects that fail the check are loaded but marked. GetNames lists them, while
    // GetValidObjects leaves them out, so a caller has to choose the right one.
    m_manager.m_keepInvalid = true;
    std::list<CProcEvent> events;
    EXPECT_TRUE(m_manager.ReloadDirectory(events));
    EXPECT_EQ(m_manager.GetNames(),
              (QStringList{QStringLiteral("Broken"), QStringLiteral("Doubtful"), QStringLiteral("Fine")}));
    EXPECT_EQ(m_manager.ValidFlags(), (QList<bool>{false, false, true}));
    const std::list<CTestDefinition> valid = m_manager.GetValidObjects();
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid.front().m_name, QStringLiteral("Fine"));
}

TEST_F(GenericFileManager, LookupsCopyAndUpdatesFollowTheFile)
{
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("First"), 1);
    std::list<CProcEvent> events;
    ASSERT_TRUE(m_manager.ReloadDirectory(events));

    CTestDefinition copy;
    CProcEvent event;
    ASSERT_TRUE(m_manager.GetObject(QStringLiteral("First"), copy, event));
    // Changing the copy must not reach the list: the second lookup still finds the 1 from the
    // file.
    copy.m_value = 7;
    CTestDefinition again;
    ASSERT_TRUE(m_manager.GetObject(QStringLiteral("First"), again, event));
    EXPECT_EQ(again.m_value, 1);
    // Names are compared with case, so "first" doesn't find "First".
    EXPECT_FALSE(m_manager.GetObject(QStringLiteral("first"), again, event));
    EXPECT_EQ(event.GetCode(), ObjectNotFound);
    EXPECT_EQ(m_manager.GetFileNameForObject(QStringLiteral("First")), QStringLiteral("a.xml"));
    EXPECT_EQ(m_manager.GetFileNameForObject(QStringLiteral("Other")), QString());

    // The file now holds an object of another name.
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Second"));
    CProcEvent update;
    // The old object has to be found by its file name, since its object name no longer occurs in
    // the file. If it were looked up by the new name, First would stay in the list beside Second.
    EXPECT_TRUE(m_manager.UpdateFile(QStringLiteral("a.xml"), update));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Second")});

    CProcEvent removal;
    // Removing a file that no object came from counts as done: true, no code, and the list is
    // unchanged.
    EXPECT_TRUE(m_manager.RemoveFile(QStringLiteral("never.xml"), removal));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Second")});
    EXPECT_EQ(removal.GetCode(), 0);
}

struct SNamedFile
{
    const char* name;
};

class GenericFileManagerFolderParts : public GenericFileManager, public ::testing::WithParamInterface<SNamedFile>
{};

// A file name from a caller or a notification names a file of the folder: anything else is
// refused before a file is read or an object removed.
TEST_P(GenericFileManagerFolderParts, AreRefusedBeforeAnyFileIsTouched)
{
    const QString name = QString::fromUtf8(GetParam().name);
    // The definitions around the manager's folder are signed and readable, so a name such as
    // ../a.xml would load one if it were followed. The refusal has to come from the name alone.
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Inside"));
    WriteDefinition(QStringLiteral("sub/b.xml"), QStringLiteral("Below"));
    CDefinitionFolder outside;
    ASSERT_TRUE(outside.WriteSigned(QStringLiteral("c.xml"), DefinitionText(QStringLiteral("Outside"))));
    // The manager works on the subfolder, which gives ".." a real parent folder to lead to.
    CTestManager manager(m_folder.FilePath(QStringLiteral("sub")));
    std::list<CProcEvent> events;
    ASSERT_TRUE(manager.CreateReader(events));
    ASSERT_TRUE(manager.ReloadDirectory(events));
    ASSERT_EQ(manager.GetNames(), QStringList{QStringLiteral("Below")});
    // The loaded object remembers the name as the manager took it.
    const QString alias = name;

    // Takes the event by reference on purpose. The order in which arguments are evaluated is
    // unspecified, so a copy could be made before the operation had filled the event; the
    // reference is read inside, after the call.
    const auto check = [&](const char* operation, bool result, const CProcEvent& event) {
        EXPECT_FALSE(result) << operation << " " << GetParam().name;
        EXPECT_EQ(event.GetCode(), FileNameRefused) << operation << " " << GetParam().name;
        EXPECT_EQ(event.GetParameter(1).toString(), alias) << operation;
        EXPECT_EQ(manager.GetNames(), QStringList{QStringLiteral("Below")}) << operation << " " << GetParam().name;
    };
    CProcEvent add;
    check("AddFile", manager.AddFile(name, add), add);
    CProcEvent update;
    check("UpdateFile", manager.UpdateFile(name, update), update);
    CProcEvent upload;
    check("upload", manager.NotifyAfter(FT_NORMALIZATIONDEFINITION_AS, IFileManagerObserver::KindUpload, name, upload),
          upload);
    CProcEvent changed;
    check("update", manager.NotifyAfter(FT_NORMALIZATIONDEFINITION_AS, IFileManagerObserver::KindUpdate, name, changed),
          changed);
    // Removal is announced before the file goes, so it is tested through NotifyBefore, where
    // upload and update come through NotifyAfter.
    CProcEvent removal;
    check("remove",
          manager.NotifyBefore(FT_NORMALIZATIONDEFINITION_AS, IFileManagerObserver::KindRemove, name, removal),
          removal);
}

// The name ./b.xml leads to the loaded file itself and is refused all the same, as is one with a
// backslash: the rule is about the form of the name, not about where it leads.
INSTANTIATE_TEST_SUITE_P(Names, GenericFileManagerFolderParts,
                         ::testing::Values(SNamedFile{"../a.xml"}, SNamedFile{"sub/b.xml"}, SNamedFile{"./b.xml"},
                                           SNamedFile{".."}, SNamedFile{"..\\a.xml"}, SNamedFile{"/tmp/c.xml"}));

struct SNotification
{
    bool before;
    // Upload, download, remove and update are 1, 2, 4 and 8; other numbers have no handler.
    unsigned kind;
    const char* handler; // the handler that answers; null: refused
};

// Records which handler of the default observer answers.
class CRecordingObserver : public CFileManagerObserver
{
public:
    bool OnNotifyAfterUpdate(int, const QString&, IProcEvent&) override { return Record("AfterUpdate"); }
    bool OnNotifyAfterUpload(int, const QString&, IProcEvent&) override { return Record("AfterUpload"); }
    bool OnNotifyBeforeRemove(int, const QString&, IProcEvent&) override { return Record("BeforeRemove"); }
    bool OnNotifyBeforeUpdate(int, const QString&, IProcEvent&) override { return Record("BeforeUpdate"); }
    bool OnNotifyBeforeUpload(int, const QString&, IProcEvent&) override { return Record("BeforeUpload"); }
    bool OnNotifyBeforeDownload(int, const QString&, IProcEvent&) override { return Record("BeforeDownload"); }
    bool OnNotifyAfterRemove(int, const QString&, IProcEvent&) override { return Record("AfterRemove"); }
    bool OnNotifyAfterDownload(int, const QString&, IProcEvent&) override { return Record("AfterDownload"); }

    // Stays empty as long as no handler was called, which is how the test recognises a refused
    // kind.
    QString m_handler;

private:
    // Returns true for each handler, so a false result can only come from the dispatch that found
    // none.
    bool Record(const char* handler)
    {
        m_handler = QLatin1String(handler);
        return true;
    }
};

class FileManagerObserverKinds : public ::testing::TestWithParam<SNotification>
{};

TEST_P(FileManagerObserverKinds, GoToTheHandlerOfTheirKind)
{
    const SNotification& n = GetParam();
    CRecordingObserver observer;
    CProcEvent event;
    const bool result = n.before ? observer.NotifyBefore(17, n.kind, QStringLiteral("a.xml"), event)
                                 : observer.NotifyAfter(17, n.kind, QStringLiteral("a.xml"), event);
    EXPECT_EQ(result, n.handler != nullptr);
    EXPECT_EQ(observer.m_handler, n.handler ? QLatin1String(n.handler) : QString());
}

// Kind 3 is 1 and 2 together and is refused: a notification carries exactly one kind, and combined
// ones are not split among the handlers. The values 0 and 16 show the same for numbers outside the
// four.
INSTANTIATE_TEST_SUITE_P(Table, FileManagerObserverKinds,
                         ::testing::Values(SNotification{true, 1, "BeforeUpload"},
                                           SNotification{true, 2, "BeforeDownload"},
                                           SNotification{true, 4, "BeforeRemove"},
                                           SNotification{true, 8, "BeforeUpdate"}, SNotification{true, 3, nullptr},
                                           SNotification{true, 0, nullptr}, SNotification{false, 1, "AfterUpload"},
                                           SNotification{false, 2, "AfterDownload"},
                                           SNotification{false, 4, "AfterRemove"},
                                           SNotification{false, 8, "AfterUpdate"}, SNotification{false, 16, nullptr}));

TEST_F(GenericFileManager, FollowsTheNotificationsOfItsFileType)
{
    std::list<CProcEvent> events;
    // Loads the still empty folder first, so that a.xml, written afterwards, can enter the list
    // only through a notification.
    ASSERT_TRUE(m_manager.ReloadDirectory(events));
    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Ay"));
    const int ownType = FT_NORMALIZATIONDEFINITION_AS;
    CProcEvent event;

    // Another manager's file type is agreed to and changes nothing.
    EXPECT_TRUE(m_manager.NotifyAfter(FT_ASSAYPARAMETERSET_AS, IFileManagerObserver::KindUpload,
                                      QStringLiteral("a.xml"), event));
    EXPECT_TRUE(m_manager.GetNames().isEmpty());
    // The same call with the manager's own type loads the file, so the type was what held it back
    // before.
    EXPECT_TRUE(m_manager.NotifyAfter(ownType, IFileManagerObserver::KindUpload, QStringLiteral("a.xml"), event));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Ay")});

    WriteDefinition(QStringLiteral("a.xml"), QStringLiteral("Ay2"));
    EXPECT_TRUE(m_manager.NotifyAfter(ownType, IFileManagerObserver::KindUpdate, QStringLiteral("a.xml"), event));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Ay2")});

    // An update without a file name reads the whole folder.
    WriteDefinition(QStringLiteral("b.xml"), QStringLiteral("Bee"));
    EXPECT_TRUE(m_manager.NotifyAfter(ownType, IFileManagerObserver::KindUpdate, QString(), event));
    EXPECT_EQ(m_manager.GetNames(), (QStringList{QStringLiteral("Ay2"), QStringLiteral("Bee")}));

    // The object leaves the list although a.xml is still in the folder: the notification alone
    // decides, and the disk isn't consulted.
    EXPECT_TRUE(m_manager.NotifyBefore(ownType, IFileManagerObserver::KindRemove, QStringLiteral("a.xml"), event));
    EXPECT_EQ(m_manager.GetNames(), QStringList{QStringLiteral("Bee")});
    // An unknown kind is refused by the return value alone; the event carries no code that a
    // caller could show.
    EXPECT_FALSE(m_manager.NotifyBefore(ownType, 3, QStringLiteral("b.xml"), event));
    EXPECT_EQ(event.GetCode(), 0);
}

TEST(GenericFileManagerPaths, AbsolutePathsAndBareNames)
{
    EXPECT_EQ(AcsEditor::GetAbsoluteFilePath(QStringLiteral("/data/sets"), QStringLiteral("a.xml")),
              QStringLiteral("/data/sets/a.xml"));
    // A name that is already absolute wins and the folder is dropped, so callers may pass either
    // form.
    EXPECT_EQ(AcsEditor::GetAbsoluteFilePath(QStringLiteral("/data/sets/"), QStringLiteral("/x/b.xml")),
              QStringLiteral("/x/b.xml"));
    // Two dots inside a longer name are harmless; only the whole names "." and ".." stand for
    // folders. An empty name is no file name either.
    EXPECT_TRUE(AcsEditor::IsBareFileName(QStringLiteral("a..b.xml")));
    EXPECT_FALSE(AcsEditor::IsBareFileName(QString()));
    EXPECT_FALSE(AcsEditor::IsBareFileName(QStringLiteral(".")));
}
} // namespace GenericFileManagerTests
