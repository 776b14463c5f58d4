#pragma once

// The editor plug-in as the console loads it: the console's plug-in manager over bin/, the file
// transfer plug-in first (it names the editor's folders below the console's root), then the
// editor; settings, root and install folder in a temporary folder of the test, every message box
// answered and recorded. A suite loads the plug-ins once, as the console loads each once per
// process: their objects and pages live as long as the libraries.

#include "tests/support/CFakeConsoleWindow.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"

#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/IPlugin.h"
#include "console/contract/PluginIds.h"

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

#include <functional>
#include <memory>

namespace EditorPluginRig
{
inline const QUuid kFileTransferId(PluginIds::kFileTransfer);
inline const QUuid kEditorId(PluginIds::kAcsEditor);

// The posted events (the console's calls among them) reach every plug-in's page.
inline void Deliver(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Copies the files of a folder and its sub-folders into another one.
inline bool CopyFolder(const QString& from, const QString& to)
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

// The console of one suite: its settings, command line (the root below the temporary folder),
// the console option "InstallDir", the plug-in manager and the window that takes the pages.
class CConsoleRig
{
public:
    CConsoleRig(const char* application, QMessageBox::StandardButton answer) : boxes(answer)
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QLatin1String(application));
        CCommandLine::Instance()->Parse({QStringLiteral("kClient"), QStringLiteral("-RootDir=") + Root()});
        observer.m_options.SetOption(QStringLiteral("InstallDir"), InstallDir());
        observer.m_pManager = &manager;
        manager.SetObserver(&observer);
    }

    QString Root() const { return dir.filePath(QStringLiteral("root")); }
    QString InstallDir() const { return dir.filePath(QStringLiteral("install")); }
    // An option of the file transfer plug-in (a folder of the editor's), as the editor asks it.
    QString Option(const char* name)
    {
        return manager.GetPluginOption(kFileTransferId, QLatin1String(name)).toString();
    }

    // Adds the file transfer plug-in, runs between (false stops), then adds the editor; the
    // plug-ins' objects are found by their identifiers.
    bool LoadPlugins(const std::function<bool()>& between = {})
    {
        if (!dir.isValid() || !manager.AddPlugin(bin + QStringLiteral("/libkPluginFileTransfer.so")))
            return false;
        // The transfer window, which the tests reach into, is made in its page at once, as the
        // start plug-in's window is when the console shows it.
        if (!LazyPages::Content(observer.m_byId.value(kFileTransferId)))
            return false;
        if (between && !between())
            return false;
        if (!manager.AddPlugin(bin + QStringLiteral("/libkPluginAcsEditor.so")))
            return false;
        for (IPlugin* plugin : manager.GetPlugins()) {
            if (plugin->GetId() == kEditorId)
                pEditor = plugin;
            if (plugin->GetId() == kFileTransferId)
                pTransfer = plugin;
        }
        // The editor's page is filled when it is first shown, as when the user comes to it.
        QWidget* pPage = observer.m_byId.value(kEditorId);
        if (!pPage)
            return false;
        editorPageEmptyWhenLoaded = pPage->findChildren<QWidget*>().isEmpty();
        pPage->show();
        return pEditor && pTransfer;
    }

    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    const QString bin = TestPaths::BuildDir() + QStringLiteral("/bin");
    CPluginManager manager{bin};
    CFakeConsoleWindow observer;
    IPlugin* pEditor = nullptr;
    IPlugin* pTransfer = nullptr;
    // Whether the editor's page had no widgets before it was first shown.
    bool editorPageEmptyWhenLoaded = false;
};

// The editor's page as the tests look at it: its current page, header and footer.
class CEditorView
{
public:
    explicit CEditorView(QWidget* pPage = nullptr) : m_pPage(pPage) {}

    QWidget* Page() const { return m_pPage; }
    template<typename T = QWidget>
    T* Child(const char* name) const
    {
        return m_pPage->findChild<T*>(QLatin1String(name));
    }
    QString Header() const { return Child<QLabel>("ContainerHeadLine")->text(); }
    // The class name of the page the editor shows.
    QString CurrentPage() const
    {
        const QWidget* pCurrent = Child<QStackedWidget>("stackedWidgetProcessWizard")->currentWidget();
        return pCurrent ? QString::fromLatin1(pCurrent->metaObject()->className()) : QString();
    }
    // The footer buttons shown, of those named, in their order.
    QStringList ShownFooter(std::initializer_list<const char*> buttons = {"NextButton", "BackButton", "FinishButton",
                                                                          "SaveButton"}) const
    {
        QStringList shown;
        for (const char* button : buttons) {
            if (Child<QAbstractButton>(button)->isVisibleTo(m_pPage))
                shown << QLatin1String(button);
        }
        return shown;
    }

protected:
    QWidget* m_pPage = nullptr;
};

// The suite of the program that loaded the plug-ins. Their objects keep the pages and the
// editor's controller they made for that suite's console for as long as the libraries stay
// loaded, as in the console: a second suite in the same program would find them bound to a
// console that is gone.
inline QString g_loadingSuite;

// A suite's fixture over one console (TDerived: the suite, so that each suite has a console of
// its own); one such suite per test program. The suite's SetUpTestSuite calls Start and loads
// the plug-ins.
template<class TDerived>
class CPluginSuite : public ::testing::Test, public CEditorView
{
protected:
    static CConsoleRig& Start(const char* application, QMessageBox::StandardButton answer)
    {
        EXPECT_TRUE(g_loadingSuite.isEmpty() || g_loadingSuite == QLatin1String(application))
            << qPrintable(g_loadingSuite) << " loaded the plug-ins in this program before " << application
            << ": each suite over the plug-ins needs a program of its own";
        g_loadingSuite = QLatin1String(application);
        s_pConsole = std::make_unique<CConsoleRig>(application, answer);
        return *s_pConsole;
    }
    static void TearDownTestSuite() { s_pConsole.reset(); }
    // Every test finds the plug-ins loaded (the suite's set-up went through) and the editor's page.
    void SetUp() override
    {
        ASSERT_TRUE(s_pConsole && s_pConsole->pEditor && s_ready);
        m_pPage = s_pConsole->observer.m_byId.value(kEditorId);
        ASSERT_NE(m_pPage, nullptr);
    }
    static CConsoleRig& Console() { return *s_pConsole; }

    static inline std::unique_ptr<CConsoleRig> s_pConsole;
    // Set by the suite at the end of its set-up.
    static inline bool s_ready = false;
};
} // namespace EditorPluginRig
