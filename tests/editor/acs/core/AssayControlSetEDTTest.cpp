/*
 * Checks the editable form of one assay control set on sets built in memory, with no manager
 * involved. The tests change a set either through its own setters or straight through its
 * document, then ask it for validity, display codes, messages, changed items and the history entry
 * a save would add. Change detection compares with the copy taken by InitAfterLoad, so a set has
 * to be filled before that call and edited after it. Most tests walk a table of cases; where the
 * rows share the fixture's set, each row overwrites the fields it judges, and where loading or
 * history matters, each row builds a set of its own.
 */
#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/model/common/ITextWidth.h"

#include <QDate>

#include <functional>

#include <gtest/gtest.h>

using AcsEditor::CAssayControlSetEDT;

namespace
{
// Ten pixels per character: widths are easy to reckon (120 px hold 12 characters, 130 px 13).
class CTenPixels : public ITextWidth
{
public:
    // Blanks count like other characters. A text exactly as wide as the limit still fits, so 13
    // characters pass at 130 px and fail at 120 px.
    int Width(const QString& text) const override { return 10 * int(text.size()); }
};

// For length limits, where the count matters and the letter does not; a count of 0 gives an empty
// text.
QString Chars(int count, char c = 'a')
{
    return QString(count, QLatin1Char(c));
}

// The comment differs per version ("v3" for version 3), so an entry written later by
// FinalizeHistory can be told from a loaded one.
CHistoryItem Entry(int version, const QString& author)
{
    CHistoryItem item;
    item.SetVersion(version);
    item.SetAuthor(author);
    item.SetComment(QStringLiteral("v%1").arg(version));
    item.SetModificationDate(QStringLiteral("01.02.2025"));
    return item;
}

// A set as read from a file: name "Old Kit", versions 1 to 3 by "alice", author "alice".
void LoadOldKit(CAssayControlSetEDT& set)
{
    // Has to be a reference: with a copy, the set itself would stay empty and InitAfterLoad would
    // take over nothing.
    CAssayControlSet& doc = set.GetAssayControlSet();
    doc.SetAssayControlSetName(QStringLiteral("Old Kit"));
    doc.SetCategory(QStringLiteral("Viral"));
    doc.SetScriptName(QStringLiteral("Viral_RNA"));
    // The base for the volume tests: 60.05 still counts as the same volume, 60.2 and 100.0 as
    // changed ones.
    doc.SetEluateVolume(60.0);
    doc.GetInternalControl().SetName(QStringLiteral("IC"));
    doc.GetInternalControl().SetInternalControlID(QStringLiteral("IC-0001"));
    // Added in ascending order; the last entry, version 3, is the one GetVersion reports after
    // loading.
    for (int version = 1; version <= 3; ++version)
        doc.AddHistoryItem(Entry(version, QStringLiteral("alice")));
    // Called once the document is filled, because the loaded copy is taken here and later edits
    // are measured against it. The given file name differs from the default ACS_Old_Kit.xml on
    // purpose, so a test can tell which of the two the set uses.
    set.InitAfterLoad(QStringLiteral("/data/acs/ACS_Old_Kit_V3.xml"));
    // The same author as in the history entries; with "bob" here, IsUnchangedBySameAuthor would
    // give false.
    set.SetAuthor(QStringLiteral("alice"));
}

// gtest builds a new fixture for each test, so nothing passes from one test to another; within a
// test the rows of a table may share m_set.
class AssayControlSetEDT : public ::testing::Test
{
protected:
    // The set is given the address of the measurer, which therefore has to live as long as the set
    // measures texts.
    void SetUp() override { m_set.SetTextWidth(&m_width); }

    // Writing through this reference goes past the set's own setters and their side effects: a
    // script name set here leaves the elution volume and the internal control alone, while the
    // set's SetScriptName clears them.
    CAssayControlSet& Doc() { return m_set.GetAssayControlSet(); }

    void Load() { LoadOldKit(m_set); }

