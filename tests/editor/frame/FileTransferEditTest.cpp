// The editor and the file transfer plug-in together, as the console loads them from bin/: the
// transfer window offers Edit and New ... for assay control sets once the editor is there, and its
// Edit (as an "Open" call of any caller) opens the signed set in the editor's main widget.
#include "tests/support/CFakeConsoleWindow.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/acs/CHistoryItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const QUuid kFileTransferId(QStringLiteral("{BD07B7E9-9C82-4ec9-A1D8-B6D6B8CB8EE0}"));
const QUuid kEditorId(QStringLiteral("{03326f74-ea55-41cc-89f9-7aef7881b039}"));
const QString kSetFile = QStringLiteral("ACS_Alpha.xml");

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A protocol with the script version 2 and the elution volume 50, as the sets name it.
QByteArray ProtocolXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n <Header><ScriptVersion>1"
           "</ScriptVersion></Header>\n <ScriptVersion>2</ScriptVersion>\n"
           " <DisplayEluateVolumeOnScreen>EluateVolume</DisplayEluateVolumeOnScreen>\n"
           " <Step><EluateVolume>50</EluateVolume></Step>\n <Step><AddIC/></Step>\n</BioScript>\n";
}

// A set of version 1 as the instrument writes it, signed.
QByteArray SignedSetXml(const QString& name)
{
    CPersistenceLibraries libraries;
    if (!libraries.IsReady())
        return {};
    CAssayControlSet set(name);
    set.SetAssayControlSetName(name);
    set.SetScriptName(QStringLiteral("Viral_Protocol"));
    set.SetRequiredScriptVersion(2);
    set.SetEluateVolume(50.0);
    CHistoryItem item;
    item.SetVersion(1);
    item.SetAuthor(QStringLiteral("Maker"));
    item.SetModificationDate(QStringLiteral("01.02.2024"));
    set.AddHistoryItem(item);
    QString text = libraries.Write(&set, "AssayControlSet");
    CXMLChecksumSignature signature;
    CProcEvent event;
    if (!libraries.LastWriteOk() || !signature.Sign(event, text))
        return {};
    return text.toUtf8();
}

// Both plug-ins loaded once for the suite (the console loads each once per process); the root's
// folders hold the signed set and its protocol before the plug-ins start.
class FileTransferEdit : public ::testing::Test
{
protected:
    struct SConsole
    {
        SConsole()
        {
            QSettings::setDefaultFormat(QSettings::IniFormat);
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
            QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
            QCoreApplication::setApplicationName(QStringLiteral("FileTransferEditTest"));
            CCommandLine::Instance()->Parse({QStringLiteral("kClient"), QStringLiteral("-RootDir=") + Root()});
            observer.m_pManager = &manager;
            manager.SetObserver(&observer);
        }
        QString Root() const { return dir.filePath(QStringLiteral("root")); }
        QString SetPath() const { return Root() + QStringLiteral("/data/AssayControlSets/") + kSetFile; }

        QTemporaryDir dir;
        CMessageBoxRecorder boxes{QMessageBox::No};
        const QString bin = TestPaths::BuildDir() + QStringLiteral("/bin");
        CPluginManager manager{bin};
        CFakeConsoleWindow observer;
        bool ready = false;
    };

    static void SetUpTestSuite()
    {
        s_console = new SConsole;
        ASSERT_TRUE(s_console->dir.isValid());
        const QDir root(s_console->Root());
        ASSERT_TRUE(root.mkpath(QStringLiteral("data/AssayControlSets")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("data/BioScripts")));
        const QByteArray set = SignedSetXml(QStringLiteral("Alpha"));
        ASSERT_FALSE(set.isEmpty());
        ASSERT_TRUE(WriteAll(s_console->SetPath(), set));
        ASSERT_TRUE(WriteAll(root.filePath(QStringLiteral("data/BioScripts/Viral_Protocol.xml")), ProtocolXml()));
        ASSERT_TRUE(s_console->manager.AddPlugin(s_console->bin + QStringLiteral("/libkPluginFileTransfer.so")));
        ASSERT_TRUE(s_console->manager.AddPlugin(s_console->bin + QStringLiteral("/libkPluginAcsEditor.so")));
        s_console->ready = true;
    }
    static void TearDownTestSuite()
    {
        delete s_console;
        s_console = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_console && s_console->ready);
        m_pTransfer = s_console->observer.m_byId.value(kFileTransferId);
        m_pEditor = s_console->observer.m_byId.value(kEditorId);
        ASSERT_NE(m_pTransfer, nullptr);
        ASSERT_NE(m_pEditor, nullptr);
    }

    template<typename T>
    static T* Child(QWidget* pPage, const char* name)
    {
        return pPage->findChild<T*>(QLatin1String(name));
    }
    QString EditorHeader() const { return Child<QLabel>(m_pEditor, "ContainerHeadLine")->text(); }
    QString EditorPage() const
    {
        const QWidget* pPage = Child<QStackedWidget>(m_pEditor, "stackedWidgetProcessWizard")->currentWidget();
        return pPage ? QString::fromLatin1(pPage->metaObject()->className()) : QString();
    }
    // The posted calls reach every plug-in's page.
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static SConsole* s_console;
    QWidget* m_pTransfer = nullptr;
    QWidget* m_pEditor = nullptr;
};

