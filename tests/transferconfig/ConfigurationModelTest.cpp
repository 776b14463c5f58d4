/*
 * Checks the transfer configuration model through its public calls: defaults, lookups, folder name
 * checks, equality, and reading and writing as XML. The plain tests build their objects in memory,
 * mostly from SmallConfiguration::Make(), and compare them with a second fresh one. The fixture
 * tests go through the persistence libraries instead. One of them feeds in text assembled by
 * Document, Type and Instrument, where the line breaks matter because the expected traces and
 * unread nodes carry line numbers. No test relies on state left by another.
 */
#include "SmallConfiguration.h"
#include "tests/checksum/TestKey.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "core/procevent/CProcEvent.h"
#include "transferconfig/model/FolderNames.h"
#include "transferconfig/model/TransferConfigurationFile.h"

#include <gtest/gtest.h>

namespace ConfigurationModelTests
{
// Must stay the name of the element that Document spells out literally, since the reading tests
// pass both to the same Read call.
constexpr const char* ROOT = TransferConfigurationFile::ROOT_ELEMENT;

QString Document(const QString& body)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<FileTransferAgentConfiguration Type=\"Object\" Class =\"CFileTransferAgentConfiguration\">\n")
           + body + QStringLiteral("</FileTransferAgentConfiguration>\n");
}

// The whole entry, nested directories included, sits on one line and ends with a line break, so
// each call adds exactly one line as long as the directories text has no break of its own. Passing
// another className gives an entry the reader is expected to skip.
QString Type(const QString& name, const QString& directories = QString(),
             const char* className = "CInstrumentTypeConfiguration")
{
    // The three values go into a single arg call, which replaces the markers in one pass. Chained
    // calls could replace a marker that happens to occur in an inserted name or directory text.
    return QStringLiteral(
               "<InstrumentTypeConfiguration Type=\"Object\" Class =\"%1\">"
               "<InstrumentTypeName Type=\"String\">%2</InstrumentTypeName>%3</InstrumentTypeConfiguration>\n")
        .arg(QLatin1String(className), name, directories);
}

// Like Type, one call gives one line. Credential items are inserted as raw XML, and an empty
// string leaves an empty Credential element.
QString Instrument(const QString& name, const QString& credentialItems)
{
    return QStringLiteral(
               "<InstrumentConfiguration Type=\"Object\" Class =\"CInstrumentConfiguration\">"
               "<InstrumentName Type=\"String\">%1</InstrumentName>"
               "<Credential Type=\"Object\" Class =\"CCredential\">%2</Credential></InstrumentConfiguration>\n")
        .arg(name, credentialItems);
}

// The reader without schema: the model's own reading rules.
class ConfigurationModel : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test reads or writes with
    // libraries that are not ready.
    void SetUp() override { ASSERT_TRUE(m_libraries.IsReady()); }

    // Declared ahead of the libraries, so the key is constructed before them and destroyed after
    // them. Keep this order.
    CTestKey m_key;
    CPersistenceLibraries m_libraries{false};
};

TEST(ConfigurationDefaults, FreshObjectsHoldTheDocumentedDefaults)
{
    // The objects are const, so this test also requires that the getters used here can be called
    // on a const configuration.
    const CFileTransferAgentConfiguration root;
    EXPECT_EQ(root.GetReadTimeoutMs(), 30000u);
    EXPECT_EQ(root.GetServiceSleepMs(), 60000u);
    EXPECT_EQ(root.GetMaxTransferSize(), 102400);
    EXPECT_EQ(root.GetNumberOfRetries(), 0);
    EXPECT_TRUE(root.GetInstrumentTypes().empty());
    EXPECT_TRUE(root.GetInstruments().empty());

    const CDirectoryConfiguration directory;
    // Minus one marks a file type that was never set. The reading test relies on the same value
    // for a directory without a Filetype element.
    EXPECT_EQ(directory.GetFileType(), EFileType(-1));
    EXPECT_TRUE(directory.IsFromPcToInstrument());
    EXPECT_FALSE(directory.GetUnzipBundles());
    EXPECT_EQ(directory.GetPattern(), QStringLiteral("*"));
    EXPECT_FALSE(directory.GetKeepFilesOnInstrument());
    EXPECT_FALSE(directory.GetPrintHtmlFiles());
    EXPECT_EQ(directory.GetPrinterOrientation(), ORIENTATION_LANDSCAPE);
    EXPECT_EQ(directory.GetPrintedSubDirectoryName(), QStringLiteral("printed"));

    const CInstrumentConfiguration instrument;
    EXPECT_EQ(instrument.GetPort(), 0);
    EXPECT_EQ(instrument.GetCredential(), CCredential());
}

