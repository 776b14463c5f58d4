// The overview page (guided tour step 4) over the set manager: its answers to the frame and the
// edge cases of its fields, package, protocol, elution volume and internal control.
#include "AcsPageFixture.h"

#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CFifthDialogHelper.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/managers/log/TextChecks.h"

#include <QLabel>

#include <functional>

namespace
{
using namespace AcsPageTesting;
using AcsEditor::CFifthDialog;
using AcsEditor::IPage;

class OverviewPage : public CAcsPageTest
{
protected:
    // Two sets in the folder: the package "Viral" and the internal controls IC-A with two IDs.
    void SetUp() override
    {
        CAcsPageTest::SetUp();
        UseProtocols({{QStringLiteral("Viral_Protocol"), {QStringLiteral("50"), QStringLiteral("100")}, true},
                      {QStringLiteral("Plain_Protocol"), {QStringLiteral("50"), QStringLiteral("100")}, false},
                      {QStringLiteral("Large_Protocol"), {QStringLiteral("200"), QStringLiteral("300")}, true}});
        WriteSet(QStringLiteral("ACS_One.xml"),
                 SSetFile(QStringLiteral("One")).WithCategory(QStringLiteral("Viral")).WithIC(IC("IC-A", "IC0001")));
        WriteSet(QStringLiteral("ACS_Two.xml"),
                 SSetFile(QStringLiteral("Two")).WithCategory(QStringLiteral("Viral")).WithIC(IC("IC-A", "IC0002")));
        OpenFolder();
    }

    CFifthDialog* Show(const QString& package, const QString& protocol = QStringLiteral("Viral_Protocol"),
                       double volume = 50.0)
    {
        m_pSet = NewSet(package, protocol, volume);
        CFifthDialog* page = MakeShownPage<CFifthDialog>();
        PopulateShown(page);
        return page;
    }

