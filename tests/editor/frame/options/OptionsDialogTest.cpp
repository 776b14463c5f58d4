// The editor's options page in the console's options dialog: dye names with "&", "<" and an
// apostrophe go through the dialog's OK (the page's OnApply), the plug-in's settings and the
// controller's PopulateDyeList into the APS editing manager's dye list; and both tabs as the
// console shows them, with full tables.
#include "OptionsPageDriver.h"

#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "console/app/options/COptionsDlg.h"
#include "console/app/style/ZELStyle.h"
#include "console/contract/PluginIds.h"
#include "editor/frame/CController.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/frame/options/COptionsPage.h"
#include "editor/frame/options/EditorOptions.h"
#include "editor/frame/plugin/CACSPlugin.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/model/dyes/CABIInfo.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CACSPlugin;
using AcsEditor::CAssayParameterSetManagerEDT;
using AcsEditor::COptionsPage;
using OptionsPageTesting::COptionsPageDriver;

// Runs the plug-in, the console's dialog and the controller together, with the settings kept in a
// temporary folder. A test typically builds a CACSPlugin, opens the dialog over it, works the page
// through COptionsPageDriver and clicks OK or Cancel, then looks at what the plug-in holds. From
// there the values are followed into QSettings, into a second plug-in and through PopulateDyeList
// into the shared CAssayParameterSetManagerEDT instance, which outlives a test and so is given a
// known list first. The screenshot test fills both tables, measures the layout and saves a picture
// of each tab. The constant below is the settings group under which the plug-in's options are
// found.
const QString kEditorGroup = QUuid(PluginIds::kAcsEditor).toString();

// The console's settings in a folder of the test's own.
class OptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Format, path and the two names together decide which file a default-constructed
        // QSettings opens. They have to be set before a test builds a plug-in, because the plug-in
        // takes its stored options from there.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("EditorOptionsDialogTest"));
        m_console.SetOption(QStringLiteral("InstallDir"), m_dir.path());
    }

    // The dialog over the plug-in, with the editor's tab current.
    static std::pair<std::unique_ptr<COptionsDlg>, COptionsPage*> OpenDialog(CFakeOptionMap& console,
                                                                             CACSPlugin& plugin)
    {
        auto dialog = std::make_unique<COptionsDlg>(&console, QList<IPlugin*>{&plugin}, nullptr);
        // The pointer is null when the dialog holds no such page, so each caller asserts on it
        // before use.
        auto* pPage = dialog->findChild<COptionsPage*>();
        // The page of the only plug-in passed in sits on the last tab, hence count() - 1.
        if (auto* pTabs = dialog->findChild<QTabWidget*>(QStringLiteral("TabWidget")))
            pTabs->setCurrentIndex(pTabs->count() - 1);
        dialog->show();
        // Pending show and layout events are handled here, so that callers can click and measure
        // at once.
        QCoreApplication::processEvents();
        // The page is a child of the dialog, so the second pointer is valid only as long as the
        // first is kept.
        return {std::move(dialog), pPage};
    }

    // Each test gets a new folder, so no settings carry over from one test to the next.
    QTemporaryDir m_dir;
    CFakeOptionMap m_console;
    CMessageBoxRecorder m_boxes;
};

// The plug-in's stored options come from one table: each name once, with its default, and each
// written once into the plug-in's settings group.
TEST_F(OptionsDialogTest, TheStoredOptionsHoldEachNameOnceWithItsDefault)
{
    const QString guidedTour = QLatin1String(EditorOptions::kGuidedTour);
    const QString dyesList = QLatin1String(EditorOptions::kDyesList);
    const std::vector<SStoredOption> table = CACSPlugin::StoredOptions();
    QStringList names;
    for (const SStoredOption& option : table)
        names.append(QLatin1String(option.name));
    // An assertion that stops the test, since the lines below index table[0] and table[1].
    ASSERT_EQ(names, (QStringList{guidedTour, dyesList}));
    EXPECT_EQ(table[0].defaultValue, QVariant(true));
    EXPECT_EQ(table[0].type, SStoredOption::TypeOfDefault);
    // The default is a string list while OnApply stores a document as one string, so the two
    // values this option can hold differ in type.
    EXPECT_EQ(table[1].defaultValue, QVariant(QStringList{QStringLiteral("Other")}));
    EXPECT_EQ(table[1].type, SStoredOption::TypeAsStored);

    CACSPlugin plugin;
    EXPECT_EQ(plugin.GetOption(guidedTour), QVariant(true));
    plugin.WriteSettings();
    QSettings settings;
    settings.beginGroup(kEditorGroup);
    // The keys are expected in alphabetical order, which puts the dye list first, the reverse of
    // the table.
    EXPECT_EQ(settings.childKeys(), (QStringList{dyesList, guidedTour}));
    EXPECT_EQ(settings.value(guidedTour).toBool(), true);
}

