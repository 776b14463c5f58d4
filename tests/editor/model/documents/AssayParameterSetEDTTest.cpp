/*
 * Checks the rules an assay parameter set applies to its name, process category, UID, file name
 * and version history, and which numeric codes and message texts report a violation. The fixture
 * tests measure text with a fake of ten pixels per character, so every width limit becomes a
 * character count; the last test uses a real font instead. File name checks run against temporary
 * folders. The history test is one long sequence in which each step builds on the state left by
 * the steps before it.
 */
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/common/CFontTextWidth.h"
#include "editor/model/common/ITextWidth.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace AssayParameterSetEDTTests
{
// Ten pixels per character: widths are easy to reckon.
class CTenPixels : public ITextWidth
{
public:
    // Strictly linear with no kerning, so a limit of 120 admits exactly 12 characters and a limit
    // of 130 exactly 13.
    int Width(const QString& text) const override { return 10 * int(text.size()); }
};

// A second letter can be passed to tell one section of a text from another in failure output.
QString Chars(int count, char c = 'a')
{
    return QString(count, QLatin1Char(c));
}

// GoogleTest builds a new fixture for each test, so no state of m_set passes between tests. The
// set is handed a pointer to m_width, which is declared first and therefore destroyed last, so it
// outlives the set.
class AssayParameterSetEDT : public ::testing::Test
{
protected:
    void SetUp() override { m_set.SetTextWidth(&m_width); }
    CTenPixels m_width;
    CAssayParameterSetEDT m_set;
};

// The expected codes are 0 for a text that fits, 2 for a single word that is too wide, and, for a
// text split at its first blank, 3 when the left part is too wide, 4 when the right part is and 5
// when both are.
TEST_F(AssayParameterSetEDT, DisplayChecksAsATable)
{
    struct SCase
    {
        QString text;
        int normal; // limit 120
        int wide;   // limit 130
    };
    // Thirteen letters measure 130, so they fail at 120 and pass at 130, while 14 letters fail at
    // both. With 3, 10 and 10 letters the part after the first blank is 21 characters or 210
    // pixels, yet it passes because it can break into two lines of 100.
    const QList<SCase> cases = {
        {Chars(12), 0, 0},
        {Chars(13), 2, 0},
        {Chars(14), 2, 2},
        {Chars(12) + ' ' + Chars(12), 0, 0},
        {Chars(13) + ' ' + Chars(3), 3, 0},
        {Chars(3) + ' ' + Chars(13), 4, 0},
        {Chars(14) + ' ' + Chars(14), 5, 5},
        // The part after the first blank is wrapped at one of its own blanks.
        {Chars(3) + ' ' + Chars(10) + ' ' + Chars(10), 0, 0},
        {Chars(3) + ' ' + Chars(13) + ' ' + Chars(10), 4, 0},
        // Empty sections count in the right half only: " " + 12 letters is too wide at 120.
        {Chars(3) + ' ' + Chars(2) + "  " + Chars(12, 'b'), 4, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(m_set.CheckDisplay(c.text, CAssayParameterSetEDT::NORMAL_WIDTH), c.normal) << qPrintable(c.text);
        // CheckName takes no limit and has to agree with the 130 column. None of the texts in the
        // table holds a refused character, so code 1 cannot hide a width result.
        EXPECT_EQ(m_set.CheckName(c.text), c.wide) << qPrintable(c.text);
    }
}

TEST_F(AssayParameterSetEDT, NamesWithUmlautsAndCategoriesWithSlashesAreRefused)
{
    EXPECT_EQ(m_set.CheckName(QStringLiteral(u"M\u00fcller")), 1);
    // 41 characters would also be far too wide, so getting 1 and not 2 shows that the character
    // check takes precedence over the width check.
    EXPECT_EQ(m_set.CheckName(Chars(40) + QStringLiteral(u"\u00c4")), 1); // regardless of width
    EXPECT_EQ(m_set.CheckName(QStringLiteral(u"Stra\u00dfe")), 0);
    // A backslash or a doubled slash is refused; a single slash is not.
    for (const auto& [name, code] : {std::pair{QStringLiteral("A\\B"), 1}, std::pair{QStringLiteral("A//B"), 1},
                                     std::pair{QStringLiteral("A/B"), 0}})
        EXPECT_EQ(m_set.CheckName(name), code) << qPrintable(name);

    // Categories are stricter than names: a single slash is already refused. They also use the
    // narrower limit, since 13 letters before the blank give 3 here, whereas CheckName accepts
    // them.
    for (const auto& [category, code] : {std::pair{QStringLiteral("a/b"), 1}, std::pair{QStringLiteral("a\\b"), 1},
                                         std::pair{Chars(13) + ' ' + Chars(2), 3}, std::pair{Chars(5), 0}}) {
        m_set.SetProcessCategory(category);
        // The setter stores even a refused category unchanged; only the separate check reports the
        // problem.
        EXPECT_EQ(m_set.GetGUICategory(), category);
        EXPECT_EQ(m_set.CheckProcessCategory(), code) << qPrintable(category);
    }
    EXPECT_TRUE(CAssayParameterSetEDT::GetMessageText(1).endsWith(QStringLiteral(u"\u00fc,//,\\")));
    EXPECT_TRUE(CAssayParameterSetEDT::GetMessageText(2).endsWith(QStringLiteral("Enter a shorter text ")));
    EXPECT_EQ(CAssayParameterSetEDT::GetMessageText(7), QStringLiteral("The given name is already in use."));
    EXPECT_TRUE(CAssayParameterSetEDT::GetMessageText(9).isEmpty());
    EXPECT_TRUE(CAssayParameterSetEDT::GetMessageText(0).isEmpty());

    // 22 characters are 220 pixels and fit, 23 are 230 and do not, so the UID has a wider limit
    // than names and categories.
    m_set.SetUID(Chars(22));
    EXPECT_TRUE(m_set.IsUIDDisplayable());
    m_set.SetUID(Chars(23));
    EXPECT_FALSE(m_set.IsUIDDisplayable());
    EXPECT_EQ(m_set.GetUIDMessage(),
              QStringLiteral("The text is too long to be correctly displayed. Enter a shorter text"));
}

TEST_F(AssayParameterSetEDT, FileNamesAreBuiltFromTheSetName)
{
    // With no file name given, one is derived from the set name: the APS_ prefix is put in front,
    // blanks become underscores and .xml is appended. The next case shows that a prefix already
    // present is not doubled.
    m_set.SetName(QStringLiteral("HIV quant v2"), QString());
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("APS_HIV_quant_v2.xml"));
    m_set.SetName(QStringLiteral("APS_Two words"), QString());
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("APS_Two_words.xml"));
    m_set.SetName(QStringLiteral("APS_Two words"), QStringLiteral("given.xml")); // same name: the file name given
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("given.xml"));
    // BuildFileName keeps deriving from the set name even while a given file name is in force.
    EXPECT_EQ(m_set.BuildFileName(), QStringLiteral("APS_Two_words.xml"));
}

