/*
 * Serves a list of strings to a Qt view as a flat, read-only table of one column, with the row's
 * parity choosing its background.
 */
#include "CustomTableModel.h"

#include <QBrush>
#include <QColor>

namespace AcsEditor
{
CustomTableModel::CustomTableModel(const QStringList& list, const QString& header) : m_list(list), m_header(header) {}

void CustomTableModel::SetList(const QStringList& list)
{
    // The list must change between these two calls, so that attached views drop their old indexes
    // and selection and read the rows again.
    beginResetModel();
    m_list = list;
    endResetModel();
}

int CustomTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells have no children in a flat table; only the root
    // reports the names.
    return parent.isValid() ? 0 : int(m_list.size());
}

int CustomTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant CustomTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return QVariant();
    if (role == Qt::DisplayRole && index.column() == 0)
        return m_list.at(index.row());
    if (role == Qt::BackgroundRole)
        return QBrush(index.row() % 2 == 0 ? QColor(230, 239, 249) : QColor(243, 247, 252));
    return QVariant();
}

QVariant CustomTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == 0 ? m_header : QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CustomTableModel::flags(const QModelIndex& index) const
{
    if (index.column() != 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
} // namespace AcsEditor