TEST_F(OptionsDialogTest, DyeNamesGoThroughTheDialogTheSettingsAndTheControllerUnchanged)
{
    CACSPlugin plugin;
    EXPECT_EQ(plugin.GetOption(QStringLiteral("DyesList")), QVariant(QStringList{QStringLiteral("Other")}));
    {
        // The inner block destroys the dialog and its page before the settings are written and a
        // second plug-in is built.
        auto [dialog, pPage] = OpenDialog(m_console, plugin);
        ASSERT_NE(pPage, nullptr);
        const COptionsPageDriver page(pPage);
        for (const char* name : {"R&D", "<Cy5>", "Joe's"})
            page.AddDye(QLatin1String(name));
        // Each of the six parts holds a character that XML must escape, so a part escaped wrongly
        // or twice shows up in the details below.
        page.AddABIDye(QStringLiteral("A&B|<R>|Q's|D&E|C<D|S'T"));
        page.Child<QRadioButton>(QStringLiteral("m_rbQuickTour"))->setChecked(true);
        // Up to this click the edits live in the page only; OK is what carries them into the
        // plug-in.
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }
    const QString text = plugin.GetOption(QStringLiteral("DyesList")).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("<DyeName Type=\"String\">R&amp;D</DyeName>"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<DyeName Type=\"String\">&lt;Cy5&gt;</DyeName>"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<DyeName Type=\"String\">Joe&apos;s</DyeName>"))) << qPrintable(text);

    // The console writes the plug-in's settings; a new start reads them.
    plugin.WriteSettings();
    EXPECT_EQ(QSettings().value(kEditorGroup + QStringLiteral("/DyesList")).toString(), text);
    // Built after WriteSettings, this plug-in can know the dyes and the mode only from the
    // settings file.
    CACSPlugin restarted;
    EXPECT_EQ(restarted.GetOption(QStringLiteral("DyesList")).toString(), text);
    EXPECT_EQ(restarted.GetOption(QStringLiteral("GuidedTour")), QVariant(false));

    CFakePluginManager manager;
    // The manager is one shared instance, so it is emptied first; whatever it holds afterwards
    // came from this controller.
    CAssayParameterSetManagerEDT::Instance()->SetDyeList(CDyeList());
    AcsEditor::CController controller(&m_console, &restarted, &manager, AcsEditor::ProcessControllerContext());
    controller.PopulateDyeList();
    const CDyeList& dyes = CAssayParameterSetManagerEDT::Instance()->GetDyeList();
    QStringList names;
    QStringList details;
    for (const CDye& dye : dyes.GetDyes()) {
        names << dye.GetName();
        // A plain dye has no CABIInfo, so the cast gives null and adds nothing. Of the four dyes
        // only the last one adds its six values.
        if (const auto* pInfo = dynamic_cast<const CABIInfo*>(dye.GetDyeInfo()))
            details << pInfo->GetDetector() << pInfo->GetReporter() << pInfo->GetQuencher() << pInfo->GetDescription()
                    << pInfo->GetComments() << pInfo->GetSequence();
    }
    // The predefined dyes come first in the order they were added, then the ABI dye, whose name is
    // its detector "A&B".
    EXPECT_EQ(names, (QStringList{"R&D", "<Cy5>", "Joe's", "A&B"}));
    EXPECT_EQ(details, (QStringList{"A&B", "<R>", "Q's", "D&E", "C<D", "S'T"}));
}

