// The assay controls page: what it does on the user's actions.
#include "CAPSAssayControls.h"
#include "ui_CAPSAssayControls.h"

#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsSelections.h"
#include "editor/pageshared/CAssayContolSetTableLegendPainter.h"
#include "editor/pageshared/CAvailableAssayControlSet.h"
#include "editor/pageshared/CSelectedAssayControlSet.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>

#include <algorithm>

namespace AcsEditor
{
namespace
{
// Leaves the table with neither selected rows nor a current index. SetbtnAddRemoveAssayControl
// reads currentIndex, so a current row left behind would keep the remove and change buttons tied
// to a row the user no longer sees as chosen.
void ClearTableSelection(QTableView* table)
{
    table->clearSelection();
    // A view has no selection model until a model is set on it. NoUpdate moves only the current
    // index and leaves the selection as clearSelection made it.
    if (table->selectionModel())
        table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// A concentration as the field shows it (the user's locale), and read back the same way; text
// that is not a number reads as 0.
QString ConcentrationText(double concentration)
{
    return QStringLiteral("%L1").arg(concentration);
}

double ConcentrationValue(const QString& text)
{
    bool number = false;
    const double value = QLocale().toDouble(text.trimmed(), &number);
    return number ? value : QString(text).trimmed().toDouble();
}
} // namespace

// ---- Replicate counts ----

void CAPSAssayControls::SaveAssayCtrlReplicateCount(unsigned int count)
{
    // No range is checked here: the count goes into the edited set as given, and range messages
    // are left to the field's validator.
    m_apsCounts.SetACReplicateCount(count);
}

void CAPSAssayControls::SaveNonTemplCtrlReplicateCountWithIC(unsigned int count)
{
    m_apsCounts.SetNTCReplicateCountWithIC(count);
}

void CAPSAssayControls::SaveNonTemplCtrlReplicateCountWithoutIC(unsigned int count)
{
    m_apsCounts.SetNTCReplicateCountWithoutIC(count);
}

// Text that is not a number, including an emptied field, is stored as 0. The dirty flag goes up
// and the count is saved before the host is asked to populate, so that the repopulation works from
// the new value.
void CAPSAssayControls::OnReplicateCountChanged(const QString& text)
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnReplicateCountChanged");
    m_bInfoFrameDirty = true;
    SaveAssayCtrlReplicateCount(ReplicateCount(text));
    m_host.Populate(PopulateRefresh);
}

void CAPSAssayControls::OnNonTemplCtrlReplicateCountWithICCountChanged(const QString& text)
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnNonTemplCtrlReplicateCountWithICCountChanged");
    m_bInfoFrameDirty = true;
    SaveNonTemplCtrlReplicateCountWithIC(ReplicateCount(text));
    m_host.Populate(PopulateRefresh);
}

// Beyond saving the count, this handler keeps the distribution check box and the row of the NTC
// without IC in step with it. Going from 2 to 0 hides and unchecks the box and sends the row to
// the deselected table; going from 0 to 2 shows the box and brings the row back.
void CAPSAssayControls::OnNonTemplCtrlReplicateCountWithoutICCountChanged(const QString& text)
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnNonTemplCtrlReplicateCountWithoutICCountChanged");
    m_bInfoFrameDirty = true;
    const unsigned int count = ReplicateCount(text);
    SaveNonTemplCtrlReplicateCountWithoutIC(count);
    m_pUi->checkBoxNegC->setVisible(count >= 1);
    m_pUi->labelNegC->setVisible(count >= 1);
    // With no replicates there is nothing to distribute, so a hidden box must not stay checked.
    // Unchecking a box that is already unchecked emits no signal.
    if (count == 0)
        m_pUi->checkBoxNegC->setChecked(false);
    m_host.Populate(PopulateRefresh);
    // Comes after the repopulation, which can rebuild both tables from the set; a row moved
    // earlier could be lost in that rebuild.
    ShuffuleNTCWithoutICAmongstLists(count);
}

void CAPSAssayControls::HandleSignalcheckBoxNegC(int state)
{
    // Only a full check counts as true; a partially checked state would be stored as false.
    m_apsCounts.SetDistributeNTCWithoutIC(state == Qt::Checked);
    m_host.Populate(PopulateRefresh);
}

