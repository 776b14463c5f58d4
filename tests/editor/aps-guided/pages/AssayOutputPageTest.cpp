// The assay output page in the frame: the output and cycler file format combos with their checks,
// the eluate count and the preview, Modify with the frame's update mode, title and buttons, the
// help text's note, and the set as the editing manager saves it.
#include "AssayOutputRig.h"

#include "editor/pageshared/CRackVisualizationCtrl.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>

namespace
{
using namespace AssayOutputRig;
using ApsTestDefinitions::kDisc;
using ApsTestDefinitions::kInstrumentMix;
using ApsTestDefinitions::kIvD;

// The cycler combo's entries and the entry shown, for a new and an edited set, by the number of
// cycler file formats of the definition's output rack format.
struct SCyclerFill
{
    // Decides whether "Select" can head the list: in these cases only GuidedNew with two formats
    // offers it, and Editing never does.
    EFlow flow;
    // Cycler file formats written for the output rack format before the set is made. The expected
    // list is these in order after "None", with "Select" in front or an unlisted stored value at
    // the end where the case calls for it.
    QStringList formats;
    // Cycler file format the set already holds when the page opens; empty means it holds none,
    // which the combo shows as "None".
    const char* stored;
    QStringList items;
    const char* shown;
};

class CyclerFillTest : public CAssayOutputTest, public ::testing::WithParamInterface<SCyclerFill>
{};

// The rack formats are written first, then the set is created from the definition, then the page
// is shown. Each test here that writes its own formats keeps this order, so that set and page both
// meet the new formats.
TEST_P(CyclerFillTest, TheComboListsTheFormatsOfTheDefinitionsOutputRackFormat)
{
    const SCyclerFill& param = GetParam();
    WriteRackFormats(param.formats);
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QLatin1String(param.stored));
    Show(param.flow);
    EXPECT_EQ(Items(CyclerCombo()), param.items);
    EXPECT_EQ(CyclerCombo()->currentText(), QLatin1String(param.shown));
}

// With two formats a new set lists "Select", "None", "X", "Y" but still shows "None", because
// merely creating the set leaves no choice owed. After OverWriteAssayParameterSet, as in the tests
// at the end, the same list opens on "Select". With one format or none, "Select" is left out.
INSTANTIATE_TEST_SUITE_P(Cases, CyclerFillTest,
                         ::testing::Values(SCyclerFill{GuidedNew, {"X", "Y"}, "", {"Select", "None", "X", "Y"}, "None"},
                                           SCyclerFill{GuidedNew, {"X"}, "", {"None", "X"}, "None"},
                                           SCyclerFill{GuidedNew, {}, "", {"None"}, "None"},
                                           SCyclerFill{Editing, {"X", "Y"}, "Y", {"None", "X", "Y"}, "Y"},
                                           SCyclerFill{Editing, {"X", "Y"}, "", {"None", "X", "Y"}, "None"},
                                           // A stored value not listed is appended and shown.
                                           SCyclerFill{Editing, {"X", "Y"}, "Z", {"None", "X", "Y", "Z"}, "Z"}));

// Choosing the output rack format of a new set stores it and the cycler file format that the
// number of formats gives.
struct SRackChoice
{
    QStringList formats;
    // Differs from the shown text in the case without formats: the combo reads "None" while the
    // manager holds an empty string.
    const char* storedCycler; // after the choice
    const char* shown;
    // One flag drives three checks: the page is valid, the warning button is hidden and the combo
    // is not marked. They have to change together.
    bool valid;
};

class RackChoiceTest : public CAssayOutputTest, public ::testing::WithParamInterface<SRackChoice>
{};