// The default option (a list holding "Other") is no document: neither the page nor the controller
// parses it, so nothing traces a parse problem; a document is read.
TEST_F(OptionsDialogTest, TheDefaultDyeListIsNotParsedAndGivesNoDyes)
{
    // The capture starts before the plug-in and the controller exist, so parse messages from their
    // construction count as well.
    CTraceCapture traces;
    ASSERT_TRUE(traces.IsReady());
    CACSPlugin plugin;
    ASSERT_EQ(plugin.GetOption(QStringLiteral("DyesList")), QVariant(QStringList{QStringLiteral("Other")}));
    CFakePluginManager manager;
    CDyeList old;
    // With a dye already in the manager, the empty list below shows that PopulateDyeList replaced
    // the contents and did not just leave them alone.
    old.SetDyes({CDye(QStringLiteral("Old"))});
    CAssayParameterSetManagerEDT::Instance()->SetDyeList(old);
    AcsEditor::CController controller(&m_console, &plugin, &manager, AcsEditor::ProcessControllerContext());
    controller.PopulateDyeList();
    EXPECT_TRUE(CAssayParameterSetManagerEDT::Instance()->GetDyeList().IsEmpty());
    {
        auto [dialog, pPage] = OpenDialog(m_console, plugin);
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(COptionsPageDriver(pPage).PredefinedTable()->rowCount(), 0);
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }
    EXPECT_FALSE(traces.Mentions(QStringLiteral("XML parse problem")));
    // What OK wrote is a document, read again without a problem.
    controller.PopulateDyeList();
    // OK turns the default list into a document even though no dye was entered, so this second
    // PopulateDyeList does go through the parser.
    EXPECT_TRUE(plugin.GetOption(QStringLiteral("DyesList")).toString().startsWith(QStringLiteral("<?xml")));
    EXPECT_FALSE(traces.Mentions(QStringLiteral("XML parse problem")));
}

TEST_F(OptionsDialogTest, CancelLeavesTheOptionsAsTheyWere)
{
    CACSPlugin plugin;
    // Both options are set before the dialog opens, so the page starts from the values that are
    // compared at the end.
    plugin.SetOption(QStringLiteral("GuidedTour"), true);
    plugin.SetOption(QStringLiteral("DyesList"), QStringList{QStringLiteral("Other")});
    {
        auto [dialog, pPage] = OpenDialog(m_console, plugin);
        ASSERT_NE(pPage, nullptr);
        const COptionsPageDriver page(pPage);
        // A dye and the mode are both changed, so Cancel has an edit of each option to drop.
        page.AddDye(QStringLiteral("Cy5"));
        page.Child<QRadioButton>(QStringLiteral("m_rbQuickTour"))->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    }
    EXPECT_EQ(plugin.GetOption(QStringLiteral("GuidedTour")), QVariant(true));
    EXPECT_EQ(plugin.GetOption(QStringLiteral("DyesList")), QVariant(QStringList{QStringLiteral("Other")}));
}

// Ten dyes of each kind, as a lab might keep them.
QString FullDyeLists()
{
    CDyeList dyes;
    // These dyes get a name and no ABI info, which places them in the table of predefined dyes.
    for (const char* name :
         {"FAM", "HEX", "JOE", "VIC", "ROX", "Cy5", "Cy5.5", "Texas Red", "Quasar 670", "LC Red 640"})
        dyes.AddDye(CDye(QLatin1String(name)));
    // The columns are detector, reporter, quencher, description, comments and sequence. Detectors
    // and reporters are all different, as the page refuses a second dye with a known reporter and
    // CutABIValues finds its rows by detector.
    const char* const abi[][6] = {
        {"HIV-1", "FAM-1", "NFQ-MGB", "Viral load", "Lot 4711", "ACGTTGCA"},
        {"HBV", "VIC-2", "NFQ-MGB", "Hepatitis B", "", "TTGACCGA"},
        {"HCV", "NED-3", "TAMRA", "Hepatitis C", "new probe", ""},
        {"CMV", "ABY-4", "QSY", "Cytomegalovirus", "", "GGCATTAC"},
        {"EBV", "JUN-5", "QSY", "Epstein-Barr", "Lot 815", ""},
        {"IC", "TED-6", "NFQ-MGB", "Internal control", "", "CCGTAAGT"},
        {"SARS-2", "FAM-7", "BHQ-1", "Coronavirus", "E gene", "ACAGGTAC"},
        {"FluA", "HEX-8", "BHQ-1", "Influenza A", "", ""},
        {"FluB", "ROX-9", "BHQ-2", "Influenza B", "", "TGCATGCA"},
        {"RSV", "Cy5-10", "BHQ-3", "Respiratory", "check", "AATTCCGG"},
    };
    for (const auto& row : abi) {
        CABIInfo info;
        info.SetDetector(QLatin1String(row[0]));
        info.SetReporter(QLatin1String(row[1]));
        info.SetQuencher(QLatin1String(row[2]));
        info.SetDescription(QLatin1String(row[3]));
        info.SetComments(QLatin1String(row[4]));
        info.SetSequence(QLatin1String(row[5]));
        CDye dye;
        dye.SetDyeInfo(&info);
        dyes.AddDye(dye);
    }
    CPersistenceLibraries libraries;
    // An empty string stands for libraries that are not ready; the caller asserts on it before
    // opening the dialog.
    return libraries.IsReady() ? libraries.Write(&dyes, "DyesList") : QString();
}

