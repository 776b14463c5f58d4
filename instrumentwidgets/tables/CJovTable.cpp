/*
 * Shows a table that is paged rather than scrolled: a QTableWidget without its own headers or
 * scroll bars, a strip of labels as column headings, and an up and a down button. Paging works by
 * hiding rows: the first visible row and the number of visible rows form a window, which showTable
 * applies and updateButtons checks for further pages. setRowCount pads the rows to full pages. A
 * column exists twice, as table column and as header label, so the two must be created, removed
 * and resized together.
 */
#include "CJovTable.h"

#include "instrumentwidgets/buttons/CUpDownScrollButton.h"
#include "instrumentwidgets/labels/CBaseLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

const QColor CJovTable::m_COLOR_DEFAULT(129, 202, 205);
const QColor CJovTable::m_COLOR_HEADER_DEFAULT(255, 255, 255);
const QColor CJovTable::m_COLOR_HEADER_ERROR(255, 242, 198);

namespace
{

const int FormWidth = 632;

CBaseLabel* SeparatorLabel(QWidget* parent, const char* name)
{
    auto* pLabel = new CBaseLabel(parent);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setFixedSize(FormWidth, 1);
    return pLabel;
}

void AddSpacer(QVBoxLayout* pLayout, int height)
{
    pLayout->addItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

} // namespace

CJovTable::CJovTable(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    pBtnUp->SetScrollMode(ScrollUp);
    pBtnUp->setText(QString());
    pBtnDown->SetScrollMode(ScrollDown);
    pBtnDown->setText(QString());

    tblWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tblWidget->setSortingEnabled(false);
    tblWidget->verticalHeader()->hide();
    tblWidget->horizontalHeader()->hide();
    // Rows of 14 pixels even where the style's smallest section is taller.
    tblWidget->verticalHeader()->setMinimumSectionSize(m_iROW_HEIGHT);
    tblWidget->verticalHeader()->setDefaultSectionSize(m_iROW_HEIGHT);

    m_pHeaderLayout = new QHBoxLayout(frameHeader);
    m_pHeaderLayout->setContentsMargins(0, 0, 0, 0);
    m_pHeaderLayout->setSpacing(2);
    const QColor planned(206, 224, 243);
    const QColor ready(214, 237, 205);
    const QColor running(173, 218, 156);
    const QColor pausing(255, 127, 0);
    const QColor stopping(224, 0, 60);
    // Keys are the integer values of EBatchState that setRowState looks up; a state not listed
    // gets the default colour.
    m_RowStateColors = {{1, planned},
                        {2, planned},
                        {4, ready},
                        {5, running},
                        {6, pausing},
                        {7, pausing},
                        {8, QColor(225, 127, 0)},
                        {9, stopping},
                        {10, stopping},
                        {11, QColor(92, 182, 57)}};
    // An alpha of 64 out of 255 makes the colours about a quarter opaque, so they tint a row
    // lightly.
    for (QColor& color : m_RowStateColors)
        color.setAlpha(64);

    // Set first, because setTableHeight multiplies by this count and setRowCount divides by it.
    m_VisibleRowCount = 1;
    setTableHeight();
    UpperSepLabel->setColor(158, 162, 165);
    MiddleSepLabel->setColor(131, 135, 138);
    LowerSepLabel->setColor(131, 135, 138);
    setRowCount(1);
    setColumnCount(1);
    updateButtons();
    showTable();
}

// The labels are also children of frameHeader; deleting them here detaches each from its parent,
// so Qt does not delete them again later.
CJovTable::~CJovTable()
{
    m_RowStateColors.clear();
    for (CBaseLabel* pLabel : m_HeaderLabels)
        delete pLabel;
    m_HeaderLabels.clear();
}

// Stacks the widgets from top to bottom in the order they are added, with fixed gaps between them;
// the constructor then adjusts texts, colours and sizes.
void CJovTable::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CJovTableClass"));
    resize(633, 185);
    setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    setWindowTitle(QCoreApplication::translate("CJovTableClass", "CJovTableClass"));