// ---- The two tables ----

void CAPSAssayControls::OntblSelectedAssayControlClicked(const QModelIndex& index)
{
    // Makes the clicked row the page's current control, fills the edit fields from it and sets the
    // buttons by the kind of row. At most one of m_currentControl and m_currentAdditionalControl
    // holds a value after a click on a row of a known kind.
    CMethodTrace trace(*this, "CAPSAssayControls::OntblSelectedAssayControlClicked");
    Ui::DlgAPSAssayControls& ui = *m_pUi;
    const QString unit = m_apsDefinition.GetConcentrationUnit();
    if (m_pSelectedModel && index.isValid() && !m_pSelectedModel->IsEmpty()) {
        const int row = index.row();
        // Rows that can be selected but are not enabled do not become current by the click itself.
        if (m_pSelectedModel->flags(index) & Qt::ItemIsSelectable)
            ui.tblSelectedAssayControl->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                                                     | QItemSelectionModel::Rows);
        // Stays empty for a definition control row, so the fields cleared in that branch are not
        // filled again further down.
        QString name;
        double concentration = 0.0;
        // Must be tested first: GetSelectedControlAt also serves these rows, so the last branch
        // would otherwise treat them as ordinary selected controls.
        if (m_pSelectedModel->IsAssayDefinitionControlRow(row)) {
            ClearEditFields();
            m_currentControl = m_pSelectedModel->GetSelectedControlAt(row);
            m_currentAdditionalControl.reset();
            // Among these rows only the NTC without IC can be sent back to the deselected table.
            ui.btnDeselectAssayControl->setEnabled(m_currentControl->GetName()
                                                   == m_apsDefinition.GetNTCWithoutICName());
        } else if (const std::optional<CAdditionalAssayControl> additional = m_pSelectedModel->GetAdditionalControlAt(
                       row)) {
            // User-defined controls do not move between the tables; they leave through the remove
            // button, so both move buttons are off.
            ui.btnSelectAssayControl->setEnabled(false);
            ui.btnDeselectAssayControl->setEnabled(false);
            m_currentControl.reset();
            m_currentAdditionalControl = additional;
            // The flag as the check column shows it, perhaps just toggled by this click.
            m_apsSelections.SetAdditionalAssayControlDistribution(additional->GetName(),
                                                                  additional->GetDistributeToAllOutputPlates());
            name = additional->GetName();
            concentration = additional->GetConcentration();
        } else if (const std::optional<CAssayControl> control = m_pSelectedModel->GetSelectedControlAt(row)) {
            m_currentAdditionalControl.reset();
            ui.btnSelectAssayControl->setEnabled(false);
            m_currentControl = control;
            CExternalControl definition;
            m_pSelectedModel->GetDefinitionControlFor(&*control, definition);
            // The deselect button follows the definition: an optional control can go back, a
            // mandatory one has to stay.
            ui.btnDeselectAssayControl->setEnabled(definition.m_bIsOptional);
            m_apsSelections.SetAssayControlDistribution(control->GetName(), control->GetDistributeToAllOutputPlates());
            name = control->GetName();
            concentration = control->GetConcentration();
        }
        // QLineEdit emits textEdited for typing but not for setText, so filling the fields does
        // not by itself bring the buttons up to date.
        if (!name.isEmpty()) {
            ui.txtName->setText(name);
            ui.txtConcentration->setText(ConcentrationText(concentration));
            ui.txtUnit->setText(unit);
        }
        // Needs the current index and the three fields in their final state, since it works out
        // the buttons from them.
        SetbtnAddRemoveAssayControl();
    }
    // Only one of the two tables shows a selection at a time, and this happens even when the click
    // hit no valid row.
    ClearTableSelection(ui.tblAvailableAssayControl);
}

