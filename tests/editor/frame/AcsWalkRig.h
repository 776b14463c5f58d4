#pragma once

// The console as a user meets it: its main window with its plug-in manager over a plug-in folder
// holding the file transfer plug-in and the editor, the stand-in instrument on a free loopback
// port (users of its sample configuration), a local root of the test and every message box
// answered through the answer hook.

#include "tests/console/app/StandinProcess.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/ConsoleLook.h"

#include "console/app/bottompanel/CBottomPanel.h"
#include "console/app/login/CBackgroundCall.h"
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/shared/filetypes/SubDir.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>

#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <optional>

#include <functional>
#include <memory>

namespace AcsWalkRig
{
inline const QUuid kFileTransferId(PluginIds::kFileTransfer);
inline const QUuid kEditorId(PluginIds::kAcsEditor);

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The posted events reach every page; the time lets queued calls and timers run too.
inline void Deliver(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

class CConsole
{
public:
    // The console's local root: that folder below the test's temporary folder; further plug-ins
    // (library file names of bin/) are loaded beside the file transfer plug-in and the editor.
    explicit CConsole(const QString& root = QStringLiteral("root"), const QStringList& morePlugins = {})
        : m_root(root)
        , m_plugins(QStringList{QStringLiteral("libkPluginFileTransfer.so"), QStringLiteral("libkPluginAcsEditor.so")}
                    + morePlugins)
    {}

    // Prepare writes the root's files before the console starts.
    bool Start(const std::function<bool(const QDir& root)>& prepare, QString& error)
    {
        if (!m_dir.isValid()) {
            error = QStringLiteral("no temporary folder");
            return false;
        }
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("AcsWalkTest"));
        RegisterConsoleResources();
        QApplication::setQuitOnLastWindowClosed(false);
        CMiddlewareSettings::GetInstance().SetReadTimeout(10000);

        // The whole local tree, as the file transfer plug-in expects it (it asks to make it
        // otherwise).
        const QDir root(Root());
        for (const SubDir& subDir : SubDirTable()) {
            if (!root.mkpath(subDir.GetPath())) {
                error = QStringLiteral("the local tree could not be made");
                return false;
            }
        }
        if (!prepare(root)) {
            error = QStringLiteral("the root could not be prepared");
            return false;
        }
        CCommandLine::Instance()->Parse({QStringLiteral("kClient"), QStringLiteral("-RootDir=") + Root()});

        // The plug-in folder holds copies of the chosen plug-ins only, and links to the libraries
        // beside them in bin/ that they find through their run path.
        const QString plugins = m_dir.filePath(QStringLiteral("plugins"));
        QDir().mkpath(plugins);
        const QDir bin(Bin());
        for (const QString& library : bin.entryList({QStringLiteral("lib*.so")}, QDir::Files)) {
            if (!library.startsWith(QLatin1String("libkPlugin"), Qt::CaseInsensitive)
                && !QFile::link(bin.filePath(library), plugins + QLatin1Char('/') + library)) {
                error = QStringLiteral("%1 could not be linked").arg(library);
                return false;
            }
        }
        for (const QString& name : std::as_const(m_plugins)) {
            const QString target = plugins + QLatin1Char('/') + name;
            if (!QFile::copy(Bin() + QLatin1Char('/') + name, target)
                || !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther)) {
                error = QStringLiteral("%1 could not be copied").arg(name);
                return false;
            }
        }
        // The stand-in knows the users of its sample configuration and serves an empty file
        // manager, so that the transfer page finds its remote site.
        QJsonObject config = QJsonDocument::fromJson(ReadAll(TestPaths::SourceDir()
                                                             + QStringLiteral("/tools/standin-instrument/"
                                                                              "standin-instrument.json")))
                                 .object();
        // The operator may move files (the transfer page logs out a user without that right),
        // but holds no other right.
        QJsonArray users = config.value(QStringLiteral("users")).toArray();
        for (QJsonValueRef user : users) {
            QJsonObject entry = user.toObject();
            if (entry.value(QStringLiteral("name")).toString() == QLatin1String("operator")) {
                entry.insert(QStringLiteral("rights"), QJsonArray{QStringLiteral("FileTransfer")});
                user = entry;
            }
        }
        config.insert(QStringLiteral("users"), users);
        const QJsonArray all{QStringLiteral("upload"), QStringLiteral("download"), QStringLiteral("remove"),
                             QStringLiteral("update")};
        config.insert(
            QStringLiteral("fileManager"),
            QJsonObject{{QStringLiteral("root"), QStringLiteral("instrument")},
                        {QStringLiteral("types"), QJsonObject{{QStringLiteral("SCRIPT"), all},
                                                              {QStringLiteral("ASSAYSET"), all},
                                                              {QStringLiteral("ASSAYPARAMETERSET_AS"), all}}}});
        const QString configPath = m_dir.filePath(QStringLiteral("standin/standin.json"));
        if (!config.contains(QStringLiteral("users"))
            || !QDir().mkpath(m_dir.filePath(QStringLiteral("standin/instrument")))
            || !WriteAll(configPath, QJsonDocument(config).toJson())) {
            error = QStringLiteral("the stand-in's configuration could not be written");
            return false;
        }
        m_port = m_standin.Start({QStringLiteral("--config"), configPath});
        if (m_port == 0) {
            error = QStringLiteral("the stand-in did not start");
            return false;
        }
        m_look.emplace();
        m_manager = std::make_unique<CPluginManager>(plugins);
        m_window = std::make_unique<CMainWindow>(m_manager.get(), nullptr);
        m_window->resize(1280, 860);
        m_window->show();
        Deliver();
        if (!Page(kFileTransferId) || !Page(kEditorId) || m_manager->GetPlugins().size() != m_plugins.size()) {
            error = QStringLiteral("the plug-ins were not loaded");
            return false;
        }
        return true;
    }

