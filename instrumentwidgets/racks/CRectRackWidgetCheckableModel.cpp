/*
 * Keeps a flat row-major vector with one record per rack position and hands whole records to the
 * view through data(). The per-position setters reach a record through Cell() and the getters
 * through CellOrDefault(), and these two decide what happens outside the rack. Background and
 * selectability are worked out from the record on request, so neither can go stale. The setters
 * emit no dataChanged, so a view does not learn of an edit from the model; SetDimensions() is the
 * call here that announces its change, by a model reset.
 */
#include "CRectRackWidgetCheckableModel.h"

#include "RackViews.h"

#include <QBrush>
#include <QColor>

tModelTransfer tModelTransfer::FromVariant(const QVariant& value)
{
    // The function-local static makes the registration run once, on the first call, however many
    // records are unpacked afterwards.
    static const int s_Registered = qRegisterMetaType<tModelTransfer>("tModelTransfer");
    Q_UNUSED(s_Registered);
    if (value.canConvert<tModelTransfer>())
        return value.value<tModelTransfer>();
    return tModelTransfer();
}

CRectRackWidgetCheckableModel::CRectRackWidgetCheckableModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), m_nRows(qMax(rows, 0)), m_nColumns(qMax(columns, 0))
{
    ResetCells();
}

int CRectRackWidgetCheckableModel::rowCount(const QModelIndex&) const
{
    return m_nRows;
}

int CRectRackWidgetCheckableModel::columnCount(const QModelIndex&) const
{
    return m_nColumns;
}

// The order of the tests is the order of precedence. An empty type is grey whatever the other
// fields say, then a validation error outranks the state, so a typed position that is both defect
// and in error turns yellow rather than grey. Assignment matters last: an assigned unclear
// position gets the same green as an assigned valid one, while an assigned defect one stays grey.
QColor CRectRackWidgetCheckableModel::BackgroundOf(const tModelTransfer& cell)
{
    const QColor grey(0xB8, 0xBC, 0xBF);
    const QColor assigned(0xD6, 0xED, 0xCD);
    if (cell.Type.isEmpty())
        return grey;
    if (cell.ValidationError)
        return QColor(0xFF, 0xF2, 0xC6);
    switch (cell.State) {
    case CellValid: return cell.Assigned ? assigned : QColor(0xCE, 0xE0, 0xF3);
    case CellDefect: return grey;
    default: return cell.Assigned ? assigned : QColor(0xFF, 0xDF, 0xBF);
    }
}

// Every role but the background one is answered with the full record, so a caller must unpack it
// with FromVariant() and cannot expect plain text.
QVariant CRectRackWidgetCheckableModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row and column -1 and ends here too, before the vector is touched.
    if (index.row() < 0 || index.column() < 0 || index.row() >= m_nRows || index.column() >= m_nColumns)
        return QVariant();
    // Row-major position: with 6 columns, row 2 and column 3 give 2 * 6 + 3 = 15. The widening to
    // qsizetype comes before the multiplication, so the product is not computed in int.
    tModelTransfer cell = m_Cells[qsizetype(index.row()) * m_nColumns + index.column()];
    if (role == Qt::BackgroundRole)
        return QBrush(BackgroundOf(cell));
    // The zoom flag belongs to the whole model and is stamped on this copy; the stored record
    // keeps its own value.
    cell.Zoomed = m_bZoomed;
    return QVariant::fromValue(cell);
}

QVariant CRectRackWidgetCheckableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return RackViews::HeaderData(section, orientation, role);
}

