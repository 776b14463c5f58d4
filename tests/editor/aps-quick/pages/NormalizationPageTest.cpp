// The normalization page over signed normalization definitions read by the normalization
// definition manager, the dilution racks of the fixture catalog and the editing manager with an
// assay definition selected; the concentration cases also under a German desktop.
#include "QuickPageFixture.h"

#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/aps-quick/pages/CDlgApsNormalization.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/model/normalization/CNormalizationDefinition.h"

#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using namespace AcsEditor;
using namespace QuickPageFixture;

namespace
{
// A normalization definition of the tests: the assay definitions' cooling is all 0 with no
// switch-off, so any other value makes the definition incompatible.
struct SNormalization
{
    const char* name;
    const char* application;
    const char* unit;
    int inputTarget;
    // Each of the last three fields feeds a different cooling entry: input target, output
    // tolerance band and the reagent's switch-off permission. A row that changes just one of them
    // shows that this entry is compared by itself.
    int outputTolerance;
    bool reagentSwitchOff;
};

// Only "Norm Match" agrees with the assay definition; each other row differs in one cooling value.
// The units are all different, so a label or the manager's unit tells which definition it came
// from. Two applications with two rows each give the tree its two groups of two.
const SNormalization kNormalizations[] = {
    {"Norm Match", "DNA", "ng/\u00b5l", 0, 0, false},
    {"Norm Input", "DNA", "copies/ml", 40, 0, false},
    {"Norm Output", "RNA", "pg/\u00b5l", 0, 20, false},
    {"Norm Reagent", "RNA", "IU/ml", 0, 0, true},
};

// The racks of the catalog's dilution labware list, in file order.
const QStringList kDilutionRacks = {QStringLiteral("Rack96"), QStringLiteral("RackTubes"), QStringLiteral("HetRack")};

// The five error buttons, in the order of the page.
const char* const kErrorButtons[] = {"btnWarnCoolingParam", "btnWarnNormalizationRack", "btnWarnMinConc",
                                     "btnWarnTargetConc", "btnWarnMaxConc"};

// Sets just what the page's tests look at; everything else keeps the values of the constructor.
// The getters hand out references into the definition, so the chained calls change it in place.
CNormalizationDefinition MakeNormalization(const SNormalization& row)
{
    CNormalizationDefinition definition;
    definition.GetHeader().SetScriptName(QString::fromUtf8(row.name));
    definition.GetHeader().SetApplication(QString::fromUtf8(row.application));
    definition.SetConcentrationUnit(QString::fromUtf8(row.unit));
    definition.SetDilutionBufferName(QStringLiteral("Buffer"));
    definition.GetCoolingList().InputCooling().SetTarget(row.inputTarget);
    definition.GetCoolingList().OutputCooling().SetToleranceBand(row.outputTolerance);
    definition.GetCoolingList().ReagentCooling().SetUserAllowedToSwitchOffCooling(row.reagentSwitchOff);
    return definition;
}

// The definitions as a test hands them to the page (two of one name, say).
class CListedDefinitions : public INormalizationDefinitionManager
{
public:
    // The first definition of that name in list order wins, which matters for a list with two of
    // one name. The comparison is exact, and without a match the output stays untouched.
    bool GetNormalizationDefinition(const QString& name, CNormalizationDefinition& out) override
    {
        for (const CNormalizationDefinition& definition : m_definitions) {
            if (definition.GetHeader().GetScriptName() == name) {
                out = definition;
                return true;
            }
        }
        return false;
    }
    bool Reload(std::list<CProcEvent>& /*events*/) override { return true; }
    std::list<CNormalizationDefinition> GetNormalizationDefinitions() override { return m_definitions; }

