// The assay output page's dye editors: the plain dye list, the ABI dye list with its six fields,
// and their warning boxes.
#include "CAPSAssayOutput.h"
#include "ShownOnPage.h"
#include "ui_CAPSAssayOutput.h"

#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsDyes.h"
#include "editor/model/dyes/CABIInfo.h"
#include "editor/model/dyes/CDye.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "editor/contract/TableColumns.h"
#include "editor/managers/apsedit/SDyeTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace AcsEditor
{
namespace
{
// Height in pixels of every row in both dye tables.
constexpr int kDyeRowHeight = 20;

// Gives a table the look of a list with one selectable row. The plain dye list has no column
// header, the ABI list needs one for its several columns.
void ShowTableLikeAList(QTableView* table, bool horizontalHeader)
{
    table->verticalHeader()->hide();
    table->horizontalHeader()->setVisible(horizontalHeader);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // At most one row can be selected, which suits the models' single selected row and the test
    // for exactly one row in OntxtDyesTextChanged.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not typed into; names are changed through the text boxes and buttons, where they
    // are checked first.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FitColumnsAndStretchLast(table);
}
} // namespace

void CAPSAssayOutput::PopulateDyes()
{
    // Brings the editors to their starting state and undoes an earlier LockDyeEditors, so
    // switching from a locked definition to an open one needs nothing more.
    CMethodTrace trace(*this, "CAPSAssayOutput::PopulateDyes");
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    // No text is entered and no row is selected after a refresh, so none of the three buttons has
    // anything to act on.
    ui.btnAddDye->setEnabled(false);
    ui.btnRemoveDye->setEnabled(false);
    ui.btnChangeDye->setEnabled(false);
    ui.txtDyes->clear();
    ClearABIDyeInputs();
    // The buttons are left out on purpose of this list: they become available through the text and
    // click handlers.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.txtDyes), static_cast<QWidget*>(ui.tblDyes), static_cast<QWidget*>(ui.tblABIDyes),
          static_cast<QWidget*>(ui.txtDetector), static_cast<QWidget*>(ui.txtReporter),
          static_cast<QWidget*>(ui.txtQuencher), static_cast<QWidget*>(ui.txtDescription),
          static_cast<QWidget*>(ui.txtComments), static_cast<QWidget*>(ui.txtSequence)})
        pWidget->setEnabled(true);
    ShowTableLikeAList(ui.tblDyes, false);
    ShowTableLikeAList(ui.tblABIDyes, true);
}

void CAPSAssayOutput::LockDyeEditors()
{
    // The dyes stay visible, but with the tables disabled no row can be clicked, and so no button
    // is enabled again.
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.btnAddDye), static_cast<QWidget*>(ui.btnRemoveDye),
                             static_cast<QWidget*>(ui.btnChangeDye), static_cast<QWidget*>(ui.txtDyes),
                             static_cast<QWidget*>(ui.tblDyes), static_cast<QWidget*>(ui.tblABIDyes)})
        pWidget->setEnabled(false);
    // Also disables the three ABI buttons, which is why they are missing from the list above.
    ClearABIDyeInputs();
    for (QWidget* pField :
         {ui.txtDetector, ui.txtReporter, ui.txtQuencher, ui.txtDescription, ui.txtComments, ui.txtSequence})
        pField->setEnabled(false);
    ui.tblDyes->horizontalHeader()->hide();
    ui.tblDyes->verticalHeader()->hide();
    ui.tblABIDyes->verticalHeader()->hide();
    for (QTableView* pTable : {static_cast<QTableView*>(ui.tblDyes), static_cast<QTableView*>(ui.tblABIDyes)}) {
        FitColumnsAndStretchLast(pTable);
    }
}

void CAPSAssayOutput::ClearABIDyeInputs()
{
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    for (QLineEdit* pField :
         {ui.txtDetector, ui.txtReporter, ui.txtQuencher, ui.txtDescription, ui.txtComments, ui.txtSequence})
        pField->clear();
    // The buttons come after the fields, because each cleared field runs its text handler, and
    // that sets the Add button anew.
    ui.btnAddABIDye->setEnabled(false);
    ui.btnChangeABIDye->setEnabled(false);
    ui.btnRemoveABIDye->setEnabled(false);
}

