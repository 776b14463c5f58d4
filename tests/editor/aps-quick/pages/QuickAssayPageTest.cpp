// The quick assay, sample and master mix page over signed definitions and the fixture catalog.
#include "QuickPageFixture.h"

#include "tests/support/CMessageBoxRecorder.h"

#include "core/translation/CClassContextTranslator.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup2.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/managers/log/TextChecks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>

#include <functional>

using namespace AcsEditor;
using namespace QuickPageFixture;

namespace
{
// The expected boxes are written as "title|text", the form in which
// CMessageBoxRecorder::TitlesAndTexts() returns them. The comparison is exact, so punctuation and
// blanks count.
const QString kCyclixInfo = QStringLiteral(
    "Info|Including a normalization step is not possible for assay definitions that use the cyclix disc.");
// Comes up for a definition whose output category matches no rack of the fixture catalog. Its
// racks have the category "PCR", so "CyclixDisc" and "Nowhere" both lead here.
const QString kNoRackInfo = QStringLiteral(
    "Info|Selected assay definition does not have any Assay output rack associated. APS cannot be saved "
    "with this AD, Select some other AD.");
// The line break and the two blanks before "because" belong to the expected text.
const QString kMandatoryInfo = QStringLiteral("Info|Including a standard dilution series.\nNote: Standard series can "
                                              "not be deselected  because the dilution series is mandatory.");

// Puts the page between the manager of the base fixture and a host that hands Populate() back to
// it, so an answer given in a widget can run through the page to the frame and return as a
// refresh. The tests then look at three places: the widgets, the values in m_manager and the calls
// noted in m_host.m_calls.
class QuickAssayPage : public CQuickPageTest
{
protected:
    void SetUp() override
    {
        CQuickPageTest::SetUp();
        // A failed ASSERT in the base SetUp() leaves only that function. Without this check the
        // page would be built over a manager that was not set up.
        if (HasFatalFailure())
            return;
        m_page = std::make_unique<CAPSEditProcessAssaySetup2>(AcsEditor::ProcessPageContext(m_host), &m_frame);
        // The host can pass refreshes on only from here. While the page is being constructed,
        // m_pPage is still null and a Populate() call goes no further than the fake host.
        m_host.m_pPage = m_page.get();
        // With the guided tour off, a change of definition is still expected to call
        // AdjustQuantificationStandardTabsInGuidedTour; see DefinitionsForceAnswersAndInform.
        m_host.m_bGuidedTour = false;
    }
    void TearDown() override
    {
        // Order matters: the host lets go of the page first, so no refresh can reach it while it
        // is destroyed, and the page goes before the base TearDown() shuts the manager down.
        m_host.m_pPage = nullptr;
        m_page.reset();
        CQuickPageTest::TearDown();
    }

    // Looks a widget up by its object name anywhere below the page, so renaming one in the form
    // breaks the tests here. The default type QWidget is enough where only the hidden state is
    // asked.
    template<typename T = QWidget>
    T* Find(const char* name) const
    {
        T* widget = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    // Asks isHidden() and not isVisible(): the frame is not shown in these tests, and Qt reports
    // every child of an unshown window as not visible. isHidden() gives the widget's own flag, so
    // it says nothing about a hidden parent.
    bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }

    void Show() { m_page->Populate(IPage::PopulateShow); }
    // Returns void because ASSERT_TRUE needs it. A failure ends this helper, while the calling
    // test runs on.
    void ChooseDefinition(const char* name) { ASSERT_TRUE(Choose(Combo("cmbAssayDef"), QLatin1String(name))) << name; }
    // Every question answered: the page is complete.
    void AnswerAll(const char* definition = "Plain Made")
    {
        Show();
        // The definition comes first, because it decides which of the following questions are
        // open, hidden or forced. The answers below complete a definition like "Plain Made";
        // "Dilution IC" also asks about the internal control and the dilution series, and a test
        // that uses it has to answer those itself.
        ChooseDefinition(definition);
        ASSERT_TRUE(Choose(Combo("cmbMasterMixQues_2"), QStringLiteral("Yes")));
        ASSERT_TRUE(Choose(Combo("cmbNormalization"), QStringLiteral("No")));
        ASSERT_TRUE(Choose(Combo("cmbAssayRack"), QStringLiteral("No")));
        ASSERT_TRUE(Choose(Combo("cmbPackage"), QStringLiteral("New")));
        // The name can be typed only after "New" has been chosen: "Others" disables the field and
        // a known package makes it read-only.
        Edit("txtPackageName")->setText(QStringLiteral("Kit"));
    }

