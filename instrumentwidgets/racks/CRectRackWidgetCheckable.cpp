/*
 * Presents a rack as a table view whose positions can be selected, marked as assigned and cleared
 * together. The contents of the positions and the zoom flag live in m_Model, to which the setters
 * pass their values, while m_Delegate draws them. The selection lives in the view's selection
 * model. Its changes run through OnCurrentSelectionChanged and EmitSelectionChanged to the signal
 * CurrentSelectionChanged, unless m_bSelectionSignal is off. Size and zoom changes go to the model
 * first and then through ResizeGrid, which reads them back from it.
 */
#include "CRectRackWidgetCheckable.h"

#include "RackViews.h"

#include "platform/klog/CKTracer.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

CRectRackWidgetCheckable::CRectRackWidgetCheckable(QWidget* parent, unsigned rows, unsigned columns)
    : QTableView(parent), m_Delegate(this), m_Model(int(rows), int(columns), this)
{
    RackViews::InstallHeaders(*this);
    setModel(&m_Model);
    // Must follow setModel, because SetRackFormat clears the selection through selectionModel(),
    // which is null until the view has a model.
    SetRackFormat(rows, columns);
    setItemDelegate(&m_Delegate);

    RackViews::ConfigureHeaders(*this);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this,
            &CRectRackWidgetCheckable::horizontalHeaderSectionPressed);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this,
            &CRectRackWidgetCheckable::verticalHeaderSectionPressed);
    // SetupLayout makes them 42 and 40 at the first resize.
    horizontalHeader()->setFixedHeight(37);
    verticalHeader()->setFixedWidth(37);

    // The window brush comes from the parent so that the rack blends into it; without a parent the
    // rack's own palette supplies the brush.
    const QWidget* pBackground = parent ? parent : this;
    RackViews::ApplyPalettes(*this, pBackground->palette().brush(QPalette::Window));

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    // In this mode a tap toggles one position and leaves the others selected, so several can be
    // collected without a modifier key.
    setSelectionMode(QAbstractItemView::MultiSelection);
    // setModel gives the view a new selection model, so this connection has to come after it. The
    // clearing done by SetRackFormat above therefore raises no signal yet.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRectRackWidgetCheckable::OnCurrentSelectionChanged);
}

CRectRackWidgetCheckable::~CRectRackWidgetCheckable()
{
    // Delegate and model are members and are destroyed before the QTableView part of this object.
    // Detaching them here keeps the base class destructor from reaching them through stale
    // pointers.
    setItemDelegate(nullptr);
    setModel(nullptr);
}

const char* CRectRackWidgetCheckable::GetTracerCategory() const
{
    return "RectRackWidgetCheckable";
}

CRectRackWidgetCheckable::ERackFormat CRectRackWidgetCheckable::GetRackFormat() const
{
    return m_RackFormat;
}

unsigned CRectRackWidgetCheckable::GetRowCount() const
{
    return unsigned(m_Model.rowCount());
}

unsigned CRectRackWidgetCheckable::GetColumnCount() const
{
    return unsigned(m_Model.columnCount());
}

const CRectRackWidgetCheckableModel& CRectRackWidgetCheckable::GetModel() const
{
    return m_Model;
}

void CRectRackWidgetCheckable::SetupLayout()
{
    RackViews::SetupLayout(*this);
    // Visibility follows the zoom flag in the model, so a resize while zoomed keeps the scroll bar
    // shown.
    horizontalScrollBar()->setVisible(m_Model.IsZoomed());
}

void CRectRackWidgetCheckable::resizeEvent(QResizeEvent* pEvent)
{
    // The base class lays out its own parts first; SetupLayout then puts the rack's layout on top.
    QTableView::resizeEvent(pEvent);
    SetupLayout();
}

void CRectRackWidgetCheckable::ResizeGrid()
{
    RackViews::ResizeGrid(*this, m_Model.rowCount(), m_Model.columnCount(), m_Model.IsZoomed());
    SetupLayout();
}

void CRectRackWidgetCheckable::SetRowCount(unsigned rows)
{
    SetRowAndColumnCount(rows, GetColumnCount());
}

void CRectRackWidgetCheckable::SetColumnCount(unsigned columns)
{
    SetRowAndColumnCount(GetRowCount(), columns);
}

void CRectRackWidgetCheckable::SetRowAndColumnCount(unsigned rows, unsigned columns)
{
    m_Model.SetDimensions(rows, columns);
    ResizeGrid();
}