void CAPSAssayControls::OntblAvailableAssayControlClicked(const QModelIndex& index)
{
    CMethodTrace trace(*this, "CAPSAssayControls::OntblAvailableAssayControlClicked");
    Ui::DlgAPSAssayControls& ui = *m_pUi;
    // The NTC slot row can be selected but is not enabled: the click itself does not select it.
    if (m_pAvailableModel && index.isValid() && m_pAvailableModel->IsNTCSlotRow(index.row())) {
        // With Ctrl the slot row joins the rows already selected; without it the row replaces
        // them. A second Ctrl click does not take it out again.
        const bool adding = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
        ui.tblAvailableAssayControl->selectionModel()->select(
            index,
            (adding ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) | QItemSelectionModel::Rows);
    }
    ui.btnDeselectAssayControl->setEnabled(false);
    ui.btnSelectAssayControl->setEnabled(true);
    // The pending list is built anew from the whole selection at each click, so rows the user has
    // unselected drop out and none is listed twice.
    m_pendingControls.clear();
    if (m_pAvailableModel) {
        QModelIndexList rows = ui.tblAvailableAssayControl->selectionModel()->selectedRows();
        const bool slotListed = std::any_of(rows.cbegin(), rows.cend(), [this](const QModelIndex& row) {
            return m_pAvailableModel->IsNTCSlotRow(row.row());
        });
        // The slot row is not enabled, so selectedRows may leave it out. Adding the clicked index
        // by hand makes sure the loop still picks up the NTC.
        if (!slotListed && index.isValid() && m_pAvailableModel->IsNTCSlotRow(index.row()))
            rows.prepend(index);
        for (const QModelIndex& row : std::as_const(rows)) {
            // The two kinds of row take different paths to the select button: the slot entry
            // becomes m_currentControl, while definition controls collect in m_pendingControls.
            // One click with several rows selected can set both.
            if (m_pAvailableModel->IsNTCSlotRow(row.row())) {
                m_currentControl = m_pAvailableModel->GetNTCSlotEntry();
                m_currentAdditionalControl.reset();
            } else if (const std::optional<CExternalControl> control = m_pAvailableModel->GetControlAt(row.row())) {
                m_pendingControls.push_back(*control);
            }
        }
    }
    // Precedes the button update on purpose: without a current row in the selected table, the
    // remove and change buttons come out disabled.
    ClearTableSelection(ui.tblSelectedAssayControl);
    ClearEditFields();
    SetbtnAddRemoveAssayControl();
}

// Handles both kinds of choice in one press: pending definition controls are selected through the
// editing manager, and the NTC without IC is moved between the models and given a count.
void CAPSAssayControls::OnbtnSelectAssayControlClicked()
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnbtnSelectAssayControlClicked");
    if (!m_pendingControls.empty()) {
        m_bListsDirty = true;
        m_bInfoFrameDirty = true;
        for (const CExternalControl& control : m_pendingControls)
            m_apsSelections.SelectAssayControl(control, false);
        m_pendingControls.clear();
    }
    // The slot count is checked because the current control may be an NTC that already sits in the
    // selected table; with an empty slot there is nothing to move.
    if (m_currentControl && IsNTCWithoutIC(*m_currentControl) && m_pAvailableModel
        && m_pAvailableModel->GetNTCSlotCount() > 0) {
        // The entry has to be read before it is removed from the slot.
        m_pSelectedModel->AppendNTCRow(m_pAvailableModel->GetNTCSlotEntry());
        m_pAvailableModel->RemoveLastNTCSlotEntry();
        // One replicate is the smallest count that keeps the row in the selected table; at 0 it
        // would belong in the slot.
        SaveNonTemplCtrlReplicateCountWithoutIC(1);
        // The field shows the new count at the repopulation.
        m_bInfoFrameDirty = true;
    }
    m_host.Populate(PopulateShow);
    // Nothing is pending any more, so the button stays off until the next click in the deselected
    // table.
    m_pUi->btnSelectAssayControl->setEnabled(false);
}

