#include "CMainWindow.h"

#include "ChecksumStatus.h"
#include "ValidatorOptions.h"
#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTableCtrl.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IOption.h"
#include "filetransfer/widgets/CProgressDlg.h"
#include "filetransfer/widgets/CSizeWidgetItem.h"
#include "filetransfer/widgets/FileListSorting.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace ChecksumValidator
{
FileListSorting::SSortState CMainWindow::s_sort;

namespace
{
const QColor EvenRow(243, 247, 252);
const QColor OddRow(230, 239, 249);
constexpr int RowHeight = 18;

QString DateText(const QDateTime& time)
{
    // Sortable as text: the table orders these columns by their text.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

QString StatusText(EChecksumStatus status)
{
    switch (status) {
    case EChecksumStatus::Signed: return QCoreApplication::translate("CMainWindowClass", "signed");
    case EChecksumStatus::LegacySigned:
        return QCoreApplication::translate("CMainWindowClass", "signed (legacy checksum)");
    case EChecksumStatus::Unsigned: break;
    }
    return QCoreApplication::translate("CMainWindowClass", "unsigned");
}
}

CMainWindow::CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent)
    : CPluginBaseWidget(pParent)
    , m_pConsoleOptions(pConsoleOptions)
    , m_pPluginOptions(pPluginOptions)
    , m_pDelegate(std::make_unique<CZELGDPllusTableViewQItemDelegate>())
{
    setObjectName(QStringLiteral("CMainWindow"));
    BuildForm();
    m_pList->setItemDelegate(m_pDelegate.get());
    m_pInfoBox->setHtml(Translate(
        "<html><b>\"Checksum Validator\" Tool</b><br>Check validity of files by browsing to the folder where files are "
        "saved.<br>Checksum status is either:<br>- signed: Checksum is valid. File has not been manipulated and is in "
        "original state.<br>- unsigned: Checksum is not available or invalid.<br>If file type checked is APS or ACS, "
        "files may not have been edited in the corresponding editor.<br>If any other type of file used by Ondrivo is "
        "invalid, file may have been manipulated in error.</html>"));
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, &CMainWindow::headerClicked);
    auto* pRefresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(pRefresh, &QShortcut::activated, this, &CMainWindow::RefreshAll);
    QMetaObject::connectSlotsByName(this);
}

CMainWindow::~CMainWindow()
{
    // The table goes before the delegate it uses.
    delete m_pList;
}

QString CMainWindow::Translate(const char* text) const
{
    return QCoreApplication::translate("CMainWindowClass", text);
}