    // Public, so that a test fills it before it builds the page. The object has to live as long as
    // a page made over it.
    std::list<CNormalizationDefinition> m_definitions;
};

// The frame double that also colours the inputs it is told about, as the real frame does.
class CMarkingHost : public CRefreshingHost
{
public:
    void SetWidgetValidity(QWidget* widget, bool valid) override
    {
        // The base class comes first because it records the call that Mark() reads later. Then
        // only the two input types are coloured; a widget of another type, or a null pointer,
        // fails both casts and is merely recorded.
        CRefreshingHost::SetWidgetValidity(widget, valid);
        if (auto* edit = dynamic_cast<CZELLineEdit*>(widget)) {
            edit->SetValidity(valid);
        } else if (auto* combo = dynamic_cast<CZELComboBox*>(widget)) {
            combo->SetComboValidity(valid);
            combo->update();
        }
    }
};

// The suite writes and signs the definition files and the rack list once. Each test then loads the
// definitions into the process-wide manager and builds a page whose context leads to m_host. Tests
// change either the stored record with Store() or the widgets with Click(), Type() and Return(),
// and compare the record, the widgets and the validity marks recorded by the host.
class NormalizationPageRig : public CQuickPageTest
{
protected:
    static void SetUpTestSuite()
    {
        // The base suite comes first, because the rack list and the definitions below go into the
        // folders it keeps in s_catalog and s_files.
        CQuickPageTest::SetUpTestSuite();
        UseDilutionRacks(kDilutionRacks);
        CDocumentFiles& files = s_files->Documents();
        ASSERT_TRUE(QDir().mkpath(files.Path(QStringLiteral("Normalization"))));
        int index = 0;
        for (const SNormalization& row : kNormalizations) {
            // The files become norm0.xml to norm3.xml, so the order of the names is the order of
            // the table. The tests rely on it for the order of the groups.
            const QString name = QStringLiteral("Normalization/norm%1.xml").arg(index++);
            CNormalizationDefinition definition = MakeNormalization(row);
            ASSERT_TRUE(files.Write(name, "NormalizationDefinition", &definition)) << row.name;
            // Signing works on the finished text, so the definition is written first, read back,
            // signed and written over the unsigned file. A change of the content after this point
            // would no longer fit the signature.
            QString text = QString::fromUtf8(files.Content(name));
            CXMLChecksumSignature signature;
            CProcEvent event;
            ASSERT_TRUE(signature.Sign(event, text)) << row.name;
            files.SetContent(name, text.toUtf8());
        }
    }
    static void TearDownTestSuite()
    {
        // The other pages' tests know the fixture catalog's own list.
        UseDilutionRacks({QStringLiteral("Rack96")});
        // The base suite ends last, as the call above still writes into its catalog folder and
        // reads the catalog again from there.
        CQuickPageTest::TearDownTestSuite();
    }
    // The catalog read again from the fixture folder with these dilution racks.
    static void UseDilutionRacks(const QStringList& racks)
    {
        // The list file is replaced before the catalog is read. The catalog is a process-wide
        // object, so it is emptied and initialized again to take up the change.
        CatalogFixture::Write(
            s_catalog.labware, QStringLiteral("DilutionLabwareList.xml"),
            CatalogFixture::IdList(QStringLiteral("DilutionLabwareList"), QStringLiteral("DilutionLabware"), racks),
            false);
        CLabwareManager& catalog = CLabwareManager::GetInstance();
        catalog.Clear();
        ASSERT_TRUE(catalog.InitializeCatalog(s_catalog.labware, s_catalog.versionTable));
        // Compares the order as well as the contents, since the combo box test expects the racks
        // exactly as listed.
        ASSERT_EQ(catalog.GetDilutionLabwareList(), racks);
    }

    void SetUp() override
    {
        CQuickPageTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the code below would go on with a fixture that is half built.
        if (HasFatalFailure())
            return;
        // This definition supplies the cooling values of 0 that the normalization definitions are
        // compared with. Without a selected assay definition none of them would count as
        // incompatible.
        ASSERT_TRUE(m_manager->SelectAssayDefinition(QStringLiteral("Plain Made")));
        CNormalizationDefinitionManager* definitions = CNormalizationDefinitionManager::Instance();
        std::list<CProcEvent> events;
        // The process's manager keeps the shipped schema folder from an earlier suite.
        if (definitions->GetSchemaDirectory() != DefinitionFixtures::ShippedSchemaDirectory()) {
            ASSERT_TRUE(definitions->SetSchemaDirectory(DefinitionFixtures::ShippedSchemaDirectory(), events));
        }
        // The directory has to be set before Init(), which loads the definitions. The count below
        // confirms that all four signed files were accepted, so a rejected one shows up here and
        // not as a missing tree item later.
        definitions->SetDirectory(s_files->Documents().Path(QStringLiteral("Normalization")), events);
        ASSERT_TRUE(definitions->Init());
        ASSERT_EQ(definitions->GetNormalizationDefinitions().size(), std::size(kNormalizations));
        MakePage();
    }
    void TearDown() override
    {
        // The host loses its pointer before the page is destroyed, so it cannot call a dead page.
        // The definition manager is shut down only after the page that was built over it is gone.
        m_host.m_pPage = nullptr;
        m_page.reset();
        CNormalizationDefinitionManager::Shutdown();
        CQuickPageTest::TearDown();
    }

    // A new page (over the definitions given, or the manager's). A double of the definitions
    // reaches the page through its context, in place of the process's manager.
    void MakePage(INormalizationDefinitionManager* definitions = nullptr)
    {
        // The assignment below destroys an earlier page after the new one is constructed. With the
        // pointer cleared, a call to the host in between reaches neither the old page nor the
        // unfinished one.
        m_host.m_pPage = nullptr;
        const CPageContext process = ProcessPageContext(m_host);
        // The context is copied member by member so that one entry, normalizations, can be
        // exchanged. Designated initializers must follow the order of declaration, so a new member
        // of CPageContext belongs at its own position here.
        const CPageContext context{.host = process.host,
                                   .acsManager = process.acsManager,
                                   .apsProcess = process.apsProcess,
                                   .apsDocument = process.apsDocument,
                                   .apsCounts = process.apsCounts,
                                   .apsFlags = process.apsFlags,
                                   .apsChanges = process.apsChanges,
                                   .apsDefinition = process.apsDefinition,
                                   .apsSelections = process.apsSelections,
                                   .apsFormats = process.apsFormats,
                                   .apsDyes = process.apsDyes,
                                   .apsPanels = process.apsPanels,
                                   .normalizations = definitions ? *definitions : process.normalizations,
                                   .labware = process.labware};
        m_page = std::make_unique<CDlgApsNormalization>(context, &m_frame);
        m_host.m_pPage = m_page.get();
        m_host.m_bGuidedTour = false;
    }