    // A plain container widget despite its name; the layout proper is vboxLayout.
    verticalLayout = new QWidget(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setGeometry(0, 0, 633, 186);
    vboxLayout = new QVBoxLayout(verticalLayout);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(0);
    vboxLayout->setContentsMargins(0, 0, 0, 0);

    pBtnUp = new CUpDownScrollButton(verticalLayout);
    pBtnUp->setObjectName(QStringLiteral("pBtnUp"));
    pBtnUp->setFixedSize(81, 33);
    pBtnUp->setText(QCoreApplication::translate("CJovTableClass", "Up"));
    vboxLayout->addWidget(pBtnUp, 0, Qt::AlignRight);
    AddSpacer(vboxLayout, 3);
    UpperSepLabel = SeparatorLabel(verticalLayout, "UpperSepLabel");
    UpperSepLabel->setText(QCoreApplication::translate("CJovTableClass", "TextLabel"));
    vboxLayout->addWidget(UpperSepLabel);
    AddSpacer(vboxLayout, 5);
    frameHeader = new QFrame(verticalLayout);
    frameHeader->setObjectName(QStringLiteral("frameHeader"));
    frameHeader->setFixedSize(FormWidth, 18);
    frameHeader->setFrameShape(QFrame::Panel);
    frameHeader->setFrameShadow(QFrame::Plain);
    frameHeader->setLineWidth(0);
    vboxLayout->addWidget(frameHeader);
    AddSpacer(vboxLayout, 2);
    MiddleSepLabel = SeparatorLabel(verticalLayout, "MiddleSepLabel");
    MiddleSepLabel->setText(QCoreApplication::translate("CJovTableClass", "TextLabel"));
    vboxLayout->addWidget(MiddleSepLabel);
    AddSpacer(vboxLayout, 3);
    tblWidget = new QTableWidget(verticalLayout);
    tblWidget->setObjectName(QStringLiteral("tblWidget"));
    tblWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tblWidget->setFixedSize(FormWidth, 17);
    tblWidget->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
    tblWidget->setMouseTracking(true);
    tblWidget->setFrameShape(QFrame::NoFrame);
    tblWidget->setFrameShadow(QFrame::Plain);
    tblWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tblWidget->setRowCount(1);
    tblWidget->setColumnCount(1);
    vboxLayout->addWidget(tblWidget);
    AddSpacer(vboxLayout, 1);
    LowerSepLabel = SeparatorLabel(verticalLayout, "LowerSepLabel");
    LowerSepLabel->setText(QCoreApplication::translate("CJovTableClass", "TextLabel"));
    vboxLayout->addWidget(LowerSepLabel);
    AddSpacer(vboxLayout, 4);
    pBtnDown = new CUpDownScrollButton(verticalLayout);
    pBtnDown->setObjectName(QStringLiteral("pBtnDown"));
    pBtnDown->setFixedSize(81, 33);
    pBtnDown->setText(QCoreApplication::translate("CJovTableClass", "Down"));
    vboxLayout->addWidget(pBtnDown, 0, Qt::AlignRight);

    // Connects on_pBtnUp_clicked and on_pBtnDown_clicked by matching object names, so the buttons
    // must be named and placed below this widget before this call.
    QMetaObject::connectSlotsByName(this);
}

int CJovTable::rowCount() const
{
    return tblWidget->rowCount();
}

int CJovTable::columnCount() const
{
    return tblWidget->columnCount();
}

int CJovTable::columnWidth(int column) const
{
    return tblWidget->columnWidth(column);
}

// Hides QWidget::width and gives the inner table's width: after SetupForm that is 632, while the
// widget itself is 633.
int CJovTable::width() const
{
    return tblWidget->width();
}

// A negative value leaves that dimension as it is; a height is also applied at once through
// setGeometry.
void CJovTable::FixSize(QWidget* pWidget, int width, int height)
{
    if (width >= 0)
        pWidget->setFixedWidth(width);
    if (height >= 0) {
        pWidget->setFixedHeight(height);
        pWidget->setGeometry(pWidget->x(), pWidget->y(), pWidget->width(), height);
    }
}

void CJovTable::setWidth(int width)
{
    for (QWidget* pWidget : std::initializer_list<QWidget*>{this, verticalLayout, UpperSepLabel, MiddleSepLabel,
                                                            LowerSepLabel, frameHeader, tblWidget})
        FixSize(pWidget, width, -1);
}

int CJovTable::visibleRowCount() const
{
    return m_VisibleRowCount;
}

void CJovTable::setVisibleRowCount(int count)
{
    if (count < 1)
        return;
    m_VisibleRowCount = count;
    setTableHeight();
}

bool CJovTable::buttonsVisible() const
{
    return m_ButtonsVisible;
}

void CJovTable::setButtonsVisible(bool visible)
{
    m_ButtonsVisible = visible;
    pBtnUp->setVisible(visible);
    pBtnDown->setVisible(visible);
    setTableHeight();
}

// Derives the heights from the number of visible rows. Five rows give a table of 15 * 5 - 3 = 72
// pixels; the fixed part around it is added, less the two buttons of 33 pixels each when they are
// hidden. The gaps stay even then, so only the button heights are subtracted. A height changed in
// SetupForm needs a matching change in the constant.
void CJovTable::setTableHeight()
{
    const int hidden = m_ButtonsVisible ? 0 : pBtnUp->height() + pBtnDown->height();
    const int tableHeight = 15 * m_VisibleRowCount - 3;
    FixSize(tblWidget, -1, tableHeight);
    const int height = tableHeight + m_FIXHEIGHT_WITHOUT_TABLE - hidden;
    FixSize(verticalLayout, -1, height);
    FixSize(this, -1, height);
}

// Rounds the number of rows up to whole pages: with 5 visible rows a count of 7 becomes 5 * (7 / 5
// + 1) = 10, while 10 stays 10. The last page is then as long as the others, and the buttons can
// move by full pages.
void CJovTable::setRowCount(int count)
{
    int target = count;
    if (m_VisibleRowCount > 0 && count % m_VisibleRowCount != 0)
        target = m_VisibleRowCount * (count / m_VisibleRowCount + 1);
    if (count < tblWidget->rowCount()) {
        tblWidget->setRowCount(target);
        // Rows from count to target stay in the table as padding, so their old text and colour
        // must be wiped: going from 10 rows to 7 clears the rows with index 7 to 9.
        for (int row = count; row < target; ++row) {
            for (int column = 0; column < tblWidget->columnCount(); ++column) {
                if (QTableWidgetItem* pItem = tblWidget->item(row, column)) {
                    pItem->setText(QString());
                    pItem->setBackground(m_COLOR_DEFAULT);
                }
            }
        }
    } else {
        tblWidget->setRowCount(target);
        if (m_FirstVisibleRow < target) {
            tblWidget->hideRow(m_FirstVisibleRow);
            tblWidget->showRow(m_FirstVisibleRow);
        }
        for (int row = 0; row < tblWidget->rowCount(); ++row)
            tblWidget->setRowHeight(row, m_iROW_HEIGHT);
    }
    showTable();
    updateButtons();
}

void CJovTable::setColumnCount(int count)
{
    // The number of labels stands for the number of columns, so an unchanged count returns early
    // and keeps widths set by setColumnWidth.
    if (count < 0 || static_cast<size_t>(count) == m_HeaderLabels.size())
        return;
    const int stripWidth = frameHeader->width();
    tblWidget->setColumnCount(count);
    while (m_HeaderLabels.size() > static_cast<size_t>(count)) {
        delete m_HeaderLabels.back();
        m_HeaderLabels.pop_back();
    }
    // Skipped when columns are removed; a count of 0 therefore never reaches the division below.
    if (static_cast<size_t>(count) > m_HeaderLabels.size()) {
        const int share = stripWidth / count;
        if (!m_HeaderLabels.empty()) {
            m_HeaderLabels.front()->setFixedSize(share - 1, m_iHEADER_HEIGHT);
            tblWidget->setColumnWidth(0, share);
        }
        for (int column = static_cast<int>(m_HeaderLabels.size()); column < count; ++column) {
            auto* pLabel = new CBaseLabel(nullptr);
            pLabel->setColor(255, 255, 255);
            pLabel->setFontColor(117, 121, 124);
            // The last label takes the remainder of the division: 632 pixels in 5 columns give a
            // share of 126, so other new labels are 125 wide and the last is 126 + 2 = 128.
            const int labelWidth = column == count - 1 ? share + stripWidth % count : share - 1;
            pLabel->setFixedSize(labelWidth, m_iHEADER_HEIGHT);
            m_pHeaderLayout->addWidget(pLabel);
            pLabel->show();
            m_HeaderLabels.push_back(pLabel);
            tblWidget->setColumnWidth(column, share);
        }
    }
    frameHeader->update();
}

void CJovTable::setColumnWidth(int column, int width)
{
    const int labels = static_cast<int>(m_HeaderLabels.size());
    if (column < 0 || column >= labels)
        return;
    CBaseLabel* pLabel = m_HeaderLabels[static_cast<size_t>(column)];
    const int oldWidth = pLabel->width();
    tblWidget->setColumnWidth(column, width + 1);
    pLabel->setFixedWidth(width);
    // The last column absorbs the difference, or the one before it if the last itself is changed,
    // so the labels keep their total width. With labels of 100 and 200, setting the first to 130
    // leaves 170 for the second and 171 for its table column. A single column has no neighbour,
    // and the method ends after this.
    const int neighbour = column == labels - 1 ? labels - 2 : labels - 1;
    if (neighbour < 0)
        return;
    CBaseLabel* pNeighbour = m_HeaderLabels[static_cast<size_t>(neighbour)];
    pNeighbour->setFixedWidth(pNeighbour->width() + oldWidth - width);
    frameHeader->update();
    tblWidget->setColumnWidth(neighbour, pNeighbour->width() + 1);
}

// Takes ownership of the item: it goes into the table, or is deleted when its row or column is out
// of range. A row past the end is no error but makes the table grow, padded to a full page.
void CJovTable::setItem(int row, int column, QTableWidgetItem* pItem)
{
    if (pItem == nullptr)
        return;
    if (row < 0 || column < 0 || column >= tblWidget->columnCount()) {
        delete pItem;
        return;
    }
    if (row >= tblWidget->rowCount())
        setRowCount(row + 1);
    // Enabled alone, without the selectable and editable flags, keeps the user from changing the
    // cell.
    pItem->setFlags(Qt::ItemIsEnabled);
    tblWidget->setItem(row, column, pItem);
    showTable();
    updateButtons();
}

void CJovTable::setItem(int row, int column, const QString& text, QFont::Weight weight)
{
    const QFont font(QStringLiteral("Arial"), 9, weight);
    // An existing item is reused, so a background set by setRowColor survives the new text; the
    // icon is dropped because this class shows either text or an icon in a cell.
    if (QTableWidgetItem* pItem = tblWidget->item(row, column)) {
        pItem->setIcon(QIcon());
        pItem->setFont(font);
        pItem->setText(text);
        return;
    }
    auto* pItem = new QTableWidgetItem(text);
    pItem->setFont(font);
    setItem(row, column, pItem);
}

void CJovTable::setItem(int row, int column, const QIcon& icon)
{
    if (QTableWidgetItem* pItem = tblWidget->item(row, column)) {
        pItem->setText(QString());
        pItem->setIcon(icon);
        return;
    }
    setItem(row, column, new QTableWidgetItem(icon, QString()));
}

// Deletes the items but keeps rows and columns; row colours go too, since they are stored in the
// items.
void CJovTable::clearContents()
{
    tblWidget->clearContents();
}

// Colours only cells that hold an item, so a row has to be filled before it is coloured.
void CJovTable::setRowColor(int row, const QColor& color) const
{
    if (row < 0 || row >= tblWidget->rowCount())
        return;
    for (int column = 0; column < tblWidget->columnCount(); ++column) {
        if (QTableWidgetItem* pItem = tblWidget->item(row, column))
            pItem->setBackground(color);
    }
    tblWidget->viewport()->update();
}

void CJovTable::setRowState(int row, BatchInformation::EBatchState state)
{
    if (row < 0 || row >= tblWidget->rowCount())
        return;
    setRowColor(row, m_RowStateColors.value(static_cast<int>(state), m_COLOR_DEFAULT));
}

void CJovTable::setHeaderText(int column, const QString& text)
{
    if (column < 0 || static_cast<size_t>(column) >= m_HeaderLabels.size())
        return;
    m_HeaderLabels[static_cast<size_t>(column)]->setText(text);
}

QString CJovTable::HeaderText(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_HeaderLabels.size())
        return QString();
    return m_HeaderLabels[static_cast<size_t>(column)]->getText();
}

