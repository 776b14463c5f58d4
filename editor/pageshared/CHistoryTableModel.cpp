/*
 * Serves a fixed snapshot of history entries as a flat, read-only table. Cells are read from the
 * stored list on request, and header texts are translated each time they are asked for.
 */
#include "CHistoryTableModel.h"

#include <QCoreApplication>

namespace AcsEditor
{
namespace
{
// The header order here has to match the column cases in data; a new column needs a change in all
// three places.
constexpr int kColumnCount = 4;
// The header texts; each dialog lists them under its own translation context.
const char* const kHeaders[kColumnCount] = {"Version", "Author", "Date", "Comment"};
} // namespace

CHistoryTableModel::CHistoryTableModel(const QList<CHistoryItem>& items, const char* context)
    : m_items(items), m_context(context)
{}

int CHistoryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int CHistoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CHistoryTableModel::data(const QModelIndex& index, int role) const
{
    // Rows outside the list give an invalid variant, so an empty history is fine.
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

QVariant CHistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles keep Qt's defaults, such as row numbers starting at 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= kColumnCount)
        return QString();
    return QCoreApplication::translate(m_context, kHeaders[section]);
}
} // namespace AcsEditor
