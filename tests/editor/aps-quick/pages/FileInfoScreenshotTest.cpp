// The file information page as users see it: in the frame's main widget inside the console's main
// window, in the console's style and font (a real X server with the xvfb variant), with warnings
// shown.
#include "FileInfoPageRig.h"

#include "tests/support/BackupFolderObstacle.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/acs/core/CAssayControlSetManager.h"

#include <QDir>
#include <QFile>
#include <QPainter>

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

// What a refusal says, as the user sees it over the console's window: the file-name warning for a
// file at the name that holds no set, and the box of a control set's save whose backup folder is
// a link that leads nowhere.
TEST_F(FileInfoScreenshots, RefusalsNameTheirCause)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    CConsoleHost console;
    console.Show(m_widget.get());
    QImage box;
    // The box laid out as it opens: shown for the grab.
    m_boxes.OnEveryBox([&box](CZELMessageBox& shown) {
        shown.show();
        QApplication::processEvents();
        box = shown.grab().toImage();
        shown.hide();
    });
    // The window with the box in its middle, where the box opens.
    const auto shoot = [&console, &box, &folder](const char* name) {
        QImage shot = console.Grab();
        QPainter painter(&shot);
        painter.drawImage(QPoint((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2), box);
        painter.end();
        return shot.save(folder + QLatin1Char('/') + QLatin1String(name));
    };

    NewSet();
    ShowFileInfo(QuickNew);
    WriteForeignFileTheFolderKnows(QStringLiteral("Notes.xml"));
    Line("txtFileName")->setText(QStringLiteral("Notes.xml"));
    QApplication::processEvents();
    EXPECT_EQ(WarnBox("btnWarnFileName").second,
              QStringLiteral("The file Notes.xml is not a signed Assay Parameter Set; it is not replaced."));
    EXPECT_TRUE(shoot("aps_quick_file_name_of_no_set.png"));
    QFile::remove(SetPath(QStringLiteral("Notes.xml")));

    // The work flow's control sets: one opened, its backup folder a link that leads nowhere.
    CAssayControlSetManager& sets = *CAssayControlSetManager::GetInstance();
    const QString acs = Root() + QStringLiteral("/acs");
    // Only a signed set is opened for editing.
    QString text = QString::fromUtf8(ReadAll(acs + QStringLiteral("/ACS_ACS_Viral.xml")));
    CXMLChecksumSignature signature;
    CProcEvent event;
    ASSERT_TRUE(signature.Sign(event, text));
    ASSERT_TRUE(WriteAll(acs + QStringLiteral("/ACS_ACS_Viral.xml"), text.toUtf8()));
    ASSERT_TRUE(sets.LoadAssayControlSet(acs + QStringLiteral("/ACS_ACS_Viral.xml")));
    sets.SetLoadedFileName(acs + QStringLiteral("/ACS_ACS_Viral.xml"));
    ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/gone"), acs + QStringLiteral("_backup")));
    m_boxes.Clear();
    EXPECT_FALSE(m_controller->SaveAssayControlSet());
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().title, QStringLiteral("Assay Control Set not saved"));
    EXPECT_TRUE(m_boxes.Boxes().front().text.contains(
        QStringLiteral("The backup folder %1_backup cannot be used: the backup folder is a link to %2/gone, which does "
                       "not exist.")
            .arg(acs, Root())))
        << qPrintable(m_boxes.Boxes().front().text);
    EXPECT_TRUE(m_boxes.Boxes().front().text.endsWith(QStringLiteral("(200315)")))
        << qPrintable(m_boxes.Boxes().front().text);
    EXPECT_TRUE(shoot("aps_quick_save_refused_backup_link.png"));

    // A parameter set opened for editing, its backup folder a link to a file. (The rig's sets name
    // no output format, which the controller asks for first: the box is shown as the controller
    // words it.)
    OpenSet(QStringLiteral("APS_Stored_B.xml"));
    ASSERT_TRUE(WriteAll(Root() + QStringLiteral("/file.xml"), "a file"));
    ASSERT_TRUE(QFile::link(Root() + QStringLiteral("/file.xml"), BackupDir()));
    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));
    EXPECT_EQ(m_manager->GetSaveFailureText(),
              QStringLiteral("The backup folder %1 cannot be used: the backup folder is a link to %2/file.xml, which "
                             "is not a folder. Nothing was saved; the set and its older versions stay where they are. "
                             "(200315)")
                  .arg(BackupDir(), Root()));
    const auto showRefusal = [this] {
        CZELMessageBox::warning(m_widget.get(), QStringLiteral("Assay Parameter Set not saved"),
                                QStringLiteral("Could not save Assay Parameter Set to file APS_Stored_B.xml\n\n")
                                    + m_manager->GetSaveFailureText(),
                                QMessageBox::Ok, QMessageBox::NoButton);
    };
    showRefusal();
    EXPECT_TRUE(shoot("aps_quick_save_refused_backup_link_to_file.png"));

    // The set folders in a shared sticky folder, where another account made the backup folder
    // first: the save names that folder, its owner and its mode.
    if (!BackupFolderObstacle::ForeignUnavailable().isEmpty())
        return;
    ASSERT_TRUE(QFile::remove(BackupDir()));
    ASSERT_TRUE(BackupFolderObstacle::PlaceForeign(QStringLiteral("folder"), Root(), BackupDir()));
    EXPECT_FALSE(m_manager->SaveAssayParameterSet(false));
    EXPECT_TRUE(m_manager->GetSaveFailureText().contains(
        BackupFolderObstacle::ForeignCause(QStringLiteral("folder"), BackupDir())))
        << qPrintable(m_manager->GetSaveFailureText());
    showRefusal();
    EXPECT_TRUE(shoot("aps_quick_save_refused_foreign_backup_folder.png"));
}
} // namespace
