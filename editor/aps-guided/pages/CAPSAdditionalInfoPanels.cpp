// The additional information page: the panels of the edited set, the integrated-run question and
// the warning boxes of the fields.
#include "CAPSAdditionalInfo.h"

#include "AdditionalInfoAcsValidator.h"
#include "CustomTableModel.h"
#include "ui_CAPSAdditionalInfo.h"

#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsPanels.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/pageshared/CAPSHistoryDialog.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

namespace AcsEditor
{
namespace
{
// The display texts of the view's selected cells, in the order the selection model gives them.
QStringList PickedTexts(const QTableView* view)
{
    QStringList picked;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        picked << index.data().toString();
    return picked;
}
} // namespace

// ---- Panels ----

void CAPSAdditionalInfo::validatePanels()
{
    m_apsPanels.UpdatePanelLists();
}

// Rebuilds the offered panels from scratch: first the selectable ones, then the user-defined ones
// and those added on this page, each time without the panels already selected. With selectable A
// and B, user-defined C, new D and selected B and D, the result is A, C. m_selectedPanels has to
// be up to date before the call.
void CAPSAdditionalInfo::BuildAvailablePanels()
{
    m_availablePanels.clear();
    for (const QString& panel : m_apsPanels.GetSelectablePanels()) {
        if (!m_selectedPanels.contains(panel))
            m_availablePanels << panel;
    }
    // Consulting m_newPanels as well keeps a panel on offer that was added here and then moved out
    // of the selection, although it is not yet committed.
    for (const QString& panel : m_apsPanels.GetUserDefinedPanels() + m_newPanels) {
        if (!m_selectedPanels.contains(panel))
            m_availablePanels << panel;
    }
}

// The models get their lists first, because the row heights are set for the rows those lists
// bring.
void CAPSAdditionalInfo::ShowPanelLists()
{
    m_pAvailableModel->SetList(m_availablePanels);
    m_pSelectedModel->SetList(m_selectedPanels);
    SetRowHeights(m_pUi->lstAvailablePanels);
    SetRowHeights(m_pUi->lstSelectedPanels);
}

void CAPSAdditionalInfo::UpdateAddPanelButton()
{
    // Reads the name the manager holds, not the text in the field, and the flag of the last
    // validation. The text handler therefore runs ValidateInputs before it calls this.
    m_pUi->btnAddPanel->setEnabled(!m_apsPanels.GetNewPanelName().isEmpty() && m_bNewPanelNameValid);
}

// Only one arrow is usable at a time: a click in this table clears the selection of the other one
// and switches its arrow off.
void CAPSAdditionalInfo::HandleSignalAvailablePanelclicked(const QModelIndex& /*index*/)
{
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    ui.lstSelectedPanels->clearSelection();
    // The whole selection is read instead of the clicked index, so a multiple selection moves
    // together and a click that leaves nothing selected disables the arrow.
    m_pickedAvailable = PickedTexts(ui.lstAvailablePanels);
    ui.btnToRight->setEnabled(false);
    ui.btnToLeft->setEnabled(!m_pickedAvailable.isEmpty());
}

// The counterpart for the selected panels. Unlike a click among the available ones, it also
// refreshes the manager's panel lists and validates the inputs again, in that order.
void CAPSAdditionalInfo::HandleSignalSelectedPanelclicked(const QModelIndex& /*index*/)
{
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    ui.lstAvailablePanels->clearSelection();
    m_pickedSelected = PickedTexts(ui.lstSelectedPanels);
    ui.btnToLeft->setEnabled(false);
    ui.btnToRight->setEnabled(!m_pickedSelected.isEmpty());
    validatePanels();
    ValidateInputs();
}

void CAPSAdditionalInfo::on_btnToLeft_clicked()
{
    if (m_pickedAvailable.isEmpty())
        return;
    CMethodTrace trace(*this, "CAPSAdditionalInfo::on_btnToLeft_clicked");
    // Picked panels go to the end of the selection. With A, B, C available and B picked, the
    // selection gains B and A, C stay on offer.
    for (const QString& panel : std::as_const(m_pickedAvailable)) {
        m_selectedPanels << panel;
        m_availablePanels.removeAll(panel);
    }
    // Without this a second click would pass the check at the top and append the same panels once
    // more.
    m_pickedAvailable.clear();
    ShowPanelLists();
    m_pUi->btnToLeft->setEnabled(false);
    // The manager receives the complete lists, not the difference, and it has them before
    // on_DataChanged runs.
    m_apsPanels.SetPanels(m_selectedPanels);
    m_apsPanels.SetNewPanels(m_newPanels);
    on_DataChanged();
}

void CAPSAdditionalInfo::on_btnToRight_clicked()
{
    if (m_pickedSelected.isEmpty())
        return;
    CMethodTrace trace(*this, "CAPSAdditionalInfo::on_btnToRight_clicked");
    // The reverse move. A panel that was added on this page leaves the selection but stays in
    // m_newPanels, so it is still handed to the manager as a new one.
    for (const QString& panel : std::as_const(m_pickedSelected)) {
        m_availablePanels << panel;
        m_selectedPanels.removeAll(panel);
    }
    m_pickedSelected.clear();
    ShowPanelLists();
    m_pUi->btnToRight->setEnabled(false);
    m_apsPanels.SetPanels(m_selectedPanels);
    m_apsPanels.SetNewPanels(m_newPanels);
    on_DataChanged();
}

void CAPSAdditionalInfo::on_txtNewPanel_textChanged(const QString& text)
{
    // The form is built only at the first Populate, so there may be no fields yet.
    if (!m_pUi)
        return;
    if (!CheckLatinTextInput(m_pUi->btnWarnPanelName, m_pUi->txtNewPanel, m_strNewPanelNameMessage)) {
        // The set keeps the last accepted name: Add must not take it for the text on show.
        m_pUi->btnAddPanel->setEnabled(false);
        return;
    }
    // From here the manager holds the text as the name that Add will take. The message recorded
    // for the previous text is dropped before the new one is validated, and the button comes last
    // because it depends on that result.
    m_apsPanels.SetNewPanelName(text);
    m_apsDocument.GetEditedAssayParameterSet()->SetNewPanelMessage(QString());
    ValidateInputs();
    UpdateAddPanelButton();
    emit PanelNameChanged();
}

void CAPSAdditionalInfo::on_btnAddPanel_clicked()
{
    CMethodTrace trace(*this, "CAPSAdditionalInfo::on_btnAddPanel_clicked");
    // Takes the last accepted name from the manager. An empty one adds nothing, but the three
    // buttons are still switched off below.
    const QString name = m_apsPanels.GetNewPanelName();
    if (!name.isEmpty()) {
        // The name enters both lists: m_newPanels marks it as added here, m_selectedPanels makes
        // it part of the set at once. It never passes through the available list.
        m_newPanels << name;
        m_selectedPanels << name;
        m_pSelectedModel->SetList(m_selectedPanels);
        m_apsPanels.SetPanels(m_selectedPanels);
        SetRowHeights(m_pUi->lstSelectedPanels);
        m_apsPanels.SetNewPanels(m_newPanels);
        SetRowHeights(m_pUi->lstAvailablePanels);
        // Clearing the field emits textChanged, which while connected runs
        // on_txtNewPanel_textChanged for the empty text. It must follow the lines above, which
        // still work with the name.
        m_pUi->txtNewPanel->clear();
    }
    // Comes after the clearing, so it has the last word over whatever the text handler did to the
    // Add button.
    m_pUi->btnAddPanel->setEnabled(false);
    m_pUi->btnToRight->setEnabled(false);
    m_pUi->btnToLeft->setEnabled(false);
}

void CAPSAdditionalInfo::on_btnHistory_clicked()
{
    CAPSHistoryDialog dialog(m_apsDocument.GetEditedAssayParameterSet(), this);
    dialog.exec();
}

// ---- Integrated run ----

void CAPSAdditionalInfo::DisplayWarningAssayUsedinIntegratedRunQuickTour()
{
    CZELMessageBox::warning(m_pMainWidget, tr("Integrated run"),
                            tr("Select \"Yes\", if the APS shall be used in integrated runs. Press \"No\", if the APS "
                               "will not be used in integrated runs."),
                            QMessageBox::Ok, QMessageBox::NoButton);
}

bool CAPSAdditionalInfo::ValidateAcsCombo()
{
    // The validator takes text and position by reference and may change them, so it works on
    // copies and the combo box stays as it is. An intermediate result counts as not accepted.
    QString text = m_pUi->cmbAssayControlSetQuickTour->currentText();
    int pos = 0;
    return m_pACSValidator->validate(text, pos) == QValidator::Acceptable;
}

void CAPSAdditionalInfo::UseAssayInIntegratedRunYesQuickTourClicked(bool checked)
{
    if (!checked)
        return;
    CMethodTrace trace(*this, "CAPSAdditionalInfo::UseAssayInIntegratedRunYesQuickTourClicked");
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    ui.rdbtnUseAssayInIntegratedRunInQuickTourNo->setChecked(false);
    ui.btnWarningUseAssayinIntegratedRunQuickTour->hide();
    ui.cmbAssayControlSetQuickTour->setEnabled(true);
    // The list is filled before the validation below, which judges the combo box's current text.
    PopulateAssayControlSets();
    // The No answer detaches the pattern, so it has to be attached again before validating.
    m_pACSValidator->SetValidator(m_pACSPatternValidator.get());
    ValidateAcsCombo();
    // Set before the signal, so that its receivers already find the question answered.
    m_bAnswered = true;
    emit DataChanged();
}

void CAPSAdditionalInfo::UseAssayInIntegratedRunNoQuickTourClicked(bool checked)
{
    if (!checked)
        return;
    CMethodTrace trace(*this, "CAPSAdditionalInfo::UseAssayInIntegratedRunNoQuickTourClicked");
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    ui.rdbtnUseAssayInIntegratedRunInQuickTourYes->setChecked(false);
    ui.btnWarningUseAssayinIntegratedRunQuickTour->hide();
    ui.cmbAssayControlSetQuickTour->setEnabled(false);
    {
        // The answer itself writes the empty name below.
        const QSignalBlocker blocker(ui.cmbAssayControlSetQuickTour);
        // Index 0 is the "Select" entry that PopulateAssayControlSets puts first.
        ui.cmbAssayControlSetQuickTour->setCurrentIndex(0);
    }
    // An empty name is how the set records No; PopulateUseAssayControlOption reads it back that
    // way.
    m_apsDocument.SetAssayControlSetName(QString());
    // With the pattern detached, one run over an empty text replaces the verdict left from an
    // earlier Yes.
    m_pACSValidator->SetValidator(nullptr);
    QString empty;
    int pos = 0;
    m_pACSValidator->validate(empty, pos);
    m_bAnswered = true;
    emit DataChanged();
}

void CAPSAdditionalInfo::OnAssayControlSetSelected()
{
    const QString current = m_pUi->cmbAssayControlSetQuickTour->currentText();
    // Three outcomes: an accepted name is stored, any other text empties the stored name, and the
    // refused name of a set from another folder leaves the stored name untouched.
    if (ValidateAcsCombo())
        m_apsDocument.SetAssayControlSetName(current);
    else if (current != m_pACSPatternValidator->GetRefusedName())
        m_apsDocument.SetAssayControlSetName(QString());
    emit DataChanged();
}

void CAPSAdditionalInfo::PopulateAssayControlSets()
{
    // Filled once per work flow; ClearSelection empties the list and drops the flag.
    if (m_bACSListFilled)
        return;
    CZELComboBox* combo = m_pUi->cmbAssayControlSetQuickTour;
    // Filling the list chooses nothing: the set keeps its assay control set.
    const QSignalBlocker blocker(combo);
    combo->clear();
    // The rebuilt list no longer holds the extra entry this name stood for.
    m_pACSPatternValidator->SetRefusedName(QString());
    combo->addItem(tr("Select"));
    for (const ExistingACSInfo& info : m_acsManager.GetExistingACSInfo())
        combo->addItem(info.acsName);
    m_bACSListFilled = true;
}

void CAPSAdditionalInfo::PopulateUseAssayControlOption()
{
    // Clicking the button, rather than checking it, runs the handler of a user's answer, provided
    // the signals are connected.
    if (m_apsDocument.GetAssayControlSetName().isEmpty())
        m_pUi->rdbtnUseAssayInIntegratedRunInQuickTourNo->click();
    else
        m_pUi->rdbtnUseAssayInIntegratedRunInQuickTourYes->click();
}

void CAPSAdditionalInfo::PopulateAssayControlSetName()
{
    // Has to come first: the Yes handler fills the list that is searched below.
    PopulateUseAssayControlOption();
    const QString name = m_apsDocument.GetAssayControlSetName();
    CZELComboBox* combo = m_pUi->cmbAssayControlSetQuickTour;
    int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !name.isEmpty()) {
        // A set of another folder: shown as it is, never accepted, and the set keeps the name
        // until another one is chosen or the question is answered with No.
        const QSignalBlocker blocker(combo);
        combo->addItem(name);
        // Recorded before the validation, which has to refuse it. On a later refresh the name is
        // found in the list, and OnAssayControlSetSelected still recognises it and keeps it in the
        // set.
        m_pACSPatternValidator->SetRefusedName(name);
        // With "Select" and two known sets the added name is the fourth entry, so index 3 is
        // chosen.
        combo->setCurrentIndex(combo->count() - 1);
        // The handler does not run while the signals are blocked, so the error button is updated
        // directly.
        ValidateAcsCombo();
        return;
    }
    // The entry of the set is taken as if chosen (a refresh inside the answer may have connected
    // the combo box again already).
    QMetaObject::Connection connection;
    // A second connection would run the handler twice for one change.
    if (!m_comboConnection)
        connection = connect(combo, &QComboBox::currentIndexChanged, this,
                             &CAPSAdditionalInfo::OnAssayControlSetSelected);
    combo->setCurrentIndex(index);
    // Ends only the temporary connection; if none was made, the handle is empty and this does
    // nothing.
    disconnect(connection);
}