    CAssayControlSetEDT* m_pSet = nullptr;
    CFifthDialog* m_pPage = nullptr;
};

TEST_F(OverviewPage, AnswersTheFrameOfTheGuidedTour)
{
    m_pPage = new CFifthDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    EXPECT_FALSE(m_pPage->IsInitialized());
    EXPECT_EQ(m_pPage->GetTitle(), QStringLiteral("Overview"));
    EXPECT_TRUE(m_pPage->GetHelpText().startsWith(QStringLiteral("An overview of your ACS is displayed.")));
    EXPECT_EQ(ShownButtons(*m_pPage), QStringLiteral("NB--"));
    EXPECT_TRUE(m_pPage->GetExtraText().isEmpty());
    // Built at the first Populate, with the pictures of its controls.
    EXPECT_EQ(m_pPage->findChild<QWidget*>(QStringLiteral("m_cmApplication")), nullptr);
    delete m_pPage;
    m_pPage = Show(QStringLiteral("Viral"), QStringLiteral("Plain_Protocol"));
    EXPECT_TRUE(m_pPage->IsInitialized());
    EXPECT_TRUE(m_pPage->IsValid()) << qPrintable(m_host.m_calls.join(QLatin1Char(',')));
    EXPECT_FALSE(QPixmap(QStringLiteral(":/ZELicon_ic-defined.png")).isNull());
    EXPECT_EQ(QPixmap(QStringLiteral(":/arrow_enabled.png")).size(), QSize(6, 10));
    EXPECT_EQ(QPixmap(QStringLiteral(":/arrow_disabled.png")).size(), QSize(6, 10));
}

// The package: among the known ones, another, none; and the three kinds of a bad new name.
TEST_F(OverviewPage, ShowsThePackageAndExplainsABadNewOne)
{
    struct SCase
    {
        const char* name;
        QString package; // of the edited set when the page is shown
        QString typed;   // typed on "New" (the package's own text when null)
        QString selected;
        bool lineEditEnabled;
        QString stored; // the package the page writes back
        QString box;    // the package warning's text; empty when the package is valid
    };
    const QString selectPackage = QStringLiteral(
        "Select an application package from the existing list, or define a new application package.");
    const SCase cases[] = {
        {"known", QStringLiteral("Viral"), QString(), QStringLiteral("Viral"), false, QStringLiteral("Viral"), {}},
        {"another", QStringLiteral("Tissue"), QString(), QStringLiteral("New"), true, QStringLiteral("Tissue"), {}},
        {"none", QString(), QString(), QStringLiteral("Other"), false, QString(), {}},
        {"new and empty", QString(), QStringLiteral(""), QStringLiteral("New"), true, QString(), selectPackage},
        {"new with an umlaut", QString(), QStringLiteral(u"T\u00FCssue"), QStringLiteral("New"), true,
         QStringLiteral(u"T\u00FCssue"), LatinTextWarning()},
        {"new with a slash", QString(), QStringLiteral("Tis/sue"), QStringLiteral("New"), true,
         QStringLiteral("Tis/sue"), GetInputErrorText(1)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        m_pPage = Show(c.package, QStringLiteral("Plain_Protocol"));
        auto* combo = W<CZELComboBox>("m_cmApplication");
        auto* edit = W<CZELLineEdit>("m_dfApplicationName");
        auto* button = W("m_warnBtnAppName");
        EXPECT_EQ(combo->itemText(0), QStringLiteral("New"));
        EXPECT_EQ(combo->itemText(combo->count() - 1), QStringLiteral("Other"));
        if (!c.typed.isNull()) {
            Choose(combo, 0);
            Type(edit, c.typed);
        }
        EXPECT_EQ(combo->currentText(), c.selected);
        EXPECT_EQ(edit->isEnabled(), c.lineEditEnabled);
        EXPECT_TRUE(m_pPage->GetHelper()->SaveDataToModel());
        EXPECT_EQ(m_pSet->GetProcessCategory(), c.stored);
        EXPECT_EQ(IsShown(button), !c.box.isEmpty());
        EXPECT_EQ(m_pPage->IsValid(), c.box.isEmpty());
        if (!c.box.isEmpty()) {
            EXPECT_FALSE(edit->GetValidity());
            QMetaObject::invokeMethod(button, "click");
            ASSERT_EQ(m_boxes.Boxes().size(), 1u);
            EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Package name"));
            EXPECT_EQ(m_boxes.Boxes()[0].text, c.box);
            EXPECT_EQ(m_boxes.Boxes()[0].pParent, &m_frame);
        }
        delete m_pPage;
    }
}

// A keyword names no package: typed on "New" or read from the set, it is marked, explained and
// holds the page; the choice "Others" of the package page stands as the item "Other".
TEST_F(OverviewPage, AKeywordNamesNoPackageAndHoldsThePage)
{
    m_pPage = Show(QStringLiteral("Tissue"), QStringLiteral("Plain_Protocol"));
    ASSERT_TRUE(m_pPage->IsValid());
    ASSERT_NO_FATAL_FAILURE(ExpectPackageKeywordsRefused(*m_pPage, QStringLiteral("Tissue")));
    delete m_pPage;

    // A set that names a keyword as its package (written before the check).
    m_boxes.Clear();
    m_pPage = Show(QStringLiteral("NEW "), QStringLiteral("Plain_Protocol"));
    EXPECT_EQ(W<CZELComboBox>("m_cmApplication")->currentText(), QStringLiteral("New"));
    EXPECT_FALSE(m_pPage->IsValid());
    ASSERT_TRUE(IsShown(W("m_warnBtnAppName")));
    QMetaObject::invokeMethod(W("m_warnBtnAppName"), "click");
    EXPECT_EQ(m_boxes.TitlesAndTexts(),
              QStringList{QStringLiteral("Package name|") + PackageKeywordRefusal(QStringLiteral("new"))});
    delete m_pPage;

    // The choice "Others" of the package page.
    m_pPage = Show(QStringLiteral("Others"), QStringLiteral("Plain_Protocol"));
    EXPECT_EQ(W<CZELComboBox>("m_cmApplication")->currentText(), QStringLiteral("Other"));
    EXPECT_FALSE(W("m_dfApplicationName")->isEnabled());
    EXPECT_TRUE(m_pPage->IsValid());
    EXPECT_TRUE(m_pPage->GetHelper()->SaveDataToModel());
    EXPECT_EQ(m_pSet->GetProcessCategory(), QString());
}

// Keywords listed by the set folder (written before the check) are not offered.
TEST_F(OverviewPage, ListedKeywordsAreNotOffered)
{
    WriteSet(QStringLiteral("ACS_Three.xml"), SSetFile(QStringLiteral("Three")).WithCategory(QStringLiteral("NEW ")));
    WriteSet(QStringLiteral("ACS_Four.xml"), SSetFile(QStringLiteral("Four")).WithCategory(QStringLiteral("others")));
    // A new set reads the folder again.
    m_pPage = Show(QStringLiteral("Viral"), QStringLiteral("Plain_Protocol"));
    auto* combo = W<CZELComboBox>("m_cmApplication");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("New"), QStringLiteral("Viral"), QStringLiteral("Other")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Viral"));
    EXPECT_TRUE(m_pPage->IsValid());
}

// A package "Other" written before the name was refused for new packages is a package of its own:
// the set keeps it, its name shows once (as the item "Other"), and the page holds nothing back.
TEST_F(OverviewPage, ASetOfThePackageOtherKeepsIt)
{
    WriteSet(QStringLiteral("ACS_Three.xml"), SSetFile(QStringLiteral("Three")).WithCategory(QStringLiteral("Other")));
    for (const QString& package : {QStringLiteral("Other"), QStringLiteral("Viral")}) {
        SCOPED_TRACE(qPrintable(package));
        m_pPage = Show(package, QStringLiteral("Plain_Protocol"));
        auto* combo = W<CZELComboBox>("m_cmApplication");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, (QStringList{QStringLiteral("New"), QStringLiteral("Viral"), QStringLiteral("Other")}));
        EXPECT_EQ(combo->currentText(), package);
        EXPECT_FALSE(W("m_dfApplicationName")->isEnabled());
        EXPECT_FALSE(IsShown(W("m_warnBtnAppName")));
        EXPECT_TRUE(m_pPage->IsValid());
        EXPECT_TRUE(m_pPage->GetHelper()->SaveDataToModel());
        EXPECT_EQ(m_pSet->GetProcessCategory(), package);
        delete m_pPage;
    }
    // Typed for a new package the name is refused as before.
    m_pPage = Show(QStringLiteral("Viral"), QStringLiteral("Plain_Protocol"));
    Choose(W<CZELComboBox>("m_cmApplication"), 0);
    Type(W<CZELLineEdit>("m_dfApplicationName"), QStringLiteral("Other"));
    EXPECT_TRUE(IsShown(W("m_warnBtnAppName")));
    EXPECT_FALSE(m_pPage->IsValid());
}

TEST_F(OverviewPage, AnotherProtocolRefillsTheElutionVolumes)
{
    m_pPage = Show(QStringLiteral("Viral"));
    auto* volumes = W<CZELComboBox>("m_cmEluate");
    ASSERT_EQ(volumes->count(), 3);
    EXPECT_EQ(volumes->itemText(1), QStringLiteral(u"       50 \u00B5l"));
    EXPECT_EQ(volumes->currentIndex(), 1);
    EXPECT_FALSE(IsShown(W("m_warnBtnEluateVolume")));

    auto* protocols = W<CZELComboBox>("m_cmProtocol");
    EXPECT_EQ(protocols->itemText(0), QString());
    Choose(protocols, protocols->findText(QStringLiteral("Large_Protocol")));
    EXPECT_EQ(m_pSet->GetAssayControlSet().GetScriptName(), QStringLiteral("Large_Protocol"));
    ASSERT_EQ(volumes->count(), 3);
    EXPECT_EQ(volumes->itemText(2), QStringLiteral(u"      300 \u00B5l"));
    // 50 is not offered: the empty item stands, the volume is 0 and invalid.
    EXPECT_EQ(volumes->currentIndex(), 0);
    EXPECT_EQ(m_pSet->GetAssayControlSet().GetEluateVolume(), 0.0);
    EXPECT_TRUE(m_host.IsMarkedInvalid(QStringLiteral("m_cmEluate")));
    EXPECT_TRUE(IsShown(W("m_warnBtnEluateVolume")));
    EXPECT_FALSE(m_pPage->IsValid());
    QMetaObject::invokeMethod(W("m_warnBtnEluateVolume"), "click");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("No Elution Volumes"));
    EXPECT_EQ(m_boxes.Boxes()[0].text, CAssayControlSetEDT::GetSelectElutionVolumeMessage());

