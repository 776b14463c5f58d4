#pragma once

#include "editor/model/aps/AssayControls.h"
#include "editor/model/assay/CExternalControl.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

namespace AcsEditor
{
// The table of the assay controls of the assay definition that an assay parameter set does not
// process, over a copy of the list the editing manager gave when the table was made. Above the
// list it may show one more row, the NTC slot: the non-template control without internal control
// while that control is not processed.
class CAvailableAssayControlSet : public QAbstractTableModel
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

    CAvailableAssayControlSet(const QList<CExternalControl>& controls, const QString& unit, QObject* parent = nullptr);
    ~CAvailableAssayControlSet() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // List rows are enabled; the NTC slot row is only selectable.
    // Tells attached views that every row may have changed.
    void ResetModel();

    // The NTC slot (at most one entry, shown as the first row).
    int GetNTCSlotCount() const { return int(m_ntcSlot.size()); }
    // A copy of the slot's first entry; a default control when the slot is empty.
    CAssayControl GetNTCSlotEntry() const;
    void AppendNTCSlotEntry(const CAssayControl& control);
    // Removes the slot's last entry; nothing when it is empty.
    void RemoveLastNTCSlotEntry();
    bool IsNTCSlotRow(int row) const { return row >= 0 && row < GetNTCSlotCount(); }

    // A copy of the definition control shown in the row; none for the slot row or a row outside
    // the list.
    std::optional<CExternalControl> GetControlAt(int row) const;

private:
    QList<CExternalControl> m_controls;
    QString m_unit;
    QVector<CAssayControl> m_ntcSlot;
};
} // namespace AcsEditor