Qt::ItemFlags CRectRackWidgetCheckableModel::flags(const QModelIndex& index) const
{
    // For an index outside the rack data() returns an empty variant, which unpacks to a default
    // record with an empty type, so such an index gets no flags.
    const tModelTransfer cell = tModelTransfer::FromVariant(data(index, Qt::DisplayRole));
    if (!cell.Type.isEmpty() && cell.State != CellDefect)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

// Drops all records, even those whose position still exists in the new size. Both counts must fit
// an int, and they have to be set before ResetCells(), which sizes the vector from them.
void CRectRackWidgetCheckableModel::SetDimensions(unsigned rows, unsigned columns)
{
    beginResetModel();
    m_nRows = int(rows);
    m_nColumns = int(columns);
    ResetCells();
    endResetModel();
}

void CRectRackWidgetCheckableModel::ResetCells()
{
    // This fill also resizes the vector, so afterwards its length is rows times columns again.
    // Called directly, it sends no reset signal.
    m_Cells.fill(tModelTransfer(), qsizetype(m_nRows) * m_nColumns);
}

// Row and column are tested separately because a column past the end could still give a flat index
// inside the vector. The pointer holds until the vector is next resized, so use it at once, as the
// setters do.
tModelTransfer* CRectRackWidgetCheckableModel::Cell(unsigned row, unsigned column)
{
    if (row >= unsigned(m_nRows) || column >= unsigned(m_nColumns))
        return nullptr;
    return &m_Cells[qsizetype(row) * m_nColumns + column];
}

const tModelTransfer& CRectRackWidgetCheckableModel::CellOrDefault(unsigned row, unsigned column) const
{
    // One shared default record lets the getters return a reference without a null test. Outside
    // the rack they therefore report an empty type, a concentration of -1.0 and the valid state.
    static const tModelTransfer s_Default;
    if (row >= unsigned(m_nRows) || column >= unsigned(m_nColumns))
        return s_Default;
    return m_Cells[qsizetype(row) * m_nColumns + column];
}

void CRectRackWidgetCheckableModel::ClearCell(unsigned row, unsigned column)
{
    if (tModelTransfer* pCell = Cell(row, column))
        *pCell = tModelTransfer();
}

void CRectRackWidgetCheckableModel::SetZoomed(bool zoomed)
{
    m_bZoomed = zoomed;
}

bool CRectRackWidgetCheckableModel::IsZoomed() const
{
    return m_bZoomed;
}

void CRectRackWidgetCheckableModel::SetType(unsigned row, unsigned column, const QString& type)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->Type = type;
}

void CRectRackWidgetCheckableModel::SetSampleId(unsigned row, unsigned column, const QString& id)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->SampleId = id;
}

void CRectRackWidgetCheckableModel::SetConcentration(unsigned row, unsigned column, double concentration)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->Concentration = concentration;
}

void CRectRackWidgetCheckableModel::SetNumberOfAssignedAssays(unsigned row, unsigned column, unsigned count)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->NumberOfAssignedAssays = count;
}

void CRectRackWidgetCheckableModel::SetAssigned(unsigned row, unsigned column, bool assigned)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->Assigned = assigned;
}

void CRectRackWidgetCheckableModel::SetWorklisted(unsigned row, unsigned column, bool worklisted)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->Worklisted = worklisted;
}

// The error flag is independent of the state: it changes the background, but flags() ignores it,
// so the position stays selectable.
void CRectRackWidgetCheckableModel::SetValidationError(unsigned row, unsigned column, bool error)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->ValidationError = error;
}

// Valid, defect and unclear share one field, so each of the three Mark calls replaces what an
// earlier one set.
void CRectRackWidgetCheckableModel::MarkValid(unsigned row, unsigned column)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->State = CellValid;
}

void CRectRackWidgetCheckableModel::MarkDefect(unsigned row, unsigned column)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->State = CellDefect;
}

void CRectRackWidgetCheckableModel::MarkUnclear(unsigned row, unsigned column)
{
    if (tModelTransfer* pCell = Cell(row, column))
        pCell->State = CellUnclear;
}

QString CRectRackWidgetCheckableModel::GetType(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).Type;
}

QString CRectRackWidgetCheckableModel::GetSampleId(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).SampleId;
}

double CRectRackWidgetCheckableModel::GetConcentration(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).Concentration;
}

unsigned CRectRackWidgetCheckableModel::GetNumberOfAssignedAssays(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).NumberOfAssignedAssays;
}

bool CRectRackWidgetCheckableModel::IsAssigned(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).Assigned;
}

bool CRectRackWidgetCheckableModel::IsWorklisted(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).Worklisted;
}

bool CRectRackWidgetCheckableModel::HasValidationError(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).ValidationError;
}

bool CRectRackWidgetCheckableModel::IsDefect(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).State == CellDefect;
}

bool CRectRackWidgetCheckableModel::IsUnclear(unsigned row, unsigned column) const
{
    return CellOrDefault(row, column).State == CellUnclear;
}

// One id for the whole model; resizing or resetting the cells leaves it alone.
void CRectRackWidgetCheckableModel::SetAssayInfoId(const QString& id)
{
    m_AssayInfoId = id;
}

QString CRectRackWidgetCheckableModel::GetAssayInfoId() const
{
    return m_AssayInfoId;
}

#include "moc_CRectRackWidgetCheckableModel.cpp"