    Choose(volumes, 1);
    EXPECT_EQ(m_pSet->GetAssayControlSet().GetEluateVolume(), 200.0);
    EXPECT_FALSE(m_host.IsMarkedInvalid(QStringLiteral("m_cmEluate")));
}

TEST_F(OverviewPage, AProtocolWithoutInternalControlHidesItsControls)
{
    const char* const icControls[] = {"m_lblIC",         "m_lblICName",  "m_lblICID",        "m_cmInternalCtrl",
                                      "m_dfICName",      "m_dfICID",     "m_lblArrowICName", "m_lblArrowICID",
                                      "m_warnBtnICName", "m_warnBtnICID"};
    m_pPage = Show(QStringLiteral("Viral"));
    EXPECT_TRUE(W("m_indicatorBtnICinProtocol")->isVisibleTo(&m_frame));
    EXPECT_TRUE(W("m_cmInternalCtrl")->isVisibleTo(&m_frame));
    // A new set without internal control: the name is missing.
    EXPECT_FALSE(m_pPage->IsValid());

    auto* protocols = W<CZELComboBox>("m_cmProtocol");
    Choose(protocols, protocols->findText(QStringLiteral("Plain_Protocol")));
    Choose(W<CZELComboBox>("m_cmEluate"), 2);
    for (const char* name : icControls)
        EXPECT_FALSE(W(name)->isVisibleTo(&m_frame)) << name;
    EXPECT_FALSE(W("m_indicatorBtnICinProtocol")->isVisibleTo(&m_frame));
    EXPECT_TRUE(m_pSet->GetAssayControlSet().GetInternalControl().GetName().isEmpty());
    EXPECT_EQ(m_pSet->GetAssayControlSet().GetEluateVolume(), 100.0);
    EXPECT_TRUE(m_pPage->IsValid());
}