FileTransferEdit::SConsole* FileTransferEdit::s_console = nullptr;

TEST_F(FileTransferEdit, OpenOfASignedSetShowsItsEditInTheMainWidget)
{
    ASSERT_EQ(EditorHeader(), QStringLiteral("Selection of Process"));
    s_console->boxes.Clear();
    CCallEvent open(kFileTransferId, QStringLiteral("Open"), s_console->SetPath());
    s_console->manager.PostEvent(&open);
    Deliver();
    EXPECT_EQ(EditorHeader(), QStringLiteral("Edit of Assay Control Set"));
    EXPECT_EQ(EditorPage(), QStringLiteral("AcsEditor::CQuickDialog"));
    EXPECT_TRUE(s_console->boxes.IsEmpty()) << qPrintable(s_console->boxes.Texts().join(QLatin1Char('|')));
}

TEST_F(FileTransferEdit, EditOfTheTransferWindowOpensTheSetInTheEditor)
{
    ASSERT_EQ(EditorHeader(), QStringLiteral("Selection of Process"));
    auto* pTypes = Child<QComboBox>(m_pTransfer, "m_pFileType");
    auto* pEdit = Child<QAbstractButton>(m_pTransfer, "m_pEdit");
    auto* pNew = Child<QAbstractButton>(m_pTransfer, "m_pNew");
    ASSERT_TRUE(pTypes && pEdit && pNew);

    // Edit and New ... for the editor's type only.
    const int acsIndex = pTypes->findText(QStringLiteral("Assay Control Set"));
    const int otherIndex = pTypes->findText(QStringLiteral("Protocol"));
    ASSERT_GE(acsIndex, 0);
    ASSERT_GE(otherIndex, 0);
    pTypes->setCurrentIndex(otherIndex);
    EXPECT_FALSE(pEdit->isVisibleTo(m_pTransfer));
    EXPECT_FALSE(pNew->isVisibleTo(m_pTransfer));
    pTypes->setCurrentIndex(acsIndex);
    EXPECT_TRUE(pEdit->isVisibleTo(m_pTransfer));
    EXPECT_TRUE(pNew->isVisibleTo(m_pTransfer));
    EXPECT_TRUE(pNew->isEnabled());

    // The set chosen in the local list, then Edit.
    auto* pLocal = Child<QTableWidget>(m_pTransfer, "m_pListLocal");
    ASSERT_NE(pLocal, nullptr);
    pLocal->clearSelection();
    for (int row = 0; row < pLocal->rowCount(); ++row) {
        if (pLocal->item(row, 2) && pLocal->item(row, 2)->text() == kSetFile)
            pLocal->selectRow(row);
    }
    ASSERT_TRUE(pEdit->isEnabled()) << "one set selected";
    s_console->boxes.Clear();
    pEdit->click();
    Deliver();

    // The editor edits the set on the quick page of assay control sets.
    EXPECT_EQ(EditorHeader(), QStringLiteral("Edit of Assay Control Set"));
    EXPECT_EQ(EditorPage(), QStringLiteral("AcsEditor::CQuickDialog"));
    EXPECT_TRUE(s_console->boxes.IsEmpty()) << qPrintable(s_console->boxes.Texts().join(QLatin1Char('|')));
}
} // namespace