void CAPSAssayOutput::SetDyeTableRowHeights()
{
    // Handles both tables whichever model changed, so both must have a model. An empty table only
    // gets its columns fitted.
    for (QTableView* pTable : {static_cast<QTableView*>(m_pUi->tblDyes), static_cast<QTableView*>(m_pUi->tblABIDyes)}) {
        FitColumnsAndStretchLast(pTable);
        for (int row = 0; row < pTable->model()->rowCount(); ++row)
            pTable->setRowHeight(row, kDyeRowHeight);
    }
}

CDye CAPSAssayOutput::GetABIDyeFromInputs() const
{
    const Ui::DlgAPSAssayOutput& ui = *m_pUi;
    // The texts are taken as typed, without trimming, for adding, changing and the duplicate test
    // alike.
    CABIInfo info;
    info.SetDetector(ui.txtDetector->text());
    info.SetReporter(ui.txtReporter->text());
    info.SetQuencher(ui.txtQuencher->text());
    info.SetDescription(ui.txtDescription->text());
    info.SetComments(ui.txtComments->text());
    info.SetSequence(ui.txtSequence->text());
    CDye dye;
    dye.SetDyeInfo(&info);
    return dye;
}

bool CAPSAssayOutput::IsDyeListed(const CDye& dye) const
{
    // Looks in the table shared by both models, not only in the list on display.
    return m_apsDyes.GetDyeTable().dyes.Contains(dye);
}

// ---- The ABI fields ----

void CAPSAssayOutput::CheckABIField(QWidget* warningButton, QWidget* field)
{
    QString message;
    // Called on every change of an ABI field. A passed check takes back the warning and the
    // invalid mark that an earlier text may have left.
    if (CheckLatinTextInput(warningButton, field, message)) {
        warningButton->hide();
        m_host.SetWidgetValidity(field, true);
    }
    // An empty message does not replace the kept one, so a warning box opened later still has its
    // text. The string is shared by all the dye fields.
    if (!message.isEmpty())
        m_strLastTextMessage = message;
    // Runs last and for either result, because it looks at the warning buttons the check has just
    // changed.
    UpdateAddABIDyeButton();
}

void CAPSAssayOutput::UpdateAddABIDyeButton()
{
    // The text handlers are connected before the models are made, so this can be reached without a
    // model.
    if (!m_pABIDyeModel)
        return;
    const Ui::DlgAPSAssayOutput& ui = *m_pUi;
    const bool warned = AnyShownOnPage(this, {ui.btnWarnDetector, ui.btnWarnReporter, ui.btnWarnQuencher,
                                              ui.btnWarnDescription, ui.btnWarnComments, ui.btnWarnSequence});
    const bool named = !ui.txtDetector->text().trimmed().isEmpty() && !ui.txtReporter->text().trimmed().isEmpty();
    // Add needs a detector and a reporter that are more than blanks, no warning on any of the six
    // fields, and a dye not yet listed. The other four fields may stay empty.
    ui.btnAddABIDye->setEnabled(named && !warned && !IsDyeListed(GetABIDyeFromInputs()));
}

void CAPSAssayOutput::OntxtDetectorTextChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnDetector, m_pUi->txtDetector);
}

void CAPSAssayOutput::OntxtReporterTextChanged(const QString&)
{
    CheckABIField(m_pUi->btnWarnReporter, m_pUi->txtReporter);
}

void CAPSAssayOutput::OntxtQuencherTextChanged()
{
    // This slot and the three after it take no argument; Qt lets a slot drop the signal's text,
    // and the check gets the field itself.
    CheckABIField(m_pUi->btnWarnQuencher, m_pUi->txtQuencher);
}

void CAPSAssayOutput::OntxtDescriptionTextChanged()
{
    CheckABIField(m_pUi->btnWarnDescription, m_pUi->txtDescription);
}

void CAPSAssayOutput::OntxtCommentsTextChanged()
{
    CheckABIField(m_pUi->btnWarnComments, m_pUi->txtComments);
}

void CAPSAssayOutput::OntxtSequenceTextChanged()
{
    CheckABIField(m_pUi->btnWarnSequence, m_pUi->txtSequence);
}

// ---- The plain dye list ----