void CMainWindow::BuildForm()
{
    setMinimumSize(640, 500);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(6, 6, 6, 6);
    pRoot->setSpacing(0);

    auto* pHeader = new QFrame(this);
    pHeader->setObjectName(QStringLiteral("frmHeader"));
    pHeader->setMinimumSize(990, 16);
    pHeader->setFixedHeight(40);
    auto* pHeadLine = new QLabel(Translate("Checksum Validator"), pHeader);
    pHeadLine->setObjectName(QStringLiteral("lblHeadLine"));
    QFont headFont(QStringLiteral("Arial"));
    headFont.setPixelSize(15);
    headFont.setBold(true);
    pHeadLine->setFont(headFont);
    auto* pHeaderLayout = new QHBoxLayout(pHeader);
    pHeaderLayout->setContentsMargins(14, 0, 14, 0);
    pHeaderLayout->addWidget(pHeadLine);
    pRoot->addWidget(pHeader);

    auto* pContent = new QFrame(this);
    pContent->setObjectName(QStringLiteral("frmContent"));
    auto* pContentLayout = new QVBoxLayout(pContent);
    pContentLayout->setContentsMargins(8, 10, 8, 4);
    pContentLayout->setSpacing(8);

    auto* pDirRow = new QHBoxLayout();
    auto* pDirLabel = new QLabel(Translate("&Directory"), pContent);
    pDirLabel->setObjectName(QStringLiteral("lblDir"));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(11);
    labelFont.setBold(true);
    pDirLabel->setFont(labelFont);
    m_pDir = new CZELLineEdit(pContent);
    m_pDir->setObjectName(QStringLiteral("m_pDir"));
    m_pDir->setFixedSize(470, 19);
    pDirLabel->setBuddy(m_pDir);
    m_pBrowse = new CAdjustButton(pContent);
    m_pBrowse->setObjectName(QStringLiteral("m_pBrowse"));
    m_pBrowse->setText(Translate("Browse"));
    m_pBrowse->setFixedSize(82, 21);
    m_pBrowse->setShortcut(QKeySequence(Translate("Ctrl+B")));
    pDirRow->addWidget(pDirLabel);
    pDirRow->addWidget(m_pDir);
    pDirRow->addWidget(m_pBrowse);
    pDirRow->addStretch();
    pContentLayout->addLayout(pDirRow);

    auto* pGroup = new CDheaderWhite(pContent);
    pGroup->setObjectName(QStringLiteral("grpFiles"));
    pGroup->setTitle(Translate("List of files"));
    pGroup->setMinimumWidth(753);
    auto* pGroupLayout = new QHBoxLayout(pGroup);
    pGroupLayout->setContentsMargins(5, 12, 5, 8);
    pGroupLayout->setSpacing(6);
    m_pList = new CZELTableCtrl(pGroup);
    m_pList->setObjectName(QStringLiteral("m_pList"));
    m_pList->setFixedWidth(743);
    m_pList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    FileListSorting::SetSorting(m_pList, true);
    // The list starts in ascending order (a header's own default is descending).
    m_pList->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    m_pInfoBox = new CInfoBox(pGroup);
    m_pInfoBox->setObjectName(QStringLiteral("grpInfoBox"));
    m_pInfoBox->setMinimumSize(218, 227);
    m_pInfoBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pGroupLayout->addWidget(m_pList);
    pGroupLayout->addWidget(m_pInfoBox);
    pContentLayout->addWidget(pGroup, 1);
    pRoot->addWidget(pContent, 1);

    auto* pFooter = new QFrame(this);
    pFooter->setObjectName(QStringLiteral("frmFooter"));
    pFooter->setFixedHeight(31);
    m_pInfo = new QLabel(pFooter);
    m_pInfo->setObjectName(QStringLiteral("m_pInfo"));
    auto* pFooterLayout = new QHBoxLayout(pFooter);
    pFooterLayout->setContentsMargins(20, 0, 8, 0);
    pFooterLayout->addWidget(m_pInfo);
    pRoot->addWidget(pFooter);
}

bool CMainWindow::Option(const char* name) const
{
    return m_pPluginOptions && m_pPluginOptions->GetOption(QLatin1String(name)).toBool();
}

bool CMainWindow::event(QEvent* pEvent)
{
    if (pEvent->type() == kConsoleEventOptionChanged) {
        RefreshAll();
        return true;
    }
    return CPluginBaseWidget::event(pEvent);
}

void CMainWindow::showEvent(QShowEvent* pEvent)
{
    CPluginBaseWidget::showEvent(pEvent);
    RefreshAll();
}

void CMainWindow::RefreshAll()
{
    CMethodTrace trace(*this, "CMainWindow::RefreshAll");
    RebuildHeader();
    UpdateList();
}

void CMainWindow::RebuildHeader()
{
    QStringList labels{Translate("#"), Translate("File Name"), Translate("Size")};
    QList<int> widths{0, 200, 80};
    const auto addOptional = [&](const char* option, const char* label, int width) {
        if (!Option(option))
            return -1;
        labels.append(Translate(label));
        widths.append(width);
        return int(labels.size()) - 1;
    };
    m_nCreatedColumn = addOptional(ValidatorOptions::ShowCreated, "Created", 150);
    m_nModifiedColumn = addOptional(ValidatorOptions::ShowModified, "Modified", 150);
    m_nReadColumn = addOptional(ValidatorOptions::ShowRead, "Read", 150);
    m_nStatusColumn = addOptional(ValidatorOptions::ShowStatus, "Status", 80);
    labels.append(QString());
    widths.append(0);

    m_pList->clear();
    m_pList->setColumnCount(int(labels.size()));
    m_pList->setHorizontalHeaderLabels(labels);
    QHeaderView* pHeader = m_pList->horizontalHeader();
    pHeader->setMinimumSectionSize(10);
    pHeader->setSectionResizeMode(QHeaderView::Interactive);
    pHeader->setSortIndicatorShown(false);
    pHeader->setSectionsClickable(true);
    pHeader->setStretchLastSection(true);
    m_pList->verticalHeader()->hide();
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->resizeColumnToContents(0);
    for (int column = 1; column < widths.size(); ++column) {
        if (widths.at(column) > 0)
            m_pList->setColumnWidth(column, widths.at(column));
    }
    headerClicked(1);
}

