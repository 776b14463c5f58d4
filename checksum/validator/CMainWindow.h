#pragma once

#include "ZELGUIControls/CPluginBaseWidget.h"
#include "filetransfer/widgets/FileListSorting.h"
#include "platform/klog/CKTracerSupport.h"

#include <memory>

class CAdjustButton;
class CInfoBox;
class CZELGDPllusTableViewQItemDelegate;
class CZELLineEdit;
class CZELTableCtrl;
class IOption;
class QLabel;

namespace ChecksumValidator
{
// The validator's page: a folder field with a browse button, the sortable
// list of the folder's XML, HTML and Lua files with their signature status,
// and an information box.
class CMainWindow : public CPluginBaseWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent);
    ~CMainWindow() override;

    const char* GetTracerCategory() const override { return "ChecksumValidator"; }

public slots:
    void on_m_pBrowse_clicked();
    // Rebuilds the header (the columns follow the options) and the list.
    void RefreshAll();
    // Sorts by the clicked column; "#" and the empty last column re-apply the
    // sort column chosen before.
    void headerClicked(int column);

protected:
    bool event(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void BuildForm();
    void RebuildHeader();
    void UpdateList();
    bool Option(const char* name) const;
    QString Translate(const char* text) const;

    IOption* m_pConsoleOptions;
    IOption* m_pPluginOptions;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pDelegate;
    CZELLineEdit* m_pDir = nullptr;
    CAdjustButton* m_pBrowse = nullptr;
    CZELTableCtrl* m_pList = nullptr;
    CInfoBox* m_pInfoBox = nullptr;
    QLabel* m_pInfo = nullptr;

    // Columns of the optional details; -1 while hidden.
    int m_nCreatedColumn = -1;
    int m_nModifiedColumn = -1;
    int m_nReadColumn = -1;
    int m_nStatusColumn = -1;

    // Shared by all windows of the process.
    static FileListSorting::SSortState s_sort;
};

} // namespace ChecksumValidator
