/*
 * Checks how the editing manager tells an edited assay parameter set from its stored snapshot, and
 * what it derives from that: change descriptions, history texts, name and comment rules, file
 * names and version numbers. A test takes a fresh CTestManager for each scenario, so no state
 * leaks between cases, loads or creates a set, edits it, then reads the manager's answers. The
 * table of tracked items drives the first two tests, and its order is itself part of what they
 * expect. A set built by hand has to be marked stored, snapshotted and given its current file name
 * before the edit, or it does not count as loaded.
 */
#include "ApsEditTestSupport.h"

#include "editor/model/acs/CHistoryItem.h"

#include <gtest/gtest.h>

#include <functional>

using AcsEditor::CAssayParameterSetManagerEDT;
using ApsEditTestSupport::CTenPixels;
using ApsEditTestSupport::CTestManager;

namespace
{
using Change = std::function<void(CTestManager&)>;

// One item of change tracking: its label, a change of it made on the edited set, and whether a
// loaded set so changed has content changes.
struct SItemCase
{
    // Compared exactly with the text in the description, so its spelling is part of the expected
    // output.
    const char* label;
    // Takes the manager because most items have a setter there; the rest reach through it to the
    // edited set.
    Change change;
    // Bears on HasContentChanges alone. HasChanges is expected to be true for either value.
    bool content;
};

// Shortcut for items that are changed on the set itself. It dereferences the manager's pointer, so
// the manager must hold an edited set when a change runs; the tests call Load first.
CAssayParameterSetEDT& Set(CTestManager& m)
{
    return *m.GetEditedAssayParameterSet();
}

// In the order of the change description.
const SItemCase kItems[] = {
    {"GUI Category", [](CTestManager& m) { m.SetPackageName(QStringLiteral("Cat")); }, false},
    {"UID", [](CTestManager& m) { m.SetUID(QStringLiteral("U1")); }, true},
    {"Selected Panels", [](CTestManager& m) { m.SetPanels({QStringLiteral("P1")}); }, true},
    {"Read Only Flag", [](CTestManager& m) { m.SetReadOnly(true); }, true},
    {"Assay Definition Selected", [](CTestManager& m) { m.SetAssayDefinitionName(QStringLiteral("AD")); }, true},
    {"Sample Replicate Count", [](CTestManager& m) { m.SetSampleReplicateCount(3); }, true},
    {"Sample Contain IC Flag", [](CTestManager& m) { m.SetSamplesContainIC(true); }, true},
    {"Use Ready To Use Mastermix Flag", [](CTestManager& m) { m.SetUseReadyToUseMasterMix(true); }, true},
    {"Negative External Control Replicate Count", [](CTestManager& m) { m.SetNegECReplicateCount(2); }, true},
    {"Pos Ext Ctrl Replicate Count", [](CTestManager& m) { m.SetPosECReplicateCount(2); }, true},
    {"Standard Replicate Count", [](CTestManager& m) { m.SetStandardReplicateCount(2); }, true},
    {"Selected Assay Standard List",
     [](CTestManager& m) {
         // A single added entry is enough to make the list differ from the loaded one.
         Set(m).AddQuantificationStandard(CQuantificationStandard(QStringLiteral("S1"), 1.0, true));
     },
     true},
    {"Assay Control Replicate Count", [](CTestManager& m) { m.SetACReplicateCount(2); }, true},
    {"Non-Template Replicate Count With IC", [](CTestManager& m) { m.SetNTCReplicateCountWithIC(2); }, true},
    {"Non-Template Replicate Count Without IC", [](CTestManager& m) { m.SetNTCReplicateCountWithoutIC(2); }, true},
    {"Selected Assay Control List",
     [](CTestManager& m) { Set(m).InsertAssayControl(CAssayControl(QStringLiteral("PC"), 1.0, true), -1); }, true},
    {"Additional Assay Control List",
     [](CTestManager& m) {
         Set(m).AddAdditionalAssayControl(CAdditionalAssayControl(QStringLiteral("AC"), 1.0, true));
     },
     true},
    {"Normalization Parameters",
     [](CTestManager& m) {
         // The parameters are replaced as a whole object. Only the rack type is filled in, and the
         // whole replacement must still show up as this one label.
         CNormalizationParameters parameters;
         parameters.SetNormalizationRackType(QStringLiteral("Rack"));
         Set(m).SetNormalizationParameters(parameters);
     },
     false},
    {"Pattern Parameters",
     [](CTestManager& m) {
         // Setting the eluate pattern size alone has to be reported as a changed pattern, yet not
         // as a change of content.
         CPatternParameters pattern;
         pattern.SetEluatePatternSize(2);
         Set(m).SetPatternParameters(pattern);
     },
     false},
    {"Output rack format", [](CTestManager& m) { m.SetOutputFormat(QStringLiteral("Rack96")); }, true},
    {"Cycler File format", [](CTestManager& m) { m.SetCyclerFileFormat(QStringLiteral("RDML")); }, true},
    {"Dyes", [](CTestManager& m) { m.SetDyes(QStringLiteral("FAM")); }, true},
    {"DistributeNTCWithoutICToAllOutputPlates Flag", [](CTestManager& m) { m.SetDistributeNTCWithoutIC(true); }, false},
    {"ACS Name", [](CTestManager& m) { m.SetAssayControlSetName(QStringLiteral("ACS")); }, false},
    {"Comment", [](CTestManager& m) { m.SetComment(QStringLiteral("why")); }, false},
    {"Dilution Parameters", [](CTestManager& m) { m.SetStandardsSeriesDilutionFactor(2.0); }, false},
    {"Author", [](CTestManager& m) { m.SetAuthor(QStringLiteral("someone")); }, false},
    {"FileName",
     [](CTestManager& m) { m.SetNameAndFileName(m.GetAssayParameterSetName(), QStringLiteral("Other.xml")); }, false},
};

// Builds the expected description: a fixed first line, then the labels, with no line break at the
// end. "UID" gives "Changed items:\nUID".
QString Heading(const QString& lines)
{
    return QStringLiteral("Changed items:\n") + lines;
}

// Makes one change per fresh manager, so an item that also triggered a second label, or none,
// would fail the exact text comparison.
TEST(AssayParameterSetChanges, EachItemWithItsLabelAndItsWeightForTheContent)
{
    // Ties the test to the size of the table: a row added or dropped stops the test here until the
    // number is adapted.
    ASSERT_EQ(std::size(kItems), 28u);
    for (const SItemCase& item : kItems) {
        SCOPED_TRACE(item.label);
        CTestManager manager;
        // The second argument is false for a set that is not a maker-standard one. The untouched
        // set must report no change of either kind, otherwise the expectations after the change
        // would prove nothing.
        manager.Load(QStringLiteral("X"), false);
        EXPECT_FALSE(manager.HasChanges());
        EXPECT_FALSE(manager.HasContentChanges());
        item.change(manager);
        // The argument asks for the first changed item only. With a single change both forms have
        // to give the same text.
        EXPECT_EQ(manager.GetChangeDescription(false), Heading(QLatin1String(item.label)));
        EXPECT_EQ(manager.GetChangeDescription(true), Heading(QLatin1String(item.label)));
        EXPECT_TRUE(manager.HasChanges());
        // This is where the items part: a changed "Comment" gives HasChanges but no content
        // change, a changed "UID" gives both.
        EXPECT_EQ(manager.HasContentChanges(), item.content);
    }
}

// Shows that the order of the description comes from the manager and not from the order in which
// the edits were made.
TEST(AssayParameterSetChanges, ItemsComeInTheirOrderAndStopAtTheFirst)
{
    CTestManager manager;
    manager.Load(QStringLiteral("X"), false);
    // Filled with prepend during the backward walk, so it ends up in table order: "FileName" goes
    // in first and finishes last.
    QStringList labels;
    // Changed last to first: the description still lists them in their order.
    for (auto item = std::rbegin(kItems); item != std::rend(kItems); ++item) {
        item->change(manager);
        labels.prepend(QLatin1String(item->label));
    }
    // With every row applied to one set, this also proves that no change undoes or hides another.
    EXPECT_EQ(manager.GetChangeDescription(false), Heading(labels.join(QLatin1Char('\n'))));
    // The first label is "GUI Category", although it was the last one changed.
    EXPECT_EQ(manager.GetChangeDescription(true), Heading(labels.first()));

    // The same rule on a small example: the comment is edited before the sample count, yet the
    // count is listed first and is the one that remains in the short form.
    CTestManager two;
    two.Load(QStringLiteral("X"), false);
    two.SetComment(QStringLiteral("why"));
    two.SetSampleReplicateCount(4);
    EXPECT_EQ(two.GetChangeDescription(false), QLatin1String("Changed items:\nSample Replicate Count\nComment"));
    EXPECT_EQ(two.GetChangeDescription(true), QLatin1String("Changed items:\nSample Replicate Count"));
}

// Two lists count as equal when they hold the same entries in whatever order; a difference in one
// of the three values, or in the number of entries, is a change.
TEST(AssayParameterSetChanges, EntryListsCompareByNameDistributionAndConcentration)
{
    // The two entries differ in name, concentration and distribution, so swapping them is a real
    // reordering and a case can alter one value of S2 alone.
    const QList<CQuantificationStandard> loaded = {CQuantificationStandard(QStringLiteral("S1"), 1.0, true),
                                                   CQuantificationStandard(QStringLiteral("S2"), 2.0, false)};
    struct Case
    {
        const char* name;
        QList<CQuantificationStandard> edited;
        // Expected for both questions, because the standard list counts as content.
        bool changed;
    };
    // The first two rows must compare equal. The next three alter one value of S2 each, for
    // example 2.0 to 2.5, and the last two alter the length.
    const Case cases[] = {
        {"the same", loaded, false},
        {"reordered", {loaded[1], loaded[0]}, false},
        {"another concentration", {loaded[0], CQuantificationStandard(QStringLiteral("S2"), 2.5, false)}, true},
        {"another distribution", {loaded[0], CQuantificationStandard(QStringLiteral("S2"), 2.0, true)}, true},
        {"another name", {loaded[0], CQuantificationStandard(QStringLiteral("S3"), 2.0, false)}, true},
        {"one more", {loaded[0], loaded[1], CQuantificationStandard(QStringLiteral("S3"), 2.0, false)}, true},
        {"one less", {loaded[0]}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestManager manager;
        // Created by hand instead of loaded, because the stored state has to contain the two
        // standards.
        CAssayParameterSetEDT& set = *manager.CreateNewAssayParameterSet();
        for (const CQuantificationStandard& standard : loaded)
            set.AddQuantificationStandard(standard);
        // These three steps turn the new set into one that counts as loaded. They must follow the
        // filling of the list and precede the edit: a set that is merely created already has
        // content changes, which would break the rows that expect none.
        set.MarkStored();
        manager.TakeSnapshot();
        manager.SetCurrentFileName(set.GetFileName());
        // The list is emptied and refilled even for "the same", so the result must come from
        // comparing entries, not from noticing that the list was touched. The snapshot has to keep
        // its own entries, or "one less" would compare equal.
        set.ClearQuantificationStandards();
        for (const CQuantificationStandard& standard : c.edited)
            set.AddQuantificationStandard(standard);
        EXPECT_EQ(manager.HasChanges(), c.changed);
        EXPECT_EQ(manager.HasContentChanges(), c.changed);
    }
}

// The order of the panels is ignored, but the case of a name is not: "p2" is another panel than
// "P2".
TEST(AssayParameterSetChanges, PanelsCompareAsSetsOfNames)
{
    const QStringList loaded = {QStringLiteral("P1"), QStringLiteral("P2")};
    // Edited panels with the expected answer. {P1, P3} has as many names as the loaded {P1, P2},
    // so comparing the counts would not be enough.
    const std::pair<QStringList, bool> cases[] = {
        {{QStringLiteral("P2"), QStringLiteral("P1")}, false},
        {{QStringLiteral("P1")}, true},
        {{QStringLiteral("P1"), QStringLiteral("P3")}, true},
        {{QStringLiteral("P1"), QStringLiteral("p2")}, true},
    };
    for (const auto& [edited, changed] : cases) {
        CTestManager manager;
        // The panels must be in place before the snapshot, which is the state they are compared
        // with. Only the panel question is asked, so the set need not be marked stored or given a
        // file name.
        manager.CreateNewAssayParameterSet()->SetPanels(loaded);
        manager.TakeSnapshot();
        manager.SetPanels(edited);
        EXPECT_EQ(manager.ArePanelsChanged(), changed) << qPrintable(edited.join(QLatin1Char(',')));
    }
}

// Covers the cases where the answer depends on the state or name of the set and not just on the
// tracked items.
TEST(AssayParameterSetChanges, ContentChangesOfNewAndRenamedSets)
{
    CTestManager fresh;
    fresh.CreateNewAssayParameterSet();
    // A set that was only created has to be written even though none of its items was edited, so
    // the two questions give opposite answers here.
    EXPECT_TRUE(fresh.HasContentChanges());
    EXPECT_FALSE(fresh.HasChanges());

    CTestManager renamed;
    renamed.Load(QStringLiteral("X"), false);
    // A new name makes this a content change although "FileName" is the only item listed. The
    // table's "FileName" row keeps the name and changes just the file, and there the content
    // counts as unchanged.
    renamed.SetNameAndFileName(QStringLiteral("Y"), QString());
    EXPECT_TRUE(renamed.HasContentChanges());
    EXPECT_EQ(renamed.GetChangeDescription(false), Heading(QStringLiteral("FileName")));

    CTestManager uid;
    uid.Load(QStringLiteral("X"), false);
    EXPECT_FALSE(uid.IsUIDChanged());
    // The UID has a question of its own, which must turn from false to true with the edit.
    uid.SetUID(QStringLiteral("U9"));
    EXPECT_TRUE(uid.IsUIDChanged());
}

// The text takes one of three forms: created, changed or copied. Which one depends on whether the
// set is new, loaded under its name, or loaded and then renamed.
TEST(AssayParameterSetChanges, HistoryTextsOfNewChangedAndCopiedSets)
{
    CTestManager fresh;
    fresh.CreateNewAssayParameterSet()->SetAssayParameterSetName(QStringLiteral("New"));
    // A new set is described by its name alone, so the flag for the short form makes no
    // difference.
    EXPECT_EQ(fresh.GetHistoryText(false), QLatin1String("Created APS: New"));
    EXPECT_EQ(fresh.GetHistoryText(true), QLatin1String("Created APS: New"));

    CTestManager changed;
    // The reference is kept to read the history from the set after the manager has added to it.
    CAssayParameterSetEDT& set = changed.Load(QStringLiteral("X"), false);
    changed.SetSampleReplicateCount(4);
    changed.SetComment(QStringLiteral("why"));
    EXPECT_EQ(changed.GetHistoryText(false), QLatin1String("Changed items:\nSample Replicate Count\nComment"));
    EXPECT_EQ(changed.GetHistoryText(true), QLatin1String("Changed items:\nSample Replicate Count"));
    // The entry starts with the user's comment, followed by a line break and the full list of
    // changes, not the short one. As the set had no history, the entry gets version 1.
    changed.AddHistoryEntry();
    // Reading the last item needs at least one, so the test stops here if none was added.
    ASSERT_TRUE(set.HasHistory());
    EXPECT_EQ(set.GetLastHistoryItem().GetComment(),
              QLatin1String("why\nChanged items:\nSample Replicate Count\nComment"));
    EXPECT_EQ(set.GetLastHistoryVersion(), 1);

    CTestManager copied;
    CAssayParameterSetEDT& original = *copied.CreateNewAssayParameterSet();
    CHistoryItem item;
    // Version 3 is the one the copy must name as its origin.
    item.SetVersion(3);
    original.SetHistoryItems({item});
    original.SetAssayParameterSetName(QStringLiteral("X"));
    // Name and history are set before the stored state is taken, because the text for the copy
    // refers back to that state: "X" and version 3, not the new name "Y".
    original.MarkStored();
    copied.TakeSnapshot();
    copied.SetCurrentFileName(original.GetFileName());
    copied.SetNameAndFileName(QStringLiteral("Y"), QString());
    // The short form ends after the origin, including its line break, and lists no items. The full
    // form appends the change description to it, where the rename shows up as "FileName".
    EXPECT_EQ(copied.GetHistoryText(true), QLatin1String("Copied from: X Version: 3\n"));
    EXPECT_EQ(copied.GetHistoryText(false), QLatin1String("Copied from: X Version: 3\nChanged items:\nFileName"));
}

// Each way a name can fail has its own number and text. A row arranges one situation and expects
// both, with 0 and an empty text for an acceptable name.
TEST(AssayParameterSetChanges, NameCodesAndTheirTexts)
{
    struct Case
    {
        const char* name;
        Change arrange;
        int code;
        // Held as UTF-8 bytes because the texts contain umlauts, so it has to be read with
        // fromUtf8.
        const char* text;
    };
    // Makes a change that creates a set of the given name. The pointer is captured, not the
    // characters, which is fine for the string literals used here because they live as long as the
    // program.
    const auto named = [](const char* name) {
        return [name](CTestManager& m) {
            m.CreateNewAssayParameterSet()->SetAssayParameterSetName(QString::fromUtf8(name));
        };
    };
    // Length is judged on each side of the first blank. Fourteen letters are too wide under the
    // width used here: without a blank that gives 2, before it 3, after it 4, on both sides 5.
    // "Fine Set" fits with four and three letters.
    const Case cases[] = {
        {"a fine name", named("Fine Set"), 0, ""},
        {"an umlaut", named("M\xC3\xA4use"), 1,
         "name contains one of invalid characters \xC3\x84,\xC3\x96,\xC3\x9C,\xC3\xA4,\xC3\xB6,\xC3\xBC,//,\\"},
        {"too long", named("ABCDEFGHIJKLMN"), 2,
         "The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text "},
        {"too long before the blank", named("ABCDEFGHIJKLMN X"), 3,
         "The text before the first space is too long to be correctly displayed on the Ondrivo. Enter a shorter "
         "text before the first space."},
        {"too long after the blank", named("X ABCDEFGHIJKLMN"), 4,
         "The text after the first space is too long to be correctly displayed on the Ondrivo. Enter a shorter text "
         "after the first space. "},
        {"too long on both sides", named("ABCDEFGHIJKLMN ABCDEFGHIJKLMN"), 5,
         "The text before and after the first space is too long to be correctly displayed on the Ondrivo. Enter a "
         "shorter text before and after the first space."},
        {"a maker-standard set under its name", [](CTestManager& m) { m.Load(QStringLiteral("Std"), true); }, 6,
         "You are not allowed to change a standard KELMORA Assay Parameter Set. If you want to reuse it, please use "
         "another APS Name to save it."},
        {"a new set named as a file's set", named("Taken"), 7, "The given name is already in use."},
        {"a loaded set renamed as a file's set",
         [](CTestManager& m) {
             // The set has to be loaded under another name first. Taking over "Taken" by renaming
             // clashes with the file entry, while a set loaded as "Taken" is the owner of that
             // name and passes.
             m.Load(QStringLiteral("Own"), false);
             m.SetNameAndFileName(QStringLiteral("Taken"), QString());
         },
         7, "The given name is already in use."},
        {"a loaded set under its own name", [](CTestManager& m) { m.Load(QStringLiteral("Taken"), false); }, 0, ""},
        {"a blank name", named("   "), 8, "Enter a valid APS name"},
    };
    // The sets receive only its address, so it is declared outside the loop and outlives the
    // managers created inside.
    const CTenPixels width;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestManager manager;
        // Present in each case, but it matters only to the sets that newly take this name.
        manager.AddFileEntry(QStringLiteral("Taken"), 2);
        c.arrange(manager);
        // Must come after the arrangement, which creates or loads the set that is going to be
        // validated.
        manager.GetEditedAssayParameterSet()->SetTextWidth(&width);
        EXPECT_EQ(manager.ValidateAssayParameterSetName(), c.code);
        // Looked up by the expected code, so a wrong validation result does not also spoil the
        // check of the text.
        EXPECT_EQ(manager.GetNameErrorText(c.code), QString::fromUtf8(c.text));
    }
    CTestManager manager;
    // A number beyond the known codes gives an empty text.
    EXPECT_TRUE(manager.GetNameErrorText(9).isEmpty());
    manager.AddFileEntry(QStringLiteral("Taken"), 2);
    // Nothing was created or loaded here: the manager has to offer an edited set from the start.
    manager.GetEditedAssayParameterSet()->SetAssayParameterSetName(QStringLiteral("Taken"));
    EXPECT_TRUE(manager.IsAssayParameterSetNameInUse());
    EXPECT_EQ(manager.GetNameWarning(), QLatin1String(" APS name already exists "));
    // Names are compared with case, so "taken" does not collide with "Taken".
    manager.GetEditedAssayParameterSet()->SetAssayParameterSetName(QStringLiteral("taken"));
    EXPECT_FALSE(manager.IsAssayParameterSetNameInUse());
}

// Both rules sit at a boundary: the author needs at least one character and no line break, the
// comment may have up to 200 characters.
TEST(AssayParameterSetChanges, AuthorAndCommentRules)
{
    // A single blank is accepted as an author, so the text is not trimmed before it is judged.
    const std::pair<const char*, bool> authors[] = {{"", false}, {"ann", true}, {"ann\nbob", false}, {" ", true}};
    for (const auto& [author, valid] : authors) {
        CTestManager manager;
        manager.CreateNewAssayParameterSet();
        manager.SetAuthor(QString::fromLatin1(author));
        EXPECT_EQ(manager.IsAuthorValid(), valid) << author;
    }
    CTestManager manager;
    manager.CreateNewAssayParameterSet();
    // The longest valid length, followed by the first invalid one. The limit is repeated in the
    // rule text checked below, so the two have to change together.
    manager.SetComment(QString(200, QLatin1Char('c')));
    EXPECT_TRUE(manager.IsCommentValid());
    manager.SetComment(QString(201, QLatin1Char('c')));
    EXPECT_FALSE(manager.IsCommentValid());
    EXPECT_EQ(manager.GetCommentRuleText(),
              QLatin1String("The comment is invalid. Valid comments contain up to 200 arbitrary characters."));
}

// A new name brings its own default file name; a file name passed in counts only once the name
// stays the same.
TEST(AssayParameterSetChanges, DefaultFileNames)
{
    // Blanks become underscores one for one, so two blanks give two. The prefix is left out only
    // if the name itself begins with "APS_": "APS X" still gets it, because the test for the
    // prefix sees the name before its blank is replaced.
    const std::pair<const char*, const char*> cases[] = {{"My Set", "APS_My_Set.xml"},
                                                         {"APS_X", "APS_X.xml"},
                                                         {"APS X", "APS_APS_X.xml"},
                                                         {"a  b", "APS_a__b.xml"}};
    for (const auto& [name, fileName] : cases) {
        CTestManager manager;
        manager.CreateNewAssayParameterSet();
        // The name changes with this call, so "given.xml" is ignored in favour of the derived
        // name.
        manager.SetNameAndFileName(QString::fromLatin1(name), QStringLiteral("given.xml"));
        EXPECT_EQ(manager.GetFileName(), QLatin1String(fileName));
        // The identical call now meets an unchanged name and therefore takes the file name as
        // given.
        manager.SetNameAndFileName(QString::fromLatin1(name), QStringLiteral("given.xml"));
        EXPECT_EQ(manager.GetFileName(), QLatin1String("given.xml"));
    }
}

// Follows one manager through a new, a loaded and a renamed set. The steps build on each other, as
// the directory entries and the raised minimum version stay in effect.
TEST(AssayParameterSetChanges, VersionsFromTheHistoryAndTheDirectory)
{
    CTestManager manager;
    EXPECT_EQ(manager.GetHighestKnownVersion(), 0);
    // Only entries of exactly the same name count, so "X" has 5 as its highest version, not 9 from
    // "Y" or 7 from "x". The first element spells out the pair so that the braced ones after it
    // get their type.
    for (const auto& [name, version] : {std::pair{"X", 3}, {"X", 5}, {"Y", 9}, {"x", 7}})
        manager.AddFileEntry(QString::fromLatin1(name), version);

    CAssayParameterSetEDT& fresh = *manager.CreateNewAssayParameterSet();
    fresh.SetAssayParameterSetName(QStringLiteral("X"));
    // A set without history would be saved as version 1. The directory already knows version 5 of
    // that name, hence it is outdated.
    EXPECT_EQ(manager.GetNewVersionText(), QLatin1String("1"));
    EXPECT_EQ(manager.GetHighestKnownVersion(), 5);
    EXPECT_TRUE(manager.IsOutdatedVersion());

    CAssayParameterSetEDT& loaded = manager.Load(QStringLiteral("X"), false);
    CHistoryItem item;
    item.SetVersion(4);
    loaded.SetHistoryItems({item});
    // One above the last history version, 4 + 1 = 5. That is still no more than the 5 found in the
    // directory, so the set remains outdated.
    EXPECT_EQ(manager.GetNewVersionText(), QLatin1String("5"));
    EXPECT_TRUE(manager.IsOutdatedVersion());
    // Raises the minimum to one above the highest known version, 5 + 1 = 6. The next version then
    // becomes 6 although the history alone would give 5.
    manager.SetNextVersion();
    EXPECT_EQ(loaded.GetMinimumNextVersion(), 6);
    EXPECT_EQ(manager.GetNewVersionText(), QLatin1String("6"));
    // With version 5 in its history the set has caught up with the directory.
    item.SetVersion(5);
    loaded.SetHistoryItems({item});
    EXPECT_FALSE(manager.IsOutdatedVersion());

    // Under a new name the numbering starts again at 1, regardless of the history and the minimum
    // of 6, and the directory knows no version of it.
    manager.SetNameAndFileName(QStringLiteral("Renamed"), QString());
    EXPECT_EQ(manager.GetNewVersionText(), QLatin1String("1"));
    EXPECT_EQ(manager.GetHighestKnownVersion(), 0);
}
} // namespace
