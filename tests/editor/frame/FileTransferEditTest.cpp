// The editor and the file transfer plug-in together, as the console loads them from bin/: the
// transfer window offers Edit and New ... for assay control sets once the editor is there, and its
// Edit (as an "Open" call of any caller) opens the signed set in the editor's main widget.
#include "EditorPluginRig.h"

#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/contract/ConsoleEvents.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/acs/CHistoryItem.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
using namespace EditorPluginRig;

const QString kSetFile = QStringLiteral("ACS_Alpha.xml");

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

// The root's folders hold the signed set and its protocol before the plug-ins start.
class FileTransferEdit : public CPluginSuite<FileTransferEdit>
{
protected:
    static QString SetPath() { return Console().Root() + QStringLiteral("/data/AssayControlSets/") + kSetFile; }

    static void SetUpTestSuite()
    {
        CConsoleRig& console = Start("FileTransferEditTest", QMessageBox::No);
        ASSERT_TRUE(console.dir.isValid());
        const QDir root(console.Root());
        const QByteArray set = SignedSetXml(QStringLiteral("Alpha"));
        ASSERT_FALSE(set.isEmpty());
        ASSERT_TRUE(WriteAll(SetPath(), set));
        ASSERT_TRUE(WriteAll(root.filePath(QStringLiteral("data/BioScripts/Viral_Protocol.xml")), ProtocolXml()));
        s_ready = console.LoadPlugins();
    }
    void SetUp() override
    {
        CPluginSuite::SetUp();
        m_pTransfer = Console().observer.m_byId.value(kFileTransferId);
        ASSERT_NE(m_pTransfer, nullptr);
    }
    // Each test leaves the editor on its process selection, where the next one begins: the
    // footer's Cancel, its question answered Yes.
    void TearDown() override
    {
        if (!m_pPage || Header() == QStringLiteral("Selection of Process"))
            return;
        Console().boxes.AnswerTitled(QStringLiteral("Cancel Button"), QMessageBox::Yes);
        auto* pCancel = CEditorView::Child<QAbstractButton>("CancelButton");
        ASSERT_NE(pCancel, nullptr);
        pCancel->click();
        Deliver();
        EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
    }

    template<typename T>
    static T* Child(QWidget* pPage, const char* name)
    {
        return pPage->findChild<T*>(QLatin1String(name));
    }

    QWidget* m_pTransfer = nullptr;
};

TEST_F(FileTransferEdit, OpenOfASignedSetShowsItsEditInTheMainWidget)
{
    ASSERT_EQ(Header(), QStringLiteral("Selection of Process"));
    Console().boxes.Clear();
    CCallEvent open(kFileTransferId, QStringLiteral("Open"), SetPath());
    Console().manager.PostEvent(&open);
    Deliver();
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Control Set"));
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CQuickDialog"));
    EXPECT_TRUE(Console().boxes.IsEmpty()) << qPrintable(Console().boxes.Texts().join(QLatin1Char('|')));
}

TEST_F(FileTransferEdit, EditOfTheTransferWindowOpensTheSetInTheEditor)
{
    ASSERT_EQ(Header(), QStringLiteral("Selection of Process"));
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
    Console().boxes.Clear();
    pEdit->click();
    Deliver();

    // The editor edits the set on the quick page of assay control sets.
    EXPECT_EQ(Header(), QStringLiteral("Edit of Assay Control Set"));
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CQuickDialog"));
    EXPECT_TRUE(Console().boxes.IsEmpty()) << qPrintable(Console().boxes.Texts().join(QLatin1Char('|')));
}
} // namespace
