// Handing files to other plug-ins (call events), opening files with the desktop and the
// context menu of a file.

#include "TransferTestSupport.h"
#include "tests/support/CDesktopRequests.h"

#include "console/contract/PluginCalls.h"
#include "filetransfer/plugin/window/CMainWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include <map>
#include <set>

#include <sys/stat.h>

using FileTransfer::CTableWidget;

using namespace FileTransferTest;

namespace CallsAndMenuTests
{
// Chooses a menu entry (or none) of the next context menu and records its entries.
class CMenuChoice
{
public:
    // Looks at every turn of the event loop until a menu is up (a turn may come before it, while
    // the page shows the wait note of its fetch from the instrument), and at the first menu only.
    explicit CMenuChoice(const QString& entry)
    {
        m_look.setInterval(0);
        QObject::connect(&m_look, &QTimer::timeout, [this, entry]() {
            auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!pMenu)
                return;
            m_look.stop();
            for (QAction* pAction : pMenu->actions()) {
                m_entries << pAction->text();
                if (pAction->text() == entry)
                    m_pChosen = pAction;
            }
            if (m_pChosen) {
                // Chosen as a person does: the entry made active, then Return.
                pMenu->setActiveAction(m_pChosen);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(pMenu, &press);
            } else {
                pMenu->close();
            }
        });
        m_look.start();
    }
    QStringList m_entries;
    QAction* m_pChosen = nullptr;

private:
    QTimer m_look;
};

class CallsAndMenu : public CTransferWindowFixture
{
protected:
    void RightClick(CTableWidget* pList, const QString& name)
    {
        for (int row = 0; row < pList->rowCount(); ++row) {
            const QTableWidgetItem* pItem = pList->item(row, 2);
            if (pItem && pItem->text() == name) {
                m_pWindow->DisplayMenu(pList->GetItemInfo(row), QPoint(100, 100));
                return;
            }
        }
        ADD_FAILURE() << qPrintable(name);
    }
    void DoubleClick(CTableWidget* pList, const QString& name)
    {
        for (int row = 0; row < pList->rowCount(); ++row) {
            const QTableWidgetItem* pItem = pList->item(row, 2);
            if (pItem && pItem->text() == name) {
                emit pList->doubleClicked(pList->model()->index(row, 2));
                return;
            }
        }
        ADD_FAILURE() << qPrintable(name);
    }
};

TEST_F(CallsAndMenu, EditAndNewAppearWhenAPluginTakesTheType)
{
    WriteFile(Local("data/AssayControlSets", "acs.xml"), "x");
    WriteFile(Local("data/AssayControlSets", "other.xml"), "x");
    m_manager.m_accepted = {{QStringLiteral("Open"), 3}};
    SelectType(QStringLiteral("Assay Definitions"));
    EXPECT_FALSE(Child<QWidget>("m_pEdit")->isVisibleTo(m_pWindow));
    SelectType(QStringLiteral("Assay Control Set"));
    EXPECT_TRUE(Child<QWidget>("m_pEdit")->isVisibleTo(m_pWindow));
    EXPECT_TRUE(Child<QWidget>("m_pNew")->isEnabled());
    EXPECT_FALSE(Child<QWidget>("m_pEdit")->isEnabled());
    Select(LocalList(), {QStringLiteral("acs.xml"), QStringLiteral("other.xml")});
    EXPECT_FALSE(Child<QWidget>("m_pEdit")->isEnabled());
    Select(LocalList(), {QStringLiteral("acs.xml")});
    ASSERT_TRUE(Child<QWidget>("m_pEdit")->isEnabled());
    Click("m_pEdit");
    Click("m_pNew");
    EXPECT_EQ(m_manager.m_calls, (QStringList{QStringLiteral("Open:") + Local("data/AssayControlSets", "acs.xml"),
                                              QStringLiteral("Open:")}));

    // Protocols share the method of unfinished protocols, probed with type 2.
    m_manager.m_accepted = {{QStringLiteral("OpenProto"), 2}};
    SelectType(QStringLiteral("Protocol, Unfinished"));
    EXPECT_TRUE(Child<QWidget>("m_pNew")->isVisibleTo(m_pWindow));
    EXPECT_EQ(m_pWindow->GetCallMethodName(), QStringLiteral("OpenProto"));
}

