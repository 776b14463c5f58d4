#pragma once

#include "filetransfer/widgets/CFileListWindow.h"

class CAdjustButton;
class CInfoBox;
class CZELLineEdit;
class IOption;
class IPluginManager;
class QLabel;

namespace ChecksumValidator
{
// The validator's page: a folder field with a browse button, the sortable
// list of the folder's XML, HTML and Lua files with their signature status,
// and an information box. The field starts on the local assay control set
// folder of the file transfer plug-in.
class CMainWindow : public CFileListWindow
{
    Q_OBJECT

public:
    CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent,
                IPluginManager* pPluginManager = nullptr);
    ~CMainWindow() override;

    const char* GetTracerCategory() const override { return "ChecksumValidator"; }

public slots:
    void on_m_pBrowse_clicked();

protected:
    SHeader Header() const override;
    void UpdateList() override;

private:
    void BuildForm();
    QString Translate(const char* text) const;

    IOption* m_pConsoleOptions;
    CZELLineEdit* m_pDir = nullptr;
    CAdjustButton* m_pBrowse = nullptr;
    CInfoBox* m_pInfoBox = nullptr;
    QLabel* m_pInfo = nullptr;

    // Shared by all windows of the process.
    static FileListSorting::SSortState s_sort;
};

} // namespace ChecksumValidator