// The internal control: an existing one, a name two entries share, a new pair equal to a known
// one, a new one without ID.
TEST_F(OverviewPage, ChoosesOrNamesTheInternalControl)
{
    m_pPage = Show(QStringLiteral("Viral"));
    auto* controls = W<CZELComboBox>("m_cmInternalCtrl");
    auto* name = W<CZELLineEdit>("m_dfICName");
    auto* id = W<CZELLineEdit>("m_dfICID");
    ASSERT_EQ(controls->count(), 3);
    EXPECT_EQ(controls->itemText(0), QStringLiteral("New"));
    EXPECT_EQ(controls->itemText(1), QStringLiteral("IC-A"));
    EXPECT_EQ(controls->itemText(2), QStringLiteral("IC-A"));

    Choose(controls, 2);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(id->isEnabled());
    EXPECT_EQ(name->text(), QStringLiteral("IC-A"));
    EXPECT_EQ(id->text(), QStringLiteral("IC0002"));
    EXPECT_EQ(m_pSet->GetAssayControlSet().GetInternalControl().GetInternalControlID(), QStringLiteral("IC0002"));
    EXPECT_TRUE(m_pPage->IsValid());

    // A new control with a known name, then with a known ID.
    Choose(controls, 0);
    EXPECT_TRUE(name->isEnabled());
    Type(name, QStringLiteral("IC-A"));
    Type(id, QStringLiteral("IC0099"));
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_TRUE(IsShown(W("m_warnBtnICName")));
    QMetaObject::invokeMethod(W("m_warnBtnICName"), "click");
    Type(name, QStringLiteral("IC-B"));
    Type(id, QStringLiteral("IC0001"));
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_TRUE(IsShown(W("m_warnBtnICID")));
    QMetaObject::invokeMethod(W("m_warnBtnICID"), "click");
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Duplicate Control Name"));
    EXPECT_EQ(m_boxes.Boxes()[0].text, CAssayControlSetEDT::GetICNameNotUniqueMessage());
    EXPECT_EQ(m_boxes.Boxes()[1].title, QStringLiteral("Duplicate Control ID"));
    EXPECT_EQ(m_boxes.Boxes()[1].text, CAssayControlSetEDT::GetICIDInUseMessage());

    // A new name without ID: the ID field stands valid, without warning.
    Type(name, QStringLiteral("IC-New"));
    Type(id, QString());
    EXPECT_TRUE(id->GetValidity());
    EXPECT_FALSE(IsShown(W("m_warnBtnICID")));
    EXPECT_FALSE(IsShown(W("m_warnBtnICName")));
    EXPECT_TRUE(name->GetValidity());

    Type(id, QStringLiteral("IC0077"));
    EXPECT_EQ(m_pSet->GetAssayControlSet().GetInternalControl().GetName(), QStringLiteral("IC-New"));
    EXPECT_TRUE(m_pPage->IsValid());

    // A known pair typed in full is that known control.
    Type(name, QStringLiteral("IC-A"));
    Type(id, QStringLiteral("IC0001"));
    EXPECT_EQ(controls->currentIndex(), 1);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_TRUE(m_pPage->IsValid());
}

TEST_F(OverviewPage, ExplainsAProtocolMissingFromTheCatalogue)
{
    m_pPage = Show(QStringLiteral("Viral"));
    Choose(W<CZELComboBox>("m_cmProtocol"), 0);
    EXPECT_TRUE(m_host.IsMarkedInvalid(QStringLiteral("m_cmProtocol")));
    EXPECT_TRUE(IsShown(W("m_warnBtnProtocol")));
    EXPECT_FALSE(m_pPage->IsValid());
    QMetaObject::invokeMethod(W("m_warnBtnProtocol"), "click");
    delete m_pPage;

    m_pSet = NewSet(QStringLiteral("Viral"), QString(), 0.0);
    m_pSet->GetAssayControlSet().SetScriptName(QStringLiteral("Gone_Protocol"));
    m_pPage = MakeShownPage<CFifthDialog>();
    PopulateShown(m_pPage);
    EXPECT_EQ(W<CZELComboBox>("m_cmProtocol")->currentIndex(), 0);
    QMetaObject::invokeMethod(W("m_warnBtnProtocol"), "click");
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("No Protocol Scripts"));
    EXPECT_EQ(m_boxes.Boxes()[1].title, QStringLiteral("Protocol name does not exist"));
    EXPECT_EQ(m_boxes.Boxes()[1].text, CAssayControlSetEDT::GetUnknownProtocolMessage());
}
} // namespace