    template<typename T = QWidget>
    T* Find(const char* name) const
    {
        // A missing widget is reported with its name, which the null pointer alone would not tell.
        T* widget = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QTreeView* Tree() const { return Find<QTreeView>("pNormalizationDefinitionView"); }
    // Asks for the widget's own hidden state, which also gives an answer while the page is not on
    // screen.
    bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
    // The last validity mark the page gave the widget: "1" valid, "0" invalid, "" none.
    QString Mark(const char* name) const
    {
        // The blank after the name ends it, so a widget whose name merely begins with the same
        // letters does not match. From the call "SetWidgetValidity txtMinConc 1" the remainder "1"
        // is returned. The search runs backwards, because a refresh may mark the same widget
        // several times.
        const QString call = QStringLiteral("SetWidgetValidity %1 ").arg(QLatin1String(name));
        for (auto it = m_host.m_calls.crbegin(); it != m_host.m_calls.crend(); ++it)
            if (it->startsWith(call))
                return it->mid(call.size());
        return QString();
    }
    QString Units() const
    {
        // All three labels are read together, so a label that missed an update shows. For "Norm
        // Input" the result is "copies/ml|copies/ml|copies/ml".
        return QStringList{Find<QLabel>("m_MinConcentrationLabel")->text(),
                           Find<QLabel>("m_TargetConcentrationLabel")->text(),
                           Find<QLabel>("m_MaxConcentrationLabel")->text()}
            .join(QLatin1Char('|'));
    }
    CNormalizationParameters Stored() const
    {
        return m_manager->GetEditedAssayParameterSet()->GetNormalizationParameters();
    }
    void Store(const QString& definition, const QString& rack, double minimum, double target, double maximum)
    {
        // Goes straight to the record, past the page. The fields for the concentrations take up
        // such values with the next Show(), not with a mere refresh. All five values are replaced
        // together.
        CNormalizationParameters parameters;
        parameters.SetNormalizationDefinitionName(definition);
        parameters.SetNormalizationRackType(rack);
        parameters.SetMinimumConcentration(minimum);
        parameters.SetTargetConcentration(target);
        parameters.SetMaximumConcentration(maximum);
        m_manager->GetEditedAssayParameterSet()->SetNormalizationParameters(parameters);
    }
    void Show() { m_page->Populate(IPage::PopulateShow); }
    // Empties the field and types the text, key by key, as a user does.
    void Type(const char* field, const QString& text)
    {
        QLineEdit* edit = Edit(field);
        // With the whole text selected one Backspace empties the field, so the page sees a single
        // change to an empty text. A field that is empty already gets no such key.
        if (!edit->text().isEmpty()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        // Each key is an edit of its own, so the page also has to cope with the texts in between:
        // for "0.25" these are "0", "0." and "0.2".
        QTest::keyClicks(edit, text);
    }
    void Return(const char* field) { QTest::keyClick(Edit(field), Qt::Key_Return); }
    // The item of the tree at "group/definition" (or "group").
    QModelIndex Item(const QString& path) const
    {
        const QStringList parts = path.split(QLatin1Char('/'));
        const QAbstractItemModel* model = Tree()->model();
        QModelIndex index;
        for (const QString& part : parts) {
            // Looks only among the children of the item found so far, starting with the first, and
            // stops at one hit. For "DNA/Norm Match" the first round finds the group and the
            // second searches inside it, so equal names in two groups stay apart.
            const QModelIndexList found = model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1,
                                                       Qt::MatchExactly);
            if (found.isEmpty())
                return QModelIndex();
            index = found.first();
        }
        return index;
    }
    QString CurrentPath() const
    {
        const QModelIndex current = Tree()->currentIndex();
        // No current item gives an empty path, which the tests use for "nothing chosen".
        if (!current.isValid())
            return QString();
        const QString text = current.data().toString();
        return current.parent().isValid() ? current.parent().data().toString() + QLatin1Char('/') + text : text;
    }
    // A click of the mouse on the item, with the page on screen.
    void Click(const QString& path)
    {
        // The item's rectangle is only meaningful once the view has been laid out. The frame is
        // therefore given the page's size and shown, and the pending events are processed before
        // the position is asked for.
        if (!m_page->isVisible()) {
            m_frame.resize(m_page->size());
            m_frame.show();
            QApplication::processEvents();
        }
        QTreeView* tree = Tree();
        const QModelIndex index = Item(path);
        ASSERT_TRUE(index.isValid()) << qPrintable(path);
        // An item outside the visible part would have its centre outside the viewport.
        // visualRect() is in viewport coordinates, which is why the click goes to the viewport and
        // not to the tree.
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
    }

    CMessageBoxRecorder m_boxes;
    // The host and the frame stand before m_page, which is built with both, so they are destroyed
    // after it.
    CMarkingHost m_host;
    QWidget m_frame;
    std::unique_ptr<CDlgApsNormalization> m_page;
};

// The page's cases, on a desktop in the language of the parameter: the page reads and shows its
// numbers alike in each.
class NormalizationPage : public NormalizationPageRig, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        // The default locale belongs to the whole process, so it is remembered here and put back
        // in TearDown. It is changed before the rig builds the page, so the page's widgets are
        // created under the desired language.
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLatin1String(GetParam())));
        NormalizationPageRig::SetUp();
        if (HasFatalFailure())
            return;
        // QLocale falls back to another locale if it does not know a name. This check keeps a
        // German run from quietly repeating an English one.
        ASSERT_EQ(QLocale().name(), QLatin1String(GetParam()));
    }
    void TearDown() override
    {
        // The page is destroyed while the test's language still applies; only then does the
        // process get its former one back.
        NormalizationPageRig::TearDown();
        QLocale::setDefault(m_previousLocale);
    }

    QLocale m_previousLocale;
};

