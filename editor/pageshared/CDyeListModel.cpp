/*
 * Presents one kind of dye from a shared mixed table as a two-column list and writes edits
 * straight back to that table. Rows count matching dyes only, so reads and edits go through
 * GetDyeAtRow, which translates a row into a position in the whole list. The check and editable
 * flags sit in separate lists indexed by that position, so adding or removing a dye has to change
 * them in step. Structural edits end with a model reset and then DyesEdited.
 */
#include "CDyeListModel.h"

#include "editor/managers/apsedit/SDyeTable.h"
#include "editor/model/dyes/CDye.h"

#include <QBrush>
#include <QColor>

namespace AcsEditor
{
CDyeListModel::CDyeListModel(QObject* pParent, DyeTable* pTable) : QAbstractTableModel(pParent), m_pTable(pTable) {}

int CDyeListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pTable)
        return 0;
    const QList<CDye>& dyes = m_pTable->dyes.GetDyes();
    return int(std::count_if(dyes.cbegin(), dyes.cend(), [this](const CDye& dye) { return IsOfKind(dye, Kind()); }));
}

int CDyeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CDyeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    int position = -1;
    const CDye* pDye = GetDyeAtRow(index.row(), Kind(), &position);
    if (!pDye)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return index.column() == 1 ? pDye->GetName() : QString();
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return QVariant();
        // value() yields false for a position past the end of the flags, so a missing flag shows
        // as unchecked.
        return m_pTable->checked.value(position) ? Qt::Checked : Qt::Unchecked;
    default: return CellLook(index.row(), role);
    }
}

bool CDyeListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // toBool turns any non-zero check state into true, so Qt::Checked (2) ticks the dye.
    SetDyeChecked(index.row(), Kind(), value.toBool());
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit DyesEdited();
    return true;
}

Qt::ItemFlags CDyeListModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

bool CDyeListModel::IsOfKind(const CDye& dye, EDyeKind kind)
{
    const IDyeInfo* pInfo = dye.GetDyeInfo();
    if (kind == PlainDye)
        return pInfo == nullptr;
    // A dye whose details are of another kind matches neither value and appears in no row.
    return pInfo && pInfo->GetKind() == IDyeInfo::KIND_ABI;
}

const CDye* CDyeListModel::GetDyeAtRow(int row, EDyeKind kind, int* pPosition) const
{
    if (pPosition)
        *pPosition = -1;
    if (!m_pTable || row < 0)
        return nullptr;
    const QList<CDye>& dyes = m_pTable->dyes.GetDyes();
    // A cheap early exit: the filtered rows can't outnumber the whole list.
    if (row >= dyes.size())
        return nullptr;
    int count = 0;
    for (qsizetype position = 0; position < dyes.size(); ++position) {
        if (!IsOfKind(dyes.at(position), kind))
            continue;
        // The count before the increment is the number of matches already passed. In a list of
        // plain, ABI, plain, row 1 of the plain dyes skips position 1 and ends at position 2.
        if (count++ == row) {
            if (pPosition)
                *pPosition = int(position);
            // The pointer refers to an element of the table's own list, so don't keep it across a
            // change of that list.
            return &dyes.at(position);
        }
    }
    return nullptr;
}

void CDyeListModel::SetDyeChecked(int row, EDyeKind kind, bool checked)
{
    int position = -1;
    if (GetDyeAtRow(row, kind, &position) && position < m_pTable->checked.size())
        m_pTable->checked[position] = checked;
}

bool CDyeListModel::IsDyeEditable(int row) const
{
    int position = -1;
    return GetDyeAtRow(row, Kind(), &position) && m_pTable->initial.value(position);
}

bool CDyeListModel::AddDye(const CDye& dye)
{
    if (!m_pTable || !m_pTable->dyes.AddDye(dye))
        return false;
    // Both flags are appended along with the dye, so its position is the same in all three lists.
    m_pTable->checked.append(true);
    m_pTable->initial.append(true);
    Reset();
    emit DyesEdited();
    return true;
}

bool CDyeListModel::ChangeDye(const CDye& dye)
{
    int position = -1;
    // The row is resolved as a plain dye whatever Kind() returns, so a model of another kind needs
    // its own override.
    if (!GetDyeAtRow(m_nSelectedRow, PlainDye, &position))
        return false;
    // The selected dye counts too: a dye cannot be changed into a name equal to its own.
    if (dye.GetName().isEmpty() || m_pTable->dyes.Contains(dye))
        return false;
    ReplaceDyeAt(position, dye);
    return true;
}

bool CDyeListModel::RemoveSelectedDye()
{
    int position = -1;
    if (!GetDyeAtRow(m_nSelectedRow, Kind(), &position) || !m_pTable->initial.value(position))
        return false;
    // The list is edited as a copy and then written back through SetDyes.
    QList<CDye> dyes = m_pTable->dyes.GetDyes();
    dyes.removeAt(position);
    m_pTable->dyes.SetDyes(dyes);
    if (position < m_pTable->checked.size())
        m_pTable->checked.removeAt(position);
    // Needs no bounds test: the editable check above already failed for a position beyond this
    // list.
    m_pTable->initial.removeAt(position);
    // Cleared before the reset, so that whatever reacts to the reset or to DyesEdited doesn't find
    // a row that now means another dye.
    m_nSelectedRow = -1;
    Reset();
    emit DyesEdited();
    return true;
}

void CDyeListModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void CDyeListModel::ReplaceDyeAt(int position, const CDye& dye)
{
    QList<CDye> dyes = m_pTable->dyes.GetDyes();
    // The position isn't checked here; callers pass one obtained from GetDyeAtRow.
    dyes[position] = dye;
    m_pTable->dyes.SetDyes(dyes);
    Reset();
    emit DyesEdited();
}

QVariant CDyeListModel::CellLook(int row, int role)
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Alternating by row gives stripes: rows 0, 2, 4 get the darker blue, odd rows the lighter
    // one.
    if (role == Qt::BackgroundRole)
        return QBrush(row % 2 == 0 ? QColor(230, 239, 249) : QColor(243, 247, 252));
    return QVariant();
}
} // namespace AcsEditor

#include "moc_CDyeListModel.cpp"