void CAPSAssayControls::OnbtnDeselectAssayControlClicked()
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnbtnDeselectAssayControlClicked");
    if (!m_currentControl)
        return;
    m_bListsDirty = true;
    m_bInfoFrameDirty = true;
    // A local copy keeps the name usable below even if the member is reset while the calls run.
    const CAssayControl control = *m_currentControl;
    if (m_apsSelections.RemoveSelectedAssayControl(control))
        m_pendingControls.clear();
    // The NTC without IC also has a row to move and a count to clear. Both are needed: a count
    // above 0 would call for the row in the selected table again.
    if (IsNTCWithoutIC(control) && m_pSelectedModel && m_pAvailableModel && IsNTCWithoutICPresentInSelectedList()) {
        MoveNTCWithoutICToAvailable();
        SaveNonTemplCtrlReplicateCountWithoutIC(0);
    }
    m_host.Populate(PopulateShow);
    // Follows the repopulation so that both views read the final rows.
    ResetModels();
}

// ---- User-defined controls ----

void CAPSAssayControls::OntxtNameTextEdited(const QString& /*text*/)
{
    // The text is read from the fields rather than from the argument, since the buttons depend on
    // name, concentration and current row together.
    SetbtnAddRemoveAssayControl();
}

void CAPSAssayControls::OntxtConcentrationTextEdited(const QString& /*text*/)
{
    SetbtnAddRemoveAssayControl();
}

void CAPSAssayControls::OntxtUnitTextEdited(const QString& /*text*/)
{
    SetbtnAddRemoveAssayControl();
}

// Works out the add, remove and change buttons and the field states afresh from the current row,
// the typed text and the definition's rules. It runs after every click in a table and every edit,
// and does nothing until the selected model exists.
void CAPSAssayControls::SetbtnAddRemoveAssayControl()
{
    if (!m_pSelectedModel)
        return;
    Ui::DlgAPSAssayControls& ui = *m_pUi;
    const QString name = ui.txtName->text().trimmed();
    const QString concentration = ui.txtConcentration->text().trimmed();
    const bool allowed = m_apsDefinition.IsAdditionalAssayControlAllowed();
    bool changeable = false;
    bool removable = false;
    bool modifiable = false;

    const QModelIndex current = ui.tblSelectedAssayControl->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // With no current row, or on a definition control row, all three flags stay false, so such a
    // row can be neither removed nor changed here.
    if (row >= 0 && !m_pSelectedModel->IsEmpty() && !m_pSelectedModel->IsAssayDefinitionControlRow(row)) {
        changeable = m_apsDefinition.IsExternalControlConcentrationChangeable();
        if (const std::optional<CAssayControl> control = m_pSelectedModel->GetSelectedControlAt(row)) {
            // Only a control the definition no longer lists can go this way.
            QString message;
            removable = !m_apsSelections.ValidateAssayControlInDefinition(*control, message);
            // Once the typed name matches no selected control, the text no longer describes this
            // row, so the row is let go.
            if (!m_pSelectedModel->ContainsSelectedControl(name, Qt::CaseInsensitive))
                ClearTableSelection(ui.tblSelectedAssayControl);
        } else if (const std::optional<CAdditionalAssayControl> additional = m_pSelectedModel->GetAdditionalControlAt(
                       row)) {
            removable = true;
            if (!name.isEmpty() && !concentration.isEmpty() && changeable) {
                const bool renamed = name != additional->GetName();
                // A new name must be free, ignoring case; an unchanged name needs a different
                // concentration. For a row "C1" at 10, typing 20 enables the change button, while
                // "10.0" reads as 10 and does not.
                modifiable = renamed ? !m_pSelectedModel->ContainsControl(name, Qt::CaseInsensitive)
                                     : ConcentrationValue(concentration) != additional->GetConcentration();
            }
        }
    }
    // Typing the name of a listed control in another case does not make it addable, so names stay
    // unique without regard to case.
    const bool addable = allowed && !name.isEmpty() && !concentration.isEmpty()
                         && !m_pSelectedModel->ContainsControl(name, Qt::CaseInsensitive);
    if (CheckLatinTextInput(ui.btnNameWarrning, ui.txtName, m_nameWarning)) {
        m_nameWarning.clear();
        ui.btnNameWarrning->hide();
        // An IvD definition blocks adding even when the name is free and both fields are filled.
        ui.btnAddAssayControl->setEnabled(addable && !m_apsDefinition.IsAssayDefinitionIvD());
        m_host.SetWidgetValidity(ui.txtName, true);
    } else {
        // A name that fails the check is never added.
        ui.btnAddAssayControl->setEnabled(false);
    }
    // The add handler takes the unit from the field, so the field must hold the definition's unit
    // before the button can be pressed.
    if (ui.btnAddAssayControl->isEnabled())
        ui.txtUnit->setText(m_apsDefinition.GetConcentrationUnit());
    ui.btnRemoveAssayControl->setEnabled(removable);
    ui.btnChnageAssayControl->setEnabled(modifiable);
    ui.txtName->setEnabled(allowed);
    // A definition that allows no additional controls may still let a concentration be changed:
    // the name field is then locked while this one is open for the current row.
    ui.txtConcentration->setEnabled(allowed || changeable);
}

