/*
 * Common base of windows that show files in a table. A derived window creates the table and passes
 * it to AttachList, and supplies the header, the rows and any work after a refresh. RefreshAll is
 * the centre: showing the window, F5 and a changed option all lead there, and it updates the start
 * folder, rebuilds the columns and has the list filled. ListFiles, AppendRow, PlaceFileCells and
 * FinishList are the tools for filling, used in that order. The columns from the last
 * RebuildHeader are the state that ColumnOf and the cell methods rely on.
 */
#include "CFileListWindow.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELTableCtrl.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IOption.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/widgets/CSizeWidgetItem.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CFolder.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QShortcut>

#include <cstring>

namespace
{
const QColor EvenRow(243, 247, 252);
const QColor OddRow(230, 239, 249);
constexpr int RowHeight = 18;
}

CFileListWindow::CFileListWindow(IOption* pPluginOptions, FileListSorting::SSortState& sortState, QWidget* pParent)
    : CPluginBaseWidget(pParent)
    , m_pPluginOptions(pPluginOptions)
    , m_sortState(sortState)
    , m_pDelegate(std::make_unique<CZELGDPllusTableViewQItemDelegate>())
{}

CFileListWindow::~CFileListWindow()
{
    // The table goes before the delegate it uses.
    delete m_pList;
}

// Must run before the first refresh, which uses m_pList without a null check.
void CFileListWindow::AttachList(CZELTableCtrl* pList)
{
    m_pList = pList;
    // The view does not take ownership of its delegate; m_pDelegate keeps it alive, hence the
    // order in the destructor.
    m_pList->setItemDelegate(m_pDelegate.get());
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, &CFileListWindow::headerClicked);
    auto* pRefresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(pRefresh, &QShortcut::activated, this, &CFileListWindow::RefreshAll);
}

// Without an options object, or with an option that has no value, the answer is false.
bool CFileListWindow::IsOptionSet(const char* name) const
{
    return m_pPluginOptions && m_pPluginOptions->GetOption(QLatin1String(name)).toBool();
}

void CFileListWindow::SetFolderField(QLineEdit* pField, IPluginManager* pPluginManager, const char* startOption)
{
    m_pFolderField = pField;
    m_pPluginManager = pPluginManager;
    m_startOption = startOption;
    // The remembered text and the field are both emptied, so they are equal and FollowStartFolder
    // fills the field at once.
    m_shownStart.clear();
    if (m_pFolderField)
        m_pFolderField->clear();
    FollowStartFolder();
}

// Gives the folder named by an option of the file transfer plug-in, in native form. The result is
// empty when the manager or option is missing, or the value is empty, cannot be read or is not a
// folder; a link to a folder counts as a folder.
QString CFileListWindow::TransferFolder(IPluginManager* pPluginManager, const char* option)
{
    if (!pPluginManager || !option)
        return QString();
    const QString folder =
        pPluginManager->GetPluginOption(QUuid(PluginIds::kFileTransfer), QLatin1String(option)).toString();
    platform::SFileStatus status;
    const bool isFolder = !folder.isEmpty() && platform::ReadFileStatus(folder, status, platform::ELinks::Followed)
                          && status.kind == platform::EFileKind::Folder;
    return isFolder ? QDir::toNativeSeparators(QDir::cleanPath(folder)) : QString();
}

void CFileListWindow::FollowStartFolder()
{
    // The field follows the option only while it still shows the text last put there. Once the
    // user has typed another folder, refreshes leave it alone.
    if (!m_pFolderField || m_pFolderField->text() != m_shownStart)
        return;
    QString start = TransferFolder(m_pPluginManager, m_startOption);
    if (start.isEmpty())
        start = QDir::toNativeSeparators(QDir::currentPath());
    m_shownStart = start;
    m_pFolderField->setText(start);
}

void CFileListWindow::RefreshAll()
{
    CMethodTrace trace(*this, "CFileListWindow::RefreshAll");
    FollowStartFolder();
    // The header comes before the rows, because it clears the table and decides which optional
    // columns the rows have to fill.
    RebuildHeader();
    UpdateList();
    AfterRefresh();
}

// Lays out the columns as fixed labels, the optional ones whose option is set, and an unnamed last
// column. With three fixed labels and two options set there are six labels, the optional columns
// are 3 and 4, and column 5 is the unnamed one.
void CFileListWindow::RebuildHeader()
{
    const SHeader header = Header();
    const SHeaderLayout& layout = header.layout;
    QStringList labels = header.fixedLabels;
    QList<int> widths{layout.numberWidth, layout.nameWidth, layout.sizeWidth};
    m_nFirstOptionalColumn = int(labels.size());
    m_optionalShown.clear();
    for (const SOptionalColumn& column : header.optional) {
        if (!IsOptionSet(column.option))
            continue;
        labels.append(column.label);
        widths.append(column.width);
        m_optionalShown.append(column.option);
    }
    // The unnamed column gets no entry in widths, so the width loops below stop before it.
    labels.append(QString());

    m_pList->clear();
    m_pList->setColumnCount(int(labels.size()));
    m_pList->setHorizontalHeaderLabels(labels);
    QHeaderView* pHeader = m_pList->horizontalHeader();
    pHeader->setMinimumSectionSize(10);
    if (layout.allInteractive)
        pHeader->setSectionResizeMode(QHeaderView::Interactive);
    else
        pHeader->setSectionResizeMode(0, QHeaderView::Interactive);
    pHeader->setSortIndicatorShown(false);
    pHeader->setSectionsClickable(true);
    if (layout.stretchLast)
        pHeader->setStretchLastSection(true);
    m_pList->verticalHeader()->hide();
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // In this layout the columns are fitted to their contents first and the given widths then
    // replace the fit, zero included. Column 0 keeps its fitted width, as both loops start at 1.
    if (layout.fitBeforeWidths) {
        headerClicked(1);
        m_pList->resizeColumnsToContents();
        for (int column = 1; column < widths.size(); ++column)
            m_pList->setColumnWidth(column, widths.at(column));
        return;
    }
    m_pList->resizeColumnToContents(0);
    for (int column = 1; column < widths.size(); ++column) {
        // Unlike the branch above, a width of 0 here means that the column keeps the width it has.
        if (widths.at(column) > 0)
            m_pList->setColumnWidth(column, widths.at(column));
    }
    headerClicked(1);
}

