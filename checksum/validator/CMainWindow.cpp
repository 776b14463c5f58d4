#include "CMainWindow.h"

#include "ChecksumStatus.h"
#include "ValidatorOptions.h"
#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTableCtrl.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/widgets/CProgressDlg.h"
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
#include <QVBoxLayout>

namespace ChecksumValidator
{
FileListSorting::SSortState CMainWindow::s_sort;

namespace
{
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

CMainWindow::CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent,
                         IPluginManager* pPluginManager)
    : CFileListWindow(pPluginOptions, s_sort, pParent), m_pConsoleOptions(pConsoleOptions)
{
    setObjectName(QStringLiteral("CMainWindow"));
    BuildForm();
    SetFolderField(m_pDir, pPluginManager, FileTransferOptions::ASSAYSET);
    m_pInfoBox->setHtml(Translate(
        "<html><b>\"Checksum Validator\" Tool</b><br>Check validity of files by browsing to the folder where files are "
        "saved.<br>Checksum status is either:<br>- signed: Checksum is valid. File has not been manipulated and is in "
        "original state.<br>- unsigned: Checksum is not available or invalid.<br>If file type checked is APS or ACS, "
        "files may not have been edited in the corresponding editor.<br>If any other type of file used by Ondrivo is "
        "invalid, file may have been manipulated in error.</html>"));
    QMetaObject::connectSlotsByName(this);
}

CMainWindow::~CMainWindow() = default;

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
    auto* pList = new CZELTableCtrl(pGroup);
    pList->setObjectName(QStringLiteral("m_pList"));
    pList->setFixedWidth(743);
    pList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    FileListSorting::SetSorting(pList, true);
    // The list starts in ascending order (a header's own default is descending).
    pList->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    AttachList(pList);
    m_pInfoBox = new CInfoBox(pGroup);
    m_pInfoBox->setObjectName(QStringLiteral("grpInfoBox"));
    m_pInfoBox->setMinimumSize(218, 227);
    m_pInfoBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pGroupLayout->addWidget(pList);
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

CFileListWindow::SHeader CMainWindow::Header() const
{
    SHeader header;
    header.fixedLabels = QStringList{Translate("#"), Translate("File Name"), Translate("Size")};
    header.optional = {{ValidatorOptions::kShowCreated, Translate("Created"), 150},
                       {ValidatorOptions::kShowModified, Translate("Modified"), 150},
                       {ValidatorOptions::kShowRead, Translate("Read"), 150},
                       {ValidatorOptions::kShowStatus, Translate("Status"), 80}};
    return header;
}

void CMainWindow::UpdateList()
{
    CMethodTrace trace(*this, "CMainWindow::UpdateList");
    CZELTableCtrl* pList = List();
    pList->clearSelection();
    pList->setRowCount(0);

    // An emptied field lists the process's current folder, and then names it.
    if (m_pDir->text().isEmpty())
        m_pDir->setText(QDir::toNativeSeparators(QDir::currentPath()));
    const QDir dir(m_pDir->text());
    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral("*.xml"), QStringLiteral("*.htm"), QStringLiteral("*.lua")}, QDir::Files | QDir::NoSymLinks,
        QDir::Unsorted);

    const bool sorting = pList->isSortingEnabled();
    FileListSorting::SetSorting(pList, false);
    CProgressDlg progress(this, Translate("Updating filelist."), 0, int(files.size()));
    const int createdColumn = ColumnOf(ValidatorOptions::kShowCreated);
    const int modifiedColumn = ColumnOf(ValidatorOptions::kShowModified);
    const int readColumn = ColumnOf(ValidatorOptions::kShowRead);
    const int statusColumn = ColumnOf(ValidatorOptions::kShowStatus);
    for (int i = 0; i < files.size(); ++i) {
        if (progress.wasCanceled())
            break;
        progress.setValue(i);
        const QFileInfo& file = files.at(i);
        const int row = AppendRow();
        PlaceFileCells(row, file, Translate("%1 KB"));
        const auto placeText = [&](int column, const QString& text) {
            if (column >= 0)
                PlaceCell(row, column, new QTableWidgetItem(text), Qt::AlignHCenter);
        };
        placeText(createdColumn, DateText(file.birthTime()));
        placeText(modifiedColumn, DateText(file.lastModified()));
        placeText(readColumn, DateText(file.lastRead()));
        if (statusColumn >= 0)
            placeText(statusColumn, StatusText(CheckSignature(file.filePath())));
    }
    progress.setValue(int(files.size()));

    FinishList(sorting);
    m_pInfo->setText(Translate("%1 file(s) found.").arg(files.size()));
    GetTracer().Debug("%d file(s) listed in %s", int(files.size()), CKTracer::Printable(dir.path()).constData());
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

#include "moc_CMainWindow.cpp"
