/*
 * Stores the wells as parallel vectors, one per property, that share a row-major cell index and
 * must keep the same length. Cell() turns a position into that index or -1, and the single-cell
 * getters and setters rely on it to survive positions outside the rack. data() gathers the
 * displayed properties into one record for the delegate; concentration and internal control name
 * are left out and can be read through their getters. Setters emit no dataChanged, so a view is
 * not told of single edits, whereas SetDimensions() resets the model.
 */
#include "CRectRackWidgetModel.h"

#include "RackViews.h"

#include <QBrush>
#include <QColor>

tRectRackWidgetModelTransfer tRectRackWidgetModelTransfer::FromVariant(const QVariant& value)
{
    // Runs once, on the first call; later calls go straight to the conversion.
    static const int s_Registered = qRegisterMetaType<tRectRackWidgetModelTransfer>("tRectRackWidgetModelTransfer");
    Q_UNUSED(s_Registered);
    if (value.canConvert<tRectRackWidgetModelTransfer>())
        return value.value<tRectRackWidgetModelTransfer>();
    // A variant of another type, such as the empty one data() gives outside the rack, becomes a
    // default record instead of an error.
    return tRectRackWidgetModelTransfer();
}

// Negative counts become 0, which gives a rack without cells.
CRectRackWidgetModel::CRectRackWidgetModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), m_nRows(qMax(rows, 0)), m_nColumns(qMax(columns, 0))
{
    const qsizetype cells = qsizetype(m_nRows) * m_nColumns;
    m_WellTypes.resize(cells);
    m_Ids.resize(cells);
    m_Volumes.resize(cells);
    // A concentration of -1.0 marks a cell for which none has been set.
    m_Concentrations.fill(-1.0, cells);
    m_InternalControlNames.resize(cells);
    m_IdEdited.fill(false, cells);
    m_CellStates.fill(CellValid, cells);
}

int CRectRackWidgetModel::rowCount(const QModelIndex&) const
{
    return m_nRows;
}

int CRectRackWidgetModel::columnCount(const QModelIndex&) const
{
    return m_nColumns;
}

QColor CRectRackWidgetModel::StateColour(int state)
{
    switch (state) {
    case CellValid: return QColor(0xCE, 0xE0, 0xF3);
    case CellInvalid: return QColor(0xFF, 0xF2, 0xC6);
    case CellDefect: return QColor(0xF3, 0x9F, 0xB5);
    // Used for the unclear state and for any number SetState() was given that is not listed above.
    default: return QColor(0xFF, 0xDF, 0xBF);
    }
}

QVariant CRectRackWidgetModel::data(const QModelIndex& index, int role) const
{
    // Needed because the vectors are indexed directly below; an invalid index, with row and column
    // -1, is turned away here as well.
    if (index.row() < 0 || index.column() < 0 || index.row() >= m_nRows || index.column() >= m_nColumns)
        return QVariant();
    const qsizetype cell = qsizetype(index.row()) * m_nColumns + index.column();
    if (role == Qt::BackgroundRole)
        return QBrush(StateColour(m_CellStates[cell]));
    // The display role carries a record rather than text, so a readable string is offered under
    // this role.
    if (role == Qt::AccessibleTextRole) {
        if (m_bZoomed)
            return QStringLiteral("%3\n%1 - %2 \u00B5l").arg(m_WellTypes[cell], m_Volumes[cell], m_Ids[cell]);
        return QStringLiteral("%1\n%2").arg(m_WellTypes[cell], m_Volumes[cell]);
    }
    tRectRackWidgetModelTransfer record;
    record.WellType = m_WellTypes[cell];
    record.Id = m_Ids[cell];
    record.Volume = m_Volumes[cell];
    record.IdEdited = m_IdEdited[cell];
    record.State = m_CellStates[cell];
    // Zoom is one setting for the whole model and travels to the delegate in each record.
    record.Zoomed = m_bZoomed;
    return QVariant::fromValue(record);
}

QVariant CRectRackWidgetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return RackViews::HeaderData(section, orientation, role);
}

// The values kept here follow the flat index, not the position: going from 3 to 4 columns, index 3
// was row 1, column 0 and becomes row 0, column 3. Both counts must fit an int and be stored
// before ResetCells(), which sizes the other vectors from them.
void CRectRackWidgetModel::SetDimensions(unsigned rows, unsigned columns)
{
    beginResetModel();
    m_nRows = int(rows);
    m_nColumns = int(columns);
    const qsizetype cells = qsizetype(m_nRows) * m_nColumns;
    // Concentrations and internal control names keep their values where a
    // cell index survives; new cells start as a new model's do.
    m_Concentrations.resize(cells, -1.0);
    m_InternalControlNames.resize(cells);
    ResetCells();
    endResetModel();
}

// Fills and resizes five of the seven vectors; concentrations and internal control names are left
// alone, so their length is up to the caller. Called directly, it sends no reset signal.
void CRectRackWidgetModel::ResetCells()
{
    const qsizetype cells = qsizetype(m_nRows) * m_nColumns;
    m_WellTypes.fill(QString(), cells);
    m_Ids.fill(QString(), cells);
    m_Volumes.fill(QString(), cells);
    m_IdEdited.fill(false, cells);
    m_CellStates.fill(CellValid, cells);
}