TEST(ConfigurationLookups, MissingTypesAreNeverAdded)
{
    // Looking up an absent type must give a null pointer and leave the map as it was. A lookup
    // through the map's index operator would insert an empty type, which the size and equality
    // checks below would catch.
    CFileTransferAgentConfiguration configuration = SmallConfiguration::Make();
    const CInstrumentConfiguration stranger(QStringLiteral("X"), QStringLiteral("Unknown"), 1, CCredential());
    EXPECT_EQ(configuration.GetInstrumentTypeConfiguration(stranger), nullptr);
    // as_const picks the const overload; the line before uses the other one, and both must answer
    // alike.
    EXPECT_EQ(std::as_const(configuration).GetInstrumentTypeConfiguration(stranger), nullptr);
    EXPECT_EQ(configuration.GetInstrumentTypes().size(), 2u);
    EXPECT_TRUE(configuration == SmallConfiguration::Make());

    // The pointer leads into the configuration itself. The directory added through it below must
    // therefore show up in the later lookup by type name.
    CInstrumentTypeConfiguration* core = configuration.GetInstrumentTypeConfiguration(
        configuration.GetInstruments()[0]);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetInstrumentTypeName(), QStringLiteral("CoreModule"));

    // Directories by file type: copies in list order; nothing for a missing type.
    core->AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("More"), FT_PLATEFILE, false, false,
                                                            QStringLiteral("*"), false, false, ORIENTATION_PORTRAIT,
                                                            QStringLiteral("p")));
    // RackFiles comes from SmallConfiguration and More was just appended, so this order shows that
    // matches keep their list order.
    const auto racks = configuration.GetDirectoryConfigurations(QStringLiteral("CoreModule"), FT_PLATEFILE);
    ASSERT_EQ(racks.size(), 2u);
    EXPECT_EQ(racks[0].GetDirectoryName(), QStringLiteral("RackFiles"));
    EXPECT_EQ(racks[1].GetDirectoryName(), QStringLiteral("More"));
    EXPECT_TRUE(configuration.GetDirectoryConfigurations(QStringLiteral("Unknown"), FT_PLATEFILE).empty());
    EXPECT_TRUE(configuration.GetDirectoryConfigurations(QStringLiteral("CoreModule"), FT_LOG).empty());
    EXPECT_EQ(configuration.GetInstrumentTypes().size(), 2u);

    // Filled with recognisable values so that a failed lookup which still wrote to its output
    // would be noticed. The successful lookup afterwards must overwrite them.
    CDirectoryConfiguration found(QStringLiteral("untouched"), FT_LOG, true, true, QString(), true, true,
                                  ORIENTATION_PORTRAIT, QString());
    const CDirectoryConfiguration before = found;
    EXPECT_FALSE(configuration.GetDirectoryConfiguration(QStringLiteral("CoreModule"), FT_CONFIG, found));
    EXPECT_EQ(found, before);
    EXPECT_TRUE(configuration.GetDirectoryConfiguration(QStringLiteral("CoreModule"), FT_RESULT_AS, found));
    EXPECT_EQ(found.GetDirectoryName(), QStringLiteral("Results"));

    // Setting a type of an existing name replaces it.
    configuration.SetInstrumentTypeConfiguration(CInstrumentTypeConfiguration(QStringLiteral("CoreModule")));
    EXPECT_EQ(configuration.GetInstrumentTypes().size(), 2u);
    EXPECT_TRUE(
        configuration.GetInstrumentTypes().at(QStringLiteral("CoreModule")).GetDirectoryConfigurations().empty());
}

