// The sample input page in the editor's main widget over the test definitions: typed replicate
// counts against the stored count, the shown text, the warning button and validity; the internal
// control question; ClearSelection.
#include "ApsPageRig.h"

#include "tests/support/EditorPageTable.h"

#include "editor/aps-guided/pages/CAPSSampleInput.h"

#include "ZELGUIControls/CZELLineEdit.h"

#include <QTest>

namespace
{
using namespace ApsPageRig;
using namespace ApsTestDefinitions;
using AcsEditor::CAPSSampleInput;

// The page, with its initialised flag in the test's hand.
class CUninitialisedSampleInput : public CAPSSampleInput
{
public:
    using CAPSSampleInput::CAPSSampleInput;
    using CAPSSampleInput::SetInitialized;
};

// Tests call ShowWith first, because the other helpers look up their controls in m_page, which is
// null until then.
class SampleInputPage : public CApsPageTest
{
protected:
    // Selects the definition before the page is shown, then fetches the page anew. A test may call
    // it again to move the same frame to another definition, as the internal control test does.
    void ShowWith(const QString& definition)
    {
        UseDefinition(definition);
        Show(AcsEditor::DialogAPSSampleInput);
        m_page = Page<CAPSSampleInput>(AcsEditor::DialogAPSSampleInput);
    }
    QLineEdit* Edit(const char* name) { return W<QLineEdit>(m_page, name); }
    void Click(const char* name) { W<QAbstractButton>(m_page, name)->click(); }