TEST_P(NormalizationPage, AnswersTheFrameAsItsStepRequires)
{
    // While an existing set is edited the expected buttons are the same with and without the
    // guided tour. The two states without editing differ: outside the tour no button is left.
    const struct
    {
        bool guidedTour;
        bool editing;
        const char* buttons;
    } states[] = {{true, false, "NB--"}, {true, true, "--FS"}, {false, false, "----"}, {false, true, "--FS"}};
    for (const auto& state : states) {
        m_host.m_bGuidedTour = state.guidedTour;
        m_host.m_bEditingExisting = state.editing;
        EXPECT_EQ(ShownButtons(*m_page), QLatin1String(state.buttons)) << state.buttons;
        // The strings above cover the indexes 0 to 3, so 4 lies just past them and has to be
        // answered with false.
        EXPECT_FALSE(m_page->IsButtonShown(4));
    }
    EXPECT_EQ(m_page->GetTitle(), QStringLiteral("Normalization"));
    EXPECT_TRUE(m_page->GetHelpText().startsWith(
        QStringLiteral("<html>Only one Normalization Definition (ND) file can be selected")));
    EXPECT_TRUE(m_page->GetHelpText().contains(QStringLiteral("Concentration (assay output rack) = 0.05 ng/\u00b5l")));
    EXPECT_TRUE(m_page->GetExtraText().isEmpty());
    EXPECT_TRUE(m_page->IsInitialized());
    // Nothing checked yet: the page counts as valid and has asked the frame for nothing.
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_TRUE(m_host.m_calls.isEmpty());
}

TEST_P(NormalizationPage, GroupsTheDefinitionsByApplicationAndSelectsTheStoredOne)
{
    // The rows run in this order on one page, and some depend on it. "norm match" and "Unknown"
    // expect "IU/ml" only because "Norm Reagent" was shown before them. The later "Norm Output"
    // shows that the page recovers from an unknown name, and the last row that an empty name
    // clears the labels again.
    const struct
    {
        const char* stored;
        const char* current; // "group/definition"; empty: none
        bool compatible;
        const char* unit; // labels and the manager's unit
    } cases[] = {
        {"", "", false, ""},
        {"Norm Match", "DNA/Norm Match", true, "ng/\u00b5l"},
        {"Norm Input", "DNA/Norm Input", false, "copies/ml"},
        {"Norm Output", "RNA/Norm Output", false, "pg/\u00b5l"},
        {"Norm Reagent", "RNA/Norm Reagent", false, "IU/ml"},
        // Names compare exactly; a name not in the tree leaves the unit as it was.
        {"norm match", "", false, "IU/ml"},
        {"Unknown", "", false, "IU/ml"},
        {"Norm Output", "RNA/Norm Output", false, "pg/\u00b5l"},
        {"", "", false, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        // The rack is on offer and 0.1, 0.2 and 0.3 are in order, so the validity of the page
        // depends on the definition alone.
        Store(QString::fromUtf8(row.stored), kDilutionRacks.first(), 0.1, 0.2, 0.3);
        Show();
        EXPECT_EQ(CurrentPath(), QString::fromUtf8(row.current));
        EXPECT_EQ(Tree()->selectionModel()->selectedIndexes().size(), row.current[0] ? 1 : 0);
        EXPECT_EQ(Shown("btnWarnCoolingParam"), !row.compatible);
        EXPECT_EQ(m_page->IsValid(), row.compatible);
        const QString unit = QString::fromUtf8(row.unit);
        EXPECT_EQ(Units(), QStringList({unit, unit, unit}).join(QLatin1Char('|')));
        // The manager's unit is compared only where the stored name leads to an item of the tree;
        // the other rows make no statement about it.
        if (row.stored[0] && row.current[0]) {
            EXPECT_EQ(m_manager->GetNormalizationConcentrationUnit(), unit);
        }
    }

    // One group per application, in the order of the definitions, all open; groups are no choice.
    const QAbstractItemModel* model = Tree()->model();
    ASSERT_EQ(model->rowCount(), 2);
    const QStringList groups = {QStringLiteral("DNA"), QStringLiteral("RNA")};
    for (int row = 0; row < 2; ++row) {
        const QModelIndex group = model->index(row, 0);
        EXPECT_EQ(group.data().toString(), groups[row]);
        EXPECT_FALSE(model->flags(group) & Qt::ItemIsSelectable);
        EXPECT_TRUE(Tree()->isExpanded(group));
        EXPECT_EQ(model->rowCount(group), 2);
    }
    EXPECT_TRUE(Tree()->isHeaderHidden());

    // Without a selected assay definition there is nothing to differ from.
    m_manager->ReleaseAssayDefinition();
    // "Norm Input" was incompatible above because of its input target of 40 against 0. With the
    // assay definition released the same choice is accepted.
    Store(QStringLiteral("Norm Input"), kDilutionRacks.first(), 0.1, 0.2, 0.3);
    Show();
    EXPECT_FALSE(Shown("btnWarnCoolingParam"));
    EXPECT_TRUE(m_page->IsValid());
}

TEST_P(NormalizationPage, AGroupClickIsIgnoredAndADefinitionClickStoresTheNameEvenWhenIncompatible)
{
    Show();
    // Show() may have left calls of its own. Clearing them makes the missing "Populate 1" below a
    // statement about the click on the group.
    m_host.m_calls.clear();
    Click(QStringLiteral("DNA"));
    EXPECT_TRUE(Stored().GetNormalizationDefinitionName().isEmpty());
    EXPECT_FALSE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
    EXPECT_TRUE(Shown("btnWarnCoolingParam"));

    const struct
    {
        const char* path;
        bool compatible;
        const char* unit;
    } clicks[] = {
        {"DNA/Norm Input", false, "copies/ml"},
        {"RNA/Norm Reagent", false, "IU/ml"},
        {"DNA/Norm Match", true, "ng/\u00b5l"},
        // The record holds this name already: nothing is written, the unit is set again.
        {"DNA/Norm Match", true, "ng/\u00b5l"},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.path);
        const QString path = QString::fromUtf8(click.path);
        // The placeholder shows that a click sets the unit even if the name does not change. The
        // last two rows click the same item, and without "stale" the second would pass with
        // nothing done.
        m_manager->SetNormalizationConcentrationUnit(QStringLiteral("stale"));
        m_host.m_calls.clear();
        Click(path);
        // section() returns what follows the first slash, so "DNA/Norm Input" has to be stored as
        // "Norm Input", without its group.
        EXPECT_EQ(Stored().GetNormalizationDefinitionName(), path.section(QLatin1Char('/'), 1));
        EXPECT_TRUE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
        EXPECT_EQ(CurrentPath(), path);
        EXPECT_EQ(Shown("btnWarnCoolingParam"), !click.compatible);
        const QString unit = QString::fromUtf8(click.unit);
        EXPECT_EQ(m_manager->GetNormalizationConcentrationUnit(), unit);
        EXPECT_EQ(Units(), QStringList({unit, unit, unit}).join(QLatin1Char('|')));
    }
    // An incompatible definition is accepted without a message; only the error button points it
    // out.
    EXPECT_TRUE(m_boxes.IsEmpty());
}