TEST(ConfigurationFolderNames, NamesThatLeadOutOfTheirFolderAreFound)
{
    // A name is judged by how deep it stands after each step. For "a/../b" the depth runs 1, 0, 1
    // and stays inside; for "a/../../x" it runs 1, 0, -1 and leaves. Two dots count as a step up
    // only when they are the whole part, so "..x" is an ordinary name. Backslashes separate as
    // slashes do, and a leading separator or a drive letter leads outside, even in "c:x".
    const struct
    {
        const char* name;
        bool inside;
    } cases[] = {{"", true},
                 {"import/Results", true},
                 {"a/../b", true},
                 {"./x", true},
                 {"a/..", true},
                 {"..x", true},
                 {"x..", true},
                 {"..", false},
                 {"../x", false},
                 {"../../x", false},
                 {"a/../../x", false},
                 {"/abs", false},
                 {"\\server\\x", false},
                 {"..\\x", false},
                 {"C:/x", false},
                 {"c:x", false}};
    for (const auto& c : cases)
        EXPECT_EQ(FolderNames::StaysInside(QString::fromLatin1(c.name)), c.inside) << c.name;

    // Every instrument reports the names it uses: its own, sent and failed, and its type's.
    CFileTransferAgentConfiguration configuration;
    configuration.SetSentDirectory(QStringLiteral("sent"));
    // This name belongs to the whole configuration, so it is expected once for each of the two
    // instruments.
    configuration.SetFailedDirectory(QStringLiteral("../failed"));
    CInstrumentTypeConfiguration type(QStringLiteral("T"));
    // The directory name is fine, but the printed name "/printed" leads outside and must be
    // reported.
    type.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("in"), FT_LOG, false, false,
                                                           QStringLiteral("*"), false, true, ORIENTATION_PORTRAIT,
                                                           QStringLiteral("/printed")));
    // Here the directory name itself leads outside. The printed name "/unused" does too, yet it is
    // missing from the expected events, because this entry does not use it.
    type.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("../x"), FT_WORKLIST, true, false,
                                                           QStringLiteral("*"), false, false, ORIENTATION_PORTRAIT,
                                                           QStringLiteral("/unused")));
    type.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("out"), FT_RESULT_AS, false, false,
                                                           QStringLiteral("*"), false, false, ORIENTATION_PORTRAIT,
                                                           QStringLiteral("printed")));
    configuration.SetInstrumentTypeConfiguration(type);
    configuration.AddInstrument(CInstrumentConfiguration(QStringLiteral("one"), QStringLiteral("T"), 1, CCredential()));
    // This instrument's own name is bad, and its type "U" has no configuration. The check must
    // cope with that and still report the names that do not come from a type.
    configuration.AddInstrument(CInstrumentConfiguration(QStringLiteral(".."), QStringLiteral("U"), 1, CCredential()));
    std::list<CProcEvent> events;
    EXPECT_FALSE(configuration.CheckFolderNames(events));
    QStringList texts;
    for (const CProcEvent& event : events) {
        EXPECT_EQ(event.GetCode(), TransferConfigEvents::FOLDER_NAME_OUTSIDE);
        EXPECT_EQ(event.GetType(), ERROR);
        // Parameter 0 is the offending name and parameter 1 the instrument using it, joined as
        // "name@instrument" so that one list comparison covers content and order.
        texts << event.GetParameter(0).toString() + QLatin1Char('@') + event.GetParameter(1).toString();
    }
    // For each instrument the own name comes first, then the failed directory, then the
    // directories of its type in list order. The sent directory is absent because "sent" stays
    // inside.
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("../failed@one"), QStringLiteral("/printed@one"), QStringLiteral("../x@one"),
                           QStringLiteral("..@.."), QStringLiteral("../failed@..")}));

    // Only the directories go; the instruments stay for their own check.
    configuration.RemoveDirectoriesOutside();
    // Entry "in" is gone although its own name is harmless: one used name leading outside removes
    // the whole directory entry. From three entries just "out" remains.
    const auto& kept = configuration.GetInstrumentTypes().at(QStringLiteral("T")).GetDirectoryConfigurations();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].GetDirectoryName(), QStringLiteral("out"));
    // The removal leaves the failed directory and the instrument ".." alone, so both are corrected
    // by hand before the check can succeed.
    configuration.SetFailedDirectory(QStringLiteral("failed"));
    configuration.GetInstruments().pop_back();
    // Emptied so that the last expectation sees only what the second check reports.
    events.clear();
    EXPECT_TRUE(configuration.CheckFolderNames(events));
    EXPECT_TRUE(events.empty());
}

