// The assay standards page as users see it: in the editor's main widget in the console's main
// window, with both tabs (a real X server with the xvfb variant).
#include "StandardsPageRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/WidgetOverlaps.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace
{
using namespace StandardsPageRig;

// Adds the screenshots' folder and the tour's setup to the standards page rig, whose SetUp gives
// each test a new main widget, while NewSetOf and ShowPage put the set and the page in place.
class StandardsPageScreenshots : public CStandardsPageTest
{
protected:
    // The screenshots' folder, made when missing.
    static QString Folder()
    {
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        // mkpath also succeeds for a folder that already exists, so a repeated run passes here.
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
    // The guided tour of a new set, its step markers as the controller sets them up.
    void StartGuidedTour()
    {
        m_rig->SetFlow(MainWidgetRig::GuidedNew);
        m_rig->widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
        m_rig->widget->InitStepMarker();
    }
};

TEST_F(StandardsPageScreenshots, BothTabsOfASetWithStandardsAndASeries)
{
    const QString folder = Folder();
    NewSetOf(ApsTestDefinitions::kInstrumentMix, true);
    CStandard old;
    old.SetName(QStringLiteral("Old Std"));
    old.SetConcentration(50);
    Manager()->AddSelectedQuantificationStandard(old);
    // Five standards fill rows 0 to 4 of the series table, and the check after the loop expects
    // the last of them to be HBV Std-5.
    Manager()->SetStandardsSeriesInitialConcentration(1000);
    Manager()->SetStandardsSeriesNumberOfStandards(5);
    StartGuidedTour();

    // The host is a local, so it ends before TearDown destroys m_rig and with it the widget the
    // window shows.
    CConsoleHost console;
    console.Show(m_rig->widget.get());
    ShowPage();
    QApplication::processEvents();

    const struct
    {
        const char* tab;
        const char* file;
        const char* table;
    } shots[] = {
        {"pagePreDefinedStandards", "aps_standards_predefined.png", "tblSelectedQuantStds"},
        {"pageStandardWithDilutionParameter", "aps_standards_series.png", "tblStandards"},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        // isVisible() holds when the widget and its ancestors are shown, so the tab must be
        // current and the pending events handled before its table is checked and the window is
        // grabbed.
        Tabs()->setCurrentWidget(Child(shot.tab));
        QApplication::processEvents();
        EXPECT_TRUE(Child(shot.table)->isVisible());
        EXPECT_GT(Child<QTableView>(shot.table)->model()->rowCount(), 0);
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(console.Grab().save(folder + QLatin1Char('/') + QLatin1String(shot.file)));
    }
    // Rows and columns count from 0, so this is the second column of the fifth row. value() gives
    // an empty string for a shorter list, so a missing row fails the comparison instead of ending
    // the run.
    EXPECT_EQ(Column("tblStandards", 1).value(4), QStringLiteral("HBV Std-5"));
}
TEST_F(StandardsPageScreenshots, TheSeriesFieldsStayInPlaceWhenTheInitialConcentrationIsRefused)
{
    const QString folder = Folder();
    NewSetOf(ApsTestDefinitions::kInstrumentMix, true);
    StartGuidedTour();
    CConsoleHost console;
    console.Show(m_rig->widget.get());
    ShowPage();
    Tabs()->setCurrentWidget(Child("pageStandardWithDilutionParameter"));
    Type("txtInitialConcentration", QStringLiteral("5"));
    QApplication::processEvents();
    ASSERT_FALSE(Child("btnWarnInitialConcentration")->isVisibleTo(m_page));
    // Gives one text per field, as "name x,y width", with the position relative to the field's
    // parent widget. Two lists are equal when no field has moved or changed its width.
    const auto places = [this] {
        QStringList shown;
        for (const char* field : {"txtDilutionFactor", "txtInitialConcentration", "txtNumberofStandards"})
            shown << QLatin1String(field) + QLatin1Char(' ') + QString::number(Child(field)->x()) + QLatin1Char(',')
                         + QString::number(Child(field)->y()) + QLatin1Char(' ')
                         + QString::number(Child(field)->width());
        return shown;
    };
    const QStringList before = places();
    EXPECT_TRUE(console.Grab().save(folder + QStringLiteral("/aps_standards_series_valid.png")));
    // A refused concentration: its warning comes, the fields stay where they were.
    Type("txtInitialConcentration", QStringLiteral("0"));
    // A layout reacts to a newly shown widget through posted events. Without handling them first,
    // the comparison would see the old positions whatever the warning does to the row.
    QApplication::processEvents();
    ASSERT_TRUE(Child("btnWarnInitialConcentration")->isVisibleTo(m_page));
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(WidgetOverlaps::Find(m_page).isEmpty()) << qPrintable(WidgetOverlaps::Find(m_page).join(", "));
    EXPECT_TRUE(console.Grab().save(folder + QStringLiteral("/aps_standards_series_warning.png")));
}
} // namespace
