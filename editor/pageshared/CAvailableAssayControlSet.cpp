/*
 * Serves the table from two stores in one row numbering: the NTC slot entries come first, then the
 * copied controls, so a control's list position is its row less the slot count. data() answers the
 * look roles for every valid index, then treats slot rows and list rows apart. Appending or
 * removing a slot entry sends no signal to the views, so a change of the slot needs ResetModel()
 * to become visible.
 */
#include "CAvailableAssayControlSet.h"

#include "AssayControlTableLook.h"

#include <QBrush>

namespace AcsEditor
{
CAvailableAssayControlSet::CAvailableAssayControlSet(const QList<CExternalControl>& controls, const QString& unit,
                                                     QObject* parent)
    : QAbstractTableModel(parent), m_controls(controls), m_unit(unit)
{}

CAvailableAssayControlSet::~CAvailableAssayControlSet() = default;

int CAvailableAssayControlSet::rowCount(const QModelIndex& parent) const
{
    // Cells have no children: a valid parent has to give 0, or views would take the table for a
    // tree.
    return parent.isValid() ? 0 : GetNTCSlotCount() + int(m_controls.size());
}

int CAvailableAssayControlSet::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

void CAvailableAssayControlSet::ResetModel()
{
    // No data changes between the two calls. The pair makes attached views drop what they hold and
    // ask for the row count again, which a filled or emptied slot needs because it shifts the list
    // rows by one.
    beginResetModel();
    endResetModel();
}

QVariant CAvailableAssayControlSet::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::BackgroundRole: return QBrush(AssayControlRowColor(row));
    case Qt::ForegroundRole: return QColor();
    case Qt::TextAlignmentRole: return AssayControlAlignment(column, ColumnName);
    default: break;
    }
    // Each path in this block returns, so only list rows reach GetControlAt() below.
    if (IsNTCSlotRow(row)) {
        const CAssayControl& entry = m_ntcSlot.at(row);
        if (role == Qt::DecorationRole && column == ColumnLegend)
            return QColor(Qt::blue);
        // Only the first slot entry shows its values.
        if (role != Qt::DisplayRole || row != 0)
            return QVariant();
        switch (column) {
        case ColumnName: return entry.GetName();
        case ColumnConcentration: return entry.GetConcentration();
        case ColumnUnit: return m_unit;
        default: return QVariant();
        }
    }
    const std::optional<CExternalControl> control = GetControlAt(row);
    if (!control)
        return QVariant();
    if (role == Qt::DecorationRole) {
        if (column != ColumnLegend || control->GetName().isEmpty())
            return QVariant();
        return control->m_bIsOptional ? QColor(Qt::blue) : kAssayControlMandatoryColor;
    }
    // A name too long for its column shows whole in its tooltip.
    if (role == Qt::ToolTipRole && column == ColumnName)
        return control->GetName();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case ColumnName: return control->GetName();
    case ColumnConcentration: return control->GetConcentration();
    case ColumnUnit: return m_unit;
    default: return QVariant();
    }
}

QVariant CAvailableAssayControlSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    // An invalid header means the shared look has no answer for this section or role; the base
    // class answers then.
    const QVariant header = AssayControlHeaderData(section, orientation, role, ColumnName);
    return header.isValid() ? header : QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CAvailableAssayControlSet::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemIsEnabled, views treat the slot row as disabled.
    if (IsNTCSlotRow(index.row()))
        return Qt::ItemIsSelectable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

CAssayControl CAvailableAssayControlSet::GetNTCSlotEntry() const
{
    return m_ntcSlot.isEmpty() ? CAssayControl() : m_ntcSlot.first();
}

void CAvailableAssayControlSet::AppendNTCSlotEntry(const CAssayControl& control)
{
    m_ntcSlot.append(control);
}

void CAvailableAssayControlSet::RemoveLastNTCSlotEntry()
{
    if (!m_ntcSlot.isEmpty())
        m_ntcSlot.removeLast();
}

std::optional<CExternalControl> CAvailableAssayControlSet::GetControlAt(int row) const
{
    // With one slot entry and three controls, row 0 gives -1 and so none, row 1 gives the first
    // control, row 3 the last, and row 4 gives 3, which is past the end.
    const qsizetype position = qsizetype(row) - GetNTCSlotCount();
    if (row < 0 || position < 0 || position >= m_controls.size())
        return std::nullopt;
    return m_controls.at(position);
}
} // namespace AcsEditor

#include "moc_CAvailableAssayControlSet.cpp"