TEST_P(RackChoiceTest, ChoosingTheOutputRackFormatStoresTheCyclerFileFormatItGives)
{
    const SRackChoice& param = GetParam();
    WriteRackFormats(param.formats);
    NewSet(kInstrumentMix, QString());
    Show(GuidedNew);
    EXPECT_EQ(Items(OutputCombo()), QStringList({"RackTubes", "Rack96"}));
    // The set was created with an empty output format, so no entry is selected, and that alone
    // keeps the page invalid until the choice below.
    EXPECT_EQ(OutputCombo()->currentIndex(), -1);
    EXPECT_FALSE(m_pPage->IsValid());

    // This one choice has to set both values in the manager: the output format itself and the
    // cycler file format derived from it. The test does not touch the cycler combo.
    Choose(OutputCombo(), QStringLiteral("Rack96"));
    EXPECT_EQ(m_pManager->GetOutputFormat(), QStringLiteral("Rack96"));
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QLatin1String(param.storedCycler));
    EXPECT_EQ(CyclerCombo()->currentText(), QLatin1String(param.shown));
    EXPECT_EQ(m_pPage->IsValid(), param.valid);
    EXPECT_EQ(Shown("btnWarnCyclerFileFormat"), !param.valid);
    EXPECT_EQ(CyclerCombo()->IsComboValid(), param.valid);
}

// Two formats cannot be resolved without the user, so the placeholder "Select" is stored and the
// page stays invalid. A single format is taken over directly: {"X"} stores and shows "X" and the
// page becomes valid. With no formats there is nothing to pick, and the empty value passes.
INSTANTIATE_TEST_SUITE_P(Cases, RackChoiceTest,
                         ::testing::Values(SRackChoice{{"X", "Y"}, "Select", "Select", false},
                                           SRackChoice{{"X"}, "X", "X", true},
                                           // "None" is stored and emptied by its check.
                                           SRackChoice{{}, "", "None", true}));

TEST_F(CAssayOutputTest, ReselectingTheStoredOutputRackFormatChangesNothing)
{
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("Y"));
    Show(Editing);
    // Created after Show, so that signals sent while the page fills itself are not counted; only
    // the reselection below could raise the count.
    QSignalSpy changes(m_pPage, &AcsEditor::CAPSAssayOutput::DataChanged);
    // Handled as a fresh choice, this would replace "Y" with "Select", since the rack format has
    // two cycler file formats. The stored format must survive and no change may be reported, or
    // merely reopening the combo would lose the user's data.
    Choose(OutputCombo(), QStringLiteral("Rack96"));
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QStringLiteral("Y"));
    EXPECT_EQ(Items(CyclerCombo()), QStringList({"None", "X", "Y"}));
    EXPECT_EQ(changes.count(), 0);
}

// Every message of the format checks, shown by the warning buttons.
struct SFormatCheck
{
    // Only names the case in the failure trace; no check depends on it.
    const char* what;
    QString definition;
    const char* output;
    const char* cycler;
    // Doubles as the validity flag of the output format: an empty text means the format is valid
    // and its button hidden, any other text is the message expected in the box.
    const char* outputBox; // empty: the button is hidden
    const char* cyclerBox;
};

class FormatCheckTest : public CAssayOutputTest, public ::testing::WithParamInterface<SFormatCheck>
{};

// The two formats are checked independently and the page is valid only when both are. The sets are
// opened in the Editing flow, where even faulty stored values are kept and displayed rather than
// replaced.
TEST_P(FormatCheckTest, TheWarningButtonsShowTheMessageOfTheLastCheck)
{
    const SFormatCheck& param = GetParam();
    NewSet(param.definition, QLatin1String(param.output), QLatin1String(param.cycler));
    Show(Editing);
    SCOPED_TRACE(param.what);
    const bool outputValid = QByteArray(param.outputBox).isEmpty();
    const bool cyclerValid = QByteArray(param.cyclerBox).isEmpty();
    EXPECT_EQ(Shown("btnWarnOutputRackFormat"), !outputValid);
    EXPECT_EQ(Shown("btnWarnCyclerFileFormat"), !cyclerValid);
    EXPECT_EQ(OutputCombo()->IsComboValid(), outputValid);
    EXPECT_EQ(CyclerCombo()->IsComboValid(), cyclerValid);
    EXPECT_EQ(m_pPage->IsValid(), outputValid && cyclerValid);
    if (!outputValid) {
        // The box is compared as its title, a bar and its message, so a wrong title fails as well.
        EXPECT_EQ(BoxOf("btnWarnOutputRackFormat"), QStringLiteral("Invalid input|") + QLatin1String(param.outputBox));
    }
    if (!cyclerValid) {
        EXPECT_EQ(BoxOf("btnWarnCyclerFileFormat"), QStringLiteral("Invalid input|") + QLatin1String(param.cyclerBox));
    }
    // A stored output format is always listed, and shown as plain text in the tooltip.
    if (!QByteArray(param.output).isEmpty()) {
        EXPECT_EQ(OutputCombo()->currentText(), QLatin1String(param.output));
        QTextDocument tip;
        // The tooltip is parsed as rich text and read back as plain text. For the value with bold
        // marks this returns the marks only if the page escaped them; unescaped, they would be
        // taken as formatting and only "Rack" would remain.
        tip.setHtml(OutputCombo()->toolTip());
        EXPECT_EQ(tip.toPlainText(), QLatin1String(param.output));
    }
}