void CRectRackWidgetCheckable::SetRackFormat(unsigned rows, unsigned columns)
{
    // The order of the arguments counts: 4 rows and 6 columns give Format4x6, while 6 rows and 4
    // columns are unsupported. The format is only a label; the grid is built from rows and columns
    // either way.
    if (rows == 4 && columns == 6) {
        m_RackFormat = CRectRackWidget::Format4x6;
    } else if (rows == 8 && columns == 12) {
        m_RackFormat = CRectRackWidget::Format8x12;
    } else {
        m_RackFormat = CRectRackWidget::FormatUnsupported;
        GetTracer().Error("UnSupported Rack Format [%d,%d]", int(rows), int(columns));
    }
    // The selection goes while the old dimensions still hold, so no selected index outlives its
    // cell and a listener to the signal still reads the old rack.
    selectionModel()->clearSelection();
    clearSelection();
    m_Model.SetDimensions(rows, columns);
    ResizeGrid();
    viewport()->update();
}

void CRectRackWidgetCheckable::SetZoomed(bool zoomed)
{
    RackViews::ShowZoomScrollBar(*this, zoomed);
    // The flag must be in the model before ResizeGrid, which takes the zoom state from there for
    // both the cell sizes and the scroll bar.
    m_Model.SetZoomed(zoomed);
    ResizeGrid();
    viewport()->update();
}

bool CRectRackWidgetCheckable::IsZoomed() const
{
    return m_Model.IsZoomed();
}

void CRectRackWidgetCheckable::UpdateCell(unsigned row, unsigned column)
{
    // Repaints just this one cell instead of the whole viewport.
    update(m_Model.index(int(row), int(column)));
}

// Drops the whole selection, not just this position. The type is stored first, so a listener
// called by the deselection already reads the new one. A loop over selected positions must take
// its list before calling this.
bool CRectRackWidgetCheckable::SetType(unsigned row, unsigned column, const QString& type)
{
    m_Model.SetType(row, column, type);
    clearSelection();
    UpdateCell(row, column);
    return true;
}

bool CRectRackWidgetCheckable::GetType(unsigned row, unsigned column, QString& type) const
{
    // The answer is true for an empty position as well; callers recognise one by the empty type.
    type = m_Model.GetType(row, column);
    return true;
}

bool CRectRackWidgetCheckable::SetNumberOfAssignedAssays(unsigned row, unsigned column, unsigned count)
{
    m_Model.SetNumberOfAssignedAssays(row, column, count);
    UpdateCell(row, column);
    return true;
}

unsigned CRectRackWidgetCheckable::GetNumberOfAssignedAssays(unsigned row, unsigned column) const
{
    return m_Model.GetNumberOfAssignedAssays(row, column);
}

bool CRectRackWidgetCheckable::ResetNumberOfAssignedAssays()
{
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column)
            m_Model.SetNumberOfAssignedAssays(row, column, 0);
    return false;
}

bool CRectRackWidgetCheckable::SetAssigned(unsigned row, unsigned column, bool assigned)
{
    // Only a typed position can be assigned. The test comes before any change, so a refused call
    // also leaves the selection alone.
    if (m_Model.GetType(row, column).isEmpty())
        return false;
    m_Model.SetAssigned(row, column, assigned);
    clearSelection();
    UpdateCell(row, column);
    return true;
}

bool CRectRackWidgetCheckable::IsAssigned(unsigned row, unsigned column) const
{
    return m_Model.IsAssigned(row, column);
}

bool CRectRackWidgetCheckable::SetWorklisted(unsigned row, unsigned column, bool worklisted)
{
    m_Model.SetWorklisted(row, column, worklisted);
    return true;
}

bool CRectRackWidgetCheckable::IsWorklisted(unsigned row, unsigned column) const
{
    return m_Model.IsWorklisted(row, column);
}

void CRectRackWidgetCheckable::SetValidationError(unsigned row, unsigned column, bool error)
{
    m_Model.SetValidationError(row, column, error);
    // The cells are painted on the viewport, not on the view itself, so the update has to be
    // requested there.
    viewport()->update();
}

void CRectRackWidgetCheckable::SetValidationErrorForAll(bool error)
{
    // Writes to the model directly, so that the rack is repainted once and not 96 times for 8 x 12
    // positions.
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column)
            m_Model.SetValidationError(row, column, error);
    viewport()->update();
}

bool CRectRackWidgetCheckable::HasValidationErrors() const
{
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column)
            if (m_Model.HasValidationError(row, column))
                return true;
    return false;
}

void CRectRackWidgetCheckable::SetAssayInfoId(const QString& id)
{
    m_Model.SetAssayInfoId(id);
}

QString CRectRackWidgetCheckable::GetAssayInfoId() const
{
    return m_Model.GetAssayInfoId();
}

void CRectRackWidgetCheckable::MarkValid(unsigned row, unsigned column)
{
    m_Model.MarkValid(row, column);
    viewport()->update();
}

void CRectRackWidgetCheckable::MarkDefect(unsigned row, unsigned column)
{
    m_Model.MarkDefect(row, column);
    viewport()->update();
}