TEST_F(AssayParameterSetEDT, FileNameRulesAsATable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString invalid = QStringLiteral(
        "Enter a valid file name with the following characters: a-z A-Z 0-9 "
        "-+_.@$#%^*~`!\"'()][{}\n\nNote: The file name must have the extension .xml.");
    const QString tooLong = QStringLiteral("File name length should be less than 64 characters");
    struct SCase
    {
        QString name;
        QString message; // empty: valid
    };
    // The extension counts towards the length: 59 letters plus .xml make 63 characters and pass,
    // 60 make 64 and fail. The extension is case-sensitive, and something must precede it.
    const QList<SCase> cases = {
        {Chars(59) + ".xml", QString()},
        {Chars(60) + ".xml", tooLong},
        {QStringLiteral("APS_a b.xml"), invalid},
        {QStringLiteral("APS_ab.XML"), invalid},
        {QStringLiteral(".xml"), invalid},
        {QStringLiteral("APS_\u00e4.xml"), invalid},
        {QStringLiteral("APS_a/b.xml"), invalid},
        {QStringLiteral("APS_]!#$%&'()*+.<=>@[^_{|}~-\"`.xml"), QString()},
        {QStringLiteral("APS_present.xml"), QStringLiteral("File already exists")},
    };
    // The file must exist on disk before the loop runs, as the last case expects the conflict to
    // be found in the folder passed to IsFileNameValid.
    QFile present(QDir(folder.path()).filePath(QStringLiteral("APS_present.xml")));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.close();
    for (const SCase& c : cases) {
        // A new set for each case keeps messages apart, because a set holds on to its first file
        // name message until that is cleared.
        CAssayParameterSetEDT set;
        set.SetFileName(c.name);
        EXPECT_EQ(set.IsFileNameValid(folder.path()), c.message.isEmpty()) << qPrintable(c.name);
        EXPECT_EQ(set.GetFileNameMessage(), c.message) << qPrintable(c.name);
    }
}

