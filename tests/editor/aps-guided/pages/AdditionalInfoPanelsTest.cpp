// The additional information page's panels and integrated-run question in the frame: transfers,
// new panels, incompatible panels, update mode, and the assay control set of an integrated run.
#include "AdditionalInfoRig.h"

#include "ui_CMainWidget.h"

namespace
{
using namespace AdditionalInfoTesting;

// The choice goes through row clicks and the two arrow buttons. Each step compares the table rows
// with the manager's panel list, so a transfer that changes only one of them fails.
TEST_F(CAdditionalInfoTest, TransfersAppendAtTheEndBothWaysAndNeverSort)
{
    NewSet();
    CAPSAdditionalInfo& page = Show(GuidedNew);
    // The known panels whose sets all fit this one.
    const QStringList known = m_manager->GetSelectablePanels();
    // Of the stored sets, A names Panel1, B names Panel2 and Panel1, and Foreign names Panel3.
    // Panel1 counts once, and Panel3 drops out because its set uses "Other", which doesn't fit
    // this set's "Def", so two names remain.
    EXPECT_EQ(known.size(), 2);
    EXPECT_TRUE(known.contains(QStringLiteral("Panel1")) && known.contains(QStringLiteral("Panel2")));
    EXPECT_EQ(Rows("lstAvailablePanels"), known);
    EXPECT_TRUE(Rows("lstSelectedPanels").isEmpty());
    EXPECT_FALSE(W("btnToLeft")->isEnabled());
    EXPECT_FALSE(W("btnToRight")->isEnabled());

    // A row has to be clicked before each transfer, since Click asserts that its button is
    // enabled. That assertion leaves only the helper, so after a failed click the test runs on and
    // the later list checks fail too.
    ClickRow("lstAvailablePanels", QStringLiteral("Panel2"));
    EXPECT_FALSE(W("btnToRight")->isEnabled());
    Click("btnToLeft");
    ClickRow("lstAvailablePanels", QStringLiteral("Panel1"));
    Click("btnToLeft");
    // Panel2 was taken first on purpose: a sorted list would read Panel1, Panel2, so only
    // appending gives this order.
    EXPECT_EQ(Rows("lstSelectedPanels"), (QStringList{QStringLiteral("Panel2"), QStringLiteral("Panel1")}));
    EXPECT_EQ(m_manager->GetPanels(), (QStringList{QStringLiteral("Panel2"), QStringLiteral("Panel1")}));
    EXPECT_TRUE(Rows("lstAvailablePanels").isEmpty());
    // The last transfer emptied the available list, so no row is left there to move.
    EXPECT_FALSE(W("btnToLeft")->isEnabled());

    // Back and forth moves a panel to the end of the selected list.
    ClickRow("lstSelectedPanels", QStringLiteral("Panel2"));
    EXPECT_FALSE(W("btnToLeft")->isEnabled());
    Click("btnToRight");
    EXPECT_EQ(Rows("lstAvailablePanels"), QStringList{QStringLiteral("Panel2")});
    ClickRow("lstAvailablePanels", QStringLiteral("Panel2"));
    Click("btnToLeft");
    // From Panel2, Panel1 the removal leaves Panel1, and the return puts Panel2 behind it. This
    // order is also the sorted one, so it proves appending only together with the opposite order
    // checked earlier.
    EXPECT_EQ(m_manager->GetPanels(), (QStringList{QStringLiteral("Panel1"), QStringLiteral("Panel2")}));
    EXPECT_EQ(Rows("lstSelectedPanels"), (QStringList{QStringLiteral("Panel1"), QStringLiteral("Panel2")}));
    EXPECT_TRUE(page.IsValid());
    // Rows keep their height after each change.
    EXPECT_EQ(W<QTableView>("lstSelectedPanels")->rowHeight(1), 18);
}

// The names run through one field on one page, so each entry starts from the state the one before
// it left. Reordering the table would change what it proves.
TEST_F(CAdditionalInfoTest, AddIsRefusedForAnEmptyBadOrUsedName)
{
    NewSet();
    Show(GuidedNew);
    auto* add = W<QAbstractButton>("btnAddPanel");
    EXPECT_FALSE(add->isEnabled());
    struct SName
    {
        QString name;
        bool accepted;
    };
    // A text that is not Latin is not stored: Add must not take the name stored before it.
    const SName names[] = {
        {QStringLiteral("Panel New"), true},
        {QStringLiteral(u"P\u00E4nel"), false},
        {QString(), false},
        {QString(30, QLatin1Char('W')), false},
        {QStringLiteral("panel1"), false},
        {QStringLiteral("PANEL3"), false},
        {QStringLiteral("Panel New"), true},
    };
    for (const SName& entry : names) {
        SCOPED_TRACE(qPrintable(entry.name));
        Edit("txtNewPanel")->setText(entry.name);
        EXPECT_EQ(add->isEnabled(), entry.accepted);
    }
    // A used name explains itself.
    Edit("txtNewPanel")->setText(QStringLiteral("Panel2"));
    EXPECT_TRUE(Shown("btnWarnPanelName"));
    EXPECT_EQ(BoxOf("btnWarnPanelName"), std::make_pair(QStringLiteral("Invalid Panel Name"),
                                                        QStringLiteral("The given name is already in use.")));
    // A refused name left in the field makes the whole page invalid, even though nothing was
    // added.
    EXPECT_FALSE(Page().IsValid());
}

// A panel is chosen before the new one is added, so that "last" can be told from "only". The new
// panel then has to be tracked in two places: the set's panel list and the manager's list of new
// panels.
TEST_F(CAdditionalInfoTest, AfterAddTheFieldIsEmptyAndThePanelLastInTheSelectedList)
{
    NewSet();
    CAPSAdditionalInfo& page = Show(GuidedNew);
    ClickRow("lstAvailablePanels", QStringLiteral("Panel2"));
    Click("btnToLeft");
    QTest::keyClicks(Edit("txtNewPanel"), QStringLiteral("Mine"));
    Click("btnAddPanel");
    EXPECT_TRUE(Edit("txtNewPanel")->text().isEmpty());
    // The manager keeps the typed name apart from the field, so both have to be emptied. A name
    // left behind in the manager could be offered to Add again while the field looks empty.
    EXPECT_TRUE(m_manager->GetNewPanelName().isEmpty());
    EXPECT_EQ(Rows("lstSelectedPanels"), (QStringList{QStringLiteral("Panel2"), QStringLiteral("Mine")}));
    EXPECT_EQ(Rows("lstAvailablePanels"), QStringList{QStringLiteral("Panel1")});
    EXPECT_EQ(m_manager->GetNewPanels(), QStringList{QStringLiteral("Mine")});
    EXPECT_FALSE(W("btnAddPanel")->isEnabled());
    // Moved back, a new panel is offered after the known ones and stays new; the same name is
    // refused again.
    ClickRow("lstSelectedPanels", QStringLiteral("Mine"));
    Click("btnToRight");
    EXPECT_EQ(Rows("lstAvailablePanels"), (QStringList{QStringLiteral("Panel1"), QStringLiteral("Mine")}));
    // Being new doesn't depend on being selected: the move took "Mine" out of the selected list,
    // yet it stays in this one.
    EXPECT_EQ(m_manager->GetNewPanels(), QStringList{QStringLiteral("Mine")});
    // The name is compared without regard to case, and against new panels that aren't selected at
    // the moment as well.
    Edit("txtNewPanel")->setText(QStringLiteral("MINE"));
    EXPECT_FALSE(W("btnAddPanel")->isEnabled());
    // The used name has to go first, because a refused text in the field would keep the page
    // invalid.
    Edit("txtNewPanel")->clear();
    EXPECT_TRUE(page.IsValid());
    // The user-defined panels are only made by Ok of update mode.
    EXPECT_TRUE(m_manager->GetUserDefinedPanels().isEmpty());
}

TEST_F(CAdditionalInfoTest, APanelWithAnIncompatibleSetShowsItsWarning)
{
    CAssayParameterSetEDT& set = NewSet();
    // Panel3 goes straight into the set because the page doesn't offer it for a set of "Def". This
    // has to happen before Show, which brings the set's panels into the page.
    set.SetPanels({QStringLiteral("Panel1"), QStringLiteral("Panel3")});
    CAPSAdditionalInfo& page = Show(GuidedNew);
    EXPECT_TRUE(Shown("btnWarnInvalidPanel"));
    EXPECT_FALSE(page.IsValid());
    const auto [title, text] = BoxOf("btnWarnInvalidPanel");
    EXPECT_EQ(title, QStringLiteral("Invalid Panel List"));
    EXPECT_TRUE(text.contains(QStringLiteral("Panel: Panel3"))) << qPrintable(text);
    // The box names the stored set that causes the conflict as well as the panel. Panel1 must stay
    // out of the text, since its sets all use "Def".
    EXPECT_TRUE(text.contains(QStringLiteral("Foreign"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Panel: Panel1"))) << qPrintable(text);
    EXPECT_FALSE(Footer("FinishButton")->isEnabled());

    // The same answer while another page is current (the status pass asks then).
    m_widget->ShowStep(DialogAPSAssayOutput);
    // The page is hidden here, so a validity check that relied on the visibility of its warning
    // button would give the wrong answer.
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(page.IsValid());

    Show(GuidedNew);
    ClickRow("lstSelectedPanels", QStringLiteral("Panel3"));
    Click("btnToRight");
    EXPECT_FALSE(Shown("btnWarnInvalidPanel"));
    EXPECT_TRUE(page.IsValid());
    m_widget->ShowStep(DialogAPSAssayOutput);
    EXPECT_TRUE(page.IsValid());
}

TEST_F(CAdditionalInfoTest, OkInUpdateModeMakesTheCreatedPanelsUserDefined)
{
    OpenSet(QStringLiteral("APS_Stored_A.xml"));
    // As the quick mode's file page opens the page: update mode, then the page's Show operation.
    m_plugin.SetOption(QStringLiteral("GuidedTour"), false);
    m_controller->SetEditingExisting(true);
    m_widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
    m_widget->SetMode(IControllerFrame::ModeUpdate);
    m_widget->ShowAPSAdditionalInfoDlg();
    EXPECT_EQ(m_widget->GetForm()->ButtonStackedWidget->currentIndex(), 1);
    QTest::keyClicks(Edit("txtNewPanel"), QStringLiteral("Quick Panel"));
    Click("btnAddPanel");
    // The stored set has no assay control set, so "No" is already the answer and the page can
    // become valid without a click on the question.
    EXPECT_TRUE(W<QRadioButton>("rdbtnUseAssayInIntegratedRunInQuickTourNo")->isChecked());
    EXPECT_EQ(m_manager->GetPanels(), (QStringList{QStringLiteral("Panel1"), QStringLiteral("Quick Panel")}));
    ASSERT_TRUE(Page().IsValid());
    m_widget->GetForm()->btnUpdateOk->click();
    EXPECT_EQ(m_widget->GetMode(), int(IControllerFrame::ModeNormal));
    // Only the panel created in this edit becomes user-defined; Panel1 was known before and stays
    // out, though both remain in the set.
    EXPECT_EQ(m_manager->GetUserDefinedPanels(), QStringList{QStringLiteral("Quick Panel")});
    EXPECT_EQ(m_manager->GetPanels(), (QStringList{QStringLiteral("Panel1"), QStringLiteral("Quick Panel")}));
    // The page's choices are reset for the next edit: the panels of this edit are no longer new.
    EXPECT_TRUE(m_manager->GetNewPanels().isEmpty());
    EXPECT_TRUE(m_manager->GetNewPanelName().isEmpty());
    EXPECT_EQ(m_widget->GetForm()->stackedWidgetProcessWizard->currentWidget(),
              m_widget->GetStepPage(DialogAPSEditProcessAssaySetup1));
}

// ---- Integrated run ----

int IndexOf(QComboBox* combo, const QString& text)
{
    // Whole-text, case-sensitive matching keeps "Select", "MySelect" and "select_lower" apart. A
    // missing entry gives -1, which fails the check for at least 1; index 0 belongs to the
    // placeholder.
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

TEST_F(CAdditionalInfoTest, TheQuestionIsHiddenForANewSetInTheGuidedTourOrWithNormalization)
{
    NewSet();
    CAPSAdditionalInfo& page = Show(GuidedNew);
    EXPECT_FALSE(Shown("IntegratedRunGroupBox"));
    EXPECT_EQ(page.GetTitle(), QStringLiteral("Additional"));
    EXPECT_EQ(ShownButtons(page), QStringLiteral("-BF-"));
    EXPECT_FALSE(page.IsButtonShown(4));
    EXPECT_TRUE(page.GetExtraText().isEmpty());
    EXPECT_TRUE(page.IsValid());
    EXPECT_TRUE(page.GetHelpText().contains(QStringLiteral("To save the Assay Parameter Set, click")));
    // The folder named is the one the summary report is written to.
    EXPECT_TRUE(page.GetHelpText().contains(QStringLiteral("<b>root/data/AssayParameterSetReports</b>")));

    Show(QuickNew);
    EXPECT_EQ(ShownButtons(page), QStringLiteral("--F-"));
    EXPECT_EQ(page.GetTitle(), QStringLiteral("File Info/Panels"));
    EXPECT_TRUE(Shown("IntegratedRunGroupBox"));
    EXPECT_TRUE(Shown("btnWarningUseAssayinIntegratedRunQuickTour"));
    EXPECT_FALSE(W("cmbAssayControlSetQuickTour")->isEnabled());
    // While the question is unanswered only its own warning shows; the one for the combo box waits
    // for a "Yes".
    EXPECT_FALSE(Shown("btnWarningACSComboinIntegratedRunQuickTour"));
    EXPECT_FALSE(page.IsValid());
    EXPECT_TRUE(page.GetHelpText().contains(QStringLiteral("integrated run")));
    EXPECT_EQ(
        BoxOf("btnWarningUseAssayinIntegratedRunQuickTour"),
        std::make_pair(QStringLiteral("Integrated run"),
                       QStringLiteral("Select \"Yes\", if the APS shall be used in integrated runs. Press \"No\", "
                                      "if the APS will not be used in integrated runs.")));

    // The question is still unanswered, but normalization hides it, and a hidden question must not
    // hold the page back.
    m_manager->SetUseNormalization(true);
    Show(QuickNew);
    EXPECT_FALSE(Shown("IntegratedRunGroupBox"));
    EXPECT_TRUE(page.IsValid());
}

TEST_F(CAdditionalInfoTest, YesTakesAnAcceptedAssayControlSetNoEmptiesIt)
{
    NewSet();
    CAPSAdditionalInfo& page = Show(QuickNew);
    auto* combo = W<CZELComboBox>("cmbAssayControlSetQuickTour");
    Click("rdbtnUseAssayInIntegratedRunInQuickTourYes");
    EXPECT_FALSE(Shown("btnWarningUseAssayinIntegratedRunQuickTour"));
    EXPECT_TRUE(combo->isEnabled());
    // The three sets of the folder plus the placeholder make four entries.
    ASSERT_EQ(combo->count(), 1 + kAcsNames.size());
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Select"));
    for (const QString& name : kAcsNames)
        EXPECT_GE(IndexOf(combo, name), 1) << qPrintable(name);
    // The placeholder is current: not accepted.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(Shown("btnWarningACSComboinIntegratedRunQuickTour"));
    EXPECT_FALSE(page.IsValid());
    EXPECT_EQ(BoxOf("btnWarningACSComboinIntegratedRunQuickTour"),
              std::make_pair(QStringLiteral("Invalid input"), QStringLiteral("Select an Assay Control Set")));

    struct SChoice
    {
        QString entry;
        QString stored;
    };
    // "Select" follows an accepted entry, so it has to empty a name already stored. "MySelect" is
    // a set of the folder and still stores nothing, while "select_lower" is taken: the capital
    // letter makes the difference.
    const SChoice choices[] = {
        {QStringLiteral("ACS_Viral"), QStringLiteral("ACS_Viral")},
        {QStringLiteral("Select"), QString()},
        {QStringLiteral("MySelect"), QString()},
        {QStringLiteral("select_lower"), QStringLiteral("select_lower")},
    };
    for (const SChoice& choice : choices) {
        SCOPED_TRACE(qPrintable(choice.entry));
        combo->setCurrentIndex(IndexOf(combo, choice.entry));
        EXPECT_EQ(m_manager->GetAssayControlSetName(), choice.stored);
        EXPECT_EQ(page.IsValid(), !choice.stored.isEmpty());
        EXPECT_EQ(Shown("btnWarningACSComboinIntegratedRunQuickTour"), choice.stored.isEmpty());
        // Finish also waits for the other pages; an entry that is not accepted holds it back.
        if (choice.stored.isEmpty()) {
            EXPECT_FALSE(Footer("FinishButton")->isEnabled());
        }
    }

    // The loop ended on "select_lower", so a stored name is there for "No" to empty.
    Click("rdbtnUseAssayInIntegratedRunInQuickTourNo");
    EXPECT_TRUE(m_manager->GetAssayControlSetName().isEmpty());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(Shown("btnWarningACSComboinIntegratedRunQuickTour"));
    EXPECT_FALSE(W<QRadioButton>("rdbtnUseAssayInIntegratedRunInQuickTourYes")->isChecked());
    EXPECT_TRUE(page.IsValid());
}

TEST_F(CAdditionalInfoTest, AnOpenedSetAnswersFromItsAssayControlSet)
{
    struct SOpened
    {
        const char* file;
        bool yes;
        QString current;
    };
    // Without an answer before, the list is not read: the combo box stays empty.
    const SOpened cases[] = {{"APS_Stored_A.xml", false, QString()},
                             {"APS_Integrated.xml", true, QStringLiteral("ACS_Viral")}};
    for (const SOpened& opened : cases) {
        SCOPED_TRACE(opened.file);
        // The reset keeps the answer and list of the previous case from reaching the next one,
        // whose expectations assume a page without an earlier answer.
        m_widget->ClearSelection();
        OpenSet(QLatin1String(opened.file));
        CAPSAdditionalInfo& page = Show(Editing);
        EXPECT_EQ(page.GetTitle(), QStringLiteral("File Info/Panels"));
        EXPECT_EQ(W<QRadioButton>("rdbtnUseAssayInIntegratedRunInQuickTourYes")->isChecked(), opened.yes);
        EXPECT_EQ(W<QRadioButton>("rdbtnUseAssayInIntegratedRunInQuickTourNo")->isChecked(), !opened.yes);
        EXPECT_EQ(W<CZELComboBox>("cmbAssayControlSetQuickTour")->currentText(), opened.current);
        EXPECT_EQ(m_manager->GetAssayControlSetName(), opened.yes ? opened.current : QString());
        EXPECT_TRUE(page.IsValid());
        EXPECT_TRUE(Footer("SaveButton")->isVisible());
        EXPECT_EQ(ShownButtons(page), QStringLiteral("--FS"));
    }
}

TEST_F(CAdditionalInfoTest, AnAssayControlSetOfAnotherFolderIsKeptButNotAccepted)
{
    OpenSet(QStringLiteral("APS_Elsewhere.xml"));
    CAPSAdditionalInfo& page = Show(Editing);
    auto* combo = W<CZELComboBox>("cmbAssayControlSetQuickTour");
    EXPECT_TRUE(W<QRadioButton>("rdbtnUseAssayInIntegratedRunInQuickTourYes")->isChecked());
    EXPECT_EQ(combo->currentText(), QStringLiteral("ACS_Of_Another_Folder"));
    EXPECT_EQ(m_manager->GetAssayControlSetName(), QStringLiteral("ACS_Of_Another_Folder"));
    EXPECT_TRUE(Shown("btnWarningACSComboinIntegratedRunQuickTour"));
    EXPECT_FALSE(page.IsValid());
    // A refresh keeps it so.
    m_widget->Populate(IPage::PopulateRefresh);
    // The name isn't among the folder's sets, so a refresh that rebuilt the choice from the list
    // alone would lose it from the opened set.
    EXPECT_EQ(m_manager->GetAssayControlSetName(), QStringLiteral("ACS_Of_Another_Folder"));
    EXPECT_FALSE(page.IsValid());
    // Another entry is taken.
    combo->setCurrentIndex(IndexOf(combo, QStringLiteral("ACS_Viral")));
    EXPECT_EQ(m_manager->GetAssayControlSetName(), QStringLiteral("ACS_Viral"));
    EXPECT_TRUE(page.IsValid());

    // No empties it, too.
    m_widget->ClearSelection();
    // The set is opened again because the choice above replaced its name with "ACS_Viral"; "No"
    // has to empty the foreign name itself.
    OpenSet(QStringLiteral("APS_Elsewhere.xml"));
    Show(Editing);
    Click("rdbtnUseAssayInIntegratedRunInQuickTourNo");
    EXPECT_TRUE(m_manager->GetAssayControlSetName().isEmpty());
    EXPECT_TRUE(Page().IsValid());
}
// The second set needs an assay control set, because taking that answer is what saves the page
// during the refresh.
TEST_F(CAdditionalInfoTest, ARefreshAfterAResetNeverWritesTheFieldsOfTheSetBefore)
{
    OpenSet(QStringLiteral("APS_Stored_A.xml"));
    Show(Editing);
    EXPECT_EQ(Edit("txtUniqueID")->text(), QStringLiteral("UID-Stored A"));
    // Another set is opened; the frame's status pass refreshes the page before it is shown, and
    // the answer taken from the set saves the page.
    m_widget->ClearSelection();
    m_widget->ShowStep(DialogAPSAssayOutput);
    OpenSet(QStringLiteral("APS_Integrated.xml"));
    Page().Populate(IPage::PopulateRefresh);
    // Had the page saved its fields before loading them, the manager would now hold "UID-Stored
    // A", the text left from the first set.
    EXPECT_EQ(m_manager->GetUID(), QStringLiteral("UID-Integrated"));
    EXPECT_EQ(m_manager->GetAssayControlSetName(), QStringLiteral("ACS_Viral"));
    EXPECT_EQ(Edit("txtUniqueID")->text(), QStringLiteral("UID-Integrated"));
}
} // namespace