    CMessageBoxRecorder m_boxes;
    CRefreshingHost m_host;
    QWidget m_frame;
    // Declared after m_host and m_frame, so it is destroyed before both of them even if TearDown()
    // did not reset it.
    std::unique_ptr<CAPSEditProcessAssaySetup2> m_page;
};

TEST_F(QuickAssayPage, KnownPackagesLoseEmptyNamesAndKeywords)
{
    // GetCategoryList() gives access to the manager's own list, so the test writes its packages
    // straight into it. Of the eight entries, two are empty and three are keywords in differing
    // case, which leaves Alpha, Beta and Gamma.
    m_manager->GetCategoryList() = {QStringLiteral("Alpha"),  QString(),
                                    QStringLiteral("new"),    QStringLiteral("Beta"),
                                    QStringLiteral("OTHERS"), QStringLiteral("Gamma"),
                                    QStringLiteral("Others"), QString()};
    m_manager->SetPackageName(QStringLiteral("Gamma"));
    Show();
    // The list is cleaned in the manager itself, not just in what the combo shows.
    EXPECT_EQ(m_manager->GetCategoryList(),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    QComboBox* packages = Combo("cmbPackage");
    QStringList entries;
    for (int i = 0; i < packages->count(); ++i)
        entries << packages->itemText(i);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("New"), QStringLiteral("Others"), QStringLiteral("Alpha"),
                                    QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    // "New" and "Others" stand ahead of the known packages. Gamma is at index 2 of the cleaned
    // list and therefore at 2 + 2 = 4 in the combo.
    EXPECT_EQ(packages->currentIndex(), 4);
    EXPECT_EQ(Edit("txtPackageName")->text(), QStringLiteral("Gamma"));
    EXPECT_TRUE(Edit("txtPackageName")->isReadOnly());
    EXPECT_FALSE(Shown("btnWarnPackageName"));
}

// A package "Other" written before the name was refused for new packages is a known package: a
// set of it opens on it and keeps it, the page complete; typed as a new package it is refused.
TEST_F(QuickAssayPage, AKnownPackageOtherIsKept)
{
    // "Other" differs from the keyword "Others" by one letter and has to survive the cleaning of
    // the list.
    m_manager->GetCategoryList() = {QStringLiteral("Alpha"), QStringLiteral("Other")};
    m_manager->SetPackageName(QStringLiteral("Other"));
    AnswerAll();
    // AnswerAll() has just left the page on "New" with the name "Kit", so this choice must replace
    // "Kit" in the manager as well as in the field.
    ASSERT_TRUE(Choose(Combo("cmbPackage"), QStringLiteral("Other")));
    QComboBox* packages = Combo("cmbPackage");
    QStringList entries;
    for (int i = 0; i < packages->count(); ++i)
        entries << packages->itemText(i);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("New"), QStringLiteral("Others"), QStringLiteral("Alpha"),
                                    QStringLiteral("Other")}));
    EXPECT_EQ(m_manager->GetPackageName(), QStringLiteral("Other"));
    EXPECT_EQ(Edit("txtPackageName")->text(), QStringLiteral("Other"));
    EXPECT_FALSE(Shown("btnWarnPackageName"));
    EXPECT_TRUE(m_page->IsValid());
    // Shown again from the set, it stands on its package.
    Show();
    EXPECT_EQ(packages->currentText(), QStringLiteral("Other"));
    EXPECT_TRUE(m_page->IsValid());

    ASSERT_TRUE(Choose(Combo("cmbPackage"), QStringLiteral("New")));
    // Typed in lower case on purpose: the refusal ignores case, although the same word is accepted
    // when it is picked from the list.
    Edit("txtPackageName")->setText(QStringLiteral("other"));
    EXPECT_TRUE(Shown("btnWarnPackageName"));
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_NE(m_manager->GetPackageName(), QStringLiteral("other"));
}

TEST_F(QuickAssayPage, NewAndOthersDecideTheNameField)
{
    m_manager->GetCategoryList() = {QStringLiteral("Alpha")};
    // Starting from a real package makes the next step meaningful: "Others" has to clear a name
    // that was stored.
    m_manager->SetPackageName(QStringLiteral("Alpha"));
    Show();
    QLineEdit* name = Edit("txtPackageName");

    ASSERT_TRUE(Choose(Combo("cmbPackage"), QStringLiteral("Others")));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(name->isEnabled());
    EXPECT_TRUE(m_manager->GetPackageName().isEmpty());
    EXPECT_FALSE(Shown("btnWarnPackageName"));
    // An empty name does not mean an open question. "Others" stores no name and still counts as a
    // selected package, so the name alone cannot tell whether the question was answered.
    EXPECT_TRUE(m_page->HasSelectedPackage());

    ASSERT_TRUE(Choose(Combo("cmbPackage"), QStringLiteral("New")));
    EXPECT_TRUE(name->isEnabled());
    EXPECT_FALSE(name->isReadOnly());
    // "Others" emptied the field, so "New" begins without a name and warns until one is typed.
    EXPECT_TRUE(Shown("btnWarnPackageName"));
    name->setText(QStringLiteral("  Kit Two "));
    // Blanks at both ends are cut off before the name is stored, while the one inside stays: "
    // Kit Two " becomes "Kit Two".
    EXPECT_EQ(m_manager->GetPackageName(), QStringLiteral("Kit Two"));
    EXPECT_FALSE(Shown("btnWarnPackageName"));
}