// The same file name exists in the current directory but not in the target folder, so the check
// passes only if it looks in the folder it is given and does not resolve the bare name against the
// current directory.
TEST_F(AssayParameterSetEDT, AFileInTheWorkingFolderIsNoConflict)
{
    QTemporaryDir working;
    QTemporaryDir target;
    ASSERT_TRUE(working.isValid() && target.isValid());
    QFile other(QDir(working.path()).filePath(QStringLiteral("APS_x.xml")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // The current directory belongs to the whole process, so it is restored before the temporary
    // folders go out of scope. The checks in between use EXPECT, which carries on after a failure,
    // so the restoring line is still reached.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    m_set.SetFileName(QStringLiteral("APS_x.xml"));
    EXPECT_TRUE(m_set.IsFileNameValid(target.path()));
    EXPECT_TRUE(m_set.GetFileNameMessage().isEmpty());
    QDir::setCurrent(previous);
}

TEST_F(AssayParameterSetEDT, MessagesKeepTheFirstFinding)
{
    m_set.SetFileNameMessage(QStringLiteral("first"));
    m_set.SetFileNameMessage(QStringLiteral("second"));
    EXPECT_EQ(m_set.GetFileNameMessage(), QStringLiteral("first"));
    // An empty text is the way to reset: it clears the kept message, whereas a non-empty one is
    // ignored while a message is held.
    m_set.SetFileNameMessage(QString());
    EXPECT_TRUE(m_set.GetFileNameMessage().isEmpty());
    m_set.SetPanelListMessage(QStringLiteral("p"));
    EXPECT_EQ(m_set.GetPanelListMessage(), QStringLiteral("p"));
}

TEST_F(AssayParameterSetEDT, HistoryEntriesOfSavesAndTheirVersions)
{
    EXPECT_FALSE(m_set.IsReadOnly());
    EXPECT_TRUE(m_set.GetChangeDate().isValid());
    m_set.SetAssayParameterSetName(QStringLiteral("Set"));
    // Makes the current name the stored one, against which IsNameChanged compares later.
    m_set.MarkStored();
    EXPECT_EQ(m_set.GetFileName(), QStringLiteral("APS_Set.xml"));
    EXPECT_FALSE(m_set.IsNameChanged());
    m_set.SetAuthor(QStringLiteral("mk"));
    m_set.SetChangeDate(QDateTime(QDate(2026, 5, 17), QTime(8, 0)));
    for (int i = 0; i < 4; ++i)
        m_set.AddHistoryItem(QStringLiteral("save %1").arg(i + 1));
    // Four additions number themselves 1 to 4. The last entry also carries the author and change
    // date set beforehand, the date as day.month.year text.
    ASSERT_EQ(m_set.GetLastHistoryVersion(), 4);
    EXPECT_EQ(m_set.GetLastHistoryItem().GetModificationDate(), QStringLiteral("17.05.2026"));
    EXPECT_EQ(m_set.GetLastHistoryItem().GetAuthor(), QStringLiteral("mk"));

    // The next version is the larger of the last version plus one and the minimum: max(5, 7) is 7,
    // then max(5, 2) is 5. The second call replaces the first minimum, which is why the entry
    // added below gets version 5.
    m_set.SetMinimumNextVersion(7);
    EXPECT_EQ(m_set.GetNextVersion(), 7);
    m_set.SetMinimumNextVersion(2);
    EXPECT_EQ(m_set.GetNextVersion(), 5);
    m_set.SetComment(QStringLiteral("why"));
    m_set.AddHistoryItem(QStringLiteral("save 5"));
    EXPECT_EQ(m_set.GetLastHistoryItem().GetVersion(), 5);
    // The set's comment comes first and the text passed to AddHistoryItem follows on a new line.
    EXPECT_EQ(m_set.GetLastHistoryItem().GetComment(), QStringLiteral("why\nsave 5"));

    // Saved under a new name: a new history of one entry with version 1.
    m_set.SetAssayParameterSetName(QStringLiteral("Renamed"));
    EXPECT_TRUE(m_set.IsNameChanged());
    EXPECT_FALSE(m_set.HasStoredName());
    m_set.AddHistoryItem(QStringLiteral("copy"));
    ASSERT_EQ(m_set.GetHistoryItems().size(), 1);
    EXPECT_EQ(m_set.GetLastHistoryItem().GetVersion(), 1);
    m_set.MarkStored();
    EXPECT_FALSE(m_set.IsNameChanged());
}

TEST_F(AssayParameterSetEDT, IncompatibleSetsPerPanel)
{
    m_set.AddIncompatibleSets(QStringLiteral("P2"), {QStringLiteral("a"), QStringLiteral("b")});
    m_set.AddIncompatibleSets(QStringLiteral("P1"), {QStringLiteral("c")});
    QStringList names{QStringLiteral("kept")};
    // Names are appended to the caller's list, so an entry already in it stays in front.
    m_set.GetIncompatibleSets(QStringLiteral("P2"), names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("kept"), QStringLiteral("a"), QStringLiteral("b")}));
    // Panels come back sorted by name, not in the order they were added, which was P2 before P1.
    EXPECT_EQ(m_set.GetPanelsWithIncompatibleSets(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    CAssayParameterSetEDT copy(m_set);
    EXPECT_EQ(copy.GetPanelsWithIncompatibleSets().size(), 2);
    m_set.ClearIncompatibleSets();
    EXPECT_TRUE(m_set.GetPanelsWithIncompatibleSets().isEmpty());
}

TEST(DisplayFont, WidthsGrowWithTheTextInTheSuitesFont)
{
    const CFontTextWidth& font = CFontTextWidth::DisplayFont();
    const int one = font.Width(QStringLiteral("W"));
    EXPECT_GT(one, 5);
    EXPECT_LT(one, 20);
    // Compared with three widths rather than four, because in a real font a run of letters need
    // not measure an exact multiple of one letter.
    EXPECT_GT(font.Width(QStringLiteral("WWWW")), 3 * one);
    EXPECT_EQ(font.Width(QString()), 0);
    // A name of 20 average letters does not fit the wide limit; a short one does.
    CAssayParameterSetEDT set;
    // No SetTextWidth call is made on this set, so it measures with its own default. The long name
    // has no blank to wrap at and therefore yields 2.
    EXPECT_EQ(set.CheckName(QStringLiteral("Viral load")), 0);
    EXPECT_EQ(set.CheckName(QStringLiteral("Quantificationstandardseries")), 2);
}
}
