/*
 * Wraps a CTableWidget in a frame and gives its owner calls to fill, colour and sort it by cell,
 * row or column. Texts and icons make the table grow downwards as needed but never sideways, so
 * the column count has to be set before the table is filled. Colours and fonts apply to the cells
 * that exist at the time of the call, and they create items for empty cells. Header clicks go to
 * SortTableBy, which keeps one direction flag per column in m_SortAscending.
 */
#include "CTableCtrl.h"

#include "CTableWidget.h"
#include "TextWrapping.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QVBoxLayout>

CTableCtrl::CTableCtrl(QWidget* parent) : QWidget(parent)
{
    Initialize();
}

CTableCtrl::~CTableCtrl() = default;

const char* CTableCtrl::GetTracerCategory() const
{
    return "GUI.Table";
}

void CTableCtrl::Initialize()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CTableCtrlClass"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("CTableCtrlClass", "CTableCtrl"));
    vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(0);
    vboxLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    vboxLayout1 = new QVBoxLayout(m_pFrame);
    vboxLayout1->setObjectName(QStringLiteral("vboxLayout1"));
    vboxLayout1->setSpacing(0);
    vboxLayout1->setContentsMargins(0, 0, 0, 0);
    m_pTable = new CTableWidget(m_pFrame);
    m_pTable->setObjectName(QStringLiteral("m_pTable"));
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pTable->setContentsMargins(4, 0, 4, 4);
    // The form's placeholders, until the owner sets its own.
    m_pTable->setColumnCount(2);
    m_pTable->setRowCount(2);
    const QString test = QCoreApplication::translate("CTableCtrlClass", "Test");
    const QString test2 = QCoreApplication::translate("CTableCtrlClass", "Test 2");
    m_pTable->setHorizontalHeaderItem(0, new QTableWidgetItem(test));
    m_pTable->setHorizontalHeaderItem(1, new QTableWidgetItem(test2));
    m_pTable->setVerticalHeaderItem(0, new QTableWidgetItem(test));
    m_pTable->setVerticalHeaderItem(1, new QTableWidgetItem(test2));
    vboxLayout1->addWidget(m_pTable);
    vboxLayout->addWidget(m_pFrame);

    m_pTable->horizontalHeader()->setFixedHeight(35);
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Plain);
    // Until SetColumnCount has been called, m_SortAscending has no entries and SortTableBy ignores
    // these clicks.
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &CTableCtrl::SortTableBy);
}

CTableWidget* CTableCtrl::GetTableWidget()
{
    return m_pTable;
}

const CTableWidget* CTableCtrl::GetTableWidget() const
{
    return m_pTable;
}

void CTableCtrl::SetRowCount(unsigned count)
{
    m_pTable->setRowCount(static_cast<int>(count));
}

void CTableCtrl::SetColumnCount(unsigned count)
{
    m_pTable->setColumnCount(static_cast<int>(count));
    // Each column starts again with an ascending first sort. Changing the count directly on the
    // table widget would leave this list at the old length.
    m_SortAscending.assign(count, true);
}

// The columns must exist already, so call SetColumnCount first.
void CTableCtrl::SetHorizontalHeaders(const QStringList& headers)
{
    for (int i = 0; i < headers.size(); ++i)
        m_pTable->setHorizontalHeaderItem(i, new QTableWidgetItem(headers.at(i)));
}

void CTableCtrl::SetHeaderHeight(int height)
{
    m_pTable->horizontalHeader()->setFixedHeight(height);
}

void CTableCtrl::SetColumnWidths(const QList<unsigned>& widths)
{
    for (int i = 0; i < widths.size(); ++i)
        m_pTable->setColumnWidth(i, static_cast<int>(widths.at(i)));
}

void CTableCtrl::SetColumnToFill(int column)
{
    m_pTable->SetColumnToFill(column);
}

bool CTableCtrl::IsCell(unsigned row, unsigned column) const
{
    // A negative index turned into unsigned becomes a huge number and is rejected as well.
    return row < static_cast<unsigned>(m_pTable->rowCount()) && column < static_cast<unsigned>(m_pTable->columnCount());
}

// Returns the item of a cell and creates a plain one if the cell is empty; the table owns it. The
// cell must lie inside the table, which the callers make sure of. SetText later keeps such an item
// and only changes its text and alignment.
QTableWidgetItem* CTableCtrl::ItemAt(unsigned row, unsigned column, bool defaultFlags)
{
    QTableWidgetItem* pItem = m_pTable->item(static_cast<int>(row), static_cast<int>(column));
    if (pItem == nullptr) {
        pItem = new QTableWidgetItem;
        // Leaves the new item neither editable nor selectable.
        if (!defaultFlags)
            pItem->setFlags(Qt::ItemIsEnabled);
        m_pTable->setItem(static_cast<int>(row), static_cast<int>(column), pItem);
    }
    return pItem;
}

void CTableCtrl::SetText(unsigned row, unsigned column, const QString& text, int alignment)
{
    // Checked before the row, so that a wrong column does not make the table grow.
    if (column >= static_cast<unsigned>(m_pTable->columnCount()))
        return;
    // Writing to row 7 of a table with 5 rows gives it 8 rows; rows 5 and 6 stay empty.
    if (row >= static_cast<unsigned>(m_pTable->rowCount()))
        m_pTable->setRowCount(static_cast<int>(row) + 1);
    // An existing item is reused so that its colours, font, icon and flags survive a change of
    // text.
    if (QTableWidgetItem* pItem = m_pTable->item(static_cast<int>(row), static_cast<int>(column))) {
        pItem->setText(text);
        pItem->setTextAlignment(Qt::Alignment(alignment));
        return;
    }
    auto* pItem = new CSmartSortableTableWidgetItem(QIcon(), text);
    pItem->setFlags(Qt::ItemIsEnabled);
    pItem->setTextAlignment(Qt::Alignment(alignment));
    m_pTable->setItem(static_cast<int>(row), static_cast<int>(column), pItem);
}