TEST_P(NormalizationPage, TwoDefinitionsOfOneNameAnswerWithTheFirstInTheTree)
{
    CNormalizationDefinitionManager* loaded = CNormalizationDefinitionManager::Instance();
    CNormalizationDefinition viral;
    // Both are altered copies of loaded definitions. The first stays compatible. The second comes
    // from "Norm Input", so after the renaming it still has the input target of 40 and the unit
    // "copies/ml", by which the two can be told apart.
    ASSERT_TRUE(loaded->GetNormalizationDefinition(QStringLiteral("Norm Match"), viral));
    viral.GetHeader().SetApplication(QStringLiteral("Virology"));
    CNormalizationDefinition bacterial;
    ASSERT_TRUE(loaded->GetNormalizationDefinition(QStringLiteral("Norm Input"), bacterial));
    bacterial.GetHeader().SetScriptName(QStringLiteral("Norm Match"));
    bacterial.GetHeader().SetApplication(QStringLiteral("Bacteriology"));

    // The record holds only a name, so the order of the list decides which of the two is meant.
    // Swapping them must swap the group, the compatibility and the unit together.
    const struct
    {
        bool viralFirst;
        const char* current;
        bool compatible;
        const char* unit;
    } orders[] = {
        {true, "Virology/Norm Match", true, "ng/\u00b5l"},
        {false, "Bacteriology/Norm Match", false, "copies/ml"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.current);
        // The list lives for one round of the loop only, and the page reads from it. That is why
        // the page is destroyed at the end of the round, before the list is.
        CListedDefinitions listed;
        listed.m_definitions = order.viralFirst ? std::list{viral, bacterial} : std::list{bacterial, viral};
        MakePage(&listed);
        const QString unit = QString::fromUtf8(order.unit);
        const QString units = QStringList({unit, unit, unit}).join(QLatin1Char('|'));
        Store(QStringLiteral("Norm Match"), kDilutionRacks.first(), 0.1, 0.2, 0.3);
        Show();
        EXPECT_EQ(CurrentPath(), QLatin1String(order.current));
        EXPECT_EQ(Shown("btnWarnCoolingParam"), !order.compatible);
        EXPECT_EQ(Units(), units);

        // A click on the second one stores the same name: the first one stays the choice.
        const QString second = order.viralFirst ? QStringLiteral("Bacteriology/Norm Match")
                                                : QStringLiteral("Virology/Norm Match");
        // The click first moves the tree to the other group. As the stored name is the same for
        // both, the checks below expect the current item, the warning and the unit to be those of
        // the first one again.
        Click(second);
        EXPECT_EQ(CurrentPath(), QLatin1String(order.current));
        EXPECT_EQ(Shown("btnWarnCoolingParam"), !order.compatible);
        EXPECT_EQ(m_manager->GetNormalizationConcentrationUnit(), unit);
        EXPECT_EQ(Units(), units);
        m_page.reset();
    }
}

