// The process selection page in the editor plug-in as the console loads it beside the file
// transfer plug-in: each choice starts its work flow through the real main widget and controller,
// with one timing trace per click, also when the assay parameter set work flow cannot start.
#include "tests/editor/labware/support/CatalogFixture.h"
#include "tests/support/CFakeConsoleWindow.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/IPlugin.h"
#include "editor/model/aps/COutputRackFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QSaveFile>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const QUuid kFileTransferId(QStringLiteral("{BD07B7E9-9C82-4ec9-A1D8-B6D6B8CB8EE0}"));
const QUuid kEditorId(QStringLiteral("{03326f74-ea55-41cc-89f9-7aef7881b039}"));

void Deliver()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Both plug-ins loaded once for the suite (the console loads each once per process). The file
// transfer plug-in names the folders; the editor finds its labware beside the set folder and its
// output rack format list in the installation's support folder.
class ProcessSelectionInPlugin : public ::testing::Test
{
protected:
    struct SConsole
    {
        SConsole()
        {
            QSettings::setDefaultFormat(QSettings::IniFormat);
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
            QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
            QCoreApplication::setApplicationName(QStringLiteral("ProcessSelectionPluginTest"));
            CCommandLine::Instance()->Parse(
                {QStringLiteral("kClient"), QStringLiteral("-RootDir=") + dir.filePath(QStringLiteral("root"))});
            observer.m_options.SetOption(QStringLiteral("InstallDir"), dir.filePath(QStringLiteral("install")));
            observer.m_pManager = &manager;
            manager.SetObserver(&observer);
        }
        QString Option(const char* name)
        {
            return manager.GetPluginOption(kFileTransferId, QLatin1String(name)).toString();
        }

        QTemporaryDir dir;
        CMessageBoxRecorder boxes{QMessageBox::Ok};
        const QString bin = TestPaths::BuildDir() + QStringLiteral("/bin");
        CPluginManager manager{bin};
        CFakeConsoleWindow observer;
        IPlugin* pEditor = nullptr;
        IPlugin* pTransfer = nullptr;
        bool ready = false;
    };

    static void SetUpTestSuite()
    {
        s_console = new SConsole;
        ASSERT_TRUE(s_console->dir.isValid());
        ASSERT_TRUE(s_console->manager.AddPlugin(s_console->bin + QStringLiteral("/libkPluginFileTransfer.so")));
        ASSERT_TRUE(s_console->manager.AddPlugin(s_console->bin + QStringLiteral("/libkPluginAcsEditor.so")));
        for (IPlugin* plugin : s_console->manager.GetPlugins()) {
            if (plugin->GetId() == kEditorId)
                s_console->pEditor = plugin;
            if (plugin->GetId() == kFileTransferId)
                s_console->pTransfer = plugin;
        }
        ASSERT_TRUE(s_console->pEditor && s_console->pTransfer);
        for (const char* folder :
             {"ASSAYSET", "SCRIPT", "LOG", "ASSAYPARAMETERSET_AS", "ASSAYDEFINITION_AS", "NORMALIZATIONDEFINITION_AS"})
            ASSERT_TRUE(QDir().mkpath(s_console->Option(folder))) << folder;
        // The labware catalog of the tests, beside the set folder.
        const CatalogFixture::SFolders catalog = CatalogFixture::WriteCompleteFolder(
            QStringLiteral("process-selection"));
        const QString parent = QFileInfo(s_console->Option("ASSAYPARAMETERSET_AS")).absoluteDir().absolutePath();
        ASSERT_TRUE(CopyFolder(catalog.labware, parent + QStringLiteral("/Labware/AS")));
        ASSERT_TRUE(CopyFolder(catalog.versionTable, parent + QStringLiteral("/ReagentDefinitions")));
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
        m_pPage = s_console->observer.m_byId.value(kEditorId);
        ASSERT_NE(m_pPage, nullptr);
        s_console->boxes.Clear();
    }