// Whether "X" is valid depends on the definition too. With kInstrumentMix and no output format
// only the output button warns, while kDisc, which has no output rack format, makes the same "X"
// invalid as well. An empty cycler file format passes, whereas the placeholder "Select" counts as
// a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCheckTest,
    ::testing::Values(SFormatCheck{"both valid", kInstrumentMix, "Rack96", "X", "", ""},
                      SFormatCheck{"no output format", kInstrumentMix, "", "X", "No output format defined.", ""},
                      SFormatCheck{"an unknown output format, appended", kInstrumentMix, "Rack384", "X",
                                   "Unknown output format Rack384", ""},
                      SFormatCheck{"marks in a value from a file", kInstrumentMix, "<b>Rack</b>", "X",
                                   "Unknown output format <b>Rack</b>", ""},
                      SFormatCheck{"Select", kInstrumentMix, "Rack96", "Select", "", "Select a Cycler File Format"},
                      SFormatCheck{
                          "a format the category does not list", kInstrumentMix, "Rack96", "Z", "",
                          "Output Category of Cycler File format: Z differs from the Output Category: PCR selected"},
                      SFormatCheck{"a category without output rack format", kDisc, "", "X", "No output format defined.",
                                   "Invalid CyclerFileFormat: X"},
                      SFormatCheck{"no cycler file format", kInstrumentMix, "Rack96", "", "", ""}));

TEST_F(CAssayOutputTest, ChoosingNoneStoresItAndItsCheckEmptiesIt)
{
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("X"));
    Show(Editing);
    Choose(CyclerCombo(), QStringLiteral("None"));
    // The manager ends with the same empty value as a set that never had a cycler file format,
    // although the combo goes on showing "None". Code that reads the manager must therefore test
    // for empty, not for the word.
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QString());
    EXPECT_EQ(CyclerCombo()->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(m_pPage->IsValid());
}

TEST_F(CAssayOutputTest, OnlyTheCyclerFileFormatABIWrittenSoShowsTheABIEditor)
{
    // Both spellings are offered so that the test can tell an exact comparison from one that
    // ignores case.
    WriteRackFormats({QStringLiteral("ABI"), QStringLiteral("abi")});
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("X"));
    Show(Editing);
    EXPECT_EQ(PageName(), QStringLiteral("PlaneDyePage"));
    Choose(CyclerCombo(), QStringLiteral("ABI"));
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QStringLiteral("ABI"));
    EXPECT_EQ(PageName(), QStringLiteral("ABIDyePage"));
    // Starts from the ABI page, so this also proves that the editor switches back and does not
    // just stay where it was.
    Choose(CyclerCombo(), QStringLiteral("abi"));
    EXPECT_EQ(PageName(), QStringLiteral("PlaneDyePage"));
}

TEST_F(CAssayOutputTest, AnIvDDefinitionFixesTheOutputRackFormatAndTheDyes)
{
    NewSet(kIvD);
    Show(Editing);
    EXPECT_FALSE(OutputCombo()->isEnabled());
    // In Qt a widget also counts as disabled when a parent is, so this holds whether the page
    // disables the fields or a container around them.
    for (const char* name : {"txtDyes", "tblDyes", "tblABIDyes", "txtDetector", "btnAddDye"})
        EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
}

