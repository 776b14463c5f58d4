// The guided tour of a new assay control set through the real frame: the main widget with the
// editor's own pages, the controller over the set manager's step queries, and protocols in a
// folder the test writes. Next and Back go over steps 0 to 4; the step markers and the progress
// bar follow.
#include "MainWidgetRig.h"

#include "tests/support/AcsTestFiles.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/FolderState.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/frame/CAcsStepQueries.h"
#include "editor/managers/log/CEditorLog.h"

#include "ZELGUIControls/CRadioButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using namespace MainWidgetRig;

class AcsGuidedWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* folder : {"acs", "scripts", "log"})
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QLatin1String(folder)));
        CEditorLog::Instance().SetLogDirectory(m_root.filePath(QStringLiteral("log")));
        // Two volumes and an internal control; one volume and an internal control; no internal
        // control.
        WriteProtocol(QStringLiteral("Viral_Protocol"), {"60", "100"}, true);
        WriteProtocol(QStringLiteral("Single_Volume"), {"50"}, true);
        WriteProtocol(QStringLiteral("Plain_Protocol"), {"60", "100"}, false);
        m_pManager = CAssayControlSetManager::GetInstance();
        ASSERT_TRUE(m_pManager->SetScriptDirectory(m_root.filePath(QStringLiteral("scripts"))));
        ASSERT_TRUE(m_pManager->SetAssayControlSetDirectory(m_root.filePath(QStringLiteral("acs"))));

        m_plugin.SetOption(QStringLiteral("GuidedTour"), true);
        m_controller = std::make_unique<CTestController>(&m_plugin, std::make_unique<CFakeApsQueries>(m_log),
                                                         std::make_unique<CAcsStepQueries>(m_pManager));
        m_widget = std::make_unique<CMainWidget>(m_controller.get());
        m_controller->SetFrame(m_widget.get());
        m_widget->resize(1225, 539);
        m_widget->show();

        // A new set in the guided tour, as the process selection starts it.
        m_pManager->NewAssayControlSet();
        m_widget->SetProcessWizardOption(IControllerFrame::ProcessWizardACS);
        m_widget->ShowCancelButton();
        m_controller->ShowApplicationPackage();
        m_widget->InitStepMarker();
    }

    void TearDown() override
    {
        m_widget.reset();
        m_controller.reset();
    }

    void WriteProtocol(const QString& name, const QStringList& volumes, bool addIC)
    {
        ASSERT_TRUE(WriteAll(m_root.filePath(QStringLiteral("scripts/") + name + QStringLiteral(".xml")),
                             AcsTestFiles::ProtocolXml(volumes, addIC)));
    }

    QWidget& Page(EDialogId step) { return *m_widget->GetStepPage(step); }
    int Step() const { return int(m_controller->GetCurrentStep()); }
    bool NextEnabled() const { return m_widget->GetForm()->NextButton->isEnabled(); }
    void Next() { m_widget->GetForm()->NextButton->click(); }
    void Back() { m_widget->GetForm()->BackButton->click(); }

    // A person's click on the row of a page's table whose first cell starts with the text.
    void ClickRow(EDialogId step, const char* tableName, const QString& text)
    {
        auto* table = Page(step).findChild<QTableView*>(QLatin1String(tableName));
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex cell = table->model()->index(row, 0);
            if (cell.data().toString().startsWith(text)) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << qPrintable(text);
    }

    // The step, its marker checked, the progress bar and whether Next may be pressed.
    void ExpectAt(int step, const char* progress, bool next)
    {
        EXPECT_EQ(Step(), step);
        EXPECT_EQ(m_widget->GetForm()->stackedWidgetProcessWizard->currentWidget(), &Page(EDialogId(step)));
        EXPECT_TRUE(m_widget->GetStepMarker(EDialogId(step))->isChecked());
        EXPECT_EQ(Progress(*m_widget), QLatin1String(progress));
        EXPECT_EQ(NextEnabled(), next);
    }

    QTemporaryDir m_root;
    QStringList m_log;
    CFakeOptionMap m_plugin;
    CAssayControlSetManager* m_pManager = nullptr;
    std::unique_ptr<CTestController> m_controller;
    std::unique_ptr<CMainWidget> m_widget;
    CMessageBoxRecorder m_boxes;
};

