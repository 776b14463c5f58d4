// The transfer window's lists: both are rebuilt for one file type from the entries of the
// local directory and the carrier, paired and marked in comparison mode.

#include "CMainWindow.h"

#include "checksum/crypto/CipherKey.h"
#include "console/contract/IOption.h"
#include "console/contract/IPlugin.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/plugin/lists/CItemInfoHandler.h"
#include "filetransfer/plugin/lists/CSqueezedLabel.h"
#include "filetransfer/plugin/lists/CTableWidget.h"
#include "filetransfer/plugin/transfer/TransferPaths.h"
#include "filetransfer/widgets/CWaitDialogHelper.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSysInfo>

#include <map>
#include <optional>
#include <tuple>

namespace FileTransfer
{

namespace
{
const QColor kEvenRow(243, 247, 252);
const QColor kOddRow(230, 239, 249);
constexpr int kRowHeight = 18;
constexpr int kMarkColumnWidth = 18;
}

struct CMainWindow::SListColumns
{
    bool created = false;
    bool modified = false;
    bool read = false;
    bool status = false;
    // The system's short date-time format, asked for once: asking the system locale for it
    // per row is a good part of listing a large folder.
    QLocale locale = QLocale::system();
    QString timeFormat = locale.dateTimeFormat(QLocale::ShortFormat);
    QString sizeText;

