// The file information page as users see it: in the frame's main widget inside the console's main
// window, in the console's style and font (a real X server with the xvfb variant), with warnings
// shown.
#include "FileInfoPageRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>

namespace
{
using namespace FileInfoTesting;

class FileInfoScreenshots : public CFileInfoPageTest
{};

TEST_F(FileInfoScreenshots, AStoredSetWithWarnings)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    CConsoleHost console;
    console.Show(m_widget.get());

    // An opened set with a second known panel and one holding an incompatible set; its name is
    // typed as that of another stored set and its UID is too wide.
    OpenSet(QStringLiteral("APS_Stored_B.xml"));
    // A comment one character too long: its box turns yellow.
    QString comment =
        QStringLiteral("Screening kit for the lab's daily runs; the comment goes on and on. ").repeated(3);
    comment.truncate(201);
    m_manager->SetComment(comment);
    m_manager->SetPanels({QStringLiteral("Panel2"), QStringLiteral("Panel1"), QStringLiteral("Panel3")});
    m_widget->ResetStepMarkerButtonsForAPSInQuickTour();
    ShowFileInfo(Editing);
    Line("txtAPSName")->setText(QStringLiteral("Stored A"));
    Line("txtUniqueID")->setText(QStringLiteral("UID-WWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    QApplication::processEvents();
    for (const char* button : {"btnWarnAPSName", "btnWarnUID", "btnWarnInvalidPanels", "btnWarnComment", "btnHistory"})
        EXPECT_TRUE(Visible(button)) << button;
    EXPECT_TRUE(console.ClippedWidgets().isEmpty()) << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
    EXPECT_TRUE(console.Grab().save(folder + QStringLiteral("/aps_quick_file_info_warnings.png")));
    // The page's inner frames stand in full inside the page.
    for (const char* frame : {"ProcessInformationFrame", "PanelsFrame", "MoreInformationFrame"}) {
        QWidget* widget = F(frame);
        EXPECT_TRUE(FileInfo().rect().contains(QRect(widget->mapTo(&FileInfo(), QPoint()), widget->size()))) << frame;
    }
}
} // namespace