// Each type's hand-over is the published call of the type (unfinished protocols go as protocols),
// and the window offers Edit and New exactly where the editor's published calls are accepted.
TEST_F(CallsAndMenu, EachTypeCallsThePublishedMethod)
{
    const std::map<int, const char*> published = {
        {FT_ASSAYSET, PluginCalls::kOpen},
        {FT_SCRIPT, PluginCalls::kOpenProto},
        {FT_PROTOCOL_NOT_FINISHED, PluginCalls::kOpenProto},
        {FT_ASSAYPARAMETERSET_AS, PluginCalls::kOpenAPS},
        {FT_ASSAYDEFINITION_AS, PluginCalls::kOpenAD},
        {FT_NORMALIZATIONDEFINITION_AS, PluginCalls::kOpenND},
    };
    // The probes the editor plug-in takes.
    for (const PluginCalls::SCall& call : {PluginCalls::kOpenAssayControlSet, PluginCalls::kOpenAssayParameterSet})
        m_manager.m_accepted.insert({QLatin1String(call.method), int(call.fileType)});

    // Each entry chosen anew, from the last one on.
    auto* pTypes = Child<QComboBox>("m_pFileType");
    ASSERT_GE(pTypes->count(), 2);
    pTypes->setCurrentIndex(pTypes->count() - 1);
    std::set<int> shown;
    for (int index = 0; index < pTypes->count(); ++index) {
        pTypes->setCurrentIndex(index);
        const int type = m_pWindow->GetCurrentFileType();
        shown.insert(type);
        const auto found = published.find(type);
        const QString method = found == published.end() ? QString() : QLatin1String(found->second);
        EXPECT_EQ(m_pWindow->GetCallMethodName(), method) << type;
        const bool editorType = type == FT_ASSAYSET || type == FT_ASSAYPARAMETERSET_AS;
        EXPECT_EQ(Child<QWidget>("m_pNew")->isVisibleTo(m_pWindow), editorType) << type;
    }
    EXPECT_TRUE(shown.count(FT_ASSAYSET) && shown.count(FT_ASSAYPARAMETERSET_AS));
}

TEST_F(CallsAndMenu, ADoubleClickOpensTheFileOrHandsItOver)
{
    CDesktopRequests desktop;
    WriteFile(Local("data/AssayControlSets", "acs.xml"), "x");
    WriteFile(Remote("ASSAYSET", "remote.xml"), "r");
    WriteFile(Remote("SCRIPT", "remote.lua"), "print(1)");
    WriteFile(Local("data/BioScripts", "local.lua"), "print(2)");
    WriteFile(Local("data/BioScripts", "tool.sh"), "#!/bin/sh\n");
    ::chmod(QFile::encodeName(Local("data/BioScripts", "tool.sh")).constData(), 0755);
    LogIn();

    // A definition goes to the plug-in that takes it, always with the local selection's path.
    SelectType(QStringLiteral("Assay Control Set"));
    DoubleClick(RemoteList(), QStringLiteral("remote.xml"));
    EXPECT_TRUE(m_manager.m_calls.isEmpty()) << "nothing selected locally";
    Select(LocalList(), {QStringLiteral("acs.xml")});
    DoubleClick(RemoteList(), QStringLiteral("remote.xml"));
    EXPECT_EQ(m_manager.m_calls, QStringList{QStringLiteral("Open:") + Local("data/AssayControlSets", "acs.xml")});
    EXPECT_TRUE(desktop.m_opened.isEmpty());

    // Other files open with the desktop; an instrument file is fetched into the private
    // temporary folder first.
    SelectType(QStringLiteral("Protocol"));
    DoubleClick(LocalList(), QStringLiteral("local.lua"));
    DoubleClick(RemoteList(), QStringLiteral("remote.lua"));
    ASSERT_EQ(desktop.m_opened.size(), 2);
    EXPECT_EQ(desktop.m_opened.at(0), Local("data/BioScripts", "local.lua"));
    const QFileInfo fetched(desktop.m_opened.at(1));
    EXPECT_EQ(fetched.fileName(), QStringLiteral("remote.lua"));
    EXPECT_EQ(ReadFile(fetched.absoluteFilePath()), QByteArray("print(1)"));
    const QFileDevice::Permissions folder = QFileInfo(fetched.absolutePath()).permissions();
    EXPECT_EQ(folder
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                     | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions())
        << "a folder of this user only";
    EXPECT_NE(fetched.absolutePath(), QDir::tempPath());

    // A program is never opened.
    m_boxes.Clear();
    DoubleClick(LocalList(), QStringLiteral("tool.sh"));
    EXPECT_EQ(desktop.m_opened.size(), 2);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes().front().text.contains(QStringLiteral("W200025")));

    // The temporary folder goes with the window.
    delete m_pWindow;
    EXPECT_FALSE(QFileInfo::exists(fetched.absolutePath()));
}

