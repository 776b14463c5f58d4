#pragma once

#include "filetransfer/widgets/CFileListWindow.h"

#include <QStringList>

#include <memory>

class CCsvConverter;
class IOption;
class IPluginManager;
class IProcEvent;
class QComboBox;

namespace Ui
{
class CMainWindowClass;
}

namespace CsvConverter
{
// The conversion window: the user picks a folder, the format of the files to
// convert (CSV or the instrument's XML) and, for CSV, what they hold; the
// window lists the files the matching converter accepts and converts the
// selected ones into the other format next to them.
class CMainWindow : public CFileListWindow
{
    Q_OBJECT

public:
    // pPluginManager (may be null) answers the file transfer plug-in's folders.
    CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent,
                IPluginManager* pPluginManager = nullptr);
    ~CMainWindow() override;

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

    // The format (1 XML, 2 CSV, 0 none) and file type (1 rack, 2 work list,
    // 3 concentration data, 0 none) the combo boxes show.
    int GetCurrentFormat() const;
    int GetCurrentFileType() const;

    // Where the folder dialog opens: the folder the user chose last; before the first choice the
    // local work list folder that the file transfer plug-in names (where the CSV files are kept),
    // when it exists; else the folder the window lists.
    QString BrowseStartFolder() const;

public slots:
    void on_m_pBrowse_clicked();
    void on_m_pConvertToCsv_clicked();
    void on_m_pConvertFromCsv_clicked();
    void on_m_pList_itemSelectionChanged();
    void on_m_pFileFormat_activated(int index);
    void on_m_pFileTypes_activated(int index);

protected:
    SHeader Header() const override;
    void UpdateList() override;
    // The buttons follow the list.
    void AfterRefresh() override;
    // The extension may have changed: the format and file type lists are made anew.
    void OptionsChanged() override;

private:
    void InitInfoText();
    void UpdateButtonStates();
    void UpdateFileFormatsAccordingToOptions();
    void UpdateFileTypesAccordingToFormat();
    static void UpdateComboBox(QComboBox* pComboBox, const QStringList& entries);

    QString FormatEntry(int format) const;
    QStringList FileTypeEntries(int format) const;
    QStringList GetSelectedFiles() const;
    bool IsFileOfType(const QString& path, int fileType, IProcEvent& event);
    void SetupCsvConverter(CCsvConverter& converter) const;
    std::unique_ptr<CCsvConverter> MakeConverter(int fileType) const;
    std::unique_ptr<CCsvConverter> GetCsvConverter(IProcEvent& event) const;
    bool ConvertFile(const QString& fileName, IProcEvent& event);
    void ConvertSelectedFiles();
    QString Option(const char* name) const;
    QString WorkListFolder() const;

    // The form (CMainWindow.ui): header, selection row, list beside the information box, footer.
    std::unique_ptr<Ui::CMainWindowClass> m_pUi;
    IOption* m_pConsoleOptions;
    IPluginManager* m_pPluginManager;
    // Whether the user chose a folder with the dialog.
    bool m_bFolderChosen = false;

    // Shared by all windows of the process.
    static FileListSorting::SSortState s_sort;
};

} // namespace CsvConverter