TEST_F(QuickAssayPage, KeywordNamesAreRefusedAndLeaveThePageIncomplete)
{
    const struct
    {
        // Given as UTF-8, because one row holds a letter outside ASCII; the loop decodes it with
        // fromUtf8().
        const char* typed;
        // Null stands for the text of LatinTextWarning(), which the loop puts in.
        const char* message;
    } cases[] = {
        {"new", "New is a keyword, it cannot be used as a name of package."},
        {"NEW", "New is a keyword, it cannot be used as a name of package."},
        {"others", "Others is a keyword, it cannot be used as a name of package.."},
        {"oThErS", "Others is a keyword, it cannot be used as a name of package.."},
        // Blanks around a keyword do not make it a name.
        {"others ", "Others is a keyword, it cannot be used as a name of package.."},
        {" new", "New is a keyword, it cannot be used as a name of package."},
        {"OTHER", "Other stands for no package in the list of packages, it cannot be used as a name of package."},
        // Not a keyword, but not taken either: the Latin check's message.
        {"K\u00e4se", nullptr},
    };
    // The common starting point of the rows: a valid page with "Kit" stored. Each row ends by
    // typing "Kit" again, so the next one starts from the same state.
    AnswerAll();
    ASSERT_TRUE(m_page->IsValid()) << qPrintable(m_host.m_calls.join(QLatin1Char('|')));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        QSignalSpy changes(m_page.get(), &CAPSEditProcessAssaySetup2::DataChanged);
        // Dropped right before typing, so that the "Populate 1" looked for below can only come
        // from this row.
        m_host.m_calls.clear();
        Edit("txtPackageName")->setText(QString::fromUtf8(row.typed));
        // DataChanged stays silent because a refused name leaves the stored data as it was.
        EXPECT_EQ(changes.count(), 0);
        // Nothing stored, but the frame judges the page again.
        EXPECT_TRUE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
        EXPECT_EQ(m_manager->GetPackageName(), QStringLiteral("Kit"));
        // The refresh must not cover up the refused text with the stored "Kit"; if it did, the
        // page would turn valid without the user having corrected anything.
        m_page->Populate(IPage::PopulateRefresh);
        EXPECT_FALSE(m_page->IsValid());
        ASSERT_TRUE(Shown("btnWarnPackageName"));
        m_boxes.Clear();
        Find<QAbstractButton>("btnWarnPackageName")->click();
        const QString message = row.message ? QLatin1String(row.message) : LatinTextWarning();
        EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList{QStringLiteral("Package name|") + message});
        // The manager still holds "Kit", so this stores no different name. The page must
        // nevertheless judge the field again and become valid.
        Edit("txtPackageName")->setText(QStringLiteral("Kit"));
        EXPECT_TRUE(m_page->IsValid());
    }
}