// The shown widgets of the page that their parents cut off, and the labels and buttons too narrow
// for their texts; the insides of scroll areas are left out.
QStringList Clipped(const QWidget* pPage)
{
    QStringList clipped;
    for (const QWidget* pWidget : pPage->findChildren<QWidget*>()) {
        // isVisibleTo leaves out the widgets of the tab that is not current, so the check has to
        // be repeated after each ShowTab. A window is skipped because its geometry is not relative
        // to its parent.
        if (!pWidget->isVisibleTo(pPage) || pWidget->isWindow())
            continue;
        // The walk starts at the parent and not at the widget itself, so a scroll area such as a
        // table is still checked while its contents are passed over.
        bool scrolled = false;
        for (const QWidget* pAncestor = pWidget->parentWidget(); pAncestor && pAncestor != pPage;
             pAncestor = pAncestor->parentWidget())
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(pAncestor) != nullptr;
        if (scrolled)
            continue;
        // geometry() is given in the parent's coordinates, which is why it is compared with the
        // rectangle of the direct parent and not with the page's.
        const bool outside = !pWidget->parentWidget()->rect().contains(pWidget->geometry());
        // A push button's hint asks for a minimum width of the style's; its text is what counts.
        const auto* pButton = qobject_cast<const QPushButton*>(pWidget);
        // Eight pixels are added to a push button's text: on a button 72 wide a text of 64 just
        // fits and one of 65 counts as cut. Labels and other buttons, such as the radio buttons,
        // are held to the width of their size hint.
        const bool narrow = pButton ? pButton->fontMetrics().horizontalAdvance(pButton->text()) + 8 > pButton->width()
                                    : (qobject_cast<const QLabel*>(pWidget)
                                       || qobject_cast<const QAbstractButton*>(pWidget))
                                          && pWidget->sizeHint().width() > pWidget->width();
        if (outside || narrow)
            clipped << pWidget->objectName();
    }
    return clipped;
}

// The ABI fields that cannot show the whole value of a row of the list (a click on a row puts
// its six values into them), as "<field>: <value>".
QStringList CutABIValues(const COptionsPageDriver& page)
{
    QStringList cut;
    QTableWidget* pTable = page.ABITable();
    for (int row = 0; row < pTable->rowCount(); ++row) {
        // ClickRow takes the first row with this detector, so the detectors must differ for each
        // row to be reached. If a click fails, the message returned makes the list non-empty, and
        // the caller's check fails instead of passing over unread fields.
        if (!page.ClickRow(true, pTable->item(row, 0)->text()))
            return {QStringLiteral("row %1 not clicked").arg(row)};
        for (const char* name :
             {"txtDetector", "txtReporter", "txtQuencher", "txtDescription", "txtComments", "txtSequence"}) {
            const auto* pField = page.Child<QLineEdit>(QLatin1String(name));
            // The text, its frame and the edit's inner margins.
            if (pField->fontMetrics().horizontalAdvance(pField->text()) + 8 > pField->width())
                cut << QLatin1String(name) + QStringLiteral(": ") + pField->text();
        }
    }
    return cut;
}

