/*
 * Shows the copied standards one to one: row n is list element n. GetStandardAt() holds the bounds
 * check that data() relies on, the shared table helpers supply the look and the headers, and the
 * standard itself supplies the values. A caller may change a standard through the non-const
 * GetStandardAt(), but the views get no signal of it.
 */
#include "CAvailableQuantificationStandardListModel.h"

#include "ApsTableLook.h"

namespace AcsEditor
{
namespace
{
// One text per column, in the order of EColumn. QT_TRANSLATE_NOOP only marks a text for
// translation under the context "QObject", so the array holds the untranslated source texts.
const char* const kAvailableHeaders[] = {"", QT_TRANSLATE_NOOP("QObject", "Name"), QT_TRANSLATE_NOOP("QObject", "Conc"),
                                         QT_TRANSLATE_NOOP("QObject", "Unit")};
} // namespace

CAvailableQuantificationStandardListModel::CAvailableQuantificationStandardListModel(const QList<CStandard>& standards,
                                                                                     const QString& unit,
                                                                                     QObject* parent)
    : QAbstractTableModel(parent), m_standards(standards), m_strUnit(unit)
{}

int CAvailableQuantificationStandardListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_standards.size());
}

int CAvailableQuantificationStandardListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CAvailableQuantificationStandardListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index and a row outside the list both end as null, so one test covers both.
    const CStandard* pStandard = index.isValid() ? GetStandardAt(index.row()) : nullptr;
    if (!pStandard)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColumnName: return pStandard->GetName();
        case ColumnConcentration: return pStandard->GetConcentration();
        case ColumnUnit: return m_strUnit;
        default: return QVariant();
        }
    case Qt::DecorationRole:
        return column == ColumnLegend ? QVariant(LegendBrush(pStandard->m_bIsOptional)) : QVariant();
    case Qt::TextAlignmentRole: return NameValueUnitAlignment(column, ColumnName, ColumnConcentration, ColumnUnit);
    case Qt::BackgroundRole: return ApsTableRowBrush(index.row());
    default: return QVariant();
    }
}

QVariant CAvailableQuantificationStandardListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (const auto header = ApsTableHeader(kAvailableHeaders, ColumnCount, section, orientation, role))
        return *header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CAvailableQuantificationStandardListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsSelectable;
}

CStandard* CAvailableQuantificationStandardListModel::GetStandardAt(int row)
{
    // The non-const access first detaches the list if it still shares its data with another QList,
    // so edits stay in this model's copy. A pointer taken earlier from the const overload may then
    // refer to the old data.
    return row >= 0 && row < m_standards.size() ? &m_standards[row] : nullptr;
}

const CStandard* CAvailableQuantificationStandardListModel::GetStandardAt(int row) const
{
    return row >= 0 && row < m_standards.size() ? &m_standards.at(row) : nullptr;
}
} // namespace AcsEditor

#include "moc_CAvailableQuantificationStandardListModel.cpp"