TEST(ConfigurationEquality, CopiesAreDeepAndEqualityFollowsTheDocumentedFields)
{
    CFileTransferAgentConfiguration original = SmallConfiguration::Make();
    CFileTransferAgentConfiguration copy;
    // Assigns to an existing object, so this exercises the assignment operator and not the copy
    // constructor.
    copy = original;
    EXPECT_TRUE(copy == original);
    copy.GetInstruments()[0].GetCredential().SetSessionId(QStringLiteral("0123456789abcdef"));
    EXPECT_TRUE(copy == original) << "the session id is not compared";
    // The change is made deep inside the copy, in a directory of a type. If the two shared that
    // data, the original's pattern would change too.
    copy.GetInstrumentTypes()
        .at(QStringLiteral("Zeta"))
        .GetDirectoryConfigurations()[0]
        .SetPattern(QStringLiteral("*.x"));
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(original.GetInstrumentTypes().at(QStringLiteral("Zeta")).GetDirectoryConfigurations()[0].GetPattern(),
              QStringLiteral("*"));

    CFileTransferAgentConfiguration swapped = SmallConfiguration::Make();
    std::swap(swapped.GetInstruments()[0], swapped.GetInstruments()[1]);
    EXPECT_FALSE(swapped == original) << "instrument order counts";

    // The reference makes this a self-assignment, which must leave the content intact. The
    // comparison is with a fresh object, since comparing the original with itself would prove
    // nothing.
    CFileTransferAgentConfiguration& self = original;
    original = self;
    EXPECT_TRUE(original == SmallConfiguration::Make());

    // One row for each field that must count in the comparison. The new value has to differ from
    // what SmallConfiguration::Make() sets, or the row would change nothing and fail.
    struct Change
    {
        const char* name;
        std::function<void(CFileTransferAgentConfiguration&)> apply;
    };
    for (const Change& change : std::vector<Change>{
             {"base", [](auto& c) { c.SetBaseDirectory(QStringLiteral("/x")); }},
             {"retries", [](auto& c) { c.SetNumberOfRetries(4); }},
             {"time-out", [](auto& c) { c.SetReadTimeoutMs(5000); }},
             {"sleep", [](auto& c) { c.SetServiceSleepMs(1); }},
             {"chunk", [](auto& c) { c.SetMaxTransferSize(1); }},
             {"port", [](auto& c) { c.GetInstruments()[1].SetPort(82); }},
             {"password", [](auto& c) { c.GetInstruments()[1].GetCredential().SetPassword(QStringLiteral("p")); }},
             {"user", [](auto& c) { c.GetInstruments()[1].GetCredential().SetUsername(QStringLiteral("u")); }},
             {"orientation",
              [](auto& c) {
                  c.GetInstrumentTypes()
                      .at(QStringLiteral("Zeta"))
                      .GetDirectoryConfigurations()[0]
                      .SetPrinterOrientation(ORIENTATION_PORTRAIT);
              }},
             {"extra type",
              [](auto& c) { c.SetInstrumentTypeConfiguration(CInstrumentTypeConfiguration(QStringLiteral("A"))); }},
         }) {
        // Built anew for each row, so exactly one change separates it from the reference and a
        // failure names the field that is not compared.
        CFileTransferAgentConfiguration changed = SmallConfiguration::Make();
        change.apply(changed);
        EXPECT_FALSE(changed == SmallConfiguration::Make()) << change.name;
    }
}

