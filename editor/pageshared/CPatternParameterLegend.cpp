/*
 * Lays liquids out as a small icon table without headers, grid, selection or editing.
 * PopulateLegend sizes the table from the number of liquids, then fills it row by row, taking the
 * circle's colours from the picker, its text from GetLegendText and the tooltip from
 * GetLegendToolTip. Entries are compared by their untranslated text, and translation happens only
 * when a cell is filled.
 */
#include "CPatternParameterLegend.h"

#include "CColorPickerByLiquidType.h"
#include "CTableLegendIcon.h"
#include "ui_CPatternParameterLegend.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

namespace AcsEditor
{
namespace
{
constexpr int kIconSize = 19;
constexpr int kMostColumns = 3;
// Serves both as the key compared with the liquid texts and as the source text for tr(), so it has
// to stay untranslated here.
const char* const kEmpty = QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Empty");
} // namespace

CPatternParameterLegend::CPatternParameterLegend(QWidget* parent)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::PatternParameterLegendClass>())
    , m_pPicker(std::make_unique<CColorPickerByLiquidType>())
{
    m_pUi->setupUi(this);
    QTableWidget* table = m_pUi->tableWidget;
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFrameShape(QFrame::NoFrame);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CPatternParameterLegend::~CPatternParameterLegend() = default;

QTableWidget* CPatternParameterLegend::GetTable() const
{
    return m_pUi->tableWidget;
}

void CPatternParameterLegend::PopulateLegend(const QStringList& liquids)
{
    QTableWidget* table = m_pUi->tableWidget;
    table->setIconSize(QSize(kIconSize, kIconSize));
    const int count = static_cast<int>(liquids.size());
    // Rounds up so that a partly filled last row is counted: 7 liquids give 7 / 3 = 2 plus 1, so 3
    // rows of 3 columns, while 2 liquids give 1 row of 2.
    const int rows = count / kMostColumns + (count % kMostColumns != 0 ? 1 : 0);
    const int columns = count < kMostColumns + 1 ? count : kMostColumns;
    table->setRowCount(rows);
    table->setColumnCount(columns);
    // An empty list leaves an empty table; going on would divide by zero below.
    if (columns == 0)
        return;
    const int columnWidth = table->width() / columns;

    int index = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            table->setColumnWidth(column, columnWidth);
            // The last row may be short: with 7 liquids the loop ends here at row 2, column 1.
            if (index == count)
                return;
            const QString& liquid = liquids.at(index);
            // QIcon takes ownership of the icon engine, and the table takes ownership of the item
            // in setItem, so neither is deleted here.
            const QIcon icon(new CTableLegendIcon(m_pPicker->GetColor(0, liquid), GetLegendText(liquids, index)));
            const QString text = liquid == QLatin1String(kEmpty) ? tr(kEmpty) : liquid;
            auto* item = new QTableWidgetItem(icon, text);
            item->setToolTip(tr(GetLegendToolTip(liquid).toUtf8().constData()));
            table->setItem(row, column, item);
            ++index;
        }
    }
}

QString CPatternParameterLegend::GetLegendText(const QStringList& liquids, int index)
{
    if (index < 0 || index >= liquids.size())
        return QString();
    const QString& liquid = liquids.at(index);
    return liquid == QLatin1String(kEmpty) ? QString() : liquid;
}

QString CPatternParameterLegend::GetLegendToolTip(const QString& liquid)
{
    static const struct
    {
        const char* liquid;
        const char* toolTip;
    } kToolTips[] = {
        {"S", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Eluate")},
        {"NTC", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Negative Control (NTC)")},
        {"AC", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Pos Control (AC)")},
        {"Std", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Standard (Std)")},
        {"EC+", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Ext. Control Pos (EC+)")},
        {"EC-", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Ext. Control Neg (EC-)")},
        {"IC", QT_TRANSLATE_NOOP("AcsEditor::CPatternParameterLegend", "Internal Control (IC)")},
    };
    for (const auto& entry : kToolTips)
        if (liquid == QLatin1String(entry.liquid))
            return QString::fromLatin1(entry.toolTip);
    // "Empty" itself has no row in the table and gets its tooltip through this fallback.
    return QString::fromLatin1(kEmpty);
}
} // namespace AcsEditor

#include "moc_CPatternParameterLegend.cpp"