void CMainWindow::UpdateList()
{
    CMethodTrace trace(*this, "CMainWindow::UpdateList");
    m_pList->clearSelection();
    m_pList->setRowCount(0);

    const QString folder = m_pDir->text();
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral("*.xml"), QStringLiteral("*.htm"), QStringLiteral("*.lua")}, QDir::Files | QDir::NoSymLinks,
        QDir::Unsorted);

    const bool sorting = m_pList->isSortingEnabled();
    FileListSorting::SetSorting(m_pList, false);
    CProgressDlg progress(this, Translate("Updating filelist."), 0, int(files.size()));
    const int lastColumn = m_pList->columnCount() - 1;
    for (int row = 0; row < files.size(); ++row) {
        if (progress.wasCanceled())
            break;
        progress.setValue(row);
        const QFileInfo& file = files.at(row);
        m_pList->insertRow(row);
        m_pList->setRowHeight(row, RowHeight);
        const QColor background = row % 2 == 0 ? EvenRow : OddRow;
        const auto place = [&](int column, QTableWidgetItem* pItem, Qt::Alignment alignment) {
            pItem->setTextAlignment(alignment | Qt::AlignVCenter);
            pItem->setBackground(background);
            m_pList->setItem(row, column, pItem);
        };
        place(0, new QTableWidgetItem(QString::number(row + 1)), Qt::AlignRight);
        place(1, new QTableWidgetItem(file.fileName()), Qt::AlignLeft);
        const qint64 kilobytes = (file.size() + 1023) / 1024;
        place(2, new CSizeWidgetItem(Translate("%1 KB").arg(kilobytes), kilobytes), Qt::AlignHCenter);
        if (m_nCreatedColumn >= 0)
            place(m_nCreatedColumn, new QTableWidgetItem(DateText(file.birthTime())), Qt::AlignHCenter);
        if (m_nModifiedColumn >= 0)
            place(m_nModifiedColumn, new QTableWidgetItem(DateText(file.lastModified())), Qt::AlignHCenter);
        if (m_nReadColumn >= 0)
            place(m_nReadColumn, new QTableWidgetItem(DateText(file.lastRead())), Qt::AlignHCenter);
        if (m_nStatusColumn >= 0)
            place(m_nStatusColumn, new QTableWidgetItem(StatusText(CheckSignature(file.filePath()))), Qt::AlignHCenter);
        place(lastColumn, new QTableWidgetItem(), Qt::AlignLeft);
    }
    progress.setValue(int(files.size()));

    FileListSorting::SetSorting(m_pList, sorting);
    m_pList->resizeColumnsToContents();
    for (int column = 1; column < lastColumn; ++column)
        m_pList->setColumnWidth(column, m_pList->columnWidth(column) + 30);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    FileListSorting::Renumber(m_pList);
    m_pInfo->setText(Translate("%1 file(s) found.").arg(files.size()));
    GetTracer().Debug("%d file(s) listed in %s", int(files.size()), qUtf8Printable(dir.path()));
}

void CMainWindow::headerClicked(int column)
{
    FileListSorting::ApplyHeaderClick(m_pList, column, s_sort);
}

void CMainWindow::on_m_pBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, Translate("Browse Directory"), m_pDir->text());
    if (folder.isEmpty())
        return;
    m_pDir->setText(QDir::toNativeSeparators(folder));
    UpdateList();
}

} // namespace ChecksumValidator