    CAPSSampleInput* m_page = nullptr;
};

// Runs the same seven texts through each of the three count fields and compares five results: the
// stored count, the text, the warning button, the field's validity and the page's.
TEST_F(SampleInputPage, TypedCountsAreStoredShownAndJudged)
{
    struct SCase
    {
        QString typed;
        unsigned int stored;
        QString shown;
        bool valid;
    };
    // The valid range is 1 to 50. A count of 51 is still stored and shown, and only judged
    // invalid, while "007" is rewritten as "7". 4294967296 is 2 to the power of 32, one more than
    // an unsigned 32-bit count can hold, and ends as 0 just like the empty text.
    const SCase cases[] = {
        {"", 0, "0", false},    {"0", 0, "0", false},    {"1", 1, "1", true},           {"007", 7, "7", true},
        {"50", 50, "50", true}, {"51", 51, "51", false}, {"4294967296", 0, "0", false}, // beyond 32 bits
    };
    ShowWith(kMandatorySeries);
    // This definition asks no internal control question, so with valid counts at the start, the
    // field under test alone decides the page's validity in the loop.
    ASSERT_TRUE(m_page->IsValid());
    for (const char* field : {"txtNbrReplicates", "txtNbrReplicatesECPos", "txtNbrReplicatesECNeg"}) {
        SCOPED_TRACE(field);
        QLineEdit* edit = Edit(field);
        // The warning button's name follows from the field's, for example txtNbrReplicatesECPos
        // gives btnWarnNbrReplicatesECPos.
        const QString warning = QString::fromLatin1(field).replace(QLatin1String("txt"), QLatin1String("btnWarn"));
        for (const SCase& c : cases) {
            SCOPED_TRACE(qPrintable(c.typed));
            // As a paste: the whole text at once.
            edit->setText(c.typed);
            QApplication::processEvents();
            const unsigned int stored = QLatin1String(field) == QLatin1String("txtNbrReplicates")
                                            ? m_manager->GetSampleReplicateCount()
                                        : QLatin1String(field) == QLatin1String("txtNbrReplicatesECPos")
                                            ? m_manager->GetPosECReplicateCount()
                                            : m_manager->GetNegECReplicateCount();
            EXPECT_EQ(stored, c.stored);
            EXPECT_EQ(edit->text(), c.shown);
            EXPECT_EQ(Shown(m_page, qPrintable(warning)), !c.valid);
            // Edit returns a plain QLineEdit and the cast is not checked at run time, so the
            // page's count fields must be CZELLineEdit objects.
            EXPECT_EQ(static_cast<CZELLineEdit*>(edit)->GetValidity(), c.valid);
            EXPECT_EQ(m_page->IsValid(), c.valid);
        }
        // The last case leaves the field at 0, which is invalid. A valid count has to be put back,
        // or the page would stay invalid through the next field's cases.
        edit->setText(QStringLiteral("2"));
    }
}

TEST_F(SampleInputPage, OnlyDigitsCanBeTyped)
{
    ShowWith(kMandatorySeries);
    QLineEdit* edit = Edit("txtNbrReplicates");
    edit->setFocus();
    // With the old count selected, the first key replaces it. Otherwise the typed digits would
    // join the count already there.
    edit->selectAll();
    // The keys arrive one at a time, so the letter is dropped on its own and the digits around it
    // remain, which gives 12.
    QTest::keyClicks(edit, QStringLiteral("1a2"));
    EXPECT_EQ(edit->text(), QLatin1String("12"));
    EXPECT_EQ(m_manager->GetSampleReplicateCount(), 12u);
}

TEST_F(SampleInputPage, TheRangeWarningsExplainTheRange)
{
    // The definition has an internal control reagent, so the fourth warning applies as well.
    // click() needs an enabled button but not a visible one, so the range boxes can be opened
    // while the counts are in range.
    ShowWith(kInstrumentMix);
    struct SCase
    {
        const char* button;
        const char* box;
    };
    // Each box is written as its title and its text with a bar between them, the form
    // TitlesAndTexts is compared in.
    const SCase cases[] = {
        {"btnWarnNbrReplicates", "Number of replicates|Enter a value between 1 and 50."},
        {"btnWarnNbrReplicatesECPos", "Number of replicates EC+|Enter a value between 1 and 50."},
        {"btnWarnNbrReplicatesECNeg", "Number of replicates EC-|Enter a value between 1 and 50."},
        {"btnWarnSampleContainIC", "Internal control|Select whether the samples contain an internal control or the "
                                   "internal control shall be added to the master mix."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied for each button, so the size check proves that this one click opened exactly one
        // box.
        m_boxes.Clear();
        Click(c.button);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList{QLatin1String(c.box)});
        // The box belongs to the main widget, not to the page that holds the button.
        EXPECT_EQ(m_boxes.Boxes().front().pParent, m_rig->widget.get());
        ExpectOkOnly(m_boxes.Boxes().front());
    }
}

TEST_F(SampleInputPage, TheInternalControlQuestionFollowsTheDefinition)
{
    // Without an internal control reagent the question is not asked and the set says no.
    m_manager->GetEditedAssayParameterSet()->SetSamplesContainIC(true);
    ShowWith(kMandatorySeries);
    for (const char* name : {"lblUsesInternalControl", "rdbtnUseInternalControl", "rdbtnDoesNotUseInternalControl",
                             "btnWarnSampleContainIC"})
        EXPECT_FALSE(Shown(m_page, name)) << name;
    // The set was given true before the page was shown, so false here proves that showing the page
    // wrote the answer.
    EXPECT_FALSE(m_manager->GetSamplesContainIC());
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_FALSE(m_page->GetHelpText().contains(QLatin1String("Internal Control")));

    // With the reagent it is asked, and open until answered.
    m_page->ClearSelection();
    ShowWith(kInstrumentMix);
    for (const char* name : {"lblUsesInternalControl", "rdbtnUseInternalControl", "rdbtnDoesNotUseInternalControl",
                             "btnWarnSampleContainIC"})
        EXPECT_TRUE(Shown(m_page, name)) << name;
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_TRUE(m_page->GetHelpText().contains(QLatin1String("<b>Internal Control</b>")));
    // Either answer makes the page valid. Yes closes the open question, and changing to no alters
    // the stored value but not the validity.
    Click("rdbtnUseInternalControl");
    EXPECT_TRUE(m_manager->GetSamplesContainIC());
    EXPECT_FALSE(Shown(m_page, "btnWarnSampleContainIC"));
    EXPECT_TRUE(m_page->IsValid());
    Click("rdbtnDoesNotUseInternalControl");
    EXPECT_FALSE(m_manager->GetSamplesContainIC());
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_EQ(Answer(m_page, "rdbtnUseInternalControl", "rdbtnDoesNotUseInternalControl"), QLatin1String("N"));

    // An IvD definition fixes the answer.
    m_page->ClearSelection();
    ShowWith(kIvD);
    EXPECT_EQ(Answer(m_page, "rdbtnUseInternalControl", "rdbtnDoesNotUseInternalControl"), QLatin1String("Y-"));
    EXPECT_TRUE(m_manager->GetSamplesContainIC());
    EXPECT_FALSE(Shown(m_page, "btnWarnSampleContainIC"));
    EXPECT_TRUE(m_page->IsValid());
}

// Checks the guard on a page built alone, where the flag can be set, and then the effect on the
// frame's page and on the set.
TEST_F(SampleInputPage, ClearSelectionActsOnlyOnceInitialised)
{
    ShowWith(kInstrumentMix);
    Click("rdbtnUseInternalControl");
    ASSERT_TRUE(m_page->IsValid());

    // A page not initialised: nothing changes.
    CFakePageHost host;
    CUninitialisedSampleInput other(AcsEditor::ProcessPageContext(host), nullptr);
    other.SetInitialized(false);
    // setChecked changes the button without emitting clicked, so the state is set up without a
    // user's click.
    W<QAbstractButton>(&other, "rdbtnUseInternalControl")->setChecked(true);
    other.ClearSelection();
    EXPECT_TRUE(W<QAbstractButton>(&other, "rdbtnUseInternalControl")->isChecked());
    // The same page and the same checked button as before, so the flag is the one difference
    // between the two calls.
    other.SetInitialized(true);
    other.ClearSelection();
    EXPECT_FALSE(W<QAbstractButton>(&other, "rdbtnUseInternalControl")->isChecked());

    // The frame's page: both buttons unchecked, no handler ran, and the next Populate finds the
    // question open.
    m_boxes.Clear();
    m_rig->widget->ClearSelection();
    EXPECT_EQ(Answer(m_page, "rdbtnUseInternalControl", "rdbtnDoesNotUseInternalControl"), QString());
    // The set keeps the yes clicked at the start although both buttons are now empty, so clearing
    // changes the page and not the stored answer.
    EXPECT_TRUE(m_manager->GetSamplesContainIC());
    m_rig->widget->Populate(AcsEditor::IPage::PopulateRefresh);
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_TRUE(Shown(m_page, "btnWarnSampleContainIC"));
}

// The page is judged while another one is in front, where isVisible() is false for its controls
// and so can't tell whether a warning applies.
TEST_F(SampleInputPage, ItsValidityIsTheSameBehindAnotherPage)
{
    ShowWith(kInstrumentMix);
    Edit("txtNbrReplicates")->setText(QStringLiteral("51"));
    // With the question answered, the count of 51 is the one thing left that makes the page
    // invalid.
    Click("rdbtnUseInternalControl");
    ASSERT_FALSE(m_page->IsValid());
    Show(AcsEditor::DialogAPSAssayDefinition);
    ASSERT_FALSE(m_page->isVisible());
    m_rig->widget->Populate(AcsEditor::IPage::PopulateRefresh);
    EXPECT_FALSE(m_page->IsValid());
    // Changes the set directly, without the field. The following Populate has to carry the 3 into
    // the hidden page's text and validity.
    m_manager->SetSampleReplicateCount(3);
    m_rig->widget->Populate(AcsEditor::IPage::PopulateRefresh);
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_EQ(Edit("txtNbrReplicates")->text(), QLatin1String("3"));
}
} // namespace