TEST_F(ConfigurationModel, ReadingRulesOfTypesInstrumentsAndUnknownElements)
{
    // Created before the read so that the traces written during it are captured.
    CTraceCapture traces;
    const QString text = Document(
        QStringLiteral("<Colour Type=\"String\">crimson-7f</Colour>\n") + Type(QStringLiteral("B"))
        + Type(QStringLiteral("A"),
               QStringLiteral("<DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">"
                              "<DirectoryName Type=\"String\">first</DirectoryName>"
                              "<Shade Type=\"Int\">3</Shade></DirectoryConfiguration>"))
        + Type(QStringLiteral("A"),
               QStringLiteral("<DirectoryConfiguration Type=\"Object\" Class =\"CDirectoryConfiguration\">"
                              "<DirectoryName Type=\"String\">second</DirectoryName></DirectoryConfiguration>"))
        + Type(QStringLiteral("C"), QString(), "CSomethingElse")
        + Instrument(QStringLiteral("one"), QStringLiteral("<Hostname Type=\"String\">h1</Hostname>"))
        + Instrument(QStringLiteral("two"), QString()));

    CFileTransferAgentConfiguration read;
    ASSERT_TRUE(m_libraries.Read(text, ROOT, &read));
    // Types: the first of a name stays, another class is not read; the map is in name order.
    ASSERT_EQ(read.GetInstrumentTypes().size(), 2u);
    // B stands before A in the text, so finding A first shows the order of the map and not that of
    // the file.
    EXPECT_EQ(read.GetInstrumentTypes().begin()->first, QStringLiteral("A"));
    // The second A is dropped as a whole and not merged: its directory "second" does not join the
    // list of the first.
    const auto& directories = read.GetInstrumentTypes().at(QStringLiteral("A")).GetDirectoryConfigurations();
    ASSERT_EQ(directories.size(), 1u);
    EXPECT_EQ(directories[0].GetDirectoryName(), QStringLiteral("first"));
    EXPECT_EQ(directories[0].GetFileType(), EFileType(-1)) << "a missing Filetype keeps -1";
    // Instruments in file order.
    ASSERT_EQ(read.GetInstruments().size(), 2u);
    EXPECT_EQ(read.GetInstruments()[0].GetCredential().GetHostname(), QStringLiteral("h1"));
    EXPECT_EQ(read.GetInstruments()[1].GetInstrumentName(), QStringLiteral("two"));
    // Unknown elements, a later type of a name and an entry of another class are traced by name
    // and line, never by value, skipped and kept as not read, nested ones included.
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'Colour', line 3")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Could not load node 'Shade', line 5")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Could not load node 'InstrumentTypeConfiguration', line 6")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Could not load node 'InstrumentTypeConfiguration', line 7")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("crimson-7f")));
    // This value stands inside the skipped second A, so the content of a skipped entry must not
    // reach the traces either.
    EXPECT_FALSE(traces.Mentions(QStringLiteral("second")));
    // Taking the list also empties it, as the check after the comparison confirms. The second read
    // below thus starts with no old entries in it.
    const std::vector<SUnreadNode> unread = read.TakeUnreadNodes();
    EXPECT_EQ(unread, (std::vector<SUnreadNode>{{QStringLiteral("Colour"), 3},
                                                {QStringLiteral("Shade"), 5},
                                                {QStringLiteral("InstrumentTypeConfiguration"), 6},
                                                {QStringLiteral("InstrumentTypeConfiguration"), 7}}));
    EXPECT_TRUE(read.GetUnreadNodes().empty());

    // Reading again into the same object keeps old types and appends instruments.
    ASSERT_TRUE(m_libraries.Read(Document(Type(QStringLiteral("A")) + Instrument(QStringLiteral("three"), QString())),
                                 ROOT, &read));
    // The A read this time has no directories, so a size of 1 shows that the earlier A was kept
    // and not replaced.
    EXPECT_EQ(read.GetInstrumentTypes().at(QStringLiteral("A")).GetDirectoryConfigurations().size(), 1u);
    // Two instruments from the first read plus "three".
    EXPECT_EQ(read.GetInstruments().size(), 3u);
    EXPECT_EQ(read.TakeUnreadNodes(), (std::vector<SUnreadNode>{{QStringLiteral("InstrumentTypeConfiguration"), 3}}));
}

TEST_F(ConfigurationModel, WrittenAndReadBackThroughTheLibrariesIsEqual)
{
    CFileTransferAgentConfiguration written = SmallConfiguration::Make();
    // The password mixes characters that take two bytes in UTF-8 with the euro sign, which takes
    // three and does not exist in Latin-1. A conversion to a narrower encoding on the way out or
    // back would damage it.
    written.GetInstruments()[1].GetCredential().SetPassword(QStringLiteral("Pässwörd-µ€"));
    const QString text = m_libraries.Write(&written, ROOT);
    // Checked before the text is used, so a failed write is not mistaken for a reading error.
    ASSERT_TRUE(m_libraries.LastWriteOk());
    CFileTransferAgentConfiguration read;
    ASSERT_TRUE(m_libraries.Read(text, ROOT, &read));
    // This comparison leaves out the session id, so the test says nothing about whether that
    // survives.
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetInstruments()[1].GetCredential().GetPassword(), QStringLiteral("Pässwörd-µ€"));
}
}