void CAPSAssayOutput::OntxtDyesTextChanged(const QString& text)
{
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    // Blank text is no error: the warning goes away, but there is nothing to add or change.
    if (text.trimmed().isEmpty()) {
        ui.btnAddDye->setEnabled(false);
        ui.btnChangeDye->setEnabled(false);
        ui.btnWarnDyes->hide();
        m_host.SetWidgetValidity(ui.txtDyes, true);
        return;
    }
    // Stays false when the text fails the Latin check or names a dye already listed, and both
    // buttons follow it.
    bool addable = false;
    if (CheckLatinTextInput(ui.btnWarnDyes, ui.txtDyes, m_strLastTextMessage)) {
        ui.btnWarnDyes->hide();
        m_host.SetWidgetValidity(ui.txtDyes, true);
        addable = !IsDyeListed(CDye(text));
    }
    ui.btnAddDye->setEnabled(addable);
    const QItemSelectionModel* pSelection = ui.tblDyes->selectionModel();
    // Change needs a target besides a usable new name, so exactly one row must be selected.
    ui.btnChangeDye->setEnabled(addable && pSelection && pSelection->selectedRows().size() == 1);
}

void CAPSAssayOutput::OnbtnAddDyeClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnAddDyeClicked");
    m_pDyeModel->AddDye(CDye(m_pUi->txtDyes->text()));
    // Emptying the box runs OntxtDyesTextChanged, which disables Add until a new name is typed.
    m_pUi->txtDyes->clear();
    m_pUi->btnChangeDye->setEnabled(false);
}

void CAPSAssayOutput::OntblDyesClicked(const QModelIndex& index)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OntblDyesClicked");
    // A row that yields no plain dye gives null and is treated like one that may not be edited.
    const CDye* pDye = m_pDyeModel->GetDyeAtRow(index.row(), CDyeListModel::PlainDye);
    const bool editable = pDye && m_pDyeModel->IsDyeEditable(index.row());
    m_pUi->btnRemoveDye->setEnabled(editable);
    m_pUi->btnChangeDye->setEnabled(editable);
    // Tells the model which row Change and Remove will act on; the model does not take it from the
    // view.
    m_pDyeModel->SetSelectedRow(index.row());
    // Set last, because the changed text makes OntxtDyesTextChanged judge Add and Change again. A
    // row that cannot be edited empties the box.
    m_pUi->txtDyes->setText(editable ? pDye->GetName() : QString());
}

void CAPSAssayOutput::OnbtnChangeDyeClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnChangeDyeClicked");
    if (!m_pDyeModel)
        return;
    const QString name = m_pUi->txtDyes->text();
    // ChangeDye returning false is reported as a duplicate; the blank name is caught before the
    // model is asked.
    if (name.isEmpty())
        ShowDyeWarning(QT_TR_NOOP("Dye name can not be blank."));
    else if (!m_pDyeModel->ChangeDye(CDye(name)))
        ShowDyeWarning(QT_TR_NOOP("Entered dye is already present."));
    // The box is emptied after a warning too, so the name has to be entered again.
    m_pUi->txtDyes->clear();
}

void CAPSAssayOutput::OnbtnRemoveDyeClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnRemoveDyeClicked");
    if (!m_pDyeModel || !ConfirmRemoval())
        return;
    // The dye of the clicked row goes, and only when it may be edited.
    m_pDyeModel->RemoveSelectedDye();
    m_pUi->txtDyes->clear();
    // Emptying the text does not touch this button, so it is disabled here until another row is
    // clicked.
    m_pUi->btnRemoveDye->setEnabled(false);
}

// ---- The ABI dye list ----

void CAPSAssayOutput::OnbtnAddABIDyeClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnAddABIDyeClicked");
    // The dye is built from the fields before the next line empties them.
    m_pABIDyeModel->AddDye(GetABIDyeFromInputs());
    ClearABIDyeInputs();
    SetDyeTableRowHeights();
}