    template<typename T = QWidget>
    T* Child(const char* name) const
    {
        return m_pPage->findChild<T*>(QLatin1String(name));
    }
    QString Header() const { return Child<QLabel>("ContainerHeadLine")->text(); }
    QString CurrentPage() const
    {
        QWidget* current = Child<QStackedWidget>("stackedWidgetProcessWizard")->currentWidget();
        return current ? QString::fromLatin1(current->metaObject()->className()) : QString();
    }
    QStringList ShownFooter() const
    {
        QStringList shown;
        for (const char* button : {"NextButton", "BackButton", "FinishButton", "SaveButton"}) {
            if (Child<QAbstractButton>(button)->isVisibleTo(m_pPage))
                shown << QLatin1String(button);
        }
        return shown;
    }
    // Clicks a choice of the selection page; answers the number of timing traces of that choice.
    int Choose(const char* button, const char* trace)
    {
        EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
        EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
        EXPECT_TRUE(ShownFooter().isEmpty()) << qPrintable(ShownFooter().join(QLatin1Char(',')));
        CTraceCapture traces({"ProcessDefinition"});
        EXPECT_TRUE(traces.IsReady());
        auto* choice = Child<QAbstractButton>(button);
        EXPECT_NE(choice, nullptr);
        if (choice)
            choice->click();
        Deliver();
        return traces.Count(QStringLiteral("DEBUG"), QLatin1String(trace));
    }
    // The footer's Cancel, answered Yes: back to the selection.
    void Cancel()
    {
        s_console->boxes.AnswerTitled(QStringLiteral("Cancel Button"), QMessageBox::Yes);
        Child<QAbstractButton>("CancelButton")->click();
        Deliver();
        EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
    }
    void SetGuidedTour(bool on) { s_console->pEditor->SetOption(QStringLiteral("GuidedTour"), on); }

    static SConsole* s_console;
    QWidget* m_pPage = nullptr;
};

ProcessSelectionInPlugin::SConsole* ProcessSelectionInPlugin::s_console = nullptr;

TEST_F(ProcessSelectionInPlugin, AssayParameterSetWithoutRackFormatsStaysOnTheSelection)
{
    SetGuidedTour(true);
    EXPECT_EQ(Choose("btnAPSProcess", "] APS selected."), 1);
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
    EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
    EXPECT_EQ(s_console->boxes.Titled(QStringLiteral("OutPutRackFormatList not loaded ")).size(), 1u)
        << qPrintable(s_console->boxes.TitlesAndTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(ShownFooter().isEmpty());
}

TEST_F(ProcessSelectionInPlugin, AssayControlSetStartsAtItsFirstStep)
{
    const struct
    {
        bool guided;
        const char* page;
    } cases[] = {{true, "AcsEditor::CFirstDialog"}, {false, "AcsEditor::CQuickDialog"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        SetGuidedTour(row.guided);
        EXPECT_EQ(Choose("btnACSProcess", "[###][ID: none][###]"), 1);
        EXPECT_EQ(CurrentPage(), QLatin1String(row.page));
        Cancel();
    }
}

TEST_F(ProcessSelectionInPlugin, AssayParameterSetStartsAtItsFirstStep)
{
    // The support folder's signed output rack format list, and a set folder of its own so that
    // the editor reads its support files again.
    COutputRackFormat pcr;
    pcr.SetOutputRackFormatName(QStringLiteral("PCR"));
    COutPutRackFormatList list;
    list.Append(pcr);
    CPersistenceLibraries libraries;
    ASSERT_TRUE(libraries.IsReady());
    QString text = libraries.Write(&list, "OutputRackFormatList");
    CXMLChecksumSignature tool;
    CProcEvent event;
    ASSERT_TRUE(libraries.LastWriteOk() && tool.Sign(event, text));
    const QString support = s_console->dir.filePath(QStringLiteral("install/data/AssayParameterSupport"));
    ASSERT_TRUE(QDir().mkpath(support));
    QSaveFile file(support + QLatin1Char('/') + QLatin1String(COutPutRackFormatList::FILE_NAME));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    ASSERT_TRUE(file.commit());
    const QString sets = s_console->Option("ASSAYPARAMETERSET_AS") + QStringLiteral("_again");
    ASSERT_TRUE(QDir().mkpath(sets));
    s_console->pTransfer->SetOption(QStringLiteral("ASSAYPARAMETERSET_AS"), sets);

    const struct
    {
        bool guided;
        const char* page;
    } cases[] = {{true, "AcsEditor::CFirstDialog"}, {false, "AcsEditor::CAPSEditProcessAssaySetup2"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        SetGuidedTour(row.guided);
        EXPECT_EQ(Choose("btnAPSProcess", "[###][ID: 21][###]"), 1);
        EXPECT_EQ(CurrentPage(), QLatin1String(row.page))
            << qPrintable(s_console->boxes.TitlesAndTexts().join(QLatin1Char('|')));
        Cancel();
    }
}
} // namespace