void CRectRackWidgetModel::SetZoomed(bool zoomed)
{
    m_bZoomed = zoomed;
}

bool CRectRackWidgetModel::IsZoomed() const
{
    return m_bZoomed;
}

qsizetype CRectRackWidgetModel::Cell(unsigned row, unsigned column) const
{
    // Row and column are checked each against its own count: (0, 7) is no
    // cell of a rack of six columns, whatever its flat index would be.
    if (row >= unsigned(m_nRows) || column >= unsigned(m_nColumns))
        return -1;
    return qsizetype(row) * m_nColumns + column;
}

QString CRectRackWidgetModel::GetWellType(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    return cell < 0 ? QString() : m_WellTypes[cell];
}

QString CRectRackWidgetModel::GetId(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    return cell < 0 ? QString() : m_Ids[cell];
}

QString CRectRackWidgetModel::GetVolume(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    return cell < 0 ? QString() : m_Volumes[cell];
}

QString CRectRackWidgetModel::GetInternalControlName(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    return cell < 0 ? QString() : m_InternalControlNames[cell];
}

double CRectRackWidgetModel::GetConcentration(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    // Outside the rack the answer is 0.0, which differs from the -1.0 of an existing cell without
    // a value.
    return cell < 0 ? 0.0 : m_Concentrations[cell];
}

bool CRectRackWidgetModel::IsIdEdited(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    return cell >= 0 && m_IdEdited[cell];
}

// Positions outside the rack count as valid in GetCellState(), so this and IsUnclear() return
// false for them.
bool CRectRackWidgetModel::IsDefect(unsigned row, unsigned column) const
{
    return GetCellState(row, column) == CellDefect;
}

bool CRectRackWidgetModel::IsUnclear(unsigned row, unsigned column) const
{
    return GetCellState(row, column) == CellUnclear;
}

int CRectRackWidgetModel::GetCellState(unsigned row, unsigned column) const
{
    const qsizetype cell = Cell(row, column);
    return cell < 0 ? CellValid : m_CellStates[cell];
}

void CRectRackWidgetModel::SetWellType(unsigned row, unsigned column, const QString& type)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_WellTypes[cell] = type;
}

void CRectRackWidgetModel::SetId(unsigned row, unsigned column, const QString& id)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_Ids[cell] = id;
}

void CRectRackWidgetModel::SetVolume(unsigned row, unsigned column, const QString& volume)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_Volumes[cell] = volume;
}

void CRectRackWidgetModel::SetInternalControlName(unsigned row, unsigned column, const QString& name)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_InternalControlNames[cell] = name;
}

void CRectRackWidgetModel::SetConcentration(unsigned row, unsigned column, double concentration)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_Concentrations[cell] = concentration;
}

void CRectRackWidgetModel::SetIdEdited(unsigned row, unsigned column, bool edited)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_IdEdited[cell] = edited;
}

// The number is stored unchecked, and validity, defect and unclear all end up in this one field.
void CRectRackWidgetModel::SetState(unsigned row, unsigned column, int state)
{
    if (const qsizetype cell = Cell(row, column); cell >= 0)
        m_CellStates[cell] = state;
}

void CRectRackWidgetModel::SetValidity(unsigned row, unsigned column, bool valid)
{
    SetState(row, column, valid ? CellValid : CellInvalid);
}

// Passing false sets the cell to valid whatever it was before. A defect cell given
// MarkUnclear(false) is therefore valid afterwards, and of several such calls the last one wins.
void CRectRackWidgetModel::MarkDefect(unsigned row, unsigned column, bool defect)
{
    SetState(row, column, defect ? CellDefect : CellValid);
}

void CRectRackWidgetModel::MarkUnclear(unsigned row, unsigned column, bool unclear)
{
    SetState(row, column, unclear ? CellUnclear : CellValid);
}

// Resets the same five properties as ResetCells(), for one cell; its concentration and internal
// control name survive.
void CRectRackWidgetModel::ClearCell(unsigned row, unsigned column)
{
    const qsizetype cell = Cell(row, column);
    if (cell < 0)
        return;
    m_WellTypes[cell].clear();
    m_Ids[cell].clear();
    m_Volumes[cell].clear();
    m_IdEdited[cell] = false;
    m_CellStates[cell] = CellValid;
}

// Type, id or volume makes a position filled. A cell that has just a state, a concentration or an
// internal control name does not count, and a rack without cells gives false.
bool CRectRackWidgetModel::HasFilledPositions() const
{
    for (qsizetype cell = 0; cell < m_WellTypes.size(); ++cell)
        if (!m_WellTypes[cell].isEmpty() || !m_Ids[cell].isEmpty() || !m_Volumes[cell].isEmpty())
            return true;
    return false;
}

#include "moc_CRectRackWidgetModel.cpp"
