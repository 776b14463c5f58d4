#pragma once

#include "editor/model/aps/SelectionLists.h"
#include "editor/model/assay/CExternalControl.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

namespace AcsEditor
{
class IApsDefinition;

// The table of the assay controls an assay parameter set processes, over copies of the lists the
// editing manager gave when the table was made. Its rows fall into three blocks, in this order:
// the non-template control (NTC) rows that follow from the assay definition, the selected
// controls, and the user-defined (additional) controls. The model never writes to the set: a
// page reads the row it needs through the row operations and writes through the manager.
//
// The NTC rows are derived again at every row count: one row named like the NTC without an
// internal control reagent; with one, the NTC with IC followed by the NTC without IC unless the
// page took that row out (RemoveNTCWithoutIC).
//
// Row operations hand out copies, never references into the model, so a caller keeps nothing
// that a row count or a repopulation could rebuild.
class CSelectedAssayControlSet : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn
    {
        ColumnLegend = 0,
        ColumnDistribution = 1,
        ColumnName = 2,
        ColumnConcentration = 3,
        ColumnUnit = 4,
        ColumnCount = 5,
    };

    // definition: the editing manager's face of the assay definition (NTC names and internal
    // control); not owned, it outlives the model. Without it there are no NTC rows.
    CSelectedAssayControlSet(const CSelectedAssayControlList& selected,
                             const QList<CExternalControl>& definitionControls,
                             const CAdditionalAssayControlList& additional, const QString& unit,
                             bool distributionChangeable, const IApsDefinition* definition, QObject* parent = nullptr);
    ~CSelectedAssayControlSet() override;

    // True when the table shows the single cell "No assay control selected.": nothing selected,
    // nothing added and a definition without an NTC.
    bool IsEmpty() const { return m_bEmpty; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The check state of a selected or additional row sets the distribution flag of the model's
    // copy; no change is signalled and the set is not touched.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Tells attached views that every row may have changed.
    void ResetModel();

    // The number of NTC rows (the first block).
    int GetNTCRowCount() const { return int(m_ntcRows.size()); }
    bool IsAssayDefinitionControlRow(int row) const;
    // An NTC row or a selected control's row.
    bool IsSelectedControlRow(int row) const;
    // At or after the first additional row (no upper bound).
    bool IsAdditionalControlRow(int row) const;
    // A copy of the control of an NTC or selected row; none for any other row.
    std::optional<CAssayControl> GetSelectedControlAt(int row) const;
    // A copy of the control of an additional row; none for any other row.
    std::optional<CAdditionalAssayControl> GetAdditionalControlAt(int row) const;

    bool ContainsSelectedControl(const QString& name, Qt::CaseSensitivity sensitivity) const;
    bool ContainsAdditionalControl(const QString& name, Qt::CaseSensitivity sensitivity) const;
    bool ContainsControl(const QString& name, Qt::CaseSensitivity sensitivity) const;

    // Copies the definition control of exactly that name into control; false when there is none.
    bool FindDefinitionControl(const QString& name, CExternalControl& control) const;
    // For a control with a name: looks the definition control up and answers true whether or not
    // it was found (control then keeps what the caller passed); false for no control or no name.
    bool GetDefinitionControlFor(const CAssayControl* control, CExternalControl& definition) const;

    // A copy of the NTC row named like the NTC without IC (case ignored); a default control when
    // there is none.
    CAssayControl FindNTCWithoutIC() const;
    // Takes the first NTC row named like the NTC without IC (case ignored) out of the table for
    // the model's life; nothing when there is none.
    void RemoveNTCWithoutIC();
    // Appends a row to the NTC block. The row of the NTC without IC comes back for good (after
    // RemoveNTCWithoutIC); any other row lasts only until the next row count derives the block
    // again.
    void AppendNTCRow(const CAssayControl& control);

protected:
    // Whether the derived NTC rows include the NTC without IC (only asked with an internal control
    // reagent): here, unless the page took that row out.
    virtual bool IsNTCWithoutICRowShown() const { return !m_bNTCWithoutICRemoved; }
    // Derives the NTC rows again from the definition, its internal control reagent and
    // IsNTCWithoutICRowShown.
    void RebuildNTCRows() const;

private:
    struct SRowValues
    {
        QString name;
        double concentration = 0.0;
        bool distribute = true;
        QString unit;
    };

    SRowValues RowValues(int row) const;
    QVariant EmptyData(const QModelIndex& index, int role) const;
    QVariant LegendColor(int row, const QString& name) const;
    QVariant Foreground(int row, const QString& name) const;
    QVariant DistributionData(int row, bool distribute, int role) const;
    QString NTCWithoutICName() const;
    int AdditionalStart() const { return GetNTCRowCount() + int(m_selected.size()); }

    CSelectedAssayControlList m_selected;
    QList<CExternalControl> m_definitionControls;
    mutable QVector<CAssayControl> m_ntcRows;
    CAdditionalAssayControlList m_additional;
    QString m_unit;
    bool m_bDistributionChangeable = false;
    bool m_bEmpty = false;
    const IApsDefinition* m_pDefinition = nullptr;
    bool m_bNTCWithoutICRemoved = false;
};
} // namespace AcsEditor