TEST_F(AcsGuidedWalk, NextAndBackFollowTheProtocolOverStepsZeroToFour)
{
    {
        SCOPED_TRACE("a new set starts without a package");
        ExpectAt(DialogApplicationPackage, "oooooo", false);
        EXPECT_TRUE(m_widget->GetForm()->BackButton->isHidden());
    }
    Page(DialogApplicationPackage).findChild<CRadioButton*>(QStringLiteral("NoPackageRadio"))->click();
    EXPECT_TRUE(NextEnabled());
    Next();
    {
        SCOPED_TRACE("the protocol page, nothing chosen");
        ExpectAt(DialogACSProtocolSelection, "xooooo", false);
    }
    Back();
    EXPECT_EQ(Step(), int(DialogApplicationPackage));
    Next();

    // Without an internal-control step Next leaves step 3 out, and Back from 4 returns to 2.
    ClickRow(DialogACSProtocolSelection, "ProtocolTableView", QStringLiteral("Plain_Protocol"));
    Next();
    {
        SCOPED_TRACE("the volumes of the plain protocol");
        ExpectAt(DialogACSElutionVolume, "xxoooo", false);
    }
    ClickRow(DialogACSElutionVolume, "ElutionVolumeTableView", QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(m_pManager->GetAssayControlSetEDT()->GetAssayControlSet().GetEluateVolume(), 100.0);
    Next();
    {
        SCOPED_TRACE("step 3 left out");
        EXPECT_EQ(Step(), int(DialogACSOverview));
        EXPECT_FALSE(m_widget->GetStepMarker(DialogACSInternalControl)->isEnabled());
    }
    Back();
    ExpectAt(DialogACSElutionVolume, "xxoooo", true);
    Back();

    // With one: Next goes to step 3; Back from 3 returns to 2 while the protocol offers two volumes.
    ClickRow(DialogACSProtocolSelection, "ProtocolTableView", QStringLiteral("Viral_Protocol"));
    Next();
    {
        SCOPED_TRACE("another protocol empties the volume");
        ExpectAt(DialogACSElutionVolume, "xxoooo", false);
    }
    ClickRow(DialogACSElutionVolume, "ElutionVolumeTableView", QStringLiteral("60"));
    Next();
    {
        SCOPED_TRACE("the internal control page, no control yet");
        ExpectAt(DialogACSInternalControl, "xxxooo", false);
    }
    Page(DialogACSInternalControl)
        .findChild<CZELLineEdit*>(QStringLiteral("m_dfICName"))
        ->setText(QStringLiteral("IC Walk"));
    EXPECT_TRUE(NextEnabled());
    Next();
    {
        SCOPED_TRACE("the overview");
        EXPECT_EQ(Step(), int(DialogACSOverview));
        EXPECT_TRUE(m_widget->GetStepMarker(DialogACSOverview)->isChecked());
        EXPECT_EQ(Progress(*m_widget), QLatin1String("xxxxoo"));
    }
    Back();
    ExpectAt(DialogACSInternalControl, "xxxooo", true);
    Back();
    ExpectAt(DialogACSElutionVolume, "xxoooo", true);
    Back();

    // A protocol with a single volume: Back from step 3 lands on step 1.
    ClickRow(DialogACSProtocolSelection, "ProtocolTableView", QStringLiteral("Single_Volume"));
    Next();
    ClickRow(DialogACSElutionVolume, "ElutionVolumeTableView", QStringLiteral("50"));
    Next();
    EXPECT_EQ(Step(), int(DialogACSInternalControl));
    Back();
    {
        SCOPED_TRACE("one volume: back to the protocol");
        ExpectAt(DialogACSProtocolSelection, "xooooo", true);
    }
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('\n')));
}
// Two sets one after the other: the first gets a new internal control, which is then saved and so
// becomes a known one; the second's protocol has no internal control step, and the page left from
// the first set must not keep its Finish disabled.
TEST_F(AcsGuidedWalk, AnEarlierNewInternalControlDoesNotBlockALaterSetWithoutTheStep)
{
    // A set of the package "Others" on the protocol and volume, up to the step after the volume.
    const auto walkPastTheVolume = [this](const QString& protocol, const QString& volume) {
        Page(DialogApplicationPackage).findChild<CRadioButton*>(QStringLiteral("NoPackageRadio"))->click();
        Next();
        ClickRow(DialogACSProtocolSelection, "ProtocolTableView", protocol);
        Next();
        ClickRow(DialogACSElutionVolume, "ElutionVolumeTableView", volume);
        Next();
    };
    const auto newSet = [this] {
        m_pManager->NewAssayControlSet();
        m_controller->ShowApplicationPackage();
    };
    walkPastTheVolume(QStringLiteral("Viral_Protocol"), QStringLiteral("60"));
    ASSERT_EQ(Step(), int(DialogACSInternalControl));
    QWidget& internalControl = Page(DialogACSInternalControl);
    auto* name = internalControl.findChild<CZELLineEdit*>(QStringLiteral("m_dfICName"));
    auto* id = internalControl.findChild<CZELLineEdit*>(QStringLiteral("m_dfICID"));
    name->setText(QStringLiteral("IC Walk"));
    id->setText(QStringLiteral("ICW0001"));
    ASSERT_TRUE(NextEnabled());

    // The first set as it lies in the folder once saved: its control is a known one now.
    {
        CPersistenceLibraries libraries;
        ASSERT_TRUE(libraries.IsReady());
        const QString text = AcsTestFiles::SetFileText(libraries, QStringLiteral("Viral Protocol"),
                                                       QStringLiteral("Others"), QStringLiteral("IC Walk"),
                                                       QStringLiteral("ICW0001"));
        ASSERT_TRUE(WriteAll(m_root.filePath(QStringLiteral("acs/ACS_Viral_Protocol.xml")), text.toUtf8()));
    }
    m_pManager->LoadExistingACSInfo();
    ASSERT_TRUE(m_pManager->IsICIDInUse(QStringLiteral("ICW0001")));

    // The second set: a protocol without an internal control step.
    newSet();
    walkPastTheVolume(QStringLiteral("Plain_Protocol"), QStringLiteral("100"));
    ASSERT_EQ(Step(), int(DialogACSOverview));
    Next();
    ASSERT_EQ(Step(), int(DialogACSBasicInfo));
    EXPECT_TRUE(m_widget->GetForm()->FinishButton->isVisible());
    // No session names the author here: the user types one.
    Page(DialogACSBasicInfo).findChild<QLineEdit*>(QStringLiteral("AuthorEdit"))->setText(QStringLiteral("Tester"));
    QStringList pages;
    for (int step = DialogApplicationPackage; step <= DialogACSBasicInfo; ++step) {
        auto* page = dynamic_cast<IPage*>(&Page(EDialogId(step)));
        pages << QStringLiteral("%1:%2%3")
                     .arg(step)
                     .arg(page && page->IsValid())
                     .arg(m_controller->IsDialogAvailable(step));
    }
    EXPECT_TRUE(m_widget->GetForm()->FinishButton->isEnabled())
        << qPrintable(pages.join(QLatin1Char(' '))) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char('\n')));

    // A third set whose protocol has the step again: its page starts from that set, not from the
    // texts of the first walk.
    newSet();
    walkPastTheVolume(QStringLiteral("Single_Volume"), QStringLiteral("50"));
    ASSERT_EQ(Step(), int(DialogACSInternalControl));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(id->text().isEmpty());
    EXPECT_FALSE(NextEnabled());
}

