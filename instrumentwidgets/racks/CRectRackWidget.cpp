/*
 * Shows a rack as a table of wells and edits it. The model member holds the content and the flags
 * of each well, the view's selection model holds the selection, and the RackViews helpers do the
 * layout. An edit writes to the model, has MarkInvalidCells judge the rack again and then
 * repaints; the methods for selected cells do the same for many wells at once. Selection changes
 * of any origin leave through CurrentSelectionChanged.
 */
#include "CRectRackWidget.h"

#include "RackViews.h"

#include "platform/klog/KFileTrace.h"

#include <QHeaderView>
#include <QItemSelectionModel>

KLOG_FILE_CATEGORY("GUI.RectRack")

CRectRackWidget::CRectRackWidget(const QString& name, QWidget* parent, unsigned rows, unsigned columns)
    : QTableView(parent), m_Delegate(this), m_Model(int(rows), int(columns), this), m_Name(name)
{
    RackViews::InstallHeaders(*this);
    setModel(&m_Model);
    // Must follow setModel: it deselects cells through the selection model, which the view has
    // only once a model is set.
    SetRackFormat(rows, columns);
    setItemDelegate(&m_Delegate);

    setFixedSize(484, 338);
    RackViews::ConfigureHeaders(*this);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &CRectRackWidget::horizontalHeaderSectionPressed);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, &CRectRackWidget::verticalHeaderSectionPressed);
    // setModel gives the view a new selection model, so this connection has to come after it and
    // would be lost if another model were set later.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRectRackWidget::OnCurrentSelectionChanged);

    // The background comes from the parent's palette as it is now, or from the widget's own when
    // there is no parent.
    const QWidget* pBackground = parent ? parent : this;
    RackViews::ApplyPalettes(*this, pBackground->palette().brush(QPalette::Window));

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setCornerButtonEnabled(false);
}

CRectRackWidget::~CRectRackWidget()
{
    // The model and the delegate are members: the view lets go of them first.
    setItemDelegate(nullptr);
    setModel(nullptr);
}

CRectRackWidget::ERackFormat CRectRackWidget::GetRackFormat() const
{
    return m_RackFormat;
}

unsigned CRectRackWidget::GetRowCount() const
{
    return unsigned(m_Model.rowCount());
}

unsigned CRectRackWidget::GetColumnCount() const
{
    return unsigned(m_Model.columnCount());
}

const CRectRackWidgetModel& CRectRackWidget::GetModel() const
{
    return m_Model;
}

void CRectRackWidget::SetupLayout()
{
    RackViews::SetupLayout(*this);
}

// The base class handles the new size first, then the rack's own layout is applied over it.
void CRectRackWidget::resizeEvent(QResizeEvent* pEvent)
{
    QTableView::resizeEvent(pEvent);
    SetupLayout();
}

void CRectRackWidget::ResizeGrid()
{
    RackViews::ResizeGrid(*this, m_Model.rowCount(), m_Model.columnCount(), m_Model.IsZoomed());
}

void CRectRackWidget::SetRowCount(unsigned rows)
{
    SetRowAndColumnCount(rows, GetColumnCount());
}

void CRectRackWidget::SetColumnCount(unsigned columns)
{
    SetRowAndColumnCount(GetRowCount(), columns);
}

// Changes the grid only: unlike SetRackFormat, it leaves m_RackFormat and the selection calls out.
void CRectRackWidget::SetRowAndColumnCount(unsigned rows, unsigned columns)
{
    m_Model.SetDimensions(rows, columns);
    ResizeGrid();
}

// Sets the format, drops the selection and resizes the grid. Unsupported dimensions are logged but
// still applied: 6 by 8 gives FormatUnsupported and a grid of 6 rows and 8 columns.
void CRectRackWidget::SetRackFormat(unsigned rows, unsigned columns)
{
    if (rows == 4 && columns == 6) {
        m_RackFormat = Format4x6;
    } else if (rows == 8 && columns == 12) {
        m_RackFormat = Format8x12;
    } else {
        m_RackFormat = FormatUnsupported;
        KLOG_FILE_TRACER().Error("UnSupported Rack Format [%d,%d]", int(rows), int(columns));
    }
    // Done before the dimensions change, because DeselectAll builds its range from the model's
    // current size.
    DeselectAll();
    clearSelection();
    m_Model.SetDimensions(rows, columns);
    ResizeGrid();
    viewport()->update();
}