// Marks the whole header strip, not a single row, until resetRowError restores the default colour.
void CJovTable::signalRowError()
{
    for (CBaseLabel* pLabel : m_HeaderLabels)
        pLabel->setColor(m_COLOR_HEADER_ERROR.red(), m_COLOR_HEADER_ERROR.green(), m_COLOR_HEADER_ERROR.blue());
}

void CJovTable::resetRowError()
{
    for (CBaseLabel* pLabel : m_HeaderLabels)
        pLabel->setColor(m_COLOR_HEADER_DEFAULT.red(), m_COLOR_HEADER_DEFAULT.green(), m_COLOR_HEADER_DEFAULT.blue());
}

// The quotes tell an item with empty text, which gives '', from a cell without an item, which
// gives nothing.
QString CJovTable::GetItemString(const QTableWidgetItem* pItem)
{
    return pItem == nullptr ? QString() : QLatin1Char('\'') + pItem->text() + QLatin1Char('\'');
}

// Gives one line of headings, then one per row, including padding and hidden rows. A first row
// with A in one cell and no item in the next reads 1: |'A'| when it has no row heading.
QStringList CJovTable::DumpTable() const
{
    QStringList lines;
    QString header;
    for (int column = 0; column < tblWidget->columnCount(); ++column)
        header += HeaderText(column) + QStringLiteral("   |   ");
    lines << header;
    for (int row = 0; row < tblWidget->rowCount(); ++row) {
        QString line = QStringLiteral("%1: ").arg(row + 1) + GetItemString(tblWidget->verticalHeaderItem(row));
        for (int column = 0; column < tblWidget->columnCount(); ++column)
            line += QLatin1Char('|') + GetItemString(tblWidget->item(row, column));
        lines << line;
    }
    return lines;
}