// A keyword typed key by key as a new package: each key that makes a keyword is refused ("Other",
// the list's item for no package, on the way to "Others" as well), the frame hears of it, and Next
// and the step marker follow while the set keeps the last text that is no keyword.
TEST_F(AcsGuidedWalk, AKeywordTypedAsANewPackageBlocksNextAndIsNeverStored)
{
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {{"OTHERS", "OTHE"}, {"Others", "Othe"}, {"other", "othe"}, {"NEW", "NE"}};
    QWidget& page = Page(DialogApplicationPackage);
    page.findChild<CRadioButton*>(QStringLiteral("NewPackageRadio"))->click();
    auto* line = page.findChild<CZELLineEdit*>(QStringLiteral("NewPackageLineEdit"));
    ASSERT_NE(line, nullptr);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        line->clear();
        const QString typed = QLatin1String(row.typed);
        const QString stored = QLatin1String(row.stored);
        QTest::keyClicks(line, stored);
        EXPECT_TRUE(NextEnabled());
        for (const QChar key : typed.mid(stored.size())) {
            QTest::keyClicks(line, QString(key));
            EXPECT_FALSE(NextEnabled()) << qPrintable(line->text());
            EXPECT_EQ(m_widget->GetStepMarker(DialogApplicationPackage)->GetStepMarkerState(),
                      StepMarkerCurrentInvalid);
            EXPECT_EQ(m_pManager->GetAssayControlSetEDT()->GetAssayControlSet().GetCategory(), stored);
        }
        EXPECT_EQ(line->text(), typed);
    }
    QTest::keyClicks(line, QStringLiteral("X"));
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(m_widget->GetStepMarker(DialogApplicationPackage)->GetStepMarkerState(), StepMarkerCurrentValid);
    EXPECT_EQ(m_pManager->GetAssayControlSetEDT()->GetAssayControlSet().GetCategory(), QStringLiteral("NEWX"));
}
} // namespace