TEST_F(QuickAssayPage, AnswersReachTheManager)
{
    // One row for one answer: choose the definition, give the answer in the named combo, then let
    // expect read the result from the manager.
    struct SCase
    {
        const char* name;
        const char* definition;
        const char* combo;
        const char* answer;
        std::function<void(Manager*)> expect;
    };
    const SCase cases[] = {
        {"custom pattern yes", "Dilution IC", "cmbAssayRack", "Yes",
         [](Manager* m) {
             // A custom pattern sets the replicate counts checked here to zero, even though
             // "Dilution IC" has standards.
             EXPECT_TRUE(m->IsCustomPatternUsed());
             EXPECT_EQ(m->GetStandardReplicateCount(), 0u);
             EXPECT_EQ(m->GetACReplicateCount(), 0u);
             EXPECT_EQ(m->GetNTCReplicateCountWithIC(), 0u);
             EXPECT_EQ(m->GetNTCReplicateCountWithoutIC(), 0u);
         }},
        // No definition of the table has a no-template control: neither count is written.
        {"custom pattern no, internal control", "Dilution IC", "cmbAssayRack", "No",
         [](Manager* m) {
             EXPECT_FALSE(m->IsCustomPatternUsed());
             // Without a custom pattern, standards and AC get one replicate each. The "Yes" chosen
             // before had set both to 0, so the 1 must have been written by "No".
             EXPECT_EQ(m->GetStandardReplicateCount(), 1u);
             EXPECT_EQ(m->GetACReplicateCount(), 1u);
             EXPECT_EQ(m->GetNTCReplicateCountWithIC(), 0u);
             EXPECT_EQ(m->GetNTCReplicateCountWithoutIC(), 0u);
         }},
        {"custom pattern no, no internal control, no standards", "Plain Made", "cmbAssayRack", "No",
         [](Manager* m) {
             // "Plain Made" has dilution 0 in the fixture, so there are no standards to count and
             // only the AC count becomes 1.
             EXPECT_EQ(m->GetStandardReplicateCount(), 0u);
             EXPECT_EQ(m->GetACReplicateCount(), 1u);
             EXPECT_EQ(m->GetNTCReplicateCountWithIC(), 0u);
             EXPECT_EQ(m->GetNTCReplicateCountWithoutIC(), 0u);
         }},
        {"dilution series yes", "Dilution IC", "cmbStandardDilutionSeries", "Yes",
         [](Manager* m) {
             EXPECT_TRUE(m->IsStandardDilutionSeriesUsed());
             // Saying "Yes" fills in starting values: factor 10, two standards and an initial
             // concentration of 0, which is still to be entered. The doubles can be compared
             // exactly, since 10 and 0 have exact representations.
             EXPECT_EQ(m->GetStandardsSeriesDilutionFactor(), 10.0);
             EXPECT_EQ(m->GetStandardsSeriesNumberOfStandards(), 2u);
             EXPECT_EQ(m->GetStandardsSeriesInitialConcentration(), 0.0);
         }},
        {"dilution series no", "Dilution IC", "cmbStandardDilutionSeries", "No",
         [](Manager* m) {
             EXPECT_FALSE(m->IsStandardDilutionSeriesUsed());
             EXPECT_EQ(m->GetStandardsSeriesDilutionFactor(), 0.0);
             EXPECT_EQ(m->GetStandardsSeriesNumberOfStandards(), 0u);
         }},
        {"samples carry the internal control", "Dilution IC", "cmbDoesSampleContainIC", "Yes",
         [](Manager* m) { EXPECT_TRUE(m->GetSamplesContainIC()); }},
        {"ready-to-use master mix", "Plain Made", "cmbMasterMixQues_2", "Yes",
         [](Manager* m) { EXPECT_TRUE(m->GetUseReadyToUseMasterMix()); }},
        {"normalization", "Plain Made", "cmbNormalization", "Yes",
         [](Manager* m) { EXPECT_TRUE(m->IsNormalizationUsed()); }},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The manager outlives the row, so the set and the definition are renewed before Show(),
        // which fills the page from them. The other way round, the page would still show the
        // answers of the row before.
        m_manager->CreateNewAssayParameterSet();
        m_manager->ReleaseAssayDefinition();
        Show();
        ChooseDefinition(row.definition);
        // Going through "Yes" first gives "No" something to undo. On a new set a flag could
        // already be false, and the check would pass without the page writing anything.
        if (QLatin1String(row.answer) == QLatin1String("No")) {
            ASSERT_TRUE(Choose(Combo(row.combo), QStringLiteral("Yes")));
        }
        ASSERT_TRUE(Choose(Combo(row.combo), QLatin1String(row.answer)));
        row.expect(m_manager);
        // Back to "Select": the series is zeroed again.
        if (QLatin1String(row.combo) == QLatin1String("cmbStandardDilutionSeries")) {
            ASSERT_TRUE(Choose(Combo(row.combo), QStringLiteral("Select")));
            EXPECT_EQ(m_manager->GetStandardsSeriesNumberOfStandards(), 0u);
            EXPECT_FALSE(m_manager->IsStandardDilutionSeriesUsed());
        }
    }
}