TEST_P(NormalizationPage, OffersTheDilutionRacksAndStoresTheChosenOne)
{
    Show();
    auto* racks = Find<QComboBox>("cmbNormalizationRacks");
    QStringList offered;
    for (int i = 0; i < racks->count(); ++i)
        offered << racks->itemText(i);
    EXPECT_EQ(offered, kDilutionRacks);
    // The list is filled, but nothing is preselected: an empty rack in the record shows as no
    // choice and not as the first rack.
    EXPECT_EQ(racks->currentIndex(), -1);
    EXPECT_EQ(Mark("cmbNormalizationRacks"), QStringLiteral("0"));
    EXPECT_TRUE(Shown("btnWarnNormalizationRack"));

    m_host.m_calls.clear();
    ASSERT_TRUE(Choose(racks, QStringLiteral("RackTubes")));
    EXPECT_EQ(Stored().GetNormalizationRackType(), QStringLiteral("RackTubes"));
    EXPECT_TRUE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
    EXPECT_EQ(racks->currentText(), QStringLiteral("RackTubes"));
    EXPECT_EQ(Mark("cmbNormalizationRacks"), QStringLiteral("1"));
    EXPECT_FALSE(Shown("btnWarnNormalizationRack"));

    // A stored rack the list does not offer: no rack is current, and the error button says why.
    Store(QStringLiteral("Norm Match"), QStringLiteral("Missing Rack"), 0.1, 0.2, 0.3);
    Show();
    EXPECT_EQ(racks->currentIndex(), -1);
    EXPECT_EQ(Mark("cmbNormalizationRacks"), QStringLiteral("0"));
    EXPECT_FALSE(m_page->IsValid());
    // Showing the page does not alter the record. The unknown rack stays stored until the user
    // picks another.
    EXPECT_EQ(Stored().GetNormalizationRackType(), QStringLiteral("Missing Rack"));
    Find<QAbstractButton>("btnWarnNormalizationRack")->click();
    EXPECT_EQ(m_boxes.TitlesAndTexts(),
              QStringList{QStringLiteral("Normalization rack|Select a rack type from available list.")});

    // Without a catalog there is nothing to choose (the next test reads the catalog again).
    CLabwareManager::GetInstance().Clear();
    // "Rack96" was on offer before the catalog was emptied, so the error comes from the missing
    // list and not from an unknown name.
    Store(QStringLiteral("Norm Match"), QStringLiteral("Rack96"), 0.1, 0.2, 0.3);
    Show();
    EXPECT_EQ(racks->count(), 0);
    EXPECT_EQ(Mark("cmbNormalizationRacks"), QStringLiteral("0"));
    EXPECT_TRUE(Shown("btnWarnNormalizationRack"));
    EXPECT_FALSE(m_page->IsValid());
}

TEST_P(NormalizationPage, EachErrorButtonExplainsItsInput)
{
    // These values bring out all five errors together. There is no definition and no rack, the
    // minimum of 0.6 lies above the target of 0.5, the maximum of 0.0 lies below it, and the
    // target is therefore outside the range.
    Store(QString(), QString(), 0.6, 0.5, 0.0);
    Show();
    // Title and text of each button's box, in the order of kErrorButtons.
    const char* const boxes[] = {
        "Normalization definition|Select a compatible normalization definition.",
        "Normalization rack|Select a rack type from available list.",
        "Min concentration|Min concentration should be less or equal to target concentration.",
        "Target concentration|Target concentration should be equal to min and/or max concentration or between min "
        "and max concentration.",
        "Max concentration|Max concentration should be equal or more than target concentration.",
    };
    for (std::size_t i = 0; i < std::size(kErrorButtons); ++i) {
        SCOPED_TRACE(kErrorButtons[i]);
        ASSERT_TRUE(Shown(kErrorButtons[i]));
        // Emptied before each click, so that exactly one box per button can be checked.
        m_boxes.Clear();
        Find<QAbstractButton>(kErrorButtons[i])->click();
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.TitlesAndTexts().first(), QString::fromUtf8(boxes[i]));
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Warning);
        EXPECT_EQ(m_boxes.Boxes().front().buttons.size(), 1);
    }
}

TEST_P(NormalizationPage, ConcentrationsOfASetNeverShownCountAsValidUntilThePageIsShown)
{
    // The definition and the rack are in order and only the target of 0 is wrong, so the validity
    // of the page shows whether the concentrations have been checked.
    Store(QStringLiteral("Norm Match"), QStringLiteral("Rack96"), 0.0, 0.0, 1.0);
    // The frame's background refresh.
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_TRUE(Edit("txtTargetConc")->text().isEmpty());
    // An empty mark means that the host was not called for this field at all, which is different
    // from being marked valid.
    EXPECT_EQ(Mark("txtTargetConc"), QString());

    Show();
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_EQ(Edit("txtTargetConc")->text(), QStringLiteral("0"));
    EXPECT_EQ(Mark("txtTargetConc"), QStringLiteral("0"));
    EXPECT_TRUE(Shown("btnWarnTargetConc"));
    // The faulty target does not spoil its neighbours: a minimum of 0 is not above the target, and
    // a maximum of 1 is not below it.
    EXPECT_EQ(Mark("txtMinConc"), QStringLiteral("1"));
    EXPECT_EQ(Mark("txtMaxConc"), QStringLiteral("1"));
}

// The concentration cases, from a set with a complete step.
class NormalizationPageConcentrations : public NormalizationPage
{
protected:
    void SetUp() override
    {
        NormalizationPage::SetUp();
        if (HasFatalFailure())
            return;
        // The starting point is valid in all parts, so an error that a test sees comes from what
        // it typed. The three values also serve as the expected record in the test that types
        // without finishing a field.
        Store(QStringLiteral("Norm Match"), QStringLiteral("Rack96"), 0.1, 0.3, 1.0);
        Show();
        ASSERT_TRUE(m_page->IsValid());
    }
};

