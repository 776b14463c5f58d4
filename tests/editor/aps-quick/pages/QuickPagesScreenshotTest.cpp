// The process selection, quick assay and integrated run pages as users see them: in the console's
// main window, in its style and font (a real X server with the xvfb variant); the quick page with
// its definition drop-down open, the integrated run page with its tree filled.
#include "QuickPageFixture.h"

#include "tests/support/AcsTestFiles.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup2.h"
#include "editor/aps-quick/pages/CAPSIntegratedRun.h"
#include "editor/aps-quick/pages/CProcessSelectionDlg.h"
#include "editor/frame/ProcessPageContext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QTreeWidget>

using namespace AcsEditor;
using namespace QuickPageFixture;

namespace
{
// Shared steps of the screenshot tests: Shoot() puts a page into the console and gives the
// picture, Save() writes it to the folder that SetUp() made. The host and the frame are members,
// so they outlive the test bodies that build pages on them.
class QuickPageScreenshots : public CQuickPageTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. A failed ASSERT here keeps the test body from running,
        // so Save() can count on the folder.
        CQuickPageTest::SetUp();
        m_folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    // Shows the page in the console as the frame shows it, checks that nothing is cut off and
    // gives the window's image.
    QImage Shoot(QWidget* page, CConsoleHost& console, const std::function<void()>& prepare)
    {
        // The page is shown before prepare() runs, because a drop-down can only be opened in its
        // right place from a widget that is already on screen. The events are then processed so
        // that the image holds the result.
        console.Show(page);
        prepare();
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        return console.Grab();
    }
    void Save(const QImage& image, const char* file)
    {
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(m_folder + QLatin1Char('/') + QLatin1String(file))) << file;
    }

    CMessageBoxRecorder m_boxes;
    CRefreshingHost m_host;
    QWidget m_frame;
    QString m_folder;
};

TEST_F(QuickPageScreenshots, TheProcessSelection)
{
    auto* page = new CProcessSelectionDlg(AcsEditor::ProcessPageContext(m_host), &m_frame);
    CConsoleHost console;
    Save(Shoot(page, console, [page] { page->Populate(IPage::PopulateShow); }), "process_selection.png");
    for (const char* name : {"btnACSProcess", "btnAPSProcess"}) {
        auto* button = page->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_EQ(button->size(), QSize(184, 27));
    }
}

TEST_F(QuickPageScreenshots, TheQuickAssayPageWithItsDefinitionsOpen)
{
    auto* page = new CAPSEditProcessAssaySetup2(AcsEditor::ProcessPageContext(m_host), &m_frame);
    // The host gets the page before Populate runs in Shoot(). It is a fixture member and lives
    // longer than this body, so the pointer is taken back at the end.
    m_host.m_pPage = page;
    m_host.m_bGuidedTour = false;
    auto* definitions = page->findChild<QComboBox*>(QStringLiteral("cmbAssayDef"));
    ASSERT_NE(definitions, nullptr);
    CConsoleHost console;
    QImage image = Shoot(page, console, [page, definitions] {
        page->Populate(IPage::PopulateShow);
        // A failing ASSERT leaves only this lambda, not the test. The popup then stays closed and
        // the visibility check after Shoot() ends the test.
        ASSERT_TRUE(Choose(definitions, QStringLiteral("Dilution IC")));
        definitions->showPopup();
    });
    // The drop-down is a window of its own: drawn over the page where it stands.
    QWidget* popup = definitions->view()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(definitions->view()->model()->rowCount(), int(std::size(kDefinitions)));
    EXPECT_GT(popup->width(), 300);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        // Both origins are taken in screen coordinates, so their difference is the popup's place
        // in the window's image: a window at (100, 50) and a popup at (140, 210) give (40, 160).
        painter.drawPixmap(popup->mapToGlobal(QPoint()) - console.Window()->mapToGlobal(QPoint()), popup->grab());
    }
    Save(image, "aps_quick_assay_dropdown.png");
    definitions->hidePopup();
    m_host.m_pPage = nullptr;
}

TEST_F(QuickPageScreenshots, TheIntegratedRunPageWithItsTree)
{
    QTemporaryDir sets;
    CPersistenceLibraries libraries;
    ASSERT_TRUE(sets.isValid() && libraries.IsReady());
    const struct
    {
        const char* name;
        const char* category;
    } files[] = {{"Viral Kit", "Virology"},
                 {"Viral Kit Fast", "Virology"},
                 {"Bacteria Kit", "Bacteriology"},
                 {"Universal", ""}};
    int index = 0;
    for (const auto& file : files) {
        // QSaveFile writes to a temporary file and puts it under its final name, ACS_0.xml to
        // ACS_3.xml, only on commit(), so a set file is either complete or absent.
        QSaveFile out(sets.filePath(QStringLiteral("ACS_%1.xml").arg(index++)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AcsTestFiles::SetFileText(libraries, QLatin1String(file.name), QLatin1String(file.category),
                                            QString(), QString())
                      .toUtf8());
        ASSERT_TRUE(out.commit());
    }
    // The manager is a single shared instance. It is pointed at the files before the page is made
    // and populated, so the page finds these four sets.
    ASSERT_TRUE(CAssayControlSetManager::GetInstance()->SetAssayControlSetDirectory(sets.path()));
    auto* page = new CAPSIntegratedRun(AcsEditor::ProcessPageContext(m_host), &m_frame);
    auto* tree = page->findChild<QTreeWidget*>(QStringLiteral("treeWidgetAssayControlSet"));
    CConsoleHost console;
    Save(Shoot(page, console,
               [page, tree] {
                   page->Populate(IPage::PopulateShow);
                   page->findChild<QAbstractButton*>(QStringLiteral("rdbtnUseAssayInIntegratedRunYes"))->click();
                   // Item pointers are taken only here, after Populate and the click, when the
                   // tree has its rows. The second child of the first group is a set, not a
                   // category.
                   tree->setCurrentItem(tree->topLevelItem(0)->child(1), 0, QItemSelectionModel::ClearAndSelect);
               }),
         "aps_integrated_run.png");
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    // Judged after "Yes" was clicked and a set was selected in the tree.
    EXPECT_TRUE(page->IsValid());
}
} // namespace