TEST_F(CAssayOutputTest, ADefinitionWithoutDyeOverrideFixesTheDyesOnly)
{
    NewSet(kFixedDyes);
    Show(Editing);
    EXPECT_TRUE(OutputCombo()->isEnabled());
    for (const char* name : {"txtDyes", "tblDyes", "tblABIDyes", "txtReporter"})
        EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
    // A second set on the same widget: the fields disabled for kFixedDyes must be enabled again,
    // so the page has to set the state in both directions each time it is populated.
    NewSet(kDyeMix);
    // Refreshes the page already on display, in place of another Show, so that it takes up the new
    // set.
    m_pRig->widget->Populate(AcsEditor::IPage::PopulateShow);
    for (const char* name : {"txtDyes", "tblDyes", "tblABIDyes", "txtReporter"})
        EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
}

// The title and the footer buttons by work flow: Next and Back for a new set in the guided tour,
// Finish and Save while an opened file is edited.
TEST_F(CAssayOutputTest, TitleAndButtonsFollowTheWorkFlow)
{
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("X"));
    struct
    {
        EFlow flow;
        const char* title;
        // Expected visibility of buttons 0 to 3: the first two belong to the guided tour, the last
        // two to editing. QuickNew shows none of them.
        QList<bool> buttons;
    } const cases[] = {{GuidedNew, "Assay Output", {true, true, false, false}},
                       {Editing, "Output/Dyes", {false, false, true, true}},
                       {QuickNew, "Output/Dyes", {false, false, false, false}}};
    for (const auto& c : cases) {
        // The same page goes through all three flows in turn, so a title or button left over from
        // the previous flow would fail the next case.
        Show(c.flow);
        EXPECT_EQ(m_pPage->GetTitle(), QLatin1String(c.title)) << FlowName(c.flow);
        QList<bool> shown;
        for (int button = 0; button < 4; ++button)
            shown << m_pPage->IsButtonShown(button);
        EXPECT_EQ(shown, c.buttons) << FlowName(c.flow);
        // Index 4 lies just past the last button and must simply answer false.
        EXPECT_FALSE(m_pPage->IsButtonShown(4));
    }
}

// The note about dyes in Cyclix Q files shows with that format only, and only when dyes are
// configured or may be overridden.
TEST_F(CAssayOutputTest, TheHelpTextCarriesTheCyclixQNoteByItsRule)
{
    WriteRackFormats({QStringLiteral("Cyclix Q"), QStringLiteral("X")});
    const QString note = QStringLiteral(
        "Dye information is not included in Cyclix Q cycler files. This information is only for documentation.");
    struct
    {
        QString definition;
        const char* cycler;
        // Puts one dye, ROX, into the manager's dye list. It matters for kFixedDyes, where dyes
        // may not be overridden: without ROX there is no note, with it the note appears. kDyeMix
        // gets the note with an empty list.
        bool configured;
        bool noted;
    } const cases[] = {{kDyeMix, "Cyclix Q", false, true},
                       {kDyeMix, "X", false, false},
                       {kFixedDyes, "Cyclix Q", false, false},
                       {kFixedDyes, "Cyclix Q", true, true}};
    for (const auto& c : cases) {
        CDyeList configured;
        if (c.configured)
            configured.AddDye(CDye(QStringLiteral("ROX")));
        // Set on each pass before the set is created and shown, also when the list is empty, so
        // each case states its own configuration.
        m_pManager->SetDyeList(configured);
        NewSet(c.definition, QStringLiteral("Rack96"), QLatin1String(c.cycler));
        Show(Editing);
        EXPECT_EQ(m_pPage->GetHelpText().contains(note), c.noted) << qPrintable(c.definition) << c.cycler;
        // The note is available on its own as well as inside the help text; both must follow the
        // same rule.
        EXPECT_EQ(m_pPage->GetDyeNote().isEmpty(), !c.noted);
    }
}