TEST_P(NormalizationPageConcentrations, AreCheckedAgainstEachOtherWhileTyped)
{
    // A minimum of 0 is allowed, a target of 0 is not. A minimum above the target marks both, as
    // with 0.6 and 0.5, and a maximum below the target does the same. An unreadable minimum marks
    // only itself, but an empty maximum also spoils the target, just as a typed 0 does. Fifteen
    // decimals are accepted and sixteen are not, even for 1.0000000000000001, which as a double is
    // simply 1.
    const struct
    {
        const char* minimum;
        const char* target;
        const char* maximum;
        const char* valid; // minimum, target, maximum: '+' valid, '-' invalid
    } cases[] = {
        {"0", "0.5", "1", "+++"},
        {"0", "0", "1", "+-+"},
        {"0", "0.5", "0", "+--"},
        {"0.5", "0.5", "0.5", "+++"},
        {"0.6", "0.5", "1", "--+"},
        {"0.4", "0.5", "", "+--"},
        {"0.000000000000001", "0.000000000000001", "0.000000000000001", "+++"},
        {"0.0000000000000001", "0.5", "1", "-++"},
        {"0", "0.5", "1.0000000000000001", "++-"},
        // The field's own form after Return, and "," is no decimal point.
        {"5E-02", "2.5E-01", "1.5", "+++"},
        {"0,25", "0.5", "1", "-++"},
        {"0", "0,5", "1", "+-+"},
        {"abc", "0.5", "1", "-++"},
    };
    const char* fields[] = {"txtMinConc", "txtTargetConc", "txtMaxConc"};
    const char* buttons[] = {"btnWarnMinConc", "btnWarnTargetConc", "btnWarnMaxConc"};
    for (const auto& row : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(row.minimum, row.target, row.maximum).toStdString());
        m_host.m_calls.clear();
        // The fields are filled one after the other, so a new minimum is at first compared with
        // the target of the previous row. Only the state after the third field is checked, and the
        // marks are right only if each key makes the page check all three fields again.
        Type(fields[0], QLatin1String(row.minimum));
        Type(fields[1], QLatin1String(row.target));
        Type(fields[2], QLatin1String(row.maximum));
        for (int i = 0; i < 3; ++i) {
            const bool valid = row.valid[i] == '+';
            EXPECT_EQ(Mark(fields[i]), valid ? QStringLiteral("1") : QStringLiteral("0")) << fields[i];
            EXPECT_EQ(Shown(buttons[i]), !valid) << buttons[i];
        }
        EXPECT_EQ(m_page->IsValid(), QLatin1String(row.valid) == QLatin1String("+++"));
        // Every key asks the frame for a refresh, which keeps the typed texts; nothing is stored.
        EXPECT_TRUE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
        EXPECT_EQ(Edit(fields[2])->text(), QLatin1String(row.maximum));
        // The record keeps the values from SetUp because no field was finished. The keys are sent
        // directly to each field of a page that is not on screen, so going to the next field
        // causes no change of focus that could finish the last one.
        EXPECT_DOUBLE_EQ(Stored().GetMinimumConcentration(), 0.1);
        EXPECT_DOUBLE_EQ(Stored().GetTargetConcentration(), 0.3);
        EXPECT_DOUBLE_EQ(Stored().GetMaximumConcentration(), 1.0);
    }
}

