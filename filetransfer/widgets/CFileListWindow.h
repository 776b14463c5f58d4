#pragma once

#include "ZELGUIControls/CPluginBaseWidget.h"
#include "filetransfer/widgets/FileListSorting.h"
#include "platform/klog/CKTracerSupport.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class CZELGDPllusTableViewQItemDelegate;
class CZELTableCtrl;
class IOption;
class IPluginManager;
class QLineEdit;
class QTableWidgetItem;

// The window of a small plug-in that lists the files of one folder: a sortable list whose header
// holds "#", the file name, the size, the optional columns the plug-in's options switch on and an
// empty filler. The window builds the header anew and fills the list on every show, on F5 and
// when the console reports changed options; a header click sorts (FileListSorting).
//
// The derived window builds its form, hands its list to AttachList, describes its header in
// Header and fills the rows in UpdateList with AppendRow, PlaceFileCells and PlaceCell, ending
// with FinishList.
class CFileListWindow : public CPluginBaseWidget, public CKTracerSupport
{
    Q_OBJECT

public:
    ~CFileListWindow() override;

public slots:
    // Rebuilds the header (the columns follow the options) and the list.
    void RefreshAll();
    // Sorts by the clicked column; "#" and the empty last column re-apply the sort chosen before.
    void headerClicked(int column);

protected:
    // An optional column: shown while the plug-in option of that name is set.
    struct SOptionalColumn
    {
        const char* option;
        QString label;
        int width;
    };
    // How the header is laid out: the widths of "#" (0: as wide as its text), the file name and
    // the size; whether every section (or only "#") can be resized by hand; whether the columns
    // are sized to their texts before the widths apply; whether the last column stretches.
    struct SHeaderLayout
    {
        int numberWidth = 0;
        int nameWidth = 200;
        int sizeWidth = 80;
        bool allInteractive = true;
        bool fitBeforeWidths = false;
        bool stretchLast = true;
    };
    // The header: the labels of "#", the file name and the size, the optional columns in their
    // order, and the layout.
    struct SHeader
    {
        QStringList fixedLabels;
        QList<SOptionalColumn> optional;
        SHeaderLayout layout;
    };

    // sortState: the column and order shared by all windows of the derived kind.
    CFileListWindow(IOption* pPluginOptions, FileListSorting::SSortState& sortState, QWidget* pParent);

    // The form's list: gets the painting delegate, the header clicks and the F5 shortcut.
    void AttachList(CZELTableCtrl* pList);
    CZELTableCtrl* List() const { return m_pList; }
    // The field that names the listed folder. Until a folder is put into it otherwise (the Browse
    // dialog, the user's typing, a caller), it shows the start folder and follows it on every
    // refresh: the local folder that the file transfer plug-in's option startOption names while
    // that is a folder, else the process's current folder.
    void SetFolderField(QLineEdit* pField, IPluginManager* pPluginManager, const char* startOption);
    // The local folder that the file transfer plug-in's option names, with native separators;
    // empty when the option is not set or names no folder.
    static QString TransferFolder(IPluginManager* pPluginManager, const char* option);
    IOption* PluginOptions() const { return m_pPluginOptions; }
    bool IsOptionSet(const char* name) const;

    // The header of Header(): "#", name and size, then each optional column whose option is set,
    // then the empty filler; the columns' places are kept for ColumnOf.
    void RebuildHeader();
    // The column of the optional column with that option; -1 while it is hidden.
    int ColumnOf(const char* option) const;

    // One plain file of the listed folder, as the door read it.
    struct SListedFile
    {
        QString name;
        QString path; // the folder's path joined with the name
        qint64 size = 0;
        QDateTime created; // invalid where the file system keeps no birth time
        QDateTime modified;
        QDateTime read;
    };
    // The plain files of the folder (links, folders, hidden names and names that are no text left
    // out) whose names match one of the patterns ("*.xml"; case aside), in the folder's own order;
    // the folder is reached as the system reaches it, each name examined in it by descriptor.
    // Empty when the folder cannot be read.
    static QList<SListedFile> ListFiles(const QString& folder, const QStringList& patterns);

    // A new last row of the list, in the alternating row colour.
    int AppendRow();
    // Puts the item into the row's cell, aligned and in the row's colour; editable unless
    // readOnly.
    void PlaceCell(int row, int column, QTableWidgetItem* pItem, Qt::Alignment alignment, bool readOnly = false);
    // The row's "#", name and size cells and its empty filler.
    void PlaceFileCells(int row, const SListedFile& file, const QString& sizeText, bool readOnly = false);
    // After the rows: sorting as before, the columns sized to their texts (plus a margin), the last
    // one stretched, the rows numbered.
    void FinishList(bool sorting);

    virtual SHeader Header() const = 0;
    // Fills the list for the current header.
    virtual void UpdateList() = 0;
    // What the window updates after the list (buttons); nothing by default.
    virtual void AfterRefresh() {}
    // The console changed the options; refreshes by default.
    virtual void OptionsChanged();

    void customEvent(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void FollowStartFolder();

    IOption* m_pPluginOptions;
    QLineEdit* m_pFolderField = nullptr;
    IPluginManager* m_pPluginManager = nullptr;
    const char* m_startOption = nullptr;
    // The start folder the field was given last; a field that holds another folder keeps it.
    QString m_shownStart;
    FileListSorting::SSortState& m_sortState;
    std::unique_ptr<CZELGDPllusTableViewQItemDelegate> m_pDelegate;
    CZELTableCtrl* m_pList = nullptr;
    QList<const char*> m_optionalShown;
    int m_nFirstOptionalColumn = 3;
};