TEST_F(CallsAndMenu, TheContextMenuOffersOpenFolderAndPath)
{
    CDesktopRequests desktop;
    WriteFile(Local("data/BioScripts", "local.lua"), "1");
    WriteFile(Remote("SCRIPT", "remote.lua"), "2");
    WriteFile(Remote("ASSAYSET", "set.xml"), "3");
    WriteFile(Local("data/AssayControlSets", "local.xml"), "4");
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    {
        CMenuChoice choice(QStringLiteral("&Copy path"));
        RightClick(LocalList(), QStringLiteral("local.lua"));
        EXPECT_EQ(choice.m_entries, (QStringList{"&Open", "Show containing &folder", "&Copy path"}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Local("data/BioScripts", "local.lua"));
    }
    {
        CMenuChoice choice(QStringLiteral("Show containing &folder"));
        RightClick(RemoteList(), QStringLiteral("remote.lua"));
        ASSERT_EQ(desktop.m_opened.size(), 1);
        EXPECT_EQ(ReadFile(desktop.m_opened.first() + QStringLiteral("/remote.lua")), QByteArray("2"));
    }
    {
        CMenuChoice choice(QStringLiteral("&Open"));
        RightClick(RemoteList(), QStringLiteral("remote.lua"));
        ASSERT_EQ(desktop.m_opened.size(), 2);
        EXPECT_TRUE(desktop.m_opened.last().endsWith(QStringLiteral("/remote.lua")));
    }
    // No menu for an assay control set on either site; one of the instrument is fetched all the
    // same. Nor a menu for a remote file without carrier.
    SelectType(QStringLiteral("Assay Control Set"));
    for (CTableWidget* pList : {RemoteList(), LocalList()}) {
        CMenuChoice choice(QStringLiteral("&Open"));
        RightClick(pList, pList == RemoteList() ? QStringLiteral("set.xml") : QStringLiteral("local.xml"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(choice.m_entries.isEmpty()) << qPrintable(choice.m_entries.join(QLatin1Char(',')));
    }
    const QString fetchedSet = m_pWindow->GetItemFilePath(
        ItemInfo(FileInfo(QStringLiteral("set.xml"), 1, {}, {}, {}, false), FT_ASSAYSET, SITE_REMOTE));
    EXPECT_NE(QFileInfo(fetchedSet).absolutePath(), QDir::tempPath());
    EXPECT_EQ(ReadFile(fetchedSet), QByteArray("3"));
    EXPECT_EQ(desktop.m_opened.size(), 2) << "nothing is opened for a control set";
    Child<QComboBox>("m_pCarrierType")->setCurrentIndex(0);
    SelectType(QStringLiteral("Protocol"));
    ItemInfo remote(FileInfo(QStringLiteral("remote.lua"), 1, {}, {}, {}, false), FT_SCRIPT, SITE_REMOTE);
    CMenuChoice none(QStringLiteral("&Open"));
    m_pWindow->DisplayMenu(remote, QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.m_entries.isEmpty());
}
}