// Gives the column of an option as of the last RebuildHeader, or -1 when it is not shown, which
// callers must check before placing a cell. The names are compared by content, so the pointer need
// not be the one from the header.
int CFileListWindow::ColumnOf(const char* option) const
{
    for (int i = 0; i < m_optionalShown.size(); ++i) {
        if (std::strcmp(m_optionalShown.at(i), option) == 0)
            return m_nFirstOptionalColumn + i;
    }
    return -1;
}

int CFileListWindow::AppendRow()
{
    const int row = m_pList->rowCount();
    m_pList->insertRow(row);
    m_pList->setRowHeight(row, RowHeight);
    return row;
}

// The table takes ownership of the item. The background depends on the row at the time of placing:
// row 0 gets EvenRow, row 1 OddRow.
void CFileListWindow::PlaceCell(int row, int column, QTableWidgetItem* pItem, Qt::Alignment alignment, bool readOnly)
{
    pItem->setTextAlignment(alignment | Qt::AlignVCenter);
    pItem->setBackground(row % 2 == 0 ? EvenRow : OddRow);
    if (readOnly)
        pItem->setFlags(pItem->flags() & ~Qt::ItemIsEditable);
    m_pList->setItem(row, column, pItem);
}

// Lists the plain files of one folder whose names match a pattern, in the order in which the
// folder stores them. A folder that cannot be opened gives an empty list, just like one without
// matches.
QList<CFileListWindow::SListedFile> CFileListWindow::ListFiles(const QString& folder, const QStringList& patterns)
{
    QList<SListedFile> files;
    const QDir dir(folder);
    const platform::CFolder opened = platform::CFolder::Open(dir.path(), nullptr, platform::CTrustedOwners::Anyone());
    if (!opened.IsOpen())
        return files;
    // A negative time marks one that is not available and becomes a null QDateTime instead of a
    // date before 1970.
    const auto time = [](qint64 ms) { return ms >= 0 ? QDateTime::fromMSecsSinceEpoch(ms) : QDateTime(); };
    for (const platform::SFolderEntry& entry : opened.List(platform::ENameOrder::AsStored)) {
        platform::SFileStatus status;
        // The status is read only for names that could be decoded and match, which spares a file
        // access for the rest. QDir::match ignores letter case.
        if (!entry.decoded || !QDir::match(patterns, entry.name) || !opened.ReadNativeStatus(entry.native, status)
            || !status.IsPlain())
            continue;
        files.append({entry.name, dir.filePath(entry.name), status.size, time(status.birthMs), time(status.modifiedMs),
                      time(status.accessedMs)});
    }
    return files;
}

void CFileListWindow::PlaceFileCells(int row, const SListedFile& file, const QString& sizeText, bool readOnly)
{
    PlaceCell(row, 0, new QTableWidgetItem(QString::number(row + 1)), Qt::AlignRight, readOnly);
    PlaceCell(row, 1, new QTableWidgetItem(file.name), Qt::AlignLeft, readOnly);
    // Rounds up to whole kilobytes: 0 bytes give 0, 1 and 1024 give 1, 1025 gives 2.
    const qint64 kilobytes = (file.size + 1023) / 1024;
    PlaceCell(row, 2, new CSizeWidgetItem(sizeText.arg(kilobytes), kilobytes), Qt::AlignHCenter, readOnly);
    // The last column gets an empty item so that the row's colour reaches the right edge.
    PlaceCell(row, m_pList->columnCount() - 1, new QTableWidgetItem(), Qt::AlignLeft, readOnly);
}

// Called once the rows are in place: fitting the widths needs the contents, and the numbers in
// column 0 are set last, after sorting may have moved the rows.
void CFileListWindow::FinishList(bool sorting)
{
    FileListSorting::SetSorting(m_pList, sorting);
    m_pList->resizeColumnsToContents();
    const int lastColumn = m_pList->columnCount() - 1;
    // Each column between the first and the last gets 30 pixels beyond its contents; the last one
    // takes the remaining space.
    for (int column = 1; column < lastColumn; ++column)
        m_pList->setColumnWidth(column, m_pList->columnWidth(column) + 30);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    FileListSorting::Renumber(m_pList);
}

void CFileListWindow::headerClicked(int column)
{
    FileListSorting::ApplyHeaderClick(m_pList, column, m_sortState);
}

void CFileListWindow::OptionsChanged()
{
    RefreshAll();
}

void CFileListWindow::customEvent(QEvent* pEvent)
{
    // The option event is handled here and goes no further; other custom events pass to the base
    // class.
    if (pEvent->type() == kConsoleEventOptionChanged) {
        OptionsChanged();
        return;
    }
    CPluginBaseWidget::customEvent(pEvent);
}

void CFileListWindow::showEvent(QShowEvent* pEvent)
{
    CPluginBaseWidget::showEvent(pEvent);
    // Every showing refreshes, so changes made to the folder while the window was hidden appear.
    RefreshAll();
}

#include "moc_CFileListWindow.cpp"
