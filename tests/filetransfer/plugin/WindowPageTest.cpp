// The transfer window's page: its form, its selectors and the console's events.

#include "WindowTestSupport.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"

#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/CPluginImpl.h"
#include "filetransfer/plugin/carriers/CUsbMonitor.h"
#include "filetransfer/plugin/lists/CTableWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using FileTransfer::CTableWidget;
using FileTransfer::CUsbMonitor;

using namespace FileTransferTest;
using platform::EDriveKind;

namespace WindowPageTests
{
// The plug-in with settings of the test's own, the fake volumes, and as its root a folder without
// the tree, so that the window offers to make it.
void PreparePlugin(CPluginImpl& plugin, CFakeVolumes& volumes, const QString& settings, const QString& root)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
    QCoreApplication::setApplicationName(QStringLiteral("FileTransferWindowTest"));
    CUsbMonitor::GetInstance().SetVolumeSource(&volumes);
    plugin.ReadSettings();
    QDir().mkpath(root);
    plugin.SetOption(QStringLiteral("Dir"), root);
}

class WindowPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseSuiteFont();
        PreparePlugin(m_plugin, m_volumes, m_dir.filePath(QStringLiteral("settings")),
                      m_dir.filePath(QStringLiteral("root")));
        m_pWindow = m_plugin.GetMainWindow(&m_console, nullptr, &m_parent);
        m_parent.resize(1040, 600);
        m_pWindow->setGeometry(0, 0, 1024, 584);
        m_parent.show();
        // The offer to make the tree comes once the window is shown.
        QCoreApplication::processEvents();
    }
    void TearDown() override { CUsbMonitor::GetInstance().SetVolumeSource(nullptr); }

    template<typename T>
    T* Child(const char* name) const
    {
        return m_pWindow->findChild<T*>(QLatin1String(name));
    }

    static QStringList Items(const QComboBox* pCombo)
    {
        QStringList items;
        for (int i = 0; i < pCombo->count(); ++i)
            items << pCombo->itemText(i);
        return items;
    }

    void Post(QEvent* pEvent)
    {
        QCoreApplication::postEvent(m_pWindow, pEvent);
        QCoreApplication::sendPostedEvents(m_pWindow);
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes{QMessageBox::Yes};
    CFakeVolumes m_volumes;
    COptions m_console;
    CPluginImpl m_plugin;
    QWidget m_parent;
    QWidget* m_pWindow = nullptr;
};

TEST_F(WindowPage, TheFormHoldsTheSitesTheSelectorsAndTheLegend)
{
    // The first refresh offered the local tree, and made it.
    ASSERT_FALSE(m_boxes.Boxes().empty());
    EXPECT_EQ(m_boxes.Boxes().front().text, QStringLiteral("Do you want to create the Ondrivo folder structure in %1 ?")
                                                .arg(m_dir.filePath(QStringLiteral("root"))));
    EXPECT_EQ(m_boxes.Boxes().front().title, QStringLiteral("ZEL"));
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("root/data/Labware/SP"))).isDir());

    for (const char* name : {"ContainerHeadLine", "lblFileType", "lblLocationLocalSite", "lblLocationRemoteSite",
                             "lblIdenticalFile", "lblOlderFile", "lblSingleFile", "lblNewerFile"})
        EXPECT_NE(Child<QLabel>(name), nullptr) << name;
    EXPECT_EQ(Child<QLabel>("ContainerHeadLine")->text(), QStringLiteral("File Transfer"));
    EXPECT_EQ(m_pWindow->width(), 1024);

    // Without a carrier every file type is offered, sorted by caption, and nothing may move.
    auto* pFileType = Child<QComboBox>("m_pFileType");
    const QStringList types = Items(pFileType);
    EXPECT_EQ(types.size(), 36);
    QStringList sorted = types;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(types, sorted);
    EXPECT_LT(types.indexOf(QStringLiteral("Rack Files")), types.indexOf(QStringLiteral("Reagent Definitions")));
    EXPECT_LT(types.indexOf(QStringLiteral("Work List")), types.indexOf(QStringLiteral("Work Table")));
    EXPECT_EQ(pFileType->currentIndex(), 0);
    for (const char* button : {"m_pUpload", "m_pDownload", "m_pRemove"})
        EXPECT_FALSE(Child<QWidget>(button)->isEnabled()) << button;

    EXPECT_EQ(Items(Child<QComboBox>("m_pCarrierType")), QStringList{QStringLiteral("[No Carrier]")});

    // The lists: a mark column, number, name, size and the columns of the options.
    auto* pLocal = Child<CTableWidget>("m_pListLocal");
    QStringList headers;
    for (int column = 0; column < pLocal->columnCount(); ++column)
        headers << pLocal->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"", "#", "File Name", "Size", "Modified", ""}));
    EXPECT_EQ(pLocal->horizontalHeader()->sectionSize(0), 18);

    // The legend swatches in the mark colours.
    const QImage swatch = Child<QLabel>("lblLegendNewerFile")->pixmap().toImage();
    EXPECT_EQ(swatch.pixelColor(3, 3), QColor(222, 0, 48));
    EXPECT_EQ(swatch.pixelColor(0, 3), QColor(Qt::white));
    EXPECT_EQ(swatch.pixelColor(7, 3), QColor(Qt::white));
    EXPECT_EQ(swatch.pixelColor(3, 7), QColor(Qt::white));

    ASSERT_TRUE(QDir().mkpath(TestPaths::Screenshots()));
    EXPECT_TRUE(m_pWindow->grab().save(TestPaths::Screenshots() + QStringLiteral("/filetransfer_window_empty.png")));
}

