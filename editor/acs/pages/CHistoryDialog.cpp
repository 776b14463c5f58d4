/*
 * Fills a table once with the history entries of the edited set and shows it read-only; the dialog
 * owns the model, which the view only points to.
 */
#include "CHistoryDialog.h"

#include "ui_CHistoryDialog.h"

#include "editor/acs/core/CAssayControlSetEDT.h"

#include <QHeaderView>

namespace AcsEditor
{
namespace
{
constexpr int kRowHeight = 18;
} // namespace

CHistoryDialog::CHistoryItemTableModel::CHistoryItemTableModel(const QList<CHistoryItem>& items)
    : CHistoryTableModel(items, "HistoryDialog")
{}

CHistoryDialog::CHistoryDialog(const CAssayControlSetEDT* edited, QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::HistoryDialog>())
{
    m_pUi->setupUi(this);
    QList<CHistoryItem> items;
    // A null set or one without history leaves the list empty, so the dialog opens with a table of
    // no rows.
    if (edited && edited->GetAssayControlSet().HasHistory())
        items = edited->GetAssayControlSet().GetHistoryItems();
    m_pModel = std::make_unique<CHistoryItemTableModel>(items);
    QTableView* view = m_pUi->HistoryTableView;
    view->setModel(m_pModel.get());
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->verticalHeader()->hide();
    // Row heights belong to the view and need its model set first.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        view->setRowHeight(row, kRowHeight);
}

CHistoryDialog::~CHistoryDialog()
{
    // The view goes with the dialog's children, after the model it shows: detach it first.
    m_pUi->HistoryTableView->setModel(nullptr);
}
} // namespace AcsEditor

#include "moc_CHistoryDialog.cpp"
