#pragma once

#include "console/contract/ConsoleSession.h"
#include "core/broker/CInetAddress.h"
#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/plugin/lists/IContextMenuHandler.h"
#include "filetransfer/plugin/lists/ItemInfo.h"
#include "filetransfer/plugin/transfer/CFileTransfers.h"
#include "filetransfer/plugin/transfer/FileCopy.h"
#include "filetransfer/plugin/transfer/ITransferPort.h"
#include "filetransfer/shared/filetypes/FileTypes.h"
#include "platform/klog/CKTracerSupport.h"

#include "ZELGUIControls/CPluginBaseWidget.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class CAdjustButton;
class CDheaderWhite;
class CProcEvent;
class CWaitDialogHelper;
class CZELComboBox;
class IMruDirManager;
class IOption;
class IPlugin;
class IPluginManager;
class IProcEvent;
class QDir;
class QLabel;
class ZELTransferButton;

namespace FileTransfer
{
class CCarrierComboBox;
class CSqueezedLabel;
class CTableWidget;
}

namespace FileTransfer
{
// The page of the file transfer plug-in: the local site (the local directory of the selected
// file type) and the remote site (the same type on the selected carrier: the instrument or a
// drive) side by side, the file type and carrier selectors, the transfer buttons between the
// lists and the colour legend below them. It follows the console's session, the drives and the
// instrument's allowed actions, rebuilds both lists on every refresh and moves, removes and
// opens files. Made once by the plug-in object; the console owns it.
//
// Instrument files that are only looked at (opened, or shown in the context menu) are fetched
// into a private temporary folder of the window, removed with it.
//
// The file and transfer work is the plug-in's transfer part (CFileTransfers): the window's
// members of it forward to it, and the window answers its questions and shows its messages
// and progress as its port.
class CMainWindow : public CPluginBaseWidget,
                    public IContextMenuHandler,
                    public ICarrier,
                    public ITransferPort,
                    public CKTracerSupport
{
    Q_OBJECT

public:
    // A file type the window offers: its caption and the actions the carrier allows on it.
    struct SFileTypeEntry
    {
        QString displayName;
        int allowedActions = 0;
    };

    CMainWindow(IOption* pConsoleOptions, IPlugin* pPlugin, IMruDirManager* pMruDirs, IPluginManager* pPluginManager,
                QWidget* pParent);
    ~CMainWindow() override;

    // ICarrier
    int GetCurrentCarrierType() const override;
    QString GetCurrentCarrierDir() const override;

    // IContextMenuHandler: a small menu for the entry's file (Open, Show containing folder,
    // Copy path); an instrument file is fetched into the temporary folder first.
    void DisplayMenu(const ItemInfo& item, const QPoint& globalPosition) override;

    // ---- selectors
    // The file type of a selector entry; -1 for none.
    int GetFileType(int index) const;
    int GetCurrentFileType() const;
    int GetCarrierType(int index) const;
    QString GetCarrierDir(int index) const;
    // Every file type the window knows, in ascending order.
    void GetFileTypes(QList<int>& types) const;
    // The instrument's file types.
    bool GetFileTypes(const QString& host, int port, const QString& sessionId, std::vector<EFileType>& types,
                      IProcEvent& event);
    // The allowed actions of the current file type; 0 when unknown.
    int GetAllowedRemoteAction() const;

    // ---- refresh
    // Rebuilds the selectors and both lists for the carrier. A page that is not shown (another
    // plug-in's page is, or the console's window is hidden) asks nobody and puts no note over what
    // is shown: it marks itself stale and refreshes once it is shown again.
    void RefreshAll(int carrierType);
    // Whether a refresh waits for the page to be shown.
    bool IsStale() const { return m_bStale; }
    void InitFileTypes(int carrierType);
    bool CheckRemoteConnection(const QString& host, int port, CProcEvent& event);
    // Checks that the file manager answers; a failure is shown with the action, and a failure
    // that stops the work (an ERROR) with the note after it. False when the work must stop.
    bool VerifyRemoteConnection(const QString& host, int port, const QString& actionText,
                                const QString& noteOnError = QString());
    void UpdateActionButtons();
    // Offers to create the directories of every file type that are missing below the root;
    // false only when the root itself does not exist. While the window that holds the page is
    // not shown yet (the console builds its pages before it shows its main window) the offer
    // waits until that window is shown, so that nothing waits for an answer before the user
    // sees the program; the lists are then built with what there is, and built again when the
    // user lets the directories be made. A window made while the one that holds it is on the
    // screen already (the page made when the user first comes to it) asks once it is shown itself.
    bool EnsureDirectoryTree(const QDir& root);
    bool EnsureLocalDirectoryTree();
    bool EnsureCarrierDirectoryTree();
    // Asks the console to log out (the instrument's list could not be read).
    void NotifyLogout();
    // An 8 x 8 swatch of the colour in a white frame.
    static void SetLegendColors(const QColor& color, QLabel* pLabel);

    // ---- lists
    void UpdateLists(int fileType, int carrierType);
    void InitListHeader(CTableWidget* pList);
    // What the rows of one listing show, and the texts every row uses, worked out once per listing.
    struct SListColumns;
    // Appends a row; the columns keep their widths until FitListColumns.
    void AddListItem(const ItemInfo& item, const SListColumns& columns);
    // Fits the columns to what the list holds, once it is filled.
    void FitListColumns(CTableWidget* pList);
    // Selects the rows of the list whose file has one of the names (the user's selection before
    // the list was built again).
    void SelectByName(CTableWidget* pList, const QStringList& names);
    // The selected entries of a list that are not empty counterparts; true when there is one.
    bool GetSolidItemInfos(QList<ItemInfo>& items, bool remote) const;
    bool HasSolidItemInfos(bool remote) const;
    // Every entry of a list that is not an empty counterpart, in row order.
    bool GetAllFileItemInfos(QList<ItemInfo>& items, bool remote) const;
    // Whether the other site lists a file of the entry's name (without regard to case).
    bool IsEntryExistOnOtherSite(const ItemInfo& item, int site) const;

    // ---- paths
    QString GetLocalFilePath(const ItemInfo& item) const;
    QString GetCarrierFilePath(const ItemInfo& item) const;
    // Where the entry's file can be read now: local, on the drive, or the temporary copy.
    QString GetItemFilePath(const ItemInfo& item);
    // The place of a temporary copy of an instrument file, in the private temporary folder, which
    // is made when the first copy needs it.
    QString GetTempFilePath(const FileInfo& info);

    // ---- transfers (each answers whether the caller may go on with the next file)
    bool Upload(const ItemInfo& item, int carrierType, bool& overwrite);
    // Into the local directory of the entry's type; the old local file is replaced only by a
    // complete copy. transferred tells whether a file arrived (not skipped, not failed).
    bool Download(const ItemInfo& item, int carrierType, bool& overwrite, bool* pTransferred = nullptr);
    // The transfer itself; from the instrument into the destination (the temporary folder when
    // temporary is set), from a drive into the local directory.
    bool Download(const ItemInfo& item, int carrierType, bool& overwrite, const QString& destination, bool temporary,
                  bool* pTransferred = nullptr);
    bool Remove(const ItemInfo& item, int carrierType);
    // ITransferPort: asks whether the file may be overwritten (Yes, Yes to All, No).
    bool Overwrite(const QString& path, bool& yesToAll) override;
    // The signature of a local file (FileCopy::CheckSignature).
    FileCopy::ESignature CheckSignature(const QString& path, IProcEvent* pWhyNotChecked) const;
    static bool ReadFile(const QString& path, QString& text, QString* pError);
    // Copies a file with its time stamps; the destination is replaced only by a complete copy.
    bool CopyFileAndTimestamps(const QString& source, const QString& destination, QString& error);
    void SetFileTime(const QString& path, const FileInfo& info);
    // Unpacks a downloaded result archive into its type's local directory and removes it.
    bool UnzipResultFile(const ItemInfo& item);

    // ---- calls to other plug-ins
    QString GetCallMethodName() const;
    void NotifyCall(const QUuid& sender, const QString& method, const QVariant& argument, const QVariant& result);
    void UpdateCallButtons();
    void ItemDoubleClicked(const ItemInfo& item);
    // Opens a file with the desktop's application; programs are refused with a message.
    bool OpenFile(const QString& path);

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

signals:
    void SessionChanged(bool connected);
    void DeviceChanged(bool arrived, const QString& root);

public slots:
    void on_m_pNew_clicked();
    void on_m_pEdit_clicked();
    void on_m_pFileType_currentIndexChanged(int index);
    void on_m_pCarrierType_currentIndexChanged(int index);
    void on_m_pListLocal_doubleClicked(const QModelIndex& index);
    void on_m_pListRemote_doubleClicked(const QModelIndex& index);
    void on_m_pListLocal_itemSelectionChanged();
    void on_m_pListRemote_itemSelectionChanged();
    void on_m_pUpload_clicked();
    void on_m_pDownload_clicked();
    void on_m_pRemove_clicked();
    void on_m_pRefreshList_clicked();
    void OnRefreshAll();

protected:
    void customEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    QString Translate(const char* text) const;
    bool PluginOption(const char* name) const;
    // The instrument as the console's options name it now ("Host", "Port").
    CInetAddress InstrumentAddress() const;
    // The sub directories of the file types that are missing below the root, in table order.
    static QStringList MissingSubDirs(const QDir& root);
    // Asks whether the missing directories are to be made and makes them; true when it did.
    bool OfferDirectoryTree(const QDir& root, const QStringList& missing);
    // Asks the offers that waited for the window to be shown.
    void OfferDeferredDirectoryTrees();
    // The carrier type as far as it can be used now: no carrier for the instrument while the
    // console has no session, or while its session is one whose instrument could not be reached.
    int CarrierInEffect(int carrierType) const;
    // The instrument's file types and the actions it allows on each (one message per failure);
    // false, with the remote site's note saying why, when the instrument cannot be reached or
    // gives no list of its types.
    bool ReadInstrumentFileTypes(const SConsoleSession& session, QList<int>& types, QMap<int, int>& allowedActions);
    // The page goes on with its local side (its remote site shows the note) and asks the
    // console to log out.
    void LoseInstrument(const SConsoleSession& session);
    // What a message that ends with the console's logout says of it.
    QString LogoutNote(const SConsoleSession& session) const;
    // Shows the event of a refresh step (the wait note ends before it), with the note after it.
    bool ShowRefreshEvent(bool ok, IProcEvent& event, const QString& context, const QString& note = QString());
    // What the refresh's wait note says it waits for, for the carrier.
    QString WaitText(int carrierType) const;
    // A refresh asked for while one runs (a console event or a changed folder delivered while a
    // message or the wait note of the running one is up) is not run inside it: it runs once,
    // after the running one has ended. True when the refresh may run now.
    bool BeginRefresh();
    void EndRefresh();
    // The overwrite question for the selected entries whose name the other site lists.
    QString OverwriteQuestion(const QList<ItemInfo>& items, bool toRemote) const;
    // The other site's entry of the same name, if it lists one.
    std::optional<ItemInfo> FindEntryOnOtherSite(const ItemInfo& item, int site) const;
    // After an upload to the instrument that did not complete: takes away what the instrument
    // may keep of it, never a file that was there before and is unchanged.
    void RemovePartialUpload(const ItemInfo& item, bool update, const std::optional<ItemInfo>& before);
    // Copies to the drive (an upload) or from it (a download) through a temporary name.
    bool CopyToPlace(const QString& source, const QString& destination, const FileInfo& times, QString& error);
    // A destination whose name is a symbolic link is refused, never written through: true (and
    // the refusal shown with the context) when it is one.
    bool RefusedAsLink(const QString& destination, const QString& context);

    // ITransferPort
    bool Report(bool ok, IProcEvent& event, const QString& context) override;
    void Warn(const QString& text) override;
    std::unique_ptr<IProgress> BeginTransfer(const QString& text, qint64 octets, bool resumed) override;
    std::unique_ptr<IProgress> BeginWait(const QString& text) override;

    IOption* m_pConsoleOptions;
    IPlugin* m_pPlugin;
    IMruDirManager* m_pMruDirs;
    IPluginManager* m_pPluginManager;
    QMap<int, SFileTypeEntry> m_fileTypes;
    CFileTransfers m_transfers;
    QString m_folderQuestion;
    // Roots whose offer waits for the shown window, and the window watched for it.
    QStringList m_deferredRoots;
    QPointer<QWidget> m_pShowWatched;
    // While the constructor runs.
    bool m_bMaking = true;
    std::unique_ptr<CWaitDialogHelper> m_pWaitDialog;
    bool m_bTransferInProgress = false;
    // Refreshes under way (nested only through messages and wait notes), and whether one was
    // asked for meanwhile.
    int m_nRefreshDepth = 0;
    bool m_bRefreshAgain = false;
    // A refresh was asked for while the page was not shown: it runs when the page is shown.
    bool m_bStale = false;
    // The file type and carrier the lists show.
    int m_listedFileType = -1;
    int m_listedCarrier = -1;
    // The session whose instrument could not be reached, and what the remote site says of it.
    QString m_lostSessionId;
    QString m_lostInstrumentNote;

    QLabel* m_pHeadLine = nullptr;
    CZELComboBox* m_pFileType = nullptr;
    CAdjustButton* m_pEdit = nullptr;
    CAdjustButton* m_pNew = nullptr;
    CAdjustButton* m_pRefreshList = nullptr;
    CDheaderWhite* m_pLocalSite = nullptr;
    CDheaderWhite* m_pRemoteSite = nullptr;
    CTableWidget* m_pListLocal = nullptr;
    CTableWidget* m_pListRemote = nullptr;
    CSqueezedLabel* m_pLocalDir = nullptr;
    CCarrierComboBox* m_pCarrierType = nullptr;
    ZELTransferButton* m_pUpload = nullptr;
    ZELTransferButton* m_pDownload = nullptr;
    ZELTransferButton* m_pRemove = nullptr;
};

} // namespace FileTransfer