// ---- The output pattern ----

class PatternPreviewTest : public CAssayOutputTest
{
protected:
    // A set of the definition with a custom pattern that holds its mandatory liquids.
    void NewPatternSet()
    {
        NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("X"));
        // Follows NewSet because the pattern is part of the edited set, which has to exist first.
        SetCompletePattern(8);
    }
    QStringList PreviewPositions() const
    {
        QStringList names;
        // Reads the names from the preview control itself, not from the manager, so a comparison
        // of two results tells whether the drawn preview changed.
        Child<AcsEditor::CRackVisualizationCtrl>("RackVisualizationCtrl")->GetPositionNames(names);
        return names;
    }
};

TEST_F(PatternPreviewTest, WithoutACustomPatternThePatternBoxIsHidden)
{
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("X"));
    Show(Editing);
    // A hidden pattern box must not count against the page: with no custom pattern in use, the
    // missing pattern is no fault.
    EXPECT_FALSE(Shown("OutputPatternGroupBox"));
    EXPECT_FALSE(Shown("btnWarnPatternParameters"));
    EXPECT_TRUE(m_pPage->IsValid());
}

TEST_F(PatternPreviewTest, TheEluateCountIsStoredAlsoOutOfRangeAndOnlyACountInRangeIsPreviewed)
{
    NewPatternSet();
    Show(Editing);
    ASSERT_TRUE(Shown("OutputPatternGroupBox"));
    EXPECT_FALSE(Shown("btnWarnPatternParameters"));
    auto* pCount = Child<CZELLineEdit>("txtEluatesForPreview");
    EXPECT_EQ(pCount->text(), QStringLiteral("20"));
    const int maximum = m_pManager->GetMaxSamplesPerOutputRack();
    // The initial 20 must lie inside the range, or the preview taken next would not be that of a
    // valid count.
    ASSERT_GT(maximum, 20);
    const QStringList preview = PreviewPositions();

    // One above the maximum is the smallest count that is too large. It is stored and warned
    // about, but the preview stays as it was for 20.
    pCount->setText(QString::number(maximum + 1));
    EXPECT_EQ(m_pManager->GetNumberOfEluatesForPreview(), maximum + 1);
    EXPECT_TRUE(Shown("btnWarnEluatesForPreview"));
    EXPECT_FALSE(pCount->GetValidity());
    EXPECT_EQ(PreviewPositions(), preview);
    // The count only affects the preview, so a bad one is flagged at its field without blocking
    // the page.
    EXPECT_TRUE(m_pPage->IsValid());
    EXPECT_EQ(BoxOf("btnWarnEluatesForPreview"),
              QStringLiteral("Eluates for preview|Enter value between (1, %1).").arg(maximum));

    // Text that is not a number is stored as 0, which is below the lower limit of 1, and again
    // leaves the page valid.
    pCount->setText(QStringLiteral("many"));
    EXPECT_EQ(m_pManager->GetNumberOfEluatesForPreview(), 0);
    EXPECT_TRUE(m_pPage->IsValid());

    pCount->setText(QStringLiteral("3"));
    EXPECT_FALSE(Shown("btnWarnEluatesForPreview"));
    EXPECT_TRUE(pCount->GetValidity());
}

TEST_F(PatternPreviewTest, AnIncompletePatternMakesThePageInvalid)
{
    NewSet(kInstrumentMix, QStringLiteral("Rack96"), QStringLiteral("X"));
    // Switches the custom pattern on without filling in its liquids. With the switch off, the same
    // set is valid.
    m_pManager->SetUseCustomPattern(true);
    Show(Editing);
    EXPECT_TRUE(Shown("btnWarnPatternParameters"));
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_EQ(BoxOf("btnWarnPatternParameters"),
              QStringLiteral("Output pattern|Press modify to define the output pattern."));
}