void CAPSAssayOutput::OntblABIDyesClicked(const QModelIndex& index)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OntblABIDyesClicked");
    const CDye* pDye = m_pABIDyeModel->GetDyeAtRow(index.row(), CDyeListModel::ABIDye);
    const bool editable = pDye && m_pABIDyeModel->IsDyeEditable(index.row());
    m_pUi->btnChangeABIDye->setEnabled(editable);
    m_pUi->btnRemoveABIDye->setEnabled(editable);
    m_pABIDyeModel->SetSelectedRow(index.row());
    // Clearing also disables the buttons, so a locked row leaves neither text nor actions behind.
    if (!editable) {
        ClearABIDyeInputs();
        return;
    }
    // The cast depends on the row having been asked for as an ABI dye above; keep the two in step.
    const auto* pInfo = static_cast<const CABIInfo*>(pDye->GetDyeInfo());
    Ui::DlgAPSAssayOutput& ui = *m_pUi;
    // Each setText runs the field's check and judges Add for a half-filled form. The outcome for
    // the last changed field counts. Change and Remove keep the state set above.
    ui.txtDetector->setText(pInfo->GetDetector());
    ui.txtReporter->setText(pInfo->GetReporter());
    ui.txtQuencher->setText(pInfo->GetQuencher());
    ui.txtDescription->setText(pInfo->GetDescription());
    ui.txtComments->setText(pInfo->GetComments());
    ui.txtSequence->setText(pInfo->GetSequence());
}

void CAPSAssayOutput::OnbtnChangeABIDyeClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnChangeABIDyeClicked");
    if (!m_pABIDyeModel)
        return;
    if (m_pUi->txtDetector->text().isEmpty() || m_pUi->txtReporter->text().isEmpty())
        ShowDyeWarning(QT_TR_NOOP("Detector or reporter can not be blank."));
    else if (!m_pABIDyeModel->ChangeDye(GetABIDyeFromInputs()))
        ShowDyeWarning(QT_TR_NOOP("Entered dye is already present."));
    // Done after success and after a warning alike. All three buttons are off afterwards, so a row
    // must be clicked before the next change.
    ClearABIDyeInputs();
}

void CAPSAssayOutput::OnbtnRemoveABIDyeClicked(bool)
{
    CMethodTrace trace(*this, "CAPSAssayOutput::OnbtnRemoveABIDyeClicked");
    // The model is tested first, so the user is not asked about a removal that cannot happen.
    if (!m_pABIDyeModel || !ConfirmRemoval())
        return;
    m_pABIDyeModel->RemoveSelectedDye();
    ClearABIDyeInputs();
}

// ---- Questions and warnings ----

bool CAPSAssayOutput::ConfirmRemoval()
{
    // No is the default button, so pressing Enter by accident removes nothing. Any answer but Yes
    // counts as a refusal.
    return CZELMessageBox::question(this, tr("Remove Selected Item(s)"),
                                    tr("Do you want to remove the selected item(s)?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void CAPSAssayOutput::ShowDyeWarning(const char* text)
{
    // Callers mark their text with QT_TR_NOOP and it is translated here, in this class's context,
    // while the title comes from the QObject context.
    CZELMessageBox::warning(this, QCoreApplication::translate("QObject", "Error"), tr(text), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void CAPSAssayOutput::ShowDyeFieldWarning(const char* title)
{
    // The message may hold the non-Latin examples it warns about: it is looked up as UTF-8.
    const QByteArray message = m_strLastTextMessage.toUtf8();
    // The parent is a guarded pointer: if the main widget is already gone it is null and the box
    // opens without a parent. Titles must be marked for the QObject context, as the callers below
    // do.
    CZELMessageBox::warning(m_pMainWidget, QCoreApplication::translate("QObject", title), tr(message.constData()),
                            QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSAssayOutput::on_btnWarnDyes_clicked()
{
    // Like the six slots below, it passes only the title; the body is the message kept by the last
    // check that reported one.
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Dye"));
}

void CAPSAssayOutput::on_btnWarnDetector_clicked()
{
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Detector"));
}

void CAPSAssayOutput::on_btnWarnReporter_clicked()
{
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Reporter"));
}

void CAPSAssayOutput::on_btnWarnQuencher_clicked()
{
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Quencher"));
}

void CAPSAssayOutput::on_btnWarnDescription_clicked()
{
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Description"));
}

void CAPSAssayOutput::on_btnWarnComments_clicked()
{
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Comments"));
}

void CAPSAssayOutput::on_btnWarnSequence_clicked()
{
    ShowDyeFieldWarning(QT_TRANSLATE_NOOP("QObject", "Invalid Sequence"));
}
} // namespace AcsEditor
