/*
 * Edits the plug-in's local root directory and four column switches through an IOption. The
 * constructor copies the recent directories and the current flags into the form, browsing changes
 * just the text of the directory field, and OnApply writes the field and the check boxes back.
 * Nothing reaches the options before OnApply.
 */
#include "COptionsPage.h"
#include "ui_COptionsPage.h"

#include "FileTransferOptions.h"
#include "console/contract/IOption.h"
#include "filetransfer/shared/mru/IMruDirManager.h"
#include "platform/klog/CKTracer.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "platform/klog/CMethodTrace.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>

namespace FileTransfer
{
namespace
{
const QColor kGroupFill(217, 217, 217);

// Looks texts up under the form's class name; tr() would search the context of COptionsPage
// instead.
QString Translate(const char* text)
{
    return QCoreApplication::translate("COptionPageClass", text);
}
}

// Both pointers are dereferenced here, and m_pOptions again in OnApply, so they must be non-null
// and outlive the page.
COptionsPage::COptionsPage(IOption* pOptions, IMruDirManager* pMruDirs, QWidget* pParent)
    : QWidget(pParent), m_pUi(std::make_unique<Ui::COptionPageClass>()), m_pOptions(pOptions), m_pMruDirs(pMruDirs)
{
    m_pUi->setupUi(this);
    m_pUi->groupBox_2->SetFillBoxColor(kGroupFill);
    m_pUi->groupBox->SetFillBoxColor(kGroupFill);
    InitDirCB(m_pUi->m_pDir, m_pMruDirs);

    // The empty root path spans the whole file system, and the filter leaves out plain files, so
    // only directories and drives are proposed.
    auto* pModel = new QFileSystemModel(this);
    pModel->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    pModel->setRootPath(QString());
    auto* pCompleter = new QCompleter(pModel, this);
    pCompleter->setModelSorting(QCompleter::CaseSensitivelySortedModel);
    pCompleter->setWrapAround(false);
    m_pUi->m_pDir->setCompleter(pCompleter);

    connect(m_pUi->m_pBrowse, &QAbstractButton::clicked, this, &COptionsPage::OnBrowse);
    m_pUi->m_pBrowse->setFixedWidth(2 * m_pUi->m_pBrowse->fontMetrics().horizontalAdvance(QStringLiteral("...")));

    const auto check = [this](CZELCheckBox* pBox, const char* option) {
        pBox->setChecked(m_pOptions->GetOption(QLatin1String(option)).toBool());
    };
    check(m_pUi->m_pCreatedCheckBox, FileTransferOptions::kShowCreated);
    check(m_pUi->m_pModifiedCheckBox, FileTransferOptions::kShowModified);
    check(m_pUi->m_pReadCheckBox, FileTransferOptions::kShowRead);
    check(m_pUi->m_pStatusCheckBox, FileTransferOptions::kShowStatus);
}

COptionsPage::~COptionsPage() = default;

// Clearing first lets a repeated call replace the entries instead of doubling them. With no
// directories, index 0 does not exist and nothing is selected.
void COptionsPage::InitDirCB(CZELComboBox* pComboBox, const IMruDirManager* pMruDirs)
{
    pComboBox->clear();
    pComboBox->insertItems(pComboBox->count(), pMruDirs->GetDirs());
    pComboBox->setCurrentIndex(0);
}

void COptionsPage::OnBrowse()
{
    const QString directory = QFileDialog::getExistingDirectory(
        this, Translate("Browse Root Directory"), m_pUi->m_pDir->currentText(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and the typed text then stays.
    if (!directory.isEmpty())
        m_pUi->m_pDir->setEditText(QDir::toNativeSeparators(directory));
}

void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    QElapsedTimer timer;
    timer.start();
    // QDir resolves a relative entry against the working directory, so the stored root is
    // absolute: with D:\Work current, Data becomes D:\Work\Data on Windows. An empty field gives
    // the working directory itself.
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kDir),
                          QDir::toNativeSeparators(QDir(m_pUi->m_pDir->currentText()).absolutePath()));
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowCreated), m_pUi->m_pCreatedCheckBox->isChecked());
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowModified), m_pUi->m_pModifiedCheckBox->isChecked());
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowRead), m_pUi->m_pReadCheckBox->isChecked());
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowStatus), m_pUi->m_pStatusCheckBox->isChecked());
    GetTracer().Debug("[###][ID: 2,3,6,7,13][###][%d ms] FileType changed handling.", int(timer.elapsed()));
}

} // namespace FileTransfer

#include "moc_COptionsPage.cpp"
