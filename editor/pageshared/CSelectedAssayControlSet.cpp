/*
 * Presents an assay's controls as one flat table whose row number alone decides which list a cell
 * comes from. RebuildNTCRows derives the leading block from the definition, and AdditionalStart
 * marks where the selected controls end and the additional ones begin. The row tests, the getters,
 * data, flags and setData share that arithmetic, so a change to the block order must be made in
 * all of them. data gathers a row's values through RowValues and leaves colours and the
 * distribution mark to helpers. rowCount refreshes the derived block, so the other methods work on
 * the rows as the last count, removal or append left them.
 */
#include "CSelectedAssayControlSet.h"

#include "AssayControlTableLook.h"

#include "editor/managers/apsedit/IApsDefinition.h"

#include <QBrush>
#include <QColor>
#include <QPixmap>

#include <algorithm>

namespace AcsEditor
{
namespace
{
namespace SelectedControlsLook
{
// The first row of the table stands out from the alternating rows below it.
const QColor kFirstRowColor(234, 231, 214);
const QColor kEmptyTableColor(222, 222, 222);
// Text colours: a mandatory definition control, an optional one in the first row, a control the
// definition does not know.
const QColor kMandatoryTextColor(192, 192, 192);
const QColor kOptionalFirstRowTextColor(199, 199, 201);
const QColor kUnknownControlTextColor(37, 66, 100);

// The result is an int so that it enters a QVariant as a plain number: 2 for Checked, 0 for
// Unchecked.
int CheckState(bool checked)
{
    return checked ? Qt::Checked : Qt::Unchecked;
}
} // namespace SelectedControlsLook
} // namespace

// m_bEmpty is settled here and stays as it is for the model's life. Without a definition it is
// false even when both lists are empty; the table then has five columns and no rows instead of the
// message cell.
CSelectedAssayControlSet::CSelectedAssayControlSet(const CSelectedAssayControlList& selected,
                                                   const QList<CExternalControl>& definitionControls,
                                                   const CAdditionalAssayControlList& additional, const QString& unit,
                                                   bool distributionChangeable, const IApsDefinition* definition,
                                                   QObject* parent)
    : QAbstractTableModel(parent)
    , m_selected(selected)
    , m_definitionControls(definitionControls)
    , m_additional(additional)
    , m_unit(unit)
    , m_bDistributionChangeable(distributionChangeable)
    , m_bEmpty(selected.isEmpty() && additional.isEmpty() && definition
               && definition->GetNonTemplateControlName().isEmpty())
    , m_pDefinition(definition)
{
    // Fills the block at once, so the row tests give right answers before a view first asks for
    // the row count. A virtual call from a constructor reaches this class's
    // IsNTCWithoutICRowShown, so an override in a derived class takes effect only from the next
    // row count on.
    RebuildNTCRows();
}

CSelectedAssayControlSet::~CSelectedAssayControlSet() = default;

// Const because rowCount calls it; m_ntcRows is mutable for that reason. The list is cleared
// before the early returns, so a missing definition or an NTC name that the definition controls do
// not list leaves no NTC rows rather than old ones.
void CSelectedAssayControlSet::RebuildNTCRows() const
{
    m_ntcRows.clear();
    if (!m_pDefinition)
        return;
    const QString ntcName = m_pDefinition->GetNonTemplateControlName();
    CExternalControl definition;
    if (ntcName.isEmpty() || !FindDefinitionControl(ntcName, definition))
        return;
    if (m_pDefinition->AssayDefinitionHasInternalControlReagent()) {
        // Both rows take their concentration from the single definition control found under the
        // plain NTC name; only the row names differ.
        m_ntcRows.append(CAssayControl(m_pDefinition->GetNTCWithICName(), definition.GetConcentration(), true));
        if (IsNTCWithoutICRowShown())
            m_ntcRows.append(CAssayControl(m_pDefinition->GetNTCWithoutICName(), definition.GetConcentration(), true));
    } else {
        m_ntcRows.append(CAssayControl(definition.GetName(), definition.GetConcentration(), true));
    }
}

int CSelectedAssayControlSet::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The one row that carries the message of EmptyData.
    if (m_bEmpty)
        return 1;
    // Must run before AdditionalStart, which counts m_ntcRows. With 2 NTC rows, 3 selected and 2
    // additional controls, the blocks are rows 0-1, 2-4 and 5-6, and the count is 7.
    RebuildNTCRows();
    return AdditionalStart() + int(m_additional.size());
}