    QString TimeText(const QDateTime& time) const
    {
        // Files written or unpacked together share their time stamps: a text is made once per
        // second shown (the short format shows no milliseconds).
        if (!time.isValid() || timeFormat.contains(QLatin1Char('z')))
            return locale.toString(time, timeFormat);
        const qint64 msecs = time.toMSecsSinceEpoch();
        const qint64 second = msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000;
        const int offset = time.timeSpec() == Qt::OffsetFromUTC ? time.offsetFromUtc() : 0;
        const auto key = std::make_tuple(second, int(time.timeSpec()), offset);
        auto found = texts.find(key);
        if (found == texts.end())
            found = texts.emplace(key, locale.toString(time, timeFormat)).first;
        return found->second;
    }

private:
    mutable std::map<std::tuple<qint64, int, int>, QString> texts;
};

void CMainWindow::InitListHeader(CTableWidget* pList)
{
    QStringList labels{QString(), QStringLiteral("#"), Translate("File Name"), Translate("Size")};
    if (PluginOption(FileTransferOptions::kShowCreated))
        labels << Translate("Created");
    if (PluginOption(FileTransferOptions::kShowModified))
        labels << Translate("Modified");
    if (PluginOption(FileTransferOptions::kShowRead))
        labels << Translate("Read");
    if (pList == m_pListLocal && PluginOption(FileTransferOptions::kShowStatus))
        labels << Translate("Status");
    labels << QString();
    pList->setColumnCount(int(labels.size()));
    pList->setHorizontalHeaderLabels(labels);
    pList->resizeColumnsToContents();
    pList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    pList->horizontalHeader()->resizeSection(0, kMarkColumnWidth);
    pList->verticalHeader()->hide();
    pList->verticalHeader()->setMinimumSectionSize(kRowHeight);
    pList->verticalHeader()->setDefaultSectionSize(kRowHeight);
    pList->horizontalHeader()->setStretchLastSection(true);
}

void CMainWindow::UpdateLists(int fileType, int carrierType)
{
    CMethodTrace trace(*this, "CMainWindow::UpdateLists");
    Q_UNUSED(carrierType);
    if (!EnsureLocalDirectoryTree())
        Warn(Translate("Unable to create local site directory tree."));
    if (!EnsureCarrierDirectoryTree()) {
        Warn(Translate("Unable to create remote site directory tree."));
        return;
    }
    m_pWaitDialog->SetText(WaitText(GetCurrentCarrierType()));
    m_pWaitDialog->Show();

    CItemInfoHandler handler(m_pConsoleOptions, m_pPlugin, this);
    SListColumns columns;
    columns.created = PluginOption(FileTransferOptions::kShowCreated);
    columns.modified = PluginOption(FileTransferOptions::kShowModified);
    columns.read = PluginOption(FileTransferOptions::kShowRead);
    columns.status = PluginOption(FileTransferOptions::kShowStatus);
    columns.sizeText = Translate("%1 KB");
    // What the user selected stays selected when the same lists are built again (a refresh after
    // a change in a folder or on the instrument), as far as its files are still listed: a click
    // made before the refresh still counts.
    const int carrier = GetCurrentCarrierType();
    QStringList keptLocal;
    QStringList keptRemote;
    if (fileType == m_listedFileType && carrier == m_listedCarrier) {
        QList<ItemInfo> selected;
        GetSolidItemInfos(selected, false);
        for (const ItemInfo& item : std::as_const(selected))
            keptLocal << item.m_sName;
        GetSolidItemInfos(selected, true);
        for (const ItemInfo& item : std::as_const(selected))
            keptRemote << item.m_sName;
    }
    CProcEvent event;
    if (handler.Update(fileType, event)) {
        m_pListLocal->clearSelection();
        m_pListRemote->clearSelection();
        m_pListLocal->setRowCount(0);
        m_pListRemote->setRowCount(0);
        m_pLocalDir->setText(QString());
        // Filled first and measured once: measuring after every row costs the square of the
        // number of files.
        m_pListLocal->setUpdatesEnabled(false);
        m_pListRemote->setUpdatesEnabled(false);
        {
            // The status column checks the signature of every local file: the cipher key and its
            // settings are read once for the list.
            std::optional<CipherKey::CKeyScope> keyScope;
            if (columns.status)
                keyScope.emplace();
            for (const ItemInfo& item : handler.GetEntries())
                AddListItem(item, columns);
        }
        for (CTableWidget* pList : {m_pListLocal, m_pListRemote}) {
            FitListColumns(pList);
            pList->setUpdatesEnabled(true);
        }
        SelectByName(m_pListLocal, keptLocal);
        SelectByName(m_pListRemote, keptRemote);
        m_listedFileType = fileType;
        m_listedCarrier = carrier;
    } else {
        // The wait note goes before the message, which says that the console logs out.
        m_pWaitDialog->OnTimeOut();
        GetTracer().Error("Updating file list failed: %s", CKTracer::Printable(event.GetShortText(1)).constData());
        const QString note = m_transfers.Instrument().HasSession()
                                 ? QStringLiteral("\n\n") + LogoutNote(m_transfers.Instrument().Session())
                                 : QString();
        Warn(Translate("Updating file list failed:\n%1").arg(event.GetMessageText(1)) + note);
        NotifyLogout();
    }
    // Without a carrier the remote site says why when the instrument went away.
    m_pListRemote->SetPlaceholderText(GetCurrentCarrierType() == CARRIER_NONE ? m_lostInstrumentNote : QString());
    m_pLocalDir->setText(fileType < 0 ? QString()
                                      : Translate("%1 (%2)").arg(
                                          QSysInfo::machineHostName(),
                                          QDir::toNativeSeparators(TransferPaths::LocalTypeDir(m_pPlugin, fileType))));
    UpdateActionButtons();
}

void CMainWindow::AddListItem(const ItemInfo& item, const SListColumns& columns)
{
    CTableWidget* pList = item.m_nSite == SITE_REMOTE ? m_pListRemote : m_pListLocal;
    const int row = pList->rowCount();
    pList->insertRow(row);
    const QBrush background(row % 2 == 0 ? kEvenRow : kOddRow, Qt::SolidPattern);
    const bool empty = item.IsEmpty();
    int column = 0;
    // Each cell is complete before it joins the list, so that the list's model announces
    // nothing but the new cell.
    const auto cell = [&](const QString& text, Qt::Alignment alignment, const QVariant& entry = QVariant()) {
        auto* pItem = new QTableWidgetItem(text);
        pItem->setBackground(background);
        pItem->setTextAlignment(alignment | Qt::AlignVCenter);
        if (entry.isValid())
            pItem->setData(Qt::UserRole, entry);
        pList->setItem(row, column++, pItem);
    };
    // The mark and the name carry the entry.
    const QVariant entry = item.ToVariant();
    cell(QString(), Qt::AlignLeft, entry);
    cell(QString::number(row + 1), Qt::AlignHCenter);
    cell(empty ? QString() : item.m_sName, Qt::AlignLeft, entry);
    cell(empty ? QString() : columns.sizeText.arg((item.m_nSize + 1023) / 1024), Qt::AlignHCenter);
    if (columns.created)
        cell(empty ? QString() : columns.TimeText(item.m_created), Qt::AlignHCenter);
    if (columns.modified)
        cell(empty ? QString() : columns.TimeText(item.m_modified), Qt::AlignHCenter);
    if (columns.read)
        cell(empty ? QString() : columns.TimeText(item.m_read), Qt::AlignHCenter);
    if (columns.status && pList == m_pListLocal) {
        QString status;
        CProcEvent notChecked;
        if (!empty) {
            switch (CheckSignature(GetLocalFilePath(item), &notChecked)) {
            case FileCopy::ESignature::Signed: status = Translate("signed"); break;
            case FileCopy::ESignature::Unsigned: status = Translate("unsigned"); break;
            case FileCopy::ESignature::NotChecked: status = Translate("not checked"); break;
            }
        }
        cell(status, Qt::AlignHCenter);
        // Why it could not be checked: the installation's fault, naming what is missing.
        if (notChecked.GetCode() != 0)
            pList->item(row, column - 1)->setToolTip(notChecked.GetMessageText(1));
    }
    cell(QString(), Qt::AlignLeft);
    // The columns are fitted once the list is complete (FitListColumns).
}

void CMainWindow::FitListColumns(CTableWidget* pList)
{
    pList->resizeColumnsToContents();
    pList->horizontalHeader()->resizeSection(0, kMarkColumnWidth);
    pList->horizontalHeader()->setStretchLastSection(true);
}

void CMainWindow::SelectByName(CTableWidget* pList, const QStringList& names)
{
    if (names.isEmpty())
        return;
    QItemSelection selection;
    for (int row = 0; row < pList->rowCount(); ++row) {
        const QTableWidgetItem* pName = pList->item(row, 2);
        if (pName && !pName->text().isEmpty() && names.contains(pName->text()))
            selection.select(pList->model()->index(row, 0), pList->model()->index(row, pList->columnCount() - 1));
    }
    if (!selection.isEmpty())
        pList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool CMainWindow::GetSolidItemInfos(QList<ItemInfo>& items, bool remote) const
{
    items.clear();
    const CTableWidget* pList = remote ? m_pListRemote : m_pListLocal;
    for (const QTableWidgetItem* pItem : pList->selectedItems()) {
        if (pItem->column() != 2)
            continue;
        const ItemInfo item = ItemInfo::FromVariant(pItem->data(Qt::UserRole));
        if (!item.IsEmpty())
            items.append(item);
    }
    return !items.isEmpty();
}

bool CMainWindow::HasSolidItemInfos(bool remote) const
{
    QList<ItemInfo> items;
    return GetSolidItemInfos(items, remote);
}

bool CMainWindow::GetAllFileItemInfos(QList<ItemInfo>& items, bool remote) const
{
    items.clear();
    const CTableWidget* pList = remote ? m_pListRemote : m_pListLocal;
    for (int row = 0; row < pList->rowCount(); ++row) {
        if (!pList->item(row, 0))
            continue;
        const ItemInfo item = pList->GetItemInfo(row);
        if (!item.IsEmpty())
            items.append(item);
    }
    return !items.isEmpty();
}

std::optional<ItemInfo> CMainWindow::FindEntryOnOtherSite(const ItemInfo& item, int site) const
{
    QList<ItemInfo> others;
    GetAllFileItemInfos(others, site != SITE_REMOTE);
    // The partner of the same name first, else one that differs only in case.
    std::optional<ItemInfo> found;
    for (const ItemInfo& other : others) {
        if (other.m_sName == item.m_sName)
            return other;
        if (!found && other.m_sName.compare(item.m_sName, Qt::CaseInsensitive) == 0)
            found = other;
    }
    return found;
}

bool CMainWindow::IsEntryExistOnOtherSite(const ItemInfo& item, int site) const
{
    return FindEntryOnOtherSite(item, site).has_value();
}

// ------------------------------------------------------------------ paths

QString CMainWindow::GetLocalFilePath(const ItemInfo& item) const
{
    return m_transfers.LocalFilePath(item);
}

QString CMainWindow::GetCarrierFilePath(const ItemInfo& item) const
{
    return m_transfers.CarrierFilePath(item);
}

QString CMainWindow::GetTempFilePath(const FileInfo& info)
{
    return m_transfers.TempFilePath(info);
}

QString CMainWindow::GetItemFilePath(const ItemInfo& item)
{
    if (item.m_nSite == SITE_LOCAL)
        return GetLocalFilePath(item);
    if (GetCurrentCarrierType() == CARRIER_DRIVE)
        return GetCarrierFilePath(item);
    return GetTempFilePath(item);
}

} // namespace FileTransfer