TEST_F(QuickAssayPage, DefinitionsForceAnswersAndInform)
{
    // What the page must look like right after a definition has been chosen, with no question
    // answered by the user.
    struct SCase
    {
        const char* definition;
        const char* ic;     // "-" hidden, else the shown text with '!' for a disabled combo
        const char* mix;    // the same for the master mix question
        const char* series; // "-" hidden group box
        // Uses the same notation as the fields above: "No!" is a forced answer, "Select" an open
        // question.
        const char* normalization;
        // The expected boxes in the order they appear; an empty list means that the choice raises
        // none.
        QStringList infos;
    };
    // The rows follow from kDefinitions. Dilution 0, 1 and 2 give a hidden, an open and a forced
    // series. An IvD definition with internal control forces that answer to "Yes". For the master
    // mix, a definition made on the instrument leaves the question open unless it is IvD, which
    // gives "No!"; one not made there gives "Yes!" with IvD and "No!" without. A new definition in
    // the fixture needs a row here to be covered.
    const SCase cases[] = {
        {"Plain Made", "-", "Select", "-", "Select", {}},
        {"Dilution IC", "Select", "Select", "Select", "Select", {}},
        {"Mandatory Series", "-", "Select", "Yes!", "Select", {kMandatoryInfo}},
        {"Cycler Disc", "-", "Select", "-", "No!", {kCyclixInfo, kNoRackInfo}},
        {"IvD Made", "Yes!", "No!", "-", "Select", {}},
        {"IvD Ready", "Yes!", "Yes!", "-", "Select", {}},
        {"Ready Only", "-", "No!", "-", "Select", {}},
        {"No Racks", "-", "Select", "-", "Select", {kNoRackInfo}},
    };
    // Takes the hiding widget separately, because isHidden() knows only a widget's own flag. The
    // series combo sits in a group box that is hidden as a whole, so asking the combo would report
    // it as shown.
    const auto shown = [this](const char* combo, const char* hidingWidget) {
        if (Find<QWidget>(hidingWidget)->isHidden())
            return QStringLiteral("-");
        QComboBox* box = Combo(combo);
        return box->currentText() + (box->isEnabled() ? QString() : QStringLiteral("!"));
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.definition);
        m_manager->CreateNewAssayParameterSet();
        m_manager->ReleaseAssayDefinition();
        Show();
        // Boxes and calls are cleared after Show(), so only those caused by the choice of the
        // definition are compared.
        m_boxes.Clear();
        m_host.m_calls.clear();
        ChooseDefinition(row.definition);
        EXPECT_EQ(m_boxes.TitlesAndTexts(), row.infos);
        // Both standards pages re-arrange their tabs for the new definition before the refresh.
        QStringList frameCalls = m_host.m_calls;
        // The validity calls are taken out because they may fall between the calls checked here
        // and would break up the run of three.
        frameCalls.removeIf([](const QString& call) { return call.startsWith(QLatin1String("SetWidgetValidity")); });
        // If the call is absent, indexOf() gives -1 and mid(-1, 3) returns at most two entries, so
        // the comparison with three fails as it should.
        const qsizetype adjusted = frameCalls.indexOf(QStringLiteral("AdjustQuantificationStandardTabsInGuidedTour"));
        EXPECT_EQ(
            frameCalls.mid(adjusted, 3),
            (QStringList{QStringLiteral("AdjustQuantificationStandardTabsInGuidedTour"),
                         QStringLiteral("AdjustQuantificationStandardTabsQuickTour"), QStringLiteral("Populate 0")}))
            << qPrintable(m_host.m_calls.join(QLatin1Char('|')));
        EXPECT_EQ(shown("cmbDoesSampleContainIC", "cmbDoesSampleContainIC"), QLatin1String(row.ic));
        EXPECT_EQ(shown("cmbMasterMixQues_2", "cmbMasterMixQues_2"), QLatin1String(row.mix));
        EXPECT_EQ(shown("cmbStandardDilutionSeries", "StandardDilutionSeriesGroupBox"), QLatin1String(row.series));
        EXPECT_EQ(shown("cmbNormalization", "cmbNormalization"), QLatin1String(row.normalization));
        // The label goes with the series question: it has a text exactly when the group box is
        // shown.
        EXPECT_EQ(Find<QLabel>("lblAutomaticStdDilution")->text().isEmpty(), QLatin1String(row.series) == "-");
        // The forced master mix answer is written at once.
        if (QLatin1String(row.mix).endsWith(QLatin1Char('!'))) {
            // Covers both directions: "IvD Ready" must write true, "IvD Made" and "Ready Only"
            // must write false.
            EXPECT_EQ(m_manager->GetUseReadyToUseMasterMix(), QLatin1String(row.mix) == QLatin1String("Yes!"));
        }
    }
}

TEST_F(QuickAssayPage, HiddenInternalControlQuestionWritesNo)
{
    Show();
    ChooseDefinition("Plain Made");
    // Set directly on the manager, as a leftover from another definition might be. "Plain Made"
    // has no internal control, so the question is hidden and the user could not correct the value.
    m_manager->SetSamplesContainIC(true);
    // Any handled answer will do here; the page is expected to bring the hidden question to "No"
    // and write that while it deals with this one.
    ASSERT_TRUE(Choose(Combo("cmbMasterMixQues_2"), QStringLiteral("No")));
    EXPECT_FALSE(Shown("lblDoesSampleContainIC"));
    EXPECT_EQ(Combo("cmbDoesSampleContainIC")->currentText(), QStringLiteral("No"));
    EXPECT_FALSE(m_manager->GetSamplesContainIC());
}

TEST_F(QuickAssayPage, WarningButtonsExplainWhatIsMissing)
{
    Show();
    // Clicked before a definition is chosen, since this warning belongs to the empty selection.
    Find<QAbstractButton>("btnWarnADName")->click();
    // "Dilution IC" leaves the internal control, master mix, normalization, rack and series
    // questions open, so their warning buttons can all be tried on one page.
    ChooseDefinition("Dilution IC");
    const struct
    {
        const char* button;
        const char* title;
        const char* text;
    } cases[] = {
        {"btnWarnSampleContainIC", "Internal control",
         "Select whether the samples processed with this APS will contain an assay specific internal control (\"Yes\") "
         "or whether the internal control shall be added to the master mix."},
        {"btnWarnMasterMixQues_2", "Master mix",
         "Define whether the instrument should prepare the master mix, or whether a ready-to-use master mix should be "
         "used."},
        {"btnWarnNormalization", "Normalization",
         "Select whether a normalization step should be included for normalization of eluate concentrations."},
        {"btnWarnAssayRack", "Assay rack", "Select whether a custom output pattern for assay racks is required."},
        {"btnWarnStandardDilutionSeries", "Standard series", "Select whether to include a standard dilution series."},
        {"btnWarnPackageName", "Package name",
         "Select an application package from the existing list, or define a new application package."},
    };
    // Starts with the box of the click made before the loop; the recorder is not cleared in
    // between and keeps the order of the clicks.
    QStringList expected{QStringLiteral("Assay Definition|Select any Assay Definition from the list")};
    for (const auto& row : cases) {
        auto* button = Find<QAbstractButton>(row.button);
        // Checked before the click, because click() does nothing on a disabled button and the test
        // would then only report a missing box.
        EXPECT_TRUE(!button->isHidden() && button->isEnabled()) << row.button;
        button->click();
        expected << QLatin1String(row.title) + QLatin1Char('|') + QLatin1String(row.text);
    }
    EXPECT_EQ(m_boxes.TitlesAndTexts(), expected);
    EXPECT_FALSE(m_page->IsValid());
}