    // Declared before m_set and so destroyed after it, which keeps the address handed over in
    // SetUp valid for the set's whole life.
    CTenPixels m_width;
    CAssayControlSetEDT m_set;
};

TEST_F(AssayControlSetEDT, ANewSetIsEmptyWithTheDefaultFileNameAndTodaysDate)
{
    EXPECT_FALSE(m_set.IsLoaded());
    EXPECT_EQ(m_set.GetVersion(), 0);
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("ACS_.xml"));
    EXPECT_EQ(m_set.GetChangeDate(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(m_set.IsModified());
    EXPECT_FALSE(m_set.IsProtocolSelected());
    // A new set is neither modified nor "unchanged by the same author": the second needs a loaded
    // set to compare with.
    EXPECT_FALSE(m_set.IsUnchangedBySameAuthor());
}

TEST_F(AssayControlSetEDT, DefaultFileNames)
{
    // Each blank becomes one underscore, with no trimming or merging: " A  b " gives "_A__b_"
    // between prefix and ending. A slash is passed on as it is, although IsFileNameValid refuses
    // it, so a default name can still be an invalid one.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("Viral Kit"), QStringLiteral("ACS_Viral_Kit.xml")},
        {QString(), QStringLiteral("ACS_.xml")},
        {QStringLiteral(" A  b "), QStringLiteral("ACS__A__b_.xml")},
        {QStringLiteral("a/b"), QStringLiteral("ACS_a/b.xml")},
    };
    for (const auto& [name, fileName] : cases) {
        Doc().SetAssayControlSetName(name);
        EXPECT_EQ(m_set.GetDefaultFileName(), fileName) << qPrintable(name);
        // Moves the file name away from the default first, or the reset would have nothing to
        // show.
        m_set.SetFileName(QStringLiteral("other.xml"));
        m_set.ResetFileName();
        EXPECT_EQ(m_set.GetFileName(), fileName);
        // An empty file name leads to the default of the set's name, not to a set without a file
        // name.
        m_set.SetFileName(QString());
        EXPECT_EQ(m_set.GetFileName(), fileName);
    }
}

TEST_F(AssayControlSetEDT, SameNameKeepsTheGivenFileNameAnotherNameGetsItsDefault)
{
    // Set beforehand so that the next call meets an unchanged name, the case in which the given
    // file name counts.
    Doc().SetAssayControlSetName(QStringLiteral("Kit"));
    m_set.SetNameAndFileName(QStringLiteral("Kit"), QStringLiteral("mine.xml"));
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("mine.xml"));
    // The name differs now, so "mine.xml" is dropped in favour of the default made from "New Kit".
    m_set.SetNameAndFileName(QStringLiteral("New Kit"), QStringLiteral("mine.xml"));
    EXPECT_EQ(Doc().GetAssayControlSetName(), QStringLiteral("New Kit"));
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("ACS_New_Kit.xml"));
}

TEST_F(AssayControlSetEDT, FileNames)
{
    const QList<std::pair<QString, bool>> cases = {
        {QStringLiteral("ACS_Viral_Kit.xml"), true},
        {QStringLiteral("ACS Viral.xml"), false},
        {QStringLiteral("ACS_Viral.XML"), false},
        {QStringLiteral("ACS_Viral.xml.bak"), false},
        {QStringLiteral(".xml"), false},
        {QStringLiteral("a.xml"), true},
        {Chars(60) + QStringLiteral(".xml"), true},
        {Chars(61) + QStringLiteral(".xml"), false},
        {QStringLiteral("a`b.xml"), true},
        {QStringLiteral("!\"#$%&'()*+.<=>@[]^_`{|}~-.xml"), true},
        {QStringLiteral("a,b.xml"), false},
        {QStringLiteral("a/b.xml"), false},
        {QStringLiteral("a\\b.xml"), false},
        {QStringLiteral("a:b.xml"), false},
        {QStringLiteral("a;b.xml"), false},
        {QStringLiteral("a?b.xml"), false},
        {QStringLiteral(u"\u00fc.xml"), false},
        {QStringLiteral("a\tb.xml"), false},
    };
    for (const auto& [fileName, valid] : cases) {
        // The setter takes a bad name without complaint; validity is a separate question that the
        // caller has to ask.
        m_set.SetFileName(fileName);
        EXPECT_EQ(m_set.IsFileNameValid(), valid) << qPrintable(fileName) << " " << fileName.size();
    }
}

