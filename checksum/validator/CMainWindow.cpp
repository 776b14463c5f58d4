/*
 * Fills a table with the XML, HTML and Lua files of a folder and, when the status column is shown,
 * checks their signatures. The constructor hands the form's list and folder field to the base
 * class; browsing writes the field and calls UpdateList, which reads the folder back from it and
 * rebuilds the rows. The columns follow the plug-in's options, so optional cells go through a
 * column lookup. A fault that prevents checking is gathered in one event during the loop and
 * reported after it in the footer, its tooltip, the information box and the log.
 */
#include "CMainWindow.h"
#include "ui_CMainWindow.h"

#include "ChecksumStatus.h"
#include "ValidatorOptions.h"
#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CInfoBox.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTableCtrl.h"
#include "checksum/crypto/CipherKey.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/widgets/CProgressDlg.h"
#include "filetransfer/widgets/FileListSorting.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>

#include <optional>

namespace ChecksumValidator
{
FileListSorting::SSortState CMainWindow::s_sort;

namespace
{
// The year comes first and the fields have a fixed width, so "2023-09-30 18:00:00" sorts before
// "2023-10-01 07:00:00". An invalid time gives an empty cell.
QString DateText(const QDateTime& time)
{
    // Sortable as text: the table orders these columns by their text.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

// A bold Arial of the given pixel size.
QFont ArialPixels(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QString StatusText(EChecksumStatus status)
{
    switch (status) {
    case EChecksumStatus::Signed: return QCoreApplication::translate("CMainWindowClass", "signed");
    case EChecksumStatus::LegacySigned:
        return QCoreApplication::translate("CMainWindowClass", "signed (legacy checksum)");
    case EChecksumStatus::NotChecked: return QCoreApplication::translate("CMainWindowClass", "not checked");
    // Leaves the switch so that the last return serves this status and also a value outside the
    // enumeration. Without a default label, compilers can warn when a new status has no case.
    case EChecksumStatus::Unsigned: break;
    }
    return QCoreApplication::translate("CMainWindowClass", "unsigned");
}
}

CMainWindow::CMainWindow(IOption* pConsoleOptions, IOption* pPluginOptions, QWidget* pParent,
                         IPluginManager* pPluginManager)
    : CFileListWindow(pPluginOptions, s_sort, pParent)
    , m_pUi(std::make_unique<Ui::CMainWindowClass>())
    , m_pConsoleOptions(pConsoleOptions)
{
    // Must run first: it creates the widgets that the lines below use.
    m_pUi->setupUi(this);
    // Fonts in pixels, which a form file cannot give.
    m_pUi->lblHeadLine->setFont(ArialPixels(15));
    m_pUi->lblDir->setFont(ArialPixels(11));
    // Column 1, given to the sort indicator below, is "File Name" in Header(), after "#" at 0.
    FileListSorting::SetSorting(m_pUi->m_pList, true);
    // The list starts in ascending order (a header's own default is descending).
    m_pUi->m_pList->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    AttachList(m_pUi->m_pList);
    SetFolderField(m_pUi->m_pDir, pPluginManager, FileTransferOptions::ASSAYSET);
    ShowInformation(QString());
    QMetaObject::connectSlotsByName(this);
}

// Defined here, where the form class is complete, because the unique_ptr must be able to delete
// it.
CMainWindow::~CMainWindow() = default;

// The fault is escaped, since it goes into HTML as plain text. The two-argument arg() fills both
// places in one pass, so a "%1" inside the fault stays as it is.
void CMainWindow::ShowInformation(const QString& fault)
{
    // The fault of the installation, when signatures cannot be checked, comes first.
    const QString first = fault.isEmpty() ? QString()
                                          : QStringLiteral("<font color=\"#c00000\"><b>%1</b><br>%2</font><br><br>")
                                                .arg(Translate("Signatures cannot be checked."), fault.toHtmlEscaped());
    m_pUi->grpInfoBox->setHtml(
        QStringLiteral("<html>") + first
        + Translate(
            "<b>\"Checksum Validator\" Tool</b><br>Check validity of files by browsing to the folder where "
            "files are saved.<br>Checksum status is either:<br>- signed: Checksum is valid. File has not been "
            "manipulated and is in original state.<br>- unsigned: Checksum is not available or invalid.<br>If "
            "file type checked is APS or ACS, files may not have been edited in the corresponding editor.<br>If "
            "any other type of file used by Ondrivo is invalid, file may have been manipulated in error.")
        + QStringLiteral("</html>"));
}

// The translation context is the form's class, as in StatusText; tr() would look under this
// class's qualified name instead.
QString CMainWindow::Translate(const char* text) const
{
    return QCoreApplication::translate("CMainWindowClass", text);
}

// The option keys are the ones UpdateList hands to ColumnOf, so a column added here also needs its
// lookup and its cell there.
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
    if (m_pUi->m_pDir->text().isEmpty())
        m_pUi->m_pDir->setText(QDir::toNativeSeparators(QDir::currentPath()));
    const QList<SListedFile> files = ListFiles(
        m_pUi->m_pDir->text(), {QStringLiteral("*.xml"), QStringLiteral("*.htm"), QStringLiteral("*.lua")});

    // With sorting on, setting a cell of the sort column can move its row at once, and the
    // remaining cells would land in another file's row. The former state is kept for FinishList.
    const bool sorting = pList->isSortingEnabled();
    FileListSorting::SetSorting(pList, false);
    CProgressDlg progress(this, Translate("Updating filelist."), 0, int(files.size()));
    const int createdColumn = ColumnOf(ValidatorOptions::kShowCreated);
    const int modifiedColumn = ColumnOf(ValidatorOptions::kShowModified);
    const int readColumn = ColumnOf(ValidatorOptions::kShowRead);
    const int statusColumn = ColumnOf(ValidatorOptions::kShowStatus);
    // Why signatures cannot be checked here (the installation's fault), once any file met it.
    CProcEvent notChecked;
    // The status column checks the signature of every file: the cipher key and its settings are
    // read once for the list.
    std::optional<CipherKey::CKeyScope> keyScope;
    // The optional is declared outside this block so that the key scope lasts through the loop.
    // With the status column hidden, no scope is opened.
    if (statusColumn >= 0)
        keyScope.emplace();
    for (int i = 0; i < files.size(); ++i) {
        // Cancelling keeps the rows placed so far, and the steps after the loop still run, so
        // FinishList gets the saved sorting state in this case too.
        if (progress.wasCanceled())
            break;
        progress.setValue(i);
        const SListedFile& file = files.at(i);
        const int row = AppendRow();
        PlaceFileCells(row, file, Translate("%1 KB"));
        // A negative column means that the option's column is not shown; no item is created for
        // it.
        const auto placeText = [&](int column, const QString& text) {
            if (column >= 0)
                PlaceCell(row, column, new QTableWidgetItem(text), Qt::AlignHCenter);
        };
        placeText(createdColumn, DateText(file.created));
        placeText(modifiedColumn, DateText(file.modified));
        placeText(readColumn, DateText(file.read));
        // The test is needed although placeText skips hidden columns: its argument is evaluated
        // first, so every file would be checked for nothing.
        if (statusColumn >= 0)
            placeText(statusColumn, StatusText(CheckSignature(file.path, &notChecked)));
    }
    progress.setValue(int(files.size()));

    FinishList(sorting);
    QString info = Translate("%1 file(s) found.").arg(files.size());
    // Code 0 means that no file met a fault. The text is then empty, which also clears the tooltip
    // and the notice left by an earlier listing.
    const QString fault = notChecked.GetCode() != 0 ? notChecked.GetMessageText(1) : QString();
    if (!fault.isEmpty()) {
        info += QLatin1Char(' ') + Translate("Their signatures cannot be checked (see the information).");
        GetTracer().Error("%s", CKTracer::Printable(notChecked.GetMessageText(0)).constData());
    }
    m_pUi->m_pInfo->setText(info);
    m_pUi->m_pInfo->setToolTip(fault);
    ShowInformation(fault);
    GetTracer().Debug("%d file(s) listed in %s", int(files.size()),
                      CKTracer::Printable(QDir(m_pUi->m_pDir->text()).path()).constData());
}

// Connected by its name, made of "on", the button's object name and the signal, so renaming the
// slot or the button breaks the link without a compile error.
void CMainWindow::on_m_pBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, Translate("Browse Directory"),
                                                             m_pUi->m_pDir->text());
    // A cancelled dialog returns an empty text; field and list then stay as they are.
    if (folder.isEmpty())
        return;
    // Set before the update, because UpdateList takes the folder from this field.
    m_pUi->m_pDir->setText(QDir::toNativeSeparators(folder));
    UpdateList();
}

} // namespace ChecksumValidator

#include "moc_CMainWindow.cpp"