int CSelectedAssayControlSet::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_bEmpty ? 1 : ColumnCount;
}

// Changes no data itself: the reset makes attached views ask for the row count again, which
// derives the NTC rows anew. RemoveNTCWithoutIC, AppendNTCRow and setData send no signal, so views
// learn of their changes through this call.
void CSelectedAssayControlSet::ResetModel()
{
    beginResetModel();
    endResetModel();
}

QString CSelectedAssayControlSet::NTCWithoutICName() const
{
    return m_pDefinition ? m_pDefinition->GetNTCWithoutICName() : QString();
}

// Brings the two control types into one shape for data. NTC and selected rows show the table's
// common unit, while an additional control brings its own. A row beyond all blocks keeps the
// defaults: no name, concentration 0 and distribute true.
CSelectedAssayControlSet::SRowValues CSelectedAssayControlSet::RowValues(int row) const
{
    SRowValues values;
    values.unit = m_unit;
    if (const std::optional<CAssayControl> control = GetSelectedControlAt(row)) {
        values.name = control->GetName();
        values.concentration = control->GetConcentration();
        values.distribute = control->GetDistributeToAllOutputPlates();
    } else if (const std::optional<CAdditionalAssayControl> additional = GetAdditionalControlAt(row)) {
        values.name = additional->GetName();
        values.concentration = additional->GetConcentration();
        values.distribute = additional->GetDistributeToAllOutputPlates();
        values.unit = additional->GetUnit();
    }
    return values;
}

QVariant CSelectedAssayControlSet::EmptyData(const QModelIndex& index, int role) const
{
    if (index.row() != 0 || index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return tr("No assay control selected.");
    case Qt::TextAlignmentRole: return int(Qt::AlignTop);
    case Qt::BackgroundRole: return QBrush(SelectedControlsLook::kEmptyTableColor);
    case Qt::ForegroundRole: return QColor(Qt::black);
    default: return QVariant();
    }
}

QVariant CSelectedAssayControlSet::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (m_bEmpty)
        return EmptyData(index, role);
    const int row = index.row();
    const int column = index.column();
    const SRowValues values = RowValues(row);

    // Background and display text are answered before the distribution column is treated, because
    // DistributionData returns a check state for an additional row whatever the role is.
    if (role == Qt::BackgroundRole)
        return QBrush(row == 0 ? SelectedControlsLook::kFirstRowColor : AssayControlRowColor(row));
    if (role == Qt::DisplayRole) {
        switch (column) {
        case ColumnDistribution: return QString();
        case ColumnName: return values.name;
        case ColumnConcentration: return values.concentration;
        case ColumnUnit: return values.unit;
        default: return QVariant();
        }
    }
    if (column == ColumnDistribution) {
        const QVariant distribution = DistributionData(row, values.distribute, role);
        // An invalid answer for an NTC or selected row falls through to the switch, so that its
        // distribution cell still gets a text colour and an alignment. For an additional row the
        // answer is final.
        if (distribution.isValid() || IsAdditionalControlRow(row))
            return distribution;
    }
    switch (role) {
    // A name too long for its column shows whole in its tooltip.
    case Qt::ToolTipRole: return column == ColumnName && !values.name.isEmpty() ? QVariant(values.name) : QVariant();
    case Qt::ForegroundRole: return Foreground(row, values.name);
    case Qt::DecorationRole:
        if (column == ColumnLegend && !values.name.isEmpty())
            return LegendColor(row, values.name);
        return QVariant();
    case Qt::TextAlignmentRole: return AssayControlAlignment(column, ColumnName);
    default: return QVariant();
    }
}

