// The editing of the dye lists on the options page: the fields and their checks, Add, Modify and
// Remove of both tabs, and the warning buttons. After every change of the list both tables are
// built anew from it.
#include "COptionsPage.h"

#include "ui_OptionWidget.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "editor/model/dyes/CABIInfo.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

namespace AcsEditor
{
QString COptionsPage::EnteredDyeName() const
{
    // Trimmed, so that Remove (which looks for the trimmed name) finds what Add and Modify stored.
    return m_pUi->txtDyes->text().trimmed();
}

// The order of the arguments differs from SetABIButtons: here add, remove, change, there add,
// change, remove. As all are bool, the compiler does not notice a mix-up.
void COptionsPage::SetPredefinedButtons(bool add, bool remove, bool change)
{
    m_pUi->btnAddDye->setEnabled(add);
    m_pUi->btnRemoveDye->setEnabled(remove);
    m_pUi->btnChangeDye->setEnabled(change);
}

void COptionsPage::SetABIButtons(bool add, bool change, bool remove)
{
    m_pUi->btnAddABIDye->setEnabled(add);
    m_pUi->btnChangeABIDye->setEnabled(change);
    m_pUi->btnRemoveABIDye->setEnabled(remove);
}

bool COptionsPage::ConfirmRemove()
{
    return CZELMessageBox::question(this, tr("Remove Selected Item(s)"),
                                    tr("Do you want to remove the selected item(s)?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void COptionsPage::ShowAlreadyPresent()
{
    CZELMessageBox::warning(this, tr("Error"), tr("Entered dye is already present."), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void COptionsPage::ShowWarning(const QString& title)
{
    // The text is known only at run time, so tr looks it up then and gives it back unchanged when
    // there is no translation.
    CZELMessageBox::warning(this, title, tr(m_strWarningText.toUtf8().constData()), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

// Predefined dyes

void COptionsPage::HandleSignalDyeListClicked(QTableWidgetItem* pItem)
{
    if (!pItem)
        return;
    // The field may be edited before Modify is pressed; this keeps the old name by which ChangeDye
    // finds the entry to replace.
    m_strSelectedDyeName = pItem->text();
    m_pUi->txtDyes->setText(pItem->text());
    // Comes after setText, whose change signal runs on_txtDyes_textChanged at once: that finds the
    // name in the list and switches Add and Modify off, and this call switches Modify on again.
    SetPredefinedButtons(false, true, true);
}

void COptionsPage::on_txtDyes_textChanged(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        m_pUi->btnAddDye->setEnabled(false);
        m_pUi->btnChangeDye->setEnabled(false);
        m_pUi->btnWarnDye->hide();
        m_pUi->txtDyes->SetValidity(true);
        return;
    }
    QString message;
    if (!CheckLatinTextInput(m_pUi->btnWarnDye, m_pUi->txtDyes, message)) {
        m_strWarningText = message;
        m_pUi->btnAddDye->setEnabled(false);
        m_pUi->btnChangeDye->setEnabled(false);
        return;
    }
    m_pUi->btnWarnDye->hide();
    m_pUi->txtDyes->SetValidity(true);
    // Add needs a new name and room for it: nine predefined dyes still let a tenth in, ten do not.
    const bool ok = !m_dyeList.Contains(CDye(EnteredDyeName())) && CountDyes(false) < MaxDyesOfAKind;
    m_pUi->btnAddDye->setEnabled(ok);
    const QItemSelectionModel* pSelection = m_pUi->lstPreDefinedDyes->selectionModel();
    m_pUi->btnChangeDye->setEnabled(ok && pSelection && pSelection->selectedRows().size() == 1);
}

void COptionsPage::on_btnAddDye_clicked(bool)
{
    CMethodTrace trace(*this, "COptionsPage::on_btnAddDye_clicked");
    // The limit is tested again at the click, since the button's state dates from the last change
    // of the text. On a refusal the field keeps its text.
    if (CountDyes(false) >= MaxDyesOfAKind || !m_dyeList.AddDye(CDye(EnteredDyeName())))
        return;
    m_strSelectedDyeName.clear();
    m_pUi->txtDyes->clear();
    SetPredefinedButtons(false, false, false);
    PopulateTables();
}

// Replaces the selected predefined dye in place, so the order of the list stays. With A, B, C in
// the list, B selected and D entered, the index is 1 and the list becomes A, D, C. Entering C is
// refused, as Contains finds it and the search is skipped.
bool COptionsPage::ChangeDye(const CDye& dye)
{
    QList<CDye> dyes = m_dyeList.GetDyes();
    qsizetype index = -1;
    if (!m_dyeList.Contains(dye)) {
        for (qsizetype i = 0; i < dyes.size() && index < 0; ++i) {
            if (IsPredefinedDye(dyes.at(i)) && dyes.at(i).GetName() == m_strSelectedDyeName)
                index = i;
        }
    }
    if (index < 0) {
        ShowAlreadyPresent();
        return false;
    }
    dyes[index] = dye;
    m_dyeList.SetDyes(dyes);
    return true;
}

void COptionsPage::on_btnChangeDye_clicked(bool)
{
    CMethodTrace trace(*this, "COptionsPage::on_btnChangeDye_clicked");
    if (!ChangeDye(CDye(EnteredDyeName())))
        return;
    m_strSelectedDyeName.clear();
    m_pUi->txtDyes->clear();
    SetPredefinedButtons(false, false, false);
    PopulateTables();
}

bool COptionsPage::DeleteDye(const CDye& dye)
{
    // Only a predefined dye: an ABI dye whose Detector reads the same stays.
    QList<CDye> dyes = m_dyeList.GetDyes();
    for (qsizetype i = 0; i < dyes.size(); ++i) {
        if (IsPredefinedDye(dyes.at(i)) && dyes.at(i).GetName() == dye.GetName()) {
            dyes.removeAt(i);
            m_dyeList.SetDyes(dyes);
            PopulateTables();
            return true;
        }
    }
    return false;
}

void COptionsPage::on_btnRemoveDye_clicked(bool)
{
    CMethodTrace trace(*this, "COptionsPage::on_btnRemoveDye_clicked");
    // After No the field, the selection and the buttons stay as they are. After Yes the buttons go
    // off, and only a click on a row enables Remove again.
    if (!ConfirmRemove())
        return;
    m_strSelectedDyeName.clear();
    if (DeleteDye(CDye(EnteredDyeName())))
        m_pUi->txtDyes->clear();
    SetPredefinedButtons(false, false, false);
}

// ABI dyes

CDye COptionsPage::GetABIDye() const
{
    CABIInfo info;
    info.SetDetector(m_pUi->txtDetector->text());
    info.SetReporter(m_pUi->txtReporter->text());
    info.SetQuencher(m_pUi->txtQuencher->text());
    info.SetDescription(m_pUi->txtDescription->text());
    info.SetComments(m_pUi->txtComments->text());
    info.SetSequence(m_pUi->txtSequence->text());
    CDye dye;
    dye.SetDyeInfo(&info);
    return dye;
}

void COptionsPage::ClearABIFields()
{
    // Each clear that changes a field runs its text slot and with it UpdateButtonStatus, so
    // callers set the buttons after this and not before.
    for (CZELLineEdit* pField : {m_pUi->txtDetector, m_pUi->txtReporter, m_pUi->txtQuencher, m_pUi->txtDescription,
                                 m_pUi->txtComments, m_pUi->txtSequence})
        pField->clear();
}

void COptionsPage::HandleSignalABIDyeListClicked(QTableWidgetItem* pItem)
{
    if (!pItem)
        return;
    const QTableWidget* pTable = m_pUi->lstABIDyes;
    const int row = pItem->row();
    const auto cell = [pTable, row](int column) {
        const QTableWidgetItem* pCell = pTable->item(row, column);
        return pCell ? pCell->text() : QString();
    };
    // Each setText that changes a field runs the checks while the fields still mix the old and the
    // new dye; SetABIButtons at the end replaces the button states that come of it.
    m_pUi->txtDetector->setText(cell(0));
    m_pUi->txtReporter->setText(cell(1));
    m_pUi->txtQuencher->setText(cell(2));
    m_pUi->txtDescription->setText(cell(3));
    m_pUi->txtComments->setText(cell(4));
    m_pUi->txtSequence->setText(cell(5));
    // Taken only once all six fields are filled: ChangeABIDye searches the list for this dye after
    // the fields have been edited.
    m_selectedABIDye = GetABIDye();
    SetABIButtons(false, true, true);
}

void COptionsPage::CheckABIField(CErrorButton* pWarning, CZELLineEdit* pField)
{
    // The warning text is the message of the last check that failed: a field that passes does not
    // empty the text another field's warning button shows.
    QString message;
    if (CheckLatinTextInput(pWarning, pField, message))
        pWarning->hide();
    else
        m_strWarningText = message;
    // Has to follow the hide above: it reads which warnings are hidden, and an outdated one would
    // keep Add disabled.
    UpdateButtonStatus();
}

void COptionsPage::on_txtDetector_textChanged(const QString&)
{
    // Button and field must be a pair, because a field's check result lives on only in whether its
    // button is hidden.
    CheckABIField(m_pUi->btnWarnDetector, m_pUi->txtDetector);
}

void COptionsPage::on_txtReporter_textChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnReporter, m_pUi->txtReporter);
}

void COptionsPage::on_txtDescription_textChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnDescription, m_pUi->txtDescription);
}

void COptionsPage::on_txtComments_textChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnComments, m_pUi->txtComments);
}

void COptionsPage::on_txtQuencher_textChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnQuencher, m_pUi->txtQuencher);
}