TEST_F(QuickAssayPage, ReplicatesOutsideTheRangeAreMarkedAndStillStored)
{
    const struct
    {
        const char* edit;
        const char* button;
        const char* title;
        const char* typed;
        // The number reaches the manager even when it is out of range, unlike a refused package
        // name, which leaves the old one in place. An empty field is stored as 0.
        unsigned int stored;
        // Reads the one count that belongs to the edit field of the row.
        std::function<unsigned int(Manager*)> read;
    } cases[] = {
        {"txtNReplicates", "btnWarnNReplicates", "Number of replicates", "0", 0,
         [](Manager* m) { return m->GetSampleReplicateCount(); }},
        {"txtNRepliExtCtrlPos", "btnWarnNRepliExtCtrlPos", "Number of replicates EC+", "51", 51,
         [](Manager* m) { return m->GetPosECReplicateCount(); }},
        {"txtNRepliExtCtrlNeg", "btnWarnNRepliExtCtrlNeg", "Number of replicates EC-", "", 0,
         [](Manager* m) { return m->GetNegECReplicateCount(); }},
    };
    // Everything else is answered, so an invalid page in the loop can only be due to the replicate
    // field. The tried values lie just outside the range of 1 to 50: 0 below it, 51 above it, and
    // no value at all.
    AnswerAll();
    ASSERT_TRUE(m_page->IsValid());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.edit);
        Edit(row.edit)->setText(QLatin1String(row.typed));
        EXPECT_EQ(row.read(m_manager), row.stored);
        EXPECT_FALSE(m_page->IsValid());
        ASSERT_TRUE(Shown(row.button));
        m_boxes.Clear();
        Find<QAbstractButton>(row.button)->click();
        EXPECT_EQ(m_boxes.TitlesAndTexts(),
                  QStringList{QLatin1String(row.title) + QStringLiteral("|Enter a value between 1 and 50.")});
        // Back inside the range, the warning goes and the page is valid again, which the next row
        // relies on.
        Edit(row.edit)->setText(QStringLiteral("2"));
        EXPECT_FALSE(Shown(row.button));
        EXPECT_TRUE(m_page->IsValid());
    }
}

TEST_F(QuickAssayPage, StoredSetShowsItsAnswers)
{
    // The name has to be in the edited set before SelectAssayDefinitionOfEditedSet() can find the
    // definition that belongs to it.
    m_manager->SetAssayDefinitionName(QStringLiteral("Dilution IC"));
    ASSERT_TRUE(m_manager->SelectAssayDefinitionOfEditedSet());
    m_manager->SetSamplesContainIC(true);
    m_manager->SetUseReadyToUseMasterMix(true);
    m_manager->SetUseCustomPattern(true);
    // A false flag has to appear as "No" in this stored set, whereas on a new set the same
    // question stands on "Select". The flag alone does not tell an answer from an open question.
    m_manager->SetUseNormalization(false);
    m_manager->SetUseStandardDilutionSeries(true);
    // Marked before Show(), because the page takes its answers from the set at that moment.
    m_manager->GetEditedAssayParameterSet()->MarkStored();
    Show();
    EXPECT_EQ(Combo("cmbAssayDef")->currentText(), QStringLiteral("Dilution IC"));
    const struct
    {
        const char* combo;
        const char* text;
    } cases[] = {{"cmbDoesSampleContainIC", "Yes"},
                 {"cmbMasterMixQues_2", "Yes"},
                 {"cmbAssayRack", "Yes"},
                 {"cmbNormalization", "No"},
                 {"cmbStandardDilutionSeries", "Yes"}};
    for (const auto& row : cases)
        EXPECT_EQ(Combo(row.combo)->currentText(), QLatin1String(row.text)) << row.combo;
    // The series of "Dilution IC" is optional, so a stored "Yes" can still be changed. Only a
    // mandatory series locks the combo.
    EXPECT_TRUE(Combo("cmbStandardDilutionSeries")->isEnabled());
}

