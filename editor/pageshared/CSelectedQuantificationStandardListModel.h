#pragma once

#include "editor/model/aps/SelectionLists.h"
#include "editor/model/assay/CStandardList.h"

#include <QAbstractTableModel>
#include <QString>

namespace AcsEditor
{
// The standards an assay parameter set selects, as the standards tables show them: a legend colour
// for the rows the assay definition lists (blue optional, green mandatory), whether the standard
// goes on every output rack (a check box while the definition lets that change, a tick otherwise),
// the name, the concentration and the unit. The model holds copies and never writes to the set; a
// changed check box changes only the copy, and the page carries it on.
class CSelectedQuantificationStandardListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn
    {
        ColumnLegend = 0,
        ColumnOnAllRacks = 1,
        ColumnName = 2,
        ColumnConcentration = 3,
        ColumnUnit = 4,
        ColumnCount = 5,
    };

    // standards: the set's selected standards; definitionStandards: the definition's standards,
    // for look-ups by name; unit: the definition's concentration unit; distributionChangeable: the
    // definition lets the distribution of its standards change.
    CSelectedQuantificationStandardListModel(const CSelectedQuantificationStandardList& standards,
                                             const CStandardList& definitionStandards, const QString& unit,
                                             bool distributionChangeable, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Every cell of a row is selectable and enabled; the check box column is also user-checkable
    // while the distribution may change.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The check-state role on any column of a valid row sets that row's distribution flag.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The row's standard in the model's copy; null for a row outside the table.
    CQuantificationStandard* GetStandardAt(int row);
    const CQuantificationStandard* GetStandardAt(int row) const;

private:
    // The definition's standard of that name; nothing for an empty or unlisted name.
    bool FindDefinitionStandard(const QString& name, CStandard& standard) const;

    CSelectedQuantificationStandardList m_standards;
    CStandardList m_definitionStandards;
    QString m_strUnit;
    bool m_bDistributionChangeable;
};
} // namespace AcsEditor
