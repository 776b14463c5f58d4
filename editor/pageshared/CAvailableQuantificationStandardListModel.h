#pragma once

#include "editor/model/assay/CStandard.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace AcsEditor
{
// The standards of the assay definition that the assay parameter set does not select, as the
// standards tables show them: a legend colour (blue optional, green mandatory), the name, the
// concentration and the unit. The model holds copies.
class CAvailableQuantificationStandardListModel : public QAbstractTableModel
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

    // standards: the definition's standards the set does not select; unit: the definition's
    // concentration unit.
    CAvailableQuantificationStandardListModel(const QList<CStandard>& standards, const QString& unit,
                                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The row's standard in the model's copy; null for a row outside the table.
    CStandard* GetStandardAt(int row);
    const CStandard* GetStandardAt(int row) const;

private:
    QList<CStandard> m_standards;
    QString m_strUnit;
};
} // namespace AcsEditor