void CAPSAssayControls::OnbtnAddAssayControlClicked()
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnbtnAddAssayControlClicked");
    CAdditionalAssayControl control;
    control.SetName(m_pUi->txtName->text().trimmed());
    control.SetConcentration(ConcentrationValue(m_pUi->txtConcentration->text()));
    control.SetUnit(m_pUi->txtUnit->text());
    // A new control starts out going to every output rack; the user can change that later in the
    // table's check column.
    control.SetDistributeToAllOutputPlates(true);
    m_apsSelections.AddAdditionalAssayControl(control);
    m_bListsDirty = true;
    m_host.Populate(PopulateShow);
}

void CAPSAssayControls::OnbtnChnageAssayControlClicked()
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnbtnChnageAssayControlClicked");
    if (!m_currentAdditionalControl)
        return;
    m_bListsDirty = true;
    // The manager finds the control by its old name, which the edit may be about to replace.
    const QString oldName = m_currentAdditionalControl->GetName();
    // Starting from the copy keeps what the fields do not show, such as the distribution flag.
    CAdditionalAssayControl control = *m_currentAdditionalControl;
    control.SetName(m_pUi->txtName->text().trimmed());
    control.SetConcentration(ConcentrationValue(m_pUi->txtConcentration->text()));
    control.SetUnit(m_pUi->txtUnit->text());
    // If the update is refused, the current control and the typed text stay as they are and the
    // page is not populated.
    if (m_apsSelections.UpdateAdditionalAssayControl(oldName, control)) {
        m_currentAdditionalControl.reset();
        m_host.Populate(PopulateShow);
    }
}

void CAPSAssayControls::OnbtnRemoveAssayControlClicked()
{
    CMethodTrace trace(*this, "CAPSAssayControls::OnbtnRemoveAssayControlClicked");
    const QMessageBox::StandardButton answer = CZELMessageBox::question(
        this, tr("Remove Selected Item(s)"), tr("Do you want to remove the selected item(s)?"), QMessageBox::Yes,
        QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // A user-defined control takes precedence. The other branch serves a selected control that the
    // definition no longer lists, the only such kind for which the remove button is enabled.
    if (m_currentAdditionalControl) {
        m_apsSelections.RemoveAdditionalAssayControl(*m_currentAdditionalControl);
        // The copy names a control that is gone from the set, so a later change or removal must
        // not act on it.
        m_currentAdditionalControl.reset();
    } else if (m_currentControl) {
        m_apsSelections.RemoveSelectedAssayControl(*m_currentControl);
        m_pendingControls.clear();
    }
    m_bListsDirty = true;
    m_host.Populate(PopulateShow);
}

// ---- Warning buttons ----

void CAPSAssayControls::HandleSignalbtnWarnSelectedAssayControlsClicked()
{
    CZELMessageBox::warning(m_pMainWidget, QObject::tr("Selected Assay Controls"), m_selectedControlsFindings,
                            QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSAssayControls::on_btnNameWarning_clicked()
{
    // m_nameWarning holds the untranslated source text and is looked up only when shown. The
    // context string has to match the one the text is registered under, or the source text appears
    // unchanged.
    CZELMessageBox::warning(m_pMainWidget, QObject::tr("Invalid Name"),
                            QCoreApplication::translate("CAPSAssayControls", m_nameWarning.toUtf8().constData()),
                            QMessageBox::Ok, QMessageBox::NoButton);
}
} // namespace AcsEditor