// Chooses between a check box and a tick picture. An NTC row has the tick whatever its flag says;
// a selected row has a check box in both states while the distribution may change, and otherwise a
// tick only when its flag is set.
QVariant CSelectedAssayControlSet::DistributionData(int row, bool distribute, int role) const
{
    // An additional control's distribution is a check box under every role the view asks for.
    if (IsAdditionalControlRow(row))
        return SelectedControlsLook::CheckState(distribute);
    if (IsAssayDefinitionControlRow(row))
        return role == Qt::DecorationRole ? QVariant(QPixmap(QStringLiteral(":/Checked.png"))) : QVariant();
    if (m_bDistributionChangeable)
        return role == Qt::CheckStateRole ? QVariant(SelectedControlsLook::CheckState(distribute)) : QVariant();
    if (role == Qt::DecorationRole && distribute)
        return QPixmap(QStringLiteral(":/Checked.png"));
    return QVariant();
}

// The colour follows from the exact name in the definition's list, not from the block the row is
// in. The row number matters only for an optional control, which has a colour of its own on row 0.
QVariant CSelectedAssayControlSet::Foreground(int row, const QString& name) const
{
    CExternalControl definition;
    if (!FindDefinitionControl(name, definition))
        return SelectedControlsLook::kUnknownControlTextColor;
    if (!definition.m_bIsOptional)
        return SelectedControlsLook::kMandatoryTextColor;
    // An optional control takes the view's own text colour below the first row.
    return row == 0 ? SelectedControlsLook::kOptionalFirstRowTextColor : QColor();
}

QVariant CSelectedAssayControlSet::LegendColor(int row, const QString& name) const
{
    if (IsAdditionalControlRow(row))
        return QColor(Qt::red);
    // Comes before the look-up by name, because the names of the NTC rows with and without IC need
    // not be among the definition controls.
    if (IsAssayDefinitionControlRow(row))
        return name == NTCWithoutICName() ? QColor(Qt::blue) : kAssayControlMandatoryColor;
    CExternalControl definition;
    // A selected control that the definition does not list gets no legend colour.
    if (!FindDefinitionControl(name, definition))
        return QVariant();
    return definition.m_bIsOptional ? QColor(Qt::blue) : kAssayControlMandatoryColor;
}

QVariant CSelectedAssayControlSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (m_bEmpty)
        return QVariant();
    const QVariant header = AssayControlHeaderData(section, orientation, role, ColumnName);
    // What the shared helper leaves unanswered goes to Qt's default header.
    return header.isValid() ? header : QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CSelectedAssayControlSet::flags(const QModelIndex& index) const
{
    if (m_bEmpty || !index.isValid())
        return Qt::NoItemFlags;
    const int row = index.row();
    // Within the NTC block only the row without IC can carry a flag. This test comes first because
    // the distribution check below would otherwise make NTC rows checkable too.
    if (IsAssayDefinitionControlRow(row))
        return m_ntcRows.at(row).GetName() == NTCWithoutICName() ? Qt::ItemIsSelectable : Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    // An additional control can be checked even when the definition fixes the distribution; a
    // selected one depends on m_bDistributionChangeable.
    if (index.column() == ColumnDistribution && (IsAdditionalControlRow(row) || m_bDistributionChangeable))
        result |= Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return result;
}

bool CSelectedAssayControlSet::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    const int row = index.row();
    // Any check state other than Unchecked (0) reads as true.
    const bool distribute = value.toBool();
    if (IsAdditionalControlRow(row)) {
        const qsizetype position = row - AdditionalStart();
        // IsAdditionalControlRow has no upper limit, so the position needs its own check. With 2
        // NTC rows and 3 selected controls, row 5 is position 0 here, and row 3 is position 1 in
        // m_selected below.
        if (position < m_additional.size())
            m_additional[position].SetDistributeToAllOutputPlates(distribute);
    } else if (IsSelectedControlRow(row) && !IsAssayDefinitionControlRow(row)) {
        const qsizetype position = row - GetNTCRowCount();
        if (position < m_selected.size())
            m_selected[position].SetDistributeToAllOutputPlates(distribute);
    }
    return true;
}

bool CSelectedAssayControlSet::IsAssayDefinitionControlRow(int row) const
{
    return row >= 0 && row < GetNTCRowCount();
}

