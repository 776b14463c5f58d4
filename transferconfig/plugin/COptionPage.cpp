/*
 * Offers a root directory in an editable combo box and hands the chosen one to the options object
 * as an absolute, cleaned path. The constructor fills the box and attaches the completion.
 * Browsing only writes into the box, so nothing reaches the options before OnApply reads the text
 * back.
 */
#include "COptionPage.h"

#include "ConfigPluginNames.h"
#include "TransferConfigOptions.h"
#include "console/contract/IOption.h"
#include "filetransfer/shared/mru/IMruDirManager.h"
#include "platform/klog/CMethodTrace.h"

#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

namespace TransferConfig
{
COptionPage::COptionPage(IOption* options, IMruDirManager* mruDirs, QWidget* parent)
    : QWidget(parent), m_pOptions(options), m_pMruDirs(mruDirs)
{
    CMethodTrace trace(*this, "COptionPage::COptionPage");
    // Creates the widgets of the form; every line below that uses one depends on it.
    setupUi(this);
    groupBox->SetFillBoxColor(QColor(217, 217, 217));
    InitDirCB(m_pDir, m_pMruDirs);

    auto* completer = new QCompleter(this);
    // The model belongs to the completer and the completer to the page, so both go with the page.
    auto* model = new QFileSystemModel(completer);
    model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model->setRootPath(QString());
    completer->setModel(model);
    completer->setWrapAround(false);
    m_pDir->setCompleter(completer);

    connect(m_pBrowse, &QPushButton::clicked, this, &COptionPage::OnBrowse);
    m_pBrowse->setFixedWidth(2 * m_pBrowse->fontMetrics().horizontalAdvance(QStringLiteral("...")));
}

COptionPage::~COptionPage() = default;

const char* COptionPage::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

void COptionPage::InitDirCB(QComboBox* combo, const IMruDirManager* mruDirs)
{
    CMethodTrace trace(*this, "COptionPage::InitDirCB");
    combo->clear();
    // Without a list the box stays empty and can still be typed into.
    if (mruDirs)
        combo->addItems(mruDirs->GetDirs());
    combo->setCurrentIndex(0);
}

void COptionPage::OnBrowse()
{
    const QString directory = QFileDialog::getExistingDirectory(this, tr("Browse Root Directory"),
                                                                m_pDir->currentText(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives an empty string, and the text in the box is then kept.
    if (!directory.isEmpty())
        m_pDir->setEditText(QDir::toNativeSeparators(directory));
}

void COptionPage::OnApply()
{
    // A relative text is taken from the current directory; an empty one is that directory.
    const QString text = m_pDir->currentText();
    // With the current directory C:/app, the text "data/../root" becomes "C:/app/root".
    const QString directory = text.isEmpty() ? QDir::currentPath()
                                             : QDir::cleanPath(QFileInfo(text).absoluteFilePath());
    m_pOptions->SetOption(QLatin1String(TransferConfigOptions::kDir), directory);
}

} // namespace TransferConfig

#include "moc_COptionPage.cpp"
