#include "CHistoryDialog.h"

#include "ui_CHistoryDialog.h"

#include "editor/acs/core/CAssayControlSetEDT.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace AcsEditor
{
namespace
{
constexpr int kColumnCount = 4;
constexpr int kRowHeight = 18;
} // namespace

CHistoryDialog::CHistoryItemTableModel::CHistoryItemTableModel(const QList<CHistoryItem>& items) : m_items(items) {}

int CHistoryDialog::CHistoryItemTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int CHistoryDialog::CHistoryItemTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CHistoryDialog::CHistoryItemTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const CHistoryItem& item = m_items.at(index.row());
    switch (index.column()) {
    case 0: return item.GetVersion();
    case 1: return item.GetAuthor();
    case 2: return item.GetModificationDate();
    case 3: return item.GetComment();
    default: return QVariant();
    }
}

QVariant CHistoryDialog::CHistoryItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const kHeaders[kColumnCount] = {
        QT_TRANSLATE_NOOP("HistoryDialog", "Version"), QT_TRANSLATE_NOOP("HistoryDialog", "Author"),
        QT_TRANSLATE_NOOP("HistoryDialog", "Date"), QT_TRANSLATE_NOOP("HistoryDialog", "Comment")};
    if (section < 0 || section >= kColumnCount)
        return QString();
    return QCoreApplication::translate("HistoryDialog", kHeaders[section]);
}

CHistoryDialog::CHistoryDialog(const CAssayControlSetEDT* edited, QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::HistoryDialog>())
{
    m_pUi->setupUi(this);
    QList<CHistoryItem> items;
    if (edited && edited->GetAssayControlSet().HasHistory())
        items = edited->GetAssayControlSet().GetHistoryItems();
    m_pModel = std::make_unique<CHistoryItemTableModel>(items);
    QTableView* view = m_pUi->HistoryTableView;
    view->setModel(m_pModel.get());
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->verticalHeader()->hide();
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        view->setRowHeight(row, kRowHeight);
}

CHistoryDialog::~CHistoryDialog()
{
    // The view goes with the dialog's children, after the model it shows: detach it first.
    m_pUi->HistoryTableView->setModel(nullptr);
}
} // namespace AcsEditor
