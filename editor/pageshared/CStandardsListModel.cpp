/*
 * Computes the rows of a dilution series on demand from a start concentration, a factor and a
 * count; no list of standards is stored. data checks the index, works out the concentration text
 * when that cell is shown, and passes everything to the static SeriesCell, which needs no model
 * and so can serve other tables with the same columns. After SetNumberOfStandards the caller must
 * call Reset, since the setter tells no view.
 */
#include "CStandardsListModel.h"

#include "ApsTableLook.h"

#include "editor/sampleinfo/NumericHelpers.h"

namespace AcsEditor
{
namespace
{
// The order and number of entries must match EColumn, because headerData passes ColumnCount along
// with the array.
const char* const kSeriesHeaders[] = {"", QT_TRANSLATE_NOOP("QObject", "Name"), QT_TRANSLATE_NOOP("QObject", "Conc"),
                                      QT_TRANSLATE_NOOP("QObject", "Unit")};

// The standard the user provides, and those the system makes from it.
const QColor kProvidedStandard(255, 69, 0);
const QColor kDilutedStandard(244, 164, 96);
} // namespace

CStandardsListModel::CStandardsListModel(int numberOfStandards, double initialConcentration, double dilutionFactor,
                                         const QString& seriesName, const QString& unit, QObject* parent)
    : QAbstractTableModel(parent)
    , m_nNumberOfStandards(numberOfStandards)
    , m_dInitialConcentration(initialConcentration)
    , m_dDilutionFactor(dilutionFactor)
    , m_strSeriesName(seriesName)
    , m_strUnit(unit)
{}

int CStandardsListModel::rowCount(const QModelIndex& parent) const
{
    // A negative number of standards counts as an empty table.
    return parent.isValid() ? 0 : qMax(m_nNumberOfStandards, 0);
}

int CStandardsListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CStandardsListModel::ConcentrationText(int row) const
{
    double concentration = m_dInitialConcentration;
    // Row 0 skips the loop and keeps the initial concentration. From 1000 with factor 10, row 2
    // divides twice: 1000, 100, 10.
    for (int step = 1; step <= row; ++step)
        concentration /= m_dDilutionFactor;
    // The value as shown with 6 significant digits, in the C locale like every number the editor
    // writes.
    const double shown = QString::number(concentration, 'g', 6).toDouble();
    // Going through text and back drops the digits beyond the sixth, so 1/3 is passed on as
    // 0.333333.
    return DoubleToText(shown);
}

QVariant CStandardsListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current count, because the count can shrink before Reset
    // tells the views, and a view may still hold an index to a dropped row.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // The text is worked out only for the cell that shows it, as the divisions grow with the row
    // number.
    const bool concentration = role == Qt::DisplayRole && index.column() == ColumnConcentration;
    return SeriesCell(index.row(), index.column(), role, m_strSeriesName,
                      concentration ? ConcentrationText(index.row()) : QString(), m_strUnit);
}

// Does not check the row, so the caller must pass one inside its series. Numbering starts at 1:
// series "Std" gives "Std-1" on row 0.
QVariant CStandardsListModel::SeriesCell(int row, int column, int role, const QString& seriesName,
                                         const QString& concentrationText, const QString& unit)
{
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColumnName: return seriesName + QLatin1Char('-') + QString::number(row + 1);
        case ColumnConcentration: return concentrationText;
        case ColumnUnit: return unit;
        default: return QVariant();
        }
    case Qt::DecorationRole:
        if (column == ColumnLegend)
            return QBrush(row == 0 ? kProvidedStandard : kDilutedStandard, Qt::SolidPattern);
        return QVariant();
    case Qt::TextAlignmentRole: return NameValueUnitAlignment(column, ColumnName, ColumnConcentration, ColumnUnit);
    case Qt::BackgroundRole: return ApsTableRowBrush(row);
    default: return QVariant();
    }
}

QVariant CStandardsListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (const auto header = ApsTableHeader(kSeriesHeaders, ColumnCount, section, orientation, role))
        return *header;
    return QAbstractTableModel::headerData(section, orientation, role);
}
} // namespace AcsEditor

#include "moc_CStandardsListModel.cpp"