void COptionsPage::on_txtSequence_textChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnSequence, m_pUi->txtSequence);
}

bool COptionsPage::UpdateButtonStatus()
{
    // Detector and Reporter are required, and blanks alone do not count as text; the other four
    // may stay empty.
    bool blocked = m_pUi->txtDetector->text().trimmed().isEmpty() || m_pUi->txtReporter->text().trimmed().isEmpty();
    const QList<CErrorButton*> warnings = WarningButtons();
    // Index 0 is the warning of the Dyes tab, which has no say here. isHidden is asked and not
    // isVisible, which is false for every button while the page is not on screen.
    for (qsizetype i = 1; i < warnings.size(); ++i)
        blocked = blocked || !warnings.at(i)->isHidden();
    if (blocked) {
        m_pUi->btnAddABIDye->setEnabled(false);
        m_pUi->btnChangeABIDye->setEnabled(false);
        return false;
    }
    m_pUi->btnAddABIDye->setEnabled(!m_dyeList.Contains(GetABIDye()) && CountDyes(true) < MaxDyesOfAKind);
    // True says only that the fields are in order: with ten ABI dyes, or a dye already listed, Add
    // is off and the result is still true.
    return true;
}

void COptionsPage::on_btnAddABIDye_clicked(bool)
{
    CMethodTrace trace(*this, "COptionsPage::on_btnAddABIDye_clicked");
    if (CountDyes(true) >= MaxDyesOfAKind || !m_dyeList.AddDye(GetABIDye()))
        return;
    ClearABIFields();
    SetABIButtons(false, false, false);
    PopulateTables();
}

