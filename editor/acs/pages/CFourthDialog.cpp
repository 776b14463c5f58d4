/*
 * Lets the user choose the internal control of the edited assay control set, either as a row in
 * the table of known controls or by typing a name and an ID. The two ways exclude each other:
 * selecting a row empties the fields, and typing drops the selection. Both handlers write the
 * result into the edited set and then ask the frame for a refresh, which recomputes the warnings
 * from that set. Because each handler changes the other input, it first cuts that input's signals,
 * or the two would undo each other. The widgets are built by the first Populate.
 */
#include "CFourthDialog.h"
#include "ui_CFourthDialog.h"

#include "EditorTableLook.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CBioInternalControlObjectList.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELMessageBox.h"

#include <QHeaderView>

namespace AcsEditor
{
namespace
{
// The face of a valid line edit on this page.
const QColor kValidLineEditColor(206, 224, 243);
constexpr int kNameColumnWidth = 300;
} // namespace

CFourthDialog::CFourthDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_manager(context.acsManager)
{}

CFourthDialog::~CFourthDialog()
{
    // The table lets go of its style and delegate before they go.
    if (m_pUi) {
        // The table is a child widget and is deleted by the base class destructor, after the
        // members holding its style and delegate are gone, so its pointers to them must be reset
        // here. A page that was never populated has no table.
        m_pUi->ICtableWidget->setItemDelegate(nullptr);
        m_pUi->ICtableWidget->setStyle(nullptr);
    }
}

void CFourthDialog::Initialize()
{
    m_pUi = std::make_unique<Ui::FourthWidget>();
    m_pUi->setupUi(this);
    m_pUi->m_dfICName->SetValidBaseColor(kValidLineEditColor);
    m_pUi->m_dfICID->SetValidBaseColor(kValidLineEditColor);

    QTableWidget* table = m_pUi->ICtableWidget;
    table->setColumnCount(2);
    table->setColumnWidth(0, kNameColumnWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Whole rows and single selection mean that the selected items belong to one row at most;
    // SaveDataToModel relies on this when it takes the row of the first item.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    ConnectLineEdits(true);
    ConnectTable(true);
    m_pUi->m_warnBtnIC->hide();
    m_pUi->m_warnBtnICName->hide();
    m_pUi->m_warnBtnICID->hide();
    m_pTableStyle = std::make_unique<CZELGDPllusTableViewStyle>();
    m_pTableDelegate = std::make_unique<CZELGDPllusTableViewQItemDelegate>();
    // Neither setStyle nor setItemDelegate takes ownership, so the page keeps both objects in its
    // own members.
    table->setStyle(m_pTableStyle.get());
    table->setItemDelegate(m_pTableDelegate.get());
    SetInitialized(true);
}

// UniqueConnection makes connecting twice harmless; a doubled connection would save and refresh
// twice for one keystroke.
void CFourthDialog::ConnectLineEdits(bool connected)
{
    for (CZELLineEdit* lineEdit : {m_pUi->m_dfICID, m_pUi->m_dfICName}) {
        if (connected)
            connect(lineEdit, &QLineEdit::textChanged, this, &CFourthDialog::on_DataChanged_LE, Qt::UniqueConnection);
        else
            disconnect(lineEdit, &QLineEdit::textChanged, this, &CFourthDialog::on_DataChanged_LE);
    }
}

void CFourthDialog::ConnectTable(bool connected)
{
    if (connected)
        connect(m_pUi->ICtableWidget, &QTableWidget::itemSelectionChanged, this, &CFourthDialog::on_tabWidget_change,
                Qt::UniqueConnection);
    else
        disconnect(m_pUi->ICtableWidget, &QTableWidget::itemSelectionChanged, this,
                   &CFourthDialog::on_tabWidget_change);
}

// PopulateShow refills the table and fields from the edited set; other modes leave the input
// untouched and recompute just the warnings, so a refresh does not disturb typing.
void CFourthDialog::Populate(int mode)
{
    if (!IsInitialized())
        Initialize();
    // The position is used as a table row, which holds because the table is filled in the order of
    // the known controls. Position 2 selects the third row and blanks the fields; a negative one
    // means the control is not in the list, and its name and ID go into the fields.
    const int position = m_manager.IndexOfInternalControl();
    if (mode == PopulateShow) {
        // Refilling the table drops its selection: that is no choice of the user either.
        ConnectLineEdits(false);
        ConnectTable(false);
        populateICtableWidget();
        if (position < 0) {
            m_pUi->ICtableWidget->clearSelection();
            const CBioInternalControl& ic =
                m_manager.GetAssayControlSetEDT()->GetAssayControlSet().GetInternalControl();
            // With the signals still connected, setting the name would at once save it together
            // with the old content of the ID field.
            m_pUi->m_dfICName->setText(ic.GetName());
            m_pUi->m_dfICID->setText(ic.GetInternalControlID());
        } else {
            m_pUi->ICtableWidget->selectRow(position);
            m_pUi->m_dfICName->clear();
            m_pUi->m_dfICID->clear();
        }
        ConnectLineEdits(true);
        ConnectTable(true);
    }
    UpdateWarningLabel();
}

// Rebuilds the rows from the known controls, in list order. The table owns the items given to it,
// and clearContents deletes the former ones.
void CFourthDialog::populateICtableWidget()
{
    QTableWidget* table = m_pUi->ICtableWidget;
    const std::list<CBioInternalControl>& known = m_manager.GetKnownInternalControls().GetItems();
    table->clearContents();
    table->setRowCount(int(known.size()));
    int row = 0;
    for (const CBioInternalControl& ic : known) {
        // The leading blank belongs to the display only; SaveDataToModel trims it off again.
        const QString texts[] = {QLatin1Char(' ') + ic.GetName(), QLatin1Char(' ') + ic.GetInternalControlID()};
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Leaving out the editable flag keeps the user from changing a known control in the
            // table.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            item->setBackground(TableRowBrush(row));
            table->setItem(row, column, item);
        }
        table->setRowHeight(row, kTableRowHeight);
        ++row;
    }
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

bool CFourthDialog::HasSelectedRow() const
{
    return !m_pUi->ICtableWidget->selectedItems().isEmpty();
}

// Clearing the fields with their signals connected would run on_DataChanged_LE, which drops the
// selection just made. If the change left no row selected, the emptied fields are saved, that is,
// a control without name and ID.
void CFourthDialog::on_tabWidget_change()
{
    ConnectLineEdits(false);
    m_pUi->m_dfICName->clear();
    m_pUi->m_dfICID->clear();
    SaveDataToModel();
    ConnectLineEdits(true);
    m_host.Populate(PopulateRefresh);
}

// The counterpart for typing: with the table still connected, clearing the selection would run
// on_tabWidget_change and wipe the text being typed.
void CFourthDialog::on_DataChanged_LE(const QString& /*text*/)
{
    ConnectTable(false);
    m_pUi->ICtableWidget->clearSelection();
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
    ConnectTable(true);
}

// A selected row takes precedence over the fields. The control is built anew with just a name and
// an ID and replaces the one in the set. Cell texts are trimmed, so " IC1" is stored as "IC1",
// while typed texts are stored as they are.
bool CFourthDialog::SaveDataToModel()
{
    CBioInternalControl ic;
    const QList<QTableWidgetItem*> selected = m_pUi->ICtableWidget->selectedItems();
    if (!selected.isEmpty()) {
        const int row = selected.first()->row();
        const QTableWidgetItem* name = m_pUi->ICtableWidget->item(row, 0);
        const QTableWidgetItem* id = m_pUi->ICtableWidget->item(row, 1);
        // item() returns null for a cell without an item, which then counts as an empty text.
        ic.SetName(name ? name->text().trimmed() : QString());
        ic.SetInternalControlID(id ? id->text().trimmed() : QString());
    } else {
        ic.SetName(m_pUi->m_dfICName->text());
        ic.SetInternalControlID(m_pUi->m_dfICID->text());
    }
    m_manager.GetAssayControlSetEDT()->GetAssayControlSet().SetInternalControl(ic);
    return true;
}

// Looks at the typed name only, so it is false while a row is selected and the field is empty. An
// empty name is reported as missing, not as a duplicate.
bool CFourthDialog::IsNewICNameInUse() const
{
    const QString text = m_pUi->m_dfICName->text();
    return !text.isEmpty() && m_manager.IsICNameInUse(text);
}

bool CFourthDialog::IsNewICIDInUse() const
{
    const QString text = m_pUi->m_dfICID->text();
    return !text.isEmpty() && m_manager.IsICIDInUse(text);
}

void CFourthDialog::UpdateWarningLabel()
{
    UpdateWarningLabelForICName();
    UpdateWarningLabelForICID();
    UpdateWarningLabelForICFromTable();
}

// The field is fine whenever a row is selected. Otherwise the name is judged as stored in the
// edited set and the duplicate test reads the field, so the two agree only after SaveDataToModel
// has run.
void CFourthDialog::UpdateWarningLabelForICName()
{
    const CAssayControlSetEDT* edited = m_manager.GetAssayControlSetEDT();
    const bool valid = HasSelectedRow()
                       || (!edited->GetAssayControlSet().GetInternalControl().GetName().isEmpty()
                           && edited->CheckICName() == 0 && !IsNewICNameInUse());
    m_pUi->m_dfICName->SetValidity(valid);
    m_pUi->m_warnBtnICName->setVisible(!valid);
}

void CFourthDialog::UpdateWarningLabelForICID()
{
    const bool valid = HasSelectedRow() || (m_manager.GetAssayControlSetEDT()->IsICIDValid() && !IsNewICIDInUse());
    m_pUi->m_dfICID->SetValidity(valid);
    m_pUi->m_warnBtnICID->setVisible(!valid);
}

// Covers a known control that the edited set does not accept. The field warnings stay hidden while
// a row is selected, so this button is the one that points to the problem.
void CFourthDialog::UpdateWarningLabelForICFromTable()
{
    m_pUi->m_warnBtnIC->setVisible(HasSelectedRow() && !m_manager.GetAssayControlSetEDT()->IsInternalControlValid());
}

// The set's own check comes first and is enough before the widgets exist. The duplicate tests
// apply to typed values only, since a selected row is by nature already among the known controls.
bool CFourthDialog::IsValid()
{
    if (!m_manager.GetAssayControlSetEDT()->IsInternalControlValid())
        return false;
    if (!m_pUi)
        return true;
    return HasSelectedRow() || (!IsNewICIDInUse() && !IsNewICNameInUse());
}

void CFourthDialog::ShowWarning(const QString& title, const QString& text)
{
    CZELMessageBox::warning(parentWidget(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

// Goes from the special to the general: a missing name, then a duplicate, then the text for the
// code of CheckICName. The message serves as the translation key at run time, and tr returns it
// unchanged if it has no translation.
void CFourthDialog::on_m_warnBtnICName_clicked()
{
    const CAssayControlSetEDT* edited = m_manager.GetAssayControlSetEDT();
    if (edited->GetAssayControlSet().GetInternalControl().GetName().isEmpty())
        ShowWarning(tr("Invalid Internal Control Name"),
                    tr(qUtf8Printable(CAssayControlSetEDT::GetICNameEmptyMessage())));
    else if (IsNewICNameInUse())
        ShowWarning(tr("Duplicate Control Name"), tr(qUtf8Printable(CAssayControlSetEDT::GetICNameNotUniqueMessage())));
    else
        ShowWarning(tr("Invalid Internal Control Name"),
                    tr(qUtf8Printable(CAssayControlSetEDT::GetICNameErrorMessage(edited->CheckICName()))));
}

// A duplicate ID is named before a clash with a carrier barcode; whatever else is wrong gets the
// general text.
void CFourthDialog::on_m_warnBtnICID_clicked()
{
    if (IsNewICIDInUse())
        ShowWarning(tr("Duplicate Control ID"), tr(qUtf8Printable(CAssayControlSetEDT::GetICIDInUseMessage())));
    else if (m_manager.GetAssayControlSetEDT()->IsICIDCarrierBarcode())
        ShowWarning(tr("ID match Carrier Barcode"),
                    tr(qUtf8Printable(CAssayControlSetEDT::GetICIDCarrierBarcodeMessage())));
    else
        ShowWarning(tr("Invalid Internal Control ID"),
                    tr(qUtf8Printable(CAssayControlSetEDT::GetInvalidICIDMessage())));
}

// If the ID is valid, the name is blamed. With both wrong, the box names the ID first, and the
// name shows up once the ID is right.
void CFourthDialog::on_m_warnBtnIC_clicked()
{
    const QString text = m_manager.GetAssayControlSetEDT()->IsICIDValid() ? tr("Invalid Internal Control Name in Table")
                                                                          : tr("Invalid Internal Control ID in Table");
    ShowWarning(text, text);
}

QString CFourthDialog::GetTitle() const
{
    return tr("Internal Control");
}

QString CFourthDialog::GetHelpText() const
{
    return tr("The selected protocol includes a step for pipetting an internal control. Choose the internal control "
              "to be used. If the internal control is in bar code labeled tubes, you can enter the bar code to enable "
              "detection of the internal control in the fifth rack. Bar codes must be unique.");
}

bool CFourthDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor

#include "moc_CFourthDialog.cpp"
