/*
 * Shows copies of the selected standards, one row each, and looks each one up by name in the
 * definition's list to decide how it appears. That look-up drives the legend, the text colour and
 * whether a row can be clicked, while name, concentration and distribution come from the selected
 * copy. Every access to a row goes through GetStandardAt, which turns a row outside the list into
 * null. m_bDistributionChangeable switches the distribution column between a check box and a fixed
 * tick, and data and flags must agree on it.
 */
#include "CSelectedQuantificationStandardListModel.h"

#include "ApsTableLook.h"

#include <QPixmap>

namespace AcsEditor
{
namespace
{
// One entry per column in the order of EColumn, since ApsTableHeader receives ColumnCount as the
// length. The macro only marks a text for the translation tools; the array holds the untranslated
// source text.
const char* const kSelectedHeaders[] = {"", "", QT_TRANSLATE_NOOP("QObject", "Name"),
                                        QT_TRANSLATE_NOOP("QObject", "Conc"), QT_TRANSLATE_NOOP("QObject", "Unit")};
} // namespace

CSelectedQuantificationStandardListModel::CSelectedQuantificationStandardListModel(
    const CSelectedQuantificationStandardList& standards, const CStandardList& definitionStandards, const QString& unit,
    bool distributionChangeable, QObject* parent)
    : QAbstractTableModel(parent)
    , m_standards(standards)
    , m_definitionStandards(definitionStandards)
    , m_strUnit(unit)
    , m_bDistributionChangeable(distributionChangeable)
{}

int CSelectedQuantificationStandardListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_standards.size());
}

int CSelectedQuantificationStandardListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// An empty name is turned away before the list is asked, so a nameless standard counts as
// unlisted. Callers may read standard only after a true result.
bool CSelectedQuantificationStandardListModel::FindDefinitionStandard(const QString& name, CStandard& standard) const
{
    return !name.isEmpty() && m_definitionStandards.FindStandard(name, standard);
}

QVariant CSelectedQuantificationStandardListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index and a row outside the list both end up as null, so one test covers them for
    // every role.
    const CQuantificationStandard* pStandard = index.isValid() ? GetStandardAt(index.row()) : nullptr;
    if (!pStandard)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColumnOnAllRacks: return QString();
        case ColumnName: return pStandard->GetName();
        case ColumnConcentration: return pStandard->GetConcentration();
        case ColumnUnit: return m_strUnit;
        default: return QVariant();
        }
    case Qt::CheckStateRole:
        // The check box and the tick under the decoration role exclude each other through
        // m_bDistributionChangeable. A fixed distribution that is off shows neither.
        if (column == ColumnOnAllRacks && m_bDistributionChangeable)
            return pStandard->GetDistributeToAllOutputPlates() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::DecorationRole: {
        if (column == ColumnOnAllRacks && !m_bDistributionChangeable && pStandard->GetDistributeToAllOutputPlates())
            return QPixmap(QStringLiteral(":/Checked.png"));
        // Whether a standard is optional is read from the definition's entry, not from the
        // selected copy. An unlisted standard gets no legend colour and, under the foreground
        // role, the view's own text colour.
        CStandard listed;
        if (column == ColumnLegend && FindDefinitionStandard(pStandard->GetName(), listed))
            return LegendBrush(listed.m_bIsOptional);
        return QVariant();
    }
    case Qt::ForegroundRole: {
        CStandard listed;
        if (FindDefinitionStandard(pStandard->GetName(), listed))
            return listed.m_bIsOptional ? TextOptionalColor() : TextMandatoryColor();
        return QVariant();
    }
    case Qt::TextAlignmentRole: return NameValueUnitAlignment(column, ColumnName, ColumnConcentration, ColumnUnit);
    case Qt::BackgroundRole: return ApsTableRowBrush(index.row());
    default: return QVariant();
    }
}

QVariant CSelectedQuantificationStandardListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The helper's result is tested before use; when it has no answer, Qt's default header
    // applies.
    if (const auto header = ApsTableHeader(kSelectedHeaders, ColumnCount, section, orientation, role))
        return *header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CSelectedQuantificationStandardListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsSelectable;
    // The check box of a changeable distribution is the one cell to change.
    if (index.column() == ColumnOnAllRacks && m_bDistributionChangeable)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // Every other cell is selectable only. A view selects no disabled cell, though, and a row the
    // user moves back to the deselected standards (an optional one) or removes (one the definition
    // does not list) must be chosen by a click: its cells stay enabled. A mandatory row is never
    // moved, so it needs no click.
    const CQuantificationStandard* pStandard = GetStandardAt(index.row());
    CStandard listed;
    // A standard is mandatory only if the definition lists it and does not mark it optional. A
    // listed optional one and an unlisted one both give false and so stay enabled.
    const bool mandatory = pStandard && FindDefinitionStandard(pStandard->GetName(), listed) && !listed.m_bIsOptional;
    return mandatory ? Qt::ItemFlags(Qt::ItemIsSelectable) : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool CSelectedQuantificationStandardListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The model is not const here, so this picks the overload that returns a writable standard;
    // data gets the const one.
    CQuantificationStandard* pStandard = index.isValid() ? GetStandardAt(index.row()) : nullptr;
    if (!pStandard || role != Qt::CheckStateRole)
        return false;
    // Read as a bool: a check state counts when it is not Unchecked (0).
    pStandard->SetDistributeToAllOutputPlates(value.toInt() != 0);
    // Sent after the flag is stored, because views read the cell again in response. Only the
    // changed cell and role are named.
    emit dataChanged(index, index, {role});
    return true;
}

// The pointer leads into the model's own list, so a write through it changes what the table shows,
// but no view is told; setData sends its signal itself. It must not be kept beyond the model's
// life.
CQuantificationStandard* CSelectedQuantificationStandardListModel::GetStandardAt(int row)
{
    return row >= 0 && row < m_standards.size() ? &m_standards[row] : nullptr;
}

const CQuantificationStandard* CSelectedQuantificationStandardListModel::GetStandardAt(int row) const
{
    return row >= 0 && row < m_standards.size() ? &m_standards.at(row) : nullptr;
}
} // namespace AcsEditor

#include "moc_CSelectedQuantificationStandardListModel.cpp"