// One pass finds the old entry and looks for a clash. The old entry itself is not compared with
// the new dye: with A, B, C in the list and B selected, an unchanged B is accepted and replaces
// itself, while C is reported as present at index 2.
bool COptionsPage::ChangeABIDye(const CDye& dye)
{
    QList<CDye> dyes = m_dyeList.GetDyes();
    qsizetype index = -1;
    bool conflict = false;
    for (qsizetype i = 0; i < dyes.size(); ++i) {
        if (index < 0 && IsABIDye(dyes.at(i)) && dyes.at(i) == m_selectedABIDye) {
            index = i;
        } else if (dyes.at(i) == dye) {
            ShowAlreadyPresent();
            conflict = true;
        }
    }
    // Decided after the whole pass, since a clash can stand before or behind the old entry. A
    // missing old entry alone gives no message.
    if (conflict || index < 0)
        return false;
    dyes[index] = dye;
    m_dyeList.SetDyes(dyes);
    return true;
}

void COptionsPage::on_btnChangeABIDye_clicked(bool)
{
    CMethodTrace trace(*this, "COptionsPage::on_btnChangeABIDye_clicked");
    if (!ChangeABIDye(GetABIDye()))
        return;
    m_strSelectedDyeName.clear();
    ClearABIFields();
    SetABIButtons(false, false, false);
    PopulateTables();
}

bool COptionsPage::DeleteABIDye(const CDye& dye)
{
    // Only an ABI dye: a predefined dye named like the Detector stays.
    QList<CDye> dyes = m_dyeList.GetDyes();
    for (qsizetype i = 0; i < dyes.size(); ++i) {
        if (IsABIDye(dyes.at(i)) && dyes.at(i) == dye) {
            dyes.removeAt(i);
            m_dyeList.SetDyes(dyes);
            PopulateTables();
            return true;
        }
    }
    return false;
}

void COptionsPage::on_btnRemoveABIDye_clicked(bool)
{
    CMethodTrace trace(*this, "COptionsPage::on_btnRemoveABIDye_clicked");
    if (!ConfirmRemove())
        return;
    // The fields are emptied only when a dye was removed; otherwise the texts stay while the
    // buttons go off.
    if (DeleteABIDye(GetABIDye()))
        ClearABIFields();
    SetABIButtons(false, false, false);
}

// Warning buttons

void COptionsPage::on_btnWarnDye_clicked()
{
    // The seven warning slots differ only in the title; the text comes from the shared
    // m_strWarningText.
    ShowWarning(tr("Invalid Dye"));
}

void COptionsPage::on_btnWarnDetector_clicked()
{
    ShowWarning(tr("Invalid Detector"));
}

void COptionsPage::on_btnWarnReporter_clicked()
{
    ShowWarning(tr("Invalid Reporter"));
}

void COptionsPage::on_btnWarnDescription_clicked()
{
    ShowWarning(tr("Invalid Description"));
}

void COptionsPage::on_btnWarnComments_clicked()
{
    ShowWarning(tr("Invalid Comments"));
}

void COptionsPage::on_btnWarnQuencher_clicked()
{
    ShowWarning(tr("Invalid Quencher"));
}

void COptionsPage::on_btnWarnSequence_clicked()
{
    ShowWarning(tr("Invalid Sequence"));
}
} // namespace AcsEditor
