/*
 * Copies the history entries of a parameter set into the dialog, builds a table model on them and
 * shows it in a view without selection or editing. Later changes to the set do not reach an open
 * dialog.
 */
#include "CAPSHistoryDialog.h"

#include "ui_CAPSHistoryDialog.h"

#include "editor/model/aps/CAssayParameterSet.h"

#include <QHeaderView>

namespace AcsEditor
{
CAPSHistoryDialog::CAPSHistoryItemTableModel::CAPSHistoryItemTableModel(const QList<CHistoryItem>& items)
    : CHistoryTableModel(items, "CAPSHistoryDialog")
{}

CAPSHistoryDialog::CAPSHistoryDialog(const CAssayParameterSet* set, QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::APSHistoryDialog>())
{
    m_pUi->setupUi(this);
    setStyleSheet(QString());
    // A null set or one without history leaves m_items empty, and the table has no rows.
    if (set && set->HasHistory())
        m_items = set->GetHistoryItems();
    m_pModel = std::make_unique<CAPSHistoryItemTableModel>(m_items);
    QTableView* view = m_pUi->APSHistoryTableView;
    // The view does not take ownership of the model; m_pModel keeps it.
    view->setModel(m_pModel.get());
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
}

CAPSHistoryDialog::~CAPSHistoryDialog()
{
    // The view goes with the dialog's children, after the model it shows: detach it first.
    m_pUi->APSHistoryTableView->setModel(nullptr);
}
} // namespace AcsEditor

#include "moc_CAPSHistoryDialog.cpp"
