#pragma once

#include "filetransfer/plugin/carriers/ICarrier.h"
#include "filetransfer/plugin/lists/IContextMenuHandler.h"
#include "platform/klog/CKTracerSupport.h"

#include "CPluginBaseWidget.h"

#include <QMap>
#include <QString>

class CAdjustButton;
class CCarrierComboBox;
class CDheaderWhite;
class CSqueezedLabel;
class CTableWidget;
class CZELComboBox;
class IMruDirManager;
class IOption;
class IPlugin;
class IPluginManager;
class QLabel;
class ZELTransferButton;

// The page of the file transfer plug-in: the local site (the local directory of the selected
// file type) and the remote site (the same type on the selected carrier) side by side, the
// file type and carrier selectors, the transfer buttons between the lists and the colour
// legend below them. Made once by the plug-in object; the console owns it.
class CMainWindow : public CPluginBaseWidget, public IContextMenuHandler, public ICarrier, public CKTracerSupport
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

    // IContextMenuHandler
    void DisplayMenu(const ItemInfo& item, const QPoint& globalPosition) override;

    // The file type of a selector entry; -1 for none.
    int GetFileType(int index) const;
    int GetCurrentFileType() const;
    int GetCarrierType(int index) const;
    QString GetCarrierDir(int index) const;
    // Every file type the window knows, in ascending order.
    void GetFileTypes(QList<int>& types) const;
    // The allowed actions of the current file type; 0 when unknown.
    int GetAllowedRemoteAction() const;

    // Rebuilds the selector and the lists for the carrier type.
    void RefreshAll(int carrierType);
    void InitFileTypes(int carrierType);
    // Sets the columns of a list.
    void InitListHeader(CTableWidget* pList);
    void UpdateActionButtons();
    void UpdateCallButtons();

    // An 8 x 8 swatch of the colour in a white frame.
    static void SetLegendColors(const QColor& color, QLabel* pLabel);

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }

signals:
    void SessionChanged(bool connected);
    void DeviceChanged(bool arrived, const QString& root);

public slots:
    void on_m_pFileType_currentIndexChanged(int index);
    void on_m_pCarrierType_currentIndexChanged(int index);
    void on_m_pListLocal_itemSelectionChanged();
    void on_m_pListRemote_itemSelectionChanged();
    void on_m_pRefreshList_clicked();
    void OnRefreshAll();

protected:
    void customEvent(QEvent* pEvent) override;

private:
    void BuildForm();
    QWidget* BuildSite(QWidget* pParent, bool remote);
    void BuildLegend(QWidget* pFooter);
    QString Translate(const char* text) const;
    bool PluginOption(const char* name) const;

    IOption* m_pConsoleOptions;
    IPlugin* m_pPlugin;
    IMruDirManager* m_pMruDirs;
    IPluginManager* m_pPluginManager;
    QMap<int, SFileTypeEntry> m_fileTypes;
    bool m_bTransferInProgress = false;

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
