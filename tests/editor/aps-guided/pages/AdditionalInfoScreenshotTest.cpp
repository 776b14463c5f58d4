// The additional information page as users see it: in the frame's main widget inside the console's
// main window, in the console's style and font (a real X server with the xvfb variant), and the
// history dialog it opens.
#include "AdditionalInfoRig.h"

#include "tests/support/HistoryEntries.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>

namespace
{
using namespace AdditionalInfoTesting;
using HistoryEntries::Entry;

class AdditionalInfoScreenshots : public CAdditionalInfoTest
{
public:
    void SetUp() override
    {
        CAdditionalInfoTest::SetUp();
        m_folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    void Shoot(CConsoleHost& console, const char* file)
    {
        SCOPED_TRACE(file);
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(console.Grab().save(m_folder + QLatin1Char('/') + QLatin1String(file)));
    }

    QString m_folder;
};

TEST_F(AdditionalInfoScreenshots, GuidedNewQuickEditAndHistory)
{
    CConsoleHost console;
    console.Show(m_widget.get());

    // A new set in the guided tour: one known panel chosen, a new one added, a comment.
    CAssayParameterSetEDT& set = NewSet();
    set.SetComment(QStringLiteral("Screening kit for the lab's daily runs."));
    Show(GuidedNew);
    ClickRow("lstAvailablePanels", QStringLiteral("Panel2"));
    Click("btnToLeft");
    Edit("txtNewPanel")->setText(QStringLiteral("Respiratory"));
    Click("btnAddPanel");
    ASSERT_TRUE(Page().IsValid());
    Shoot(console, "aps_additional_guided_new.png");

    // The same set with a name in use and a panel holding an incompatible set: the warnings.
    m_manager->SetPanels({QStringLiteral("Panel2"), QStringLiteral("Panel3")});
    Show(GuidedNew);
    Edit("txtAPSName")->setText(QStringLiteral("Stored A"));
    ASSERT_TRUE(Shown("btnWarnAPSName"));
    ASSERT_TRUE(Shown("btnWarnInvalidPanel"));
    Shoot(console, "aps_additional_warnings.png");

    // An opened set in the quick mode's update mode with an integrated run.
    m_widget->ClearSelection();
    OpenSet(QStringLiteral("APS_Integrated.xml"));
    m_plugin.SetOption(QStringLiteral("GuidedTour"), false);
    m_controller->SetEditingExisting(true);
    m_widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
    m_widget->ResetStepMarkerButtonsForAPSInQuickTour();
    m_widget->SetMode(IControllerFrame::ModeUpdate);
    m_widget->ShowAPSAdditionalInfoDlg();
    ASSERT_TRUE(Shown("IntegratedRunGroupBox"));
    ASSERT_EQ(W<CZELComboBox>("cmbAssayControlSetQuickTour")->currentText(), QStringLiteral("ACS_Viral"));
    Shoot(console, "aps_additional_update_mode.png");

    // The history of the opened set, as a set edited a few times has it.
    m_manager->GetEditedAssayParameterSet()->SetHistoryItems(
        {Entry(1, QStringLiteral("Maker"), QStringLiteral("01.02.2024"), QStringLiteral("Created APS: Integrated")),
         Entry(2, QStringLiteral("Anna"), QStringLiteral("12.03.2024"),
               QStringLiteral("Changed items:\nSampleReplicateCount")),
         Entry(
             3, QStringLiteral("Tester"), QStringLiteral("05.06.2025"),
             QStringLiteral("Changed items:\nAssayControlSetName\nPanels\nComment\nSelectedQuantificationStandards"))});
    bool shot = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(m_folder + QStringLiteral("/aps_history_dialog.png")));
        shot = true;
        dialog->reject();
    });
    Click("btnHistory");
    EXPECT_TRUE(shot);
}
} // namespace