void CRectRackWidget::SetZoomed(bool zoomed)
{
    RackViews::ShowZoomScrollBar(*this, zoomed);
    // The model has to know the zoom state before ResizeGrid, which reads it from there.
    m_Model.SetZoomed(zoomed);
    ResizeGrid();
    viewport()->update();
}

bool CRectRackWidget::IsZoomed() const
{
    return m_Model.IsZoomed();
}

// The result is true for every call; an untyped well is told by an empty type.
bool CRectRackWidget::GetWellType(unsigned row, unsigned column, QString& type) const
{
    type = m_Model.GetWellType(row, column);
    return true;
}

QString CRectRackWidget::GetVolume(unsigned row, unsigned column) const
{
    return m_Model.GetVolume(row, column);
}

QString CRectRackWidget::GetId(unsigned row, unsigned column) const
{
    return m_Model.GetId(row, column);
}

QString CRectRackWidget::GetInternalControlName(unsigned row, unsigned column) const
{
    return m_Model.GetInternalControlName(row, column);
}

double CRectRackWidget::GetConcentration(unsigned row, unsigned column) const
{
    return m_Model.GetConcentration(row, column);
}

bool CRectRackWidget::IsIdEdited(unsigned row, unsigned column) const
{
    return m_Model.IsIdEdited(row, column);
}

bool CRectRackWidget::IsCellDefect(unsigned row, unsigned column) const
{
    return m_Model.IsDefect(row, column);
}

bool CRectRackWidget::IsCellUnclear(unsigned row, unsigned column) const
{
    return m_Model.IsUnclear(row, column);
}

void CRectRackWidget::UpdateCell(unsigned row, unsigned column)
{
    update(m_Model.index(int(row), int(column)));
}

// The pattern of the single-cell setters: write the value, judge the whole rack again, repaint the
// cell. The result is always true and carries no information.
bool CRectRackWidget::SetWellType(unsigned row, unsigned column, const QString& type)
{
    m_Model.SetWellType(row, column, type);
    MarkInvalidCells();
    UpdateCell(row, column);
    return true;
}

bool CRectRackWidget::SetVolume(unsigned row, unsigned column, QString volume)
{
    m_Model.SetVolume(row, column, volume);
    MarkInvalidCells();
    UpdateCell(row, column);
    return true;
}

bool CRectRackWidget::SetConcentration(unsigned row, unsigned column, double concentration)
{
    m_Model.SetConcentration(row, column, concentration);
    MarkInvalidCells();
    UpdateCell(row, column);
    return true;
}

bool CRectRackWidget::SetInternalControlName(unsigned row, unsigned column, QString name)
{
    m_Model.SetInternalControlName(row, column, name);
    MarkInvalidCells();
    UpdateCell(row, column);
    return true;
}

// With overwrite off, an id that is already there stays. The result is true in that case too, so a
// caller who needs to know must compare GetId.
bool CRectRackWidget::SetId(unsigned row, unsigned column, QString id, bool overwrite)
{
    if (!overwrite && !m_Model.GetId(row, column).isEmpty())
        return true;
    m_Model.SetId(row, column, id);
    MarkInvalidCells();
    UpdateCell(row, column);
    return true;
}

bool CRectRackWidget::SetIdEdited(unsigned row, unsigned column, bool edited)
{
    m_Model.SetIdEdited(row, column, edited);
    MarkInvalidCells();
    UpdateCell(row, column);
    return true;
}

// Sets the flag by hand, and it lasts only until the next edit: MarkInvalidCells works it out
// again from the content, unless the well is defect or unclear.
void CRectRackWidget::MarkValid(unsigned row, unsigned column)
{
    m_Model.SetValidity(row, column, true);
    viewport()->update();
}

void CRectRackWidget::MarkInvalid(unsigned row, unsigned column)
{
    m_Model.SetValidity(row, column, false);
    viewport()->update();
}