    ~CConsole()
    {
        m_window.reset();
        m_manager.reset();
        m_standin.Stop();
        CBackgroundCall::WaitForAll(15000);
        CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);
    }

    QString Root() const { return m_dir.filePath(m_root); }
    QString Folder() const { return m_dir.path(); }
    static QString Bin() { return TestPaths::BuildDir() + QStringLiteral("/bin"); }
    CMainWindow& Window() { return *m_window; }
    CPluginManager& Manager() { return *m_manager; }
    CMessageBoxRecorder& Boxes() { return m_boxes; }
    CStandinProcess& Standin() { return m_standin; }
    int Port() const { return m_port; }

    // The page of the plug-in in the window's page stack.
    QWidget* Page(const QUuid& id) const
    {
        auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidget"));
        for (int i = 0; stack && i < stack->count(); ++i) {
            if (stack->widget(i)->windowTitle() == id.toString())
                return stack->widget(i);
        }
        return nullptr;
    }
    QWidget* CurrentPage() const
    {
        auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidget"));
        return stack ? stack->currentWidget() : nullptr;
    }

    // The user picks the plug-in in the window's list.
    bool Activate(const QUuid& id)
    {
        auto* list = m_window->findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
        for (int row = 0; list && row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == id.toString()) {
                list->setCurrentRow(row);
                Deliver();
                return CurrentPage() == Page(id);
            }
        }
        return false;
    }

    // "File > Login..." as the user (password the user's name), waiting for the outcome.
    bool Login(const QString& user)
    {
        m_window->BeginLogin(QStringLiteral("127.0.0.1"), m_port, user, user);
        const QDeadlineTimer deadline(30000);
        while ((m_window->IsLoginRunning() || m_window->GetBottomPanel()->IsQueryRunning()) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        Deliver();
        return !m_window->IsLoginRunning() && !m_window->GetOption(QStringLiteral("SessionId")).toString().isEmpty();
    }
    // "File > Logout".
    void Logout()
    {
        m_window->OnLogout();
        Deliver();
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
    QStringList m_plugins;
    CMessageBoxRecorder m_boxes{QMessageBox::Ok};
    CStandinProcess m_standin;
    int m_port = 0;
    // Declared before the window, so that the window goes first and the look after it.
    std::optional<CConsoleLook> m_look;
    std::unique_ptr<CPluginManager> m_manager;
    std::unique_ptr<CMainWindow> m_window;
};
// The run command's sample folder, made by standin-samples of the build in the folder.
inline bool MakeRunData(const QString& folder)
{
    QProcess samples;
    samples.start(CConsole::Bin() + QStringLiteral("/standin-samples"), {folder});
    return samples.waitForFinished(60000) && samples.exitStatus() == QProcess::NormalExit && samples.exitCode() == 0;
}

// What the user sees of the editor and the transfer page, and what the user does there.
class CEditorView
{
public:
    void Bind(CConsole* pConsole)
    {
        m_pConsole = pConsole;
        m_pEditor = pConsole->Page(kEditorId);
        m_pTransfer = pConsole->Page(kFileTransferId);
    }

    template<typename T = QWidget>
    T* Find(const char* name) const
    {
        return m_pEditor->findChild<T*>(QLatin1String(name));
    }
    QString Header() const { return Find<QLabel>("ContainerHeadLine")->text(); }
    QWidget* CurrentStep() const { return Find<QStackedWidget>("stackedWidgetProcessWizard")->currentWidget(); }
    QString CurrentPageClass() const
    {
        return CurrentStep() ? QString::fromLatin1(CurrentStep()->metaObject()->className()) : QString();
    }
    // A control of the shown page by its object name.
    template<typename T>
    T* Control(const char* name) const
    {
        return CurrentStep() ? CurrentStep()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    bool Click(const char* button) const
    {
        auto* pButton = Find<QAbstractButton>(button);
        if (!pButton || !pButton->isVisibleTo(m_pEditor) || !pButton->isEnabled())
            return false;
        pButton->click();
        Deliver();
        return true;
    }
    bool IsOffered(const char* button) const
    {
        auto* pButton = Find<QAbstractButton>(button);
        return pButton && pButton->isVisibleTo(m_pEditor) && pButton->isEnabled();
    }
    // The row of the view whose column-0 text reads the text (blanks around it and a unit after
    // it aside), selected and clicked.
    static bool ClickRow(QAbstractItemView* pView, const QString& text)
    {
        QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
        for (int row = 0; pModel && row < pModel->rowCount(); ++row) {
            const QModelIndex index = pModel->index(row, 0);
            const QString item = index.data().toString().trimmed();
            if (item == text || item.startsWith(text + QLatin1Char(' '))) {
                pView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                pView->setCurrentIndex(index);
                emit pView->clicked(index);
                Deliver();
                return true;
            }
        }
        return false;
    }
    static void Type(QLineEdit* pEdit, const QString& text)
    {
        pEdit->setFocus();
        pEdit->selectAll();
        pEdit->insert(text); // as typed: textEdited and textChanged
        Deliver();
    }
    // The combo box entry that reads the text (blanks around it and a unit after it aside), as
    // the user picks it.
    static bool Choose(QComboBox* pCombo, const QString& text)
    {
        for (int index = 0; index < pCombo->count(); ++index) {
            const QString item = pCombo->itemText(index).trimmed();
            if (item == text || item.startsWith(text + QLatin1Char(' '))) {
                pCombo->setCurrentIndex(index);
                emit pCombo->activated(index);
                Deliver();
                return true;
            }
        }
        return false;
    }

    // The history dialog opened by the page's History button: its rows, then closed.
    int HistoryRows()
    {
        int rows = -1;
        QTimer::singleShot(0, [&rows] {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDialog)
                return;
            if (auto* pView = pDialog->findChild<QAbstractItemView*>())
                rows = pView->model() ? pView->model()->rowCount() : -1;
            pDialog->reject();
        });
        auto* pHistory = Control<QAbstractButton>("m_btnHistory");
        if (pHistory && pHistory->isVisibleTo(m_pEditor))
            pHistory->click();
        Deliver();
        return rows;
    }

    // Edit of the file transfer page on the local file of the set, listed under the file type.
    bool EditFromFileTransfer(const QString& fileName, const QString& type = QStringLiteral("Assay Control Set"))
    {
        if (!m_pConsole->Activate(kFileTransferId))
            return false;
        auto* pTypes = m_pTransfer->findChild<QComboBox*>(QStringLiteral("m_pFileType"));
        auto* pEdit = m_pTransfer->findChild<QAbstractButton*>(QStringLiteral("m_pEdit"));
        auto* pLocal = m_pTransfer->findChild<QTableWidget*>(QStringLiteral("m_pListLocal"));
        if (!pTypes || !pEdit || !pLocal)
            return false;
        pTypes->setCurrentIndex(pTypes->findText(type));
        // The page is the console's lazy page: the refresh is the window's inside it.
        QWidget* pWindow = nullptr;
        if (!QMetaObject::invokeMethod(m_pTransfer, "EnsureContent", Q_RETURN_ARG(QWidget*, pWindow)) || !pWindow
            || !QMetaObject::invokeMethod(pWindow, "OnRefreshAll"))
            return false;
        Deliver(20);
        pLocal->clearSelection();
        for (int row = 0; row < pLocal->rowCount(); ++row) {
            if (pLocal->item(row, 2) && pLocal->item(row, 2)->text() == fileName)
                pLocal->selectRow(row);
        }
        if (!pEdit->isEnabled())
            return false;
        pEdit->click();
        Deliver(10);
        return m_pConsole->CurrentPage() == m_pEditor;
    }

protected:
    CConsole* m_pConsole = nullptr;
    QWidget* m_pEditor = nullptr;
    QWidget* m_pTransfer = nullptr;
};
} // namespace AcsWalkRig
