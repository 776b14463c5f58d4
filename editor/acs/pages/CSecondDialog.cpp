/*
 * Lists the protocol names with their internal control flags and writes the chosen name to the set
 * manager. The form is built at the first Populate; each PopulateShow makes a new model and
 * selects the row the manager gives, while other modes only update the warning button. A click
 * saves first and then asks the frame for a refresh. IsValid reads the edited set and not the
 * table, so it needs no form.
 */
#include "CSecondDialog.h"
#include "ui_CSecondDialog.h"

#include "EditorTableLook.h"
#include "ProtocolTableModel.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "editor/contract/TableColumns.h"

#include <QHeaderView>

namespace AcsEditor
{
CSecondDialog::CSecondDialog(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_manager(context.acsManager)
{}

CSecondDialog::~CSecondDialog()
{
    // The view lets go of the model before the model goes.
    if (m_pUi)
        m_pUi->ProtocolTableView->setModel(nullptr);
}

void CSecondDialog::Initialize()
{
    m_pUi = std::make_unique<Ui::SecondWidget>();
    m_pUi->setupUi(this);
    QTableView* table = m_pUi->ProtocolTableView;
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // selectRow does not send clicked, so restoring the selection in Populate writes nothing back.
    connect(table, &QAbstractItemView::clicked, this, &CSecondDialog::on_DataChanged);
    SetInitialized(true);
}

void CSecondDialog::Populate(int mode)
{
    if (!IsInitialized())
        Initialize();
    if (mode == PopulateShow) {
        QTableView* table = m_pUi->ProtocolTableView;
        auto model = std::make_unique<ProtocolTableModel>(m_manager.GetScriptNames(), m_manager.GetScriptICFlags());
        QAbstractItemDelegate* oldDelegate = table->itemDelegateForColumn(1);
        // The view moves to the new model before the assignment below destroys the old one, so it
        // never points to a freed model.
        table->setModel(model.get());
        m_pTableModel = std::move(model);
        table->setItemDelegateForColumn(1, new ProtocolTableModel::CCenteredIconDelegate(m_pTableModel.get(), this));
        // setItemDelegateForColumn takes no ownership, so the replaced delegate is deleted here;
        // the first time there is none, and deleting null does nothing.
        delete oldDelegate;
        // A negative index or one past the last row leaves the table without a selection: with 3
        // rows, 0 to 2 are accepted.
        const int row = m_manager.IndexOfScriptName();
        if (row >= 0 && row < m_pTableModel->rowCount())
            table->selectRow(row);
        table->resizeRowsToContents();
        FitColumnsAndStretchLast(table);
        for (int i = 0; i < m_pTableModel->rowCount(); ++i)
            table->setRowHeight(i, kTableRowHeight);
    }
    UpdateWarningLabel();
}

bool CSecondDialog::SaveDataToModel()
{
    QString protocol;
    const QModelIndexList selected = m_pUi->ProtocolTableView->selectionModel()
                                         ? m_pUi->ProtocolTableView->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    // A selected row gives one index per column, all with the same row, so the first is enough;
    // the name is read from column 0. With no selection an empty name is written.
    if (!selected.isEmpty() && m_pTableModel)
        protocol = m_pTableModel->index(selected.first().row(), 0).data(Qt::DisplayRole).toString();
    m_manager.SetProtocol(protocol);
    return true;
}

void CSecondDialog::on_DataChanged()
{
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

void CSecondDialog::UpdateWarningLabel()
{
    const bool none = m_manager.GetScriptNames().isEmpty();
    m_pUi->WarningButton->setEnabled(none);
    m_pUi->WarningButton->setVisible(none);
}

void CSecondDialog::on_WarningButton_clicked()
{
    CZELMessageBox::warning(parentWidget(), tr("No Protocol Scripts"),
                            tr(qUtf8Printable(CAssayControlSetEDT::GetNoProtocolsMessage())), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

QString CSecondDialog::GetTitle() const
{
    return tr("Protocol");
}

QString CSecondDialog::GetHelpText() const
{
    return tr("Select the protocol that should be used for the ACS. The displayed symbol shows whether the protocol "
              "includes a step for pipetting an internal control. Only one protocol can be chosen per ACS.");
}

bool CSecondDialog::IsValid()
{
    return m_manager.GetAssayControlSetEDT()->IsProtocolSelected();
}

bool CSecondDialog::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}
} // namespace AcsEditor

#include "moc_CSecondDialog.cpp"