TEST_F(AssayControlSetEDT, Comments)
{
    // Both sides of the limit; an empty comment is allowed.
    const QList<std::pair<int, bool>> cases = {{0, true}, {200, true}, {201, false}};
    for (const auto& [length, valid] : cases) {
        m_set.SetComment(Chars(length));
        EXPECT_EQ(m_set.IsCommentValid(), valid) << length;
    }
}

TEST_F(AssayControlSetEDT, InternalControlIDs)
{
    // The two flags are apart because a carrier barcode is one of several reasons for an invalid
    // ID, and it has a message of its own.
    struct SCase
    {
        QString id;
        bool valid;
        bool carrierBarcode;
    };
    // An ID is empty or has 4 to 44 characters, without slash or backslash. The barcode form has
    // to match the whole ID: "!01%02*03" is refused although its 9 characters are a fine length,
    // while one more character in front or behind makes it an ordinary ID.
    const QList<SCase> cases = {
        {QString(), true, false},
        {Chars(3), false, false},
        {Chars(4), true, false},
        {Chars(44), true, false},
        {Chars(45), false, false},
        {QStringLiteral("!01%02*03"), false, true},
        {QStringLiteral("x!01%02*03"), true, false},
        {QStringLiteral("!01%02*03x"), true, false},
        {QStringLiteral("ab/cd"), false, false},
        {QStringLiteral("ab\\cd"), false, false},
    };
    for (const SCase& c : cases) {
        Doc().GetInternalControl().SetInternalControlID(c.id);
        EXPECT_EQ(m_set.IsICIDValid(), c.valid) << qPrintable(c.id);
        EXPECT_EQ(m_set.IsICIDCarrierBarcode(), c.carrierBarcode) << qPrintable(c.id);
    }
}

TEST_F(AssayControlSetEDT, TheWholeInternalControlCountsOnlyForAProtocolWithAnInternalControlStep)
{
    struct SCase
    {
        bool protocolHasIC;
        QString name;
        QString id;
        bool valid;
    };
    // Without an internal control step neither field is looked at, so even "a/b" with a
    // 3-character ID passes. With one, the name is required and has to fit (14 characters are 140
    // px, over 130), while the ID may stay empty but has to be valid when given.
    const QList<SCase> cases = {
        {false, QString(), QString(), true},
        {false, QStringLiteral("a/b"), Chars(3), true},
        {true, QString(), QString(), false},
        {true, QStringLiteral("IC"), QString(), true},
        {true, QStringLiteral("IC"), Chars(3), false},
        {true, QStringLiteral("a/b"), Chars(4), false},
        {true, Chars(14), Chars(4), false},
        {true, QStringLiteral("IC"), Chars(4), true},
    };
    for (const SCase& c : cases) {
        m_set.SetProtocolHasInternalControl(c.protocolHasIC);
        Doc().GetInternalControl().SetName(c.name);
        Doc().GetInternalControl().SetInternalControlID(c.id);
        EXPECT_EQ(m_set.IsInternalControlValid(), c.valid) << qPrintable(c.name) << " " << qPrintable(c.id);
    }
}

