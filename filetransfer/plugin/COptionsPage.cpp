#include "COptionsPage.h"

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
#include <QGridLayout>
#include <QSpacerItem>

namespace FileTransfer
{
namespace
{
const QColor kGroupFill(217, 217, 217);

QString Translate(const char* text)
{
    return QCoreApplication::translate("COptionPageClass", text);
}
}

COptionsPage::COptionsPage(IOption* pOptions, IMruDirManager* pMruDirs, QWidget* pParent)
    : QWidget(pParent), m_pOptions(pOptions), m_pMruDirs(pMruDirs)
{
    BuildForm();
    InitDirCB(m_pDir, m_pMruDirs);

    auto* pModel = new QFileSystemModel(this);
    pModel->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    pModel->setRootPath(QString());
    auto* pCompleter = new QCompleter(pModel, this);
    pCompleter->setModelSorting(QCompleter::CaseSensitivelySortedModel);
    pCompleter->setWrapAround(false);
    m_pDir->setCompleter(pCompleter);

    connect(m_pBrowse, &QAbstractButton::clicked, this, &COptionsPage::OnBrowse);
    m_pBrowse->setFixedWidth(2 * m_pBrowse->fontMetrics().horizontalAdvance(QStringLiteral("...")));

    const auto check = [this](CZELCheckBox* pBox, const char* option) {
        pBox->setChecked(m_pOptions->GetOption(QLatin1String(option)).toBool());
    };
    check(m_pCreatedCheckBox, FileTransferOptions::kShowCreated);
    check(m_pModifiedCheckBox, FileTransferOptions::kShowModified);
    check(m_pReadCheckBox, FileTransferOptions::kShowRead);
    check(m_pStatusCheckBox, FileTransferOptions::kShowStatus);
}

COptionsPage::~COptionsPage() = default;

void COptionsPage::BuildForm()
{
    setObjectName(QStringLiteral("COptionPageClass"));
    setWindowTitle(Translate("Form"));
    resize(300, 242);
    setMinimumWidth(300);

    auto* pGrid = new QGridLayout(this);
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setHorizontalSpacing(0);
    pGrid->setVerticalSpacing(14);
    pGrid->setContentsMargins(8, 12, 0, 0);

    auto* pRootGroup = new CGBToplevel(this);
    pRootGroup->setObjectName(QStringLiteral("groupBox_2"));
    pRootGroup->setTitle(Translate("Root Directory"));
    pRootGroup->setProperty("StyleID", QString());
    pRootGroup->SetFillBoxColor(kGroupFill);
    auto* pRootGrid = new QGridLayout(pRootGroup);
    pRootGrid->setObjectName(QStringLiteral("gridLayout1"));
    pRootGrid->setHorizontalSpacing(2);
    pRootGrid->setVerticalSpacing(0);
    pRootGrid->setContentsMargins(8, 12, 10, 9);
    m_pDir = new CZELComboBox(pRootGroup);
    m_pDir->setObjectName(QStringLiteral("m_pDir"));
    m_pDir->setEditable(true);
    m_pDir->setMinimumSize(342, 21);
    m_pDir->setMaximumSize(16775, 21);
    m_pDir->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pBrowse = new CAdjustButton(pRootGroup);
    m_pBrowse->setObjectName(QStringLiteral("m_pBrowse"));
    m_pBrowse->setText(Translate("..."));
    m_pBrowse->setFixedSize(26, 21);
    m_pBrowse->setProperty("StyleID", QString());
    pRootGrid->addWidget(m_pDir, 0, 0);
    pRootGrid->addWidget(m_pBrowse, 0, 1);
    pGrid->addWidget(pRootGroup, 0, 0);

    auto* pDetailsGroup = new CGBToplevel(this);
    pDetailsGroup->setObjectName(QStringLiteral("groupBox"));
    pDetailsGroup->setTitle(Translate("Show Details"));
    pDetailsGroup->setProperty("StyleID", QString());
    pDetailsGroup->SetFillBoxColor(kGroupFill);
    auto* pDetailsGrid = new QGridLayout(pDetailsGroup);
    pDetailsGrid->setObjectName(QStringLiteral("gridLayout2"));
    pDetailsGrid->setHorizontalSpacing(0);
    pDetailsGrid->setVerticalSpacing(1);
    pDetailsGrid->setContentsMargins(8, 12, 10, 12);
    const auto makeCheckBox = [pDetailsGroup, pDetailsGrid](const char* name, const char* text, int row) {
        auto* pBox = new CZELCheckBox(pDetailsGroup);
        pBox->setObjectName(QLatin1String(name));
        pBox->setText(Translate(text));
        pDetailsGrid->addWidget(pBox, row, 0);
        return pBox;
    };
    m_pCreatedCheckBox = makeCheckBox("m_pCreatedCheckBox", "Date &created", 0);
    m_pModifiedCheckBox = makeCheckBox("m_pModifiedCheckBox", "Date &modified", 1);
    m_pReadCheckBox = makeCheckBox("m_pReadCheckBox", "Date &read", 2);
    m_pStatusCheckBox = makeCheckBox("m_pStatusCheckBox", "Data status", 3);
    pGrid->addWidget(pDetailsGroup, 1, 0);
    pGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    setTabOrder(m_pDir, m_pBrowse);
    setTabOrder(m_pBrowse, m_pCreatedCheckBox);
    setTabOrder(m_pCreatedCheckBox, m_pModifiedCheckBox);
    setTabOrder(m_pModifiedCheckBox, m_pReadCheckBox);
}

void COptionsPage::InitDirCB(CZELComboBox* pComboBox, const IMruDirManager* pMruDirs)
{
    pComboBox->clear();
    pComboBox->insertItems(pComboBox->count(), pMruDirs->GetDirs());
    pComboBox->setCurrentIndex(0);
}

void COptionsPage::OnBrowse()
{
    const QString directory = QFileDialog::getExistingDirectory(this, Translate("Browse Root Directory"),
                                                                m_pDir->currentText(), QFileDialog::ShowDirsOnly);
    if (!directory.isEmpty())
        m_pDir->setEditText(QDir::toNativeSeparators(directory));
}

void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    QElapsedTimer timer;
    timer.start();
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kDir),
                          QDir::toNativeSeparators(QDir(m_pDir->currentText()).absolutePath()));
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowCreated), m_pCreatedCheckBox->isChecked());
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowModified), m_pModifiedCheckBox->isChecked());
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowRead), m_pReadCheckBox->isChecked());
    m_pOptions->SetOption(QLatin1String(FileTransferOptions::kShowStatus), m_pStatusCheckBox->isChecked());
    GetTracer().Debug("[###][ID: 2,3,6,7,13][###][%d ms] FileType changed handling.", int(timer.elapsed()));
}

} // namespace FileTransfer

#include "moc_COptionsPage.cpp"