void CAPSAdditionalInfo::CheckAndPopulateIntegratedRunUIElements()
{
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    if (ui.rdbtnUseAssayInIntegratedRunInQuickTourYes->isChecked()
        || ui.rdbtnUseAssayInIntegratedRunInQuickTourNo->isChecked())
        ui.btnWarningUseAssayinIntegratedRunQuickTour->hide();
    // isHidden() tells the button's own state even when the page is not on screen. A warning still
    // showing means there is no answer yet, so the combo box stays locked and shows no error.
    if (!ui.btnWarningUseAssayinIntegratedRunQuickTour->isHidden()) {
        ui.cmbAssayControlSetQuickTour->setEnabled(false);
        ui.btnWarningACSComboinIntegratedRunQuickTour->hide();
    }
}

// ---- Work-flow resets ----

void CAPSAdditionalInfo::ClearSelection()
{
    if (!IsInitialized())
        return;
    CMethodTrace trace(*this, "CAPSAdditionalInfo::ClearSelection");
    Ui::DlgAdditionalInfoWidget& ui = *m_pUi;
    m_availablePanels.clear();
    m_selectedPanels.clear();
    m_apsDocument.GetEditedAssayParameterSet()->SetNewPanelName(QString());
    m_apsPanels.ClearNewPanels();
    // Both answers unchecked without their handlers.
    QRadioButton* yes = ui.rdbtnUseAssayInIntegratedRunInQuickTourYes;
    QRadioButton* no = ui.rdbtnUseAssayInIntegratedRunInQuickTourNo;
    const QSignalBlocker blockYes(yes);
    const QSignalBlocker blockNo(no);
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so the
    // exclusivity is lifted for the moment.
    yes->setAutoExclusive(false);
    no->setAutoExclusive(false);
    yes->setChecked(false);
    no->setChecked(false);
    yes->setAutoExclusive(true);
    no->setAutoExclusive(true);
    {
        // An unblocked clear would run the selection handler, which could write an empty name into
        // the edited set.
        const QSignalBlocker blocker(ui.cmbAssayControlSetQuickTour);
        ui.cmbAssayControlSetQuickTour->clear();
    }
    m_pACSPatternValidator->SetRefusedName(QString());
    ui.btnWarningUseAssayinIntegratedRunQuickTour->show();
    m_bAnswered = false;
    // Goes with the emptied combo box: if the flag stayed set, the next Yes would find no entries.
    m_bACSListFilled = false;
    m_bFieldsFromModel = true;
}

