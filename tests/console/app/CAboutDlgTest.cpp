// The about box and the version helpers.

#include "console/app/about/CAboutDlg.h"
#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/app/startup/ConsoleConstants.h"
#include "platform/sys/CFileVersion.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace ConsoleTest;

namespace CAboutDlgTests
{
// A plug-in with a version and features of the test's choosing.
class CVersionedPlugin : public CFakePlugin
{
public:
    // The name is kept as a pointer, so it must outlive the plug-in; the tests pass literals. The
    // version needs four numbers, because GetVersion reads the entries 0 to 3 without checking.
    CVersionedPlugin(const QUuid& id, const char* name, QList<int> version, QStringList features)
        : CFakePlugin(id), m_name(name), m_version(version), m_features(features)
    {}
    const char* GetName() const override { return m_name; }
    void GetVersion(int& major, int& minor, int& patch, int& build) const override
    {
        major = m_version[0];
        minor = m_version[1];
        patch = m_version[2];
        build = m_version[3];
    }
    QStringList GetFeatures() const override { return m_features; }

private:
    const char* m_name;
    QList<int> m_version;
    QStringList m_features;
};

// The tree as lines: indentation by depth, "*" for bold items, "[i]" for items with an icon.
QStringList TreeLines(const QTreeWidget* tree)
{
    QStringList lines;
    // A std::function, so that the lambda can call itself through the captured reference. It
    // visits an item before its children, which gives the lines in the order seen on screen.
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item, int depth) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + item->text(0);
        if (item->font(0).bold())
            line += " *";
        if (!item->icon(0).isNull())
            line += " [i]";
        // Children of a collapsed item are still listed. The mark therefore makes a closed branch
        // visible in a comparison, and expected lines without it also say that the branch is open.
        if (item->childCount() > 0 && !item->isExpanded())
            line += " (collapsed)";
        lines << line;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

// Each test gets a new fixture and registers the resources before it makes a dialog. The tests set
// or remove the edition themselves before that, as its label depends on the setting.
class AboutTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterConsoleResources(); }
    CTestSettings m_settings;
};

TEST(ConsoleVersion, OwnVersionComesFromTheBuild)
{
    // A CFileVersion made without arguments stands for this program itself and must agree with the
    // version compiled in.
    EXPECT_EQ(CFileVersion().GetText(), CFileVersion::GetBuildVersionText());
    EXPECT_EQ(CFileVersion::GetBuildVersionText(), QStringLiteral(DS_PROJECT_VERSION));
    // the instrument software the console is made for, whatever the console's own version
    EXPECT_EQ(GetSupportedSoftwareVersionText(), "4.1.0.33");
}

TEST_F(AboutTest, ListsTheConsoleAndEveryPluginWithItsVersion)
{
    QSettings().setValue("SetupEdition", "Laboratory Edition");
    CVersionedPlugin first(QUuid("{11111111-2222-3333-4444-555555555555}"), "FirstPlugin", {2, 0, 1, 7},
                           {"IDL:RemoteFileManager:9", "IDL:RemoteSessionManager:1.7"});
    CVersionedPlugin second(QUuid("{66666666-7777-8888-9999-000000000000}"), "SecondPlugin", {1, 2, 3, 4}, {});
    // The dialog gets the addresses of the plug-ins, which are declared before it and so outlive
    // it.
    CAboutDlg dialog({&first, &second}, nullptr);

    EXPECT_EQ(dialog.windowTitle(), "About Ondrivo Desk Suite");
    EXPECT_EQ(dialog.palette().color(QPalette::Inactive, QPalette::Window), QColor(217, 217, 217));
    EXPECT_EQ(dialog.findChild<QLabel*>("editionLabel")->text(), "Laboratory Edition");
    EXPECT_EQ(dialog.findChild<QLabel*>("versionLabel")->text(), "for Ondrivo Software Version 4.1.0.33");
    EXPECT_FALSE(dialog.findChild<QLabel*>("logoLabel")->pixmap().isNull());
    // The dialog is never shown in this test, so isVisible() would be false for each widget.
    // isHidden() tells whether a widget was hidden on purpose.
    EXPECT_FALSE(dialog.findChild<QLabel*>("editionLabel")->isHidden());
    EXPECT_EQ(dialog.GetStatusLabel()->text(), "Found the following plugins:");
    auto* ok = dialog.findChild<CAdjustButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->minimumSize(), QSize(45, 21));
    EXPECT_EQ(ok->maximumSize(), QSize(45, 21));
    EXPECT_TRUE(ok->isDefault());

    const QTreeWidget* tree = dialog.GetComponentTree();
    EXPECT_FALSE(tree->isHidden());
    EXPECT_TRUE(tree->header()->isHidden());
    EXPECT_EQ(tree->selectionMode(), QAbstractItemView::NoSelection);
    // Under the bold line of a plug-in comes its identifier without an icon and then its features
    // with one. A plug-in without features, like the second, ends after its identifier.
    EXPECT_EQ(TreeLines(tree), (QStringList{
                                   "Ondrivo Desk Suite Version " + CFileVersion::GetBuildVersionText() + " *",
                                   "  IDL:RemoteSessionManager:1.7 [i]",
                                   "  FirstPlugin Version 2.0.1.7 * [i]",
                                   "    {11111111-2222-3333-4444-555555555555}",
                                   "    IDL:RemoteFileManager:9 [i]",
                                   "    IDL:RemoteSessionManager:1.7 [i]",
                                   "  SecondPlugin Version 1.2.3.4 * [i]",
                                   "    {66666666-7777-8888-9999-000000000000}",
                               }));

    // Works without showing the dialog. The result is Rejected until something accepts it, so the
    // check shows that the button is connected.
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The edition is removed from the settings before the dialog is made, so this covers both empty
// cases at once: no plug-ins and no edition.
TEST_F(AboutTest, WithoutPluginsOnlyTheStatusIsShown)
{
    QSettings().remove("SetupEdition");
    CAboutDlg dialog({}, nullptr);
    EXPECT_EQ(dialog.GetStatusLabel()->text(), "Couldn't find any plugins.");
    EXPECT_TRUE(dialog.GetComponentTree()->isHidden());
    EXPECT_EQ(dialog.GetComponentTree()->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.findChild<QLabel*>("editionLabel")->text().isEmpty());
    // No empty line stands for the missing edition.
    EXPECT_TRUE(dialog.findChild<QLabel*>("editionLabel")->isHidden());
}