TEST_F(QuickAssayPage, ClearSelectionResetsTheQuestionsOnly)
{
    AnswerAll("Dilution IC");
    // AnswerAll() leaves this question and the series open for "Dilution IC". They are answered
    // here so that the reset has something to take back in all five combos.
    ASSERT_TRUE(Choose(Combo("cmbDoesSampleContainIC"), QStringLiteral("Yes")));
    ASSERT_TRUE(Choose(Combo("cmbStandardDilutionSeries"), QStringLiteral("Yes")));
    QSignalSpy changes(m_page.get(), &CAPSEditProcessAssaySetup2::DataChanged);
    // The answers above have already produced calls; from here on, the list must stay empty.
    m_host.m_calls.clear();
    m_page->ClearSelection();
    for (const char* combo : {"cmbDoesSampleContainIC", "cmbMasterMixQues_2", "cmbNormalization", "cmbAssayRack",
                              "cmbStandardDilutionSeries"})
        EXPECT_EQ(Combo(combo)->currentText(), QStringLiteral("Select")) << combo;
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(m_host.m_calls.isEmpty());
    EXPECT_EQ(m_manager->GetPackageName(), QStringLiteral("Kit"));
    EXPECT_EQ(m_manager->GetAssayDefinitionName(), QStringLiteral("Dilution IC"));
    // Still true although the combo now reads "Select": the reset must not be taken for an answer
    // and written to the manager. The same holds for the dilution series.
    EXPECT_TRUE(m_manager->GetUseReadyToUseMasterMix());
    EXPECT_TRUE(m_manager->IsStandardDilutionSeriesUsed());

    // A page never shown: the reset changes nothing and tells nobody.
    CFakePageHost host;
    QWidget frame;
    // Built without Show(), over a plain fake host that passes no refresh back to the page.
    CAPSEditProcessAssaySetup2 fresh(AcsEditor::ProcessPageContext(host), &frame);
    QSignalSpy freshChanges(&fresh, &CAPSEditProcessAssaySetup2::DataChanged);
    fresh.ClearSelection();
    EXPECT_EQ(freshChanges.count(), 0);
    EXPECT_TRUE(host.m_calls.isEmpty());
    EXPECT_EQ(fresh.findChild<QComboBox*>(QStringLiteral("cmbAssayRack"))->currentText(), QStringLiteral("Select"));
}

TEST_F(QuickAssayPage, AnswersTheFrame)
{
    const struct
    {
        bool editing;
        const char* buttons;
        // Only the beginning of the help text is compared.
        const char* helpStart;
    } cases[] = {
        {false, "----", "<html>Select options in the left panel"},
        {true, "--FS", "To modify the APS click the appropriate button on the left."},
    };
    for (const auto& row : cases) {
        m_host.m_bEditingExisting = row.editing;
        // The editing flag has changed without a Populate() in between, so buttons and help text
        // must be worked out from the host whenever they are asked for.
        EXPECT_EQ(ShownButtons(*m_page), QLatin1String(row.buttons));
        EXPECT_TRUE(m_page->GetHelpText().startsWith(QLatin1String(row.helpStart)));
        EXPECT_EQ(m_page->GetTitle(), QStringLiteral("Assay/Sample/MM"));
    }
    // Holds before the first Show(): the page counts as initialized once it is constructed.
    EXPECT_TRUE(m_page->IsInitialized());
    // The definitions as the drop-down shows them: name and the dilution note.
    Show();
    QComboBox* definitions = Combo("cmbAssayDef");
    // Every definition of the fixture must be listed, including those without a matching output
    // rack.
    ASSERT_EQ(definitions->count(), int(std::size(kDefinitions)));
    // findText() searches the names and gives the row; the dilution note stands in column 1 of the
    // same row.
    const QModelIndex mandatory = definitions->model()->index(definitions->findText(QStringLiteral("Mandatory Series")),
                                                              1);
    EXPECT_EQ(mandatory.data().toString(), QStringLiteral("Automatic std. dilution"));
    const QModelIndex plain = definitions->model()->index(definitions->findText(QStringLiteral("Plain Made")), 1);
    EXPECT_EQ(plain.data().toString(), QStringLiteral("Not automatic std. dilution"));
    // With no definition in the set, none is preselected. Standing on the first entry would look
    // like an answer the user had not given.
    EXPECT_EQ(definitions->currentIndex(), -1);
    EXPECT_TRUE(Shown("btnWarnADName"));
}

// A catalogue that translates the three answer words in the form's and the page's context, and
// nothing else.
class CAnswerCatalogue : public QTranslator
{
public:
    // The base class counts as empty while no file is loaded, and installTranslator() returns
    // false for an empty translator, which would fail the assertion in the test.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        // The form's context and the page's own (its class name).
        const QLatin1String where(context);
        // The class name is read from the meta object, so this context follows the class if it is
        // renamed.
        if (where != QLatin1String("DlgAPSEditProcessAssaySetup2")
            && where != QLatin1String(CAPSEditProcessAssaySetup2::staticMetaObject.className()))
            return QString();
        const QLatin1String word(source);
        if (word == QLatin1String("Select"))
            return QStringLiteral("Auswahl");
        if (word == QLatin1String("Yes"))
            return QStringLiteral("Ja");
        if (word == QLatin1String("No"))
            return QStringLiteral("Nein");
        // A null string tells Qt that there is no translation, and the source text is used. That
        // is why "Others" keeps its English name in the test below.
        return QString();
    }
};