// Modify opens the pattern page in update mode; the frame's Cancel there restores pattern and
// eluate count, its OK keeps them.
TEST_F(PatternPreviewTest, ModifyThenCancelRestoresThePatternAndOKKeepsIt)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        NewPatternSet();
        Show(Editing);
        // A copy by value, so the changes made to the set below cannot reach it and it can serve
        // for the comparison at the end.
        const CPatternParameters before = m_pManager->GetEditedAssayParameterSet()->GetPatternParameters();
        Child<QPushButton>("btnModify")->click();
        // isVisibleTo asks whether the button would be visible if the frame were, so the check
        // does not need the window on screen.
        EXPECT_TRUE(m_pRig->Form().btnUpdateCancel->isVisibleTo(m_pRig->widget.get()));
        EXPECT_NE(m_pRig->Form().stackedWidgetProcessWizard->currentWidget(), m_pPage);
        // The pattern page changes both.
        CPatternParameters changed = before;
        changed.FinalPattern().AppendPosition(
            CAssayPosition(QStringLiteral("HBV PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
        changed.SetEluatePatternSize(4);
        // Written straight to the manager in place of input on the pattern page. Cancel must
        // therefore restore what the manager held when Modify was clicked, not merely discard text
        // in fields.
        m_pManager->GetEditedAssayParameterSet()->SetPatternParameters(changed);
        m_pManager->SetNumberOfEluatesForPreview(7);

        if (cancel)
            m_pRig->Form().btnUpdateCancel->click();
        else
            m_pRig->Form().btnUpdateOk->click();
        EXPECT_EQ(m_pRig->Form().stackedWidgetProcessWizard->currentWidget(), m_pPage);
        // Equality is expected exactly when cancelled: Cancel gives back the old pattern and the
        // count 20, OK leaves the added control, the pattern size 4 and the count 7.
        EXPECT_EQ(m_pManager->GetEditedAssayParameterSet()->GetPatternParameters() == before, cancel);
        EXPECT_EQ(m_pManager->GetNumberOfEluatesForPreview(), cancel ? 20 : 7);
        EXPECT_EQ(Child<CZELLineEdit>("txtEluatesForPreview")->text(),
                  cancel ? QStringLiteral("20") : QStringLiteral("7"));
    }
}

// ---- The set as the editing manager saves it ----

// The element holds exactly the text (its attributes aside); an empty element may be written
// closed at once.
bool HasElement(const QString& xml, const char* name, const char* text)
{
    const QString tag = QRegularExpression::escape(QLatin1String(name));
    const QString value = QRegularExpression::escape(QLatin1String(text));
    // Attributes must begin with white space, so a longer element name with the same start does
    // not match. The text must fill the element completely: "Rack96" is not found in "Rack961".
    // Both arguments are inserted in one pass, so a percent sign in the value is left alone.
    QString pattern = QStringLiteral("<%1(\\s[^>]*)?>%2</%1>").arg(tag, value);
    if (value.isEmpty())
        pattern += QStringLiteral("|<%1(\\s[^>]*)?/>").arg(tag);
    // One match anywhere in the given text is enough. To tie a value to its parent element, pass
    // in the result of Section.
    return xml.contains(QRegularExpression(pattern));
}

// The text of the first element of that name.
QString Section(const QString& xml, const char* name)
{
    const QString tag = QRegularExpression::escape(QLatin1String(name));
    // The lazy match ends at the first closing tag of that name, so an element nested in another
    // of the same name would cut the section short. The dot has to match line breaks because a
    // section may span several lines.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("<%1(\\s[^>]*)?>(.*?)</%1>").arg(tag),
                                                             QRegularExpression::DotMatchesEverythingOption)
                                              .match(xml);
    // Group 1 holds the attributes, group 2 the content. Without a match this is an empty string,
    // which passes a "does not contain" check, so callers should also look for something that must
    // be there.
    return match.captured(2);
}

