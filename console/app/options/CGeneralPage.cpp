/*
 * Fills the general options page from the IOption store, writes the values back in OnApply, and
 * installs a language package from a zip file. The constructor reads the options but leaves the
 * language list alone, so SetLanguages has to follow before a language can be picked. An
 * installation checks the name, clears old temporary data, copies the archive and then runs the
 * updater; a failing step shows an event and ends the slot. After a success the languages are
 * scanned again and go back through SetLanguages. The on_ slots are connected by setupUi through
 * their names, so widget and slot must be renamed together.
 */
#include "CGeneralPage.h"

#include "ui_CGeneralPage.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "console/common/ConsoleCodes.h"
#include "console/contract/ConsoleOptions.h"
#include "console/contract/IOption.h"
#include "console/installer/CSystemConfigurationUpdater.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "platform/sys/CFileVersion.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/SystemError.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace
{
// Keys of the option store, read in the constructor and written in OnApply. A changed spelling
// would no longer find the values stored under the old one.
const QString kOptionTraySupport = QStringLiteral("TraySupport");
const QString kOptionMaxMruConnections = QStringLiteral("MaxMruConnections");
const QString kOptionLanguage = QStringLiteral("Language");

// Changes copies of the font and palette and sets them back, since Qt hands both out read-only.
// The text colour is set per colour group so that a disabled box gets its own shade.
void StyleSpinBox(QSpinBox* spinBox)
{
    QFont font = spinBox->font();
    font.setFamily(QStringLiteral("Arial"));
    spinBox->setFont(font);
    QPalette palette = spinBox->palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(118, 116, 108));
    palette.setBrush(QPalette::All, QPalette::Base, QColor(243, 247, 252));
    spinBox->setPalette(palette);
}
}

