#pragma once

#include "filetransfer/widgets/CFileListWindow.h"

#include <memory>

class IOption;
class IPluginManager;

namespace Ui
{
class CMainWindowClass;
}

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
    QString Translate(const char* text) const;
    // The information box: what the statuses mean, after the installation's fault when signatures
    // cannot be checked (empty: none).
    void ShowInformation(const QString& fault);

    // The form (CMainWindow.ui): header, folder row, list beside the information box, footer.
    std::unique_ptr<Ui::CMainWindowClass> m_pUi;
    IOption* m_pConsoleOptions;

    // Shared by all windows of the process.
    static FileListSorting::SSortState s_sort;
};

} // namespace ChecksumValidator