TEST_F(AssayControlSetEDT, DisplayWidthCodes)
{
    // The text is split at its first blank and each part measured alone. Code 0 means both fit, 2
    // a text without a blank that is too long, 3 a first part too long, 4 a second part too long,
    // 5 both.
    struct SCase
    {
        QString text;
        int narrow; // the application package, 120 px
        int wide;   // the set's and the internal control's names, 130 px
    };
    // Worked example for the second line: after the first blank, 5 + 1 + 6 characters make 120 px
    // and fit both widths, 6 + 1 + 6 make 130 px and fail the narrow one, 7 + 1 + 6 make 140 px
    // and fail both.
    const QList<SCase> cases = {
        {QString(), 0, 0},
        {Chars(12), 0, 0},
        {Chars(13), 2, 0},
        {Chars(14), 2, 2},
        {Chars(13) + ' ' + Chars(13), 5, 0},
        {Chars(14) + ' ' + Chars(3), 3, 3},
        {Chars(3) + ' ' + Chars(14), 4, 4},
        {Chars(14) + ' ' + Chars(14), 5, 5},
        // The second line holds everything after the first blank, further blanks included.
        {Chars(3) + ' ' + Chars(5) + ' ' + Chars(6), 0, 0},
        {Chars(3) + ' ' + Chars(6) + ' ' + Chars(6), 4, 0},
        {Chars(3) + ' ' + Chars(7) + ' ' + Chars(6), 4, 4},
    };
    for (const SCase& c : cases) {
        m_set.SetProcessCategory(c.text);
        Doc().SetAssayControlSetName(c.text);
        Doc().GetInternalControl().SetName(c.text);
        EXPECT_EQ(m_set.CheckProcessCategory(), c.narrow) << qPrintable(c.text);
        EXPECT_EQ(m_set.IsCategoryValid(), c.narrow == 0) << qPrintable(c.text);
        EXPECT_EQ(m_set.CheckName(), c.wide) << qPrintable(c.text);
        EXPECT_EQ(m_set.CheckICName(), c.wide) << qPrintable(c.text);
        // Each code other than 0 that this table yields for a name has a text to show; 0 has none.
        EXPECT_EQ(m_set.GetNameErrorMessage(c.wide).isEmpty(), c.wide == 0);
    }
}

TEST_F(AssayControlSetEDT, InvalidCharactersOfNamesAndPackages)
{
    struct SCase
    {
        QString text;
        int category;
        int name;
        int icName;
    };
    // The rules are opposite: the set's name refuses umlauts but takes slashes, the package and
    // the internal control's name refuse slash and backslash but take umlauts. The sharp s passes
    // in all three.
    const QList<SCase> cases = {
        {QStringLiteral(u"K\u00fct"), 0, 1, 0}, {QStringLiteral(u"\u00c4"), 0, 1, 0},
        {QStringLiteral(u"\u00df"), 0, 0, 0},   {QStringLiteral("a/b"), 1, 0, 1},
        {QStringLiteral("a\\b"), 1, 0, 1},
    };
    for (const SCase& c : cases) {
        m_set.SetProcessCategory(c.text);
        Doc().SetAssayControlSetName(c.text);
        Doc().GetInternalControl().SetName(c.text);
        EXPECT_EQ(m_set.CheckProcessCategory(), c.category) << qPrintable(c.text);
        EXPECT_EQ(m_set.CheckName(), c.name) << qPrintable(c.text);
        EXPECT_EQ(m_set.CheckICName(), c.icName) << qPrintable(c.text);
    }
    Doc().SetAssayControlSetName(QStringLiteral(u"M\u00fcller Kit"));
    // Asserted first, so that the text compared next is the one for invalid characters and not
    // that of another code.
    ASSERT_EQ(m_set.CheckName(), 1);
    EXPECT_EQ(m_set.GetNameErrorMessage(m_set.CheckName()),
              QStringLiteral(u"The ACS name contains invalid characters. Valid ACS names must not contain "
                             u"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc."));
}

TEST_F(AssayControlSetEDT, TheCategoryThroughTheProcessFace)
{
    // Works through the base class as code that knows just CProcess would; the category has to
    // land in the set's document, with no second copy that could drift from it.
    CProcess& process = m_set;
    process.SetProcessCategory(QStringLiteral("Viral"));
    EXPECT_EQ(process.GetProcessCategory(), QStringLiteral("Viral"));
    EXPECT_EQ(Doc().GetCategory(), QStringLiteral("Viral"));
    EXPECT_EQ(process.CheckProcessCategory(), 0);
    process.SetProcessCategory(QStringLiteral("a/b"));
    EXPECT_EQ(process.CheckProcessCategory(), 1);
    EXPECT_FALSE(m_set.IsCategoryValid());
}