void CTableCtrl::SetTextWrappedToFit(unsigned row, unsigned column, const QString& text, int alignment)
{
    if (column >= static_cast<unsigned>(m_pTable->columnCount())) {
        SetText(row, column, text, alignment);
        return;
    }
    // Leaves 6 pixels of the column width free: a column of 100 wraps at 94. The width is read
    // now, so set the column widths first; a later change does not wrap the text again.
    const int limit = m_pTable->columnWidth(static_cast<int>(column)) - 6;
    SetText(row, column, GUIControls::WrapTextToWidth(text, limit, m_pTable->font()), alignment);
}

void CTableCtrl::SetIcon(unsigned row, unsigned column, const QIcon& icon)
{
    if (column >= static_cast<unsigned>(m_pTable->columnCount()))
        return;
    if (row >= static_cast<unsigned>(m_pTable->rowCount()))
        m_pTable->setRowCount(static_cast<int>(row) + 1);
    ItemAt(row, column, false)->setIcon(icon);
}

void CTableCtrl::SetColumns(int row, const QStringList& texts)
{
    // Texts beyond the last column are dropped by SetText.
    for (int i = 0; i < texts.size(); ++i)
        SetText(static_cast<unsigned>(row), static_cast<unsigned>(i), texts.at(i), Qt::AlignLeft | Qt::AlignVCenter);
}

void CTableCtrl::AddRow(const QStringList& texts)
{
    // The row count is the index just past the last row, so SetText adds the row when it writes
    // the first text. An empty list therefore adds nothing.
    SetColumns(m_pTable->rowCount(), texts);
}

void CTableCtrl::SetItemColor(unsigned row, unsigned column, const QColor& color)
{
    // Cells outside the table are ignored, and an empty cell gets an item so that it can carry the
    // colour.
    if (IsCell(row, column))
        ItemAt(row, column, true)->setBackground(color);
}

void CTableCtrl::SetRowColor(unsigned row, const QColor& color)
{
    for (int c = 0; c < m_pTable->columnCount(); ++c)
        SetItemColor(row, static_cast<unsigned>(c), color);
}

void CTableCtrl::SetColumnColor(unsigned column, const QColor& color)
{
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        SetItemColor(static_cast<unsigned>(r), column, color);
}

void CTableCtrl::SetRowFont(unsigned row, const QFont& font)
{
    for (int c = 0; c < m_pTable->columnCount(); ++c) {
        if (IsCell(row, static_cast<unsigned>(c)))
            ItemAt(row, static_cast<unsigned>(c), true)->setFont(font);
    }
}

void CTableCtrl::SetColumnFont(unsigned column, const QFont& font)
{
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        if (IsCell(static_cast<unsigned>(r), column))
            ItemAt(static_cast<unsigned>(r), column, true)->setFont(font);
    }
}

// Puts the font on the items of the present rows. The font of the table widget itself, which
// SetTextWrappedToFit measures with, stays the same.
void CTableCtrl::SetTableFont(const QFont& font)
{
    for (int r = 0; r < m_pTable->rowCount(); ++r)
        SetRowFont(static_cast<unsigned>(r), font);
}

void CTableCtrl::SetTextColor(const QColor& color)
{
    for (int c = 0; c < m_pTable->columnCount(); ++c) {
        for (int r = 0; r < m_pTable->rowCount(); ++r)
            ItemAt(static_cast<unsigned>(r), static_cast<unsigned>(c), true)->setForeground(color);
    }
}

void CTableCtrl::ClearTable()
{
    // Removes the items but keeps the headers and the row count, so AddRow would continue below
    // the emptied rows. Call SetRowCount with 0 to start from the top.
    m_pTable->clearContents();
}

void CTableCtrl::SetVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_pTable->setVerticalScrollBarPolicy(policy);
}

void CTableCtrl::SetHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_pTable->setHorizontalScrollBarPolicy(policy);
}

void CTableCtrl::SetSortingDisabled()
{
    m_pTable->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    // A header that is not clickable no longer emits sectionClicked, so SortTableBy is not reached
    // from it.
    m_pTable->horizontalHeader()->setSectionsClickable(false);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
}

void CTableCtrl::SetAutoRowHeight(int row)
{
    m_pTable->resizeRowToContents(row);
}

void CTableCtrl::SetAutoRowHeight()
{
    m_pTable->resizeRowsToContents();
}

void CTableCtrl::SetAutoRowHeightEnabled(bool enabled)
{
    m_pTable->SetAutoRowHeightEnabled(enabled);
}

void CTableCtrl::SetRowHeight(int row, int height)
{
    m_pTable->setRowHeight(row, height);
}

void CTableCtrl::SortTableBy(int iColumn)
{
    // Also covers columns for which no direction is stored.
    if (iColumn < 0 || static_cast<size_t>(iColumn) >= m_SortAscending.size())
        return;
    const bool ascending = m_SortAscending[static_cast<size_t>(iColumn)];
    m_pTable->sortItems(iColumn, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The next click on this column sorts the other way. Other columns keep their own direction:
    // after one click on column 1, the first click on column 0 still sorts ascending.
    m_SortAscending[static_cast<size_t>(iColumn)] = !ascending;
}

#include "moc_CTableCtrl.cpp"