TEST_F(PatternPreviewTest, TheSavedSetHoldsTheFormatsTheCheckedDyesAndThePattern)
{
    // Has to live as long as the test works with the saved file, since its destructor removes the
    // folder.
    const QTemporaryDir root;
    const QString sets = UseSetFolder(root);
    WriteRackFormats({QStringLiteral("ABI"), QStringLiteral("X")});
    NewSet(kDyeMix, QStringLiteral("Rack96"), QStringLiteral("ABI"));
    m_pManager->SetUseCustomPattern(true);
    CPatternParameters pattern;
    pattern.SetEluatePatternSize(6);
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("HBV High"), CAssayPosition::TYPE_STANDARD));
    pattern.BeforeEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("empty"), CAssayPosition::TYPE_RESERVED));
    pattern.AfterEluatePattern().AppendPosition(
        CAssayPosition(QStringLiteral("HBV PC"), CAssayPosition::TYPE_ASSAY_CONTROL));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral("HBV NTC"), CAssayPosition::TYPE_NTC_WITH_IC));
    // Set before Show, so the page opens on the finished pattern and the save later writes what
    // was shown.
    m_pManager->GetEditedAssayParameterSet()->SetPatternParameters(pattern);
    m_pManager->SetAuthor(QStringLiteral("Tester"));
    Show(Editing);

    // An ABI dye of the user's, checked; the definition's dyes stay unchecked.
    for (const auto& [field, text] : {std::pair{"txtDetector", "TAMRA"},
                                      {"txtReporter", "R-TAMRA"},
                                      {"txtQuencher", "BHQ"},
                                      {"txtComments", "own"}})
        Child<CZELLineEdit>(field)->setText(QLatin1String(text));
    // The dye is built from the four fields filled just above, so the click has to come after them
    // and before the save.
    Child<QPushButton>("btnAddABIDye")->click();
    ASSERT_TRUE(m_pManager->SaveAssayParameterSet(true));

    QFile file(QDir(sets).filePath(m_pManager->GetFileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(HasElement(xml, "OutputFormat", "Rack96")) << qPrintable(xml);
    EXPECT_TRUE(HasElement(xml, "CyclerFileFormat", "ABI"));
    // Only the checked dye, with its details; the definition's dyes stay unchecked.
    const QString dyes = Section(xml, "DyeList");
    // Also guards the two negative checks below, which would pass on an empty section.
    EXPECT_TRUE(HasElement(dyes, "DyeName", "TAMRA")) << qPrintable(dyes);
    EXPECT_TRUE(HasElement(dyes, "Reporter", "R-TAMRA"));
    EXPECT_TRUE(HasElement(dyes, "Quencher", "BHQ"));
    EXPECT_TRUE(HasElement(dyes, "Comments", "own"));
    EXPECT_FALSE(dyes.contains(QStringLiteral("FAM")));
    EXPECT_FALSE(dyes.contains(QStringLiteral("JOE")));
    EXPECT_TRUE(HasElement(xml, "EluatePatternSize", "6"));
    // Each list holds a different liquid, so lists swapped or merged when saving would be noticed.
    const std::pair<const char*, const char*> lists[] = {{"InitialPattern", "HBV High"},
                                                         {"BeforeEluatePattern", "empty"},
                                                         {"AfterEluatePattern", "HBV PC"},
                                                         {"FinalPattern", "HBV NTC"}};
    for (const auto& [list, liquid] : lists)
        EXPECT_TRUE(HasElement(Section(xml, list), "LiquidName", liquid)) << list;

    // "None" is saved as no cycler file format.
    Choose(CyclerCombo(), QStringLiteral("None"));
    ASSERT_TRUE(m_pManager->SaveAssayParameterSet(true));
    // An open QFile cannot be opened again; closing it also makes the next read start at the
    // beginning of the newly saved file.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString second = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(HasElement(second, "CyclerFileFormat", "")) << qPrintable(second);
}
} // namespace