TEST_F(WindowPage, TheSessionAndTheDrivesReachTheCarrierSelector)
{
    auto* pCarrier = Child<QComboBox>("m_pCarrierType");
    // Nothing listens there: the instrument's file types cannot be read (and are reported); the
    // page keeps its local side and asks the console to log out.
    m_console.SetOption(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    m_console.SetOption(QStringLiteral("Port"), 1);
    m_console.SetOption(QStringLiteral("SessionId"), QStringLiteral("session"));
    Post(new CSessionChangedEvent);
    EXPECT_EQ(Items(pCarrier), (QStringList{"[No Carrier]", "[Remote]"}));
    EXPECT_EQ(pCarrier->currentText(), QStringLiteral("[Remote]"));
    EXPECT_EQ(Child<QComboBox>("m_pFileType")->count(), 36);
    EXPECT_EQ(m_console.m_nLogouts, 1);
    ASSERT_FALSE(m_boxes.Boxes().empty());
    EXPECT_TRUE(m_boxes.Boxes().back().text.startsWith(QStringLiteral("Retrieving possible file types failed:\nE2100")))
        << qPrintable(m_boxes.Boxes().back().text);

    const platform::SVolume stick = CFakeVolumes::Volume("/media/user/STICK", EDriveKind::Removable);
    m_volumes.Set({stick});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, stick.root));
    EXPECT_EQ(pCarrier->currentText(), stick.root);
    // On a drive every file type may move.
    EXPECT_EQ(Items(Child<QComboBox>("m_pFileType")).size(), 36);

    m_console.SetOption(QStringLiteral("SessionId"), QVariant());
    Post(new CSessionChangedEvent);
    EXPECT_EQ(Items(pCarrier), (QStringList{"[No Carrier]", stick.root}));
    EXPECT_EQ(pCarrier->currentText(), stick.root);

    m_volumes.Set({});
    Post(new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceRemoveComplete, 0, stick.root));
    EXPECT_EQ(pCarrier->currentText(), QStringLiteral("[No Carrier]"));
}
}

namespace WindowPageTests
{
// The page is built while the console's window is still hidden: the offer to make the folder
// tree waits until that window is shown, so that the console's start does not wait for an
// answer, and the answer still counts.
class WindowPageBuiltHidden : public ::testing::TestWithParam<QMessageBox::StandardButton>
{
protected:
    void SetUp() override
    {
        PreparePlugin(m_plugin, m_volumes, m_dir.filePath(QStringLiteral("settings")), Root());
        m_boxes.OnEveryBox([this](CZELMessageBox& box) {
            m_shownWhenAsked.push_back(box.parentWidget() && box.parentWidget()->window()->isVisible());
        });
    }
    void TearDown() override { CUsbMonitor::GetInstance().SetVolumeSource(nullptr); }

    QString Root() const { return m_dir.filePath(QStringLiteral("root")); }
    bool TreeMade() const { return QFileInfo(Root() + QStringLiteral("/data/Labware/SP")).isDir(); }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes{GetParam()};
    std::vector<bool> m_shownWhenAsked;
    CFakeVolumes m_volumes;
    COptions m_console;
    CPluginImpl m_plugin;
    QWidget m_parent;
};

TEST_P(WindowPageBuiltHidden, TheFolderQuestionWaitsForTheShownWindow)
{
    QWidget* pWindow = m_plugin.GetMainWindow(&m_console, nullptr, &m_parent);
    // The window made in the page while the console's window is hidden.
    ASSERT_NE(LazyPages::Content(pWindow), nullptr);
    // Built and filled without a question.
    EXPECT_TRUE(m_boxes.IsEmpty());
    EXPECT_GT(pWindow->findChild<QComboBox*>(QStringLiteral("m_pFileType"))->count(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.IsEmpty());
    EXPECT_FALSE(TreeMade());

    // Shown: asked once, over the shown window, and the answer counts.
    m_parent.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().text,
              QStringLiteral("Do you want to create the Ondrivo folder structure in %1 ?").arg(Root()));
    EXPECT_EQ(m_shownWhenAsked, std::vector<bool>{true});
    EXPECT_EQ(TreeMade(), GetParam() == QMessageBox::Yes);

    // Asked no more until the next refresh; a made tree is not offered again.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    m_parent.hide();
    m_parent.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, WindowPageBuiltHidden, ::testing::Values(QMessageBox::Yes, QMessageBox::No));
} // namespace WindowPageTests