// Needs no fixture: the messages are static and depend on the code alone.
TEST(AssayControlSetEDTMessages, TextsByCode)
{
    const QString permission = QStringLiteral("You do not have sufficient permission for this operation.");
    const QString code2 = QStringLiteral("The text is too long to be correctly displayed on the Ondrivo. Enter a "
                                         "shorter text.");
    const QString code5 = QStringLiteral("The text before and after the first space is too long to be correctly "
                                         "displayed on the Ondrivo. Enter a shorter text before and after the first "
                                         "space.");
    struct SCase
    {
        int code;
        QString name;
        QString icName;
    };
    // Code 7, a name already in use, has a text for the set's name but none for the internal
    // control's. Code 8 stands for codes without a text, which give an empty string.
    const QList<SCase> cases = {
        {0, QString(), QString()},
        {1,
         QStringLiteral(u"The ACS name contains invalid characters. Valid ACS names must not contain "
                        u"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc."),
         QStringLiteral("The IC name contains invalid characters. Valid IC names contain all letters, digits and "
                        "special characters except slashes (/).")},
        {2, code2, code2},
        {5, code5, code5},
        {6, permission, permission},
        {7, QStringLiteral("The given ACS name is already in use."), QString()},
        {8, QString(), QString()},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CAssayControlSetEDT::GetNameErrorMessage(c.code), c.name) << c.code;
        EXPECT_EQ(CAssayControlSetEDT::GetICNameErrorMessage(c.code), c.icName) << c.code;
    }
    EXPECT_EQ(CAssayControlSetEDT::GetInvalidFileNameMessage(),
              QStringLiteral(u"The file name is invalid. Valid file names must contains at least 1 and in maximum 64 "
                             u"characters.They must not contain blank or one of the following characters: "
                             u"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc?:,;/\\ and must end with .xml ."));
    // Compares the end alone, with its trailing blank, which is part of the message.
    EXPECT_TRUE(CAssayControlSetEDT::GetICNameNotUniqueMessage().endsWith(QStringLiteral("internal control. ")));
    EXPECT_TRUE(CAssayControlSetEDT::GetICIDInUseMessage().endsWith(QStringLiteral("new ID. ")));
    EXPECT_EQ(CAssayControlSetEDT::GetICIDCarrierBarcodeMessage(),
              QStringLiteral("The IC ID shall not match with the syntax of a carrier barcode (example !01%02*03 )"));
}

TEST_F(AssayControlSetEDT, ElutionVolumes)
{
    // The lower limit itself is excluded: 0.1 fails, 0.11 passes. The 0.0 that a change of
    // protocol leaves behind is therefore invalid until a volume is chosen.
    const QList<std::pair<double, bool>> cases = {{0.0, false}, {0.1, false}, {0.11, true}, {60.0, true}};
    for (const auto& [volume, valid] : cases) {
        m_set.SetElutionVolume(volume);
        EXPECT_EQ(m_set.IsElutionVolumeValid(), valid) << volume;
    }
}