// A well flagged here, or by MarkUnclear, is passed over by MarkInvalidCells, so later edits leave
// its validity alone.
void CRectRackWidget::MarkDefect(unsigned row, unsigned column)
{
    m_Model.MarkDefect(row, column, true);
    viewport()->update();
}

void CRectRackWidget::MarkUnclear(unsigned row, unsigned column)
{
    m_Model.MarkUnclear(row, column, true);
    viewport()->update();
}

// A well is valid when type, id and volume are all set or all empty. A type and an id without a
// volume are invalid, while a blank well is valid. Concentration and internal control name play no
// part.
bool CRectRackWidget::IsCellValid(unsigned row, unsigned column) const
{
    const bool type = !m_Model.GetWellType(row, column).isEmpty();
    const bool id = !m_Model.GetId(row, column).isEmpty();
    const bool volume = !m_Model.GetVolume(row, column).isEmpty();
    return (type && id && volume) || (!type && !id && !volume);
}

// True when every well is valid and at least one is filled, so an empty rack gives false. Looking
// at the type is enough for the second part, since a valid well with a type also has its id and
// volume.
bool CRectRackWidget::IsContentValid() const
{
    bool typed = false;
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column) {
            if (!IsCellValid(row, column))
                return false;
            typed = typed || !m_Model.GetWellType(row, column).isEmpty();
        }
    return typed;
}

// Goes through all wells, not just the edited one, so callers need not say what changed; on an 8
// by 12 rack that is 96 wells per call.
void CRectRackWidget::MarkInvalidCells()
{
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column) {
            if (m_Model.IsDefect(row, column) || m_Model.IsUnclear(row, column))
                continue;
            m_Model.SetValidity(row, column, IsCellValid(row, column));
        }
    viewport()->update();
}

bool CRectRackWidget::HasFilledPositions() const
{
    return m_Model.HasFilledPositions();
}

bool CRectRackWidget::ClearAll()
{
    m_Model.ResetCells();
    DeselectAll();
    // Has to follow the reset, so that the flags are worked out from the new content and not from
    // the old.
    MarkInvalidCells();
    clearSelection();
    viewport()->update();
    return true;
}

// A position outside the grid counts as not selected.
bool CRectRackWidget::GetSelectionState(unsigned row, unsigned column) const
{
    if (row >= GetRowCount() || column >= GetColumnCount())
        return false;
    return RackViews::IsSelected(*this, int(row), int(column));
}

void CRectRackWidget::SetSelectionState(unsigned row, unsigned column, bool selected)
{
    RackViews::SetSelected(*this, int(row), int(column), selected);
}

bool CRectRackWidget::IsAnItemSelected() const
{
    return selectionModel()->hasSelection();
}

// Selects one range from the first to the last cell, (0,0) to (7,11) on an 8 by 12 rack, so the
// change is signalled once and not cell by cell.
bool CRectRackWidget::SelectAll()
{
    const QItemSelection all(m_Model.index(0, 0), m_Model.index(m_Model.rowCount() - 1, m_Model.columnCount() - 1));
    selectionModel()->select(all, QItemSelectionModel::Select);
    return true;
}

bool CRectRackWidget::DeselectAll()
{
    const QItemSelection all(m_Model.index(0, 0), m_Model.index(m_Model.rowCount() - 1, m_Model.columnCount() - 1));
    selectionModel()->select(all, QItemSelectionModel::Deselect);
    return true;
}

// Wells with a type, an id or a volume become selected and blank ones deselected, so the earlier
// selection does not survive. One value is enough, which means that incomplete, invalid wells are
// included.
bool CRectRackWidget::SelectAllFilledPositions()
{
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column) {
            const bool filled = !m_Model.GetWellType(row, column).isEmpty() || !m_Model.GetId(row, column).isEmpty()
                                || !m_Model.GetVolume(row, column).isEmpty();
            SetSelectionState(row, column, filled);
        }
    return true;
}

QList<QModelIndex> CRectRackWidget::GetSelectedCells() const
{
    return selectionModel()->selectedIndexes();
}