namespace
{
// The sets of the set folder: a package and an internal control each.
void WriteSets(const QString& folder)
{
    CPersistenceLibraries libraries;
    ASSERT_TRUE(libraries.IsReady());
    const char* const sets[][4] = {{"Hepatitis", "Virology", "IC Hepatitis", "HEP00017"},
                                   {"Influenza", "Respiratory", "IC Influenza", ""},
                                   {"Bacteria", "Bacteriology", "Extraction Control", "EXC20240"}};
    for (const auto& fields : sets) {
        const QString text = AcsTestFiles::SetFileText(libraries, QLatin1String(fields[0]), QLatin1String(fields[1]),
                                                       QLatin1String(fields[2]), QLatin1String(fields[3]));
        ASSERT_FALSE(text.isEmpty()) << fields[0];
        ASSERT_TRUE(WriteAll(folder + QStringLiteral("/ACS_%1.xml").arg(QLatin1String(fields[0])), text.toUtf8()));
    }
}

// The first four pages of the guided tour with data, in the console's main window.
class AcsPageScreenshots : public AcsGuidedWalk
{
protected:
    void SetUp() override
    {
        // The sets are read when the folder is set.
        ASSERT_TRUE(m_sets.isValid());
        WriteSets(m_sets.path());
        AcsGuidedWalk::SetUp();
        ASSERT_TRUE(m_pManager->SetAssayControlSetDirectory(m_sets.path()));
        m_pManager->LoadExistingACSInfo();
        m_controller->ShowApplicationPackage();
    }

    void Shoot(const char* file)
    {
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(folder));
        CConsoleHost console;
        console.Show(m_widget.get());
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << file << ": " << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(console.Grab().save(folder + QLatin1Char('/') + QLatin1String(file))) << file;
    }

    QTemporaryDir m_sets;
};

TEST_F(AcsPageScreenshots, EachPageWithData)
{
    QWidget& package = Page(DialogApplicationPackage);
    package.findChild<CRadioButton*>(QStringLiteral("SelectPackageRadio"))->click();
    auto* combo = package.findChild<CZELComboBox*>(QStringLiteral("SelectPackageCombo"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("Virology")));
    EXPECT_TRUE(NextEnabled());
    Shoot("editor_acs_package.png");

    Next();
    ClickRow(DialogACSProtocolSelection, "ProtocolTableView", QStringLiteral("Viral_Protocol"));
    Shoot("editor_acs_protocol.png");

    Next();
    ClickRow(DialogACSElutionVolume, "ElutionVolumeTableView", QStringLiteral("100"));
    EXPECT_TRUE(NextEnabled());
    Shoot("editor_acs_elution_volume.png");

    Next();
    auto* table = Page(DialogACSInternalControl).findChild<QTableWidget*>(QStringLiteral("ICtableWidget"));
    ASSERT_EQ(table->rowCount(), 3);
    table->selectRow(1);
    EXPECT_TRUE(NextEnabled());
    Shoot("editor_acs_internal_control.png");

    // A new name that is already in use: the name's warning.
    Page(DialogACSInternalControl)
        .findChild<CZELLineEdit*>(QStringLiteral("m_dfICName"))
        ->setText(QStringLiteral("IC Hepatitis"));
    EXPECT_FALSE(NextEnabled());
    Shoot("editor_acs_internal_control_duplicate.png");
}
} // namespace