TEST_F(AssayControlSetEDT, AnotherProtocol)
{
    struct SCase
    {
        QString name;    // the set's name before the change
        bool loaded;     // the set was read from a file
        QString newName; // after the change to My_Protocol
    };
    // The set's name follows the protocol while it is empty or still equals the old protocol's
    // display name. A typed name stays, and so does the name of a loaded set, even one that equals
    // the old protocol's.
    const QList<SCase> cases = {
        {QString(), false, QStringLiteral("My Protocol")},
        {QStringLiteral("Old Protocol"), false, QStringLiteral("My Protocol")},
        {QStringLiteral("Typed"), false, QStringLiteral("Typed")},
        {QStringLiteral("Old Protocol"), true, QStringLiteral("Old Protocol")},
    };
    for (const SCase& c : cases) {
        CAssayControlSetEDT set;
        // This set does not come from the fixture, so SetUp has not given it a measurer.
        set.SetTextWidth(&m_width);
        CAssayControlSet& doc = set.GetAssayControlSet();
        // Written past the setter, so no change of protocol happens yet. The leading blank and the
        // underscore show that the comparison uses the display name: " Old_Protocol" counts as
        // "Old Protocol".
        doc.SetScriptName(QStringLiteral(" Old_Protocol"));
        doc.SetAssayControlSetName(c.name);
        if (c.loaded)
            set.InitAfterLoad(QStringLiteral("ACS_Old_Protocol.xml"));
        // Filled in after loading so that the change of protocol has a volume and an internal
        // control to clear.
        set.SetElutionVolume(60.0);
        doc.GetInternalControl().SetName(QStringLiteral("IC"));
        doc.GetInternalControl().SetInternalControlID(QStringLiteral("IC-0001"));

        // The name is stored as given, trailing underscore included; only the display name turns
        // underscores into blanks and trims the ends.
        set.SetScriptName(QStringLiteral("My_Protocol_"));
        EXPECT_EQ(doc.GetScriptName(), QStringLiteral("My_Protocol_"));
        EXPECT_EQ(set.GetScriptDisplayName(), QStringLiteral("My Protocol"));
        EXPECT_EQ(doc.GetAssayControlSetName(), c.newName) << qPrintable(c.name);
        // The file name moves along exactly when the set's name does; the loaded row keeps
        // ACS_Old_Protocol.xml.
        EXPECT_EQ(set.GetFileName().startsWith(QStringLiteral("ACS_My_Protocol")), c.newName != c.name);
        // Volume and internal control belong to the protocol, so they are cleared in each row,
        // also where the set keeps its name.
        EXPECT_EQ(doc.GetEluateVolume(), 0.0);
        EXPECT_EQ(doc.GetInternalControl(), CBioInternalControl());
    }
}

TEST_F(AssayControlSetEDT, TheSameProtocolAgainChangesNothing)
{
    m_set.SetScriptName(QStringLiteral("P"));
    m_set.SetElutionVolume(60.0);
    Doc().GetInternalControl().SetName(QStringLiteral("IC"));
    // Picking the protocol already set must not clear what the user entered since, unlike a change
    // to another one.
    m_set.SetScriptName(QStringLiteral("P"));
    EXPECT_EQ(Doc().GetEluateVolume(), 60.0);
    EXPECT_EQ(Doc().GetInternalControl().GetName(), QStringLiteral("IC"));
}

TEST_F(AssayControlSetEDT, LoadingMakesTheLoadedCopyAndTakesTheFileName)
{
    Load();
    EXPECT_TRUE(m_set.IsLoaded());
    EXPECT_EQ(m_set.GetVersion(), 3);
    // The directory of the path is dropped, and the file's own name wins over the default made
    // from the set's name.
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("ACS_Old_Kit_V3.xml"));
    EXPECT_EQ(m_set.GetLoadedAssayControlSet().GetAssayControlSetName(), QStringLiteral("Old Kit"));
    EXPECT_FALSE(m_set.IsModified());
    EXPECT_TRUE(m_set.IsNameUnchanged());
    EXPECT_FALSE(m_set.IsCopy());
    EXPECT_TRUE(m_set.GetChangeDescription().isEmpty());
    // After a save the file name returns to the default of the name.
    m_set.InitAfterLoad(QString());
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("ACS_Old_Kit.xml"));
}