// Calls set with the row and column of each selected cell. The validity check waits until all
// values are written, so it runs once per call instead of once per cell. The selection stays, so
// several values can be set in turn on the same wells.
template<typename Set>
void CRectRackWidget::ForSelectedCells(Set set)
{
    // A copy of the list, so the loop does not depend on the selection staying unchanged while
    // cells are written.
    const QModelIndexList cells = GetSelectedCells();
    for (const QModelIndex& cell : cells) {
        set(unsigned(cell.row()), unsigned(cell.column()));
        update(cell);
    }
    MarkInvalidCells();
    viewport()->update();
}

bool CRectRackWidget::SetSelectedWellsToType(const QString& type)
{
    ForSelectedCells([&](unsigned row, unsigned column) { m_Model.SetWellType(row, column, type); });
    return true;
}

bool CRectRackWidget::SetSelectedCellsVolume(QString volume)
{
    ForSelectedCells([&](unsigned row, unsigned column) { m_Model.SetVolume(row, column, volume); });
    return true;
}

bool CRectRackWidget::SetSelectedCellsId(QString id)
{
    ForSelectedCells([&](unsigned row, unsigned column) { m_Model.SetId(row, column, id); });
    return true;
}

bool CRectRackWidget::SetSelectedCellsIdEdited(bool edited)
{
    ForSelectedCells([&](unsigned row, unsigned column) { m_Model.SetIdEdited(row, column, edited); });
    return true;
}

// Also true when nothing is selected.
bool CRectRackWidget::AllSelectedWellsWithoutType() const
{
    const QModelIndexList cells = GetSelectedCells();
    for (const QModelIndex& cell : cells)
        if (!m_Model.GetWellType(unsigned(cell.row()), unsigned(cell.column())).isEmpty())
            return false;
    return true;
}

// Works like ForSelectedCells but ends by dropping the selection.
bool CRectRackWidget::ClearSelectedCells()
{
    const QModelIndexList cells = GetSelectedCells();
    for (const QModelIndex& cell : cells)
        m_Model.ClearCell(unsigned(cell.row()), unsigned(cell.column()));
    MarkInvalidCells();
    clearSelection();
    viewport()->update();
    return true;
}

// Goes row by row and keeps duplicates: three wells of one type give three entries.
QStringList CRectRackWidget::GetWellTypesOfAllCells() const
{
    QStringList types;
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column)
            if (const QString type = m_Model.GetWellType(row, column); !type.isEmpty())
                types.append(type);
    return types;
}

// Collects the numbers that follow the prefix in the well types. With prefix "S", the types "S1"
// and "S12" give 1 and 12; "S", "S0", "Sx" and "s3" give nothing, as the rest must be a whole
// number above 0 and case counts. Duplicates stay in the list.
QList<unsigned> CRectRackWidget::GetIndicesInUse(const QString& prefix) const
{
    QList<unsigned> indices;
    const QStringList types = GetWellTypesOfAllCells();
    for (const QString& type : types) {
        if (!type.startsWith(prefix, Qt::CaseSensitive))
            continue;
        bool ok = false;
        const int number = type.mid(prefix.size()).toInt(&ok, 10);
        if (ok && number > 0)
            indices.append(unsigned(number));
    }
    return indices;
}

// Gives the highest number in use plus one, or 1 when there is none. Gaps are not filled: 1, 2 and
// 5 lead to 6.
unsigned CRectRackWidget::GetFirstFreeIndex(const QString& prefix) const
{
    const QList<unsigned> indices = GetIndicesInUse(prefix);
    // Also guards the line below, where max_element on an empty list would return the end, which
    // must not be dereferenced.
    if (indices.isEmpty())
        return 1;
    return *std::max_element(indices.begin(), indices.end()) + 1;
}

void CRectRackWidget::horizontalHeaderSectionPressed(int column)
{
    RackViews::CompleteSectionSelection(*this, column, Qt::Horizontal);
}

void CRectRackWidget::verticalHeaderSectionPressed(int row)
{
    RackViews::CompleteSectionSelection(*this, row, Qt::Vertical);
}

// Drops the two ranges, so receivers learn only that something changed and ask GetSelectedCells
// for the current state.
void CRectRackWidget::OnCurrentSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    emit CurrentSelectionChanged();
}

#include "moc_CRectRackWidget.cpp"
