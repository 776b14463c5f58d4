/*
 * Lets the user pick the application package of the edited definition from the known ones, type a
 * new one or take the "Others" package, and stores the choice as text in the manager's process. An
 * accepted entry emits DataChanged, whose handler saves the package and then has the frame refresh
 * the page. A refused entry skips the save, so the process keeps its former package while the
 * warnings and the frame are brought up to date. The widgets are built by the first Populate, so
 * code that can run earlier has to cope without them. While the page fills its own controls, the
 * signals that would save are cut.
 */
#include "CFirstDialog.h"
#include "ui_CFirstDialog.h"

#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/log/TextChecks.h"
#include "editor/model/aps/CProcess.h"
#include "editor/model/aps/CProcessManager.h"
#include "editor/model/common/PackageKeyword.h"
#include "platform/klog/CKTracer.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QButtonGroup>

namespace AcsEditor
{
CFirstDialog::CFirstDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_processManager(context.acsManager.GetProcessManager())
{}

CFirstDialog::~CFirstDialog() = default;

// Runs once, from the first Populate. setupUi also connects the form's slots by their names, so
// renaming one of those slots or its widget silently breaks the link.
void CFirstDialog::Initialize()
{
    m_pUi = std::make_unique<Ui::FirstWidget>();
    m_pUi->setupUi(this);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    m_pButtonGroup->addButton(m_pUi->SelectPackageRadio);
    m_pButtonGroup->addButton(m_pUi->NewPackageRadio);
    m_pButtonGroup->addButton(m_pUi->NoPackageRadio);
    connect(m_pButtonGroup, &QButtonGroup::buttonClicked, this, &CFirstDialog::OnRadioButtonClicked);
    connect(this, &CFirstDialog::DataChanged, this, &CFirstDialog::on_DataChanged);
    SetInitialized(true);
}

// The page tells the two work flows apart by the manager's process kind: any kind but the default
// one counts as the APS flow.
bool CFirstDialog::IsApsWorkFlow() const
{
    return m_processManager.get().GetProcessKind() != CProcessManager::kDefaultProcessKind;
}

// The order matters: the combo step may check another radio button, and the enabled states and
// warnings are both derived from the checked one. The title is set again on every call because
// SetProcessManager may have changed the work flow.
void CFirstDialog::Populate(int mode)
{
    if (!IsInitialized())
        Initialize();
    m_pUi->groupBox->setTitle(
        IsApsWorkFlow()
            ? QCoreApplication::translate("FirstWidget", "Select the Application Package that the APS should appear in")
            : QCoreApplication::translate("FirstWidget",
                                          "Select the Application Package that the ACS should appear in"));
    PopulateCategoryCombo(mode);
    UpdateEnabledStates();
    UpdateWarningLabels();
}

// The text field's slot stays connected during a fill, so setText and clear still run its checks.
// Its DataChanged then no longer reaches on_DataChanged, and m_bFilling stops TellFrameOfRefusal
// from calling the frame, which would otherwise start a refresh in the middle of the fill.
void CFirstDialog::ConnectFillSignals(bool connected)
{
    // While the page fills its controls nothing it does counts as the user's choice. The combo's
    // slot is the one the form connected by its name, so it is cut and made by name as well.
    m_bFilling = !connected;
    if (connected) {
        // UniqueConnection keeps a repeated call from adding a second connection, which would save
        // and refresh twice for one change.
        connect(m_pUi->SelectPackageCombo, SIGNAL(currentIndexChanged(int)), this,
                SLOT(on_SelectPackageCombo_currentIndexChanged(int)), Qt::UniqueConnection);
        connect(this, &CFirstDialog::DataChanged, this, &CFirstDialog::on_DataChanged, Qt::UniqueConnection);
    } else {
        disconnect(m_pUi->SelectPackageCombo, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(on_SelectPackageCombo_currentIndexChanged(int)));
        disconnect(this, &CFirstDialog::DataChanged, this, &CFirstDialog::on_DataChanged);
    }
}

void CFirstDialog::PopulateCategoryCombo(int mode)
{
    ConnectFillSignals(false);
    CProcessManager& manager = m_processManager;
    CProcess* process = manager.GetProcess();
    // The list is held by reference, so the keywords are removed from the list the manager handed
    // out and not from a copy. The index has to be read after that, or it could point at the wrong
    // entry.
    QStringList& packages = manager.GetCategoryList();
    RemovePackageKeywords(packages);
    // The position among the packages offered.
    const int index = manager.GetCategoryIndex();

    // A full fill derives the radio choice from the stored package: a known one selects its entry,
    // another one goes into the text field. The exception is a checked "no package" button, which
    // stays checked when the package is not in the list.
    if (mode == PopulateShow) {
        m_pUi->SelectPackageCombo->clear();
        // The blank entry at row 0 stands for no choice and shifts the packages by one: index 2 is
        // row 3, and index -1 for an unknown package gives row 0.
        m_pUi->SelectPackageCombo->addItem(QString());
        m_pUi->SelectPackageCombo->addItems(packages);
        if (index >= 0) {
            m_pUi->SelectPackageCombo->setCurrentIndex(index + 1);
            m_pUi->NewPackageLineEdit->clear();
            m_pUi->SelectPackageRadio->setChecked(true);
        } else if (!m_pUi->NoPackageRadio->isChecked()) {
            m_pUi->NewPackageLineEdit->setText(process ? process->GetProcessCategory() : QString());
            m_pUi->NewPackageRadio->setChecked(true);
        }
    } else if (m_pUi->SelectPackageRadio->isChecked()) {
        m_pUi->SelectPackageCombo->setCurrentIndex(index + 1);
        m_pUi->NewPackageLineEdit->clear();
    } else if (m_pUi->NewPackageRadio->isChecked()) {
        // The text field is left alone here, since the refresh may come from the user typing in
        // it.
        m_pUi->SelectPackageCombo->setCurrentIndex(0);
    } else if (m_pUi->NoPackageRadio->isChecked()) {
        m_pUi->NewPackageLineEdit->clear();
        m_pUi->SelectPackageCombo->setCurrentIndex(0);
    }
    UpdateAllRadioButtonFonts();
    ConnectFillSignals(true);
}

void CFirstDialog::UpdateAllRadioButtonFonts()
{
    for (QAbstractButton* button : m_pButtonGroup->buttons()) {
        QFont font = button->font();
        font.setWeight(button->isChecked() ? QFont::Bold : QFont::Normal);
        button->setFont(font);
    }
}

void CFirstDialog::UpdateEnabledStates()
{
    m_pUi->SelectPackageCombo->setEnabled(m_pUi->SelectPackageRadio->isChecked());
    m_pUi->NewPackageLineEdit->setEnabled(m_pUi->NewPackageRadio->isChecked());
}

// Judges the stored package, not the controls: a missing process, an empty package and a failed
// check all count as broken. The null test has to come first.
bool CFirstDialog::IsPackageBroken() const
{
    CProcess* process = m_processManager.get().GetProcess();
    return !process || process->GetProcessCategory().isEmpty() || process->CheckProcessCategory() != 0;
}

bool CFirstDialog::IsTypedPackageRefused() const
{
    const QString typed = m_pUi->NewPackageLineEdit->text();
    return IsPackageKeyword(typed) || !IsLatinText(m_pUi->NewPackageLineEdit);
}

bool CFirstDialog::IsChosenPackageRefused() const
{
    return !KnownPackageRefusal(m_pUi->SelectPackageCombo->currentText()).isEmpty();
}

// Marks just the row whose radio button is checked, so with "no package" chosen both warnings
// disappear. IsValid reads the visibility of the new package button set here.
void CFirstDialog::UpdateWarningLabels()
{
    const bool broken = IsPackageBroken();
    // A refused text in the field keeps its warning: the set still holds the text before it.
    const bool newBroken = m_pUi->NewPackageRadio->isChecked() && (broken || IsTypedPackageRefused());
    m_pUi->NewPackageLineEdit->SetValidity(!newBroken);
    m_pUi->WarningButtonNewPackage->setEnabled(newBroken);
    m_pUi->WarningButtonNewPackage->setVisible(newBroken);

    const bool selectBroken = m_pUi->SelectPackageRadio->isChecked() && (broken || IsChosenPackageRefused());
    m_pUi->SelectPackageCombo->SetComboValidity(!selectBroken);
    m_pUi->SelectPackageCombo->update();
    m_pUi->WarningButtonSelectPackage->setEnabled(selectBroken);
    m_pUi->WarningButtonSelectPackage->setVisible(selectBroken);
}

// buttonClicked is emitted for clicks and not for setChecked, so the radio changes made while
// filling do not get here.
void CFirstDialog::OnRadioButtonClicked(QAbstractButton* /*button*/)
{
    UpdateEnabledStates();
    UpdateAllRadioButtonFonts();
    emit DataChanged();
}

// Saving comes first because the refresh judges and shows the stored package.
void CFirstDialog::on_DataChanged()
{
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CFirstDialog::TellFrameOfRefusal()
{
    // Nothing is stored, but the footer and the step markers judge the page again (the page's
    // own filling ends with the frame's refresh anyway).
    if (!m_bFilling)
        m_host.Populate(PopulateRefresh);
}

// Turns the radio choice into the package text; with no button checked it is empty. A typed "
// Blood " gives "Blood".
QString CFirstDialog::GetSelectedPackage() const
{
    if (m_pUi->SelectPackageRadio->isChecked())
        return m_pUi->SelectPackageCombo->currentText();
    // The field keeps what is typed; the package is its name without blanks around.
    if (m_pUi->NewPackageRadio->isChecked())
        return m_pUi->NewPackageLineEdit->text().trimmed();
    if (m_pUi->NoPackageRadio->isChecked())
        return kOthersPackage;
    return QString();
}

// Without a process nothing is stored, and the result is still true.
bool CFirstDialog::SaveDataToModel()
{
    if (CProcess* process = m_processManager.get().GetProcess())
        process->SetProcessCategory(GetSelectedPackage());
    return true;
}

// The Latin check runs before the keyword check, and each refusal returns before DataChanged, so a
// refused text never reaches the process. The reason is kept in m_strNewPackageMessage for the
// warning button's box.
void CFirstDialog::on_NewPackageLineEdit_textChanged()
{
    CZELLineEdit* lineEdit = m_pUi->NewPackageLineEdit;
    CErrorButton* button = m_pUi->WarningButtonNewPackage;
    if (!CheckLatinTextInput(button, lineEdit, m_strNewPackageMessage)) {
        TellFrameOfRefusal();
        return;
    }
    const QString refusal = PackageKeywordMessage(lineEdit->text());
    if (!refusal.isEmpty()) {
        button->setEnabled(true);
        button->setVisible(true);
        lineEdit->SetValidity(false);
        m_strNewPackageMessage = refusal;
        TellFrameOfRefusal();
        return;
    }
    // This mark is provisional: the refresh set off by DataChanged judges the stored package again
    // in UpdateWarningLabels.
    lineEdit->SetValidity(true);
    emit DataChanged();
}

// A refused entry stays selected in the combo while the process keeps the package it had. The
// combo itself is marked by UpdateWarningLabels during the refresh.
void CFirstDialog::on_SelectPackageCombo_currentIndexChanged(int /*index*/)
{
    const QString refusal = KnownPackageRefusal(m_pUi->SelectPackageCombo->currentText());
    if (!refusal.isEmpty()) {
        m_pUi->WarningButtonSelectPackage->setEnabled(true);
        m_pUi->WarningButtonSelectPackage->setVisible(true);
        m_strSelectPackageMessage = refusal;
        TellFrameOfRefusal();
        return;
    }
    emit DataChanged();
}

// A message already set by an entry check is shown as it is. If it is empty, a stored package gets
// the text for its check code, and no package gets the fallback. The text is written back into the
// caller's message.
void CFirstDialog::ShowPackageWarning(QString& message, const QString& fallback, const QString& title)
{
    CProcess* process = m_processManager.get().GetProcess();
    const QString package = process ? process->GetProcessCategory() : QString();
    if (!package.isEmpty() || !message.isEmpty()) {
        // The 0 for a missing process is never turned into a text: without a process the package
        // is empty, so this branch is reached only with a message already set.
        const int code = process ? process->CheckProcessCategory() : 0;
        if (message.isEmpty())
            message = GetInputErrorText(code);
    } else {
        message = fallback;
    }
    GetTracer().Warn("Invalid Package Name. %s", CKTracer::Printable(message).constData());
    CZELMessageBox::warning(parentWidget(), title, tr(qUtf8Printable(message)), QMessageBox::Ok, QMessageBox::NoButton);
}

void CFirstDialog::on_WarningButtonNewPackage_clicked()
{
    ShowPackageWarning(m_strNewPackageMessage,
                       tr("Select an application package from the existing list, or define a new application "
                          "package."),
                       tr("Package name"));
}

void CFirstDialog::on_WarningButtonSelectPackage_clicked()
{
    ShowPackageWarning(m_strSelectPackageMessage, tr("Select a Package"), tr("Invalid Package Name"));
    // Emptied so that the next click builds the text from the state at that time.
    m_strSelectPackageMessage.clear();
}

QString CFirstDialog::GetTitle() const
{
    return tr("Application");
}

QString CFirstDialog::GetHelpText() const
{
    // The assay parameter set editing manager has a process kind of its own.
    if (IsApsWorkFlow())
        return tr("<html>The APS will be displayed in the Ondrivo touchscreen under the selected application "
                  "package.<br>Either an existing application package can be chosen or a new package can be "
                  "entered.<p></p>If the APS should be listed under a new application package, enter a name for the "
                  "package. If the APS should be listed in the application package \"Others\", select "
                  "\"Others\".</html>");
    return tr("<html>The ACS will be displayed in the Ondrivo touchscreen under the selected application "
              "package.<br>Either an existing application package can be chosen or a new package can be "
              "entered.<p></p>If the ACS should be listed under a new application package, enter a name for the "
              "package. If the ACS should be listed in the application package \"Others\", select "
              "\"Others\".</html>");
}

// Before the widgets exist, the stored package alone decides. Afterwards the controls count too,
// because a refused entry is not in the process and would go unnoticed there.
bool CFirstDialog::IsValid()
{
    CProcess* process = m_processManager.get().GetProcess();
    if (!process || process->CheckProcessCategory() != 0)
        return false;
    if (!m_pUi)
        return !process->GetProcessCategory().isEmpty();
    // isHidden reports whether the button itself was hidden, so the answer does not change when
    // the whole page is out of view, as it would with isVisible. A checked "no package" button
    // makes up for an empty stored package.
    return (!process->GetProcessCategory().isEmpty() || m_pUi->NoPackageRadio->isChecked())
           && m_pUi->WarningButtonNewPackage->isHidden() && IsLatinText(m_pUi->NewPackageLineEdit)
           && !(m_pUi->SelectPackageRadio->isChecked() && IsChosenPackageRefused());
}

bool CFirstDialog::IsButtonShown(int button) const
{
    return button == ButtonNext;
}

void CFirstDialog::SetProcessManager(CProcessManager& processManager)
{
    // Rebinds the reference and copies no manager. The controls keep showing the former manager's
    // data until the next Populate.
    m_processManager = processManager;
}

CProcessManager& CFirstDialog::GetProcessManager() const
{
    return m_processManager;
}
} // namespace AcsEditor