TEST_F(AssayControlSetEDT, ARenamedLoadedSetStartsItsOwnHistoryWithTheCopyNote)
{
    Load();
    // A next version that must not count: the renamed set is a copy and starts again at 1.
    m_set.SetNextVersion(9);
    Doc().SetAssayControlSetName(QStringLiteral("New Kit"));
    m_set.SetComment(QStringLiteral("my copy"));
    EXPECT_TRUE(m_set.IsCopy());
    EXPECT_FALSE(m_set.IsNameUnchanged());
    EXPECT_EQ(m_set.GetNewVersion(), 1);
    // Starts with a blank because it is appended directly to the user's comment, as the history
    // entry below shows.
    EXPECT_EQ(m_set.GetChangeDescription(), QStringLiteral(" Copied from: Old Kit Version: 3"));

    // Replaces the three loaded entries by a single one, since the copy does not carry on the
    // history of "Old Kit".
    m_set.FinalizeHistory();
    const QList<CHistoryItem> history = Doc().GetHistoryItems();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].GetVersion(), 1);
    EXPECT_EQ(history[0].GetAuthor(), QStringLiteral("alice"));
    EXPECT_EQ(history[0].GetComment(), QStringLiteral("my copy Copied from: Old Kit Version: 3"));
    EXPECT_EQ(history[0].GetModificationDate(), m_set.GetChangeDate());
}

TEST_F(AssayControlSetEDT, OnlyTheElutionVolumeChanged)
{
    // The loaded version is 3, so the new one is 4, unless the next-version member is higher: 0
    // and 4 both give 4, 7 gives 7.
    const QList<std::pair<int, int>> cases = {{0, 4}, {4, 4}, {7, 7}}; // next-version member, new version
    for (const auto& [nextVersion, newVersion] : cases) {
        CAssayControlSetEDT set;
        LoadOldKit(set);
        set.SetNextVersion(nextVersion);
        // A difference of 0.05 lies within the tolerance for volumes and is no change.
        set.SetElutionVolume(60.05);
        EXPECT_FALSE(set.IsModified());
        set.SetElutionVolume(100.0);
        EXPECT_TRUE(set.IsModified());
        EXPECT_EQ(set.GetModificationDescription(), QStringLiteral(" Changed items: ElutionVolume"));
        EXPECT_EQ(set.GetNewVersion(), newVersion) << nextVersion;
        set.FinalizeHistory();
        const QList<CHistoryItem> history = set.GetAssayControlSet().GetHistoryItems();
        // The same name keeps its three entries and gains one; with a next version of 7 the
        // numbers jump from 3 to 7.
        ASSERT_EQ(history.size(), 4);
        EXPECT_EQ(history[0].GetVersion(), 1);
        EXPECT_EQ(set.GetLastHistoryItem().GetVersion(), newVersion);
        // No comment was set, so the entry has none: neither the old "v3" nor the list of changed
        // items gets into it, in contrast to the note of a copy.
        EXPECT_EQ(set.GetLastHistoryItem().GetComment(), QString());
    }
}

TEST_F(AssayControlSetEDT, ChangedItems)
{
    struct SCase
    {
        // Each change gets the whole set, so a row can use its setters or write to the document
        // directly, which may give different results.
        std::function<void(CAssayControlSetEDT&)> change;
        QString description;
    };
    const QList<SCase> cases = {
        {[](CAssayControlSetEDT& s) { s.SetProcessCategory(QStringLiteral("Bacterial")); },
         QStringLiteral(" Changed items: Package")},
        {[](CAssayControlSetEDT& s) { s.GetAssayControlSet().SetScriptName(QStringLiteral("Other")); },
         QStringLiteral(" Changed items: Bioscript")},
        {[](CAssayControlSetEDT& s) { s.SetCanOverwriteElutionVolume(false); },
         QStringLiteral(" Changed items: CanOverwriteElutionVolume Flag")},
        // A changed ID alone, under the same name, is a changed internal control.
        {[](CAssayControlSetEDT& s) { s.GetAssayControlSet().GetInternalControl().SetInternalControlID("IC-2"); },
         QStringLiteral(" Changed items: Internal Control")},
        {[](CAssayControlSetEDT& s) { s.GetAssayControlSet().GetInternalControl().SetName(QStringLiteral("IC2")); },
         QStringLiteral(" Changed items: Internal Control")},
        {[](CAssayControlSetEDT& s) {
             s.SetProcessCategory(QStringLiteral("Bacterial"));
             // The setter also clears the volume and the internal control, so both are listed; the
             // row above that writes the script name to the document lists the Bioscript alone.
             s.SetScriptName(QStringLiteral("Other"));
         },
         QStringLiteral(" Changed items: Package, Bioscript, ElutionVolume, Internal Control")},
        // The name, the author and the comment are no changed items.
        {[](CAssayControlSetEDT& s) {
             // A new name makes the set a copy, which IsCopy reports, but IsModified stays false.
             s.GetAssayControlSet().SetAssayControlSetName(QStringLiteral("Kit"));
             s.SetAuthor(QStringLiteral("bob"));
             s.SetComment(QStringLiteral("c"));
         },
         QString()},
    };
    for (const SCase& c : cases) {
        CAssayControlSetEDT set;
        LoadOldKit(set);
        c.change(set);
        EXPECT_EQ(set.GetModificationDescription(), c.description);
        EXPECT_EQ(set.IsModified(), !c.description.isEmpty());
    }
}