CGeneralPage::CGeneralPage(IOption* option, QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CGeneralPageClass>()), m_pOption(option)
{
    m_pUi->setupUi(this);
    for (CGBToplevel* box : {m_pUi->grpGeneral, m_pUi->grpLanguage, m_pUi->grpServer})
        box->SetFillBoxColor(QColor(217, 217, 217));
    StyleSpinBox(m_pUi->m_pMaxMruConnections);
    StyleSpinBox(m_pUi->m_pReadTimeout);

    m_pUi->m_pTraySupport->setChecked(m_pOption->GetOption(kOptionTraySupport).toBool());
    // The limit of 24 is also named in COptionsDlg::GeneralHelpText, so both must change together.
    m_pUi->m_pMaxMruConnections->SetRangeAndValue(1, 24, 1, m_pOption->GetOption(kOptionMaxMruConnections).toInt());
    m_pUi->m_pReadTimeout->SetRangeAndValue(0, 65535, 500, m_pOption->GetOption(ConsoleOption::ReadTimeout).toInt());
    // Assigned only here, so OnApply compares with the language found at construction, even after
    // an earlier apply.
    m_strOpenedLanguage = m_pOption->GetOption(kOptionLanguage).toString();
    // Stays disabled until the path field reports a text that is not empty.
    m_pUi->m_btnInstall->setEnabled(false);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
CGeneralPage::~CGeneralPage() = default;

void CGeneralPage::SetLanguages(const QMap<QString, QString>& languages)
{
    if (&languages != &m_languages)
        m_languages = languages;
    FillLanguageList();
}

void CGeneralPage::FillLanguageList()
{
    // Clearing also drops the selection, which is why the current language is selected again once
    // the entries are in.
    m_pUi->m_cmbLanguage->clear();
    // QMap runs in key order, so the list is sorted by identifier: "de" (German) comes before "en"
    // (English).
    for (const QString& displayName : std::as_const(m_languages))
        m_pUi->m_cmbLanguage->addItem(displayName);
    SelectCurrentLanguage();
}

// The combo box holds display names only, so the identifier is first turned into its name and that
// name is then searched. An identifier that is not listed leaves the selection as it is.
void CGeneralPage::SelectCurrentLanguage()
{
    const auto current = m_languages.constFind(m_strOpenedLanguage);
    if (current == m_languages.constEnd())
        return;
    const int index = m_pUi->m_cmbLanguage->findText(*current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pUi->m_cmbLanguage->setCurrentIndex(index);
}

void CGeneralPage::OnApply()
{
    // These three options are written first because the language part below may return early.
    m_pOption->SetOption(kOptionTraySupport, m_pUi->m_pTraySupport->checkState() != Qt::Unchecked);
    m_pOption->SetOption(kOptionMaxMruConnections, m_pUi->m_pMaxMruConnections->value());
    m_pOption->SetOption(ConsoleOption::ReadTimeout, m_pUi->m_pReadTimeout->value());

    const QString shown = m_pUi->m_cmbLanguage->currentText();
    // Maps the shown name back to its identifier. The loop has no early exit, so of two
    // identifiers with the same name the later one in key order counts.
    for (auto it = m_languages.constBegin(); it != m_languages.constEnd(); ++it) {
        if (it.value() == shown)
            m_strChosenLanguage = it.key();
    }
    // Without a listed language there is nothing the user chose.
    if (m_strChosenLanguage.isEmpty() || m_strChosenLanguage == m_strOpenedLanguage)
        return;
    // Reached only when the choice differs from the language read at construction, so an unchanged
    // one is neither written nor announced.
    m_pOption->SetOption(kOptionLanguage, m_strChosenLanguage);
    CZELMessageBox::information(this, QStringLiteral("ZEL"),
                                tr("The language change will be applied when ZEL is restarted."), QMessageBox::Ok,
                                QMessageBox::NoButton);
}

void CGeneralPage::on_m_txtLanguagePackage_textChanged(const QString& text)
{
    m_pUi->m_btnInstall->setEnabled(!text.isEmpty());
}

void CGeneralPage::on_m_btnBrowse_clicked(bool)
{
    // A cancelled dialog returns an empty path and the old text stays. Setting a new text fires
    // textChanged, which enables the install button.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Browse Language Package"), m_pUi->m_txtLanguagePackage->text(), QStringLiteral("Zip (*.zip)"));
    if (!path.isEmpty())
        m_pUi->m_txtLanguagePackage->setText(path);
}

void CGeneralPage::on_m_btnInstall_clicked(bool)
{
    const QString package = m_pUi->m_txtLanguagePackage->text();
    if (!package.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        ShowProcEvent(CProcEvent(PackageInstallCode::NoZipFile, WARNING));
        return;
    }

    m_procEvent.Reset();
    CSystemConfigurationUpdater* updater = CSystemConfigurationUpdater::GetInstance();
    const QString temporary = updater->GetDirectory(PATH_TRANSLATION_TEMP);
    const QFileInfo temporaryInfo(temporary);
    // exists() follows links and is false for a dangling one, hence the second test. With nothing
    // there, no cleanup is tried and that is no failure.
    if ((temporaryInfo.exists() || temporaryInfo.isSymLink()) && !updater->CleanupLanguagePackages(temporary)) {
        ShowProcEvent(CProcEvent(PackageInstallCode::InstallationFailed, WARNING));
        return;
    }
    // Also turns down a directory that is merely named like an archive, say "de.zip".
    if (!QFileInfo(package).isFile()) {
        ShowProcEvent(CProcEvent(PackageInstallCode::FileMissing, WARNING));
        return;
    }
    QString errorText;
    if (!CopyPackage(package, updater->GetDirectory(PATH_TRANSLATION), errorText)) {
        ShowProcEvent(CProcEvent(PackageInstallCode::NotCopied, WARNING, errorText));
        return;
    }

    CProcEvent event;
    if (!updater->ManageLanguagePackageInstallation(QCoreApplication::applicationName(), GetFileVersionText(), event)) {
        // Code 0 means that the event carries nothing to show, so a failure without a code is
        // shown as the general one.
        ShowProcEvent(event.GetCode() != 0 ? event : CProcEvent(PackageInstallCode::InstallationFailed, WARNING));
        return;
    }

    // Replaces whatever the updater left in the event.
    event.Set(PackageInstallCode::Installed, INFO);
    {
        CLanguagePackageLoader loader;
        loader.ScanLanguagePackages();
        SetLanguages(loader.GetAvailableLanguages());
    }
    ReportProcEvent(event);
}

bool CGeneralPage::CopyPackage(const QString& package, const QString& translationDirectory, QString& errorText) const
{
    // Copied under a passing name first, so that the installer never meets a
    // half-written archive.
    QDir().mkpath(translationDirectory);
    // Plain joining: the directory must already end with a separator.
    const QString destination = translationDirectory + QFileInfo(package).fileName();
    const QString partial = destination + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover from an interrupted copy would make the next
    // one fail.
    QFile::remove(partial);
    QFile source(package);
    if (!source.copy(partial)) {
        errorText = source.errorString();
        QFile::remove(partial);
        return false;
    }
    QFile target(destination);
    // The old archive goes only after the new copy is complete, so a package picked from the
    // translation directory itself can be installed too.
    if ((target.exists() || QFileInfo(destination).isSymLink()) && !target.remove()) {
        errorText = target.errorString();
        QFile::remove(partial);
        return false;
    }
    // RenamePath answers 0 on success, else a system error code.
    if (const int error = platform::RenamePath(partial, destination)) {
        errorText = platform::SystemErrorText(error);
        QFile::remove(partial);
        return false;
    }
    return true;
}

void CGeneralPage::ReportProcEvent(const IProcEvent& event)
{
    // Stored before it is shown, so GetProcEvent already answers it while the message is up.
    m_procEvent.CopyFrom(event);
    if (m_procEvent.GetCode() != 0)
        ShowProcEvent(m_procEvent);
}

void CGeneralPage::ShowProcEvent(const IProcEvent& event)
{
    ShowProcEventMessage(this, event, QString());
}

QString CGeneralPage::GetFileVersionText()
{
    const CFileVersion version;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.GetPart(0))
        .arg(version.GetPart(1))
        .arg(version.GetPart(2))
        .arg(version.GetPart(3));
}

#include "moc_CGeneralPage.cpp"