QPushButton* CJovTable::GetUpButton() const
{
    return pBtnUp;
}

QPushButton* CJovTable::GetDownButton() const
{
    return pBtnDown;
}

int CJovTable::firstVisibleRow() const
{
    return m_FirstVisibleRow;
}

// With a first visible row of 5 and 5 rows per page, rows 5 to 9 are shown and the others hidden.
void CJovTable::showTable()
{
    for (int row = 0; row < tblWidget->rowCount(); ++row)
        tblWidget->setRowHidden(row, row < m_FirstVisibleRow || row >= m_FirstVisibleRow + m_VisibleRowCount);
}

// Down needs a row beyond the current page, up a full page before it: with 10 rows, 5 per page and
// first row 0, down is enabled and up is not.
void CJovTable::updateButtons()
{
    pBtnDown->setEnabled(m_FirstVisibleRow + m_VisibleRowCount < tblWidget->rowCount());
    pBtnUp->setEnabled(m_FirstVisibleRow - m_VisibleRowCount >= 0);
}

void CJovTable::on_pBtnUp_clicked()
{
    if (m_FirstVisibleRow - m_VisibleRowCount >= 0)
        m_FirstVisibleRow -= m_VisibleRowCount;
    updateButtons();
    showTable();
}

// Tests the bound itself rather than relying on the button being disabled, so a direct call cannot
// page past the last row.
void CJovTable::on_pBtnDown_clicked()
{
    if (m_FirstVisibleRow + m_VisibleRowCount < tblWidget->rowCount())
        m_FirstVisibleRow += m_VisibleRowCount;
    updateButtons();
    showTable();
}

#include "moc_CJovTable.cpp"