TEST_P(NormalizationPageConcentrations, AFinishedFieldIsStoredAndShownInItsShortForm)
{
    // The text after Return is the field's own form of the stored number: 0.25 turns into
    // "2.5E-01", while 0.2 stays as typed. Text that is no number, including "0,75" with its
    // comma, is stored as 0 and shown as "0", in both languages.
    const struct
    {
        const char* field;
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {
        {"txtTargetConc", "0.25", 0.25, "2.5E-01"},
        {"txtMinConc", "0.05", 0.05, "5E-02"},
        {"txtMinConc", "0.2", 0.2, "0.2"},
        {"txtMaxConc", "1.5", 1.5, "1.5"},
        {"txtMaxConc", "abc", 0.0, "0"},
        {"txtMaxConc", "0,75", 0.0, "0"},
        {"txtMaxConc", "12345.5", 12345.5, "12345.5"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        // Each row starts from the same record, so the two fields it does not touch have known
        // values to keep. The same numbers stand in before[] below and have to change with these.
        Store(QStringLiteral("Norm Match"), QStringLiteral("Rack96"), 0.01, 0.3, 1.0);
        Show();
        m_host.m_calls.clear();
        Type(row.field, QLatin1String(row.typed));
        Return(row.field);
        const CNormalizationParameters stored = Stored();
        const double values[] = {stored.GetMinimumConcentration(), stored.GetTargetConcentration(),
                                 stored.GetMaximumConcentration()};
        const char* fields[] = {"txtMinConc", "txtTargetConc", "txtMaxConc"};
        const double before[] = {0.01, 0.3, 1.0};
        for (int i = 0; i < 3; ++i) {
            const bool finished = QLatin1String(fields[i]) == QLatin1String(row.field);
            EXPECT_DOUBLE_EQ(values[i], finished ? row.stored : before[i]) << fields[i];
        }
        EXPECT_EQ(Edit(row.field)->text(), QLatin1String(row.shown));
        // The other fields are written again from the record.
        EXPECT_EQ(Edit("txtMinConc")->text(),
                  QLatin1String(row.field == QByteArray("txtMinConc") ? row.shown : "1E-02"));
        EXPECT_EQ(Edit("txtTargetConc")->text(),
                  QLatin1String(row.field == QByteArray("txtTargetConc") ? row.shown : "0.3"));
    }
    // The short form reads back as the same value and passes the checks.
    Store(QStringLiteral("Norm Match"), QStringLiteral("Rack96"), 0.05, 0.25, 1.0);
    Show();
    EXPECT_EQ(Edit("txtMinConc")->text(), QStringLiteral("5E-02"));
    EXPECT_EQ(Edit("txtTargetConc")->text(), QStringLiteral("2.5E-01"));
    EXPECT_TRUE(m_page->IsValid());
    // Typing the short form by hand closes the circle: it is read as exactly 0.25, with no
    // rounding on the way, and is shown unchanged.
    Type("txtTargetConc", QStringLiteral("2.5E-01"));
    Return("txtTargetConc");
    EXPECT_EQ(Stored().GetTargetConcentration(), 0.25);
    EXPECT_EQ(Edit("txtTargetConc")->text(), QStringLiteral("2.5E-01"));
}

TEST_P(NormalizationPageConcentrations, AreWrittenOnlyWhenTheRecordDiffersByMoreThan1e15)
{
    // The offsets lie on both sides of the limit and in both directions, so a comparison that
    // forgot the absolute value would fail. At 5e-16 the record keeps its slightly different
    // number; at 3e-15 it is replaced by 0.5.
    const struct
    {
        double offset;
        bool written;
    } cases[] = {{5e-16, false}, {-8e-16, false}, {3e-15, true}, {-1e-14, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.offset);
        const double kept = 0.5 + row.offset;
        Store(QStringLiteral("Norm Match"), QStringLiteral("Rack96"), kept, 0.75, 1.0);
        Show();
        Type("txtMinConc", QStringLiteral("0.5"));
        Return("txtMinConc");
        // The comparison has to be exact. EXPECT_DOUBLE_EQ tolerates a few units in the last
        // place, which is about the size of the smallest offset here, and could take the kept
        // value for 0.5.
        EXPECT_EQ(Stored().GetMinimumConcentration(), row.written ? 0.5 : kept);
    }
}

// An English and a German desktop ("," as decimal point, "." between thousands).
std::string DesktopName(const ::testing::TestParamInfo<const char*>& info)
{
    // The locale name becomes the end of the test's name. It may be used as it is, because
    // GoogleTest allows letters, digits and underscores there and the two names differ.
    return info.param;
}
INSTANTIATE_TEST_SUITE_P(Desktops, NormalizationPage, ::testing::Values("en_US", "de_DE"), DesktopName);
// The derived fixture is a test suite of its own for GoogleTest, so the instantiation of its base
// class does not cover it. Without this line its tests would have no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Desktops, NormalizationPageConcentrations, ::testing::Values("en_US", "de_DE"), DesktopName);

// The page as users see it: in the console's main window, in its style and font (a real X
// server with the xvfb variant).
class NormalizationPageScreenshots : public NormalizationPageRig
{
protected:
    void Shoot(const char* file)
    {
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(folder));
        // The console window lasts only for this function, while the page belongs to the fixture
        // and is still read by the test afterwards.
        CConsoleHost console;
        console.Show(m_page.get());
        // The page is filled after it has been put into the window, and the pending events are
        // processed next, so the checks and the picture see the final layout.
        Show();
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        // Here the page really is on screen, so isVisible() is the right question. It also fails
        // if a parent of the widget is hidden, which Shown() would not notice.
        for (const char* name : {"pNormalizationDefinitionView", "cmbNormalizationRacks", "txtMinConc", "txtTargetConc",
                                 "txtMaxConc", "lblrelation1", "lblrelation2"})
            EXPECT_TRUE(Find<QWidget>(name)->isVisible()) << name;
        EXPECT_GE(Tree()->height(), 100);
        // The picture is not compared with a reference. The test only makes sure that there is one
        // and that it could be saved.
        const QImage image = console.Grab();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(file))) << file;
    }
};

TEST_F(NormalizationPageScreenshots, ACompleteStep)
{
    // A definition that matches, a rack on offer and three rising concentrations, so no error
    // button may appear in the picture. The target of 0.25 brings the exponent form into it.
    Store(QStringLiteral("Norm Match"), QStringLiteral("RackTubes"), 0.1, 0.25, 0.5);
    Shoot("aps_normalization.png");
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_EQ(Edit("txtTargetConc")->text(), QStringLiteral("2.5E-01"));
    for (const char* button : kErrorButtons)
        EXPECT_FALSE(Shown(button)) << button;
}

TEST_F(NormalizationPageScreenshots, EveryInputInError)
{
    // Unlike in the test of the error buttons, the definition and the rack are not empty but
    // wrong: the definition exists and differs in its switch-off permission, and the rack is not
    // in the list. The concentrations fall from 0.6 to 0.0, which marks all three.
    Store(QStringLiteral("Norm Reagent"), QStringLiteral("Missing Rack"), 0.6, 0.5, 0.0);
    Shoot("aps_normalization_errors.png");
    EXPECT_FALSE(m_page->IsValid());
    for (const char* button : kErrorButtons)
        EXPECT_TRUE(Shown(button)) << button;
}
} // namespace
