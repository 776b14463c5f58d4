// The transfer window's hand-over of definition files to other plug-ins (call events), the
// opening of other files with the desktop's applications and the context menu of a file.

#include "CMainWindow.h"

#include "ShowEvent.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginCalls.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/lists/CTableWidget.h"
#include "filetransfer/plugin/transfer/FileTransferPluginCodes.h"
#include "platform/desktop/DesktopOpen.h"

#include "ZELGUIControls/CAdjustButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <map>
#include <memory>

namespace FileTransfer
{

namespace
{
// The call that hands files of the type over to another plug-in (a protocol not finished is handed
// over as a protocol), and the argument of its probe.
QString CallMethod(int fileType, int* pProbeArgument = nullptr)
{
    const PluginCalls::SCall* pCall = PluginCalls::FileCallOf(
        fileType == FT_PROTOCOL_NOT_FINISHED ? FT_SCRIPT : EFileType(fileType));
    if (pProbeArgument)
        *pProbeArgument = pCall ? int(pCall->fileType) : fileType;
    return pCall ? QString::fromLatin1(pCall->method) : QString();
}

// The probes: one per method, made on first use and kept for the process.
CCallEvent* Probe(const QUuid& sender, const QString& method, int argument)
{
    static std::map<QString, std::unique_ptr<CCallEvent>> s_probes;
    auto& probe = s_probes[method];
    if (!probe)
        probe = std::make_unique<CCallEvent>(sender, method, QVariant(argument), QVariant());
    return probe.get();
}
}

QString CMainWindow::GetCallMethodName() const
{
    return CallMethod(GetCurrentFileType());
}

void CMainWindow::NotifyCall(const QUuid& sender, const QString& method, const QVariant& argument,
                             const QVariant& result)
{
    if (!m_pPluginManager)
        return;
    CCallEvent call(sender, method, argument, result);
    m_pPluginManager->PostEvent(&call);
}

void CMainWindow::UpdateCallButtons()
{
    int argument = 0;
    const QString method = CallMethod(GetCurrentFileType(), &argument);
    const bool accepted = !method.isEmpty() && m_pPluginManager
                          && m_pPluginManager->IsEventAccepted(Probe(m_pPlugin->GetId(), method, argument));
    m_pEdit->setVisible(accepted);
    m_pNew->setVisible(accepted);
    if (accepted) {
        QList<ItemInfo> items;
        GetSolidItemInfos(items, false);
        m_pEdit->setEnabled(items.size() == 1);
        m_pNew->setEnabled(true);
    }
}

void CMainWindow::on_m_pEdit_clicked()
{
    QList<ItemInfo> items;
    GetSolidItemInfos(items, false);
    if (items.size() == 1)
        NotifyCall(m_pPlugin->GetId(), GetCallMethodName(), GetLocalFilePath(items.first()), QVariant());
}

void CMainWindow::on_m_pNew_clicked()
{
    NotifyCall(m_pPlugin->GetId(), GetCallMethodName(), QVariant(), QVariant());
}

void CMainWindow::on_m_pListLocal_doubleClicked(const QModelIndex& index)
{
    if (m_pListLocal->item(index.row(), 0))
        ItemDoubleClicked(m_pListLocal->GetItemInfo(index.row()));
}

void CMainWindow::on_m_pListRemote_doubleClicked(const QModelIndex& index)
{
    if (m_pListRemote->item(index.row(), 0))
        ItemDoubleClicked(m_pListRemote->GetItemInfo(index.row()));
}

void CMainWindow::ItemDoubleClicked(const ItemInfo& item)
{
    if (item.IsEmpty())
        return;
    switch (item.m_nFileType) {
    case FT_ASSAYSET:
    case FT_ASSAYPARAMETERSET_AS:
    case FT_ASSAYDEFINITION_AS:
    case FT_NORMALIZATIONDEFINITION_AS: {
        // The entry chooses the method; the file is always the one selected in the local list.
        QList<ItemInfo> selected;
        GetSolidItemInfos(selected, false);
        if (selected.size() == 1)
            NotifyCall(m_pPlugin->GetId(), CallMethod(item.m_nFileType), GetLocalFilePath(selected.first()),
                       QVariant());
        return;
    }
    default: break;
    }
    const QString path = GetItemFilePath(item);
    if (item.m_nSite == SITE_REMOTE) {
        const int carrierType = GetCurrentCarrierType();
        if (carrierType == CARRIER_REMOTE) {
            bool overwrite = true;
            if (!Download(item, carrierType, overwrite, path, true))
                return;
        } else if (carrierType != CARRIER_DRIVE) {
            return;
        }
    }
    OpenFile(path);
}

bool CMainWindow::OpenFile(const QString& path)
{
    CProcEvent event;
    switch (DesktopOpen::OpenWithDesktop(path)) {
    case DesktopOpen::EResult::Opened: return true;
    case DesktopOpen::EResult::Program:
        // A file that can be run as a program is never opened.
        event.Set(FileTransferCodes::ProgramNotOpened, WARNING, QFileInfo(path).absoluteFilePath());
        break;
    case DesktopOpen::EResult::NoFile:
    case DesktopOpen::EResult::NotOpened: break;
    }
    ShowEvent(this, false, event, Translate("Opening '%1'").arg(QFileInfo(path).fileName()), true);
    return false;
}

void CMainWindow::DisplayMenu(const ItemInfo& item, const QPoint& globalPosition)
{
    const int carrierType = GetCurrentCarrierType();
    const QString path = GetItemFilePath(item);
    if (item.m_nSite == SITE_REMOTE && carrierType != CARRIER_DRIVE) {
        if (carrierType != CARRIER_REMOTE)
            return;
        bool overwrite = true;
        if (!Download(item, carrierType, overwrite, path, true))
            return;
    }
    if (item.m_nFileType == FT_ASSAYSET)
        return;

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("FileMenu"));
    QAction* pOpen = menu.addAction(Translate("&Open"));
    QAction* pFolder = menu.addAction(Translate("Show containing &folder"));
    QAction* pCopy = menu.addAction(Translate("&Copy path"));
    const QAction* pChosen = menu.exec(globalPosition);
    if (pChosen == pOpen)
        OpenFile(path);
    else if (pChosen == pFolder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    else if (pChosen == pCopy)
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(path));
}

} // namespace FileTransfer