TEST_F(AssayControlSetEDT, ANewSetComparesWithTheEmptyDocumentAndGetsVersionOne)
{
    m_set.SetScriptName(QStringLiteral("Viral_RNA"));
    m_set.SetElutionVolume(60.0);
    // With nothing loaded, the comparison is with an empty document; package and internal control
    // are still empty here and so are not listed.
    EXPECT_EQ(m_set.GetModificationDescription(), QStringLiteral(" Changed items: Bioscript, ElutionVolume"));
    EXPECT_EQ(m_set.GetNewVersion(), 1);
    EXPECT_TRUE(m_set.GetChangeDescription().isEmpty());
    m_set.SetAuthor(QStringLiteral("bob"));
    m_set.SetComment(QStringLiteral("first"));
    m_set.FinalizeHistory();
    ASSERT_EQ(Doc().GetHistoryItems().size(), 1);
    EXPECT_EQ(m_set.GetLastHistoryItem().GetVersion(), 1);
    EXPECT_EQ(m_set.GetLastHistoryItem().GetAuthor(), QStringLiteral("bob"));
    EXPECT_EQ(m_set.GetLastHistoryItem().GetComment(), QStringLiteral("first"));
    // The version comes from the history: 0 while it is empty, 1 once FinalizeHistory has added
    // the first entry.
    EXPECT_EQ(m_set.GetVersion(), 1);
}

TEST_F(AssayControlSetEDT, UnchangedBySameAuthor)
{
    struct SCase
    {
        std::function<void(CAssayControlSetEDT&)> change;
        bool unchanged;
    };
    // Stricter than IsModified: another author or another name is enough to end "unchanged", while
    // a new comment or a volume within the tolerance (60.05 against 60.0) is not.
    const QList<SCase> cases = {
        {[](CAssayControlSetEDT&) {}, true},
        {[](CAssayControlSetEDT& s) { s.SetElutionVolume(60.05); }, true},
        {[](CAssayControlSetEDT& s) { s.SetComment(QStringLiteral("c")); }, true},
        {[](CAssayControlSetEDT& s) { s.SetAuthor(QStringLiteral("bob")); }, false},
        {[](CAssayControlSetEDT& s) { s.SetElutionVolume(60.2); }, false},
        {[](CAssayControlSetEDT& s) { s.GetAssayControlSet().SetAssayControlSetName(QStringLiteral("K")); }, false},
        {[](CAssayControlSetEDT& s) { s.GetAssayControlSet().SetIndependentRunAllowed(false); }, false},
        {[](CAssayControlSetEDT& s) { s.GetAssayControlSet().GetInternalControl().SetInternalControlID("x"); }, false},
    };
    // Runs by index because a row has no text of its own; the index tells which row failed.
    for (qsizetype i = 0; i < cases.size(); ++i) {
        CAssayControlSetEDT set;
        LoadOldKit(set);
        cases[i].change(set);
        EXPECT_EQ(set.IsUnchangedBySameAuthor(), cases[i].unchanged) << i;
    }
}
}