// Includes the NTC rows, so code that goes on to index m_selected must first rule those out, as
// GetSelectedControlAt and setData do.
bool CSelectedAssayControlSet::IsSelectedControlRow(int row) const
{
    return row >= 0 && row < AdditionalStart();
}

bool CSelectedAssayControlSet::IsAdditionalControlRow(int row) const
{
    return row >= 0 && row >= AdditionalStart();
}

std::optional<CAssayControl> CSelectedAssayControlSet::GetSelectedControlAt(int row) const
{
    // The NTC test has to come first: for such a row, subtracting the NTC row count below would
    // give a negative index.
    if (IsAssayDefinitionControlRow(row))
        return m_ntcRows.at(row);
    if (IsSelectedControlRow(row))
        return m_selected.at(row - GetNTCRowCount());
    return std::nullopt;
}

std::optional<CAdditionalAssayControl> CSelectedAssayControlSet::GetAdditionalControlAt(int row) const
{
    const qsizetype position = qsizetype(row) - AdditionalStart();
    if (!IsAdditionalControlRow(row) || position >= m_additional.size())
        return std::nullopt;
    return m_additional.at(position);
}

// Searches the NTC rows as they stand and does not derive them again, so a row just taken out by
// RemoveNTCWithoutIC is not found.
bool CSelectedAssayControlSet::ContainsSelectedControl(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    const auto named = [&](const CAssayControl& control) { return control.GetName().compare(name, sensitivity) == 0; };
    return std::any_of(m_ntcRows.cbegin(), m_ntcRows.cend(), named)
           || std::any_of(m_selected.cbegin(), m_selected.cend(), named);
}

bool CSelectedAssayControlSet::ContainsAdditionalControl(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    return std::any_of(m_additional.cbegin(), m_additional.cend(), [&](const CAdditionalAssayControl& control) {
        return control.GetName().compare(name, sensitivity) == 0;
    });
}

bool CSelectedAssayControlSet::ContainsControl(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    return ContainsSelectedControl(name, sensitivity) || ContainsAdditionalControl(name, sensitivity);
}

// Case counts here, unlike in the searches for the NTC without IC. The first match wins, and on a
// miss control is left untouched, which GetDefinitionControlFor relies on when it ignores the
// result.
bool CSelectedAssayControlSet::FindDefinitionControl(const QString& name, CExternalControl& control) const
{
    for (const CExternalControl& candidate : m_definitionControls) {
        if (candidate.GetName() == name) {
            control = candidate;
            return true;
        }
    }
    return false;
}

bool CSelectedAssayControlSet::GetDefinitionControlFor(const CAssayControl* control, CExternalControl& definition) const
{
    if (!control || control->GetName().isEmpty())
        return false;
    FindDefinitionControl(control->GetName(), definition);
    return true;
}

CAssayControl CSelectedAssayControlSet::FindNTCWithoutIC() const
{
    const QString name = NTCWithoutICName();
    // m_ntcRows is mutable and therefore not const even in a const method; as_const keeps the loop
    // from detaching a shared list.
    for (const CAssayControl& control : std::as_const(m_ntcRows)) {
        if (control.GetName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    }
    return CAssayControl();
}

void CSelectedAssayControlSet::RemoveNTCWithoutIC()
{
    const QString name = NTCWithoutICName();
    for (qsizetype i = 0; i < m_ntcRows.size(); ++i) {
        if (m_ntcRows.at(i).GetName().compare(name, Qt::CaseInsensitive) == 0) {
            m_ntcRows.removeAt(i);
            // Without this flag the next row count would derive the row again. It is set only when
            // a row was really removed.
            m_bNTCWithoutICRemoved = true;
            return;
        }
    }
}

void CSelectedAssayControlSet::AppendNTCRow(const CAssayControl& control)
{
    // Clearing the flag is what brings the row back for good. The appended copy itself lasts until
    // the next row count, which replaces it with a derived row that has the definition's
    // concentration, not the one passed in.
    if (m_pDefinition && control.GetName().compare(NTCWithoutICName(), Qt::CaseInsensitive) == 0)
        m_bNTCWithoutICRemoved = false;
    m_ntcRows.append(control);
}
} // namespace AcsEditor

#include "moc_CSelectedAssayControlSet.cpp"