TEST_F(AboutTest, TheLogoStandsOnTheDarkBand)
{
    QSettings().remove("SetupEdition");
    CAboutDlg dialog({}, nullptr);
    dialog.resize(dialog.sizeHint());
    dialog.show();
    // Lets the layout settle, since the picture and the position of the logo are both taken from
    // it.
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    const QLabel* logo = dialog.findChild<QLabel*>("logoLabel");
    ASSERT_NE(logo, nullptr);
    // Around the logo, and behind its transparent parts, the band's dark blue.
    const QPoint corner = logo->mapTo(&dialog, QPoint(0, 0));
    // Checks the label's top left pixel, where the logo itself draws nothing.
    EXPECT_EQ(QColor(shot.pixel(corner)), QColor(27, 48, 103));
    // The image itself is light and clearly set off from the band.
    const QImage image = logo->pixmap().toImage();
    // Counts pixels that are more than half opaque and brighter than 200 of 255. The band's colour
    // has a grey value of 49 by Qt's formula ((27*11 + 48*16 + 103*5) / 32), so it is far from
    // being counted.
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) > 200)
                ++light;
    EXPECT_GT(light, 0);
    // The version line is readable on the band: light text.
    EXPECT_EQ(dialog.findChild<QLabel*>("versionLabel")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(AboutTest, HelpMenuOpensTheBoxWithTheAcceptedPlugins)
{
    CPluginDir dir;
    dir.Copy("kPluginTestPage");
    dir.Copy("kPluginTestStart");
    CMessageBoxRecorder boxes;
    // The folder with the copied libraries is declared first and so is removed after the manager
    // is gone.
    CPluginManager manager(dir.Path());
    auto window = std::make_unique<CMainWindow>(
        &manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
    QStringList lines;
    // Queued before OnAbout because that call returns only when the box is closed. The timer fires
    // in the box's own event loop, reads the tree while the box exists and then closes it, so the
    // lines are filled once OnAbout returns.
    QTimer::singleShot(0, [&lines] {
        auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        lines = TreeLines(box->GetComponentTree());
        box->accept();
    });
    window->OnAbout();
    // the start plug-in is listed first
    ASSERT_EQ(lines.size(), 6) << lines.join("\n").toStdString();
    // The six lines are the console, its own feature, and two lines for each of the two plug-ins.
    // The feature stands here although neither plug-in lists one. The size is asserted first
    // because the lines are read by index.
    EXPECT_EQ(lines[1], "  IDL:RemoteSessionManager:1.7 [i]");
    EXPECT_EQ(lines[2], "  FileTransferPlugin Version 1.2.3.4 * [i]");
    EXPECT_EQ(lines[3], "    " + kStartId.toString());
    EXPECT_EQ(lines[4], "  TestPagePlugin Version 1.2.3.4 * [i]");
    EXPECT_EQ(lines[5], "    " + kPageId.toString());
    // The window holds a pointer to the manager, so it has to go first.
    window.reset();
}
}