// A new set whose definition offers two cycler file formats: the first display shows "Select" with
// its warning and stores nothing; picking an output rack format stores "Select"; the page and the
// save are held until a format is chosen.
TEST_F(CAssayOutputTest, ANewSetIsOfferedTheCyclerFileFormatChoiceOnceAnOutputRackFormatIsPicked)
{
    NewSet(kInstrumentMix, QString(), QStringLiteral("Y"));
    m_pManager->OverWriteAssayParameterSet();
    // The "Y" passed in is gone: with two formats on offer, overwriting the set clears the cycler
    // file format so that the user has to decide.
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QString());
    const QString cyclerMessage = QStringLiteral("Select a Cycler File Format");
    QString reason;
    EXPECT_FALSE(m_pManager->IsAssayParameterSetValid(reason));
    EXPECT_TRUE(reason.contains(cyclerMessage)) << qPrintable(reason);

    Show(GuidedNew);
    EXPECT_EQ(Items(CyclerCombo()), QStringList({"Select", "None", "X", "Y"}));
    EXPECT_EQ(CyclerCombo()->currentText(), QStringLiteral("Select"));
    // Showing the page must not write to the set: the combo reads "Select" while the manager still
    // holds an empty string. An empty format is therefore not always settled; in an edited set it
    // passes, here it stands for a choice still owed.
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QString());
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_TRUE(Shown("btnWarnCyclerFileFormat"));
    EXPECT_FALSE(CyclerCombo()->IsComboValid());
    EXPECT_EQ(BoxOf("btnWarnCyclerFileFormat"), QStringLiteral("Invalid input|") + cyclerMessage);

    // Takes whichever of the two rack formats is not stored yet, since reselecting the stored one
    // changes nothing and would leave "Select" unstored.
    const QString other = m_pManager->GetOutputFormat() == QLatin1String("Rack96") ? QStringLiteral("RackTubes")
                                                                                   : QStringLiteral("Rack96");
    Choose(OutputCombo(), other);
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QStringLiteral("Select"));
    EXPECT_EQ(CyclerCombo()->currentText(), QStringLiteral("Select"));
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_TRUE(Shown("btnWarnCyclerFileFormat"));
    EXPECT_EQ(BoxOf("btnWarnCyclerFileFormat"), QStringLiteral("Invalid input|") + cyclerMessage);

    Choose(CyclerCombo(), QStringLiteral("X"));
    EXPECT_EQ(m_pManager->GetCyclerFileFormat(), QStringLiteral("X"));
    EXPECT_FALSE(Shown("btnWarnCyclerFileFormat"));
    EXPECT_TRUE(CyclerCombo()->IsComboValid());
    reason.clear();
    // The result is ignored because the set may still be invalid for other reasons; what counts is
    // that the cycler message has left the reason.
    m_pManager->IsAssayParameterSetValid(reason);
    EXPECT_FALSE(reason.contains(cyclerMessage)) << qPrintable(reason);
}

// "None" picked from the list is a choice; the page shows the choice owed before it as it shows
// every fault: its warning, the combo marked, the page invalid.
TEST_F(CAssayOutputTest, NoneChosenFromTheListLetsANewSetBeSaved)
{
    NewSet(kInstrumentMix, QString());
    m_pManager->OverWriteAssayParameterSet();
    Show(GuidedNew);
    const QString cyclerMessage = QStringLiteral("Select a Cycler File Format");
    QString reason;
    m_pManager->IsAssayParameterSetValid(reason);
    EXPECT_TRUE(reason.contains(cyclerMessage)) << qPrintable(reason);
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_TRUE(Shown("btnWarnCyclerFileFormat"));
    EXPECT_FALSE(CyclerCombo()->IsComboValid());

    // "None" ends the owed choice just as a real format does, so the user can deliberately save a
    // set without a cycler file format.
    Choose(CyclerCombo(), QStringLiteral("None"));
    EXPECT_EQ(CyclerCombo()->currentText(), QStringLiteral("None"));
    // No output rack format was picked in this test, and a page without one is invalid.
    // Overwriting the set must already have supplied it, which leaves the cycler choice as the
    // only thing that held the page back.
    EXPECT_TRUE(m_pPage->IsValid());
    EXPECT_FALSE(Shown("btnWarnCyclerFileFormat"));
    EXPECT_TRUE(CyclerCombo()->IsComboValid());
    reason.clear();
    m_pManager->IsAssayParameterSetValid(reason);
    EXPECT_FALSE(reason.contains(cyclerMessage)) << qPrintable(reason);
}