void CAPSAdditionalInfo::btnUpdateOkClicked()
{
    CMethodTrace trace(*this, "CAPSAdditionalInfo::btnUpdateOkClicked");
    // The order matters: the page's data is saved first, then the new panels are committed, and
    // only then does ClearSelection empty the manager's new panels and the page's choices.
    SaveDataToModel();
    m_apsPanels.CommitNewPanels();
    ClearSelection();
}

// ---- Warning boxes ----

void CAPSAdditionalInfo::ShowFieldWarning(const QString& title, QString& message, const QString& recorded)
{
    // The message is the caller's member, so a text taken from the manager is kept there and shown
    // again on later clicks.
    if (message.isEmpty())
        message = recorded;
    // The text is looked up at run time in the "QObject" context; one without a translation
    // appears unchanged.
    CZELMessageBox::warning(m_pMainWidget, title, QCoreApplication::translate("QObject", message.toUtf8().constData()),
                            QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSAdditionalInfo::HandleSignalbtnWarnUIDClicked()
{
    ShowFieldWarning(tr("Invalid UID"), m_strUIDMessage, m_apsFlags.GetUIDWarning());
}

void CAPSAdditionalInfo::HandleSignalbtnWarnAPSNameClicked()
{
    ShowFieldWarning(tr("APS name"), m_strAPSNameMessage, m_apsFlags.GetNameWarning());
}

void CAPSAdditionalInfo::HandleSignalbtnWarnFileNameClicked()
{
    ShowFieldWarning(tr("File name"), m_strFileNameMessage, m_apsFlags.GetFileNameWarning());
}

void CAPSAdditionalInfo::HandleSignalbtnWarnPanelNameClicked()
{
    // This recorded message belongs to the current text, since on_txtNewPanel_textChanged clears
    // it with each accepted change.
    ShowFieldWarning(tr("Invalid Panel Name"), m_strNewPanelNameMessage,
                     m_apsDocument.GetEditedAssayParameterSet()->GetNewPanelMessage());
}

void CAPSAdditionalInfo::HandleSignalbtnWarnCommentClicked()
{
    ShowFieldWarning(tr("Invalid Comment"), m_strCommentMessage, m_apsDocument.GetCommentRuleText());
}

void CAPSAdditionalInfo::HandleSignalbtnWarnInvalidAuthorClicked()
{
    // Left untranslated here because ShowFieldWarning translates the message.
    ShowFieldWarning(tr("Invalid Author"), m_strAuthorMessage, QStringLiteral("Enter a valid author."));
}

void CAPSAdditionalInfo::HandleSignalbtnWarnInvalidPanelsClicked()
{
    // Read from the manager at each click and shown as it comes, without a member that keeps it.
    CZELMessageBox::warning(m_pMainWidget, tr("Invalid Panel List"), m_apsFlags.GetPanelWarning(), QMessageBox::Ok,
                            QMessageBox::NoButton);
}
} // namespace AcsEditor