void CRectRackWidgetCheckable::MarkUnclear(unsigned row, unsigned column)
{
    m_Model.MarkUnclear(row, column);
    viewport()->update();
}

bool CRectRackWidgetCheckable::IsCellDefect(unsigned row, unsigned column) const
{
    return m_Model.IsDefect(row, column);
}

bool CRectRackWidgetCheckable::IsCellUnclear(unsigned row, unsigned column) const
{
    return m_Model.IsUnclear(row, column);
}

bool CRectRackWidgetCheckable::SetSampleId(unsigned row, unsigned column, QString id)
{
    m_Model.SetSampleId(row, column, id);
    viewport()->update();
    return true;
}

bool CRectRackWidgetCheckable::GetSampleId(unsigned row, unsigned column, QString& id) const
{
    id = m_Model.GetSampleId(row, column);
    return true;
}

bool CRectRackWidgetCheckable::SetConcentration(unsigned row, unsigned column, double concentration)
{
    m_Model.SetConcentration(row, column, concentration);
    viewport()->update();
    return true;
}

bool CRectRackWidgetCheckable::GetSelectionState(unsigned row, unsigned column) const
{
    // Positions outside the rack count as not selected. In an 8 x 12 rack row 8 is already
    // outside, and a negative number converted to unsigned is caught here too.
    if (row >= GetRowCount() || column >= GetColumnCount())
        return false;
    return RackViews::IsSelected(*this, int(row), int(column));
}

void CRectRackWidgetCheckable::SetSelectionState(unsigned row, unsigned column, bool selected)
{
    RackViews::SetSelected(*this, int(row), int(column), selected);
}

bool CRectRackWidgetCheckable::IsAnItemSelected() const
{
    return selectionModel()->hasSelection();
}

bool CRectRackWidgetCheckable::SelectAll()
{
    // Each SetSelectionState may change the selection and so reach EmitSelectionChanged. The flag
    // holds these reports back, and a single one follows at the end, even if the selection is the
    // same as before. The previous value is restored rather than true, so a caller's own
    // suppression would survive.
    const bool signal = m_bSelectionSignal;
    m_bSelectionSignal = false;
    for (unsigned row = 0; row < GetRowCount(); ++row)
        for (unsigned column = 0; column < GetColumnCount(); ++column)
            SetSelectionState(row, column, !m_Model.GetType(row, column).isEmpty());
    m_bSelectionSignal = signal;
    if (m_bSelectionSignal)
        emit CurrentSelectionChanged();
    return true;
}

bool CRectRackWidgetCheckable::DeselectAll()
{
    selectionModel()->clearSelection();
    return true;
}

bool CRectRackWidgetCheckable::SetSelectedAssigned(bool assigned)
{
    // Works on a copy of the selected indexes and writes to the model directly. SetAssigned would
    // clear the selection at the first cell and raise the signal in the middle of the loop; here
    // the selection goes once, after the last cell.
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    for (const QModelIndex& cell : cells) {
        // Skips empty positions silently, keeping the same rule as SetAssigned; the result is true
        // regardless.
        if (m_Model.GetType(unsigned(cell.row()), unsigned(cell.column())).isEmpty())
            continue;
        m_Model.SetAssigned(unsigned(cell.row()), unsigned(cell.column()), assigned);
        update(cell);
    }
    clearSelection();
    return true;
}

bool CRectRackWidgetCheckable::ClearSelectedCells()
{
    // The list is taken before anything changes, and the selection is dropped only after all its
    // cells have been cleared.
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    for (const QModelIndex& cell : cells)
        m_Model.ClearCell(unsigned(cell.row()), unsigned(cell.column()));
    clearSelection();
    viewport()->update();
    return true;
}

bool CRectRackWidgetCheckable::ClearAll()
{
    // The model is reset before the deselection, so a listener to the signal finds the new
    // contents.
    m_Model.ResetCells();
    selectionModel()->clearSelection();
    clearSelection();
    viewport()->update();
    return true;
}

void CRectRackWidgetCheckable::horizontalHeaderSectionPressed(int column)
{
    // The orientation names the header that was pressed, so a column number goes with
    // Qt::Horizontal and a row number with Qt::Vertical.
    RackViews::CompleteSectionSelection(*this, column, Qt::Horizontal);
}

void CRectRackWidgetCheckable::verticalHeaderSectionPressed(int row)
{
    RackViews::CompleteSectionSelection(*this, row, Qt::Vertical);
}

void CRectRackWidgetCheckable::OnCurrentSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // The selected and deselected ranges are not passed on; listeners ask for the current state,
    // for example through GetSelectionState.
    EmitSelectionChanged();
}

void CRectRackWidgetCheckable::EmitSelectionChanged()
{
    if (m_bSelectionSignal)
        emit CurrentSelectionChanged();
}

#include "moc_CRectRackWidgetCheckable.cpp"
