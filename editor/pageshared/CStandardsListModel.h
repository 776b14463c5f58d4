#pragma once

#include <QAbstractTableModel>
#include <QString>

namespace AcsEditor
{
// The standards of an automatic dilution series: the first one the user provides (dark orange),
// the others the system makes by dilution (light orange), each named by the series name, "-" and
// its number from 1, with its concentration and the unit.
class CStandardsListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn
    {
        ColumnLegend = 0,
        ColumnName = 1,
        ColumnConcentration = 2,
        ColumnUnit = 3,
        ColumnCount = 4,
    };

    CStandardsListModel(int numberOfStandards, double initialConcentration, double dilutionFactor,
                        const QString& seriesName, const QString& unit, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table empties with 0 standards (followed by a reset).
    void SetNumberOfStandards(int numberOfStandards) { m_nNumberOfStandards = numberOfStandards; }
    // Tells the views that the series changed as a whole.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    // A cell of a dilution series table with the columns above, whatever model holds the series:
    // the name (series name, "-", row + 1), the given concentration text and the unit; the legend
    // colour of the provided (row 0) or a diluted standard; alignment and row background.
    static QVariant SeriesCell(int row, int column, int role, const QString& seriesName,
                               const QString& concentrationText, const QString& unit);

    // The concentration text of the standard at the row: the initial concentration divided by the
    // factor once per row, written with 6 significant digits and then as the editor writes numbers
    // (small values in exponent form).
    QString ConcentrationText(int row) const;

private:
    int m_nNumberOfStandards;
    double m_dInitialConcentration;
    double m_dDilutionFactor;
    QString m_strSeriesName;
    QString m_strUnit;
};
} // namespace AcsEditor