// Gives the layout test a suite name of its own while it keeps the settings folder and OpenDialog
// of the base.
class OptionsScreenshots : public OptionsDialogTest
{};

TEST_F(OptionsScreenshots, BothTabsWithFullTables)
{
    // As the console shows it: its style and its font.
    const QFont previousFont = QApplication::font();
    // The style has to be in place before the dialog is built, since row heights and text widths
    // are measured under it.
    ZELStyle::Install();
    const QString dyes = FullDyeLists();
    ASSERT_FALSE(dyes.isEmpty());
    CACSPlugin plugin;
    plugin.SetOption(QStringLiteral("GuidedTour"), true);
    plugin.SetOption(QStringLiteral("DyesList"), dyes);
    {
        // The block ends the dialog's life before the application's style is replaced further
        // down.
        auto [dialog, pPage] = OpenDialog(m_console, plugin);
        ASSERT_NE(pPage, nullptr);
        const COptionsPageDriver page(pPage);
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        // mkpath creates missing parent folders too and also succeeds when the folder is already
        // there.
        ASSERT_TRUE(QDir().mkpath(folder));
        const struct
        {
            const char* tab;
            const char* file;
            QTableWidget* pTable;
        } shots[] = {
            {"tabDyes", "options_dyes.png", page.PredefinedTable()},
            {"tabABIDyes", "options_abi_dyes.png", page.ABITable()},
        };
        for (const auto& shot : shots) {
            page.ShowTab(shot.tab);
            // The newly shown tab is laid out here; sizes read before this could be those of the
            // earlier state.
            QCoreApplication::processEvents();
            EXPECT_EQ(shot.pTable->rowCount(), 10) << shot.file;
            // At least three whole rows of 18 pixels must fit, so the visible area has to be
            // higher than 54.
            EXPECT_GT(shot.pTable->viewport()->height(), 3 * 18) << shot.file;
            for (int row = 0; row < shot.pTable->rowCount(); ++row)
                EXPECT_EQ(shot.pTable->rowHeight(row), 18) << shot.file << " row " << row;
            EXPECT_TRUE(Clipped(pPage).isEmpty()) << shot.file << ": " << qPrintable(Clipped(pPage).join(", "));
            // Clipped looks only at what lies inside the page, so the page itself is checked
            // against its parent here.
            EXPECT_TRUE(pPage->parentWidget()->rect().contains(pPage->geometry())) << shot.file;
            // This clicks through all ten rows, so the picture taken below shows the fields as the
            // last click left them.
            if (shot.pTable == page.ABITable()) {
                EXPECT_TRUE(CutABIValues(page).isEmpty()) << qPrintable(CutABIValues(page).join(", "));
            }
            // The "Mode" title stands clear of the dialog's tab bar above the page.
            const QWidget* pMode = pPage->findChild<QWidget*>(QStringLiteral("groupBox"));
            ASSERT_NE(pMode, nullptr);
            // Stays -1 when no bar matches, and the assertion after the loop then stops the test
            // before the distance is computed.
            int barBottom = -1;
            // The dialog has more than one tab bar, as the page brings its own for the two dye
            // tabs. The right one is known by the text of its current tab, and its lower edge is
            // mapped to the dialog's coordinates.
            for (const QTabBar* pBar : dialog->findChildren<QTabBar*>()) {
                if (pBar->isVisible() && pBar->tabText(pBar->currentIndex()) == QStringLiteral("Process Definition"))
                    barBottom = pBar->mapTo(dialog.get(), QPoint(0, pBar->height())).y();
            }
            ASSERT_GE(barBottom, 0);
            // Both heights are in the dialog's coordinates: with a bar ending at 40, the group box
            // may start at 46 or lower.
            EXPECT_GE(pMode->mapTo(dialog.get(), QPoint(0, 0)).y() - barBottom, 6) << shot.file;
            const QPixmap grabbed = dialog->grab();
            EXPECT_EQ(grabbed.size(), QSize(650, 479));
            EXPECT_TRUE(grabbed.save(folder + QLatin1Char('/') + QLatin1String(shot.file))) << shot.file;
        }
    }
    // Style and font belong to the whole application, so they are set again for tests that run
    // later in the same process.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(previousFont);
}
} // namespace