TEST_F(QuickAssayPage, TranslatedAnswersAreRecognised)
{
    CAnswerCatalogue catalogue;
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    {
        // The test builds its own page, because the fixture's page was constructed before the
        // catalogue was installed. The inner block also ends the page's life before the translator
        // is removed.
        CRefreshingHost host;
        QWidget frame;
        CAPSEditProcessAssaySetup2 page(AcsEditor::ProcessPageContext(host), &frame);
        host.m_pPage = &page;
        page.Populate(IPage::PopulateShow);
        const auto combo = [&page](const char* name) { return page.findChild<QComboBox*>(QLatin1String(name)); };
        EXPECT_EQ(combo("cmbAssayRack")->currentText(), QStringLiteral("Auswahl"));
        ASSERT_TRUE(Choose(combo("cmbAssayDef"), QStringLiteral("Cycler Disc")));
        // The cycler disc forces the page's own "No".
        EXPECT_EQ(combo("cmbNormalization")->currentText(), QStringLiteral("Nein"));
        EXPECT_FALSE(combo("cmbNormalization")->isEnabled());
        EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("btnWarnNormalization"))->isHidden());
        // Chosen by its translated text, yet it must arrive in the manager as a plain true: the
        // page may not compare the shown word with the English one.
        ASSERT_TRUE(Choose(combo("cmbMasterMixQues_2"), QStringLiteral("Ja")));
        EXPECT_TRUE(m_manager->GetUseReadyToUseMasterMix());
        ASSERT_TRUE(Choose(combo("cmbAssayRack"), QStringLiteral("Nein")));
        EXPECT_FALSE(m_manager->IsCustomPatternUsed());
        ASSERT_TRUE(Choose(combo("cmbPackage"), QStringLiteral("Others")));
        // Complete without touching normalization: "Cycler Disc" has forced that answer and hides
        // the internal control and series questions.
        EXPECT_TRUE(page.IsValid());
        EXPECT_FALSE(m_manager->IsNormalizationUsed());
        host.m_pPage = nullptr;
    }
    QCoreApplication::removeTranslator(&catalogue);
}
// A language package whose form and class contexts translate the answer words differently: the
// answers are still read and set by their entries, and the page's own texts are found under its
// plain class name.
TEST_F(QuickAssayPage, AnswersHoldWhenFormAndClassTranslateThemDifferently)
{
    CClassContextTranslator catalogue;
    // Asserted on its own, so a catalogue that cannot be found is reported here and not as wrong
    // texts further down.
    ASSERT_TRUE(catalogue.load(QStringLiteral("quick_answers_de"), QLatin1String(TEST_QUICK_CATALOGUE_DIR)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    {
        CRefreshingHost host;
        QWidget frame;
        CAPSEditProcessAssaySetup2 page(AcsEditor::ProcessPageContext(host), &frame);
        host.m_pPage = &page;
        // Checked before Populate(): the title is one of the page's own texts, so it shows whether
        // the lookup under the plain class name works.
        EXPECT_EQ(page.GetTitle(), QStringLiteral("Assay/Probe/MM"));
        page.Populate(IPage::PopulateShow);
        const auto combo = [&page](const char* name) { return page.findChild<QComboBox*>(QLatin1String(name)); };
        const auto shown = [&page](const char* name) {
            return !page.findChild<QWidget*>(QLatin1String(name))->isHidden();
        };
        ASSERT_TRUE(Choose(combo("cmbAssayDef"), QStringLiteral("Cycler Disc")));
        // Forced and open questions stand on real entries, never on an empty one.
        EXPECT_EQ(combo("cmbNormalization")->currentText(), QStringLiteral("Nein"));
        EXPECT_FALSE(shown("btnWarnNormalization"));
        EXPECT_EQ(combo("cmbMasterMixQues_2")->currentText(), QStringLiteral("Auswahl"));
        EXPECT_TRUE(shown("btnWarnMasterMixQues_2"));
        EXPECT_EQ(combo("cmbAssayRack")->currentText(), QStringLiteral("Auswahl"));
        ASSERT_TRUE(Choose(combo("cmbPackage"), QStringLiteral("Others")));
        // The rack question is open at this point too; both are answered next, and only then may
        // the page become valid.
        EXPECT_FALSE(page.IsValid()) << "the master mix question is still open";

        ASSERT_TRUE(Choose(combo("cmbMasterMixQues_2"), QStringLiteral("Ja")));
        ASSERT_TRUE(Choose(combo("cmbAssayRack"), QStringLiteral("Nein")));
        EXPECT_TRUE(m_manager->GetUseReadyToUseMasterMix());
        EXPECT_FALSE(m_manager->IsCustomPatternUsed());
        EXPECT_FALSE(m_manager->IsNormalizationUsed());
        EXPECT_FALSE(shown("btnWarnMasterMixQues_2"));
        EXPECT_TRUE(page.IsValid());
        // The way back from "Ja" to "Nein" shows that the flag follows the entry in both
        // directions and is not merely set once.
        ASSERT_TRUE(Choose(combo("cmbMasterMixQues_2"), QStringLiteral("Nein")));
        EXPECT_FALSE(m_manager->GetUseReadyToUseMasterMix());
        // The page is detached while it is still alive. It is then destroyed before its frame and
        // host, in reverse order of declaration.
        host.m_pPage = nullptr;
    }
    QCoreApplication::removeTranslator(&catalogue);
}
} // namespace