namespace WindowPageTests
{
// The page as the console adds it, behind the current page of its stack: empty, and nothing is
// asked while the console's window comes on the screen. The user comes to it: the window is made,
// and the offer to make the folder tree comes once it is shown, once, and the answer counts.
TEST_P(WindowPageBuiltHidden, TheFolderQuestionComesWhenThePageIsFirstShown)
{
    auto* pStack = new QStackedWidget(&m_parent);
    pStack->addWidget(new QWidget);
    QWidget* pPage = m_plugin.GetMainWindow(&m_console, nullptr, pStack);
    ASSERT_NE(pPage, nullptr);
    pStack->addWidget(pPage);
    m_parent.resize(1040, 600);
    pStack->setGeometry(0, 0, 1024, 584);
    m_parent.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(LazyPages::IsContentMade(*pPage));
    EXPECT_TRUE(m_boxes.IsEmpty());

    // Not asked while the window is being made, but as soon as it is shown.
    pStack->setCurrentWidget(pPage);
    ASSERT_TRUE(LazyPages::IsContentMade(*pPage));
    EXPECT_TRUE(m_boxes.IsEmpty());
    EXPECT_GT(pPage->findChild<QComboBox*>(QStringLiteral("m_pFileType"))->count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes().front().text,
              QStringLiteral("Do you want to create the Ondrivo folder structure in %1 ?").arg(Root()));
    EXPECT_EQ(m_boxes.Boxes().front().title, QStringLiteral("ZEL"));
    EXPECT_EQ(m_shownWhenAsked, std::vector<bool>{true});
    EXPECT_EQ(TreeMade(), GetParam() == QMessageBox::Yes);

    // Asked no more when the page is shown again.
    pStack->setCurrentIndex(0);
    pStack->setCurrentWidget(pPage);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}
}

namespace WindowPageTests
{
// The console's events that make the transfer window before its page is shown: the plug-in
// announced, changed options (the root joins the recently used ones) and a session (the
// instrument among the carriers). The others are left out: the window reads the volumes and the
// other plug-ins when it is made.
TEST(WindowPageEvents, TheEventsWhoseEffectWouldBeLostMakeTheWindow)
{
    const QUuid ownId(PluginIds::kFileTransfer);
    const QUuid otherId(PluginIds::kChecksumValidator);
    const struct
    {
        const char* name;
        std::function<QEvent*()> make;
        bool makes;
    } cases[] = {
        {"own announcement", [ownId] { return new CPluginActivatedEvent(ownId); }, true},
        {"options", [] { return new COptionChangedEvent; }, true},
        {"session", [] { return new CSessionChangedEvent; }, true},
        {"other announcement", [otherId] { return new CPluginActivatedEvent(otherId); }, false},
        {"plug-in accepted", [otherId] { return new CPluginAcceptedEvent(otherId); }, false},
        {"volume", [] { return new CDeviceChangedEvent(CDeviceChangedEvent::kDeviceArrival, 0, QStringLiteral("/m")); },
         false},
        {"call", [otherId] { return new CCallEvent(otherId, QStringLiteral("Open"), QVariant()); }, false},
    };
    UseSuiteFont();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CMessageBoxRecorder boxes{QMessageBox::No};
        CFakeVolumes volumes;
        COptions console;
        CPluginImpl plugin;
        QWidget parent;
        PreparePlugin(plugin, volumes, dir.filePath(QStringLiteral("settings")), dir.filePath(QStringLiteral("root")));
        QWidget* pPage = plugin.GetMainWindow(&console, nullptr, &parent);
        ASSERT_NE(pPage, nullptr);
        EXPECT_FALSE(LazyPages::IsContentMade(*pPage));
        QCoreApplication::postEvent(pPage, c.make());
        QCoreApplication::sendPostedEvents(pPage);
        EXPECT_EQ(LazyPages::IsContentMade(*pPage), c.makes);
        EXPECT_EQ(pPage->findChild<QComboBox*>(QStringLiteral("m_pFileType")) != nullptr, c.makes);
        delete pPage;
        CUsbMonitor::GetInstance().SetVolumeSource(nullptr);
    }
}
}
